/*
 * Tests the market page, where each unlocked product has a card to order from. The fixture puts
 * three days' worth of state into the save, then builds licences, prices, cart and viewer, and the
 * first frame creates the cards. Search bar and dropdowns hide cards, each filter keeping its own
 * mark on a card, while purchases and cost changes reach the page through the managers. Cards are
 * addressed by index, in the order of the products in the licences.
 */
#include "core/save/save_manager.h"
#include "goods/cart/cart_item.h"
#include "goods/cart/market_shopping_cart.h"
#include "goods/licences/product_license_manager.h"
#include "goods/market/product_viewer.h"
#include "goods/pricing/price_manager.h"
#include "platform/ui.h"
#include "goods/sales_row.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

// IDs start at 1, while cards count from 0: beans have ID 1 and are Card(0).
enum : int { kBeans = 1, kMilk, kJuice, kSoap };

Catalogue PagesCatalogue() {
  const auto product = [](int id, std::string brand, std::string name, DisplayType display, ProductCategory kind) {
    ProductSO definition{.ID = id, .ProductName = std::move(name), .ProductBrand = std::move(brand)};
    definition.ProductDisplayType = display;
    definition.Category = kind;
    definition.BasePrice = 1.5f;
    // Ten units to a box, which the total price test relies on.
    definition.GridLayoutInBox.productCount = 10;
    return Define(std::move(definition));
  };
  Catalogue catalogue;
  catalogue.m_Products = {
      product(kBeans, "Sunny Mill", "Baked Beans", DisplayType::SHELF, ProductCategory::EDIBLE),
      product(kMilk, "Clover Vale", "Whole Milk", DisplayType::FRIDGE, ProductCategory::DRINK),
      product(kJuice, "Grove Day", "Orange Juice", DisplayType::FRIDGE, ProductCategory::DRINK),
      product(kSoap, "Brightly", "Dish Soap", DisplayType::SHELF, ProductCategory::CLEANING),
  };
  const auto& products = catalogue.m_Products;
  // The first licence is owned from the start and gives three cards; soap waits in the second for
  // the purchase test.
  catalogue.m_ProductLicenses = {
      Define(ProductLicenseSO{.ID = 1, .Products = {products[0], products[1], products[2]}}),
      Define(ProductLicenseSO{.ID = 2, .Products = {products[3]}}),
  };
  return catalogue;
}

