#include "platform/audio/audio_clip.h"

#include <future>

#include "platform/application.h"
#include "platform/audio/audio_output.h"

namespace aisle {

struct AudioClip::Work {
  Recipe recipe;
  std::shared_future<std::vector<float>> samples;
};

AudioClip::AudioClip(std::string name, float seconds, int channels, Recipe recipe)
    : m_Name(std::move(name)),
      m_Seconds(seconds),
      m_Channels(channels),
      m_Work(std::make_unique<Work>(Work{std::move(recipe)})) {}

AudioClip::~AudioClip() = default;

void AudioClip::Prepare() const {
  if (!m_Work->samples.valid()) m_Work->samples = std::async(std::launch::async, std::move(m_Work->recipe));
}

bool AudioClip::Ready() const {
  return m_Work->samples.valid() && m_Work->samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const std::vector<float>& AudioClip::Samples() const {
  Prepare();
  return m_Work->samples.get();
}

AudioClipPtr MakeAudioClip(std::string name, float seconds, int channels, AudioClip::Recipe recipe) {
  auto clip = std::make_shared<const AudioClip>(std::move(name), seconds, channels, std::move(recipe));
  if (App().Find<AudioOutput>()) clip->Prepare();
  return clip;
}

}  // namespace aisle
