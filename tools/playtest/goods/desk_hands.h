#pragma once

#include <string>
#include <string_view>

#include "playtest/driver/driver.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {

/// The object of that name, at or below `from`; null when there is none.
SceneObject* FindNamed(SceneObject& from, std::string_view name);

/// Sits down at the computer: its desktop fills the screen.
void SitDown(Driver& play, Shopper& me);
/// Taps the app's icon on the desktop, and gives its window.
SceneObject& OpenApp(Driver& play, const std::string& name);
/// By the cross in its title bar.
void CloseApp(Driver& play, const std::string& name);

}  // namespace aisle::playtest
