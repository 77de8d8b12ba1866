#include "core/layers.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/ui/ui_rect.h"
#include "player/controller/first_person_controller.h"
#include "player/input/touch_controls.h"
#include "player/interaction/player_interaction.h"
#include "playtest/shopper/ground.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

constexpr float kArrived = 0.12f;
constexpr float kFarthestShortfall = 1;  ///< Between the point asked for and the nearest that can be stood on.
constexpr float kCornerPassed = 0.2f;
constexpr float kBrakingDistance = 0.7f;
constexpr float kSlowestDeflection = 0.2f;
constexpr float kWorthTurning = 2;  ///< Shorter walks are made sideways or backwards.
constexpr float kReplanSeconds = 0.2f;
constexpr float kProgress = 0.05f;
constexpr float kSecondsPerTactic = 1.2f;
constexpr float kGiveUpSeconds = 25;

constexpr float kFeelerLength = 0.6f;
constexpr float kFeelerRadius = 0.24f;
constexpr float kFeelerHeight = 0.3f;
constexpr LayerMask kLoose{layers::kBox, layers::kCharacter, layers::kVehicle};
constexpr LayerMask kSolid = kLoose.With({layers::kWall, layers::kFurniture, layers::kInteractable});

std::optional<RayHit> Feel(Vec3 feet, Vec3 direction, float length, LayerMask layers) {
  return Physics::SphereCast({feet + kUp * kFeelerHeight, direction}, kFeelerRadius, length, layers, Triggers::Ignore);
}

/// One walk's plan. The walkable mesh knows nothing of boxes and people, so it feels its way round those, and tries
/// something else each time that gets it no nearer.
class Route {
 public:
  Route(Vec3 feet, Vec3 goal) : m_Goal(goal) { Plan(feet); }

  bool Exists() const { return !m_Corners.empty(); }
  Vec3 End() const { return m_Corners.back(); }
  bool Arrived(Vec3 feet) const { return FlatDistance(feet, End()) < kArrived * (m_Stalled > 1 ? 2 : 1); }
  bool Hopeless() const { return m_Stalled > kGiveUpSeconds; }
  bool WantsJump() const { return CurrentTactic() == Tactic::Jump; }

  /// Where to push the stick in this frame, in the world.
  Vec3 Steer(Vec3 feet) {
    m_Stalled += Driver::kFrame;
    m_SincePlan += Driver::kFrame;
    if (m_SincePlan >= kReplanSeconds) Plan(feet);
    while (m_Next + 1 < m_Corners.size() && FlatDistance(feet, m_Corners[m_Next]) < kCornerPassed) ++m_Next;
    const float left = FlatDistance(feet, End());
    const float effort =
        m_Stalled > kSecondsPerTactic ? 1 : std::clamp(left / kBrakingDistance, kSlowestDeflection, 1.f);
    return Dodge(feet, Heading(feet), std::min(left, kFeelerLength)) * effort;
  }
  Vec3 Heading(Vec3 feet) const { return Normalized(Flat(m_Corners[m_Next] - feet)); }

 private:
  enum class Tactic { RoundRight, Shove, RoundLeft, Jump, StepRight, StepLeft, Count };

  Tactic CurrentTactic() const {
    return static_cast<Tactic>(static_cast<int>(m_Stalled / kSecondsPerTactic) % static_cast<int>(Tactic::Count));
  }

  void Plan(Vec3 feet) {
    auto corners = Navigation::FindPath(feet, m_Goal);
    if (corners.empty()) return;
    m_Corners = std::move(corners);
    m_Next = std::min<size_t>(1, m_Corners.size() - 1);
    m_SincePlan = 0;
    const float left = FlatDistance(feet, m_Corners.front()) + PathLength(m_Corners);
    if (left > m_Best - kProgress) return;
    m_Best = left;
    m_Stalled = 0;
  }

  Vec3 Dodge(Vec3 feet, Vec3 heading, float lookAhead) {
    const Tactic tactic = CurrentTactic();
    if (tactic == Tactic::Shove || tactic == Tactic::Jump) return heading;
    const bool stepping = tactic == Tactic::StepRight || tactic == Tactic::StepLeft;
    if (stepping) return AngleAxis(tactic == Tactic::StepRight ? 80 : -80, kUp) * heading;
    if (!Feel(feet, heading, lookAhead, kLoose)) return heading;
    if (tactic == Tactic::RoundLeft) m_Side = -1;
    // It keeps to one side while that is open, or it would dither in front of a wide obstacle.
    for (int tries = 0; tries < 2; ++tries, m_Side = -m_Side) {
      for (const float angle : {25.f, 50.f, 75.f, 100.f}) {
        const Vec3 way = AngleAxis(angle * m_Side, kUp) * heading;
        if (!Feel(feet, way, kFeelerLength, kSolid)) return way;
      }
    }
    return heading;
  }

