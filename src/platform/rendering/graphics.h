#pragma once

#include <functional>

#include "platform/rendering/texture.h"

namespace aisle {

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
  /// False when the world would have come out as its last picture, which was shown again instead.
  bool worldDrawn = false;
  /// False when the window already showed what the frame would have been, so that nothing was drawn or need be shown.
  bool windowChanged = false;
};

/// The drawing backend, as tools see it. `App().Find<Graphics>()` is null in a run that cannot draw.
class Graphics {
 public:
  virtual ~Graphics() = default;

  /// Everything that the last drawn frame sent to the graphics processor, the UI included.
  virtual DrawStats LastFrame() const = 0;
  /// Draws the scene and the UI as they are now, and gives the picture.
  virtual Bitmap Capture() = 0;
  /// Waits until all drawing is done, so that a frame can be timed.
  virtual void Finish() = 0;
  /// Milliseconds that one textured pass over the whole screen takes: the yardstick for a frame's cost.
  virtual double TimeFullScreenPass() = 0;
  /// Whether a frame that would come out as the last one did may be left as it was (the default). Off to time frames.
  virtual void SetReusingPictures(bool reusing) = 0;
  /// The next frame is drawn in full, as after the window lost its picture.
  virtual void Redraw() = 0;
  /// Brings a drawn frame to the window. Where the driver draws on threads of its own, a frame is brought there only
  /// once the next has been worked out, just before that one is drawn, so that the two overlap; without a presenter
  /// frames stay where they were drawn, as offscreen.
  virtual void SetPresenter(std::function<void()> present) = 0;
};

}  // namespace aisle
