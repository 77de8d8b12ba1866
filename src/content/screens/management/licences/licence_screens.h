#pragma once

#include "content/screens/computer/desktop.h"

namespace aisle {

/// The licences app: every licence not owned yet, with its cost, level and products.
void BuildLicencesApp(DesktopParts& desktop);
/// The two popups after a purchase: the new products, in the middle column, and a short notice.
void BuildLicencePopups(SceneObject& parent, SceneObject& centreColumn);

}  // namespace aisle
