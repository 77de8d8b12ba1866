/*
 * Moves the tutorial through saving, loading and a change of day, and checks which step it stands
 * at, what it shows and whom it sends. Two tests give it a customer source that merely counts, so
 * that a step's effect on customers can be read as a number. The tutorial acts after a wait or on
 * a later frame, which is why the tests let time pass before they look. The last two tests cover
 * the screens tied to the day and hour instead of to a step.
 */
#include <gtest/gtest.h>

#include "core/notices/warning_screen.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

/// Counts the customers that the tutorial sends, and those still about.
class FakeCustomers : public Component, public CustomerSource {
 public:
  int spawned = 0;
  int about = 0;
  bool canSpawn = false;

  // Both counts go up here, but none go down: a test lowers about by hand when customers leave.
  void SpawnCustomer(Vec3 /*position*/) override { ++spawned, ++about; }
  void SetCanSpawnCustomer(bool can) override { canSpawn = can; }
  bool AnyCustomers() const override { return about > 0; }
};

}  // namespace

/// A load finds the store closed, so a sale in the middle starts again at opening it. Every step is saved and loaded.
TEST(Tutorial, ALoadResumesAtItsStepAndASaleStartsAgainAtOpeningTheStore) {
  struct Case {
    int saved, resumed, customers;
  };
  std::vector<Case> cases;
  for (int step = 0; step < OnboardingManager::StepCount; ++step) {
    // Steps up to OpenStore resume where they were and later ones go back to it. No customer is
    // expected in either case, as the store is still closed.
    cases.push_back({step, std::min<int>(step, OnboardingManager::OpenStore), 0});
  }
  for (const auto& c : cases) {
    TestApp app;
    auto& customers = app.Add("Customers").Add<FakeCustomers>();
    SceneObject* cards[OnboardingManager::StepCount];
    std::optional<CoreManagers> core;
    {
      // These managers exist to write the save. Their object is destroyed and a frame passes, so
      // that the next set meets the file and not them.
      const CoreManagers first(app);
      // Set in the record itself, so the step is saved without the tutorial having passed through
      // it.
      first.save->Onboarding->Step = c.saved;
      first.save->Save();
      first.object->Destroy();
      app.Step();
    }
    // The true lets the tutorial run; the test of the skipped tutorial leaves it out and gets one
    // that does not move on.
    core.emplace(app, Catalogue{}, true);
    OnboardingManager& tutorial = *core->tutorial;
    // Nothing has been shown yet: the scene's marks and customers are wired before the first wait ends.
    tutorial.m_Customers = &customers;
    tutorial.m_FirstCustomerPosition = &app.Add("Alley");
    // Each step gets a card, so the one for the resumed step is there whichever it is.
    for (int step = 0; step < OnboardingManager::StepCount; ++step) {
      cards[step] = &app.Add("Card");
      cards[step]->SetActive(false);
      tutorial.IndicatorsOf(step).emplace_back(cards[step]);
    }
    EXPECT_EQ(tutorial.Step(), c.resumed) << c.saved;
    // 1.9 s and then 0.2 s more put the checks on either side of a wait of 2 s.
    app.Run(1.9f);
    EXPECT_FALSE(cards[c.resumed]->IsActive()) << "shown only after the wait, at " << c.saved;
    app.Run(0.2f);
    EXPECT_TRUE(cards[c.resumed]->IsActive()) << c.saved;
    EXPECT_EQ(customers.spawned, c.customers) << c.saved;
  }
}

TEST(Tutorial, SkippedItMovesOnForNobody) {
  TestApp app;
  const CoreManagers core(app);
  core.tutorial->SetStep(OnboardingManager::Scan);
  // Tries both ways of moving on, the call on the tutorial itself and the static one that names
  // the finished step.
  core.tutorial->NextStep(0);
  OnboardingManager::Complete(OnboardingManager::Scan);
  EXPECT_EQ(core.tutorial->Step(), OnboardingManager::Scan);
}

