/*
 * Brings the crosshair onto a chosen object by swiping and, where needed, walking. Sights collects
 * points on the target's colliders and tests them with rays; Stands ranks the places from which
 * such a point is in sight. TryApproach aims from where the player is, then walks to the stands in
 * turn and aims again. Aiming turns a point into yaw and pitch, which Face reaches through
 * repeated swipes.
 */
#include "core/layers.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/ui/pointer.h"
#include "player/controller/first_person_controller.h"
#include "player/input/input_actions.h"
#include "player/interaction/player_interaction.h"
#include "playtest/shopper/ground.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

constexpr float kAimTolerance = 0.2f;  ///< Degrees.
constexpr int kMostSwipes = 12;
constexpr float kSwipeSeconds = 0.1f;
constexpr float kSettledLook = 0.3f;
constexpr float kShareOfReach = 0.8f;  ///< The modes' own rays may be a little shorter than the view's.
constexpr int kStandDirections = 16;
constexpr size_t kMostStandsTried = 5;
constexpr float kOffCentre = 0.7f;
constexpr float kSightMargin = 0.6f;  ///< Degrees by which the aim may stray and still hit.

/// A point of the look area that nothing else answers to, with the most room for that movement.
std::optional<Vec2> SwipeStart(Vec2 movement) {
  std::optional<Vec2> best;
  for (const float across : {0.52f, 0.64f, 0.76f, 0.88f}) {
    for (const float up : {0.35f, 0.5f, 0.62f}) {
      const Vec2 point = ScreenPoint(across, up);
      // A negative product means the point lies further back against the movement, which leaves
      // more room ahead. For a swipe to the right the leftmost free point wins, at 0.52 of the
      // width if nothing is hit there.
      if ((!best || glm::dot(point - *best, movement) < 0) && !Pointers::HitAt(point)) best = point;
    }
  }
  return best;
}

/// Finds the points at which the crosshair would rest on an object.
class Sights {
 public:
  Sights(SceneObject& target, std::optional<LayerMask> layers) : m_Target(target) {
    const auto& player = *PlayerInteraction::Find();
    m_Layers = layers.value_or(player.m_InteractableLayer);
    m_Reach = player.m_InteractionDistance * kShareOfReach;
    for (const auto& collider : target.ComponentsBelow<Collider>()) {
      if (collider->Live() && Counts(collider->Object())) AddPoints(collider->WorldVolume());
    }
  }

  // The first point is the centre of the first collider that counts, because AddPoints starts with
  // the zero offset.
  Vec3 Middle() const { return m_Points.empty() ? m_Target.Position() : m_Points.front(); }

  std::optional<Vec3> From(Vec3 eyes) const {
    const auto found = std::ranges::find_if(m_Points, [&](Vec3 point) { return Clear(eyes, point); });
    return found == m_Points.end() ? std::nullopt : std::optional(*found);
  }

 private:
  void AddPoints(const Volume& volume) {
    // The centre comes first and so is preferred by From. The others lie at 0.7 of the half size:
    // a half width of 0.5 puts them 0.35 from the centre, short of the edge.
    for (const Vec3 offset : {Vec3(), kUp, kRight, -kRight, kForward, -kForward, -kUp}) {
      m_Points.push_back(volume.pose.position + volume.pose.rotation * (offset * volume.halfSize * kOffCentre));
    }
  }

  /// Whether a hit on that object is a hit on the target, and not on a part with a use of its own.
  bool Counts(const SceneObject& hit) const {
    if (!hit.IsWithin(m_Target)) return false;
    if (&hit == &m_Target || !m_Target.Get<IInteractable>()) return true;
    // The target has an IInteractable of its own here and the hit lies within it, so the search
    // upwards ends at the target at the latest.
    const auto* owner = hit.ComponentAbove<IInteractable>();
    const SceneObject& object = owner->InteractableObject();
    // A rack slot stands for its parent, so the parent is what must be the target.
    return (owner->WhenAimedAt() == AimResult::RackSlot ? object.Parent() : &object) == &m_Target;
  }

