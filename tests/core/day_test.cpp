/*
 * Takes the day clock from the store's first opening to its last hour, through the finishing of
 * the day and on to the next morning. The clock stands still until the store opens, and closing
 * the store again does not stop it. FinishTheDay or the player's prompt ends the day and
 * StartNextDay begins another, which waits for an opening in its turn. The last test leaves the
 * store out and starts the clock directly, to measure its pace.
 */
#include "core/day/next_day_interaction.h"
#include "core/day/time_text.h"
#include "platform/save_store.h"
#include "platform/ui/text.h"
#include "player/interaction/interaction.h"
#include "player/interaction/player_interaction.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

// Has the BOX type and nothing else, which is enough to stand for a player whose hands are full.
class BoxMode : public Interaction {
 public:
  BoxMode() : Interaction(InteractactableType::BOX) {}
  IInteractable* Interactable() const override { return nullptr; }
  void SetInteractable(IInteractable* /*interactable*/) override {}
};

class Day : public testing::Test {
 protected:
  Day() {
    // Writes down each announced hour, such as "9a " or "1p ", so one string shows the order, gaps
    // and repeats.
    m_Clock.OnFullHour.Add(&m_App, [this] { m_Hours += Concat(m_Clock.CurrentHour(), m_Clock.AM() ? "a " : "p "); });
  }

  // The order of these members matters: m_Core is built on m_App, and m_Clock refers to an object
  // that m_Core points to.
  TestApp m_App;
  CoreManagers m_Core{m_App};
  DayCycleManager& m_Clock = *m_Core.clock;
  std::string m_Hours;
};

TEST_F(Day, RunsFromTheFirstOpeningToItsLastHourAndSaves) {
  m_App.Run(2);
  EXPECT_EQ(m_Clock.CurrentTime(), 0);
  m_Core.status->SetIsOpen(true);
  m_App.Run(4.5f);
  // Hour 0 with am false is noon.
  EXPECT_TRUE(m_Clock.HasReached(0, false) && !m_Clock.HasReached(7, false));
  m_Core.status->SetIsOpen(false);
  m_App.Run(1);
  m_Core.status->SetIsOpen(true);
  EXPECT_FALSE(SaveStore::Get().Exists("Progression"));
  m_App.Run(9);
  // The last hour is announced twice, so listeners to OnFullHour must bear a repeat.
  EXPECT_EQ(m_Hours, "9a 10a 11a 12p 1p 2p 3p 4p 5p 6p 7p 8p 9p 9p ");
  EXPECT_TRUE(SaveStore::Get().Exists("Progression"));
}

TEST_F(Day, ResumesFromTheSavedTime) {
  auto& label = m_App.Add("Clock").Add<Text>().SetFontSize(50);
  label.Object().Add<TimeText>().m_TimeText = label;
  // With time stopped, the label can change only through the calls below.
  Time::SetScale(0);
  m_App.Step();
  EXPECT_EQ(label.GetText(), "08:00<size=20>AM");

  // 5 h and 65 s after the start at 8:00 is 13:01:05, shown as 01:01 PM. Resuming there announces
  // the hour 1 PM but none of those before it.
  m_Clock.SetCurrentTime(5 * 3600 + 65);
  m_Clock.StartDayCycle();
  EXPECT_EQ(label.GetText(), "01:01<size=20>PM");
  EXPECT_EQ(m_Hours, "1p ");
}

TEST_F(Day, IsFinishedOnceThroughThePromptAndGivesWayToAClosedMorning) {
  auto& player = m_App.Add("Player").Add<PlayerInteraction>();
  auto& mode = player.Object().Add<BoxMode>();
  auto& indicator = m_App.Add("Indicator").SetActive(false);
  m_App.Build([&](SceneObject& object) {
    auto& prompt = object.Add<NextDayInteraction>();
    prompt.SetEnabled(false);
    prompt.m_DayCycleManager = m_Clock;
    prompt.m_DayCycleCanvas = object.Add<DayCycleCanvas>();
    prompt.m_DayCycleCanvas->m_FinishTheDayIndicator = indicator;
    m_Clock.m_NextDayInteraction = prompt;
  });
  int finishedDays = 0;
  // Adds up day numbers instead of counting calls. A sum of 1 means one call, made while the day
  // was still 1; a call after the change of day would give 2.
  m_Clock.OnDayFinished.Add(&m_App, [&] { finishedDays += m_Clock.CurrentDay(); });

  m_Core.status->SetIsOpen(true);
  m_Clock.SetEnableFinishingDay(true);
  // Comes before the indicator is up, so it must not finish the day.
  player.FinishDay();
  EXPECT_EQ(finishedDays, 0);
  ASSERT_TRUE(m_App.RunUntil([&] { return indicator.IsActive(); }));
  player.SetCurrentInteraction(InteractactableType::BOX);
  EXPECT_FALSE(indicator.IsActive()) << "no finishing the day while carrying a box";
  player.InteractionEnd(&mode);
  EXPECT_TRUE(indicator.IsActive());

  player.FinishDay();
  // Allowing it again after the day is finished must not finish a second one.
  m_Clock.SetEnableFinishingDay(true);
  player.FinishDay();
  EXPECT_FALSE(indicator.IsActive());
  EXPECT_EQ(std::tuple(finishedDays, m_Clock.CurrentDay(), Time::Scale()), std::tuple(1, 2, 0.f));

  m_Clock.StartNextDay();
  // Time runs again, but the clock stays at 8:00 because the store is closed.
  m_App.Run(1);
  EXPECT_FALSE(m_Core.status->IsOpen());
  EXPECT_EQ(std::tuple(m_Clock.CurrentHour(), m_Clock.CurrentTime(), Time::Scale()), std::tuple(8, 0.f, 1.f));
  m_Core.status->SetIsOpen(true);
  m_App.Run(1.5f);
  EXPECT_EQ(m_Clock.CurrentHour(), 9);
}

TEST(DayLength, SetsTheClocksPaceAndItsLastHour) {
  // The pace is game time over real time: 14 h in 7 minutes is 50400 / 420 = 120 game seconds a
  // second. The last hour is start plus length: 8 + 14 = 22, or 10 PM.
  const struct {
    int startHour, hours;
    float realMinutes, gameSecondsInASecond;
    int lastHour;
    bool am;
  } cases[] = {
      {8, 14, 7, 120, 10, false}, {8, 3, 3, 60, 11, true}, {8, 13, 10, 78, 9, false}, {6, 5, 1, 300, 11, true}};
  for (const auto& c : cases) {
    TestApp app;
    Ref<DayCycleManager> clock;
    app.Build([&](SceneObject& object) {
      object.Add<SaveManager>();
      clock = object.Add<DayCycleManager>();
      clock->m_DayStartingTime = c.startHour;
      clock->m_DayDurationInGameTime = c.hours;
      clock->m_DayDurationInRealtime = c.realMinutes;
    });
    app.Step();
    clock->StartDayCycle();
    app.Run(1);
    // The day's first frame counts as soon as it starts.
    EXPECT_NEAR(clock->CurrentTime() / c.gameSecondsInASecond, 1 + TestApp::kFrame, 1e-3f) << c.hours << " hours";
    EXPECT_TRUE(app.RunUntil([&] { return clock->EndOfDay(); }, c.realMinutes * 60 + 1));
    app.Step();  // It may stand at the very end for a frame before it passes it.
    EXPECT_EQ(std::tuple(clock->CurrentHour(), clock->CurrentMinute(), clock->AM()), std::tuple(c.lastHour, 0, c.am))
        << c.hours << " hours from " << c.startHour;
  }
}

}  // namespace
}  // namespace aisle
