/*
 * Runs rigid bodies in a Bullet world and ties the life of each collision object to a C++ object.
 * A derived constructor builds its shapes with AddShape and then calls Enter, which puts the
 * object in the world; the base destructor takes it out again. Every solid keeps a reference to
 * the simulation's Engine, so the simulation must be destroyed after them. Entering, teleporting
 * and leaving all wake what lies near, because a sleeping body would not notice the change.
 */
#include "backend/bullet/simulation.h"

#include <btBulletDynamicsCommon.h>

#include "backend/bullet/convert.h"
#include "platform/physics/queries.h"

namespace aisle::bullet {
namespace {

constexpr float kFriction = 0.8f;  // A pair's friction is the product of both.
constexpr float kLinearDamping = 0.02f;
constexpr float kAngularDamping = 0.2f;
constexpr float kRestingSpeed = 0.1f;
constexpr float kRestingSpin = 0.3f;  // Radians a second.
constexpr float kSmallestHalfSize = 0.002f;
constexpr float kWakingDistance = 0.02f;
/// Steps are divided until nothing goes further than this in one, so that nothing passes through a thin wall.
constexpr float kLongestStride = 0.08f;
constexpr float kTopSpeed = 30;
constexpr int kSolverIterations = 12;
constexpr int kPooledContacts = 512;

// Two fixed objects never pair, and otherwise a's group must be in b's mask. The mask of a is not
// looked at, so the table of layers that meet has to be symmetric.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const auto fixed = [](const btBroadphaseProxy* proxy) {
      return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
    };
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(fixed(a) && fixed(b));
  }
};

struct Waker : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    // Bullet's activate() passes over static objects, so fixed solids keep their sleeping state.
    static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
    return true;
  }
};

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

}  // namespace

struct Simulation::Engine {
  PairFilter filter;
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Last, because it takes pointers to the members above and must be destroyed before them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() : m_Engine(std::make_unique<Engine>()) {
  btDiscreteDynamicsWorld& world = m_Engine->world;
  world.setGravity(ToBullet(-kUp * Physics::kGravity));
  // Only active objects get new bounds in a step, which is why Teleport updates them by hand.
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setOverlapFilterCallback(&m_Engine->filter);
  world.getDispatchInfo().m_deterministicOverlappingPairs = true;
  world.getSolverInfo().m_numIterations = kSolverIterations;
}

Simulation::~Simulation() = default;

void Simulation::Step(float seconds) {
  auto& bodies = m_Engine->world.getNonStaticRigidBodies();
  int divisions = 0;
  for (int i = 0; i < bodies.size(); ++i) {
    btRigidBody& body = *bodies[i];
    if (!body.isActive()) continue;
    const float speed = body.getLinearVelocity().length();
    if (speed > kTopSpeed) body.setLinearVelocity(body.getLinearVelocity() * (kTopSpeed / speed));
    // At speed 12 and a sixtieth of a second a body goes 0.2, which is 2.5 strides, so the step is
    // cut into 1 + 2 = 3.
    divisions = std::max(divisions, 1 + static_cast<int>(std::min(speed, kTopSpeed) * seconds / kLongestStride));
  }
  // With no body awake, divisions is still 0 and the world is not stepped. Zero substeps make
  // Bullet take the given time as one step, not slice it into fixed ones of its own.
  for (int i = 0; i < divisions; ++i) m_Engine->world.stepSimulation(seconds / static_cast<float>(divisions), 0);
}

Solid::Solid(Simulation& simulation) : m_Engine(*simulation.m_Engine) {}

Solid::~Solid() {
  WakeNeighbours();
  // The world holds a plain pointer, so the object must leave it before m_Object and m_Shapes are
  // freed.
  m_Engine.world.removeCollisionObject(m_Object.get());
}

btCollisionShape& Solid::AddShape(const Volume& volume) {
  const Vec3 half = glm::max(volume.halfSize, kSmallestHalfSize);
  if (volume.kind == Volume::Kind::Box) return *m_Shapes.emplace_back(new btBoxShape(ToBullet(half)));
  if (half.y <= half.x) return *m_Shapes.emplace_back(new btSphereShape(half.x));
  // Bullet's capsule height leaves out the round ends: half sizes of 0.3 and 0.9 give radius 0.3
  // and height 2 * 0.6 = 1.2, so 1.8 in all.
  return *m_Shapes.emplace_back(new btCapsuleShape(half.x, 2 * (half.y - half.x)));
}

void Solid::Enter(std::unique_ptr<btCollisionObject> object, Layer layer) {
  m_Object = std::move(object);
  m_Object->setFriction(kFriction);
  const auto group = static_cast<int>(LayerMask(layer).Bits());
  const auto mask = static_cast<int>(Physics::LayersMeeting(layer).Bits());
  if (btRigidBody* body = btRigidBody::upcast(m_Object.get())) {
    m_Engine.world.addRigidBody(body, group, mask);
  } else {
    m_Engine.world.addCollisionObject(m_Object.get(), group, mask);
  }
  WakeNeighbours();
}

// Wakes the surroundings twice: first those at the old place, which may have rested on the solid,
// then those at the new one.
void Solid::Teleport(const Pose& pose) {
  WakeNeighbours();
  m_Object->setWorldTransform(ToBullet(pose));
  m_Object->setInterpolationWorldTransform(ToBullet(pose));
  m_Engine.world.updateSingleAabb(m_Object.get());
  WakeNeighbours();
}

void Solid::WakeNeighbours() {
  btVector3 min;
  btVector3 max;
  m_Object->getCollisionShape()->getAabb(m_Object->getWorldTransform(), min, max);
  const btVector3 margin = ToBullet(Vec3(kWakingDistance));
  Waker waker;
  m_Engine.broadphase.aabbTest(min - margin, max + margin, waker);
}

FixedSolid::FixedSolid(Simulation& simulation, const Volume& volume, Layer layer) : Solid(simulation) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(&AddShape(volume));
  object->setWorldTransform(ToBullet(volume.pose));
  // Asleep, it is skipped when a step refreshes bounds, and sleeping bodies that rest on it are
  // not tested against it.
  object->setActivationState(ISLAND_SLEEPING);
  Enter(std::move(object), layer);
}