class ProductPageTest : public testing::Test {
 protected:
  ProductPageTest() {
    core.Progress().CurrentDay = 3;
    SaveManager& saves = *core.save;
    // Beans fall from 1.5 to 1.2 and milk rises from 0.8 to 0.9. Juice has no entry, so its card
    // has no change to show.
    saves.Price->Prices = {std::make_shared<Pricing>(kBeans, 1.2f), std::make_shared<Pricing>(kMilk, 0.9f)};
    saves.Price->PreviousPrices = {std::make_shared<Pricing>(kBeans, 1.5f), std::make_shared<Pricing>(kMilk, 0.8f)};
    saves.Price->DailyPriceChanges = {std::make_shared<Pricing>(kBeans, 1.2f), std::make_shared<Pricing>(kMilk, 0.9f)};
    app.Build([this](SceneObject& root) {
      auto& licences = root.Add<ProductLicenseManager>();
      licences.m_Licenses = core.ids->m_ProductLicenses;
      licences.m_DefaultUnlockedLicenses = {core.ids->m_ProductLicenses[0]};
      root.Add<PriceManager>();
      auto& cart = root.Add<MarketShoppingCart>();
      cart.m_ContentParent = root.AddChild("Rows");
      // The templates run their function when a row or card is made, so every instance gets its
      // own texts and buttons.
      cart.m_CartItemTemplate = Template("Row", [](SceneObject& row) { BuildRow(row, row.Add<CartItem>()); });
      viewer = root.Add<ProductViewer>();
      viewer->m_ShoppingCart = cart;
      viewer->m_ProductsContent = root.AddChild("Cards");
      viewer->m_SalesItemTemplate = Template("Card", [](SceneObject& card) {
        auto& item = card.Add<SalesItem>();
        BuildRow(card, item);
        item.m_ProductAmountText = card.AddChild("Amount").Add<Text>();
        item.m_PriceChangeIndicator = card.AddChild("Marker").Add<Image>();
        // Arrow and marker sit on one object, so switching that object off hides both.
        item.m_PriceChangeArrow = item.m_PriceChangeIndicator->Object().Add<Text>();
        item.m_PriceChangeIndicator->Object().SetActive(false);
        item.m_IncreasedPriceColor = Color::Hex(0xFF0000);
        item.m_DecreasedPriceColor = Color::Hex(0x00FF00);
      });
      viewer->m_SearchBar = root.AddChild("Search").Add<InputField>();
      viewer->m_StorageTypeDropdown = root.AddChild("Storage").Add<DropDown>();
      // The tests choose options by their index, so the order matters: 0 clears the filter and 2
      // is FRIDGE. The same goes for the kinds below, where 1 is EDIBLE and 2 is DRINK.
      viewer->m_StorageTypeDropdown->SetOptions({"ALL", "SHELF", "FRIDGE", "FREEZER", "CRATE"});
      viewer->m_ProductTypeDropdown = root.AddChild("Kind").Add<DropDown>();
      viewer->m_ProductTypeDropdown->SetOptions({"ALL", "EDIBLE", "DRINK", "CLEANING", "BOOK"});
      viewer->m_NoProductIndicator = root.AddChild("Nothing found");
      viewer->m_NoProductIndicator->SetActive(false);
    });
    app.Step();
  }

  SalesItem& Card(int index) const { return *viewer->SalesItems().at(static_cast<size_t>(index)); }
  // Joins the names of the active cards in card order, so one comparison checks which cards show
  // and how they are sorted. An empty string means that all are hidden.
  std::string Shown() const {
    std::string shown;
    for (const auto& card : viewer->SalesItems()) {
      if (card->Object().ActiveSelf()) shown += card->ProductName() + ";";
    }
    return shown;
  }

  // The order of these members matters: the managers are built on the app, and are destroyed
  // before it.
  TestApp app;
  CoreManagers core{app, PagesCatalogue()};
  Ref<ProductViewer> viewer;
};

TEST_F(ProductPageTest, SearchIgnoresCaseAndLooksAtBrandsToo) {
  ASSERT_EQ(viewer->SalesItems().size(), 3u);
  // "Sunny Mill" comes close but doesn't contain the text, so the beans stay hidden.
  viewer->m_SearchBar->SetText("MILK");
  EXPECT_EQ(Shown(), "Whole Milk;");
  // This is found in a brand only; no product name contains it.
  viewer->m_SearchBar->SetText("grove");
  EXPECT_EQ(Shown(), "Orange Juice;");
  viewer->m_SearchBar->SetText("");
  EXPECT_EQ(Shown(), "Baked Beans;Whole Milk;Orange Juice;");
}

