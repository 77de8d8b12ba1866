/*
 * Examines the raw samples of generated clips, so that level, silence at the ends and looping are
 * checked without listening. Both clip tests share one loudness check, and the music test also
 * compares the waveform at its loop point.
 */
#include "content/art/sound/sounds.h"
#include "content/art/sound/synth.h"
#include "support/test_app.h"

namespace aisle::art {
namespace {

void ExpectAudibleAndUnclipped(const AudioClip& clip) {
  EXPECT_EQ(clip.Samples().size(), synth::SampleCount(clip.Length()) * clip.Channels());
  const auto [lowest, highest] = std::ranges::minmax(clip.Samples());
  // The larger extreme must lie between about 3277 and 29490, which rules out both near silence
  // and peaks close to the 16-bit limit.
  EXPECT_GT(std::max<int>(-lowest, highest), INT16_MAX * 0.1);
  EXPECT_LT(std::max<int>(-lowest, highest), INT16_MAX * 0.9);
}

TEST(Sounds, EffectsAreAudibleAndBeginAndEndInSilence) {
  TestApp app;
  for (int i = 0; i < static_cast<int>(Sound::Count); ++i) {
    const auto clip = SoundClip(static_cast<Sound>(i));
    SCOPED_TRACE(clip->Name());
    ExpectAudibleAndUnclipped(*clip);
    EXPECT_EQ(clip->Samples().front(), 0);
    EXPECT_EQ(clip->Samples().back(), 0);
  }
}

TEST(Sounds, MusicRingsOnAcrossItsSeamWithoutAClick) {
  TestApp app;
  for (const Music music : {Music::Menu, Music::Store}) {
    const auto clip = MusicClip(music);
    SCOPED_TRACE(clip->Name());
    EXPECT_EQ(clip, MusicClip(music)) << "the player compares clips to keep the music going";
    EXPECT_GE(clip->Length(), 30);
    ExpectAudibleAndUnclipped(*clip);

    const auto& samples = clip->Samples();
    const auto at = [&](int index) { return samples[(samples.size() + index) % samples.size()]; };
    // A second difference over every other sample, which in interleaved stereo stays within one
    // channel.
    const auto bend = [&](int index) { return std::abs(at(index) - 2 * at(index - 2) + at(index - 4)); };
    int usualBend = 0;
    for (int index = -400; index < 0; ++index) usualBend = std::max(usualBend, bend(index));
    // Only indices 0 to 3 straddle the seam: 3 reads samples 3, 1 and -1, while 4 would read 4, 2
    // and 0.
    for (int index = 0; index < 4; ++index) EXPECT_LE(bend(index), 2 * usualBend);
  }
}

TEST(Sounds, NotesAreInTune) {
  EXPECT_FLOAT_EQ(synth::Frequency("A4"), 440);
  EXPECT_NEAR(synth::Frequency("Bb2"), 116.54, 0.01);
  EXPECT_NEAR(synth::Frequency("C#5"), 554.37, 0.01);
}

}  // namespace
}  // namespace aisle::art
