#pragma once

#include "platform/ui/selectable.h"

namespace aisle {

class Button : public Selectable {
 public:
  Event<> onClick;
  Event<> onDown;
  /// Follows every `onDown`, even if the button was disabled, deactivated or pooled while it was held.
  Event<> onUp;
  Event<> onEnter;
  Event<> onLeave;

 private:
  void OnPress(const PointerEvent&) override { onDown(); }
  void OnRelease(const PointerEvent&) override { onUp(); }
  void OnClick(const PointerEvent&) override { onClick(); }
  void OnHover(bool hovered) override { (hovered ? onEnter : onLeave)(); }
};

}  // namespace aisle
