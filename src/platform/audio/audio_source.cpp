/*
 * Sources do not touch the device themselves: they add sounds to one shared mixer, which brings
 * the device into line in the Sound phase of each frame. With a device, a sound waits for its
 * clip, gets a voice and lasts while that voice sounds; without one, the mixer counts the time
 * played instead. Volume, pitch and looping are read from the source again every frame, so changes
 * reach sounds that are already playing.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/audio/audio_output.h"
#include "platform/scene/scene_object.h"

namespace aisle {

namespace {

constexpr float kLowestPitch = 0.05f;

// One started clip. Its own volume is multiplied by the source's, and a one-shot ignores the
// source's loop setting.
struct Sound {
  bool Loops() const { return !oneShot && source->Loop(); }

  Ref<const AudioSource> source;
  AudioClipPtr clip;
  float volume = 1;
  bool oneShot = false;
  float played = 0;  ///< Seconds of the clip; counted only when there is no device.
  AudioOutput::Voice voice = 0;
};

/// Keeps the device in step with what the sources play.
struct Mixer : Referable {
  Mixer() { App().On(Phase::Sound).Add(this, &Mixer::Update); }

  template <class Predicate>
  void EndIf(Predicate ends) {
    AudioOutput* output = App().Find<AudioOutput>();
    std::erase_if(sounds, [&](Sound& sound) {
      if (!ends(sound)) return false;
      // The voice must be freed before the entry goes, since the entry holds the only record of
      // its number here.
      if (output && sound.voice) output->Release(sound.voice);
      return true;
    });
  }

  void Update() {
    AudioOutput* output = App().Find<AudioOutput>();
    // The source is tested first because both ways of keeping a sound read it; a sound whose
    // source is gone ends here.
    EndIf([&](Sound& sound) { return !sound.source || !(output ? KeepSounding(*output, sound) : KeepTime(sound)); });
  }

  static bool KeepTime(Sound& sound) {
    // Pitch shortens or stretches the time: a clip of 2 seconds at pitch 0.5 lasts 4 seconds.
    sound.played += Time::Delta(Clock::Real) * sound.source->Pitch();
    return sound.Loops() || sound.played < sound.clip->Length();
  }

  /// A clip that is still being made starts late; the frame never waits for it.
  bool KeepSounding(AudioOutput& output, Sound& sound) const {
    if (sound.voice) {
      output.Adjust(sound.voice, SettingsOf(sound));
      return output.Sounding(sound.voice);
    }
    sound.clip->Prepare();
    if (!sound.clip->Ready()) return true;
    sound.voice = output.Start(sound.clip, SettingsOf(sound));
    // When no voice is free, a one-shot is dropped, while a loop stays with voice 0 and tries
    // again next frame.
    return sound.voice != 0 || sound.Loops();
  }

  AudioOutput::Settings SettingsOf(const Sound& sound) const {
    const AudioSource& source = *sound.source;
    AudioOutput::Settings settings{masterVolume * source.Volume() * sound.volume, source.Pitch(), sound.Loops()};
    if (source.Positional() && !listeners.empty()) {
      const SceneObject& ears = listeners.back()->Object();
      // The conjugate of a unit quaternion is its inverse, so this turns the world offset into the
      // listener's frame. For an unturned listener at x = 1, a source at x = 4 is heard from x =
      // 3.
      settings.position = glm::conjugate(ears.Rotation()) * (source.Object().Position() - ears.Position());
    }
    return settings;
  }

  std::vector<Sound> sounds;
  std::vector<const AudioListener*> listeners;
  float masterVolume = 1;
  Event<const AudioSource&, const AudioClip&> onPlayed;
};

Mixer& TheMixer() { return App().State<Mixer>(); }

}  // namespace

AudioSource& AudioSource::SetClip(AudioClipPtr clip) {
  m_Clip = std::move(clip);
  return *this;
}

AudioSource& AudioSource::SetVolume(float volume) {
  m_Volume = Clamp01(volume);
  return *this;
}

AudioSource& AudioSource::SetPitch(float pitch) {
  m_Pitch = std::max(kLowestPitch, pitch);
  return *this;
}

AudioSource& AudioSource::SetLoop(bool loop) {
  m_Loop = loop;
  return *this;
}

AudioSource& AudioSource::SetPositional(bool positional) {
  m_Positional = positional;
  return *this;
}

void AudioSource::Play() {
  // Only the source's main sound is replaced; its one-shots ring on. The old sound ends even when
  // Begin then refuses to start a new one, as with a null clip.
  TheMixer().EndIf([this](const Sound& sound) { return sound.source == this && !sound.oneShot; });
  Begin(m_Clip, 1, /*oneShot=*/false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volume) {
  Begin(clip, Clamp01(volume), /*oneShot=*/true);
}

void AudioSource::Begin(const AudioClipPtr& clip, float volume, bool oneShot) {
  if (!clip || !Enabled() || !Object().IsActive()) return;
  ++m_PlayCount;
  // The sound is listed before the event is raised, so a handler that asks Playing() gets true.
  // Its voice starts later, in the Sound phase.
  TheMixer().sounds.push_back({this, clip, volume, oneShot});
  TheMixer().onPlayed(*this, *clip);
}

void AudioSource::Stop() {
  TheMixer().EndIf([this](const Sound& sound) { return sound.source == this; });
}

bool AudioSource::Playing() const {
  return std::ranges::any_of(TheMixer().sounds, [this](const Sound& sound) { return sound.source == this; });
}

void AudioListener::OnEnable() { TheMixer().listeners.push_back(this); }

// When the current listener goes, the one enabled before it is last in the list again and takes
// over.
void AudioListener::OnDisable() { std::erase(TheMixer().listeners, this); }

float Audio::MasterVolume() { return TheMixer().masterVolume; }

void Audio::SetMasterVolume(float volume) { TheMixer().masterVolume = Clamp01(volume); }

Event<const AudioSource&, const AudioClip&>& Audio::OnPlayed() { return TheMixer().onPlayed; }

}  // namespace aisle
