#pragma once

#include "backend/gles/baker.h"

namespace aisle::gles {

/// What lies flat on the ground: contact shadows, and the lines above them.
class GroundMarks {
 public:
  GroundMarks();

  /// `coarse` shadows, for the lowest quality, have fewer points around their soft edges.
  void AddTo(Baker& baker, const View& view, bool coarse = false) const;

 private:
  Material m_Shadow;
};

}  // namespace aisle::gles
