/*
 * Fills in the managers and the warning system that other steps take from the parts, and so has to
 * run before them.
 */
#include "content/scenes/store/store_parts.h"
#include "core/notices/warning_system.h"
#include "core/tutorial/onboarding_manager.h"

namespace aisle {

void BuildStoreCore(SceneObject& root, StoreParts& parts) {
  parts.managers = BuildStoreManagers(root);
  parts.warnings = root.AddChild("Warnings").Add<WarningSystem>();
}

}  // namespace aisle
