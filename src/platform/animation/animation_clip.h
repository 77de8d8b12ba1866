#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/curve.h"
#include "platform/math.h"

namespace aisle {

/// Keyframes for named objects. A name means the first object of that name below the one that plays the clip, and ""
/// that object itself. Poses are relative to the rest pose, in which the objects were built, so one clip fits figures
/// of any proportions; what a clip does not mention rests. Times are in seconds.
class AnimationClip {
 public:
  enum class Mode { Once, Loop };
  enum class Property { Position, Rotation, Scale, BlendShape };

  struct Key {
    float time = 0;
    Vec3 value;
  };
  struct Track {
    std::string node;
    Property property = Property::Position;
    int shape = 0;
    std::array<Curve, 3> curves;
  };
  struct Cue {
    float time = 0;
    std::string name;
  };

  /// The last keys of a loop should repeat its first.
  AnimationClip(std::string name, float seconds, Mode mode = Mode::Once);

  /// Offsets from the rest position, in the parent's space.
  AnimationClip& Move(std::string node, const std::vector<Key>& keys, Interpolation how = Interpolation::Smooth);
  /// Euler angles about the object's own axes; they may go past a full turn.
  AnimationClip& Turn(std::string node, const std::vector<Key>& keys, Interpolation how = Interpolation::Smooth);
  /// Factors on the rest scale.
  AnimationClip& Scale(std::string node, const std::vector<Key>& keys, Interpolation how = Interpolation::Smooth);
  /// Weights, from 0 to 100, of a blend shape of the object's `SkinnedRenderer`.
  AnimationClip& Shape(std::string node, int shape, Curve weights);
  /// An event, raised once each time that playing reaches it.
  AnimationClip& Raise(float time, std::string name);

  const std::string& Name() const { return m_Name; }
  float Length() const { return m_Seconds; }
  bool Loops() const { return m_Mode == Mode::Loop; }
  const std::vector<Track>& Tracks() const { return m_Tracks; }
  /// In the order of their times.
  const std::vector<Cue>& Cues() const { return m_Cues; }

 private:
  AnimationClip& AddTrack(std::string node, Property property, const std::vector<Key>& keys, Interpolation how);
  /// A later track replaces an earlier one for the same thing.
  AnimationClip& Put(Track track);

  std::string m_Name;
  float m_Seconds;
  Mode m_Mode;
  std::vector<Track> m_Tracks;
  std::vector<Cue> m_Cues;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// `MakeClip(AnimationClip("Open", 0.4f).Turn("Lid", {{0, {}}, {0.4f, {-110, 0, 0}}}).Raise(0.4f, "Opened"))`
inline AnimationClipPtr MakeClip(AnimationClip clip) { return std::make_shared<const AnimationClip>(std::move(clip)); }

}  // namespace aisle