  Vec3 m_Goal;
  std::vector<Vec3> m_Corners;
  size_t m_Next = 0;
  float m_Best = std::numeric_limits<float>::max();
  float m_SincePlan = 0;
  float m_Stalled = 0;
  float m_Side = 1;
};

std::string Obstacle(Vec3 feet, Vec3 heading) {
  const auto hit = Feel(feet, heading, kFeelerLength, kSolid);
  return hit ? hit->Object().Path() : "nothing that can be felt";
}

}  // namespace

std::string Describe(Vec3 point) {
  return Concat('(', RoundHalfEven(point.x, 2), ", ", RoundHalfEven(point.y, 2), ", ", RoundHalfEven(point.z, 2), ')');
}

Vec3 Shopper::Feet() const {
  const auto* body = FirstPersonController::Find();
  m_Play.Expect(body != nullptr, "the player is in the store");
  return body->Object().Position();
}

bool Shopper::CanWalk() const {
  const auto* body = FirstPersonController::Find();
  return body && body->Started() && body->MovementInteraction() && Time::Scale() > 0;
}

bool Shopper::IsFree() const {
  return CanWalk() && FirstPersonController::Find()->CameraInteraction() && !PlayerInteraction::Find()->InInteraction();
}

void Shopper::WaitUntilFree() {
  m_Play.WaitUntil("the player is free to move", [this] { return IsFree(); });
}

Finger Shopper::PressStick() {
  Await("the player can walk", [this] { return CanWalk(); });
  auto& stick = m_Play.Find<Joystick>();
  Await(
      "the stick can be reached", [&] { return CanTap(stick); }, Driver::kPatience);
  return m_Play.PressAt(*FindTouchSpot(stick).point);
}

void Shopper::Deflect(Finger& thumb, Vec2 deflection) {
  const Rect stick = m_Play.Find<Joystick>().Object().Get<UiRect>()->ScreenRect();
  thumb.MoveTo(stick.Centre() + deflection * stick.Size() * 0.5f);
}

void Shopper::PushStick(Vec2 deflection, float seconds) {
  Finger thumb = PressStick();
  Deflect(thumb, deflection);
  m_Play.Wait(seconds);
}

void Shopper::Jump() { m_Play.Tap(m_Play.Find<JumpButton>()); }

std::string Shopper::TryWalkTo(Vec3 point) {
  m_Play.Note("walk to ", Describe(point));
  Route route(Feet(), point);
  if (!route.Exists()) return "there is no ground to walk on";
  if (FlatDistance(route.End(), point) > kFarthestShortfall) return "the way ends at " + Describe(route.End());
  if (route.Arrived(Feet())) return {};
  if (FlatDistance(Feet(), point) > kWorthTurning) Face(YawOf(route.Heading(Feet())));

  std::optional<Finger> thumb;
  while (!route.Arrived(Feet())) {
    if (route.Hopeless())
      return Concat("stuck at ", Describe(Feet()), " behind ", Obstacle(Feet(), route.Heading(Feet())));
    if (!CanWalk()) thumb.reset();
    if (!thumb) thumb.emplace(PressStick());
    const Vec3 push = AngleAxis(-Yaw(), kUp) * route.Steer(Feet());
    Deflect(*thumb, {push.x, push.z});
    if (route.WantsJump() && FirstPersonController::Find()->Grounded()) Jump();
    m_Play.Wait(Driver::kFrame);
  }
  thumb.reset();
  m_Play.Step(3);
  return {};
}

void Shopper::WalkTo(Vec3 point) {
  const std::string trouble = TryWalkTo(point);
  if (!trouble.empty()) m_Play.Fail("could not walk to ", Describe(point), ": ", trouble);
}

void Shopper::RunTo(Vec3 point) {
  const Finger thumb = m_Play.Press(m_Play.Find<RunButton>());
  WalkTo(point);
}

}  // namespace aisle::playtest
