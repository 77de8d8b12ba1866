/*
 * Checks how soon a lookup of live components notices one that is switched on, created or
 * destroyed.
 */
#include "playtest/driver/sightings.h"

#include "support/test_app.h"

namespace aisle::playtest {
namespace {

// A type of its own, so no component made elsewhere can be counted.
struct Beacon : Component {};

TEST(Sightings, AScreenShownIsSeenAtOnceOneMadeWithinHalfASecondAndOneDestroyedNoMore) {
  TestApp app;
  SceneObject& hidden = app.Add("Hidden");
  hidden.Add<Beacon>();
  hidden.SetActive(false);
  app.Step();
  EXPECT_EQ(Sightings<Beacon>::First(), nullptr);
  hidden.SetActive(true);
  EXPECT_EQ(Sightings<Beacon>::First(), hidden.Get<Beacon>());

  SceneObject& made = app.Add("Made");
  made.Add<Beacon>();
  const auto seesBoth = [] { return Sightings<Beacon>::All().size() == 2; };
  // A new object may be missed while an earlier list is kept, so the wait allows that many frames
  // and one more.
  EXPECT_TRUE(app.RunUntil(seesBoth, static_cast<float>(SceneStamp::kFramesKept + 1) * TestApp::kFrame));

  hidden.Destroy();
  app.Step();
  const auto seen = Sightings<Beacon>::All();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen.front().Get(), made.Get<Beacon>());
}

}  // namespace
}  // namespace aisle::playtest
