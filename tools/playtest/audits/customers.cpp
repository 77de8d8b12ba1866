#include <map>

#include "customers/shoppers/customer.h"
#include "customers/shoppers/customer_manager.h"
#include "platform/navigation.h"
#include "platform/physics/collider.h"
#include "platform/pool.h"
#include "playtest/driver/audit.h"
#include "playtest/driver/registry.h"
#include "playtest/shopper/ground.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

/// Game seconds in which a customer who stands in no queue must have got somewhere: longer than any wait at a shelf or
/// among them, far shorter than a day.
constexpr double kLongestStandstill = 60;
constexpr float kProgress = 0.3f;  ///< Metres that count as getting somewhere.
/// How near a customer's feet may come to a footprint: the walkable ground keeps them a clearance of 0.25 m away, a
/// body is 0.24 m wide each way, and a stride or a swerve round someone may cut a little of it. Negative: outside.
constexpr float kFootprintSlack = -0.1f;
/// Something that far above the feet, or below them, is not in a customer's way.
constexpr float kReach = 0.3f;

/// Every customer gets somewhere, unless it queues, and none stands inside furniture or a wall.
class CustomersAudit : public Audit {
 public:
  float Interval() const override { return 0.5f; }
  void OnSceneLoaded() override { m_Seen.clear(); }

  void Check() override {
    auto* generator = CustomerGenerator::Find();
    if (!generator) return;
    const double now = Time::Now();
    const std::vector<Volume> footprints = Footprints();
    std::map<const Customer*, Seen> seen;
    for (Customer* customer : generator->Object().ComponentsBelow<Customer>()) {
      if (Pool::IsWaiting(customer->Object())) continue;
      const Vec3 feet = customer->Object().Position();
      Seen entry{customer->ThisLife(), feet, now};
      if (const auto found = m_Seen.find(customer); found != m_Seen.end() && found->second.visit.Valid()) {
        entry = found->second;
      }
      // Standing in a queue is waiting for the player, not being stuck.
      if (customer->CurrentCheckout() || FlatDistance(entry.anchor, feet) > kProgress) {
        entry.anchor = feet;
        entry.since = now;
      }
      Require(now - entry.since < kLongestStandstill, "a customer has stood at ", Describe(feet), " for ",
              static_cast<int>(now - entry.since), " s without getting anywhere");
      for (const Volume& footprint : footprints) {
        Require(!Inside(footprint, feet), "a customer walks through furniture or a wall at ", Describe(feet),
                ", around ", Describe(footprint.pose.position));
      }
      seen.emplace(customer, entry);
    }
    m_Seen = std::move(seen);
  }

 private:
  struct Seen {
    Lease visit;
    Vec3 anchor;
    double since = 0;
  };

  static std::vector<Volume> Footprints() {
    std::vector<Volume> footprints;
    for (const NavObstacle* obstacle : Scenes::FindAll<NavObstacle>()) {
      if (obstacle->Enabled() && !Pool::IsWaiting(obstacle->Object())) footprints.push_back(obstacle->WorldVolume());
    }
    return footprints;
  }

  static bool Inside(const Volume& box, Vec3 point) {
    const Vec3 local = glm::inverse(box.pose.rotation) * (point - box.pose.position);
    return std::abs(local.x) < box.halfSize.x - kFootprintSlack &&
           std::abs(local.z) < box.halfSize.z - kFootprintSlack && std::abs(local.y) < box.halfSize.y + kReach;
  }

  std::map<const Customer*, Seen> m_Seen;
};

const Register<AuditKind> kAudit({.name = "customers", .make = MakeAudit<CustomersAudit>});

}  // namespace
}  // namespace aisle::playtest
