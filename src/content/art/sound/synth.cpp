/*
 * Builds sounds as plain sample buffers and mixes them into seamless stereo music. A Signal starts
 * as a tone, glide, noise or silence; its other methods change that one buffer in place and return
 * it, so calls chain and their order is heard. StereoLoop adds finished signals to an interleaved
 * ring that wraps at its end. AddRoom echoes only what is already in the ring, so it comes after
 * the last Add, and Finish comes last because it empties the ring.
 */
#include "content/art/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/audio/audio_clip.h"

namespace aisle::art::synth {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kRate;
// Partials above this are dropped; a sine beyond half the sample rate would fold back as a wrong,
// lower pitch.
constexpr double kHighestPartial = 16000;
// After 12 decay times a partial has fallen to e^-12, about six millionths of its gain.
constexpr float kInaudibleAfterDecays = 12;
constexpr float kFlatResponse = 0.707f;

/// From 0 to 1, and the same on every machine.
float Draw(std::mt19937& dice) { return static_cast<float>(dice()) / static_cast<float>(std::mt19937::max()); }

// The factor for one sample, chosen so that after `decay` seconds the product is 1/e, about 0.37.
double KeptPerSample(float decay) { return std::exp(-1 / (decay * kRate)); }

float SmoothRamp(size_t sample, size_t length) {
  const float t = static_cast<float>(sample) / static_cast<float>(length);
  return t * t * (3 - 2 * t);
}

void ScaleToPeak(std::vector<float>& samples, float peak) {
  float highest = 0;
  for (const float sample : samples) highest = std::max(highest, std::abs(sample));
  // Silence has no peak to scale by, and would divide by zero.
  if (highest == 0) return;
  for (float& sample : samples) sample *= peak / highest;
}

// A ring whose length is the delay in samples, at least 1. Read Oldest before Push, which
// overwrites that very sample.
class DelayLine {
 public:
  explicit DelayLine(size_t length) : m_Samples(length) {}

  float Oldest() const { return m_Samples[m_Next]; }
  void Push(float sample) {
    m_Samples[m_Next] = sample;
    if (++m_Next == m_Samples.size()) m_Next = 0;
  }

 private:
  std::vector<float> m_Samples;
  size_t m_Next = 0;
};

/// Delay lines of unrelated lengths that feed each other, and lose their highs as walls do.
class Room {
 public:
  /// After this long nothing of an earlier sound is left in it.
  static constexpr float kMemorySeconds = 4;

  std::array<float, 2> Echo(float input) {
    // All-pass stages: they smear a click into many without favouring any frequency.
    for (DelayLine& line : m_Scatter) {
      const float fed = input + kScattering * line.Oldest();
      input = line.Oldest() - kScattering * fed;
      line.Push(fed);
    }
    std::array<float, 2> sides{};
    for (size_t i = 0; i < kWalls; ++i) {
      m_Dulled[i] += kBrightness * (m_Walls[i].Oldest() - m_Dulled[i]);
      sides[i % 2] += m_Dulled[i];
    }
    // Taking a quarter of the sum from each of the eight walls mixes them without changing their
    // total energy: a lone 1 becomes 0.75 and seven times -0.25. Only kFeedback and the dulling
    // make the echo die away.
    const float shared = (sides[0] + sides[1]) * 2 / kWalls;
    for (size_t i = 0; i < kWalls; ++i) {
      // Each wall is fed from the next one, which belongs to the other side, so echoes wander
      // between left and right.
      m_Walls[i].Push((i & 2 ? -input : input) + kFeedback * (m_Dulled[(i + 1) % kWalls] - shared));
    }
    return sides;
  }

 private:
  static constexpr size_t kWalls = 8;
  static constexpr float kScattering = 0.6f;
  static constexpr float kBrightness = 0.45f;
  static constexpr float kFeedback = 0.8f;

  std::array<DelayLine, 3> m_Scatter{DelayLine(149), DelayLine(379), DelayLine(587)};
  std::array<DelayLine, kWalls> m_Walls{DelayLine(1327), DelayLine(1559), DelayLine(1801), DelayLine(2053),
                                        DelayLine(2311), DelayLine(2591), DelayLine(2887), DelayLine(3209)};
  std::array<float, kWalls> m_Dulled{};
};

}  // namespace

