#pragma once

#include "backend/gles/baker.h"

namespace aisle::gles {

/// What lies flat on the ground: contact shadows, and the lines above them.
class GroundMarks {
 public:
  GroundMarks();

  void AddTo(Baker& baker, const View& view) const;

 private:
  Material m_Shadow;
};

}  // namespace aisle::gles
