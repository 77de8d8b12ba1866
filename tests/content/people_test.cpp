#include "content/art/people/body.h"
#include "content/templates/people/figure.h"
#include "support/test_app.h"

namespace aisle {
namespace {

class People : public testing::Test {
 protected:
  Figure Build(Role role, const art::Look& look = art::CrowdLook(0)) {
    SceneObject& root = app.Add("Person");
    return BuildFigure(root, look, role);
  }

  TestApp app;
};

TEST_F(People, HoldOutThePaymentLevelInFrontAtTheHeightOfACounter) {
  for (int look = 0; look < art::kCrowdLooks; look += 5) {
    const Figure figure = Build(Role::Customer, art::CrowdLook(look));
    figure.animator->SetBool("Handing Money", true);
    app.Run(1);
    figure.animator->PoseNow();
    const Vec3 hand = figure.rightHand->Position() - figure.model->Parent()->Position();
    EXPECT_NEAR(hand.y, 1.15f, 0.1f) << "look " << look;
    EXPECT_NEAR(hand.z, 0.6f, 0.1f) << "look " << look;
    EXPECT_GT(figure.rightHand->Forward().z, 0.95f) << "look " << look;
    figure.model->Parent()->DestroyNow();
  }
}

TEST_F(People, EachReachHoldsReleasesAndFinishesOnceAndWalkingOffEndsIt) {
  const Figure figure = Build(Role::Customer);
  std::string events;
  figure.animator->onEvent.Add(&app, [&](std::string_view name) { events += Concat(name, ' '); });
  const struct {
    std::vector<const char*> triggers;
    const char* state;
  } cases[] = {{{"PickUpProduct_High"}, "ReachHigh"},
               {{"PickUpProduct_Medium"}, "ReachMiddle"},
               {{"PickUpProduct_Medium", "Bend Down"}, "BendReach"},
               {{"PickUpProduct_Medium"}, "BentReach"},
               {{"PickUpProduct_Low"}, "ReachLow"}};
  for (const auto& c : cases) {
    events.clear();
    for (const char* trigger : c.triggers) figure.animator->SetTrigger(trigger);
    app.Step();
    EXPECT_EQ(figure.animator->StateName(), c.state);
    app.Run(3);
    EXPECT_EQ(events, "HoldItem ReleaseItem AnimationFinished ") << c.state;
  }
  figure.animator->SetTrigger("Stand Up");
  figure.animator->SetTrigger("Finish Animation");
  app.Run(1);
  EXPECT_EQ(figure.animator->StateName(), "Locomotion");

  figure.animator->SetTrigger("PickUpProduct_High");
  app.Step();
  figure.animator->SetFloat("Speed", 1.2f);
  app.Run(0.5f);
  EXPECT_EQ(figure.animator->StateName(), "Locomotion") << "one who walks off walks upright";
}

}  // namespace
}  // namespace aisle

namespace aisle {
namespace {

TEST(PeopleLooks, AreLeanEnoughForACrowdAndShowNoTwinsSideBySide) {
  TestApp app;
  size_t most = 0, mostFar = 0;
  for (int i = 0; i < art::kCrowdLooks; ++i) {
    most = std::max(most, art::BodyMesh(art::CrowdLook(i))->Data().indices.size() / 3);
    mostFar = std::max(mostFar, art::FarBodyMesh(art::CrowdLook(i))->Data().indices.size() / 3);
    const art::Look a = art::CrowdLook(i), b = art::CrowdLook(i + 1);
    EXPECT_FALSE(a.model == b.model && a.choices == b.choices) << "looks " << i << " and " << i + 1;
  }
  EXPECT_LT(most, 3500u);
  EXPECT_LT(mostFar, 1200u) << "forty customers across the store would take most of the frame's triangles";
}

}  // namespace
}  // namespace aisle