size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

float Frequency(std::string_view note) {
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  constexpr int kConcertA = 4 * 12 + 9;
  const int accidental = (note[1] == '#') - (note[1] == 'b');
  // Semitones counted from C0, with the dots in kOctave standing for the black keys. "Bb2" gives 2
  // * 12 + 11 - 1 = 34, which is 23 below A4, so about 116.5 Hz. The letter must be a capital and
  // the octave a single digit.
  const int semitone = (note.back() - '0') * 12 + static_cast<int>(kOctave.find(note[0])) + accidental;
  return 440 * std::exp2(static_cast<float>(semitone - kConcertA) / 12);
}

Signal Signal::Tone(float frequency, std::span<const Partial> partials, float seconds) {
  Signal signal(seconds);
  for (const Partial& partial : partials) {
    if (frequency * partial.ratio > kHighestPartial) continue;
    // A ringing filter gives a dying sine for two multiplications a sample.
    const double step = frequency * partial.ratio * kRadiansPerHertz;
    const double kept = KeptPerSample(partial.decay);
    const double pull = 2 * kept * std::cos(step);
    double now = 0;
    double next = partial.gain * kept * std::sin(step);
    // Never more than the signal holds, and less for short partials: a decay of 0.1 s is worked
    // out for 1.2 s and the rest left untouched.
    const size_t count = SampleCount(std::min(seconds, partial.decay * kInaudibleAfterDecays));
    for (size_t i = 0; i < count; ++i) {
      signal.m_Samples[i] += static_cast<float>(now);
      const double after = pull * next - kept * kept * now;
      now = next;
      next = after;
    }
  }
  return signal;
}

Signal Signal::Glide(float from, float to, float seconds) {
  Signal signal(seconds);
  // An equal ratio for each sample, so the pitch moves evenly to the ear: from 200 to 800 Hz it
  // passes 400 halfway. Neither end may be zero.
  const double growth = std::pow(to / from, 1 / (seconds * kRate));
  double step = from * kRadiansPerHertz;
  double phase = 0;
  for (float& sample : signal.m_Samples) {
    sample = static_cast<float>(std::sin(phase));
    // Summing the phase keeps the wave unbroken while its step changes.
    phase += step *= growth;
  }
  return signal;
}

Signal Signal::Noise(float seconds, uint32_t seed) {
  Signal signal(seconds);
  std::mt19937 dice(seed);
  for (float& sample : signal.m_Samples) sample = 2 * Draw(dice) - 1;
  return signal;
}

Signal Signal::Crackle(float seconds, float burstsPerSecond, uint32_t seed) {
  constexpr float kBurstSeconds = 0.003f;
  constexpr float kHiss = 0.12f;
  Signal signal = Noise(seconds, seed);
  // A different seed from the noise, so that the bursts do not follow its values.
  std::mt19937 dice(~seed);
  const auto kept = static_cast<float>(KeptPerSample(kBurstSeconds));
  float burst = 0;
  for (float& sample : signal.m_Samples) {
    // Starts a burst of random loudness by chance, or else lets the last one die. The second draw
    // is made only when a burst starts.
    burst = Draw(dice) < burstsPerSecond / kRate ? Draw(dice) : burst * kept;
    sample *= kHiss + burst;
  }
  return signal;
}

Signal& Signal::LowPass(float frequency) { return Filter(Band::Low, frequency, kFlatResponse); }

Signal& Signal::HighPass(float frequency) { return Filter(Band::High, frequency, kFlatResponse); }

Signal& Signal::BandPass(float frequency, float sharpness) { return Filter(Band::Middle, frequency, sharpness); }

