/*
 * Prices a product by touch, lets the market move its costs, and checks that both survive a
 * restart. PlayPricing runs the parts in that order on one Shopper and one running game, so the
 * lists compared at the end already carry what the earlier parts did. Pricing by tag is left out
 * when no filled slot has a tag, and the other two parts do not depend on it.
 */
#include <cstdio>

#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "core/save/save_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/pricing/price_change_notification.h"
#include "goods/pricing/price_manager.h"
#include "goods/pricing/price_tag.h"
#include "goods/pricing/setting_price_canvas.h"
#include "platform/ui.h"
#include "player/interaction/player_interaction.h"
#include "playtest/goods/shop_hands.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

constexpr int kLastMarketDay = 8;  ///< The market moves for sure from the seventh day on.

PriceManager& Prices() { return *PriceManager::Find(); }
SettingPriceCanvas& Menu() { return *SettingPriceCanvas::Find(); }

Button& StepButton(std::string_view name) {
  for (const auto& button : Menu().m_Menu->ComponentsBelow<Button>()) {
    if (button->Object().Name() == name) return *button;
  }
  // The function returns a reference, so a missing button has nothing to stand in for it and must
  // end in a throw.
  throw Failure{Concat("the price menu has no ", name, " button")};
}

void PriceByTouch(Driver& play, Shopper& me, PriceTag& tag) {
  play.Say("price a shelf by its tag: slider, number pad and the plus button");
  const int id = tag.DisplaySlot()->Data()->FirstItemID();
  // Read before the tag is used, because opening the menu itself gives the product a price and
  // would hide whether it had one.
  const bool hadPrice = Prices().HasPriceSetByPlayer(id);
  me.Use(tag);
  play.Expect(Menu().Enable() && PlayerInteraction::Find()->InInteraction(), "the tag opens the price menu");
  play.Expect(Prices().HasPriceSetByPlayer(id), "opening the menu gives the product a price");
  if (!hadPrice) {
    // The first price is the current cost kept between the average cost and the fair price: with
    // an average of 3 and a fair price of 5, a cost of 2 gives 3, 4 gives 4 and 6 gives 5.
    play.ExpectNear(Prices().SellingPrice(id),
                    std::clamp(Prices().CurrentCost(id), Prices().AverageCost(id), Prices().OptimumPrice(id)), 0.001,
                    "the first price");
  }

  const float fair = Prices().OptimumPrice(id);
  play.Slide(*Menu().PriceSlider, fair);
  // The slider need only land within 0.05 of the fair price, while the typed price below must
  // match to the cent.
  play.ExpectNear(Prices().SellingPrice(id), fair, 0.05, "the price slid to the fair price");

  // Ten percent above the price just slid to, so a fair price of 2.00 types 2.20 and a pad that
  // changed nothing would show. The comparison is between texts in cents, which leaves out float
  // differences smaller than that.
  const std::string typed = Cents(RoundToCents(fair * 1.1f));
  play.Tap(*Menu().m_PriceInput);
  TypeOnPad(play, typed);
  play.Expect(Cents(Prices().SellingPrice(id)) == typed, "the typed price ", typed, " is stored");
  play.Expect(tag.m_PriceText->GetText() == Extensions::ToMoneyText(Prices().SellingPrice(id)),
              "the tag shows the new price");

  const float before = Prices().SellingPrice(id);
  play.Hold(StepButton("Plus"), 0.35f);
  play.Expect(Prices().SellingPrice(id) != before, "holding plus moves the price");
  // Kept from before Done, so that the second opening can be held to exactly this value and not to
  // one the menu set anew.
  const float held = Prices().SellingPrice(id);
  play.TapText("Done", Menu().m_Menu.Get());
  me.WaitUntilFree();

  play.Say("open the menu again, and find the price as it was left");
  me.Use(tag);
  play.Expect(Prices().SellingPrice(id) == held, "reopening keeps the player's price");
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
  play.Expect(!Menu().Enable(), "Cancel closes the price menu");
}

void FollowTheMarket(Driver& play, Shopper& me) {
  play.Say("play the days until the market's costs move, and read the popup");
  const auto& clock = play.Find<DayCycleManager>();
  // Inactive objects are searched too, so a popup that is hidden now is still found. The pointer
  // then serves for every day of the loop.
  auto* popup = Scenes::FindFirst<PriceChangeNotification>(Include::Inactive);
  play.Expect(popup != nullptr, "the HUD has the cost popup");
  const PriceContainer& saved = *SaveManager::Find()->Price;
  bool seen = false;
  // Ends on the first morning with changes, or without one once the day count reaches 8.
  while (!seen && clock.CurrentDay() < kLastMarketDay) {
    me.SetStoreOpen(true);
    me.WaitForClosingTime();
    me.FinishDay();
    me.StartNextDay();
    me.WaitUntilFree();
    const bool changed = !saved.DailyPriceChanges.empty();
    const bool shown = popup->m_NotificationWindow->Object().ActiveSelf();
    // Checked on quiet mornings as well: a popup without changes fails just as changes without a
    // popup do.
    play.Expect(changed == shown, "the popup shows exactly on a morning of changes (day ", clock.CurrentDay(), ")");
    if (!changed) continue;
    seen = true;
    play.Photograph("market-changes-in-play");
    for (const auto& change : saved.DailyPriceChanges) {
      play.Expect(change->Price == Prices().CurrentCost(change->ProductID), "a change shows the product's cost");
      // Rounding comes first, so a cost that is above zero but rounds to 0.00 fails too.
      play.Expect(RoundToCents(change->Price) >= 0.01f, "a cost stays above nothing");
    }
  }
  play.Expect(seen, "the market moved by day ", kLastMarketDay - 1);
}

void ExpectSameMarketAfterRestart(Driver& play, Shopper& me) {
  play.Say("save, restart, and find the same costs and prices");
  // Copies the four lists, in a fixed order, into one row of id and price. Comparing two such rows
  // checks the number of records, their order and the exact float values.
  const auto snapshot = [] {
    std::vector<std::pair<int, float>> figures;
    // Looked up on each call, because the restart falls between the two calls and a reference from
    // before it should not be relied on.
    const PriceContainer& saved = *SaveManager::Find()->Price;
    for (const auto* list : {&saved.Prices, &saved.PricesSetByPlayer, &saved.AverageCosts, &saved.PreviousPrices}) {
      for (const auto& record : *list) figures.emplace_back(record->ProductID, record->Price);
    }
    return figures;
  };
  me.Save();
  const auto before = snapshot();
  me.Restart();
  me.WaitUntilFree();
  play.Expect(snapshot() == before, "the price lists load as they were saved");
}

void PlayPricing(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  if (PriceTag* tag = PriceTag::AnyOnFilledSlot()) {
    PriceByTouch(play, me, *tag);
  } else {
    play.Say("no shelf holds units at the start, so the tags wait for the stocking story");
  }
  FollowTheMarket(play, me);
  ExpectSameMarketAfterRestart(play, me);
}

const Register<Scenario> kPricing({.name = "stocking-pricing",
                                   .summary = "prices by tag, slider and number pad; the market's moves; a restart",
                                   .play = PlayPricing});

}  // namespace
}  // namespace aisle::playtest
