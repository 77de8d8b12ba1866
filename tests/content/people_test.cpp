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

}  // namespace
}  // namespace aisle