LooseSolid::LooseSolid(Simulation& simulation, std::span<const Volume> parts, float mass, const Pose& pose, Layer layer)
    : Solid(simulation), m_MassFrame(parts.front().pose) {
  // AddCompound also replaces m_MassFrame, so the shape must be made before the start transform is
  // worked out.
  btCollisionShape& shape = parts.size() == 1 ? AddShape(parts.front()) : AddCompound(parts);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
  shape.calculateLocalInertia(mass, info.m_localInertia);
  info.m_startWorldTransform = ToBullet(pose) * ToBullet(m_MassFrame);
  info.m_linearDamping = kLinearDamping;
  info.m_angularDamping = kAngularDamping;
  info.m_linearSleepingThreshold = kRestingSpeed;
  info.m_angularSleepingThreshold = kRestingSpin;
  Enter(std::make_unique<btRigidBody>(info), layer);
}

// Bullet takes a body's origin as its centre of mass, so the parts are shifted to put the middle
// of their common bounds there. Parts that span 0 to 1 and 1 to 3 have their middle at 1.5, and
// the first, centred on 0.5, is stored at -1.
btCollisionShape& LooseSolid::AddCompound(std::span<const Volume> parts) {
  Bounds whole;
  for (const Volume& part : parts) whole.Add(part.Extent());
  m_MassFrame = {whole.Centre(), {}};
  auto compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
  for (const Volume& part : parts) {
    compound->addChildShape(ToBullet(Pose{part.pose.position - whole.Centre(), part.pose.rotation}), &AddShape(part));
  }
  return *m_Shapes.emplace_back(std::move(compound));
}

btRigidBody& LooseSolid::Body() const { return *btRigidBody::upcast(m_Object.get()); }

Pose LooseSolid::CurrentPose() const {
  // Undoes the m_MassFrame factor that the constructor and SetPose multiply in.
  return FromBullet(m_Object->getWorldTransform() * ToBullet(m_MassFrame).inverse());
}

void LooseSolid::SetPose(const Pose& pose) {
  Teleport(FromBullet(ToBullet(pose) * ToBullet(m_MassFrame)));
  // The inertia tensor in world space depends on the rotation, which has just changed.
  Body().updateInertiaTensor();
}

Vec3 LooseSolid::Velocity() const { return FromBullet(Body().getLinearVelocity()); }

Vec3 LooseSolid::AngularVelocity() const { return glm::degrees(FromBullet(Body().getAngularVelocity())); }

void LooseSolid::SetVelocities(Vec3 velocity, Vec3 angularVelocity) {
  Body().setLinearVelocity(ToBullet(velocity));
  Body().setAngularVelocity(ToBullet(glm::radians(angularVelocity)));
  // Bullet's setters leave a sleeping body asleep, and it would not move.
  Body().activate();
}

bool LooseSolid::Sleeping() const { return !m_Object->isActive(); }

}  // namespace aisle::bullet
