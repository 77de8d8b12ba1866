#include "backend/recast/walker.h"

#include "platform/scene/scene_object.h"

namespace aisle::recast {
namespace {

constexpr float kSamePlace = 1e-3f;
/// The route has no corners nearer than this, so the last bit is a plain step.
constexpr float kLastStep = 0.02f;
constexpr float kClimbingSpeed = 1.5f;
constexpr float kLookAhead = 12;

// An agent that covers less than this share of its way in a watch slips through the others for a while.
constexpr float kWatchTime = 0.7f;
constexpr float kLeastProgress = 0.25f;
constexpr float kSlipTime = 1;
/// If it still stalls it has caught on a corner of the mesh, and steps this far past it.
constexpr float kPastASnag = 0.08f;
/// Should even that not help, so many times running, the walk ends where it is.
constexpr int kMostStalls = 8;

// An agent waits beside someone who stands on its destination, and in the end makes do with that place.
constexpr float kBeside = 0.85f;
constexpr float kElbowRoom = 0.2f;
constexpr float kPatience = 0.6f;

Vec2 Limited(Vec2 v, float length) { return glm::length(v) > length ? Normalized(v) * length : v; }

Vec2 FlatAt(const float* point) { return {point[0], point[2]}; }

}  // namespace

Walker::Walker(NavAgent& agent) : m_Agent(agent) {
  m_Corridor.init(WalkMesh::kLongestRoute);
  Stop();
}

void Walker::Send(Vec3 target, WalkMesh* mesh) {
  FollowObject(mesh);
  if (m_Walking && target == m_Target) return;
  if (!m_Walking) m_WatchedFor = m_Progress = 0;
  m_Target = target;
  m_Walking = true;
  m_WaitedFor = 0;
  Replan(mesh);
}

void Walker::Stop() {
  m_Planned = m_Target = m_Destination = m_Position = m_Agent.Object().Position();
  m_FallsShort = false;
  m_Velocity = {};
  Arrive();
}

void Walker::Arrive() {
  m_Walking = false;
  m_Wish = {};
  m_SlippingFor = 0;
  m_Stalls = 0;
  if (glm::distance(m_Position, m_Destination) > m_Agent.m_StoppingDistance) m_Destination = m_Position;
}

void Walker::Replan(WalkMesh* mesh, Vec2 headStart) {
  if (!m_Walking) return;
  const auto route = mesh ? mesh->FindRoute(Flat(m_Position) + headStart, Flat(m_Target)) : std::nullopt;
  if (!route) return Stop();
  const Vec3 start = OnMesh(route->start.point);
  const Vec3 end = OnMesh(route->end.point);
  m_Corridor.reset(route->start.polygon, &start.x);
  m_Corridor.setCorridor(&end.x, route->polygons.data(), static_cast<int>(route->polygons.size()));
  m_Planned = m_Destination = mesh->Plan().Lift(route->end.point);
  m_OffMesh = glm::distance(route->start.point, Flat(m_Position)) > kLastStep;
  m_FallsShort = glm::distance(route->end.point, Flat(m_Target)) > m_Agent.m_StoppingDistance;
}

void Walker::FollowObject(WalkMesh* mesh) {
  const Vec3 position = m_Agent.Object().Position();
  if (glm::distance(position, m_Position) <= kSamePlace) return;
  if (!m_Walking) return Stop();
  m_Position = position;
  Replan(mesh);
}

void Walker::Reconsider(WalkMesh& mesh, std::span<const Footprint> newObstacles) {
  if (m_Walking || m_Agent.m_PlanOnly) return;
  const float clearance = mesh.Plan().Clearance();
  const auto covers = [&](const Footprint& obstacle) { return obstacle.Grown(clearance).Contains(Flat(m_Position)); };
  const bool covered = std::ranges::any_of(newObstacles, covers);
  if (!covered && !m_FallsShort) return;
  const Vec3 destination = m_Destination;
  const Vec3 planned = m_Planned;
  m_Walking = true;
  m_WatchedFor = m_Progress = m_WaitedFor = 0;
  Replan(&mesh);
  // Unless the way now ends elsewhere, it stays where it made do.
  if (!m_Walking || covered || glm::distance(m_Planned, planned) > m_Agent.m_StoppingDistance) return;
  m_Destination = destination;
  Arrive();
}

Figure Walker::AsFigure() const { return {this, Flat(m_Position), m_Velocity, m_Wish, m_Agent.m_Radius, !m_Walking}; }

void Walker::Advance(float seconds, WalkMesh& mesh, std::span<const Figure> crowd, Avoidance& avoidance) {
  // The velocity outlasts a walk by one frame, so that one walk can flow into the next.
  if (!m_Walking || m_Agent.m_PlanOnly) {
    m_Velocity = {};
    return;
  }
  // Off the mesh, as under furniture just set down, it is never there yet.
  const auto arrived = [&] {
    return !m_OffMesh && glm::distance(m_Position, m_Destination) <= m_Agent.m_StoppingDistance;
  };
  if (arrived()) return Arrive();

  const float stride = std::min(m_Agent.m_Speed, glm::length(m_Velocity) + m_Agent.m_Acceleration * seconds) * seconds;
  if (glm::distance(Flat(m_Position), Flat(m_Destination)) <= std::max(stride, kLastStep)) {
    MoveTo(Flat(m_Destination), seconds, mesh.Plan());
    if (glm::distance(m_Position, m_Destination) <= kSamePlace) Arrive();
  } else if (m_OffMesh) {
    StepOntoMesh(seconds, mesh.Plan());
  } else {
    FollowRoute(seconds, mesh, crowd, avoidance);
  }
  if (arrived()) Arrive();
}

void Walker::StepOntoMesh(float seconds, const FloorPlan& plan) {
  const Vec2 way = FlatAt(m_Corridor.getPos()) - Flat(m_Position);
  const float stride = m_Agent.m_Speed * seconds;
  m_OffMesh = glm::length(way) > stride;
  m_Velocity = Normalized(way) * m_Agent.m_Speed;
  MoveTo(Flat(m_Position) + Limited(way, stride), seconds, plan);
}

void Walker::FollowRoute(float seconds, WalkMesh& mesh, std::span<const Figure> crowd, Avoidance& avoidance) {
  const Vec2 from = FlatAt(m_Corridor.getPos());
  const Vec2 toCorner = NextCorner(mesh) - from;
  const Vec2 heading = Normalized(toCorner);
  const float brakingSpeed = std::sqrt(2 * m_Agent.m_Acceleration * glm::distance(from, Flat(m_Destination)));
  const float speed = std::min(m_Agent.m_Speed, brakingSpeed);
  const float change = m_Agent.m_Acceleration * seconds;
  m_Wish = heading * speed;

  const auto neighbours = avoidance.Neighbours(AsFigure(), crowd);
  const bool waiting = IsSpotTaken(neighbours);
  if (waiting) {
    m_WaitedFor += seconds;
    m_Velocity -= Limited(m_Velocity, change);
  } else if (m_SlippingFor > 0) {
    m_Velocity = Limited(toCorner / seconds, std::min(speed, glm::length(m_Velocity) + change));
  } else {
    m_Velocity += Limited(Limited(avoidance.Steer(AsFigure(), neighbours), speed) - m_Velocity, change);
  }

  const Vec2 step = SlideBy(m_Velocity * seconds, mesh);
  MoveTo(from + step, seconds, mesh.Plan());
  if (m_WaitedFor > kPatience) return Arrive();
  if (!waiting) WatchProgress(seconds, glm::dot(step, heading), mesh);
}

Vec2 Walker::SlideBy(Vec2 motion, WalkMesh& mesh) {
  const Spot from{m_Corridor.getFirstPoly(), FlatAt(m_Corridor.getPos())};
  const Vec2 aside = Normalized(Vec2(motion.y, -motion.x)) * kSamePlace;
  // A move that ends on the border of two tiles, or crosses it where the other has no ground, may come out at any
  // nearby wall. So moves much like it are tried too, and the one that comes out nearest is made.
  std::optional<Vec3> best;
  float least = glm::length(motion);
  for (const Vec2 tried : {motion, motion + aside, motion - aside, Vec2(motion.x, 0), Vec2(0, motion.y)}) {
    const float miss = glm::distance(mesh.Slide(from, from.point + tried), from.point + motion);
    if (miss >= least) continue;
    best = OnMesh(from.point + tried);
    least = miss;
    if (miss < kSamePlace) break;
  }
  if (best) m_Corridor.movePosition(&best->x, mesh.Query(), mesh.Filter());
  return FlatAt(m_Corridor.getPos()) - from.point;
}

Vec2 Walker::NextCorner(WalkMesh& mesh) {
  constexpr int kCorners = 4;
  Vec3 corners[kCorners];
  unsigned char flags[kCorners];
  dtPolyRef polygons[kCorners];
  const int count = m_Corridor.findCorners(&corners[0].x, flags, polygons, kCorners, mesh.Query(), mesh.Filter());
  if (count == 0) return Flat(m_Destination);
  if (count > 1) m_Corridor.optimizePathVisibility(&corners[1].x, kLookAhead, mesh.Query(), mesh.Filter());
  return Flat(corners[0]);
}

bool Walker::IsSpotTaken(std::span<const Figure> neighbours) const {
  if (glm::distance(m_Position, m_Destination) > kBeside) return false;
  return std::ranges::any_of(neighbours, [&](const Figure& other) {
    const float touching = m_Agent.m_Radius + other.radius;
    return other.standing &&
           glm::distance(other.position, Flat(m_Destination)) < touching - m_Agent.m_StoppingDistance &&
           glm::distance(other.position, Flat(m_Position)) < touching + kElbowRoom;
  });
}

void Walker::WatchProgress(float seconds, float progress, WalkMesh& mesh) {
  m_SlippingFor = std::max(0.f, m_SlippingFor - seconds);
  m_WatchedFor += seconds;
  m_Progress += progress;
  if (m_WatchedFor < kWatchTime) return;
  m_Stalls = m_Progress < kLeastProgress * m_Agent.m_Speed * m_WatchedFor ? m_Stalls + 1 : 0;
  m_WatchedFor = m_Progress = 0;
  if (m_Stalls == 0) return;
  if (m_Stalls > kMostStalls) return Stop();
  m_SlippingFor = kSlipTime;
  Replan(&mesh, m_Stalls > 1 ? Normalized(m_Wish) * kPastASnag : Vec2());
}

void Walker::MoveTo(Vec2 point, float seconds, const FloorPlan& plan) {
  const float height = MoveTowards(m_Position.y, plan.Lift(point).y, kClimbingSpeed * seconds);
  m_Position = m_Agent.Object().SetPosition({point.x, height, point.y}).Position();
}

}  // namespace aisle::recast
