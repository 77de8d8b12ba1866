#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace aisle {

/// A sound whose samples are made only when something can play them, so a silent run never pays for them.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  /// Gives samples from -1 to 1, the channels interleaved. It may run on another thread, so it must not use `App()`.
  using Recipe = std::function<std::vector<float>()>;

  AudioClip(std::string name, float seconds, int channels, Recipe recipe);
  ~AudioClip();

  const std::string& Name() const { return m_Name; }
  float Length() const { return m_Seconds; }
  /// 1 or 2. Only a clip of one channel can sound from a position.
  int Channels() const { return m_Channels; }

  /// Begins to make the samples in the background.
  void Prepare() const;
  bool Ready() const;
  /// Waits for them. They are kept as 16 bits each.
  const std::vector<int16_t>& Samples() const;

 private:
  struct Work;

  std::string m_Name;
  float m_Seconds;
  int m_Channels;
  std::unique_ptr<Work> m_Work;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// When there is a sound device, the clip is prepared at once.
AudioClipPtr MakeAudioClip(std::string name, float seconds, int channels, AudioClip::Recipe recipe);

}  // namespace aisle
