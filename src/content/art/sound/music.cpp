/*
 * Composes the two looping pieces of music from scores written as text. MusicClip picks a Piece,
 * and a Band goes through its bars, calling the piece's playBar for each one. That function hands
 * melody, chords, bass and drums to the Band, where Put turns bar and step into a time and mixes
 * the sound into the loop. The room and the final level come last, over the whole mix.
 */
#include <cmath>
#include <random>

#include "content/art/kit/cache.h"
#include "content/art/sound/sounds.h"
#include "content/art/sound/synth.h"

namespace aisle::art {

namespace {

using synth::Frequency;
using synth::Partial;
using synth::Placing;
using synth::Signal;

// The scores. A bar has eight steps; in a melody, "-" holds the note and "." rests.

constexpr int kStepsPerBar = 8;

// Notes are parted by exactly one space, as Words expects. There must be at least four of them,
// since the guitar of the menu picks by index up to 3.
struct Chord {
  std::string_view bass;
  std::string_view notes;
};

// The melody has eight words, one a step. A "-" can't carry a note over from the bar before, since
// each bar is read by itself.
struct Bar {
  Chord chord;
  std::string_view melody;
};

// The chord notes all lie between E3 and F4, so that the harmony moves in small steps and stays
// below most of the tune.
constexpr Chord kA7{"A2", "G3 A3 C#4 E4"};
constexpr Chord kAm7{"A2", "G3 A3 C4 E4"};
constexpr Chord kBbMaj7{"Bb2", "F3 A3 D4 F4"};
constexpr Chord kC6{"C3", "G3 A3 C4 E4"};
constexpr Chord kC9{"C3", "E3 G3 Bb3 D4"};
constexpr Chord kC9Sus{"C3", "F3 G3 Bb3 D4"};
constexpr Chord kCMaj9{"C3", "E3 G3 B3 D4"};
constexpr Chord kD9{"D3", "F#3 A3 C4 E4"};
constexpr Chord kDm7{"D3", "F3 A3 C4 F4"};
constexpr Chord kDm9{"D3", "F3 A3 C4 E4"};
constexpr Chord kEm7{"E2", "G3 B3 D4 E4"};
constexpr Chord kF6{"F2", "F3 A3 C4 D4"};
constexpr Chord kFm6{"F2", "F3 Ab3 C4 D4"};
constexpr Chord kFMaj7{"F2", "F3 A3 C4 E4"};
// The root is missing from the notes; the bass alone plays the G.
constexpr Chord kG13{"G2", "F3 A3 B3 E4"};
constexpr Chord kG9Sus{"G2", "F3 A3 C4 D4"};
constexpr Chord kGm7{"G2", "F3 G3 Bb3 D4"};

// PlayMenuBar counts on the answer starting at bar 8, counted from 0. Whoever adds or removes bars
// before it has to change that number too.
constexpr Bar kMenuScore[] = {
    {kF6, "A4 - C5 - F5 - - G5"},       //
    {kAm7, "E5 - - - C5 - - -"},        //
    {kBbMaj7, "D5 - F5 - A5 - - G5"},   //
    {kC6, "G5 - - - - - . ."},          //
    {kDm7, "A5 - G5 F5 - - D5 -"},      //
    {kAm7, "E5 - - C5 - - A4 -"},       //
    {kGm7, "Bb4 - D5 - F5 - E5 D5"},    //
    {kC9, "C5 - - - - - . ."},          //
    {kBbMaj7, "D5 F5 A5 - - - G5 F5"},  // The answer.
    {kC6, "G5 - - - E5 - C5 -"},        //
    {kAm7, "C5 E5 G5 - - - A5 E5"},     //
    {kDm7, "F5 - - - D5 - - -"},        //
    {kGm7, "Bb4 - D5 - G5 - - F5"},     //
    {kC9, "E5 - - D5 E5 - G5 -"},       //
    {kF6, "F5 - - - - - . ."},          //
    {kC9Sus, ". . . . C5 - Bb4 G4"},
};

// The bridge is bar 16 for PlayStoreBar. The number of bars must stay even, or the two-bar rhythm
// breaks where the loop starts again.
constexpr Bar kStoreScore[] = {
    {kCMaj9, "E5 - - G5 - - D5 -"},  //
    {kAm7, "C5 - - - . G4 A4 C5"},   //
    {kDm9, "E5 - - F5 - - C5 -"},    //
    {kG13, "D5 - - - - - . ."},      //
    {kEm7, "G5 - - B5 - - G5 E5"},   //
    {kA7, "E5 - - - . C#5 E5 G5"},   //
    {kDm9, "F5 - - E5 - - C5 A4"},   //
    {kG13, "B4 - - D5 - - . ."},     //
    {kCMaj9, "E5 - - G5 - - D5 -"},  // Again, and home.
    {kAm7, "C5 - - - . G4 A4 C5"},   //
    {kDm9, "E5 - - F5 - - A5 -"},    //
    {kG13, "G5 - - - - - . ."},      //
    {kDm9, "F5 - - A5 - - F5 E5"},   //
    {kG13, "D5 - - E5 - - B4 -"},    //
    {kC6, "C5 - - - - - . ."},       //
    {kC9, ". . . G4 Bb4 C5 D5 E5"},  //
    {kFMaj7, "A5 - - - G5 - E5 -"},  // The bridge.
    {kFm6, "F5 - - - D5 - C5 -"},    //
    {kEm7, "G5 - - - E5 - D5 -"},    //
    {kAm7, "C5 - - - - - . ."},      //
    {kD9, ". A4 C5 E5 F#5 - E5 -"},  //
    {kDm9, "F5 - - - E5 - C5 -"},    //
    {kG9Sus, "D5 - - - - - C5 -"},   //
    {kG13, "B4 - - - . G4 C5 D5"},
};

// The instruments.

struct Instrument {
  std::span<const Partial> partials;
  // Seconds, like the release.
  float attack;
  float release;  ///< How long it rings on after its note.
  Placing placing;
  // Zero leaves the tone steady, and Note then skips the tremolo.
  float tremolo = 0;
};

constexpr Partial kVibraphoneBar[] = {{1, 1, 1.1f}, {2, 0.06f, 0.5f}, {4, 0.2f, 0.2f}, {10, 0.03f, 0.03f}};
constexpr Partial kCelestaBar[] = {{1, 1, 0.75f}, {2, 0.25f, 0.4f}, {3, 0.08f, 0.2f}, {5.4f, 0.05f, 0.04f}};
constexpr Partial kPianoTine[] = {{1, 1, 1.2f},      {1.003f, 0.25f, 1}, {2, 0.4f, 0.6f},
                                  {3, 0.15f, 0.35f}, {4, 0.07f, 0.2f},   {7, 0.04f, 0.05f}};
constexpr Partial kNylonString[] = {{1, 1, 0.6f},      {2, 0.55f, 0.35f}, {3, 0.3f, 0.22f},
                                    {4, 0.12f, 0.14f}, {5, 0.1f, 0.09f},  {7, 0.05f, 0.05f}};
/// The overtones carry the line on a phone's small speaker.
constexpr Partial kBassString[] = {
    {1, 1, 0.7f}, {2, 0.5f, 0.4f}, {3, 0.22f, 0.22f}, {4, 0.1f, 0.12f}, {5, 0.05f, 0.07f}};
// The first two voices lie 0.4 percent apart and beat slowly, a little under once a second at A3.
// Decays of 9 s outlast any bar, so the pad doesn't die away under its chord.
constexpr Partial kPadVoices[] = {{0.998f, 0.6f, 9}, {1.002f, 1, 9}, {2.003f, 0.35f, 9}, {2.996f, 0.12f, 9}};

constexpr Instrument kVibraphone{kVibraphoneBar, 0.003f, 0.35f, {0.5f, 0.2f}, 0.25f};
constexpr Instrument kCelesta{kCelestaBar, 0.003f, 0.5f, {0.5f, 0.15f}};
constexpr Instrument kPiano{kPianoTine, 0.004f, 0.14f, {0.135f, -0.35f}, 0.12f};
constexpr Instrument kGuitar{kNylonString, 0.003f, 0.3f, {0.22f, -0.4f}};
constexpr Instrument kBass{kBassString, 0.008f, 0.09f, {0.4f, 0}};
// Strummed for seven steps, it fades over 0.6 s into the next bar, where the next chord swells for
// as long: one melts into the other.
constexpr Instrument kPad{kPadVoices, 0.6f, 0.6f, {0.04f, 0.4f}};

constexpr float kTremoloRate = 4.6f;
constexpr float kStrumSeconds = 0.009f;
// Five semitones down, 2 to the power of -5/12, which is the fifth of the chord below its root: A2
// at 110 Hz becomes E2 at about 82.4 Hz.
constexpr float kFifthBelow = 0.7492f;
constexpr float kRoom = 0.06f;
constexpr float kPeak = 0.6f;  ///< Leaves room for the effects.

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // Steps over each word and the one space after it: "C5 - G4" starts words at 0, 3 and 5. Two
  // spaces in a row would give an empty word. The words are views into the text, which has to
  // outlive them.
  for (size_t start = 0; start < text.size(); start += words.back().size() + 1) {
    words.push_back(text.substr(start, text.find(' ', start) - start));
  }
  return words;
}

// Declared ahead because Piece points to functions that take a Band, while Band reads a Piece.
class Band;

struct Piece {
  const char* name;
  std::span<const Bar> score;
  float beatsPerMinute;
  float swing;  ///< The share of a step by which the off-beats come late.
  void (*playBar)(Band&, const Bar&, int number);

