/*
 * Forwards surfaces, obstacles and agents to the NavigationWorld that the application holds, if it
 * holds one. Components are added when enabled and removed when disabled, and between the two an
 * agent's orders and questions pass straight to that world. Without a world the calls still work:
 * agents stand still, paths are empty and no nearest point is found.
 */
#include "platform/application.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics.h"
#include "platform/scene/scenes.h"

namespace aisle {
namespace {

NavigationWorld* World() { return App().Find<NavigationWorld>(); }

// The fallback leaves velocity zero and walking false, so an agent that is off reads as having
// arrived where it stands.
NavigationWorld::AgentState StateOf(const NavAgent& agent) {
  if (agent.Live() && World()) return World()->StateOf(agent);
  return {.destination = agent.Object().Position()};
}

// Geometry to build on must stay put, so a collider is left out when a body, obstacle, character
// or agent could move it.
bool IsFixed(const Collider& collider) {
  const SceneObject& object = collider.Object();
  return !collider.Body() && !object.Get<NavObstacle>() && !object.Get<CharacterController>() &&
         !object.ComponentAbove<NavAgent>();
}

}  // namespace

void NavSurface::Rebuild() {
  if (Live() && World()) World()->Add(*this);
}

std::vector<Volume> NavSurface::Sources() const {
  std::vector<Volume> sources;
  for (const auto& collider : Scenes::FindAll<Collider>()) {
    const bool solid = collider->Enabled() && !collider->IsTrigger();
    if (solid && m_Layers.Has(collider->Object().GetLayer()) && IsFixed(*collider)) {
      sources.push_back(collider->WorldVolume());
    }
  }
  return sources;
}

void NavSurface::OnEnable() { Rebuild(); }

void NavSurface::OnDisable() {
  if (World()) World()->Remove(*this);
}

void NavObstacle::SetBox(Vec3 size, Vec3 centre) {
  m_Size = size;
  m_Centre = centre;
  if (Live()) OnMoved();
}

Volume NavObstacle::WorldVolume() const {
  // A mirrored object has a negative scale; abs keeps the size positive, so 2 at scale -3 gives 6.
  return Volume::Box(Object().ToWorld(m_Centre), glm::abs(m_Size * Object().Scale()), Object().Rotation());
}

void NavObstacle::OnEnable() {
  if (World()) World()->Add(*this);
}

void NavObstacle::OnDisable() {
  if (World()) World()->Remove(*this);
}

void NavObstacle::OnMoved() {
  if (World()) World()->Changed(*this);
}

void NavAgent::SetDestination(Vec3 target) {
  if (Live() && World()) World()->Send(*this, target);
}

Vec3 NavAgent::Destination() const { return StateOf(*this).destination; }

bool NavAgent::IsWalking() const { return StateOf(*this).walking; }

Vec3 NavAgent::Velocity() const { return StateOf(*this).velocity; }

std::vector<Vec3> NavAgent::PathCorners() const {
  const auto state = StateOf(*this);
  // Worked out afresh from where the agent is now, so corners already passed are not in it.
  return state.walking ? Navigation::FindPath(Object().Position(), state.destination) : std::vector<Vec3>();
}

void NavAgent::Stop() {
  if (Live() && World()) World()->Stop(*this);
}

void NavAgent::Warp(Vec3 position) {
  Object().SetPosition(position);
  Stop();
}

void NavAgent::OnEnable() {
  if (World()) World()->Add(*this);
}

void NavAgent::OnDisable() {
  if (World()) World()->Remove(*this);
}

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) {
  return World() ? World()->FindPath(from, to) : std::vector<Vec3>();
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point) {
  return World() ? World()->NearestPoint(point) : std::nullopt;
}

}  // namespace aisle
