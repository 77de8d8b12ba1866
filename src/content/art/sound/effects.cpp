/*
 * Makes the short sound effects out of computed tones and noise. Small builders such as Struck,
 * Knock and Click each give a signal brought to full level, and an effect function layers them at
 * chosen times and strengths. The table kEffects ties each function to its name, length and
 * loudness, and its order must be that of Sound. SoundClip picks the row, and Render runs the
 * function and finishes the signal.
 */
#include "content/art/kit/cache.h"
#include "content/art/sound/sounds.h"
#include "content/art/sound/synth.h"

namespace aisle::art {

namespace {

using synth::Frequency;
using synth::Partial;
using synth::Signal;

// The stuff that effects are made of. Each peaks at about 1.

constexpr Partial kCoinMetal[] = {{1, 1, 0.05f}, {1.007f, 0.5f, 0.07f}, {1.68f, 0.6f, 0.04f}, {2.31f, 0.4f, 0.025f}};
// The second partial lies 0.4 percent above the first, so the two beat against each other: at the
// drawer's 2093 Hz about eight times a second.
constexpr Partial kBellMetal[] = {{1, 1, 0.25f}, {1.004f, 0.4f, 0.3f}, {2.42f, 0.35f, 0.1f}, {3.9f, 0.15f, 0.04f}};
constexpr Partial kChimeBar[] = {{1, 1, 0.17f}, {2, 0.2f, 0.1f}, {4, 0.1f, 0.03f}};
// Decays of a whole second hardly show in beeps of 0.12 s or less, so the tone stays level.
constexpr Partial kBuzzer[] = {{1, 1, 1}, {2, 0.08f, 1}, {3, 0.14f, 1}};
constexpr Partial kSoftHorn[] = {{1, 1, 0.4f}, {2, 0.45f, 0.25f}, {3, 0.3f, 0.15f}, {4, 0.1f, 0.1f}};

// The last third fades out, so a tone cut before its partials have died away still ends softly.
Signal Struck(float frequency, std::span<const Partial> stuff, float seconds) {
  return Signal::Tone(frequency, stuff, seconds).Fade(0.001f, seconds / 3).Normalise();
}

// Unlike Struck, fades only over the last 25 ms and so keeps its level nearly to the end.
Signal Held(float frequency, std::span<const Partial> stuff, float seconds) {
  return Signal::Tone(frequency, stuff, seconds).Fade(0.005f, 0.025f).Normalise();
}

/// Something hollow that is hit.
Signal Knock(float frequency, float decay) {
  // The overtones are no whole multiples of the lowest tone, which takes away a clear pitch, and
  // the higher they are the sooner they die.
  const Partial body[] = {
      {1, 1, decay}, {1.59f, 0.7f, decay * 0.7f}, {2.44f, 0.5f, decay / 2}, {3.7f, 0.3f, decay / 3}};
  // The length follows from the decay: 0.035 gives 0.245 s. An effect needs room for that after
  // the knock's start.
  const float seconds = 7 * decay;
  const Signal slap = Signal::Noise(seconds).BandPass(frequency * 4).Decay(decay / 2).Normalise();
  return Struck(frequency, body, seconds).Add(0, slap, 0.7f).Normalise();
}

Signal Click(float frequency) { return Signal::Noise(0.03f, 7).BandPass(frequency, 2.5f).Decay(0.0035f).Normalise(); }

Signal Rustle(float frequency, float seconds, uint32_t seed) {
  // The fades take a quarter and seven tenths of the length, so they never overlap: 0.03 s in and
  // 0.084 s out for 0.12 s.
  return Signal::Crackle(seconds, 220, seed).BandPass(frequency, 0.9f).Fade(seconds / 4, seconds * 0.7f).Normalise();
}

/// Rollers on a rail.
Signal Roll(float frequency, float seconds) {
  // Swells over half its length and then stops short, right where the drawer effects set their
  // knock.
  return Signal::Noise(seconds, 3).BandPass(frequency, 2).Tremolo(42, 0.6f).Fade(seconds / 2, 0.03f).Normalise();
}

Signal Jingle() {
  Signal coins(0.32f);
  coins.Add(0, Struck(3900, kCoinMetal, 0.2f)).Add(0.035f, Struck(3150, kCoinMetal, 0.2f), 0.8f);
  return coins.Add(0.09f, Struck(4400, kCoinMetal, 0.2f), 0.5f).Normalise();
}

// The effects.

void DropBox(Signal& s) {
  s.Add(0, Signal::Glide(130, 55, 0.25f).Decay(0.045f), 0.8f).Add(0, Knock(175, 0.035f));
  s.Add(0.01f, Rustle(1300, 0.13f, 1), 0.25f).Add(0.085f, Knock(215, 0.022f), 0.3f);
}

void PickUpBox(Signal& s) {
  s.Add(0, Knock(240, 0.018f), 0.7f).Add(0.01f, Rustle(1000, 0.22f, 2), 0.8f).Add(0.1f, Knock(310, 0.014f), 0.4f);
}

void PlaceProduct(Signal& s) {
  s.Add(0, Knock(390, 0.014f)).Add(0, Click(2400), 0.25f).Add(0.04f, Knock(470, 0.009f), 0.25f);
}

void Coin(Signal& s) {
  s.Add(0, Click(5000), 0.5f).Add(0, Struck(3500, kCoinMetal, 0.25f));
  s.Add(0.06f, Struck(4150, kCoinMetal, 0.22f), 0.55f).Add(0.105f, Struck(3500, kCoinMetal, 0.2f), 0.25f);
}

void Banknote(Signal& s) { s.Add(0, Rustle(3000, 0.12f, 3), 0.7f).Add(0.07f, Rustle(4600, 0.17f, 4)).LowPass(9000); }

void DrawerOpen(Signal& s) {
  s.Add(0, Click(1800), 0.8f).Add(0, Knock(320, 0.015f), 0.6f).Add(0.02f, Struck(2093, kBellMetal, 0.85f), 0.5f);
  // The roll runs from 0.03 to 0.27 s and the knock of the stop falls at 0.26 s, just before it
  // ends. The coins jump after that, at 0.275 s.
  s.Add(0.03f, Roll(850, 0.24f), 0.4f).Add(0.26f, Knock(190, 0.028f)).Add(0.275f, Jingle(), 0.3f);
}

void DrawerClose(Signal& s) {
  s.Add(0, Roll(720, 0.2f), 0.35f).Add(0.19f, Knock(160, 0.032f)).Add(0.205f, Click(2300), 0.6f);
  s.Add(0.21f, Jingle(), 0.18f);
}

void Scan(Signal& s) { s.Add(0, Held(Frequency("B6"), kBuzzer, 0.12f)); }

void Checkout(Signal& s) {
  // A rising C major chord, one note every 0.075 s. The last is in bell metal and ends at 0.225 +
  // 0.85 = 1.075 s, within the 1.1 s of the table.
  s.Add(0, Struck(Frequency("G5"), kChimeBar, 0.6f), 0.7f).Add(0.075f, Struck(Frequency("C6"), kChimeBar, 0.6f), 0.7f);
  s.Add(0.15f, Struck(Frequency("E6"), kChimeBar, 0.7f), 0.7f).Add(0.225f, Struck(Frequency("G6"), kBellMetal, 0.85f));
}

void CheckoutWarning(Signal& s) {
  s.Add(0, Struck(Frequency("E5"), kSoftHorn, 0.3f)).Add(0.2f, Struck(Frequency("C5"), kSoftHorn, 0.55f));
}

void CardKey(Signal& s) { s.Add(0, Click(2000), 0.4f).Add(0.004f, Held(Frequency("E6"), kBuzzer, 0.065f)); }

void MouseClick(Signal& s) { s.Add(0, Click(3200)).Add(0, Knock(950, 0.004f), 0.5f).Add(0.055f, Click(4100), 0.45f); }

void SwitchOn(Signal& s) {
  s.Add(0, Click(1900), 0.35f).Add(0.025f, Click(3000)).Add(0.025f, Knock(620, 0.009f), 0.8f);
}

void SwitchOff(Signal& s) { s.Add(0, Click(2300), 0.35f).Add(0.03f, Click(1700)).Add(0.03f, Knock(430, 0.01f), 0.8f); }

void Door(Signal& s) {
  s.Add(0, Click(1500), 0.6f).Add(0.05f, Click(2400), 0.8f).Add(0.05f, Knock(260, 0.022f));
  s.Add(0.08f, Signal::Noise(0.5f, 5).BandPass(480, 1.2f).LowPass(1500).Fade(0.18f, 0.3f).Normalise(), 0.35f);
}

void MenuClick(Signal& s) {
  s.Add(0, Signal::Glide(560, 1150, 0.09f).Decay(0.02f).Fade(0.002f, 0.02f)).Add(0, Click(2600), 0.12f);
}

void MenuWarning(Signal& s) {
  // Falls from E to C like CheckoutWarning, an octave lower and with held tones.
  s.Add(0, Held(Frequency("E4"), kSoftHorn, 0.11f)).Add(0.14f, Held(Frequency("C4"), kSoftHorn, 0.2f));
}

struct Effect {
  const char* name;
  // Has to cover the part that ends last, its start time included.
  float seconds;
  float peak;  ///< Steady tones need far less than knocks to seem as loud.
  void (*make)(Signal&);
};

/// In the order of `Sound`.
constexpr Effect kEffects[] = {
    {"DropBox", 0.3f, 0.8f, DropBox},
    {"PickUpBox", 0.26f, 0.5f, PickUpBox},
    {"PlaceProduct", 0.13f, 0.55f, PlaceProduct},
    {"Coin", 0.33f, 0.36f, Coin},
    {"Banknote", 0.26f, 0.45f, Banknote},
    {"DrawerOpen", 0.9f, 0.6f, DrawerOpen},
    {"DrawerClose", 0.55f, 0.6f, DrawerClose},
    {"Scan", 0.14f, 0.18f, Scan},
    {"Checkout", 1.1f, 0.4f, Checkout},
    {"CheckoutWarning", 0.78f, 0.4f, CheckoutWarning},
    {"CardKey", 0.09f, 0.2f, CardKey},
    {"MouseClick", 0.1f, 0.45f, MouseClick},
    {"SwitchOn", 0.11f, 0.55f, SwitchOn},
    {"SwitchOff", 0.12f, 0.55f, SwitchOff},
    {"Door", 0.6f, 0.5f, Door},
    {"MenuClick", 0.1f, 0.45f, MenuClick},
    {"MenuWarning", 0.36f, 0.35f, MenuWarning},
};
// Catches a missing or surplus row, but not two rows in the wrong order.
static_assert(std::size(kEffects) == static_cast<size_t>(Sound::Count));

std::vector<float> Render(const Effect& effect) {
  constexpr float kLowestAudible = 35;
  Signal signal(effect.seconds);
  effect.make(signal);
  // Filter and fade both change the peak, so the level is set last. The fade brings the ends to
  // zero, which avoids a click.
  return signal.HighPass(kLowestAudible).Fade(0.0005f, 0.01f).Normalise(effect.peak).Samples();
}

}  // namespace

AudioClipPtr SoundClip(Sound sound) {
  // The sound must be a real entry, not Sound::Count. The row lives as long as the program, so the
  // lambdas may hold a reference to it.
  const Effect& effect = kEffects[static_cast<size_t>(sound)];
  return Cached(effect.name,
                [&] { return MakeAudioClip(effect.name, effect.seconds, 1, [&effect] { return Render(effect); }); });
}

}  // namespace aisle::art
