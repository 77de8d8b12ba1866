#pragma once

#include "platform/scene.h"
#include "platform/services/push.h"
#include "platform/services/remote_config.h"
#include "platform/ui.h"

namespace aisle {

/// Receives push messages once the services are ready, and opens the web page that a message links to.
class AppServicesMessaging : public Component {
 public:
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;  ///< Not used further.
  bool inited = false;

  virtual void OnMessageReceived(const PushMessage& message);
  /// The token itself is never logged, stored or sent.
  virtual void OnTokenReceived(const std::string& token);
  void ToggleTokenOnInit();
  void DebugLog(const std::string& text) { Log::Info(text); }

 private:
  void Start() override;
  void OnDestroy() override;
  void Register();
};

/// Asks for stars on the second time its scene opens.
class RateUs : public Component {
 public:
  Sprite yellowStarSprite;
  Sprite whiteStarSprite;
  std::vector<Ref<Button>> buttonsList;  ///< First: one star.
  Ref<Button> declineButton;
  Ref<Button> rateButton;
  Ref<SceneObject> ratePanel;
  int32_t rateMark = 0;
  int32_t entries = 0;

  void SetRate(int index);
  void Rate();
  void CloseRate();
  void ClearStars();

 private:
  void Awake() override;
  void SetStar(int index, const Sprite& sprite);
};

/// A HUD button that comes every `timeToShowAd` seconds, and pays 200 for a rewarded ad watched to its end.
class RewardedAdButton : public Component {
 public:
  static constexpr float kReward = 200;

  Ref<Button> rewardAdButton;
  float timeToShowAd = 100;  ///< Game seconds.
  Ref<Text> MoneyText;

  void ShowRewardedAd();

 private:
  void Start() override;
  Routine Cycle();
};

}  // namespace aisle
