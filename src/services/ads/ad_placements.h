#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace aisle {

/// Whether a banner can be fetched: the device reaches a network, or the ad network needs none.
bool AdsReachable();

/// Asks for the adaptive banner while enabled.
class ShowAdaptiveBanner : public Component {
 public:
  void Showad();
  void CloseAd();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Asks for the rectangle banner while enabled; offline, hides every banner and switches its object off.
class ShowRectBanner : public Component {
 public:
  void Showad();
  void CloseAd();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Asks for the small banner while enabled; offline, hides it and switches its object off.
class ShowSmallBannerGamePlay : public Component {
 public:
  void Showad();
  void CloseAd();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Hides an object while enabled, such as a banner's place that a panel covers.
class HideSmallBanner : public Component {
 public:
  Ref<SceneObject> small_baner;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Hides every banner when its panel closes.
class HideSmallOnRect : public Component {
 public:
  Ref<SceneObject> Small;  ///< Not read.

 private:
  void OnDisable() override;
};

/// Fills a bar from 0 to 100 and then loads the next scene, with a hook for an app-open ad half-way.
class LoadingAdSplash : public Component {
 public:
  Ref<Text> percentageText;
  Ref<Slider> slider;
  int32_t Scene_No = 1;
  bool ad = true;
  bool LoadingIsComplete = true;

  void LoadScene();
  void UpdateSlider(float value);

 private:
  void Start() override;
  Routine Splash();
};

}  // namespace aisle
