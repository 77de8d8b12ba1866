/*
 * Plays a generated sine through a loopback renderer and judges the rendered samples by their
 * peaks and by how often they rise through zero. The fixture's tests change the source or the
 * listener and then call Listen, whose app step comes before any rendering so that the changes
 * reach the mix.
 */
#include "backend/openal/openal_audio.h"
#include "platform/audio.h"
#include "support/test_app.h"

namespace aisle {
namespace {

constexpr int kRate = AudioClip::kSampleRate;

class OpenAl : public testing::Test {
 protected:
  struct Heard {
    float left = 0;
    float right = 0;
    int waves = 0;
  };

  void SetUp() override {
    ASSERT_TRUE(render);
    source.Clip()->Samples();
  }

  static std::vector<float> Sine() {
    std::vector<float> samples(kRate / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2 * kPi * 440 * i / kRate);
    return samples;
  }

  /// A tenth of a second, after changes have settled.
  Heard Listen() {
    app.Step();
    render(kRate / 20);
    const auto samples = render(kRate / 10);
    Heard heard;
    // Samples alternate left and right, so from 2 on, i - 2 is the left sample before. Each rise
    // through zero counts one wave: 440 Hz over a tenth of a second gives 44, and pitch 1.5 gives
    // 66.
    for (size_t i = 2; i < samples.size(); i += 2) {
      heard.left = std::max(heard.left, samples[i]);
      heard.right = std::max(heard.right, samples[i + 1]);
      heard.waves += samples[i - 2] < 0 && samples[i] >= 0;
    }
    return heard;
  }

  TestApp app;
  LoopbackRenderer render = InstallOpenAlLoopback();
  AudioSource& source = app.Add("Source").Add<AudioSource>(MakeAudioClip("Sine", 0.5f, 1, Sine));
};

TEST_F(OpenAl, PlaysAtThePitchAndVolumesThatAreSet) {
  source.SetLoop(true).Play();
  const Heard plain = Listen();
  EXPECT_GT(plain.left, 0.2f);
  EXPECT_NEAR(plain.waves, 44, 1);

  source.SetPitch(1.5f).SetVolume(0.5f);
  Audio::SetMasterVolume(0.5f);
  const Heard changed = Listen();
  EXPECT_NEAR(changed.left, plain.left / 4, 0.01f);
  EXPECT_NEAR(changed.waves, 66, 1);

  // A whole second outlasts the half-second clip, so only a looping source is still heard.
  render(kRate);
  EXPECT_GT(Listen().left, 0.05f) << "it loops";
  source.Object().DestroyNow();
  EXPECT_LT(Listen().left, 1e-3f);
}

TEST_F(OpenAl, FinishedSoundsGiveTheirVoicesBack) {
  for (int i = 0; i < 100; ++i) {
    source.PlayOneShot(source.Clip());
    ASSERT_GT(Listen().left, 0.2f) << i;
    // Together with what Listen renders this passes the clip's end; the step then lets the source
    // notice it.
    render(kRate / 2);
    app.Step();
    ASSERT_FALSE(source.Playing());
  }
}

TEST_F(OpenAl, APositionalSourceIsHeardFromItsSideAndFainterFromAfar) {
  SceneObject& ears = app.Add("Ears").Add<AudioListener>().Object();
  source.Object().SetPosition({2, 0, 0});
  source.SetPositional(true).SetLoop(true).Play();
  const Heard near = Listen();
  EXPECT_GT(near.right, 2 * near.left);

  // Now 12 units from the source instead of 2, and turned so that it lies on the left.
  ears.SetPose({-10, 0, 0}, Euler(0, 180, 0));
  const Heard far = Listen();
  EXPECT_GT(far.left, 2 * far.right);
  EXPECT_LT(far.left, near.right / 2);
}

TEST(SoundDevice, IsLookedForWithoutNoise) {
  TestApp app;
  testing::internal::CaptureStderr();
  InstallOpenAlAudio();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace aisle