TEST(Tutorial, ADayEndedAtTheSecondCustomerResumesAtOpeningTheStoreInTheMorning) {
  TestApp app;
  auto& customers = app.Add("Customers").Add<FakeCustomers>();
  const CoreManagers core(app, {}, true);
  OnboardingManager& tutorial = *core.tutorial;
  tutorial.m_Customers = &customers;
  tutorial.m_FirstCustomerPosition = &app.Add("Alley");
  core.status->SetIsOpen(true);
  tutorial.SetStep(OnboardingManager::ApproveCheckout);
  tutorial.NextStep(0);  // The first sale is approved: the clock starts and the second customer is sent.
  app.Run(0.1f);
  EXPECT_EQ(tutorial.Step(), OnboardingManager::WaitForSecondCustomer);
  EXPECT_EQ(customers.spawned, 1);
  OnboardingManager::Complete(OnboardingManager::WaitForSecondCustomer);
  EXPECT_EQ(tutorial.Step(), OnboardingManager::CompleteScanning);

  customers.about = 0;  // Sent home with everyone else at closing time.
  core.clock->FinishTheDay();
  core.clock->StartNextDay();
  // Past the 2 s wait, so a customer sent too early would have been counted by now.
  app.Run(2.1f);
  EXPECT_EQ(tutorial.Step(), OnboardingManager::OpenStore) << "the morning finds the store closed";
  EXPECT_EQ(customers.spawned, 1);
  OnboardingManager::Complete(OnboardingManager::OpenStore);
  // Opening the store completes the step, and the customer is sent by the next frame.
  app.Step();
  EXPECT_EQ(tutorial.Step(), OnboardingManager::WaitForCustomer);
  EXPECT_EQ(customers.spawned, 2) << "a new first customer comes once the store is open";
  EXPECT_TRUE(customers.canSpawn);
}

TEST(Tutorial, TheBillsScreenShowsOnTheSecondDayOnly) {
  TestApp app;
  const CoreManagers core(app);
  auto& screen = app.Add("Bills").Add<WarningScreen>();
  // The screen's object starts inactive, as the tutorial has to bring it up.
  screen.Object().SetActive(false);
  core.tutorial->m_ExpensesScreen = &screen;
  int shown = 0;
  for (int day = 2; day <= 4; ++day) {
    core.clock->FinishTheDay();
    core.clock->StartNextDay();
    app.Step();
    // Adds 1 for each morning on which the screen is up. It is dismissed below, so a later 1 could
    // only come from a new showing.
    shown += screen.Show();
    if (screen.Show()) {
      EXPECT_EQ(core.clock->CurrentDay(), 2);
      screen.SetShow(false);
    }
  }
  EXPECT_EQ(shown, 1);
}

TEST(Tutorial, TheLightsHintShowsEachEveningFromSevenUntilItIsDismissed) {
  TestApp app;
  const CoreManagers core(app);
  auto& hint = app.Add("Lights hint");
  auto& pointer = app.Add("Switch pointer");
  hint.SetActive(false);
  pointer.SetActive(false);
  core.tutorial->m_LightsTutorial = {&hint, &pointer};
  core.tutorial->m_TimeToShowLightsTutorial = 7;
  core.tutorial->m_AM = false;
  // Starts the clock directly, with no need to open the store.
  core.clock->StartDayCycle();
  EXPECT_TRUE(app.RunUntil([&] { return core.clock->HasReached(6, /*am=*/false); }));
  // The clock has just reached the hour; one more frame gives the tutorial time to notice,
  // whichever of the two updates first.
  app.Step();
  EXPECT_FALSE(hint.IsActive()) << "not at 6 PM";
  EXPECT_TRUE(app.RunUntil([&] { return core.clock->HasReached(7, /*am=*/false); }));
  app.Step();
  EXPECT_TRUE(hint.IsActive() && pointer.IsActive() && core.tutorial->ShowingLights());

  // Left up overnight, it is gone at 8 AM, and back the next evening.
  EXPECT_TRUE(app.RunUntil([&] { return core.clock->EndOfDay(); }));
  core.clock->FinishTheDay();
  core.clock->StartNextDay();
  app.Step();
  ASSERT_TRUE(core.clock->AM());
  EXPECT_FALSE(hint.IsActive() || pointer.IsActive() || core.tutorial->ShowingLights()) << "not in the morning";
  // Morning hides the hint but does not mark it as done, so it can return in the evening.
  EXPECT_FALSE(core.tutorial->Lights()) << "not dismissed";
  core.clock->StartDayCycle();
  EXPECT_TRUE(app.RunUntil([&] { return core.clock->HasReached(6, /*am=*/false); }));
  app.Step();
  EXPECT_FALSE(hint.IsActive());
  EXPECT_TRUE(app.RunUntil([&] { return core.clock->HasReached(7, /*am=*/false); }));
  app.Step();
  EXPECT_TRUE(hint.IsActive() && core.tutorial->ShowingLights());
  // This is the dismissal: it hides both objects and sets Lights, which the overnight hiding left
  // false.
  core.tutorial->ShowLightsTutorial(false);
  EXPECT_FALSE(hint.IsActive() || pointer.IsActive());
  EXPECT_TRUE(core.tutorial->Lights()) << "dismissed for good";
}

}  // namespace aisle
