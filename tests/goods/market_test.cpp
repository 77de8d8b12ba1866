/*
 * Takes a shopping cart through adding, editing, pricing, buying and reloading on a catalogue of
 * two products and two furnitures. The fixture sets up the managers first and the cart scene
 * second, so a test can destroy the cart and build it again over the same saved progress. Lines
 * enter through the cart's add calls or a row's own edits, and the checks then compare the saved
 * data, the rows and the shown texts. The last test builds its own scene, where a furniture card
 * feeds the cart.
 */
#include "goods/cart/cart_item.h"
#include "goods/cart/cart_maxed_indicator.h"
#include "goods/cart/market_shopping_cart.h"
#include "goods/market/furnitures_viewer.h"
#include "goods/pricing/price_manager.h"
#include "platform/pool.h"
#include "platform/ui.h"
#include "goods/sales_row.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

constexpr int kBeans = 1;     // 12 units a box, at 1.50 a unit.
constexpr int kSoap = 2;      // 6 units a box, at 2.25 a unit.
// These ids repeat the product ids above, so an id alone does not tell what a line holds; the
// SalesType passed along with it does.
constexpr int kShelf = 1;     // A display, at 120.
constexpr int kRack = 2;      // At 80.
constexpr Color kNotEnough = Color::Hex(0xD6453D);

Catalogue TestCatalogue() {
  const auto product = [](int id, std::string name, float cost, int perBox) {
    ProductSO definition{.ID = id, .ProductName = std::move(name), .ProductBrand = "Brand"};
    definition.BasePrice = cost;
    definition.GridLayoutInBox.productCount = perBox;
    return Define(std::move(definition));
  };
  DisplaySO shelf;
  shelf.ID = kShelf;
  shelf.ItemName = "Shelf";
  shelf.Cost = 120;
  RackSO rack;
  rack.ID = kRack;
  rack.ItemName = "Rack";
  rack.Cost = 80;
  Catalogue catalogue;
  catalogue.m_Products = {product(kBeans, "Beans", 1.5f, 12), product(kSoap, "Soap", 2.25f, 6)};
  // The order matters to the last test, which expects the first card to be the shelf.
  catalogue.m_Furnitures = {Define<FurnitureSO>(shelf), Define<FurnitureSO>(rack)};
  return catalogue;
}

std::shared_ptr<ItemQuantity> Line(int id, int count) {
  auto line = std::make_shared<ItemQuantity>();
  line->Products[id] = count;
  return line;
}

// The members are ready before the constructor's body runs, so BuildCart finds the managers in
// place.
class CartTest : public testing::Test {
 protected:
  CartTest() { BuildCart(); }

  // Also called a second time by the saved cart test: it points cart at a new object, while core
  // and the progress it holds stay as they were.
  void BuildCart() {
    app.Build([this](SceneObject& root) {
      root.Add<PriceManager>();
      cart = root.Add<MarketShoppingCart>();
      // The counts in the tests lean on this limit: 45 + 10 and 40 + 20 both pass it.
      cart->m_MaxItemCount = 50;
      // Both ends of a tier belong to it: 10 items ship for 5, and 11 for 10.
      cart->m_ShippingCosts = {{{1, 10}, 5}, {{11, 20}, 10}};
      cart->m_StorePointPerEachItemPurchased = 2;
      cart->m_ContentParent = root.AddChild("Rows");
      cart->m_CartItemTemplate = Template("Row", [](SceneObject& row) { BuildRow(row, row.Add<CartItem>()); });
      cart->m_TotalPriceTexts = {root.AddChild("Total").Add<Text>()};
      cart->m_RemainingMoneyText = root.AddChild("Left").Add<Text>();
      cart->m_PurchaseButton = root.AddChild("Buy").Add<Button>();
      cart->m_ClosedMarketText = root.AddChild("Closed");
      cart->m_ClosedMarketText->SetActive(false);
      cart->m_EnoughMoneyTextColor = kWhite;
      cart->m_NotEnoughMoneyTextColor = kNotEnough;
      SceneObject& popup = root.AddChild("Popup");
      auto& indicator = popup.Add<CartMaxedIndicator>();
      indicator.m_CanvasGroup = popup.Add<CanvasGroup>();
      indicator.m_RectTransform = popup.Add<UiRect>();
      // Hidden from the start, so that a popup seen later was raised by the cart.
      popup.SetActive(false);
      cart->m_CartMaxedIndicator = indicator;
    });
    app.Step();
  }

