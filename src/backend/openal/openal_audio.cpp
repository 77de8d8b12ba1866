/*
 * Plays clips through OpenAL Soft, on the default device or into memory. Both install functions
 * pass the device that they open to Install(), which makes a context for it and provides an
 * OpenAlOutput that owns the two from then on. A started voice keeps its source until Release(),
 * even after it has fallen silent; the samples of a clip are uploaded at its first start and
 * shared by later voices.
 */
#include "backend/openal/openal_audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>

#include "platform/application.h"
#include "platform/audio/audio_output.h"

namespace aisle {

namespace {

/// Metres. Within this a positional sound is at full volume; at twice the distance, half.
constexpr float kFullVolumeDistance = 3;

/// The system's sound libraries complain on standard error while they look for a device that is not there.
class MutedStandardError {
 public:
  // Works on the file descriptor, so it silences C libraries too, and for the whole process while
  // the object lives. When dup() fails nothing is redirected, as there would be no way back.
  MutedStandardError() : m_Original(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    if (m_Original >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;
  ~MutedStandardError() {
    if (m_Original < 0) return;
    dup2(m_Original, STDERR_FILENO);
    close(m_Original);
  }

 private:
  int m_Original;
};

/// A voice is an OpenAL source. The listener never moves: positions come relative to it.
class OpenAlOutput final : public AudioOutput {
 public:
  OpenAlOutput(ALCdevice* device, ALCcontext* context) : m_Device(device), m_Context(context) {
    alcMakeContextCurrent(context);
  }
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;
  ~OpenAlOutput() override {
    // The order matters: a buffer cannot be deleted while a source uses it, these calls need the
    // context to be current, and the device closes only once its context is gone.
    for (const ALuint voice : m_Voices) alDeleteSources(1, &voice);
    for (const auto& [clip, buffer] : m_Buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_Context);
    alcCloseDevice(m_Device);
  }

  Voice Start(const AudioClipPtr& clip, const Settings& settings) override {
    // Zero stands for no voice. Voices that have ended count towards the 64 until they are
    // released.
    if (m_Voices.size() >= kMostVoices) return 0;
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (voice == 0) return 0;
    m_Voices.push_back(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(voice, AL_REFERENCE_DISTANCE, kFullVolumeDistance);
    Adjust(voice, settings);
    alSourcePlay(voice);
    return voice;
  }

  void Adjust(Voice voice, const Settings& settings) override {
    alSourcef(voice, AL_GAIN, settings.volume);
    alSourcef(voice, AL_PITCH, settings.pitch);
    alSourcei(voice, AL_LOOPING, settings.loop);
    // Without a position the sound sits at the listener, so distance does not weaken it.
    const Vec3 position = settings.position.value_or(Vec3());
    alSource3f(voice, AL_POSITION, position.x, position.y, -position.z);  // OpenAL is right-handed.
  }

  bool Sounding(Voice voice) const override {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

  void Release(Voice voice) override {
    // Only a voice that is still listed is deleted, so a zero or a voice already released does
    // nothing.
    if (std::erase(m_Voices, voice)) alDeleteSources(1, &voice);
  }

 private:
  static constexpr size_t kMostVoices = 64;

  ALuint BufferOf(const AudioClipPtr& clip) {
    const auto [place, added] = m_Buffers.try_emplace(clip);
    if (added) {
      const auto& samples = clip->Samples();
      alGenBuffers(1, &place->second);
      alBufferData(place->second, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                   static_cast<ALsizei>(samples.size() * sizeof(int16_t)), AudioClip::kSampleRate);
    }
    return place->second;
  }

  ALCdevice* m_Device;
  ALCcontext* m_Context;
  std::vector<ALuint> m_Voices;
  std::map<AudioClipPtr, ALuint> m_Buffers;  ///< A clip that has played is kept for the run.
};

/// Takes over the device, which may be null.
bool Install(ALCdevice* device, std::vector<ALCint> attributes) {
  if (!device) return false;
  // Pairs of name and value, closed by a single zero, as alcCreateContext expects. The limiter
  // turns the mix down where it would clip.
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    alcCloseDevice(device);
    return false;
  }
  App().Provide<AudioOutput>(std::make_unique<OpenAlOutput>(device, context));
  return true;
}

}  // namespace

bool InstallOpenAlAudio() {
  const MutedStandardError muted;
  if (Install(alcOpenDevice(nullptr), {})) return true;
  Log::Info("No sound device: the game runs silently");
  return false;
}

LoopbackRenderer InstallOpenAlLoopback() {
  const MutedStandardError muted;
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!Install(device, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                        AudioClip::kSampleRate})) {
    return {};
  }
  // The device is borrowed from the OpenAlOutput, whose destructor closes it. Each frame is a left
  // and a right sample: 480 frames give 960 floats.
  return [device](int frames) {
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
  };
}

}  // namespace aisle
