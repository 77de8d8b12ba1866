/*
 * Runs the state graph of an Animator. Each step lets the parameters trail, plays the states of
 * every layer, fades, and then takes at most one transition per layer. The resulting playbacks are
 * turned into a pose later, by a rig that is bound on the first Pose. Setting a parameter to a new
 * value wakes the component, and a step that changes nothing lets it go idle.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/rig.h"

namespace aisle {

namespace {

using detail::ClipRun;
using detail::Playback;
using Condition = AnimatorGraph::Condition;
using State = AnimatorGraph::State;
using Transition = AnimatorGraph::Transition;

/// Blends trail their parameter by about this long, so that a figure that stops dead does not snap upright.
constexpr float kBlendLagSeconds = 0.08f;
constexpr float kBlendSnap = 1e-3f;

std::vector<ClipRun> RunsOf(const State& state) {
  std::vector<ClipRun> runs;
  // The first point carries the full weight until Play works out the real ones, so a state that
  // was just entered already has a pose.
  for (const auto& point : state.blend) runs.push_back({point.clip.get(), runs.empty() ? 1.f : 0.f});
  if (runs.empty() && state.clip) runs.push_back({state.clip.get()});
  return runs;
}

// With points at 0, 2 and 6 and a value of 3, the second gets 1 - 1/4 = 0.75 and the third 0.25.
// The first gets nothing above zero, and Rig::Accumulate skips such weights. Beyond either end,
// the outermost point gets 1.
float BlendWeight(const std::vector<AnimatorGraph::BlendPoint>& points, size_t i, float value) {
  if (value < points[i].at) return i == 0 ? 1 : InverseLerp(points[i - 1].at, points[i].at, value);
  return i + 1 == points.size() ? 1 : 1 - InverseLerp(points[i].at, points[i + 1].at, value);
}

// The first wins a tie. For an empty list this returns 0, so callers check for that before they
// index.
size_t Strongest(const std::vector<ClipRun>& runs) {
  return std::ranges::max_element(runs, {}, &ClipRun::weight) - runs.begin();
}

bool IsTrigger(const Condition& condition) { return condition.test == Condition::Test::Triggered; }

}  // namespace

// The running state of one Animator over a graph that others may share. The last entry of each
// playback is the current state of its layer; those before it are fading out.
class Animator::Machine {
 public:
  explicit Machine(AnimatorGraphPtr graph) : m_Graph(std::move(graph)) { Reset(); }

  void Reset() {
    m_Parameters.assign(m_Graph->ParameterCount(), {});
    m_Playbacks.assign(Layers().size(), {});
    // A fade of 0 leaves the first state as the sole entry, at full weight. The graph drops layers
    // without states, so front() exists, and from here on entries.back() does too.
    for (size_t i = 0; i < Layers().size(); ++i) m_Playbacks[i].Begin(0, RunsOf(Layers()[i].states.front()), 0);
  }

  float* Value(std::string_view name) {
    const auto index = m_Graph->FindParameter(name);
    return index ? &m_Parameters[*index].value : nullptr;
  }

  const std::string& StateName(int layer) const {
    return Layers()[layer].states[m_Playbacks[layer].entries.back().state].name;
  }

  /// False when nothing changed.
  bool Advance(float seconds, Events& events) {
    // This comes first because Play reads the trailing values for its blends.
    bool changed = Trail(seconds);
    for (size_t i = 0; i < Layers().size(); ++i) {
      for (auto& entry : m_Playbacks[i].entries)
        changed |= Play(Layers()[i].states[entry.state], entry, seconds, events);
      // Fading comes before transitions, so a cross-fade that starts in this step keeps its whole
      // length, and exit times see the progress made in this step.
      changed |= m_Playbacks[i].Fade(seconds);
      changed |= TakeTransition(Layers()[i], m_Playbacks[i]);
    }
    // Only now, so that one trigger can move several layers.
    for (Parameter& parameter : m_Parameters) {
      if (parameter.taken) parameter = {};
    }
    return changed;
  }

  // The first call binds the rig, which reads the rest pose from the objects as they stand, so
  // nothing may have moved them before. Layers are mixed in order, each over the result of those
  // before it.
  void Pose(SceneObject& root) {
    if (!m_Rig) Bind(root);
    m_Rig->Rest();
    for (size_t i = 0; i < m_Playbacks.size(); ++i) m_Rig->Mix(m_Playbacks[i], m_Masks[i]);
    m_Rig->Apply();
  }

  // Without a rig this has never posed anything, so there is nothing to put back.
  void Rest() {
    if (!m_Rig) return;
    m_Rig->Rest();
    m_Rig->Apply();
  }

 private:
  struct Parameter {
    float value = 0;
    float trailing = 0;
    bool taken = false;
  };

  const std::vector<AnimatorGraph::Layer>& Layers() const { return m_Graph->Layers(); }

  void Bind(SceneObject& root) {
    m_Rig.emplace(root);
    for (const auto& layer : Layers()) {
      for (const State& state : layer.states) {
        for (const ClipRun& run : RunsOf(state)) m_Rig->Bind(*run.clip);
      }
    }
    // A mask has one flag for each channel that exists when it is made, so the clips of all layers
    // must be bound before the first mask.
    for (const auto& layer : Layers()) m_Masks.push_back(m_Rig->Mask(layer.mask));
  }

  bool Trail(float seconds) {
    // A step of 0.02 s keeps 0.08 / 0.1 = 0.8 of the gap, so 5 shrinks to 4. However long the
    // step, the value is never overshot.
    const float kept = kBlendLagSeconds / (kBlendLagSeconds + seconds);
    bool moved = false;
    for (Parameter& parameter : m_Parameters) {
      const float gap = parameter.trailing - parameter.value;
      // Without the snap the gap would shrink for a very long time and keep the animator busy.
      parameter.trailing = parameter.value + (std::abs(gap) > kBlendSnap ? gap * kept : 0);
      moved |= gap != 0;
    }
    return moved;
  }

  bool Play(const State& state, Playback::Entry& entry, float seconds, Events& events) const {
    auto& runs = entry.runs;
    seconds *= state.speed;
    if (state.blend.empty()) return !runs.empty() && runs.front().Advance(seconds, &events);

    const float value = m_Parameters[state.parameter].trailing;
    for (size_t i = 0; i < runs.size(); ++i) runs[i].weight = BlendWeight(state.blend, i, value);
    const size_t strongest = Strongest(runs);
    bool moved = false;
    for (size_t i = 0; i < runs.size(); ++i) {
      // A walk with a pace of 1.5 plays at double speed when the value is 3. A negative value also
      // plays it forwards.
      const float rate = state.blend[i].pace > 0 ? std::abs(value) / state.blend[i].pace : 1;
      // The weaker clips get no event list but still count their cues as passed, so they do not
      // raise old ones when they become the strongest.
      moved |= runs[i].Advance(seconds * rate, i == strongest ? &events : nullptr);
    }
    return moved;
  }

  bool TakeTransition(const AnimatorGraph::Layer& layer, Playback& playback) {
    for (const Transition& transition : layer.transitions) {
      if (!Open(transition, playback.entries.back())) continue;
      // Triggers are only marked here; Advance clears them after the last layer has looked at
      // them.
      for (const Condition& condition : transition.when)
        m_Parameters[condition.parameter].taken |= IsTrigger(condition);
      playback.Begin(transition.toState, RunsOf(layer.states[transition.toState]), transition.fade);
      return true;
    }
    return false;
  }

  bool Open(const Transition& transition, const Playback::Entry& current) const {
    const bool fromAny = transition.fromState == AnimatorGraph::kAnyState;
    if (!fromAny && transition.fromState != current.state) return false;
    if (!std::ranges::all_of(transition.when, [this](const Condition& c) { return Holds(c); })) return false;
    // Without a trigger the conditions may hold for many frames, and the state would restart in
    // each of them.
    if (fromAny && transition.toState == current.state && std::ranges::none_of(transition.when, IsTrigger))
      return false;
    // A state without clips has no progress to wait for, so its exit time is ignored.
    if (!transition.exitTime || current.runs.empty()) return true;
    return current.runs[Strongest(current.runs)].Progress() >= *transition.exitTime;
  }

  bool Holds(const Condition& condition) const {
    // Conditions test the value as it was set, not the trailing one, so the lag of blends does not
    // delay transitions.
    const float value = m_Parameters[condition.parameter].value;
    switch (condition.test) {
      case Condition::Test::Triggered:
      case Condition::Test::On:
        return value != 0;
      case Condition::Test::Off:
        return value == 0;
      case Condition::Test::Above:
        return value > condition.limit;
      case Condition::Test::Below:
        return value < condition.limit;
    }
    return false;
  }

  AnimatorGraphPtr m_Graph;
  std::vector<Parameter> m_Parameters;
  std::vector<Playback> m_Playbacks;
  // Empty until the first Pose, then kept for good, along with the rest pose it captured.
  std::optional<detail::Rig> m_Rig;
  // One for each layer, indexed by the rig's channels. An empty mask sets no limit.
  std::vector<std::vector<bool>> m_Masks;
};

Animator::Animator(AnimatorGraphPtr graph) : m_Machine(std::make_unique<Machine>(std::move(graph))) {}

Animator::~Animator() = default;

void Animator::SetFloat(std::string_view name, float value) {
  float* parameter = m_Machine->Value(name);
  // A value that is not finite is dropped, as it would stick in the trailing value. Setting the
  // same value again does not wake anything.
  if (parameter && std::isfinite(value) && std::exchange(*parameter, value) != value) Wake();
}

float Animator::GetFloat(std::string_view name) const {
  const float* parameter = m_Machine->Value(name);
  return parameter ? *parameter : 0;
}

const std::string& Animator::StateName(int layer) const { return m_Machine->StateName(layer); }

bool Animator::Advance(float seconds, Events& events) {
  const bool changed = m_Machine->Advance(seconds, events);
  if (changed) MarkPoseStale();
  return changed;
}

void Animator::ApplyPose() { m_Machine->Pose(Object()); }

// The machine goes back to its first states before the objects are put to rest. The rig stays, so
// the next use does not bind it again.
void Animator::OnDespawn() {
  m_Machine->Reset();
  m_Machine->Rest();
}

}  // namespace aisle
