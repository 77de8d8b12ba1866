#include "backend/bullet/character_walk.h"

#include "backend/bullet/geometry.h"

namespace aisle::bullet {
namespace {

/// The gap that a character keeps to everything.
constexpr float kSkin = 0.01f;
constexpr float kShortestMove = 1e-5f;
/// How far one move goes towards leaving an overlap.
constexpr float kLongestEscape = 0.15f;
/// The upward part of the normal of the steepest slope that can be walked up.
constexpr float kWalkable = 0.7f;
/// The same for the steepest contact with an edge that still carries the character.
constexpr float kFoothold = 0.1f;
constexpr int kSlides = 4;

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

class Walker {
 public:
  Walker(const ColliderEntry& character, float stepHeight, float reach, const ColliderIndex& index)
      : m_Capsule(character.volume), m_StepHeight(stepHeight) {
    const LayerMask layers = Physics::LayersMeeting(character.layer);
    m_Solids = index.Within(Grown(m_Capsule.Extent(), reach + stepHeight + kLongestEscape + kSkin));
    std::erase_if(m_Solids, [&](const ColliderEntry* other) {
      return other == &character || !other->Passes(layers, Triggers::Ignore);
    });
  }

  CharacterMove Walk(Vec3 motion) {
    Progress progress{m_Capsule.pose.position};
    Escape(progress);
    if (motion.y > 0) Advance(progress, kUp * motion.y);
    Stride(progress, Level(motion));
    const bool grounded = motion.y < 0 && Descend(progress, -motion.y);
    return {progress.centre - m_Capsule.pose.position, grounded, DistinctHits(progress)};
  }

 private:
  struct Hit {
    const ColliderEntry* solid = nullptr;
    Contact contact;
    Vec3 direction;
  };
  struct Progress {
    Vec3 centre;
    std::vector<Hit> hits;
  };

  Volume At(Vec3 centre) const { return {m_Capsule.kind, {centre, {}}, m_Capsule.halfSize}; }
  float FeetAt(Vec3 centre) const { return centre.y - m_Capsule.halfSize.y; }

  /// Goes straight until something is in the way.
  std::optional<Hit> Advance(Progress& progress, Vec3 motion) const {
    float length = glm::length(motion);
    if (length < kShortestMove) return std::nullopt;
    const Vec3 direction = motion / length;
    Bounds swept = At(progress.centre).Extent();
    swept.Add(At(progress.centre + motion).Extent());
    swept = Grown(swept, kSkin);
    std::optional<Hit> first;
    for (const ColliderEntry* solid : m_Solids) {
      if (!swept.Overlaps(solid->volume.Extent())) continue;
      if (const auto contact = Sweep(At(progress.centre), direction, length, solid->volume, kSkin)) {
        length = contact->distance;
        first = Hit{solid, *contact, direction};
      }
    }
    progress.centre += direction * length;
    if (first) progress.hits.push_back(*first);
    return first;
  }

  /// Leaves what it is inside of, by moves that everything else can stop. Loose bodies make way by themselves.
  void Escape(Progress& progress) {
    const Volume start = At(progress.centre);
    const Bounds bounds = start.Extent();
    Vec3 way;
    std::erase_if(m_Solids, [&](const ColliderEntry* solid) {
      if (!bounds.Overlaps(solid->volume.Extent())) return false;
      const Contact contact = Separation(start, solid->volume);
      if (contact.distance >= 0) return false;
      if (solid->loose) return contact.distance < -2 * kSkin && contact.normal.y < kWalkable;
      const Vec3 out = contact.normal.y > kWalkable ? contact.normal : Normalized(Level(contact.normal));
      way += out * std::max(0.f, kSkin - contact.distance - glm::dot(way, out));
      return false;
    });
    Slide(progress, Normalized(way) * std::min(glm::length(way), kLongestEscape));
    progress.hits.clear();
  }

  /// Along walls and up gentle slopes. Whatever else it meets acts as an upright wall.
  void Slide(Progress& progress, Vec3 motion) const {
    const Vec3 wanted = motion;
    for (int i = 0; i < kSlides && glm::dot(motion, wanted) > 0; ++i) {
      const auto hit = Advance(progress, motion);
      if (!hit) return;
      const bool slope = !hit->solid->loose && hit->contact.normal.y > kWalkable;
      const Vec3 normal = slope ? hit->contact.normal : Normalized(Level(hit->contact.normal));
      motion -= hit->direction * hit->contact.distance;
      motion -= normal * glm::dot(motion, normal);
    }
  }

  void Stride(Progress& progress, Vec3 motion) const {
    const Progress start = progress;
    Slide(progress, motion);
    if (progress.hits.size() == start.hits.size()) return;
    const auto stepped = StepUp(start, motion);
    const float gain = stepped ? glm::dot(stepped->centre - progress.centre, Normalized(motion)) : 0;
    if (gain > kShortestMove) progress.centre = stepped->centre;
  }

  /// The same stride lifted over a step, if it then comes down on something fixed and low enough.
  std::optional<Progress> StepUp(Progress progress, Vec3 motion) const {
    const Vec3 start = progress.centre;
    Advance(progress, kUp * m_StepHeight);
    Slide(progress, motion);
    const auto landing = Advance(progress, kUp * (start.y - progress.centre.y));
    if (!landing || !IsStep(*landing, start)) return std::nullopt;
    return progress;
  }

  bool IsStep(const Hit& hit, Vec3 centre) const {
    return !hit.solid->loose && hit.contact.normal.y > kFoothold &&
           hit.contact.point.y - FeetAt(centre) <= m_StepHeight;
  }

  /// True when it comes to stand. It slips off what is too steep.
  bool Descend(Progress& progress, float drop) const {
    Vec3 motion = -kUp * drop;
    for (int i = 0; i < kSlides; ++i) {
      const auto hit = Advance(progress, motion);
      if (!hit) return false;
      if (hit->contact.normal.y > kWalkable || IsStep(*hit, progress.centre)) return true;
      motion -= hit->direction * hit->contact.distance;
      motion -= hit->contact.normal * glm::dot(motion, hit->contact.normal);
    }
    return true;
  }

  static std::vector<CharacterHit> DistinctHits(const Progress& progress) {
    std::vector<CharacterHit> hits;
    for (const Hit& hit : progress.hits) {
      const auto same = [&](const CharacterHit& known) { return known.collider == hit.solid->collider; };
      if (std::ranges::any_of(hits, same)) continue;
      hits.push_back({hit.solid->collider, hit.contact.point, hit.contact.normal, hit.direction});
    }
    return hits;
  }

  Volume m_Capsule;
  float m_StepHeight;
  std::vector<ColliderEntry*> m_Solids;
};

}  // namespace

CharacterMove WalkCharacter(const ColliderEntry& character, float stepHeight, Vec3 motion, const ColliderIndex& index) {
  return Walker(character, stepHeight, glm::length(motion), index).Walk(motion);
}

}  // namespace aisle::bullet
