#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// Building blocks of sounds. Times are in seconds and frequencies in hertz. Nothing here uses the run's state.
namespace aisle::art::synth {

size_t SampleCount(float seconds);
/// Of a note such as "A4", "F#3" or "Bb2".
float Frequency(std::string_view note);

/// One sine of a struck or plucked thing.
struct Partial {
  float ratio = 1;  ///< To the fundamental.
  float gain = 1;
  float decay = 1;  ///< The time in which it falls to about a third.
};

/// One channel of sound.
class Signal {
 public:
  /// Silence.
  explicit Signal(float seconds) : m_Samples(SampleCount(seconds)) {}

  static Signal Tone(float frequency, std::span<const Partial> partials, float seconds);
  /// A sine whose pitch slides.
  static Signal Glide(float from, float to, float seconds);
  static Signal Noise(float seconds, uint32_t seed = 1);
  /// Noise in tiny random bursts, so many a second, like paper that is handled.
  static Signal Crackle(float seconds, float burstsPerSecond, uint32_t seed = 1);

  Signal& LowPass(float frequency);
  Signal& HighPass(float frequency);
  /// The band is `frequency / sharpness` wide.
  Signal& BandPass(float frequency, float sharpness = 1);

  /// Rises from silence at the start and falls to silence at the end.
  Signal& Fade(float in, float out);
  Signal& Decay(float seconds);
  Signal& Tremolo(float frequency, float depth);
  Signal& Normalise(float peak = 1);
  /// What would reach past the end is left out.
  Signal& Add(float at, const Signal& other, float gain = 1);

  const std::vector<float>& Samples() const { return m_Samples; }

 private:
  enum class Band { Low, High, Middle };

  Signal& Filter(Band band, float frequency, float sharpness);

  std::vector<float> m_Samples;
};

/// Where an instrument stands in the mix.
struct Placing {
  float gain = 1;
  float pan = 0;  ///< From -1, left, to 1, right.
};

/// A stereo loop. Whatever rings past its end sounds on at its start, so it has no seam.
class StereoLoop {
 public:
  explicit StereoLoop(float seconds) : m_Samples(2 * SampleCount(seconds)) {}

  void Add(float at, const Signal& signal, Placing placing);
  /// The echoes of a soft, middle-sized room.
  void AddRoom(float gain);
  /// Gives up its samples, interleaved.
  std::vector<float> Finish(float peak);

 private:
  std::vector<float> m_Samples;
};

}  // namespace aisle::art::synth
