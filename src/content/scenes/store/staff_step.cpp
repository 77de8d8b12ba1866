#include "content/art/store_plan.h"
#include "content/scenes/store/store_parts.h"
#include "content/screens/management/staff/staff_app.h"
#include "customers/checkout/checkout_manager.h"
#include "customers/staff/employee_manager.h"

namespace aisle {

/// The hired staff: where their figures come from, where restockers wait, and the computer's app that hires them.
void BuildStoreStaff(SceneObject& root, StoreParts& parts) {
  SceneObject& staff = root.AddChild("Staff");
  staff.Add<EmployeeGenerator>();
  auto& roster = staff.Add<EmployeeManager>();
  for (const plan::Spot& spot : plan::kStaffIdle) {
    roster.m_RestockerSpawnPositions.emplace_back(&staff.AddChild("Restocker's spot", spot.position, spot.Rotation()));
  }
  if (auto* counters = root.ComponentBelow<CheckoutManager>(Include::Inactive)) counters->m_Roster = &roster;
  if (parts.computer.os) BuildStaffApp(parts.computer);
}

}  // namespace aisle
