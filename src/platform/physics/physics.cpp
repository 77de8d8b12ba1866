/*
 * Connects colliders, characters, bodies and queries to the PhysicsWorld that the application
 * holds, if any. Values are stored before Changed reports them, and Changed passes them on only
 * while the component is live; shapes are computed on demand from the object's pose and scale. A
 * character's move is worked out by the world and applied here. Without a world, queries find
 * nothing and moves do nothing.
 */
#include "platform/application.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene_object.h"

namespace aisle {
namespace {

constexpr int kLayerCount = 32;

// Holds the pairs that do not meet, rather than those that do, so that empty masks mean that every
// layer meets.
struct LayerMatrix {
  std::array<LayerMask, kLayerCount> apart;
};

PhysicsWorld* World() { return App().Find<PhysicsWorld>(); }

}  // namespace

Bounds Volume::Extent() const {
  if (kind == Kind::Box) return Bounds{-halfSize, halfSize}.Transformed(Compose(pose.position, pose.rotation));
  // The capsule's inner segment reaches halfSize.y - halfSize.x from the centre, and the caps add
  // the radius on every axis. Upright, with radius 0.5 and half height 1, the reach is (0.5, 1,
  // 0.5).
  const Vec3 reach = glm::abs(pose.rotation * kUp) * (halfSize.y - halfSize.x) + halfSize.x;
  return {pose.position - reach, pose.position + reach};
}

// Colliders.

Collider& Collider::SetTrigger(bool trigger) {
  m_Trigger = trigger;
  Changed();
  return *this;
}

Collider& Collider::SetCentre(Vec3 centre) {
  m_Centre = centre;
  Changed();
  return *this;
}

RigidBody* Collider::Body() const { return Object().ComponentAbove<RigidBody>(); }

void Collider::Changed() {
  if (Live() && World()) World()->Changed(*this);
}

void Collider::OnEnable() {
  if (World()) World()->Add(*this);
}

void Collider::OnDisable() {
  if (World()) World()->Remove(*this);
}

BoxCollider& BoxCollider::SetSize(Vec3 size) {
  m_Size = size;
  Changed();
  return *this;
}

Volume BoxCollider::WorldVolume() const {
  return Volume::Box(Object().ToWorld(Centre()), glm::abs(m_Size * Object().Scale()), Object().Rotation());
}

SphereCollider& SphereCollider::SetRadius(float radius) {
  m_Radius = radius;
  Changed();
  return *this;
}

Volume SphereCollider::WorldVolume() const {
  const Vec3 scale = glm::abs(Object().Scale());
  // A sphere can't be stretched, so the largest axis wins: radius 0.5 at scale (1, 2, -3) becomes
  // 1.5.
  const float radius = m_Radius * std::max({scale.x, scale.y, scale.z});
  return {Volume::Kind::Capsule, {Object().ToWorld(Centre()), Object().Rotation()}, Vec3(radius)};
}

CapsuleCollider& CapsuleCollider::SetRadius(float radius) {
  m_Radius = radius;
  Changed();
  return *this;
}

CapsuleCollider& CapsuleCollider::SetHeight(float height) {
  m_Height = height;
  Changed();
  return *this;
}

Volume CapsuleCollider::WorldVolume() const {
  const Vec3 scale = glm::abs(Object().Scale());
  const float radius = m_Radius * std::max(scale.x, scale.z);
  // The half height never drops below the radius, which would give Extent a negative segment.
  // Radius 0.5 and height 2 at scale (3, 1, 1) give radius 1.5 and half height 1.5, a sphere.
  const Vec3 halfSize{radius, std::max(radius, m_Height * scale.y / 2), radius};
  return {Volume::Kind::Capsule, {Object().ToWorld(Centre()), Object().Rotation()}, halfSize};
}

// The character.

void CharacterController::Move(Vec3 motion) {
  if (!Live() || !World()) return;
  const CharacterMove move = World()->Walk(*this, motion);
  m_Grounded = move.grounded;
  // A frame without length gives zero velocity instead of a division by zero.
  m_Velocity = Time::Delta() > 0 ? move.travelled / Time::Delta() : Vec3();
  if (move.travelled != Vec3()) Object().SetPosition(Object().Position() + move.travelled);
  // Listeners hear of hits after the position is set. One may destroy another listener or a
  // collider, so both references are tested again before each call.
  for (const auto& listener : Object().Components<CharacterHitListener>()) {
    for (const CharacterHit& hit : move.hits) {
      if (listener && hit.collider) listener->OnCharacterHit(hit);
    }
  }
}

Volume CharacterController::WorldVolume() const {
  Volume volume = CapsuleCollider::WorldVolume();
  // Dropping the rotation keeps the capsule upright; its centre still turns with the object.
  volume.pose.rotation = {};
  return volume;
}

void CharacterController::OnDisable() {
  m_Velocity = {};
  Collider::OnDisable();
}

// Bodies.

RigidBody& RigidBody::SetMass(float mass) {
  m_Mass = mass;
  Changed();
  return *this;
}

RigidBody& RigidBody::SetKinematic(bool kinematic) {
  m_Kinematic = kinematic;
  // Cleared directly, because SetVelocity and SetAngularVelocity do nothing once the body is
  // kinematic.
  if (kinematic) m_Velocity = m_AngularVelocity = {};
  Changed();
  return *this;
}

RigidBody& RigidBody::SetInterpolated(bool interpolated) {
  m_Interpolated = interpolated;
  return *this;
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (m_Kinematic) return;
  m_Velocity = velocity;
  Changed();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (m_Kinematic) return;
  m_AngularVelocity = velocity;
  Changed();
}

void RigidBody::OnEnable() {
  m_Sleeping = false;
  if (World()) World()->Add(*this);
}

void RigidBody::OnDisable() {
  m_Velocity = m_AngularVelocity = {};
  if (World()) World()->Remove(*this);
}

void RigidBody::Changed() {
  if (Live() && World()) World()->Changed(*this);
}

// Queries.

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
  return SphereCast(ray, 0, maxDistance, layers, triggers);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                          Triggers triggers) {
  const Vec3 direction = Normalized(ray.direction);
  // The world's Cast needs a unit direction, which a zero vector cannot give.
  if (!World() || direction == Vec3()) return std::nullopt;
  return World()->Cast({ray.origin, direction}, radius, maxDistance, layers, triggers);
}

std::vector<Ref<Collider>> Physics::Overlapping(const Volume& volume, LayerMask layers, Triggers triggers) {
  return World() ? World()->Overlapping(volume, layers, triggers) : std::vector<Ref<Collider>>();
}

bool Physics::AnyInSphere(Vec3 centre, float radius, LayerMask layers, Triggers triggers) {
  return !Overlapping(Volume::Sphere(centre, radius), layers, triggers).empty();
}

void Physics::SetLayersMeet(Layer layer, LayerMask others, bool meet) {
  auto& apart = App().State<LayerMatrix>().apart;
  // Each pair is written in both rows, so LayersMeeting gives the same answer from either side.
  const auto set = [&](Layer row, Layer column) {
    LayerMask& mask = apart[static_cast<size_t>(row)];
    mask = meet ? mask.Without(column) : mask.With(column);
  };
  for (int i = 0; i < kLayerCount; ++i) {
    const auto other = static_cast<Layer>(i);
    if (!others.Has(other)) continue;
    set(layer, other);
    set(other, layer);
  }
}

LayerMask Physics::LayersMeeting(Layer layer) {
  return LayerMask::All().Without(App().State<LayerMatrix>().apart[static_cast<size_t>(layer)]);
}

}  // namespace aisle
