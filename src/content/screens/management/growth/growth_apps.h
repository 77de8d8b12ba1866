#pragma once

#include "content/screens/computer/desktop.h"

namespace aisle {

/// The growth app, with the shop's sections for sale, and the storage app, with the room and its sections. Buying the
/// room swings `storageDoor` open.
void BuildGrowthApps(DesktopParts& desktop, const Ref<SceneObject>& storageDoor);

/// The decor app: the wallpaper, floor and ceiling shops.
void BuildDecorApp(DesktopParts& desktop);

}  // namespace aisle