  // A step is half a beat: at 90 beats a minute 30 / 90 = 0.333 s, so that a bar of eight steps
  // has four beats and lasts 2.667 s.
  float StepSeconds() const { return 30 / beatsPerMinute; }
  // The menu's 16 bars come to about 42.7 s and the store's 24, at 108 beats a minute, to about
  // 53.3 s.
  float Seconds() const { return StepSeconds() * kStepsPerBar * static_cast<float>(score.size()); }
};

/// Plays a piece into a loop, a little unevenly, as people do. Steps count from the start of the bar being played.
class Band {
 public:
  // Keeps a reference to the piece, which has to outlive the band.
  explicit Band(const Piece& piece) : m_Piece(piece), m_Loop(piece.Seconds()) {}

  // Good for one performance per Band, as the bar count runs on and the loop stays filled.
  std::vector<float> Perform() {
    for (const Bar& bar : m_Piece.score) {
      m_Piece.playBar(*this, bar, m_Bar);
      ++m_Bar;
    }
    m_Loop.AddRoom(kRoom);
    return m_Loop.Finish(kPeak);
  }

  void Note(const Instrument& instrument, float frequency, int step, int steps, float force = 1, float late = 0) {
    // The release comes on top of the written length: two guitar steps in the menu last 0.667 +
    // 0.3 = 0.967 s, and the fade takes up the added part.
    const float seconds = static_cast<float>(steps) * m_Piece.StepSeconds() + instrument.release;
    Signal note = Signal::Tone(frequency, instrument.partials, seconds);
    if (instrument.tremolo > 0) note.Tremolo(kTremoloRate, instrument.tremolo);
    Put(note.Fade(instrument.attack, instrument.release), instrument.placing, step, force, late);
  }

