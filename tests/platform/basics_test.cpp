/*
 * Checks the small building blocks the rest relies on: rotations, rounding, UTF-8, random numbers,
 * the log's size limit, and how the application treats long frames and links.
 */
#include <set>

#include "support/test_app.h"

namespace aisle {
namespace {

TEST(Math, AnglesFollowTheConventionsAndComeBack) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
  EXPECT_TRUE(Near(LookRotation({1, 2, 3}) * kForward, glm::normalize(Vec3(1, 2, 3))));
  EXPECT_TRUE(Near(FromToRotation(kUp, -kUp) * kUp, -kUp));
  // Pitch 90 is the awkward case, since yaw and roll then turn about the same axis; the angles
  // must come back with the roll at 0.
  for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(350, 45, 0), Vec3(90, 120, 0), Vec3(0, 180, 0)}) {
    EXPECT_TRUE(Near(ToEuler(Euler(angles)), angles, 0.02f));
  }
}

TEST(Math, HalvesRoundToEven) {
  EXPECT_EQ(RoundHalfEven(0.5f), 0);
  EXPECT_EQ(RoundHalfEven(1.5f), 2);
  // 0.125 is exact in binary and so a true tie, which goes to the even 0.12. The float nearest
  // 2.675 lies just below it, so it rounds down without being a tie.
  EXPECT_EQ(RoundHalfEven(0.125f, 2), 0.12f);
  EXPECT_EQ(RoundHalfEven(2.675f, 2), 2.67f);
}

TEST(Strings, Utf8SurvivesTheRoundTripAndGarbageIsReplaced) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€🥛")), "aé€🥛");
  // The overlong pair C0 80 gives one replacement mark, and so does the three-byte sequence cut
  // off at the end; the z between them is kept.
  EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE2\x82"), U"\uFFFDz\uFFFD");
}

TEST(Random, ASeedRepeatsAndIntegerRangesExcludeTheirEnd) {
  RandomSource a(7);
  RandomSource b(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int drawn = a.Range(-1, 3);
    EXPECT_EQ(drawn, b.Range(-1, 3));
    seen.insert(drawn);
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

TEST(Log, TheFileIsCapped) {
  // The inner scope ends the app before the file sizes are added up.
  const TempFolder folder;
  {
    const TestApp app(folder.Path());
    for (int i = 0; i < 4000; ++i) Log::Info(std::string(1000, 'x'));
  }
  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
  EXPECT_GT(bytes, Log::kMaxFileBytes);
  EXPECT_LT(bytes, 2 * Log::kMaxFileBytes + 2000);
}

TEST(Application, AStallCountsAsOneLongFrame) {
  TestApp app;
  int steps = 0;
  App().On(Phase::Simulate).Add(&app, [&] { ++steps; });
  App().Step(60);
  // Sixty seconds give just five simulation steps, so a stall is cut short and not caught up.
  EXPECT_EQ(steps, 5);
}

TEST(Application, OpensOnlyWebLinks) {
  TestApp app;
  int opened = 0;
  App().onOpenLink.Add(&app, [&] { ++opened; });
  // The refused ones are a file link, a host with a space and an empty string, each reported as an
  // error.
  for (const char* url : {"https://example.org/a?b", "file:///etc/passwd", "http://a b", ""}) App().OpenLink(url);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(app.TakeErrors().size(), 3U);
}

}  // namespace
}  // namespace aisle
