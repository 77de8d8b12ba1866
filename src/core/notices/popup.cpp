/*
 * Plays a canvas group's whole appearance, and leaves it active but transparent unless the reset
 * function hides it.
 */
#include "core/notices/popup.h"

#include "platform/scene/scene_object.h"
#include "platform/tween.h"
#include "platform/ui/canvas.h"

namespace aisle {

CanvasGroup& Extensions::OpenAnimation(CanvasGroup& canvasGroup, float fadeIn, float fadeOut, float lifetime,
                                       ResetDelegate resetFunction) {
  canvasGroup.SetAlpha(0);
  canvasGroup.Object().SetActive(true);
  Tween::Fade(canvasGroup, 1, fadeIn);
  // The lifetime counts from the call and so includes the fade-in: with 0.25 and 4 the group is
  // fully visible for about 3.75 seconds.
  Tween::After(canvasGroup, lifetime, [&canvasGroup, fadeOut, reset = std::move(resetFunction)] {
    const Tween fade = Tween::Fade(canvasGroup, 0, fadeOut);
    if (reset) fade.Then(reset);
  }).On(Clock::Real);
  return canvasGroup;
}

}  // namespace aisle