  bool PopupShown() const { return cart->m_CartMaxedIndicator->Showing(); }
  // Clears an earlier popup, so that the next PopupShown tells about the calls made since.
  void HidePopup() const { cart->m_CartMaxedIndicator->Object().SetActive(false); }

  // The order of these members counts: core takes app in its initializer, so app has to be
  // declared, and therefore built, before it.
  TestApp app;
  CoreManagers core{app, TestCatalogue()};
  Ref<MarketShoppingCart> cart;
};

TEST_F(CartTest, AnAddThatWouldPassTheLimitIsCutToFitAndAFullCartRefusesMore) {
  ASSERT_TRUE(cart->TryAddProduct(Line(kBeans, 45), SalesType::PRODUCT));
  EXPECT_FALSE(PopupShown());
  // False does not mean that nothing went in. 45 + 10 would make 55, so 5 of the 10 boxes are
  // added, and the result and the popup report the cut.
  EXPECT_FALSE(cart->TryAddProduct(Line(kSoap, 10), SalesType::PRODUCT));
  EXPECT_EQ(cart->ItemCountInCart(), 50);
  EXPECT_EQ(cart->Data().ProductInCarts.back()->FirstItemCount(), 5);
  EXPECT_TRUE(PopupShown());

  HidePopup();
  EXPECT_FALSE(cart->CartMaxed(false)) << "full, but not over full";
  EXPECT_FALSE(PopupShown());
  // With no room left there is nothing to cut down to, so no line of zero is left behind in the
  // saved furniture.
  EXPECT_FALSE(cart->TryAddProduct(Line(kShelf, 1), SalesType::SHELF));
  EXPECT_TRUE(cart->Data().FurnituresInCarts.empty());
  EXPECT_TRUE(PopupShown());
}

TEST_F(CartTest, TheFullCartPopupRisesStaysAndFadesInRealTime) {
  CartMaxedIndicator& popup = *cart->m_CartMaxedIndicator;
  // Set before the popup wakes, because it takes this 10 as the height it rises from and returns
  // to.
  popup.m_RectTransform->SetAnchoredPosition({0, 10});
  popup.Object().SetActive(true);  // It reads its resting height when it wakes.
  app.Step();
  popup.Object().SetActive(false);
  Time::SetScale(0);  // The computer leaves game time running, but a notice may stop it meanwhile.
  popup.Show();
  app.Run(popup.m_RisingDuration + 0.1f);
  EXPECT_FLOAT_EQ(popup.m_RectTransform->AnchoredPosition().y, 10 + popup.m_TargetY);
  EXPECT_FLOAT_EQ(popup.m_CanvasGroup->Alpha(), 1);
  // The first run went 0.1 s past the rise, and that surplus carries this one past the end of the
  // fade.
  app.Run(popup.m_FadingTime + popup.m_FadingDuration);
  EXPECT_FALSE(popup.Showing());
  EXPECT_FLOAT_EQ(popup.m_RectTransform->AnchoredPosition().y, 10) << "back at rest for the next time";
  // The scale is set on Time itself and not on this test's app, so it is put back for whatever
  // runs next. The checks above are EXPECTs, which do not leave the test early, so this line is
  // reached even when one fails.
  Time::SetScale(1);
}

