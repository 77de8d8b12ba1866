#pragma once

#include <span>
#include <string_view>
#include <unordered_map>

#include "platform/animation/animation_clip.h"
#include "platform/ref.h"

namespace aisle {

class SceneObject;
class SkinnedRenderer;

namespace detail {

/// A clip that is playing.
struct ClipRun {
  /// Appends the events that it passes, unless `events` is null. False when it already stood at its end.
  bool Advance(float seconds, std::vector<std::string_view>* events);
  /// Counts on past 1 in a loop.
  float Progress() const { return static_cast<float>(time / clip->Length()); }
  float TimeInClip() const;

  const AnimationClip* clip = nullptr;
  float weight = 1;
  double time = 0;
  size_t cuesPassed = 0;  ///< Over all rounds of a loop.
};

/// What plays on one layer: the newest entry fades in while the older ones fade out.
class Playback {
 public:
  struct Entry {
    int state = 0;
    std::vector<ClipRun> runs;
    float weight = 0;
  };

  void Begin(int state, std::vector<ClipRun> runs, float fadeSeconds);
  /// False when nothing was fading.
  bool Fade(float seconds);

  std::vector<Entry> entries;

 private:
  float m_FadeLeft = 0;
};

/// The objects that clips move below one root, and the pose that is being mixed for them.
class Rig {
 public:
  explicit Rig(SceneObject& root) : m_Root(root) {}

  /// Finds the clip's objects, and takes the pose of the new ones as their rest pose.
  void Bind(const AnimationClip& clip);
  /// For each channel, whether its object is one of those named or lies below one.
  std::vector<bool> Mask(std::span<const std::string> nodes) const;

  void Rest();
  /// Over what has been mixed so far. Its clips must be bound. An empty mask lets everything through.
  void Mix(const Playback& playback, const std::vector<bool>& mask = {});
  void Apply() const;

 private:
  /// One property of one object. A rotation is held as the four numbers of its quaternion.
  struct Channel {
    Ref<SceneObject> object;
    Ref<SkinnedRenderer> skin;
    AnimationClip::Property property{};
    int shape = 0;
    Vec4 rest;
    Vec4 value;
    Vec4 sum;
    float weight = 0;

    Vec4 Sample(const AnimationClip::Track& track, float time) const;
    void Accumulate(Vec4 sample, float share);
  };
  static constexpr int kMissing = -1;

  int ChannelOf(const AnimationClip::Track& track);
  void Accumulate(const ClipRun& run, float weight, const std::vector<bool>& mask);

  SceneObject& m_Root;
  std::vector<Channel> m_Channels;
  std::unordered_map<const AnimationClip*, std::vector<int>> m_ChannelsOfTracks;
};

}  // namespace detail

}  // namespace aisle
