#include "core/people/give_way.h"

#include "platform/clock.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/scene/scene_object.h"

namespace aisle {
namespace {

Vec2 Ground(Vec3 point) { return {point.x, point.z}; }

}  // namespace

GiveWay::GiveWay(NavAgent& agent) : m_Agent(&agent), m_Speed(agent.Speed()) {}

GiveWay::~GiveWay() {
  LetThrough(false);
  if (m_Agent && m_Agent->Speed() == m_SetTo) m_Agent->SetSpeed(m_Speed);
}

bool GiveWay::SpaceNear(const SceneObject& person, Vec2 here) {
  const PersonalSpace* space = PersonalSpace::Find();
  return space && space->Live() && std::abs(space->Object().Position().y - person.Position().y) < space->m_Height &&
         glm::distance(Ground(space->Object().Position()), here) < kNoticeDistance;
}

void GiveWay::SetPace(float pace) {
  if (m_Agent->Speed() != m_SetTo) m_Speed = m_Agent->Speed();
  m_Pace = pace;
  m_SetTo = m_Speed * pace;
  m_Agent->SetSpeed(m_SetTo);
}

void GiveWay::Update(Vec3 target) {
  if (!m_Agent) return;
  SceneObject& person = m_Agent->Object();
  const Vec2 here = Ground(person.Position());
  // The step round is over at the point passed by, or as near to it as the agent can come (its destination, when
  // something stands on the point), or once the space is gone: a step round that waited for a point out of reach
  // would hold the walk for good.
  const bool aside = glm::distance(here, Ground(m_Aside)) <= m_Agent->StoppingDistance() + 0.15f ||
                     glm::distance(here, Ground(m_Agent->Destination())) <= m_Agent->StoppingDistance();
  if (m_SteppingAside && (aside || !SpaceNear(person, here))) {
    m_SteppingAside = false;
    m_Way = {};
    m_Agent->SetDestination(target);
  }
  const PersonalSpace* space = PersonalSpace::Find();
  const bool near = SpaceNear(person, here);
  m_SameSideFor -= Time::Delta();
  if (!near) {
    m_Waited = m_StandingOff = m_WaitedBeside = 0;
    LetThrough(false);
    Resume(target);
    if (m_Pace != 1 || m_Agent->Speed() != m_SetTo) SetPace(1);
    return;
  }
  // The way it is going, as its velocity shows; while it stands, the way it went last, or else towards where it goes.
  // (A path asked for afresh would cost as much as the walks themselves.)
  const Vec2 velocity = Ground(m_Agent->Velocity());
  const Vec2 toDestination = Ground(m_Agent->Destination()) - here;
  if (glm::length(velocity) > 0.1f) {
    m_Way = velocity / glm::length(velocity);
  } else if (m_Way == Vec2(0) && glm::length(toDestination) > 1e-3f) {
    m_Way = toDestination / glm::length(toDestination);
  }
  const float leg = m_Way == Vec2(0) ? 0.f : glm::length(toDestination);
  const Vec2 centre = Ground(space->Object().Position());
  const float clear = m_Agent->m_Radius + space->m_Radius + kMargin;
  float pace = 1;
  if (m_StandingOff >= (space->m_Pressing ? kPatienceWhenPressed : kPatience)) {
    if (m_Pace != 1 || m_Agent->Speed() != m_SetTo) SetPace(1);
    GoOn(target, *space, centre, here);
    return;
  }
  // From the first wait on, while the space stays near.
  if (m_StandingOff > 0 || m_Waited > 0) m_StandingOff += Time::Delta();
  if (leg > 1e-3f && !m_SteppingAside) {
    const Vec2 way = m_Way;
    const Vec2 toSpace = centre - here;
    const float ahead = glm::dot(toSpace, way);
    const float across = way.x * toSpace.y - way.y * toSpace.x;
    // In the way: ahead, within a body's breadth of the line walked, and before this leg ends beyond it.
    if (ahead > 0 && std::abs(across) < clear && ahead - clear < leg && OnTheSameSide(centre, here)) {
      pace = std::clamp((ahead - kKeepClear) / (kSlowFrom - kKeepClear), 0.f, 1.f);
      // A creep would never quite get there, nor count as standing.
      if (pace < 0.1f) pace = 0;
      if (pace == 0) {
        m_Waited += Time::Delta();
        if (m_Waited >= kWaitBeforeStepping && StepAside(centre, way, across, clear)) {
          m_Waited = 0;
          pace = 1;
        }
      }
    } else {
      m_Waited = 0;
    }
  }
  // Too close already (the space came up to it, or moved into the way round it): it comes no closer.
  if (glm::distance(centre, here) < clear && leg > 1e-3f && glm::dot(centre - here, m_Way) > 0 &&
      OnTheSameSide(centre, here)) {
    pace = 0;
  }
  if (pace != m_Pace || m_Agent->Speed() != m_SetTo) SetPace(pace);
}

void GiveWay::GoOn(Vec3 target, const PersonalSpace& space, Vec2 centre, Vec2 here) {
  const float clear = m_Agent->m_Radius + space.m_Radius + kMargin;
  if (glm::distance(Ground(target), centre) < clear && m_WaitedBeside < kPatience) {
    // It wants the very spot where the space stands: it comes as near as it may and waits there, and in the end goes
    // on to its target, as every walk must.
    LetThrough(false);
    if (m_EndingBeside) {
      m_WaitedBeside += Time::Delta();
      return;
    }
    m_EndingBeside = true;
    m_SteppingAside = false;
    const Vec2 from = here - centre;
    const Vec2 away = glm::length(from) > 1e-3f ? from / glm::length(from) : -m_Way;
    const Vec2 beside = centre + away * clear;
    const Vec3 person = m_Agent->Object().Position();
    const auto ground = Navigation::NearestPoint({beside.x, person.y, beside.y});
    m_Agent->SetDestination(ground && glm::distance(Ground(*ground), centre) >= clear - 0.05f ? *ground : person);
    return;
  }
  Resume(target);
  // Through the space while it lies ahead and they are about to touch, and on until they no longer overlap: solid
  // again at once, it would push the player back the way it came.
  const float apart = glm::distance(centre, here);
  LetThrough(apart < clear && (glm::dot(centre - here, m_Way) > 0 || apart < m_Agent->m_Radius + space.m_Radius));
}

void GiveWay::Resume(Vec3 target) {
  if (!std::exchange(m_EndingBeside, false)) return;
  m_Agent->SetDestination(target);
}

void GiveWay::LetThrough(bool through) {
  if (through == m_LettingThrough) return;
  if (through) {
    Collider* body = m_Agent ? m_Agent->Object().Get<Collider>() : nullptr;
    if (!body || body->IsTrigger()) return;
    m_Body = body;
    body->SetTrigger(true);
  } else if (m_Body) {
    m_Body->SetTrigger(false);
  }
  m_LettingThrough = through;
}

bool GiveWay::OnTheSameSide(Vec2 space, Vec2 here) {
  // Across a counter or a shelf the space is in nobody's way. Walking round is what shows it; asked again now and then.
  if (m_SameSideFor > 0) return m_SameSide;
  m_SameSideFor = kSameSideCheck;
  const float height = m_Agent->Object().Position().y;
  const auto corners = Navigation::FindPath({here.x, height, here.y}, {space.x, height, space.y});
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(Ground(corners[i - 1]), Ground(corners[i]));
  const float straight = glm::distance(here, space);
  m_SameSide =
      !corners.empty() && glm::distance(Ground(corners.back()), space) < 0.6f && length < straight * 1.3f + 0.3f;
  return m_SameSide;
}

bool GiveWay::StepAside(Vec2 space, Vec2 way, float across, float clear) {
  const Vec2 side(-way.y, way.x);  // To the left of the way.
  // Round the side it is further from, and else round the other.
  const float first = across > 0 ? -1.f : 1.f;
  const float height = m_Agent->Object().Position().y;
  for (const float sign : {first, -first}) {
    const Vec2 wanted = space + side * (sign * kStepAside);
    const auto ground = Navigation::NearestPoint({wanted.x, height, wanted.y});
    // Squeezed by a wall, the point may be nearer, but it must still leave room to pass.
    if (!ground || glm::dot(Ground(*ground) - space, side * sign) < clear + 0.05f) continue;
    if (glm::distance(Ground(*ground), space) < clear + 0.1f) continue;
    return Detour(*ground);
  }
  // No way round: once it has waited a while, it backs off to make room, as people do in a narrow aisle.
  if (m_Waited < kWaitBeforeBackingOff) return false;
  const Vec2 back = Ground(m_Agent->Object().Position()) - way * kBackOff;
  const auto ground = Navigation::NearestPoint({back.x, height, back.y});
  if (!ground ||
      glm::distance(Ground(*ground), space) < glm::distance(Ground(m_Agent->Object().Position()), space) + 0.3f) {
    return false;
  }
  return Detour(*ground);
}

bool GiveWay::Detour(Vec3 point) {
  m_Aside = point;
  m_SteppingAside = true;
  m_Way = {};
  m_Agent->SetDestination(m_Aside);
  return true;
}

}  // namespace aisle