TEST_F(CartTest, ShippingGoesByTheItemCountTiers) {
  // The cases walk the edges: an empty cart ships for nothing, 25 items lie past the last tier and
  // pay its 10, and 12 items fall in the gap between 10 and 15 and pay 0.
  const struct {
    std::vector<MarketShoppingCart::ShippingCost> tiers;
    int items;
    float shipping;
  } cases[] = {
      {{{{1, 10}, 5}, {{11, 20}, 10}}, 0, 0},   {{{{1, 10}, 5}, {{11, 20}, 10}}, 10, 5},
      {{{{1, 10}, 5}, {{11, 20}, 10}}, 11, 10}, {{{{1, 10}, 5}, {{11, 20}, 10}}, 25, 10},
      {{{{1, 10}, 5}, {{15, 20}, 10}}, 12, 0},
  };
  for (const auto& c : cases) {
    // One cart serves every case, and without this the beans of the case before would be added to
    // the next count.
    cart->CleanCart();
    cart->m_ShippingCosts = c.tiers;
    if (c.items > 0) cart->AddProduct(Line(kBeans, c.items), SalesType::PRODUCT);
    EXPECT_FLOAT_EQ(cart->CurrentShippingCost(), c.shipping) << c.items << " items";
  }
}

TEST_F(CartTest, TheSameProductTwiceMakesOneLineAndOneRow) {
  cart->TryAddProduct(Line(kBeans, 2), SalesType::PRODUCT);
  cart->TryAddProduct(Line(kBeans, 3), SalesType::PRODUCT);
  // The shelf has the same id as the beans, yet it gets a row of its own, because products and
  // furniture are kept in separate lists.
  cart->TryAddProduct(Line(kShelf, 1), SalesType::SHELF);
  ASSERT_EQ(cart->Data().ProductInCarts.size(), 1u);
  EXPECT_EQ(cart->Data().ProductInCarts[0]->FirstItemCount(), 5);
  ASSERT_EQ(cart->CartItems().size(), 2u);
  EXPECT_EQ(cart->CartItems()[0]->m_TotalPriceText->GetText(), "$90.00");
  // 5 boxes of 12 at 1.50, a shelf at 120, and 10 for shipping 6 items.
  EXPECT_FLOAT_EQ(cart->OrderTotalPrice(), 210);
  // The shown total has shipping on top, which OrderTotalPrice leaves out: 210 + 5 for 6 items, in
  // the tier from 1 to 10.
  EXPECT_EQ(cart->m_TotalPriceTexts[0]->GetText(), "$215.00");
}

TEST_F(CartTest, ARowEditsItsSavedLineAndStaysWithinTheLimit) {
  cart->TryAddProduct(Line(kBeans, 40), SalesType::PRODUCT);
  cart->TryAddProduct(Line(kSoap, 5), SalesType::PRODUCT);
  CartItem& soap = *cart->CartItems()[1];
  // The beans hold 40 of the 50 places, so the 20 typed here comes down to 10, in the saved line
  // and in the input field alike.
  soap.OnItemCountChangedByInput("20");
  EXPECT_EQ(cart->Data().ProductInCarts[1]->FirstItemCount(), 10) << "pulled back to the limit";
  EXPECT_EQ(soap.m_ItemCountInput->GetText(), "10");
  // Neither a zero nor a word is taken as a count, so the 10 stands. The buttons behave otherwise:
  // 10 - 20 is raised to 1 instead of being ignored.
  soap.OnItemCountChangedByInput("0");
  soap.OnItemCountChangedByInput("two");
  EXPECT_EQ(soap.ItemCount(), 10);
  soap.OnItemCountChangedByButtons(-20);
  EXPECT_EQ(soap.ItemCount(), 1) << "a count never goes below 1";

  // The row goes back to the pool instead of being destroyed, which is why soap can still be asked
  // for its object below.
  soap.RemoveProductFromCart();
  EXPECT_EQ(cart->CartItems().size(), 1u);
  EXPECT_EQ(cart->Data().ProductInCarts.size(), 1u);
  EXPECT_TRUE(Pool::IsWaiting(soap.Object()));
}

