#pragma once

#include <optional>
#include <string_view>

#include "platform/animation/animation_clip.h"

namespace aisle {

/// The states of an `Animator` and the ways between them, shared by all that move alike. Its parameters are those that
/// its conditions and blends name.
class AnimatorGraph {
 public:
  struct BlendPoint {
    float at = 0;
    AnimationClipPtr clip;
    /// The parameter's value at which the clip plays at its own speed, such as the metres a second of a walk.
    /// 0: it always does.
    float pace = 0;
  };

  /// A clip, a blend, or neither: then the layers below show through.
  struct State {
    std::string name;
    AnimationClipPtr clip;
    std::string blendBy;            ///< A float parameter.
    std::vector<BlendPoint> blend;  ///< In rising order. The strongest clip gives the events.
    float speed = 1;

    int parameter = 0;  ///< Set by the graph.
  };

  struct Condition {
    enum class Test { Triggered, On, Off, Above, Below };

    std::string name;
    Test test = Test::Triggered;
    float limit = 0;

    int parameter = 0;  ///< Set by the graph.
  };

  /// Of those that hold, the first listed is taken, even during another's cross-fade.
  struct Transition {
    /// Empty: any state. It restarts the state that it leads to only if it has a trigger.
    std::string from;
    std::string to;
    std::vector<Condition> when;
    /// Not before this share of the state's clip has played.
    std::optional<float> exitTime;
    float fade = 0.15f;  ///< Seconds.

    int fromState = kAnyState;  ///< Set by the graph.
    int toState = 0;            ///< Set by the graph.
  };

  /// Each layer starts in its first state, and overrides the layers before it wherever its clips have tracks.
  struct Layer {
    std::vector<State> states;
    std::vector<Transition> transitions;
    /// Confines it to these objects and those below them. Empty: no limit.
    std::vector<std::string> mask;
  };

  static constexpr int kAnyState = -1;

  /// A transition that names an unknown state logs an error and is left out, and so is a layer without states.
  explicit AnimatorGraph(std::vector<Layer> layers);

  const std::vector<Layer>& Layers() const { return m_Layers; }
  int ParameterCount() const { return static_cast<int>(m_Parameters.size()); }
  std::optional<int> FindParameter(std::string_view name) const;

 private:
  int AddParameter(const std::string& name);
  void Resolve(Layer& layer);

  std::vector<Layer> m_Layers;
  std::vector<std::string> m_Parameters;
};

using AnimatorGraphPtr = std::shared_ptr<const AnimatorGraph>;

/// `MakeAnimatorGraph({{.states = {{"Shut"}, {"Open", slideOut}},
///                      .transitions = {{"Shut", "Open", {when::On("Open")}}, {"Open", "Shut",
///                      {when::Off("Open")}}}}})`
inline AnimatorGraphPtr MakeAnimatorGraph(std::vector<AnimatorGraph::Layer> layers) {
  return std::make_shared<const AnimatorGraph>(std::move(layers));
}

namespace when {

using Condition = AnimatorGraph::Condition;

inline Condition Triggered(std::string name) { return {std::move(name), Condition::Test::Triggered}; }
inline Condition On(std::string name) { return {std::move(name), Condition::Test::On}; }
inline Condition Off(std::string name) { return {std::move(name), Condition::Test::Off}; }
inline Condition Above(std::string name, float limit) { return {std::move(name), Condition::Test::Above, limit}; }
inline Condition Below(std::string name, float limit) { return {std::move(name), Condition::Test::Below, limit}; }

}  // namespace when

}  // namespace aisle
