#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/event.h"
#include "platform/scene/component.h"

namespace aisle {

/// Plays clips, on real time. It falls silent when it is disabled, and starts nothing while it is.
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioClipPtr clip = {}, float volume = 1) : m_Clip(std::move(clip)), m_Volume(volume) {}

  const AudioClipPtr& Clip() const { return m_Clip; }
  /// For the next `Play`.
  AudioSource& SetClip(AudioClipPtr clip);
  float Volume() const { return m_Volume; }
  /// From 0 to 1.
  AudioSource& SetVolume(float volume);
  float Pitch() const { return m_Pitch; }
  /// A factor on the speed.
  AudioSource& SetPitch(float pitch);
  bool Loop() const { return m_Loop; }
  AudioSource& SetLoop(bool loop);
  bool Positional() const { return m_Positional; }
  /// A positional source is heard from its object, and fainter from afar. The others are heard alike everywhere.
  AudioSource& SetPositional(bool positional);

  /// Its clip, from the start.
  void Play();
  /// Another clip, once, on top of whatever is playing.
  void PlayOneShot(const AudioClipPtr& clip, float volume = 1);
  void Stop();
  bool Playing() const;
  /// How many sounds it has started.
  int PlayCount() const { return m_PlayCount; }

 private:
  void OnDisable() override { Stop(); }
  void Begin(const AudioClipPtr& clip, float volume, bool oneShot);

  AudioClipPtr m_Clip;
  float m_Volume;
  float m_Pitch = 1;
  int m_PlayCount = 0;
  bool m_Loop = false;
  bool m_Positional = false;
};

/// The ears. Of the live listeners, the one that was enabled last counts.
class AudioListener : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

class Audio {
 public:
  static float MasterVolume();
  /// From 0 to 1.
  static void SetMasterVolume(float volume);
  /// Raised for every sound that starts, with or without a sound device.
  static Event<const AudioSource&, const AudioClip&>& OnPlayed();
};

}  // namespace aisle