/// A state-variable filter, which yields all three bands at once.
Signal& Signal::Filter(Band band, float frequency, float sharpness) {
  // The tangent puts the corner exactly at `frequency`, which must stay below half the sample
  // rate.
  const double gain = std::tan(frequency * kRadiansPerHertz / 2);
  const double damping = 1 / sharpness;
  double first = 0;
  double second = 0;
  for (float& sample : m_Samples) {
    const double high = (sample - (damping + gain) * first - second) / (1 + gain * (damping + gain));
    const double middle = gain * high + first;
    const double low = gain * middle + second;
    first = gain * high + middle;
    second = gain * middle + low;
    // The damping brings the middle band to a gain of 1 at its centre, whatever the sharpness.
    sample = static_cast<float>(band == Band::Low ? low : band == Band::High ? high : middle * damping);
  }
  return *this;
}

Signal& Signal::Fade(float in, float out) {
  // A fade longer than the signal is cut to its length. The two may overlap, and then both apply.
  const size_t rising = std::min(SampleCount(in), m_Samples.size());
  const size_t falling = std::min(SampleCount(out), m_Samples.size());
  for (size_t i = 0; i < rising; ++i) m_Samples[i] *= SmoothRamp(i, rising);
  for (size_t i = 0; i < falling; ++i) m_Samples[m_Samples.size() - 1 - i] *= SmoothRamp(i, falling);
  return *this;
}

Signal& Signal::Decay(float seconds) {
  const double kept = KeptPerSample(seconds);
  double level = 1;
  for (float& sample : m_Samples) sample *= static_cast<float>(level *= kept);
  return *this;
}

Signal& Signal::Tremolo(float frequency, float depth) {
  const auto step = static_cast<float>(frequency * kRadiansPerHertz);
  for (size_t i = 0; i < m_Samples.size(); ++i) {
    // Starts at full level and dips to 1 - depth: a depth of 0.4 swings between 1 and 0.6.
    m_Samples[i] *= 1 - depth * (1 - std::cos(step * static_cast<float>(i))) / 2;
  }
  return *this;
}

Signal& Signal::Normalise(float peak) {
  ScaleToPeak(m_Samples, peak);
  return *this;
}

Signal& Signal::Add(float at, const Signal& other, float gain) {
  const size_t start = SampleCount(at);
  for (size_t i = 0; i < other.m_Samples.size() && start + i < m_Samples.size(); ++i) {
    m_Samples[start + i] += other.m_Samples[i] * gain;
  }
  return *this;
}

void StereoLoop::Add(float at, const Signal& signal, Placing placing) {
  // The squares of both gains add up to the same total at every pan, so a sound keeps its loudness
  // as it moves; in the centre each side gets 0.707. A pan outside -1 to 1 would give the root of
  // a negative number.
  const float left = placing.gain * std::sqrt((1 - placing.pan) / 2);
  const float right = placing.gain * std::sqrt((1 + placing.pan) / 2);
  // Wraps a late start: 9 s in a loop of 8 s begins at 1 s. Both numbers are even, so left samples
  // stay at even places.
  size_t place = 2 * SampleCount(at) % m_Samples.size();
  for (const float sample : signal.Samples()) {
    m_Samples[place++] += sample * left;
    m_Samples[place++] += sample * right;
    if (place == m_Samples.size()) place = 0;
  }
}

void StereoLoop::AddRoom(float gain) {
  constexpr float kRumbleFollow = 0.035f;  // Keeps what is below about 250 Hz dry, so that the bass stays clear.
  Room room;
  float rumble = 0;
  const auto echoAt = [&](size_t i) {
    const float middle = m_Samples[i] + m_Samples[i + 1];
    rumble += kRumbleFollow * (middle - rumble);
    return room.Echo(middle - rumble);
  };
  // The room hears the end first, so that it is still ringing with it at the start.
  const size_t end = m_Samples.size();
  for (size_t i = end - std::min(end, 2 * SampleCount(Room::kMemorySeconds)); i < end; i += 2) echoAt(i);
  for (size_t i = 0; i < end; i += 2) {
    const auto [left, right] = echoAt(i);
    // echoAt has already read this pair, so the room hears only the dry mix and never its own
    // echo.
    m_Samples[i] += left * gain;
    m_Samples[i + 1] += right * gain;
  }
}

std::vector<float> StereoLoop::Finish(float peak) {
  ScaleToPeak(m_Samples, peak);
  return std::move(m_Samples);
}

}  // namespace aisle::art::synth
