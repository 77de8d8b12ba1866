#include "backend/recast/recast_navigation.h"

#include "backend/recast/walker.h"
#include "platform/application.h"

namespace aisle::recast {
namespace {

/// An obstacle that keeps moving is cut out afresh this often, in seconds, unless a new way is asked for.
constexpr float kFollowInterval = 0.25f;

class RecastWorld final : public NavigationWorld, public Referable {
 public:
  RecastWorld() { App().On(Phase::Navigation).Add(this, &RecastWorld::Step); }

  void Add(NavSurface& surface) override { SetSurface(&surface); }
  void Remove(NavSurface& surface) override {
    if (m_Surface == &surface) SetSurface(nullptr);
  }

  void Add(NavObstacle& obstacle) override {
    m_Obstacles.push_back({&obstacle});
    m_Outdated = true;
  }

  void Changed(NavObstacle& obstacle) override {
    const auto found = std::ranges::find(m_Obstacles, &obstacle, &Obstacle::component);
    if (found != m_Obstacles.end()) found->stale = m_ObstacleMoved = true;
  }

  void Remove(NavObstacle& obstacle) override {
    const auto found = std::ranges::find(m_Obstacles, &obstacle, &Obstacle::component);
    if (found == m_Obstacles.end()) return;
    if (m_Mesh) m_Mesh->Plan().RemoveBlocker(found->cut);
    m_Obstacles.erase(found);
    m_Outdated = true;
  }

  void Add(NavAgent& agent) override { m_WalkerOrder.push_back(&m_Walkers.try_emplace(&agent, agent).first->second); }
  void Remove(NavAgent& agent) override {
    std::erase(m_WalkerOrder, Find(agent));
    m_Walkers.erase(&agent);
  }

  void Send(const NavAgent& agent, Vec3 target) override {
    if (Walker* walker = Find(agent)) walker->Send(target, CurrentMesh());
  }

  void Stop(const NavAgent& agent) override {
    if (Walker* walker = Find(agent)) walker->Stop();
  }

  AgentState StateOf(const NavAgent& agent) override {
    Walker* walker = Find(agent);
    if (!walker) return {};
    if (m_Outdated && walker->State().walking) CurrentMesh();
    walker->FollowObject(m_Mesh.get());
    return walker->State();
  }

  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) override {
    const auto route = CurrentMesh() ? m_Mesh->FindRoute(Flat(from), Flat(to)) : std::nullopt;
    return route ? m_Mesh->Corners(*route) : std::vector<Vec3>();
  }

  std::optional<Vec3> NearestPoint(Vec3 point) override {
    const auto spot = CurrentMesh() ? m_Mesh->Nearest(Flat(point)) : std::nullopt;
    return spot ? std::optional(m_Mesh->Plan().Lift(spot->point)) : std::nullopt;
  }

 private:
  struct Obstacle {
    NavObstacle* component = nullptr;
    Footprint cut{};  ///< What the plan holds of it.
    bool stale = true;
  };

  void Step() {
    m_SinceRefresh += Time::Delta(Clock::Real);
    if (m_Outdated || m_SinceRefresh >= kFollowInterval) CurrentMesh();
    if (!m_Mesh || Time::Delta() <= 0) return;
    m_Crowd.clear();
    for (Walker* walker : m_WalkerOrder) {
      walker->FollowObject(m_Mesh.get());
      if (walker->IsInTheWay()) m_Crowd.push_back(walker->AsFigure());
    }
    for (Walker* walker : m_WalkerOrder) walker->Advance(Time::Delta(), *m_Mesh, m_Crowd, m_Avoidance);
  }

  Walker* Find(const NavAgent& agent) {
    const auto found = m_Walkers.find(&agent);
    return found == m_Walkers.end() ? nullptr : &found->second;
  }

  void SetSurface(NavSurface* surface) {
    m_Surface = surface;
    m_Mesh.reset();
    for (Obstacle& obstacle : m_Obstacles) obstacle = {obstacle.component};
    m_Outdated = true;
  }

  /// With every change so far in it, and every walk adjusted to them. Null without a surface.
  WalkMesh* CurrentMesh() {
    if (!m_Outdated && !m_ObstacleMoved) return m_Mesh.get();
    m_Outdated = m_ObstacleMoved = false;
    m_SinceRefresh = 0;
    // Into ground that was there before: whoever stands there now is in the way. The first cuts into new ground are
    // how the scene is laid out, and move nobody.
    std::vector<Footprint> newlyCut;
    if (m_Surface && !m_Surface->m_Bounds.Empty()) {
      const bool newGround = !m_Mesh;
      if (newGround) m_Mesh = std::make_unique<WalkMesh>(*m_Surface);
      for (Obstacle& obstacle : m_Obstacles) {
        if (Cut(obstacle, m_Mesh->Plan()) && !newGround) newlyCut.push_back(obstacle.cut);
      }
      if (!m_Mesh->Refresh()) return m_Mesh.get();
    }
    for (Walker* walker : m_WalkerOrder) {
      walker->Replan(m_Mesh.get());
      if (m_Mesh) walker->Reconsider(*m_Mesh, newlyCut);
    }
    return m_Mesh.get();
  }

  /// True when it now covers ground that it did not before.
  static bool Cut(Obstacle& obstacle, FloorPlan& plan) {
    if (!std::exchange(obstacle.stale, false)) return false;
    const Volume volume = obstacle.component->WorldVolume();
    const Footprint footprint = plan.IsOverhead(volume) ? Footprint() : Footprint::Of(volume);
    if (footprint == obstacle.cut) return false;
    plan.RemoveBlocker(std::exchange(obstacle.cut, footprint));
    if (!footprint.Empty()) plan.AddBlocker(footprint);
    return !footprint.Empty();
  }

  NavSurface* m_Surface = nullptr;
  std::unique_ptr<WalkMesh> m_Mesh;
  std::vector<Obstacle> m_Obstacles;
  bool m_Outdated = false;
  bool m_ObstacleMoved = false;
  float m_SinceRefresh = 0;

  std::unordered_map<const NavAgent*, Walker> m_Walkers;
  std::vector<Walker*> m_WalkerOrder;  ///< Going through the map would make a run depend on addresses.
  std::vector<Figure> m_Crowd;
  Avoidance m_Avoidance;
};

}  // namespace
}  // namespace aisle::recast

void aisle::InstallRecastNavigation() { App().Provide<NavigationWorld>(std::make_unique<recast::RecastWorld>()); }
