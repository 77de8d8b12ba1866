/*
 * Drives the price menu, its input filter and the popup of changed costs against a working
 * PriceManager. The Store helper unlocks the products, builds the pricing managers and puts both
 * windows on top of them. Menu tests open a product, move the slider, hold a button or type, then
 * read back the price stored for the player along with the texts. The filter is tested on its own
 * with a table of keystrokes, and the popup by raising the event that announces changed costs.
 */
#include "content/screens/pricing/price_menu.h"
#include "core/money/money_format.h"
#include "goods/licences/product_license_manager.h"
#include "goods/pricing/price_change_notification.h"
#include "goods/pricing/price_manager.h"
#include "goods/pricing/setting_price_canvas.h"
#include "platform/pool.h"
#include "platform/ui.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

Catalogue Shelf() {
  // A cost of 4.00 with a fair price of 6.40, and a cheap tea beside it.
  const ProductSO* juice = Define(ProductSO{.ID = 1,
                                            .ProductName = "Juice",
                                            .ProductBrand = "Grove",
                                            .BasePrice = 4,
                                            .OptimumProfitRate = 60,
                                            .MaxProfitRate = 120});
  // With equal bounds the drawn cost is certain: the tea at 1 can only move up towards 2, and the
  // soap below, at 2, only down towards 1. The arrows in the popup test depend on it.
  const ProductSO* tea = Define(ProductSO{.ID = 2,
                                          .ProductName = "Tea",
                                          .ProductBrand = "Lotus",
                                          .BasePrice = 1,
                                          .MinDynamicPrice = 2,
                                          .MaxDynamicPrice = 2,
                                          .OptimumProfitRate = 50});
  const ProductSO* soap =
      Define(ProductSO{.ID = 3, .ProductName = "Soap", .BasePrice = 2, .MinDynamicPrice = 1, .MaxDynamicPrice = 1});
  return {.m_Products = {juice, tea, soap},
          .m_ProductLicenses = {Define(ProductLicenseSO{.ID = 1, .Products = {juice, tea, soap}})}};
}

/// The pricing model with the store's own price menu and cost popup.
struct Store {
  // The catalogue goes into core first, because the licence manager's list is read from core.ids
  // while the scene is being built.
  explicit Store(TestApp& app) : core(app, Shelf()) {
    app.Build([&](SceneObject& object) {
      auto& licences = object.Add<ProductLicenseManager>();
      licences.m_Licenses = core.ids->m_ProductLicenses;
      // Every licence starts unlocked, so no test has to buy one before it can price a product.
      licences.m_DefaultUnlockedLicenses = licences.m_Licenses;
      prices = object.Add<PriceManager>();
      object.Add<PriceEvaluationManager>();
      menu = BuildPriceMenu(object, object.AddChild("Player").Add<PricingInteraction>());
      popup = BuildCostChangePopup(object.AddChild("Column"));
    });
    app.Step();
  }
  // Reads the player's own record and not the selling price, which would fall back to the market
  // cost where the player has set nothing. Ask for it only once a price has been stored.
  float Stored(int id) const { return prices->GetPriceSetByPlayer(id)->Price; }

  CoreManagers core;
  Ref<PriceManager> prices;
  Ref<SettingPriceCanvas> menu;
  Ref<PriceChangeNotification> popup;
};

TEST(PriceMenu, OpeningGivesAFirstPriceWithinTheSliderAndCompletesTheTutorialStep) {
  TestApp app;
  Store store(app);
  // Opening the menu stores a first price, and storing one while the tutorial waits at SetPrice
  // moves it on by one step.
  store.core.tutorial->SkipOnboarding = false;
  store.core.tutorial->SetStep(OnboardingManager::SetPrice);
  store.menu->OpenMenu(1);
  EXPECT_TRUE(store.menu->Enable());
  ASSERT_TRUE(store.prices->HasPriceSetByPlayer(1));
  EXPECT_EQ(store.Stored(1), 4.f) << "the cost, which is also the average cost";
  EXPECT_EQ(store.core.tutorial->Step(), OnboardingManager::SetPrice + 1);
  EXPECT_EQ(store.menu->m_MarketPriceText->GetText(), "Average price: 6.4");
  EXPECT_EQ(store.menu->m_AvgCostText->GetText(), "$4.00");
  EXPECT_EQ(store.menu->m_PriceInput->GetText(), "$4.00");
  EXPECT_EQ(store.menu->m_ProfitText->GetText(), "$0.00");
  EXPECT_EQ(store.menu->m_ProfitText->GetColor(), kWhite);
  // The slider runs from the cost to the fair price: 4 plus 60% is 6.40.
  EXPECT_EQ(store.menu->PriceSlider->MinValue(), 4.f);
  EXPECT_EQ(store.menu->PriceSlider->MaxValue(), 6.4f);
}

