#pragma once

#include <functional>

namespace aisle {

class CanvasGroup;

namespace Extensions {

using ResetDelegate = std::function<void()>;

/// Shows the group, fades it in, and after `lifetime` fades it out and calls `resetFunction`. The fades run on game
/// time, the lifetime on real time. A second call starts a second, independent set of animations.
CanvasGroup& OpenAnimation(CanvasGroup& canvasGroup, float fadeIn, float fadeOut, float lifetime,
                           ResetDelegate resetFunction);

}  // namespace Extensions

}  // namespace aisle