TEST_F(ProductPageTest, ACardHiddenTwiceComesBackOnlyWhenBothFiltersAreCleared) {
  viewer->m_StorageTypeDropdown->SetValue(2);  // FRIDGE
  EXPECT_EQ(Shown(), "Whole Milk;Orange Juice;");
  // Nothing is left: the beans match the text but stand on a shelf, and the two fridge products
  // don't match the text.
  viewer->m_SearchBar->SetText("beans");
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(viewer->m_NoProductIndicator->ActiveSelf()) << "every card is hidden";
  ASSERT_NE(viewer->IsFiltered(Card(0)), nullptr);
  // The beans carry the storage mark alone, so clearing that one filter is enough to bring them
  // back.
  EXPECT_TRUE(viewer->IsFiltered(Card(0))->FilteredByStorageType && !viewer->IsFiltered(Card(0))->FilteredByName);

  // The search text still applies, so milk and juice stay hidden although the storage filter is
  // gone.
  viewer->m_StorageTypeDropdown->SetValue(0);
  EXPECT_EQ(Shown(), "Baked Beans;");
  EXPECT_FALSE(viewer->m_NoProductIndicator->ActiveSelf());
  viewer->m_SearchBar->SetText("");
  EXPECT_EQ(Shown(), "Baked Beans;Whole Milk;Orange Juice;");
  // A card that no filter hides has no entry at all, rather than one with every mark cleared.
  EXPECT_EQ(viewer->IsFiltered(Card(1)), nullptr);

  viewer->m_ProductTypeDropdown->SetValue(1);  // EDIBLE
  EXPECT_EQ(Shown(), "Baked Beans;");
}

TEST_F(ProductPageTest, ABoughtLicenceAddsVisibleCards) {
  viewer->m_ProductTypeDropdown->SetValue(2);  // DRINK
  ProductLicenseManager::Instance()->PurchaseLicense(2);
  ASSERT_EQ(viewer->SalesItems().size(), 4u);
  // Soap is a cleaning product, yet its new card shows while the filter is on DRINK: the filters
  // set earlier are not applied to cards that a purchase adds.
  EXPECT_EQ(Shown(), "Whole Milk;Orange Juice;Dish Soap;");
  viewer->UpdateUnlockedProducts(9);
  EXPECT_EQ(viewer->SalesItems().size(), 4u) << "a licence that does not exist adds nothing";
}

TEST_F(ProductPageTest, TodaysCostChangesShowTheirArrows) {
  EXPECT_TRUE(Card(0).ShowsCostChange());
  EXPECT_EQ(Card(0).m_PriceChangeArrow->GetText().empty(), false);
  EXPECT_EQ(Card(0).m_PriceChangeIndicator->GetColor(), Color::Hex(0x00FF00)) << "beans went down";
  EXPECT_EQ(Card(0).m_UnitPriceText->GetText(), "$1.20");
  EXPECT_EQ(Card(1).m_PriceChangeIndicator->GetColor(), Color::Hex(0xFF0000)) << "milk went up";
  // Juice has no recorded change, so its marker stays off.
  EXPECT_FALSE(Card(2).ShowsCostChange());

  // The list in the event replaces the earlier changes: juice gains its arrow, and beans, which
  // are not in it, lose theirs.
  PriceManager::Instance()->onCostsChanged(std::vector<int>{kJuice});
  EXPECT_FALSE(Card(0).ShowsCostChange());
  EXPECT_TRUE(Card(2).ShowsCostChange());
}

TEST_F(ProductPageTest, CountsStayPositiveWholeNumbers) {
  SalesItem& card = Card(0);
  // The count starts at 1, and a step down from there is held at 1.
  card.OnItemCountChangedByButtons(-1);
  EXPECT_EQ(card.ItemCount(), 1);
  // Zero, a negative number, a word, nothing and a fraction are all refused. The field's text must
  // go back to 1 too, or the player would see a count that isn't the one ordered.
  for (const char* typed : {"0", "-3", "two", "", "2.5"}) {
    card.OnItemCountChangedByInput(typed);
    EXPECT_EQ(card.ItemCount(), 1) << typed;
    EXPECT_EQ(card.m_ItemCountInput->GetText(), "1") << typed;
  }
  card.OnItemCountChangedByInput("4");
  EXPECT_EQ(card.m_TotalPriceText->GetText(), "$48.00") << "4 boxes of 10 at 1.20";
  card.AddToCart();
  // The cart counts boxes, not units: 4, not 40.
  EXPECT_EQ(viewer->ShoppingCart()->ItemCountInCart(), 4);
}

}  // namespace
}  // namespace aisle