TEST(PriceMenu, OpeningNeverChangesAPriceThatThePlayerSet) {
  // One price above the slider's range, one inside it and one below it.
  for (const float set : {9.f, 5.f, 2.5f}) {
    TestApp app;
    Store store(app);
    store.prices->PriceSet(Pricing(1, set));
    int stored = 0;
    // Added after PriceSet, so it counts just what opening the menu stores. Moving the slider does
    // store a price, so placing its handle for a 9 could overwrite that 9 with 6.4; the count of
    // zero rules this out.
    store.prices->onPriceSet.Add(&app, [&](int) { ++stored; });
    store.menu->OpenMenu(1);
    EXPECT_EQ(store.Stored(1), set);
    EXPECT_EQ(stored, 0) << set;
    EXPECT_EQ(store.menu->m_PriceInput->GetText(), Extensions::ToMoneyText(set));
    // The handle rests at 6.4 for a price of 9 and at 4 for 2.5, while the input field shows the
    // true price.
    EXPECT_EQ(store.menu->PriceSlider->Value(), std::clamp(set, 4.f, 6.4f)) << "it shows where the price lies";
    EXPECT_EQ(store.menu->m_ProfitText->GetColor(), set > 4 ? store.menu->m_ProfitColor : store.menu->m_LossColor);
  }
}

TEST(PriceMenu, TheSliderAndTheButtonsStoreEachStep) {
  TestApp app;
  Store store(app);
  store.menu->OpenMenu(1);
  store.menu->PriceSlider->SetValue(5.5f);
  EXPECT_EQ(store.Stored(1), 5.5f);
  EXPECT_EQ(store.menu->m_ProfitText->GetText(), "$1.50");

  // Moved to the top before the listener is added, so that the count below belongs to the button
  // alone.
  store.menu->PriceSlider->SetValue(6.4f);
  int stored = 0;
  store.prices->onPriceSet.Add(&app, [&](int) { ++stored; });
  store.menu->OnPlusButtonDown();
  // One store on pressing and five more in 0.5 s make the 6. Each is announced although the price
  // cannot rise any further.
  app.Run(0.5f);
  store.menu->OnButtonUp();
  EXPECT_EQ(store.Stored(1), 6.4f) << "held at the top, it keeps storing the top";
  EXPECT_EQ(stored, 6) << "at once, then every 0.1 s";
  app.Run(0.5f);
  EXPECT_EQ(stored, 6) << "nothing after the release";

  // Pressed and released with no time in between, so a single step of 0.1 is taken.
  store.menu->OnMinusButtonDown();
  store.menu->OnButtonUp();
  EXPECT_FLOAT_EQ(store.Stored(1), 6.3f);
}

TEST(PriceMenu, ATypedPriceIsStoredAsReadWhenTheEditEnds) {
  TestApp app;
  Store store(app);
  store.menu->OpenMenu(1);
  InputField& field = *store.menu->m_PriceInput;
  field.BeginEdit();
  // The comma is turned into a point while typing. The result, 12.5, lies far above the slider's
  // 6.4 and is still stored, as the range binds the slider and not the typed price.
  for (const char32_t key : U"12,5") field.Type(key);
  EXPECT_EQ(field.GetText(), "12.5") << "the first key replaces the money text";
  field.EndEdit();
  EXPECT_EQ(store.Stored(1), 12.5f);
  EXPECT_EQ(field.GetText(), "$12.50");

  field.BeginEdit();
  // A single Backspace empties the whole field, just as the first key above replaced all of its
  // text.
  field.Backspace();
  field.EndEdit();
  EXPECT_EQ(store.Stored(1), 0.f) << "an empty entry stores nothing as the price";
  store.menu->CloseMenu();
  EXPECT_FALSE(store.menu->Enable());
}

