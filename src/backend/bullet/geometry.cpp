/*
 * Measures distances, overlaps and sweeps between boxes and capsules. `Separation` is the core:
 * its distance is negative when the two overlap, and its normal points from the other volume
 * towards the first. `Overlap` compares that distance with a tolerance, and `Sweep` calls it again
 * and again while it moves forward. `Cast` sweeps a sphere, except for a plain ray on a box, which
 * is worked out directly.
 */
#include "backend/bullet/geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "backend/bullet/convert.h"

namespace aisle::bullet {
namespace {

constexpr float kRounding = 2e-4f;
// Overlap must be deeper than this to count, so things set side by side do not: 0.001 deep is
// touching, 0.003 is overlapping.
constexpr float kTouching = 0.002f;
constexpr float kBoxEdgeRadius = 0.002f;
constexpr float kSweepPrecision = 2e-4f;
constexpr int kSweepIterations = 24;
/// The sine of the angle below which a move counts as running along a surface.
constexpr float kGrazing = 2e-3f;

/// A volume as a shape, without an allocation.
class Shape {
 public:
  explicit Shape(const Volume& volume) {
    if (volume.kind == Volume::Kind::Box) {
      // The margin is taken off the inside of the box and leaves its outer size alone. A half size
      // below the margin would leave a negative core, so thin boxes are thickened to it.
      m_Box.emplace(ToBullet(glm::max(volume.halfSize, kBoxEdgeRadius))).setMargin(kBoxEdgeRadius);
    } else {
      // Bullet wants the distance between the centres of the caps, while the half height includes
      // them: radius 0.3 and half height 0.9 give 1.2. A sphere gives 0.
      m_Capsule.emplace(volume.halfSize.x, 2 * (volume.halfSize.y - volume.halfSize.x));
    }
  }

  const btConvexShape* Get() const { return m_Box ? static_cast<const btConvexShape*>(&*m_Box) : &*m_Capsule; }

 private:
  std::optional<btBoxShape> m_Box;
  std::optional<btCapsuleShape> m_Capsule;
};

/// The part of a box that matters to something nearby. Against a whole floor, single precision gives poor normals.
Volume PartNear(Volume box, const Volume& nearby) {
  constexpr float kMargin = 0.5f;
  if (box.kind != Volume::Kind::Box) return box;
  const Vec3 local = glm::conjugate(box.pose.rotation) * (nearby.pose.position - box.pose.position);
  // The box point nearest to the other volume's centre, in the box's own axes. With a reach of 1,
  // a floor from -20 to 20 is cut down to 4 to 6 around a thing at 5.
  const Vec3 nearest = glm::clamp(local, -box.halfSize, box.halfSize);
  const float reach = glm::length(nearby.halfSize) + kMargin;
  const Bounds part{glm::max(nearest - reach, -box.halfSize), glm::min(nearest + reach, box.halfSize)};
  return Volume::Box(box.pose.position + box.pose.rotation * part.Centre(), part.Size(), box.pose.rotation);
}

/// Exact, which the library's iterative ray test is not: furniture is set down on the very point.
std::optional<Contact> RayOnBox(const Ray& ray, float length, const Volume& box) {
  const Quat toLocal = glm::conjugate(box.pose.rotation);
  const Vec3 origin = toLocal * (ray.origin - box.pose.position);
  const Vec3 direction = toLocal * ray.direction;
  // Starts below zero, and stays there when the origin is inside the box or the box lies behind,
  // which both count as a miss at the end.
  float enter = -1;
  float leave = length;
  Vec3 normal;
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      // A ray parallel to these two faces never crosses them, so it either runs between them all
      // the way or misses.
      if (std::abs(origin[axis]) > box.halfSize[axis]) return std::nullopt;
      continue;
    }
    // The face on the side the ray comes from. From -3 towards +x, a half size of 1 gives the face
    // at -1, entered at 2 and left at 4.
    const float face = std::copysign(box.halfSize[axis], -direction[axis]);
    const float toFace = (face - origin[axis]) / direction[axis];
    leave = std::min(leave, (-face - origin[axis]) / direction[axis]);
    // The ray is inside only once it has entered on all axes, so the latest entry counts and gives
    // the normal.
    if (toFace <= enter) continue;
    enter = toFace;
    normal = {};
    normal[axis] = std::copysign(1.f, face);
  }
  if (enter < 0 || enter > leave) return std::nullopt;
  return Contact{enter, ray.At(enter), box.pose.rotation * normal};
}

}  // namespace

Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

bool Alike(const Pose& a, const Pose& b) {
  // A quaternion and its negative are the same rotation, so the smaller of the two differences is
  // taken.
  const float turn = std::min(glm::length(a.rotation - b.rotation), glm::length(a.rotation + b.rotation));
  return glm::distance(a.position, b.position) < kRounding && turn < kRounding;
}

bool Alike(const Volume& a, const Volume& b) {
  return Alike(a.pose, b.pose) && glm::distance(a.halfSize, b.halfSize) < kRounding;
}

Contact Separation(const Volume& volume, const Volume& other) {
  const Volume part = PartNear(other, volume);
  const Shape shape(volume);
  const Shape otherShape(part);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(shape.Get(), otherShape.Get(), &simplex, &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ToBullet(volume.pose);
  input.m_transformB = ToBullet(part.pose);
  btPointCollector found;
  detector.getClosestPoints(input, found, nullptr);
  // It finds no direction between shapes whose cores coincide.
  if (!found.m_hasResult) return {-volume.halfSize.x - other.halfSize.x, volume.pose.position, kRight};
  return {found.m_distance, FromBullet(found.m_pointInWorld), FromBullet(found.m_normalOnBInWorld)};
}

bool Overlap(const Volume& volume, const Volume& other) {
  // `Separation` trims only its second volume, so the first is trimmed here.
  return Separation(PartNear(volume, other), other).distance < -kTouching;
}

std::optional<Contact> Sweep(Volume moving, Vec3 direction, float length, const Volume& other, float gap) {
  const Vec3 start = moving.pose.position;
  float gone = 0;
  // Both are convex, so advancing to the plane that separates them never goes too far.
  for (int i = 0;; ++i) {
    const Contact contact = Separation(moving, other);
    // How much of each unit travelled goes towards the surface: 1 head-on, 0.5 at 60 degrees from
    // the normal.
    const float closing = -glm::dot(direction, contact.normal);
    // Moving away or along is no hit, even when already touching, so a mover can leave a wall or
    // slide on it.
    if (closing < kGrazing) return std::nullopt;
    const float room = contact.distance - gap;
    // When the advances run out, the place reached counts as the hit, which stops a mover early
    // instead of letting it through.
    if (room < kSweepPrecision || i == kSweepIterations) return Contact{gone, contact.point, contact.normal};
    // Head-on from 3 away with a gap of 0.01, the first advance is 2.99 and the next round finds
    // no room left. At a closing of 0.5, a room of 1 allows 2.
    gone += room / closing;
    if (gone > length) return std::nullopt;
    moving.pose.position = start + direction * gone;
  }
}

std::optional<Contact> Cast(const Ray& ray, float radius, float length, const Volume& other) {
  if (radius <= 0 && other.kind == Volume::Kind::Box) return RayOnBox(ray, length, other);
  const Volume sphere = Volume::Sphere(ray.origin, radius);
  // A sphere that starts inside something does not hit it, just as a plain ray does not hit the
  // box it starts in.
  if (Separation(sphere, other).distance < 0) return std::nullopt;
  return Sweep(sphere, ray.direction, length, other);
}

}  // namespace aisle::bullet