  bool Clear(Vec3 eyes, Vec3 point) const {
    const Quat view = LookRotation(point - eyes);
    // Four rays, tilted 0.6 degrees up, down, left and right, must all hit. Face stops within 0.2
    // degrees, so its remaining error fits inside this margin, which is about 2 cm at a distance
    // of 2 m.
    return std::ranges::all_of(std::array{kUp, -kUp, kRight, -kRight}, [&](Vec3 axis) {
      const auto hit = Physics::Raycast({eyes, view * AngleAxis(kSightMargin, axis) * kForward}, m_Reach, m_Layers);
      return hit && Counts(hit->Object());
    });
  }

  SceneObject& m_Target;
  LayerMask m_Layers;
  float m_Reach = 0;
  std::vector<Vec3> m_Points;
};

/// Whether someone, or a box, stands where the player would: the walkable mesh knows nothing of them.
bool Taken(Vec3 stand) {
  constexpr float kBody = 0.3f;
  constexpr float kHeight = 1.5f;
  // The centre sits 0.15 + 1.5 / 2 = 0.9 above the stand.
  const Volume body{
      Volume::Kind::Capsule, {stand + kUp * (0.15f + kHeight / 2), Quat(1, 0, 0, 0)}, {kBody, kHeight / 2, kBody}};
  return !Physics::Overlapping(body, LayerMask{layers::kBox, layers::kCharacter}, Triggers::Ignore).empty();
}

/// The places around the target from which it can be seen, by the length of the walk there; those that someone or
/// something stands on come last.
std::vector<Vec3> Stands(const Sights& sights, Vec3 feet, float eyeHeight) {
  constexpr float kTakenPenalty = 1000;
  std::multimap<float, Vec3> byWalk;
  // Wider and closer rings are tried only while fewer than five stands have been found, each ring
  // in steps of 22.5 degrees.
  for (const float radius : {1.3f, 1.9f, 0.8f}) {
    for (int i = 0; i < kStandDirections; ++i) {
      const Vec3 away = AngleAxis(360.f * static_cast<float>(i) / kStandDirections, kUp) * kForward;
      const auto stand = Navigation::NearestPoint(Flat(sights.Middle()) + away * radius);
      if (!stand || !sights.From(*stand + kUp * eyeHeight)) continue;
      const auto path = Navigation::FindPath(feet, *stand);
      // A path that ends short of the stand is refused, since the player would not see the target
      // from there.
      if (!path.empty() && FlatDistance(path.back(), *stand) < 0.1f) {
        // A taken stand 2 m away sorts at 1002, behind a free one at 30, yet stays in the list as
        // a last resort.
        byWalk.emplace(PathLength(path) + (Taken(*stand) ? kTakenPenalty : 0), *stand);
      }
    }
    if (byWalk.size() >= kMostStandsTried) break;
  }
  std::vector<Vec3> stands;
  for (const auto& [walk, stand] : byWalk) {
    if (stands.size() < kMostStandsTried) stands.push_back(stand);
  }
  return stands;
}

}  // namespace

Vec3 Shopper::Eyes() const { return Feet() + FirstPersonController::Find()->m_CameraTarget->LocalPosition(); }

float Shopper::Yaw() const { return YawOf(FirstPersonController::Find()->Object().Forward()); }

void Shopper::Swipe(Vec2 pixels) {
  Await("there is room on the screen for a swipe", [&] { return SwipeStart(pixels).has_value(); });
  const Vec2 from = *SwipeStart(pixels);
  // The clamp keeps the finger on the screen. It can cut a long turn short, and Face then makes up
  // the rest with another swipe.
  m_Play.Drag(from, glm::clamp(from + pixels, Vec2(1), Vec2(App().ScreenSize() - 1)), kSwipeSeconds);
  // Lets the look input die down, so that the next reading of yaw and pitch is not taken in
  // mid-turn.
  m_Play.WaitAtMost(1, [] { return glm::length(FirstPersonController::Find()->Actions().Look) < kSettledLook; });
}