TEST(PriceEntry, TakesFourDigitsAPointAndTwoMore) {
  // A result of 0 means that the key is refused. A comma already in the text counts as its point,
  // so "1,2" takes no second one. The money sign and tags are dropped when a key is accepted, so
  // "$4.2" becomes "4.25" and "$<b>12" becomes "123". The caret decides where the key lands: 7
  // typed at 1 in "12" gives "172".
  const struct {
    std::string text;
    int caret;
    char32_t typed;
    char32_t result;
    std::string after;
  } cases[] = {
      {"", 0, '1', '1', "1"},         {"12", 2, ',', '.', "12."},     {"12.", 3, '5', '5', "12.5"},
      {"1234", 4, '5', 0, "1234"},    {"1234", 4, '.', '.', "1234."}, {"1.25", 4, '9', 0, "1.25"},
      {"1.2", 3, '.', 0, "1.2"},      {"1,2", 3, ',', 0, "1,2"},      {"12", 2, 'a', 0, "12"},
      {"$4.20", 5, '1', 0, "$4.20"},  {"$4.2", 4, '5', '5', "4.25"},  {"$4", 0, '1', '1', "14"},
      {"$<b>12", 6, '3', '3', "123"}, {"12", 1, '7', '7', "172"},
  };
  for (const auto& c : cases) {
    // Validate edits the text and the caret it is given, so each case hands it copies.
    std::string text = c.text;
    int caret = c.caret;
    const char32_t result = PriceEntryValidator::Validate(text, caret, c.typed);
    EXPECT_EQ(result, c.result) << c.text << " + " << static_cast<char>(c.typed);
    // The text is compared only for accepted keys; for a refused one the zero result is the whole
    // check.
    if (result) {
      EXPECT_EQ(text, c.after) << c.text << " + " << static_cast<char>(c.typed);
    }
  }
}

TEST(CostPopup, ListsEachChangeForAWhileWithItsDirection) {
  TestApp app;
  Store store(app);
  store.prices->ChangeCurrentCost(2);       // Up from 1.00 to 1.10.
  store.prices->ChangeCurrentCost(3);       // Down from 2.00 to 1.80.
  // The rows follow the order of these ids: juice in the window's permanent first row, then tea,
  // then soap. Juice is listed though its cost was not changed here, so the popup goes by the ids
  // it is given.
  store.prices->onCostsChanged({1, 2, 3});  // As the morning's change raises it.
  SceneObject& window = store.popup->m_NotificationWindow->Object();
  EXPECT_TRUE(window.ActiveSelf());
  const auto rows = window.ComponentsBelow<DynamicPriceProduct>();
  ASSERT_EQ(rows.size(), 3u) << "the first row and two more";
  EXPECT_NE(rows[1]->m_ProductName->GetText().find("Tea"), std::string::npos);
  const CostArrows& arrows = store.popup->m_FirstProduct->m_Arrows;
  EXPECT_EQ(rows[1]->m_IndicatorIcon->GetColor(), arrows.m_IncreasedPriceColor);
  EXPECT_EQ(rows[2]->m_IndicatorIcon->GetColor(), arrows.m_DecreasedPriceColor);

  // Appearing, staying and fading out follow one another, and 0.2 s of slack gets past the last
  // frame.
  app.Run(store.popup->m_FadeInDuration + store.popup->m_WindowLifetime + store.popup->m_FadeOutDuration + 0.2f);
  EXPECT_FALSE(window.ActiveSelf());
  // The window is hidden by now, so inactive rows have to be included or the count would miss the
  // first one.
  EXPECT_EQ(window.ComponentsBelow<DynamicPriceProduct>(Include::Inactive).size(), 1u)
      << "the two extra rows went back to their pool, and only the first stays for next time";

  store.popup->ShowNotification({});
  EXPECT_FALSE(window.ActiveSelf()) << "no changes, no popup";
}

}  // namespace
}  // namespace aisle
