/*
 * Turns the clips that are playing into poses. Bind maps each track of a clip to a channel, which
 * stands for one property of one object and is shared by all clips that move it. For a pose, Rest
 * loads the rest values, Mix blends one playback over them and may be called again for further
 * layers, and Apply writes the result to the objects. ClipRun and Playback keep the times, cues
 * and fade weights that Mix reads.
 */
#include "platform/animation/rig.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/rendering/skeleton.h"
#include "platform/scene/scene_object.h"

namespace aisle::detail {

namespace {

using Property = AnimationClip::Property;

Vec4 Pack(Quat q) { return {q.x, q.y, q.z, q.w}; }
// The constructor takes w first, while the vector keeps it last.
Quat Unpack(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

// Searches depth first: a match deep below the first child wins over a second child of that name.
SceneObject* FindBelow(SceneObject& root, const std::string& name) {
  if (name.empty()) return &root;
  for (int i = 0; i < root.ChildCount(); ++i) {
    SceneObject& child = root.Child(i);
    if (SceneObject* found = child.Name() == name ? &child : FindBelow(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// The time of a loop is never wrapped, and cuesPassed counts on through the rounds. Take a loop of
// 2 s with cues at 0.5 and 2: at 4.6 s, cue number 4 is the first of round 2, due at 4.5, and is
// raised; number 5 is due at 6 and ends the search. A long step thus raises each cue it crosses,
// in order. Returns false once a clip that does not loop stands at its end.
bool ClipRun::Advance(float seconds, std::vector<std::string_view>* events) {
  const double length = clip->Length();
  const double before = time;
  time = clip->Loops() ? time + seconds : std::min(time + seconds, length);

  const auto& cues = clip->Cues();
  for (; !cues.empty() && (clip->Loops() || cuesPassed < cues.size()); ++cuesPassed) {
    const size_t round = cuesPassed / cues.size();
    const auto& cue = cues[cuesPassed % cues.size()];
    if (static_cast<double>(round) * length + cue.time > time) break;
    if (events) events->push_back(cue.name);
  }
  return time != before;
}

float ClipRun::TimeInClip() const { return static_cast<float>(clip->Loops() ? std::fmod(time, clip->Length()) : time); }

void Playback::Begin(int state, std::vector<ClipRun> runs, float fadeSeconds) {
  // Starting during a fade sets the time anew, and all older entries then fade out together over
  // it.
  m_FadeLeft = std::max(0.f, fadeSeconds);
  if (m_FadeLeft == 0) entries.clear();
  entries.push_back({state, std::move(runs), m_FadeLeft == 0 ? 1.f : 0.f});
}

bool Playback::Fade(float seconds) {
  if (m_FadeLeft == 0 || entries.empty()) return false;
  const float left = std::max(0.f, m_FadeLeft - seconds);
  // Scaling by the share of time that is left makes the fade linear. With 0.2 s left, a step of
  // 0.05 s keeps 0.75, so weights of 1 and 0 become 0.75 and 0.25; the next step keeps 2/3 and
  // gives 0.5 and 0.5. A sum of 1 stays 1.
  const float kept = left / std::exchange(m_FadeLeft, left);
  for (Entry& entry : entries) entry.weight *= kept;
  entries.back().weight += 1 - kept;
  if (left == 0) entries.erase(entries.begin(), entries.end() - 1);
  return true;
}

void Rig::Bind(const AnimationClip& clip) {
  // Clips are known by their address, so a second call for the same one does nothing and logs no
  // error again.
  const auto [place, added] = m_ChannelsOfTracks.try_emplace(&clip);
  if (!added) return;
  for (const auto& track : clip.Tracks()) {
    // Missing tracks are listed too, because Accumulate pairs these indexes with Tracks() by
    // position.
    place->second.push_back(ChannelOf(track));
    if (place->second.back() != kMissing) continue;
    Log::Error("Clip ", clip.Name(), " finds nothing to move at \"", track.node, "\" below ", m_Root.Path());
  }
}

// A property that this rig already moves has a channel, so the rest value is read only from
// properties it has not touched yet. This is why clips can be bound while others play.
int Rig::ChannelOf(const AnimationClip::Track& track) {
  SceneObject* object = FindBelow(m_Root, track.node);
  if (!object) return kMissing;
  const auto known = std::ranges::find_if(m_Channels, [&](const Channel& channel) {
    return channel.object == object && channel.property == track.property && channel.shape == track.shape;
  });
  if (known != m_Channels.end()) return static_cast<int>(known - m_Channels.begin());

  Channel channel{object, object->Get<SkinnedRenderer>(), track.property, track.shape};
  switch (track.property) {
    case Property::Position:
      channel.rest = Vec4(object->LocalPosition(), 0);
      break;
    case Property::Rotation:
      channel.rest = Pack(object->LocalRotation());
      break;
    case Property::Scale:
      channel.rest = Vec4(object->LocalScale(), 0);
      break;
    case Property::BlendShape:
      if (!channel.skin) return kMissing;
      channel.rest.x = channel.skin->BlendShapeWeight(track.shape);
  }
  m_Channels.push_back(std::move(channel));
  return static_cast<int>(m_Channels.size()) - 1;
}

std::vector<bool> Rig::Mask(std::span<const std::string> nodes) const {
  // No names give an empty mask, which sets no limit. Names that are all unknown give a mask that
  // shuts out every channel.
  std::vector<bool> mask(nodes.empty() ? 0 : m_Channels.size());
  for (const std::string& node : nodes) {
    const SceneObject* top = FindBelow(m_Root, node);
    if (!top) Log::Error("An animation mask finds no \"", node, "\" below ", m_Root.Path());
    for (size_t i = 0; top && i < mask.size(); ++i) {
      if (m_Channels[i].object->IsWithin(*top)) mask[i] = true;
    }
  }
  return mask;
}

void Rig::Rest() {
  for (Channel& channel : m_Channels) channel.value = channel.rest;
}

// Weights that add up to less than 1 are filled up with what the layers below left in the channel:
// at 0.25, it keeps 0.75 of its old value. A channel that no clip touched keeps all of it.
void Rig::Mix(const Playback& playback, const std::vector<bool>& mask) {
  for (const auto& entry : playback.entries) {
    for (const ClipRun& run : entry.runs) Accumulate(run, entry.weight * run.weight, mask);
  }
  for (Channel& channel : m_Channels) {
    if (channel.weight == 0) continue;
    channel.Accumulate(channel.value, std::max(0.f, 1 - channel.weight));
    // A weighted sum of quaternions is shorter than 1 as a rule, and would not be a pure rotation.
    channel.value = channel.property == Property::Rotation ? glm::normalize(channel.sum) : channel.sum;
    // The sums must be empty again before the next layer is mixed.
    channel.sum = {};
    channel.weight = 0;
  }
}

void Rig::Accumulate(const ClipRun& run, float weight, const std::vector<bool>& mask) {
  if (weight <= 0) return;
  // The clip must have been bound before, or at() throws.
  const auto& indexes = m_ChannelsOfTracks.at(run.clip);
  const float time = run.TimeInClip();
  for (size_t i = 0; i < indexes.size(); ++i) {
    if (indexes[i] == kMissing || (!mask.empty() && !mask[indexes[i]])) continue;
    Channel& channel = m_Channels[indexes[i]];
    channel.Accumulate(channel.Sample(run.clip->Tracks()[i], time), weight);
  }
}

void Rig::Apply() const {
  for (const Channel& channel : m_Channels) {
    if (!channel.object) continue;
    switch (channel.property) {
      case Property::Position:
        channel.object->SetLocalPosition(Vec3(channel.value));
        break;
      case Property::Rotation:
        channel.object->SetLocalRotation(Unpack(channel.value));
        break;
      case Property::Scale:
        channel.object->SetLocalScale(Vec3(channel.value));
        break;
      case Property::BlendShape:
        if (channel.skin) channel.skin->SetBlendShapeWeight(channel.shape, channel.value.x);
    }
  }
}

// Keys are relative to rest: a position is added, and a rest scale of 2 with a key of 1.5 gives 3.
// The turn is multiplied on the right, so it is about the object's own axes. Blend shape weights
// are taken as they are, from the first curve alone.
Vec4 Rig::Channel::Sample(const AnimationClip::Track& track, float time) const {
  const Vec4 keyed(track.curves[0].Evaluate(time), track.curves[1].Evaluate(time), track.curves[2].Evaluate(time), 0);
  switch (property) {
    case Property::Position:
      return rest + keyed;
    case Property::Rotation:
      return Pack(Unpack(rest) * Euler(Vec3(keyed)));
    case Property::Scale:
      return rest * keyed;
    case Property::BlendShape:
      break;
  }
  return keyed;
}

void Rig::Channel::Accumulate(Vec4 sample, float share) {
  // A quaternion and its negative are the same rotation; the nearer of the two blends the short way.
  const bool opposite = property == Property::Rotation && glm::dot(sum, sample) < 0;
  sum += sample * (opposite ? -share : share);
  // The share counts as positive even when the sample was negated, since Mix uses the total to see
  // how much is still to be filled.
  weight += share;
}

}  // namespace aisle::detail