TEST_F(CartTest, TheButtonNeedsMoneyLinesAndOpenHours) {
  EXPECT_FALSE(cart->m_PurchaseButton->Interactable()) << "an empty cart";
  // Four shelves are 480 and shipping is 5, so 485 fits in the 500 at hand; a fifth makes it 605.
  cart->TryAddProduct(Line(kShelf, 4), SalesType::SHELF);
  EXPECT_TRUE(cart->m_PurchaseButton->Interactable());
  cart->TryAddProduct(Line(kShelf, 1), SalesType::SHELF);
  EXPECT_FALSE(cart->m_PurchaseButton->Interactable()) << "605 due, 500 in the till";
  EXPECT_EQ(cart->m_RemainingMoneyText->GetText(), "-$105.00");
  EXPECT_EQ(cart->m_RemainingMoneyText->GetColor(), kNotEnough);
  // The cart is not called here. The button comes back because the cart follows the balance: 700
  // now covers the 605 due.
  core.money->MoneyTransition(200, MoneyManager::TransitionType::LOAN_INCOME);
  EXPECT_TRUE(cart->m_PurchaseButton->Interactable()) << "the balance is followed";
}

TEST_F(CartTest, OrderingClosesAtEightInTheEveningAndOpensWithTheNextDay) {
  // An affordable line has to be in the cart, since an empty cart would turn the button off by
  // itself and hide the effect of the closing hour.
  cart->TryAddProduct(Line(kBeans, 1), SalesType::PRODUCT);
  core.clock->StartDayCycle();
  app.Run(11.5f);  // An hour a second, from 8 AM.
  EXPECT_FALSE(cart->MarketClosed());
  // 11.5 s brought the clock to 19:30, and 0.6 s more takes it to 20:06, just past closing.
  app.Run(0.6f);
  EXPECT_TRUE(cart->MarketClosed() && cart->m_ClosedMarketText->ActiveSelf());
  EXPECT_FALSE(cart->m_PurchaseButton->Interactable());
  // Called directly, past the disabled button, to show that Purchase checks the hour for itself.
  cart->Purchase();
  EXPECT_FLOAT_EQ(core.money->Money(), 500) << "nothing is bought after the closing hour";

  app.Run(2);
  core.clock->FinishTheDay();
  core.clock->StartNextDay();
  app.Step();
  EXPECT_FALSE(cart->MarketClosed() || cart->m_ClosedMarketText->ActiveSelf());
}

TEST_F(CartTest, BuyingPaysBooksAndEmptiesTheCart) {
  cart->TryAddProduct(Line(kBeans, 3), SalesType::PRODUCT);
  cart->TryAddProduct(Line(kRack, 1), SalesType::SHELF);
  cart->TryAddProduct(Line(kShelf, 1), SalesType::SHELF);
  cart->TryAddProduct(Line(kShelf, 1), SalesType::SHELF);
  cart->Purchase();

  // 3 boxes of 12 at 1.50 is 54; a rack and two shelves 320; 6 items ship for 5.
  EXPECT_FLOAT_EQ(core.money->Money(), 500 - 54 - 320 - 5);
  const DailyStatisticsData& day = core.statistics->DailyStatisticsData();
  // Shipping is booked with the supplies, 54 + 5, even though half of the items shipped are
  // furniture.
  EXPECT_FLOAT_EQ(day.SupplyCosts, -59);
  EXPECT_FLOAT_EQ(day.UpgradeCosts, -320);
  // 3 boxes, a rack and two shelves are 6 items, at 2 points each.
  EXPECT_EQ(core.level->CurrentPoint(), 12);
  EXPECT_TRUE(cart->Data().ProductInCarts.empty() && cart->Data().FurnituresInCarts.empty());
  EXPECT_TRUE(cart->CartItems().empty());
  EXPECT_FALSE(cart->m_PurchaseButton->Interactable());
}

