#include "content/screens/ads/house_ads.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/sightings.h"
#include "services/extras/app_extras.h"

namespace aisle::playtest {
namespace {

/// A player closes an ad at once, answers the consent form with the first button that comes to hand, and does not
/// stop to rate the game.
void CloseAds(Driver& play) {
  // An ad that fills the screen covers the rating panel, so it goes first.
  if (auto* stage = Sightings<HouseAdStage>::First()) {
    if (stage->consent && stage->consent->IsActive()) {
      play.Note("answer the consent form");
      play.TapText("Personalised ads", stage->consent.Get());
    }
    if (stage->FullScreenOpen() && stage->closeButton && CanTap(stage->closeButton)) {
      play.Note("close the ad");
      play.Tap(stage->closeButton);
    }
    if (stage->FullScreenOpen()) return;
  }
  if (auto* rate = Sightings<RateUs>::First(); rate && rate->ratePanel && rate->ratePanel->IsActive()) {
    play.Note("decline to rate the game");
    play.Tap(rate->declineButton);
  }
}

const Register<Reflex> kCloseAds({.name = "close ads", .react = CloseAds});

}  // namespace
}  // namespace aisle::playtest
