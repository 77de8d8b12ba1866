// A new player's first day: the tutorial's steps, from the first order on the computer to the first card sale, by
// touch alone, with the real first and second customers. The game is shut down three times on the way, at steps that
// the seed picks: the seeds that ./check runs shut it down once at each of the eighteen steps, and the lessons go on
// from the save every time.

#include "core/tutorial/onboarding_manager.h"
#include "playtest/keeper/lessons.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

using Steps = OnboardingManager;

constexpr int kRestarts = 3;
constexpr int kSeedsForEveryStep = Steps::StepCount / kRestarts;  ///< ./check's seeds, 1 to 6, restart at every step.

OnboardingManager& Tutorial() { return *OnboardingManager::Find(); }
int Step() { return Tutorial().Step(); }

/// The steps at which this seed shuts the game down, one in each third of the lessons, in order.
std::vector<int> RestartSteps(const Driver& play) {
  const int first = static_cast<int>((play.Settings().seed - 1) % kSeedsForEveryStep);
  std::vector<int> steps;
  for (int i = 0; i < kRestarts; ++i) steps.push_back(first + i * kSeedsForEveryStep);
  return steps;
}

void PlayTutorial(Driver& play) {
  Shopper me(play);
  me.StartTutorial();
  me.WaitUntilFree();
  std::vector<int> restartAt = RestartSteps(play);
  play.Say("the game will be shut down at steps ", restartAt[0] + 1, ", ", restartAt[1] + 1, " and ", restartAt[2] + 1);
  for (int lessons = 0; !Tutorial().Completed(); ++lessons) {
    play.Expect(lessons < (kRestarts + 2) * Steps::StepCount, "the tutorial ends");
    const int step = Step();
    play.Say("step ", step + 1, " of ", static_cast<int>(Steps::StepCount));
    // Taking the card opens the reader in the same tap: step 16 is the first to rest at after step 15.
    if (!restartAt.empty() && step >= restartAt.front()) {
      restartAt.erase(restartAt.begin());
      play.Say("shut the game down at step ", step + 1, " and start it again");
      if (me.IsFree()) me.Save();
      me.Restart();
      const auto shotOver = [] { return !Tutorial().StartCutCamera || !Tutorial().StartCutCamera->IsActive(); };
      play.WaitUntil("a new game's opening shot is over", shotOver, Steps::kOpeningShotSeconds + 2);
      me.WaitUntilFree();
      play.Expect(Step() <= std::min(step, static_cast<int>(Steps::WaitForCustomer)),
                  "after a restart the tutorial goes on from the save, and a sale starts again at its customer");
      continue;
    }
    Learn(play, me, step);
  }
  play.Expect(restartAt.empty(), "the game was shut down at every step chosen");
  play.Expect(Tutorial().Completed(), "the first day's lessons are over");
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();

  play.Say("read the two tips that follow the lessons, and dismiss them");
  ReadTheTips(play);
}

const Register<Scenario> kTutorial({.name = "tutorial",
                                    .summary = "a new player's first day, led step by step to a cash and a card sale",
                                    .play = PlayTutorial,
                                    .seeds = 6,
                                    .inGallery = true});

}  // namespace
}  // namespace aisle::playtest
