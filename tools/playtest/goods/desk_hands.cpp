/*
 * Works the game's computer for play-throughs: sitting down, then opening and closing apps by
 * tapping objects whose paths are built from the app's name.
 */
#include "playtest/goods/desk_hands.h"

#include "goods/computer/computer.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"

namespace aisle::playtest {
namespace {

SceneObject& Desktop() { return Scenes::FindFirst<Computer>()->OperatingSystem()->Object(); }

}  // namespace

SceneObject* FindNamed(SceneObject& from, std::string_view name) {
  // Depth first, parent before children: of several objects with the name, the first on that path
  // wins.
  if (from.Name() == name) return &from;
  for (int i = 0; i < from.ChildCount(); ++i) {
    if (SceneObject* found = FindNamed(from.Child(i), name)) return found;
  }
  return nullptr;
}

void SitDown(Driver& play, Shopper& me) {
  me.WaitUntilFree();
  me.Use(play.Find<Computer>());
  play.WaitUntil(
      "the desktop fills the screen", [&] { return play.Find<Computer>().OpenPC(); }, 3);
  play.WaitForText("Exit");
}

SceneObject& OpenApp(Driver& play, const std::string& name) {
  // The name must match the desktop's objects exactly: an app "X" needs an icon called "X icon".
  play.Tap(Desktop().Find("Desktop/Icons/" + name + " icon"));
  play.Wait(0.3f);
  BaseWindow* window = play.Find<ComputerOperatingSystem>().GetAppWindowByName(name);
  play.Expect(window != nullptr, "the desktop has the app ", name);
  return window->Object();
}

void CloseApp(Driver& play, const std::string& name) {
  play.Tap(Desktop().Find("Desktop/Windows/" + name + "/Title bar/Close " + name));
}

}  // namespace aisle::playtest
