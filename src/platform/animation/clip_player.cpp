/*
 * Plays single clips by name through a rig and a playback that are made on first use. CrossFade
 * and Sample both enter through Begin; the one then wakes the component, the other stops it and
 * poses at once. Advance goes on until a clip that does not loop has ended and no fade is left.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>

#include "platform/animation/rig.h"
#include "platform/log.h"
#include "platform/scene/scene_object.h"

namespace aisle {

struct ClipPlayer::Player {
  detail::Rig rig;
  detail::Playback playback;
};

ClipPlayer::ClipPlayer(std::vector<AnimationClipPtr> clips) : m_Clips(std::move(clips)) {}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::CrossFade(std::string_view clip, float seconds) {
  if (!Begin(clip, 0, seconds)) return;
  m_Playing = true;
  Wake();
}

void ClipPlayer::Sample(std::string_view clip, float time) {
  if (!Begin(clip, time, 0)) return;
  Stop();
  PoseNow();
}

bool ClipPlayer::Begin(std::string_view clip, float time, float fadeSeconds) {
  const auto found = std::ranges::find(m_Clips, clip, &AnimationClip::Name);
  if (found == m_Clips.end()) {
    Log::Error(Object().Path(), " has no clip named ", clip);
    return false;
  }
  // The rig takes its rest pose from the objects as they are now, so they must not have been moved
  // before the first clip.
  if (!m_Player) m_Player = std::make_unique<Player>(Player{detail::Rig(Object())});
  m_Player->rig.Bind(**found);
  detail::ClipRun run{found->get()};
  // Without an event list, the cues up to this time are passed in silence.
  if (time > 0) run.Advance(time, nullptr);
  m_Player->playback.Begin(0, {run}, fadeSeconds);
  MarkPoseStale();
  return true;
}

bool ClipPlayer::Advance(float seconds, Events& events) {
  if (!m_Playing) return false;
  auto& playback = m_Player->playback;
  for (auto& entry : playback.entries) entry.runs.front().Advance(seconds, &events);
  const bool fading = playback.Fade(seconds);
  // Fade may erase entries, so the current one is looked up after it.
  const detail::ClipRun& current = playback.entries.back().runs.front();
  m_Playing = fading || current.clip->Loops() || current.Progress() < 1;
  MarkPoseStale();
  return m_Playing;
}

void ClipPlayer::ApplyPose() {
  m_Player->rig.Rest();
  m_Player->rig.Mix(m_Player->playback);
  m_Player->rig.Apply();
}

void ClipPlayer::OnEnable() {
  if (playsOnEnable) Play();
  // Disabling does not clear m_Playing, so a clip that was cut short goes on from where it stood.
  if (m_Playing) Wake();
}

void ClipPlayer::OnDespawn() {
  if (!m_Player) return;
  Stop();
  // With no entries Mix adds nothing, so ApplyPose writes the plain rest pose.
  m_Player->playback = {};
  ApplyPose();
}

}  // namespace aisle
