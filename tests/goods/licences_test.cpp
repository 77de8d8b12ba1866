/*
 * Tests which products the shop's licences open up. The manager takes its owned licences from the
 * saved progress, or from the defaults in a new game, and appends the products of each later
 * purchase. A second list holds the products expected at the player's level and grows as levels
 * are reached. Neither list removes duplicates, and their order is part of what is checked.
 */
#include "goods/licences/product_license_manager.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

const ProductSO* Product(int id) { return Define(ProductSO{.ID = id, .BasePrice = 1}); }

const ProductLicenseSO* Licence(int id, int level, std::vector<int> products) {
  ProductLicenseSO licence{.ID = id, .RequiredPlayerLevel = level};
  for (const int product : products) licence.Products.push_back(Product(product));
  return Define(std::move(licence));
}

/// Four licences, of levels 1 to 3; the first and the fourth are owned at the start.
struct Shop {
  const ProductLicenseSO* l1 = Licence(1, 1, {1, 2});
  const ProductLicenseSO* l2 = Licence(2, 2, {3, 4});
  // Product 2 is in the first licence as well, so the tests can see what happens to a product that
  // comes in twice.
  const ProductLicenseSO* l3 = Licence(3, 3, {5, 2});
  const ProductLicenseSO* l4 = Licence(4, 1, {7});

  // The manager starts during the step, so its licences are set inside the build. A test that
  // needs saved licences or a certain level must set them before it calls this.
  ProductLicenseManager& Open(TestApp& app) const {
    ProductLicenseManager* manager = nullptr;
    app.Build([&](SceneObject& object) {
      manager = &object.Add<ProductLicenseManager>();
      manager->m_Licenses = {l1, l2, l3, l4};
      manager->m_DefaultUnlockedLicenses = {l1, l4};
    });
    app.Step();
    return *manager;
  }
  Catalogue Definitions() const { return {.m_ProductLicenses = {l1, l2, l3, l4}}; }
};

using Ids = std::vector<int>;

TEST(Licences, ANewGameOwnsTheDefaultsAndEachPurchaseAddsItsProducts) {
  TestApp app;
  const Shop shop;
  CoreManagers core(app, shop.Definitions());
  ProductLicenseManager& licences = shop.Open(app);
  EXPECT_EQ(licences.UnlockedProducts(), (Ids{1, 2, 7}));
  // One less than the number of owned licences: 2 owned give 1 here, and 3 give 2 after the
  // purchase.
  EXPECT_EQ(licences.UnlockedLicenseCount(), 1);
  EXPECT_EQ(core.Progress().UnlockedLicenses, (Ids{1, 4}));

  std::vector<int> announced;
  licences.onLicensePurchased.Add(&app, [&](int id) { announced.push_back(id); });
  // Other code may hold on to this list, so a purchase has to extend it in place and not replace
  // it.
  const std::vector<int>* before = &licences.UnlockedProducts();
  licences.PurchaseLicense(2);
  EXPECT_EQ(licences.UnlockedProducts(), (Ids{1, 2, 7, 3, 4}));
  EXPECT_EQ(&licences.UnlockedProducts(), before) << "the list keeps its identity";
  EXPECT_EQ(licences.UnlockedLicenseCount(), 2);
  EXPECT_TRUE(licences.IsLicenseUnlocked(2));
  EXPECT_FALSE(licences.IsLicenseUnlocked(3));
  EXPECT_EQ(announced, Ids{2});
  EXPECT_EQ(core.Progress().UnlockedLicenses, (Ids{1, 4, 2})) << "the saved list is the live one";
  EXPECT_TRUE(licences.UnlockedWalls().empty());
  // Follows the order of m_Licenses and covers owned and unowned ones alike.
  EXPECT_EQ(licences.AllPoducts(), (Ids{1, 2, 3, 4, 5, 2, 7})) << "a product of two licences stands twice";
}

TEST(Licences, ASavedGameKeepsItsOwnLicencesInTheOrderBought) {
  TestApp app;
  const Shop shop;
  CoreManagers core(app, shop.Definitions());
  core.Progress().UnlockedLicenses = {1, 3, 2};
  ProductLicenseManager& licences = shop.Open(app);
  // The products follow the saved order 1, 3, 2. Product 7 is missing because the defaults are not
  // added to a saved game, and product 2 stands twice because licences 1 and 3 both bring it.
  EXPECT_EQ(licences.UnlockedProducts(), (Ids{1, 2, 5, 2, 3, 4}));
  EXPECT_EQ(licences.UnlockedLicenseCount(), 2);
}

TEST(Licences, AnUnknownSavedLicenceIsLoggedAndSkipped) {
  TestApp app;
  const Shop shop;
  CoreManagers core(app, shop.Definitions());
  core.Progress().UnlockedLicenses = {1, 99};
  ProductLicenseManager& licences = shop.Open(app);
  // The known licence still counts, so one bad ID doesn't cost the player the rest.
  EXPECT_EQ(licences.UnlockedProducts(), (Ids{1, 2}));
  const auto errors = app.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("99"), std::string::npos) << errors[0];
}

TEST(Licences, TheExpectedProductsGrowWithEachLevelReached) {
  TestApp app;
  const Shop shop;
  CoreManagers core(app, shop.Definitions());
  core.level->SetCurrentLevel(2);
  ProductLicenseManager& licences = shop.Open(app);
  // Licences up to level 2 count whether owned or not: 1, 2 and 4, in the order of m_Licenses. The
  // third needs level 3 and is left out.
  EXPECT_EQ(licences.ProductsExpectedByLevel(), (Ids{1, 2, 3, 4, 7}));

  const auto reach = [&](int level) {
    // Compared before the level is set; afterwards the two would be equal and each change would
    // look like a step down.
    const bool up = level > core.level->CurrentLevel();
    core.level->SetCurrentLevel(level);
    core.level->onLevelChanged(up);
  };
  reach(3);
  // The new level's products 5 and 2 go to the end, so the list isn't in licence order any more.
  EXPECT_EQ(licences.ProductsExpectedByLevel(), (Ids{1, 2, 3, 4, 7, 5, 2}));
  reach(2);
  EXPECT_EQ(licences.ProductsExpectedByLevel(), (Ids{1, 2, 3, 4, 7, 5, 2})) << "a level-down changes nothing";
  reach(3);
  EXPECT_EQ(licences.ProductsExpectedByLevel(), (Ids{1, 2, 3, 4, 7, 5, 2, 5, 2})) << "a level reached again adds again";
}

}  // namespace
}  // namespace aisle
