#pragma once

#include "platform/scene.h"

namespace aisle {

class Renderer;

/// Which of its two looks a product box shows: shut, one closed shell; open, opening or closing, the body and the
/// flaps that its clips move. Only the box switches it, when it opens and once its flaps are down: nothing is watched
/// from frame to frame.
class BoxLook : public Component {
 public:
  // Set by the template.
  Ref<Renderer> m_Shell;
  std::vector<Ref<Renderer>> m_OpenParts;  ///< The body and its flaps.

  bool Shut() const { return m_Shut; }
  void ShowShut(bool shut);

 private:
  bool m_Shut = false;
};

}  // namespace aisle
