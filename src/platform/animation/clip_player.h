#pragma once

#include "platform/animation/animated.h"
#include "platform/animation/animation_clip.h"

namespace aisle {

/// Plays a prop's clips by name, and holds the last pose. It costs nothing while idle, and goes back to its pool in the
/// rest pose. An unknown name logs an error and changes nothing.
class ClipPlayer final : public Animated {
 public:
  /// The first clip is the default one.
  explicit ClipPlayer(std::vector<AnimationClipPtr> clips);
  ~ClipPlayer() override;

  /// Plays the default clip whenever it is enabled.
  bool playsOnEnable = false;

  const AnimationClip& DefaultClip() const { return *m_Clips.front(); }

  /// From the start.
  void Play() { Play(DefaultClip().Name()); }
  void Play(std::string_view clip) { CrossFade(clip, 0); }
  void CrossFade(std::string_view clip, float seconds);
  /// Takes the clip's pose at that time, at once and without events, and stops.
  void Sample(std::string_view clip, float time);
  void Stop() { m_Playing = false; }
  bool Playing() const { return m_Playing; }

 private:
  struct Player;

  bool Advance(float seconds, Events& events) override;
  void ApplyPose() override;
  void OnEnable() override;
  void OnDespawn() override;
  bool Begin(std::string_view clip, float time, float fadeSeconds);

  std::vector<AnimationClipPtr> m_Clips;
  std::unique_ptr<Player> m_Player;
  bool m_Playing = false;
};

}  // namespace aisle
