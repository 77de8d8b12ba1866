/*
 * Three scene components that share no state: a push listener, a star-rating prompt and a timed
 * rewarded-ad button. The push listener registers at once if the app services are ready, otherwise
 * when their event fires. The ad button's routine and its ad callback meet only through the
 * button's active flag: the callback hides the button, and the routine then starts its next wait.
 */
#include "services/extras/app_extras.h"

#include "core/money/money_format.h"
#include "core/save/save_manager.h"
#include "platform/save_store.h"
#include "platform/strings.h"
#include "services/ads/ads_manager.h"
#include "services/remote/remote_config_manager.h"

namespace aisle {
namespace {

using Tarnwick::RemoteData::AppServicesInitialize;

// The scheme must be in lower case, and a space, control byte or DEL anywhere refuses the link.
// `unsigned char` keeps UTF-8 bytes above 0x7F from turning negative and being refused as control
// bytes.
bool IsWebAddress(std::string_view link) {
  const bool web = link.starts_with("https://") || link.starts_with("http://");
  return web && std::ranges::none_of(link, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace

void AppServicesMessaging::Start() {
  if (inited) return;
  auto* readiness = AppServicesInitialize::inistance();
  if (!readiness) return;
  if (readiness->isInitialized()) {
    Register();
  } else {
    AppServicesInitialize::OnAppServicesInitialize().Add(this, &AppServicesMessaging::Register);
  }
}

// Reached from Start or from the event. `inited` turns true only after both handlers are added, so
// a second call adds nothing.
void AppServicesMessaging::Register() {
  AppServicesInitialize::OnAppServicesInitialize().Remove(this);
  if (inited) return;
  auto* push = PushMessaging::Get();
  if (!push) return;
  push->onMessageReceived.Add(this, &AppServicesMessaging::OnMessageReceived);
  push->onTokenReceived.Add(this, &AppServicesMessaging::OnTokenReceived);
  Log::Info("App Services Messaging Initialized");
  inited = true;
}

void AppServicesMessaging::OnDestroy() {
  if (auto* push = PushMessaging::Get()) {
    push->onMessageReceived.Remove(this);
    push->onTokenReceived.Remove(this);
  }
}

void AppServicesMessaging::OnMessageReceived(const PushMessage& message) {
  Log::Info("Received a new message");
  if (message.hasNotification && !message.androidChannelId.empty()) {
    Log::Info("android channel_id: ", message.androidChannelId);
  }
  for (const auto& [key, value] : message.data) {
    if (key != "link") continue;
    // Only a web page opens, and through the window's own call, never a shell.
    if (IsWebAddress(value)) {
      App().OpenLink(value);
    } else {
      Log::Warning("A message's link is not a web address, and stays closed");
    }
    // The first `link` entry decides, opened or refused; later entries are not looked at.
    return;
  }
}

void AppServicesMessaging::OnTokenReceived(const std::string&) { Log::Info("Received a registration token"); }

void AppServicesMessaging::ToggleTokenOnInit() {
  auto* push = PushMessaging::Get();
  if (!push) return;
  const bool enabled = !push->TokenRegistrationOnInitEnabled();
  push->SetTokenRegistrationOnInitEnabled(enabled);
  Log::Info("Set TokenRegistrationOnInitEnabled to ", enabled ? "True" : "False");
}

void RateUs::Awake() {
  auto& save = SaveStore::Get();
  // The number of this opening: the first reads the default 1 and stores 2, the second reads 2 and
  // shows the panel, the third reads 3 and does not.
  entries = save.Load("Entries", 1);
  save.Save("Entries", entries + 1);
  if (entries == 2 && ratePanel) ratePanel->SetActive(true);
  for (int i = 0; i < static_cast<int>(buttonsList.size()); ++i) {
    if (buttonsList[i]) buttonsList[i]->onClick.Add(this, [this, i] { SetRate(i); });
  }
  if (declineButton) declineButton->onClick.Add(this, &RateUs::CloseRate);
  if (rateButton) rateButton->onClick.Add(this, &RateUs::Rate);
}

void RateUs::SetStar(int index, const Sprite& sprite) {
  if (!buttonsList[index]) return;
  // The star is the button's picture, over the button's own surface.
  SceneObject& button = buttonsList[index]->Object();
  auto* image = button.ChildCount() > 0 ? button.Child(0).Get<Image>() : button.Get<Image>();
  if (image) image->SetSprite(sprite);
}

void RateUs::ClearStars() {
  for (int i = 0; i < static_cast<int>(buttonsList.size()); ++i) SetStar(i, whiteStarSprite);
  rateMark = 0;
}

// Clearing first lets a lower choice take stars back: after five, index 2 leaves three yellow and
// `rateMark` 3. The mark is set last because ClearStars zeroes it.
void RateUs::SetRate(int index) {
  ClearStars();
  for (int i = 0; i <= index && i < static_cast<int>(buttonsList.size()); ++i) SetStar(i, yellowStarSprite);
  rateMark = index + 1;
}

void RateUs::Rate() {
  if (ratePanel) ratePanel->SetActive(false);
}

void RateUs::CloseRate() {
  if (ratePanel) ratePanel->SetActive(false);
}

void RewardedAdButton::Start() {
  if (!rewardAdButton) return;
  rewardAdButton->Object().SetActive(false);
  rewardAdButton->onClick.Add(this, &RewardedAdButton::ShowRewardedAd);
  StartRoutine(Cycle());
}

// Each wait starts only after the button is hidden: at 100 seconds, a button hidden 30 seconds
// after it appears comes back 130 seconds after that appearance.
Routine RewardedAdButton::Cycle() {
  for (;;) {
    co_await Seconds(timeToShowAd);
    rewardAdButton->Object().SetActive(true);
    // Named on its own line: g++ 12 destroys a captured value twice inside a co_await expression.
    const auto hidden = [button = rewardAdButton] { return !button || !button->Object().ActiveSelf(); };
    co_await Until(hidden);
    if (!rewardAdButton) co_return;
  }
}

void RewardedAdButton::ShowRewardedAd() {
  // The callback can come after this component is gone, so it holds a `Ref` and then does nothing,
  // payment included.
  AdsManager::Instance().ShowRewardVideo([self = Ref<RewardedAdButton>(this)](AdsResult result) {
    if (!self) return;
    if (result == AdsResult::Finished) {
      // Straight into the saved balance: no money event, and no line in the day's statistics.
      if (auto* save = SaveManager::Find()) {
        // A reference, so the sum lands in the save itself: 50 becomes 250.
        auto& money = save->Progression->Money;
        money += kReward;
        if (self->MoneyText) self->MoneyText->SetText(Extensions::ToMoneyText(money));
      }
    }
    if (self->rewardAdButton) self->rewardAdButton->Object().SetActive(false);
  });
}

}  // namespace aisle
