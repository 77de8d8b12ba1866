/*
 * Turns a recipe into 16-bit samples on a background thread, at most once per clip. Prepare starts
 * the work, Ready polls it without blocking, and Samples starts it if need be and waits.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "platform/application.h"
#include "platform/audio/audio_output.h"

namespace aisle {

namespace {

std::vector<int16_t> Synthesise(const AudioClip::Recipe& recipe) {
  const std::vector<float> exact = recipe();
  std::vector<int16_t> samples(exact.size());
  std::ranges::transform(exact, samples.begin(), [](float sample) {
    // Scaling by 32767 keeps both signs alike: 1 gives 32767 and -1 gives -32767. Louder samples
    // are clipped before the cast, which could not hold them.
    return static_cast<int16_t>(std::lrint(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
  });
  return samples;
}

}  // namespace

struct AudioClip::Work {
  Recipe recipe;
  std::shared_future<std::vector<int16_t>> samples;
};

AudioClip::AudioClip(std::string name, float seconds, int channels, Recipe recipe)
    : m_Name(std::move(name)),
      m_Seconds(seconds),
      m_Channels(channels),
      m_Work(std::make_unique<Work>(Work{std::move(recipe)})) {}

AudioClip::~AudioClip() = default;

void AudioClip::Prepare() const {
  // The recipe is moved into the task, so it can run only once; the valid future is what stops a
  // second start.
  if (!m_Work->samples.valid()) m_Work->samples = std::async(std::launch::async, Synthesise, std::move(m_Work->recipe));
}

bool AudioClip::Ready() const {
  return m_Work->samples.valid() && m_Work->samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const std::vector<int16_t>& AudioClip::Samples() const {
  Prepare();
  return m_Work->samples.get();
}

AudioClipPtr MakeAudioClip(std::string name, float seconds, int channels, AudioClip::Recipe recipe) {
  auto clip = std::make_shared<const AudioClip>(std::move(name), seconds, channels, std::move(recipe));
  if (App().Find<AudioOutput>()) clip->Prepare();
  return clip;
}

}  // namespace aisle
