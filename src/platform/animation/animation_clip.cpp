/*
 * Builds a clip by chained calls that each return the clip itself. Move, Turn and Scale split
 * their keys into one curve per axis and, like Shape, end in Put, which keeps one track for each
 * node, property and shape. Raise keeps the cues sorted by time.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace aisle {

namespace {

// With a length of zero, ClipRun::TimeInClip would take fmod by zero, and a looping clip with a
// cue would never leave the loop in ClipRun::Advance.
constexpr float kShortestClip = 0.001f;

}  // namespace

AnimationClip::AnimationClip(std::string name, float seconds, Mode mode)
    : m_Name(std::move(name)), m_Seconds(std::max(seconds, kShortestClip)), m_Mode(mode) {}

AnimationClip& AnimationClip::Move(std::string node, const std::vector<Key>& keys, Interpolation how) {
  return AddTrack(std::move(node), Property::Position, keys, how);
}

AnimationClip& AnimationClip::Turn(std::string node, const std::vector<Key>& keys, Interpolation how) {
  return AddTrack(std::move(node), Property::Rotation, keys, how);
}

AnimationClip& AnimationClip::Scale(std::string node, const std::vector<Key>& keys, Interpolation how) {
  return AddTrack(std::move(node), Property::Scale, keys, how);
}

AnimationClip& AnimationClip::Shape(std::string node, int shape, Curve weights) {
  return Put({std::move(node), Property::BlendShape, shape, {std::move(weights)}});
}

AnimationClip& AnimationClip::Raise(float time, std::string name) {
  time = std::clamp(time, 0.f, m_Seconds);
  // ClipRun::Advance stops at the first cue it has not reached, so the order matters. Cues at
  // equal times stay in the order they were added.
  m_Cues.insert(std::ranges::upper_bound(m_Cues, time, {}, &Cue::time), {time, std::move(name)});
  return *this;
}

AnimationClip& AnimationClip::AddTrack(std::string node, Property property, const std::vector<Key>& keys,
                                       Interpolation how) {
  Track track{std::move(node), property};
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<Curve::Key> values;
    values.reserve(keys.size());
    for (const Key& key : keys) values.push_back({key.time, key.value[axis]});
    track.curves[axis] = Curve(std::move(values), how);
  }
  return Put(std::move(track));
}

AnimationClip& AnimationClip::Put(Track track) {
  // Turning "Lid" twice keeps the second track only; turning and moving it keeps both.
  std::erase_if(m_Tracks, [&](const Track& old) {
    return old.node == track.node && old.property == track.property && old.shape == track.shape;
  });
  m_Tracks.push_back(std::move(track));
  return *this;
}

}  // namespace aisle
