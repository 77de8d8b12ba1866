/*
 * Resolves the names in a graph to indexes once, on construction, so that animators need not
 * search for them while they run. Layers without states go first; then each layer's blends and
 * conditions register their parameters, and its transitions find their states. Parameters are
 * shared by all layers: a name used twice gets one index.
 */
#include "platform/animation/animator_graph.h"

#include <algorithm>

#include "platform/log.h"

namespace aisle {

namespace {

// Leaves the index alone when it fails. Of states with the same name, the first is found.
bool FindState(const AnimatorGraph::Layer& layer, const std::string& name, int& index) {
  const auto found = std::ranges::find(layer.states, name, &AnimatorGraph::State::name);
  if (found == layer.states.end()) {
    Log::Error("A transition names the unknown animation state \"", name, "\"");
    return false;
  }
  index = static_cast<int>(found - layer.states.begin());
  return true;
}

}  // namespace

AnimatorGraph::AnimatorGraph(std::vector<Layer> layers) : m_Layers(std::move(layers)) {
  if (std::erase_if(m_Layers, [](const Layer& layer) { return layer.states.empty(); })) {
    Log::Error("An animation layer has no states");
  }
  for (Layer& layer : m_Layers) Resolve(layer);
}

void AnimatorGraph::Resolve(Layer& layer) {
  for (State& state : layer.states) {
    if (!state.blend.empty()) state.parameter = AddParameter(state.blendBy);
  }
  // The old list is moved out, so those that resolve can be put back into the emptied one. Their
  // order is kept, as the first that holds is taken.
  for (Transition& transition : std::exchange(layer.transitions, {})) {
    // An empty name skips the search and leaves fromState at kAnyState.
    if (!transition.from.empty() && !FindState(layer, transition.from, transition.fromState)) continue;
    if (!FindState(layer, transition.to, transition.toState)) continue;
    for (Condition& condition : transition.when) condition.parameter = AddParameter(condition.name);
    layer.transitions.push_back(std::move(transition));
  }
}

std::optional<int> AnimatorGraph::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(m_Parameters, name);
  if (found == m_Parameters.end()) return std::nullopt;
  return static_cast<int>(found - m_Parameters.begin());
}

int AnimatorGraph::AddParameter(const std::string& name) {
  if (!FindParameter(name)) m_Parameters.push_back(name);
  return *FindParameter(name);
}

}  // namespace aisle
