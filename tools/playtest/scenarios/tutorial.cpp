// A new player's first day: the tutorial's steps, from the first order on the computer to the first card sale, by
// touch alone, with the real first and second customers. The game is shut down once on the way, at a step that the
// seed picks, and the lessons go on from the save.

#include "core/tutorial/onboarding_manager.h"
#include "playtest/keeper/lessons.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

using Steps = OnboardingManager;

OnboardingManager& Tutorial() { return *OnboardingManager::Find(); }
int Step() { return Tutorial().Step(); }

void PlayTutorial(Driver& play) {
  Shopper me(play);
  me.StartTutorial();
  me.WaitUntilFree();
  const int restartAt = play.Dice().Range(1, Steps::StepCount - 1);
  play.Say("the game will be shut down at step ", restartAt);
  bool restarted = false;
  for (int lessons = 0; !Tutorial().Completed(); ++lessons) {
    play.Expect(lessons < 3 * Steps::StepCount, "the tutorial ends");
    const int step = Step();
    play.Say("step ", step + 1, " of ", static_cast<int>(Steps::StepCount));
    if (step == restartAt && !restarted) {
      restarted = true;
      if (me.IsFree()) me.Save();
      me.Restart();
      me.WaitUntilFree();
      play.Expect(Step() <= std::min(step, static_cast<int>(Steps::WaitForCustomer)),
                  "after a restart the tutorial goes on from the save, and a sale starts again at its customer");
      continue;
    }
    Learn(play, me, step);
  }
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
