#pragma once

#include "platform/scene.h"

namespace aisle {

class Image;
class Text;

/// The boot scene's bar. When it is full and the save file is open, the main menu loads.
class Preloader : public Component {
 public:
  // Set by the scene.
  Ref<Image> foreground;
  Ref<Text> percentageText;
  std::vector<Ref<SceneObject>> Objects;  ///< Activated when the bar is full.

  float lerpAmount = 0;

  void StartGameNow();
  Routine PlayIntroAfter(float seconds);

 private:
  void Start() override { StartGameNow(); }
  Routine Fill(float duration);
};

/// The loading scene: loads `GameKeys::SceneToLoad` in the background, and asks for one interstitial on the way.
class EmptySceneLoader : public Component {
 public:
  // Set by the scene.
  Ref<Image> filler;
  Ref<Text> Counter;

  bool check = false;  ///< The interstitial of this pass is still to be asked for.

 private:
  void Start() override {
    check = true;
    StartRoutine(Load());
  }
  Routine Load();
};

/// A boot without a bar: the main menu loads as soon as the save file is open.
class ConsoleInit : public Component {
  void Start() override;
};

class ConsoleCanvas : public Component {
 public:
  /// The last one that woke.
  static ConsoleCanvas* Instance();

 private:
  void Awake() override;
};

/// Outlives its scene; later copies remove themselves.
class ProWatermark : public Component {
 public:
  static ProWatermark* Instance();
  static void SetInstance(ProWatermark* watermark);

 private:
  void Awake() override;
};

class SetTargetFrameRate : public Component {
 public:
  int targetFrameRate = 60;  ///< Set by the scene.

 private:
  void Start() override;
};

}  // namespace aisle
