#pragma once

#include "platform/scene.h"
#include "platform/video.h"

namespace aisle {

class Canvas;

/// Plays the intro clip in the boot scene, and then lets the boot go on.
class Provideoplayer : public Component {
 public:
  static Provideoplayer* Instance();

  // Set by the scene.
  Ref<Canvas> videoCanvas;
  Ref<VideoPlayer> mainvideos;
  std::vector<VideoClipPtr> allvideoclips;  ///< The first is the intro.

  bool isvideoplaying = false;

  void Play_Level1intro();
  void OnVideoFinished_Level1(VideoPlayer& player);
  void SkipVideoPress();

 private:
  void GoOnBooting();
};

}  // namespace aisle