TEST_F(CartTest, TheSavedCartComesBackWithoutWhatCannotBeOrderedOrPassesTheLimit) {
  cart->TryAddProduct(Line(kBeans, 2), SalesType::PRODUCT);
  cart->TryAddProduct(Line(kRack, 1), SalesType::SHELF);
  // A reference into the progress that core owns, so it stays good while the cart is destroyed and
  // rebuilt. The lines pushed here go around the cart's own checks, as a loaded save could.
  CartData& saved = core.Progress().CartData;
  saved.ProductInCarts.push_back(Line(99, 3));
  saved.FurnituresInCarts.push_back(Line(kShelf, 0));
  // Beans and rack take 3 of the 50 places, so 47 of these 1000 shelves are kept.
  saved.FurnituresInCarts.push_back(Line(kShelf, 1000));
  cart->Object().DestroyNow();
  BuildCart();

  ASSERT_EQ(cart->CartItems().size(), 3u);
  EXPECT_EQ(cart->CartItems()[0]->ItemID(), kBeans);
  EXPECT_EQ(cart->CartItems()[1]->ItemType(), SalesType::SHELF);
  EXPECT_EQ(cart->ItemCountInCart(), 50) << "what passes the limit is cut off";
  EXPECT_EQ(saved.FurnituresInCarts.back()->FirstItemCount(), 47);
  EXPECT_EQ(saved.ProductInCarts.size(), 1u);
  // The addresses are compared, not the values: a row with a copy would show the right count but
  // lose its edits from the save.
  EXPECT_EQ(&cart->CartItems()[0]->SalesItem(), saved.ProductInCarts[0].get()) << "the row edits the saved line";
  // Exactly one error: the unknown product is reported, while the line with a count of zero is
  // dropped without a word.
  EXPECT_EQ(app.TakeErrors(), std::vector<std::string>{"Couldn't find any ProductSO with id: 99"});
}

TEST(SalesCards, AFurnitureCardAddsACopyOfItsLine) {
  TestApp app;
  CoreManagers core(app, TestCatalogue());
  Ref<MarketShoppingCart> cart;
  Ref<FurnitureSalesItem> card;
  app.Build([&](SceneObject& root) {
    root.Add<PriceManager>();
    cart = root.Add<MarketShoppingCart>();
    cart->m_ContentParent = root.AddChild("Rows");
    cart->m_CartItemTemplate = Template("Row", [](SceneObject& row) { BuildRow(row, row.Add<CartItem>()); });
    auto& viewer = root.Add<FurnituresViewer>();
    viewer.m_ShoppingCart = cart;
    viewer.m_ProductsContent = root.AddChild("Cards");
    viewer.m_SalesItemTemplate = Template("Card", [](SceneObject& row) { BuildRow(row, row.Add<FurnitureSalesItem>()); });
  });
  app.Step();
  const auto& cards = Scenes::FindFirst<FurnituresViewer>()->SalesItems();
  ASSERT_EQ(cards.size(), 2u);
  card = cards[0];
  EXPECT_EQ(card->m_ProductNameText->GetText(), "Shelf");
  EXPECT_EQ(card->m_UnitPriceText->GetText(), "$120.00");
  // The card starts at a count of 1, so this makes 3.
  card->OnItemCountChangedByButtons(2);
  card->AddToCart();
  // Two adds of 3 merge into one line of 6. If the cart had kept the card's own line instead of a
  // copy, merging would have changed the card's count too.
  card->AddToCart();
  EXPECT_EQ(card->ItemCount(), 3) << "the card keeps its count";
  EXPECT_EQ(cart->Data().FurnituresInCarts.front()->FirstItemCount(), 6);
  // A typed count updates the card's total at once, 7 x 120, without going through the cart.
  card->OnItemCountChangedByInput("7");
  EXPECT_EQ(card->m_TotalPriceText->GetText(), "$840.00");
}

}  // namespace
}  // namespace aisle
