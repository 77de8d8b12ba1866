#include "content/art/store_plan.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_operating_system.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

void PhotographComputer(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  auto& computer = play.Find<Computer>();
  me.WalkTo({2.4f, 0, 5.2f});
  me.AimAt(computer.Object().Position() + Vec3(0, 0.9f, 0));
  play.Photograph("computer-desk");
  me.Use(computer);
  play.Wait(2.5f);
  play.Photograph("computer-desktop");
  play.TapText("Market");
  play.Wait(0.5f);
  play.Photograph("computer-market");
  play.Tap(computer.OperatingSystem()->Object().Find("Desktop/Windows/Market/Title bar/Close Market"));
  play.TapText("Store Name");
  play.Wait(0.5f);
  play.Photograph("computer-store-name");
  play.Tap(computer.OperatingSystem()->Object().Find("Desktop/Windows/Store Name/Title bar/Close Store Name"));
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
  me.AimAt(computer.Object().Position() + Vec3(0, 1.05f, 0));
  play.Photograph("computer-monitor-close");
}

const Register<GalleryChapter> kComputer({.name = "computer", .play = PhotographComputer});

}  // namespace
}  // namespace aisle::playtest
