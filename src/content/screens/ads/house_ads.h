#pragma once

#include "content/screens/kit/widget.h"
#include "platform/services/ads.h"

namespace aisle {

/// Draws the house ads: the banners in their places, a full-screen ad in front of everything, and the consent form.
/// It lives beside the scenes, so that banners and an open ad carry over a scene change.
class HouseAdStage : public Component {
 public:
  static constexpr float kCloseAfterRewardGrace = 0;

  // Set by the builder.
  std::array<Ref<SceneObject>, 4> banners;  ///< By slot: an empty place, filled when a creative comes.
  Ref<SceneObject> rectangleLayer;           ///< For the medium rectangle, which sits above menus.
  Ref<SceneObject> bannerLayer;
  Ref<SceneObject> fullScreen;
  Ref<Image> fullScreenBackdrop;
  Ref<Image> fullScreenMedallion;
  Ref<Text> fullScreenIcon;
  Ref<Text> fullScreenBrand;
  Ref<Text> fullScreenHeadline;
  Ref<Text> fullScreenKind;
  Ref<Text> rewardCountdown;
  Ref<Image> rewardProgress;
  Ref<Button> closeButton;
  Ref<Text> closeCaption;
  Ref<Button> learnMore;
  Ref<SceneObject> consent;

  void SetBanner(int slot, AdSize size, AdPosition position, const HouseCreative* creative);
  void PresentFullScreen(FullScreenFormat format, const HouseCreative& creative, float rewardSeconds,
                         std::function<void()> onEarned, std::function<void()> onClosed,
                         std::function<void()> onClicked);
  void PresentConsent(std::function<void(bool)> onAnswered);

  void CloseFullScreen();
  void ClickFullScreen();
  void AnswerConsent(bool personalised);
  bool FullScreenOpen() const { return m_Open; }
  bool RewardEarned() const { return m_Earned; }

 private:
  void Update() override;
  void CaptureKeys(bool capture);

  int m_Captures = 0;
  bool m_KeysWereCaptured = false;
  std::array<std::string, 4> m_BannerBrands;
  std::function<void()> m_OnEarned;
  std::function<void()> m_OnClosed;
  std::function<void()> m_OnClicked;
  std::function<void(bool)> m_OnAnswered;
  float m_RewardLeft = 0;
  float m_RewardSeconds = 0;
  bool m_Open = false;
  bool m_Earned = false;
};

/// Provides the `AdPresenter` that draws on the stage, which it builds on first use.
void InstallHouseAdPresenter();

}  // namespace aisle
