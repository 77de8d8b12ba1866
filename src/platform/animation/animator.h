#pragma once

#include "platform/animation/animated.h"
#include "platform/animation/animator_graph.h"

namespace aisle {

/// Moves the objects below it as a graph of states says. It goes back to its pool in its first states and the rest
/// pose, with every parameter cleared. A parameter that the graph does not use is ignored, and reads as 0 or false.
class Animator final : public Animated {
 public:
  explicit Animator(AnimatorGraphPtr graph);
  ~Animator() override;

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  /// It stays set until a transition takes it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }

  /// During a cross-fade, the state that is coming in.
  const std::string& StateName(int layer = 0) const;

 private:
  class Machine;

  bool Advance(float seconds, Events& events) override;
  void ApplyPose() override;
  void OnDespawn() override;

  std::unique_ptr<Machine> m_Machine;
};

}  // namespace aisle