  void Strum(const Instrument& instrument, const Chord& chord, int step, int steps, float force = 1) {
    // Each string starts 9 ms after the one before, so the fourth is 27 ms late.
    float late = 0;
    for (const auto note : Words(chord.notes)) {
      Note(instrument, Frequency(note), step, steps, force, late);
      late += kStrumSeconds;
    }
  }

  void Melody(const Instrument& instrument, std::string_view melody) {
    const auto words = Words(melody);
    const int count = static_cast<int>(words.size());
    for (int step = 0; step < count; ++step) {
      // A "-" here was already counted by the note before it, or has none to hold.
      if (words[step] == "-" || words[step] == ".") continue;
      int steps = 1;
      while (step + steps < count && words[step + steps] == "-") ++steps;
      // In "A4 - C5 - F5 - - G5" the notes last 2, 2, 3 and 1 steps, and the single-step G5 is
      // played softer.
      Note(instrument, Frequency(words[step]), step, steps, steps > 1 ? 1 : 0.75f);
    }
  }

  void Shaker(int step, float force) {
    // Draws a new seed for each stroke, so that no two need sound the same.
    Signal grains = Signal::Noise(0.11f, m_Dice());
    Put(grains.BandPass(6800, 1.6f).LowPass(10000).Decay(0.028f).Fade(0.012f, 0.03f), {0.2f, 0.5f}, step, force);
  }

  void Rim(int step) {
    constexpr Partial kWood[] = {{1, 1, 0.014f}, {2.1f, 0.6f, 0.009f}, {3.9f, 0.3f, 0.005f}};
    Put(Signal::Tone(820, kWood, 0.1f).Fade(0.0005f, 0.02f), {0.09f, -0.2f}, step, 1);
  }

  void Kick(int step, float force) {
    Put(Signal::Glide(105, 42, 0.2f).Decay(0.05f).Fade(0.003f, 0.06f), {0.26f, 0}, step, force);
  }

