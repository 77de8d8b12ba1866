/*
 * Looks things up by type, ID or speech type and checks both the answer and what is logged when
 * there is none, then checks loan sums and product names. The catalogue tests hand their
 * definitions to CoreManagers and query the managers it holds. TakeErrors is compared with a whole
 * list, so an extra message fails a test as surely as a missing one.
 */
#include "support/core_managers.h"

namespace aisle {

// The using-declaration makes InitializeSingleton public here, so that a test can make the claim
// by hand.
struct Greeter : Singleton<Greeter> {
  using Singleton::InitializeSingleton;
};

namespace {

using Lines = std::vector<std::string>;

TEST(Singleton, IsTheFirstActiveOneOfTheCurrentScene) {
  TestApp app;
  app.Add("Asleep").SetActive(false).Add<Greeter>();
  EXPECT_EQ(Greeter::Find(), nullptr);
  EXPECT_EQ(Greeter::Instance(), nullptr);
  // The two failed lookups above leave one message between them, not two.
  EXPECT_EQ(app.TakeErrors(), Lines{"Singleton of type : Greeter not found on scene"});

  app.Add("First").Add<Greeter>();
  app.Add("Second").Add<Greeter>();
  EXPECT_EQ(Greeter::Instance()->Object().Name(), "First");

  Scenes::Register("Next",
                   [] { return std::vector<Builder>{[](SceneObject& root) { root.AddChild("New").Add<Greeter>(); }}; });
  Scenes::Load("Next");
  app.Step();
  EXPECT_EQ(Greeter::Instance()->Object().Name(), "New");
}

TEST(Singleton, ASecondClaimDestroysTheClaimant) {
  TestApp app;
  app.Add("First").Add<Greeter>().InitializeSingleton(true);
  // Held as a Ref so that it can still be tested once the component is gone.
  const Ref<Greeter> second = app.Add("Second").Add<Greeter>();
  second->InitializeSingleton(true);
  app.Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(Greeter::Instance()->Object().IsWithin(Scenes::LastingRoot()));
  EXPECT_EQ(app.Logged("Another instance of Singleton<Greeter> detected on GO Second. Destroyed"), 1);
}

TEST(Catalogue, GivesTheFirstMatchAndComplainsOfAllButNone) {
  TestApp app;
  const auto* first = Define(ProductSO{.ID = 3});
  const CoreManagers core(app, {.m_Products = {first, Define(ProductSO{.ID = 3})}});
  EXPECT_EQ(core.ids->ProductSO(3), first);
  // An ID of -1 means none and is answered with null in silence, while 12345 is logged as missing.
  EXPECT_EQ(core.ids->ProductSO(-1), nullptr);
  EXPECT_EQ(core.ids->ProductSO(12345), nullptr);
  EXPECT_EQ(core.ids->DisplayIDByType(DisplayType::CRATE), -1);
  EXPECT_EQ(app.TakeErrors(), (Lines{"Couldn't find any ProductSO with id: 12345",
                                     "A display reference with type of CRATE is missing from IDManager"}));
}

TEST(Definitions, ALoanWorksOutItsPayments) {
  // Over 10 days the loan costs 1000 / 10 = 100 a day plus 1% of 1000 = 10 in interest, so 110.
  // Ten such payments make 1100 and four make 440; paying the four off early comes to 20 less.
  const BankCreditSO loan{.Amount = 1000, .DailyInterestPercent = 0.01f};
  EXPECT_EQ(loan.DailyPayment(10), 110);
  EXPECT_EQ(loan.ReturnPayment(10), 1100);
  EXPECT_EQ(loan.RemainingPayment(10, 4), 440);
  EXPECT_EQ(loan.EarlyPayOffAmount(10, 4), 420);
}

TEST(Localization, NamesProductsAndFillsInTexts) {
  TestApp app;
  const auto* oats = Define(ProductSO{.ID = 1,
                                      .ProductName = "Oats",
                                      .ProductBrand = "Sunny",
                                      .ProductNameColor = Color::Hex(0xFF0000),
                                      .ProductNameSizeRatio = 0.8f});
  const CoreManagers core(app, {.m_Products = {oats}});
  // The size is 20 * 0.8 = 16.
  EXPECT_EQ(oats->ComplexName(20), "Sunny<size=16><color=#FF0000> Oats</color>");
  EXPECT_FALSE(core.names->LocalizedProductName(2));

  using enum CustomerSpeechType;
  // Two entries share a speech type, and the first one wins.
  core.names->m_CustomerSpeeches = {{FULL_RACKS, {"Speech", "first"}}, {FULL_RACKS, {"Speech", "second"}}};
  // The argument is itself "{0}" and must not be filled in again. {1} has no argument and
  // vanishes, and {x} is not a number and stays.
  StringTables::Get().Set({"Speech", "first"}, "No {0}{1} {x}");
  EXPECT_EQ(Extensions::LocalizedText(FULL_RACKS, {"{0}"}), "No {0} {x}");
  EXPECT_EQ(Extensions::LocalizationEntry(EXPENSIVE), nullptr);
  EXPECT_EQ(app.TakeErrors(), Lines{"Speech type \"EXPENSIVE\" doesn't have speechKey matching."});
}

}  // namespace
}  // namespace aisle
