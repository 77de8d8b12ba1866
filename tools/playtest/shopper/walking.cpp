#include <numbers>
#include <queue>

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

/// A way between the boxes and people that the walkable mesh knows nothing of, as a player picks a gap in a crowd:
/// the shortest on a grid of the floor round the walker, kept away from what it passes where it can be.
class Detour {
 public:
  /// From the feet to `aim`, or to the nearest free spot beside it; empty when there is none within reach. The walker
  /// keeps clear of `avoid`, where it has been held up before.
  static std::vector<Vec3> Find(Vec3 feet, Vec3 aim, float ground, const std::vector<Vec3>& avoid) {
    Detour grid(feet, aim, ground, avoid);
    return grid.Search();
  }

 private:
  static constexpr float kCell = 0.1f;
  static constexpr float kMargin = 2.5f;  ///< Of the grid, round the feet and the aim.
  static constexpr float kBody = 0.28f;   ///< The walker's radius.
  /// Passing nearer than these to anything costs so many times more: the controller's give may not let it through.
  static constexpr std::array<std::pair<float, float>, 2> kCloseness{{{0.34f, 4.f}, {0.45f, 2.f}}};
  static constexpr float kAvoided = 0.3f;
  static constexpr float kNearAim = 0.6f;
  static constexpr int kMostCells = 6000;

  Detour(Vec3 feet, Vec3 aim, float ground, const std::vector<Vec3>& avoid)
      : m_Feet(feet), m_Aim(aim), m_Ground(ground), m_Avoid(avoid) {
    m_Origin = glm::min(Vec2(feet.x, feet.z), Vec2(aim.x, aim.z)) - Vec2(kMargin);
    const Vec2 far = glm::max(Vec2(feet.x, feet.z), Vec2(aim.x, aim.z)) + Vec2(kMargin);
    m_Columns = static_cast<int>(std::ceil((far.x - m_Origin.x) / kCell));
    m_Rows = static_cast<int>(std::ceil((far.y - m_Origin.y) / kCell));
    m_Cost.assign(static_cast<size_t>(m_Columns * m_Rows), kUnknown);
  }

  static constexpr float kUnknown = -1;
  static constexpr float kBlocked = 0;

  int CellAt(Vec3 point) const {
    const int column = std::clamp(static_cast<int>((point.x - m_Origin.x) / kCell), 0, m_Columns - 1);
    const int row = std::clamp(static_cast<int>((point.z - m_Origin.y) / kCell), 0, m_Rows - 1);
    return row * m_Columns + column;
  }
  Vec3 Centre(int cell) const {
    return {m_Origin.x + (static_cast<float>(cell % m_Columns) + 0.5f) * kCell, m_Ground,
            m_Origin.y + (static_cast<float>(cell / m_Columns) + 0.5f) * kCell};
  }
  bool Touches(Vec3 at, float radius) const {
    // Upright, from just above the floor to head height.
    constexpr float kFrom = 0.12f;
    constexpr float kTo = 1.7f;
    const Volume body{
        Volume::Kind::Capsule, {at + kUp * ((kFrom + kTo) / 2), Quat(1, 0, 0, 0)}, {radius, (kTo - kFrom) / 2, radius}};
    return !Physics::Overlapping(body, kSolid, Triggers::Ignore).empty();
  }
  /// What a step onto the cell costs for each metre, or `kBlocked`.
  float Cost(int cell) {
    float& known = m_Cost[static_cast<size_t>(cell)];
    if (known != kUnknown) return known;
    const Vec3 at = Centre(cell);
    // The walker may stand closer than that to what it has just bumped into.
    if (FlatDistance(at, m_Feet) < 2 * kCell) return known = 1;
    if (Touches(at, kBody)) return known = kBlocked;
    if (std::ranges::any_of(m_Avoid, [&](Vec3 spot) { return FlatDistance(at, spot) < kAvoided; })) {
      return known = kBlocked;
    }
    known = 1;
    for (const auto& [distance, cost] : kCloseness) {
      if (Touches(at, distance)) return known = cost;
    }
    return known;
  }

