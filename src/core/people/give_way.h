#pragma once

// How people on foot keep out of the player's way.

#include "core/singleton.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace aisle {

class Collider;
class SceneObject;
class NavAgent;

/// The room that someone stands in, which the walkers of the scene do not walk into. The player carries one.
class PersonalSpace : public Singleton<PersonalSpace> {
 public:
  // Set by the scene.
  float m_Radius = 0.3f;
  float m_Height = 1.8f;
  bool m_Pressing = false;  ///< Trying to walk on, as its owner tells, this frame.
};

/// One walk's manners towards the `PersonalSpace`. Someone who finds it in their way slows down, stops short of it,
/// and after a moment steps round it by a point beside it, when there is walkable ground there, or else backs off to
/// make room. Only where there is no way round do they go on in the end (`kPatience`), so that nobody stands stuck
/// for good: their body, solid to the player at other times, lets the space through while they pass it, as jammed
/// walkers pass through each other, so that nobody shoves the player along a passage; and one whose walk would end
/// inside the space waits beside it, for as long again, then goes to its target through it. The agent's speed and its
/// body are put back when the walk ends.
class GiveWay {
 public:
  static constexpr float kNoticeDistance = 2.2f;  ///< Centre to centre, metres.
  static constexpr float kSlowFrom = 1.8f;        ///< Ahead, centre to centre.
  static constexpr float kKeepClear = 0.85f;      ///< Ahead, centre to centre: where they stand and wait.
  static constexpr float kMargin = 0.07f;         ///< Kept between the bodies when passing beside.
  static constexpr float kWaitBeforeStepping = 0.7f;
  static constexpr float kWaitBeforeBackingOff = 2;  ///< When there is no way round.
  static constexpr float kBackOff = 1.2f;
  /// Of a stand-off with no way round, after which it goes its way and the bodies slide past each other, as in a
  /// crowd: soon when the space keeps pressing on, later when it only stands there.
  static constexpr float kPatienceWhenPressed = 2.5f;
  static constexpr float kPatience = 8;
  static constexpr float kSameSideCheck = 0.5f;
  static constexpr float kStepAside = 1.15f;  ///< From the centre of the space to the point passed by, level with it.

  explicit GiveWay(NavAgent& agent);
  GiveWay(const GiveWay&) = delete;
  GiveWay& operator=(const GiveWay&) = delete;
  ~GiveWay();

  /// Once a frame of the walk to `target`: adjusts the speed, and starts or ends a step round.
  void Update(Vec3 target);
  /// On the way round, or waiting beside the space that stands on its target: the walk's own destination is not the
  /// agent's meanwhile, so the walk is not over where the agent stops.
  bool Detained() const { return m_SteppingAside || m_EndingBeside; }
  /// 1 unhindered, 0 standing and waiting.
  float Pace() const { return m_Pace; }

 private:
  /// Whether the space is near enough to be heeded.
  static bool SpaceNear(const SceneObject& person, Vec2 here);
  /// Once patience has run out.
  void GoOn(Vec3 target, const PersonalSpace& space, Vec2 centre, Vec2 here);
  void LetThrough(bool through);
  /// Back to the walk's own target, after it ended short of the space.
  void Resume(Vec3 target);
  bool StepAside(Vec2 space, Vec2 way, float across, float clear);
  bool Detour(Vec3 point);
  /// There is an open way between them, not much longer than the straight line.
  bool OnTheSameSide(Vec2 space, Vec2 here);
  void SetPace(float pace);

  Ref<NavAgent> m_Agent;
  float m_Speed = 0;   ///< Its own speed, unhindered.
  float m_SetTo = -1;  ///< What this set it to last, so that a change by anyone else is taken as its new own.
  float m_Pace = 1;
  float m_Waited = 0;
  float m_StandingOff = 0;  ///< Seconds of waiting and backing off since the space came near.
  bool m_SteppingAside = false;
  bool m_SameSide = false;
  float m_SameSideFor = 0;  ///< Seconds until it is asked again.
  Vec3 m_Aside{};
  Vec2 m_Way{};          ///< Along the ground, a unit; none before it is known.
  Ref<Collider> m_Body;  ///< Made a trigger while letting the space through.
  bool m_LettingThrough = false;
  bool m_EndingBeside = false;  ///< Its destination is beside the space, which stands on the target.
  float m_WaitedBeside = 0;     ///< Seconds.
};

}  // namespace aisle
