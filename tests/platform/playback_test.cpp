/*
 * Checks that sound and video keep their own time and report their state correctly, without a
 * sound device and without real pictures.
 */
#include "platform/audio.h"
#include "platform/video.h"
#include "support/test_app.h"

namespace aisle {
namespace {

TEST(AudioSource, KeepsRealTimeWithoutADeviceAndMakesNoSamples) {
  TestApp app;
  const auto clip = MakeAudioClip("Beep", 1, 1, [] {
    // The samples are made on demand, so this function must not run when no device can play them.
    ADD_FAILURE() << "nothing can play these samples";
    return std::vector<float>();
  });
  auto& source = app.Add("Source").Add<AudioSource>(clip);
  Time::SetScale(0);
  // At pitch 2 the clip is over between 0.4 and 0.6 seconds, even though game time stands still.
  source.SetPitch(2).Play();
  app.Run(0.4f);
  EXPECT_TRUE(source.Playing());
  app.Run(0.2f);
  EXPECT_FALSE(source.Playing());

  source.SetLoop(true).Play();
  app.Run(3);
  EXPECT_TRUE(source.Playing());
  source.Object().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.Playing());
  // The Play on the inactive object is refused and not counted.
  EXPECT_EQ(source.PlayCount(), 2);
}

TEST(VideoPlayer, ShowsEachFrameAndEndsOnceUnlessStopped) {
  TestApp app;
  VideoClip clip{.framesPerSecond = 10};
  for (int i = 0; i < 3; ++i) clip.frames.push_back(MakeTexture({1, 1}, {}));
  auto& player = app.Add("Screen").Add<VideoPlayer>();
  player.SetClip(std::make_shared<VideoClip>(clip));
  std::vector<TexturePtr> shown;
  int ends = 0;
  player.onFrameChanged.Add(&app, [&](const TexturePtr& frame) { shown.push_back(frame); });
  player.onFinished.Add(&app, [&] { ++ends; });
  player.Play();
  app.Run(1);
  // Textures are compared by pointer, so this holds only if each frame was shown once and in
  // order.
  EXPECT_EQ(shown, clip.frames);
  player.Play();
  player.Stop();
  app.Run(1);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace aisle