  std::vector<Vec3> Search() {
    const int start = CellAt(m_Feet);
    const bool aimBlocked = Cost(CellAt(m_Aim)) == kBlocked;
    std::vector<float> walked(m_Cost.size(), std::numeric_limits<float>::max());
    std::vector<int> from(m_Cost.size(), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    walked[static_cast<size_t>(start)] = 0;
    open.push({FlatDistance(Centre(start), m_Aim), start});
    int end = -1;
    for (int expanded = 0; !open.empty() && expanded < kMostCells; ++expanded) {
      const auto [estimate, cell] = open.top();
      open.pop();
      const float here = walked[static_cast<size_t>(cell)];
      const float left = FlatDistance(Centre(cell), m_Aim);
      if (estimate > here + left + 1e-4f) continue;  // Superseded by a shorter way to the cell.
      // Where the aim itself cannot be stood on, the nearest free cell beside it will do.
      if (left < kCell || (aimBlocked && left < kNearAim)) {
        end = cell;
        break;
      }
      const int column = cell % m_Columns;
      const int row = cell / m_Columns;
      for (int dz = -1; dz <= 1; ++dz) {
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dz == 0) || column + dx < 0 || column + dx >= m_Columns || row + dz < 0 ||
              row + dz >= m_Rows) {
            continue;
          }
          const int next = cell + dz * m_Columns + dx;
          const float cost = Cost(next);
          if (cost == kBlocked) continue;
          const float step = kCell * (dx != 0 && dz != 0 ? std::numbers::sqrt2_v<float> : 1.f) * cost;
          if (here + step >= walked[static_cast<size_t>(next)]) continue;
          walked[static_cast<size_t>(next)] = here + step;
          from[static_cast<size_t>(next)] = cell;
          open.push({here + step + FlatDistance(Centre(next), m_Aim), next});
        }
      }
    }
    if (end < 0) return {};
    std::vector<Vec3> way;
    for (int cell = end; cell >= 0; cell = from[static_cast<size_t>(cell)]) way.push_back(Centre(cell));
    std::ranges::reverse(way);
    return way;
  }

  Vec3 m_Feet;
  Vec3 m_Aim;
  float m_Ground;
  const std::vector<Vec3>& m_Avoid;
  Vec2 m_Origin{};
  int m_Columns = 0;
  int m_Rows = 0;
  std::vector<float> m_Cost;
};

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
    // Once it has found a way round, it keeps to it: a gap that looks open from in front may be too narrow to pass.
    const bool blocked = Feel(feet, heading, lookAhead, kLoose).has_value();
    if (!blocked && !m_Detouring) return heading;
    if (const auto way = AlongDetour(feet)) return *way;
    if (!blocked) return heading;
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

  /// The point of the walk so far ahead of the feet, or its end.
  Vec3 Ahead(Vec3 feet, float distance) const {
    Vec3 from = feet;
    for (size_t corner = m_Next; corner < m_Corners.size(); ++corner) {
      const float leg = FlatDistance(from, m_Corners[corner]);
      if (leg >= distance) return from + (m_Corners[corner] - from) * (distance / leg);
      distance -= leg;
      from = m_Corners[corner];
    }
    return End();
  }

  /// The way round what stands ahead, found afresh as often as the walk is planned; each shortening of it is progress.
  std::optional<Vec3> AlongDetour(Vec3 feet) {
    constexpr float kReach = 3;       ///< How far along the walk the way round rejoins it.
    constexpr float kLeadOn = 0.45f;  ///< How far along the way round the walker heads.
    constexpr float kBudged = 0.04f;  ///< Less than this from one plan to the next is being held up.
    constexpr int kHeldUp = 3;        ///< Plans in a row, before the spot ahead is avoided.
    const bool fresh = !m_Detouring;
    if (fresh) {
      m_Detouring = true;
      m_DetourAim = Ahead(feet, kReach);
    }
    if (fresh || m_SinceDetour >= kReplanSeconds) {
      m_SinceDetour = 0;
      // Something that the grid thought passable holds the walker up: it looks for another way.
      m_HeldUp = !fresh && !m_Detour.empty() && FlatDistance(feet, m_DetourFrom) < kBudged ? m_HeldUp + 1 : 0;
      if (m_HeldUp >= kHeldUp) {
        m_Avoid.push_back(m_DetourHeading);
        m_HeldUp = 0;
      }
      m_DetourFrom = feet;
      const bool first = fresh || m_Detour.empty();
      m_Detour = Detour::Find(feet, m_DetourAim, m_Corners.front().y, m_Avoid);
      const float left = PathLength(m_Detour);
      // A new way round is measured from where it starts: finding it is not yet progress.
      if (first) {
        m_DetourBest = left;
      } else if (!m_Detour.empty() && left < m_DetourBest - kProgress) {
        m_DetourBest = left;
        m_Stalled = 0;
      }
    }
    m_SinceDetour += Driver::kFrame;
    if (m_Detour.empty()) return std::nullopt;
    size_t nearest = 0;
    for (size_t i = 1; i < m_Detour.size(); ++i) {
      if (FlatDistance(feet, m_Detour[i]) < FlatDistance(feet, m_Detour[nearest])) nearest = i;
    }
    size_t target = nearest;
    while (target + 1 < m_Detour.size() && FlatDistance(feet, m_Detour[target]) < kLeadOn) ++target;
    if (FlatDistance(feet, m_Detour[target]) < kArrived) {
      m_Detouring = false;
      return std::nullopt;
    }
    m_DetourHeading = m_Detour[target];
    return Normalized(Flat(m_Detour[target] - feet));
  }

  Vec3 m_Goal;
  std::vector<Vec3> m_Corners;
  size_t m_Next = 0;
  float m_Best = std::numeric_limits<float>::max();
  float m_SincePlan = 0;
  float m_Stalled = 0;
  float m_Side = 1;
  bool m_Detouring = false;
  std::vector<Vec3> m_Detour;
  Vec3 m_DetourAim{};
  float m_DetourBest = 0;
  float m_SinceDetour = 0;
  Vec3 m_DetourFrom{};     ///< The feet when the way round was last planned.
  Vec3 m_DetourHeading{};  ///< The point of it that the walker heads for.
  int m_HeldUp = 0;
  std::vector<Vec3> m_Avoid;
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