void Shopper::Face(float yaw, float pitch) {
  const auto canLook = [] {
    const auto* body = FirstPersonController::Find();
    return body && body->CameraInteraction() && Time::Scale() > 0;
  };
  for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
    Await("the player can look around", canLook);
    const auto& body = *FirstPersonController::Find();
    // The pitch is clamped to what the body can reach; otherwise the difference would never close
    // and the swipes would run out.
    const Vec2 turn(DeltaAngle(Yaw(), yaw), body.Pitch() - std::clamp(pitch, body.BottomClamp, body.TopClamp));
    if (glm::length(turn) < kAimTolerance) return;
    const float screenScale = static_cast<float>(App().ScreenSize().y) / InputActions::kReferenceHeight;
    // Converts degrees to pixels: the division undoes the look speed, and the scale makes the
    // swipe twice as long on a screen twice the reference height.
    Swipe(turn * screenScale / (body.RotationSpeed * InputActions::kReferenceFrame));
  }
  m_Play.Fail("could not turn to yaw ", yaw, " and pitch ", pitch, " in ", kMostSwipes, " swipes");
}

void Shopper::AimAt(Vec3 point) {
  const Vec3 way = point - Eyes();
  // Pitch is positive downwards: a point 1 m ahead and 1 m below the eyes gives 45 degrees.
  Face(YawOf(way), glm::degrees(std::atan2(-way.y, glm::length(Flat(way)))));
}

void Shopper::AimAt(Target target) {
  m_Play.Expect(target.Object() != nullptr, "there is something to aim at");
  const Vec3 eyes = Eyes();
  const Sights sights(*target.Object(), {});
  // Does not walk. With no point in sight it still turns towards the middle of the target.
  AimAt(sights.From(eyes).value_or(sights.Middle()));
}

bool Shopper::TryApproach(Target target, std::optional<LayerMask> layers) {
  // Builds Sights afresh on each call, because the target may have moved or gone since the last
  // one.
  const auto inSight = [&]() -> std::optional<Vec3> {
    return target.Object() ? Sights(*target.Object(), layers).From(Eyes()) : std::nullopt;
  };
  const auto aimFromHere = [&] {
    const auto point = inSight();
    if (point) AimAt(*point);
    const auto after = inSight();  // A box may have been sliding, or someone may have stepped in the way.
    // Succeeds only if a point was in sight both before and after the turn and shifted by less
    // than 2 cm.
    return point && after && glm::distance(*point, *after) < 0.02f;
  };
  const float eyeHeight = Eyes().y - Feet().y;
  if (!target.Object()) return false;
  m_Play.Note("approach ", target.Object()->Path());
  // The second round ranks the stands again from where the first one left the player.
  for (int round = 0; round < 2; ++round) {
    if (aimFromHere()) return true;
    if (!target.Object()) return false;
    for (const Vec3 stand : Stands(Sights(*target.Object(), layers), Feet(), eyeHeight)) {
      // The result is ignored on purpose: a walk that was cut short may still end where the target
      // is in sight.
      TryWalkTo(stand);
      if (aimFromHere()) return true;
    }
  }
  return false;
}

void Shopper::Approach(Target target, std::optional<LayerMask> layers) {
  m_Play.Expect(target.Object() != nullptr, "there is something to approach");
  // The name is taken beforehand, as the target may be gone by the time the failure is reported.
  const std::string name = Concat(target.Object()->Path(), " at ", Describe(target.Object()->Position()));
  if (!TryApproach(target, layers)) m_Play.Fail("found no place from which to aim at ", name);
}

}  // namespace aisle::playtest
