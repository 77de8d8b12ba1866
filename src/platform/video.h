#pragma once

#include <vector>

#include "platform/event.h"
#include "platform/rendering/texture.h"
#include "platform/scene/component.h"

namespace aisle {

struct VideoClip {
  std::vector<TexturePtr> frames;
  float framesPerSecond = 24;
};

using VideoClipPtr = std::shared_ptr<const VideoClip>;

/// Steps through a clip's frames on real time. Whoever shows them listens to `onFrameChanged`.
class VideoPlayer : public Component {
 public:
  const VideoClipPtr& Clip() const { return m_Clip; }
  /// Stops what was playing.
  void SetClip(VideoClipPtr clip);

  /// From the start. With no clip, or one without frames, the end comes with the next update.
  void Play();
  /// Without the end event.
  void Stop() { m_Playing = false; }
  bool Playing() const { return m_Playing; }
  /// The one shown last; null before the first.
  const TexturePtr& Frame() const { return m_Frame; }

  Event<const TexturePtr&> onFrameChanged;
  Event<VideoPlayer&> onFinished;

 private:
  void Update() override;
  /// False when the clip has no frame for this time.
  bool ShowFrame();

  VideoClipPtr m_Clip;
  TexturePtr m_Frame;
  float m_Time = 0;
  bool m_Playing = false;
};

}  // namespace aisle
