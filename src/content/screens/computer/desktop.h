#pragma once

#include "content/screens/kit/widget.h"

namespace aisle {

class ComputerOperatingSystem;

/// The computer's desktop: a wallpaper, a column of app icons, a taskbar with the date and the store's clock, and a
/// window for each app. In the world it lies on the monitor's screen; at the desk it fills the screen.
struct DesktopParts {
  Ref<ComputerOperatingSystem> os;
  Ref<Canvas> canvas;
  Ref<SceneObject> icons;
  Ref<SceneObject> windows;
};

/// How an app shows on the desktop. `name` is what opens and closes it.
struct AppLook {
  std::string name;
  std::string_view icon;
  Color color;
  std::string title;  ///< Of its window; the name when empty.
};

/// The desktop lies at `screen` (in the space of `computer`), `metresWide` wide.
DesktopParts BuildDesktop(SceneObject& computer, const Pose& screen, float metresWide);

/// Adds an app: its icon on the desktop, and its window, which starts closed. Returns the window's body, a column
/// that takes the window's room, for the app to fill. Adding an app of a later feature is this one call.
ui::Widget AddApp(DesktopParts& desktop, const AppLook& app);

/// The app that renames the store, for a fee or an ad.
void BuildStoreNameApp(DesktopParts& desktop);
/// The wholesale shop: its pages of products and furniture, and the order cart.
void BuildMarketApp(DesktopParts& desktop);

}  // namespace aisle