 private:
  void Put(const Signal& sound, Placing placing, int step, float force, float late = 0) {
    constexpr float kLoosenessSeconds = 0.006f;
    constexpr float kUnevenness = 0.15f;
    // Only odd steps swing. In the menu, bar 2, step 3 falls at 16 + 3 + 0.2 = 19.2 steps, which
    // is 6.4 s.
    const float steps = static_cast<float>(m_Bar * kStepsPerBar + step) + (step % 2 ? m_Piece.swing : 0);
    // Chance only takes away, up to 15 percent of the gain, and below only delays, by up to 6 ms.
    // So nothing can fall before the start of the loop.
    placing.gain *= force * (1 - kUnevenness * Chance());
    m_Loop.Add(steps * m_Piece.StepSeconds() + late + kLoosenessSeconds * Chance(), sound, placing);
  }

  // From 0 to 0.99 in hundredths.
  float Chance() { return static_cast<float>(m_Dice() % 100) / 100; }

  const Piece& m_Piece;
  synth::StereoLoop m_Loop;
  // Starts from the standard's fixed seed, so a piece comes out the same each time. One more or
  // one fewer note shifts all the draws after it.
  std::mt19937 m_Dice;
  int m_Bar = 0;
};

// The arrangements.

/// A lilting tune over a picked guitar.
void PlayMenuBar(Band& band, const Bar& bar, int number) {
  // Indices into the chord's notes: F6 is picked as F3 C4 A3 D4 F3 C4 D4 A3.
  constexpr int kPicking[kStepsPerBar] = {0, 2, 1, 3, 0, 2, 3, 1};
  const bool secondHalf = number >= 8;
  const auto notes = Words(bar.chord.notes);
  const float root = Frequency(bar.chord.bass);
  band.Melody(kCelesta, bar.melody);
  band.Strum(kPad, bar.chord, 0, kStepsPerBar - 1, secondHalf ? 1.3f : 1);
  band.Note(kBass, root, 0, 4);
  band.Note(kBass, root * kFifthBelow, 4, 3, 0.75f);
  band.Kick(0, 0.8f);
  for (int step = 0; step < kStepsPerBar; ++step) {
    // The last note is written one step long instead of two, so that it only rings over into the
    // next chord and isn't held through it.
    band.Note(kGuitar, Frequency(notes[kPicking[step]]), step, step == kStepsPerBar - 1 ? 1 : 2, step % 2 ? 0.75f : 1);
    band.Shaker(step, step % 4 == 2 ? 0.9f : 0.4f);
    if (secondHalf && step % 4 == 2) band.Rim(step);
  }
}

/// An easy bossa nova, whose rhythm takes two bars.
void PlayStoreBar(Band& band, const Bar& bar, int number) {
  const bool leads = number % 2 == 0;
  const bool bridge = number >= 16;
  const float root = Frequency(bar.chord.bass);
  band.Melody(kVibraphone, bar.melody);
  if (bridge) band.Strum(kPad, bar.chord, 0, kStepsPerBar - 1);
  // Over two bars the strokes fall on steps 0, 3, 6, 10 and 13 of sixteen, the bossa nova clave.
  for (const int step : leads ? std::vector{0, 3, 6} : std::vector{2, 5}) {
    band.Strum(kPiano, bar.chord, step, 2, step == 0 ? 1 : 0.85f);
    band.Rim(step);
  }
  band.Note(kBass, root, 0, 3);
  // A short, soft push into the low note on the next step.
  band.Note(kBass, root, 3, 1, 0.55f);
  band.Note(kBass, root * kFifthBelow, 4, 3, 0.85f);
  band.Kick(0, 1);
  band.Kick(4, 0.7f);
  for (int step = 0; step < kStepsPerBar; ++step) band.Shaker(step, step % 2 ? 0.5f : 0.9f);
}

constexpr Piece kMenuPiece{"MenuMusic", kMenuScore, 90, 0.2f, PlayMenuBar};
constexpr Piece kStorePiece{"StoreMusic", kStoreScore, 108, 0, PlayStoreBar};

}  // namespace

AudioClipPtr MusicClip(Music music) {
  // Whatever isn't Music::Menu gets the store's piece. Both are constants that outlive the clip,
  // so the lambdas may refer to them.
  const Piece& piece = music == Music::Menu ? kMenuPiece : kStorePiece;
  return Cached(piece.name, [&] {
    return MakeAudioClip(piece.name, piece.Seconds(), 2, [&piece] { return Band(piece).Perform(); });
  });
}

}  // namespace aisle::art
