#include "content/art/people/body.h"
#include "content/templates/people/figure.h"
#include "core/people/character_customize.h"
#include "platform/rendering/skeleton.h"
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

namespace aisle {
namespace {

TEST(Customizers, KeepOfTwoExclusiveGarmentsTheOneNotWornBefore) {
  TestApp app;
  const Figure giantFigure =
      BuildFigure(app.Add("Giant"), {art::Model::Giant, {0, 0, 0, 0, 0, 0, 0, 0}}, Role::Pedestrian);
  auto& giant = *giantFigure.model->Get<GiantMan_CharacterCustomize>();
  giant.charCustomize(0, 1, /*tank=*/2, /*tshirt=*/0, 0, 0, 1, 0);
  EXPECT_EQ(giant.Choices()[2], 2);
  giant.charCustomize(0, 1, /*tank=*/2, /*tshirt=*/3, 0, 0, 1, 0);
  EXPECT_EQ(giant.tankTop, GiantMan_CharacterCustomize::None) << "the tank top was worn before";
  EXPECT_EQ(giant.Choices()[3], 3);

  const Figure urbanFigure =
      BuildFigure(app.Add("Urban"), {art::Model::UrbanGuy, {0, 0, 0, 0, 0, 0}}, Role::Pedestrian);
  auto& urban = *urbanFigure.model->Get<UrbanGuy_CharacterCustomize>();
  urban.charCustomize(1, 1, /*tank=*/0, /*hoodie=*/2, 0, false);
  urban.charCustomize(1, 1, /*tank=*/4, /*hoodie=*/2, 0, false);
  EXPECT_EQ(urban.Choices()[3], UrbanGuy_CharacterCustomize::None) << "the hoodie was worn before";
  EXPECT_EQ(urban.Choices()[2], 4);
}

TEST(Customizers, RedressTheFigureAndShowTheLegsOnlyUnderASkirt) {
  TestApp app;
  const Figure figure = BuildFigure(app.Add("Woman"), art::CrowdLook(0), Role::Customer);
  auto& woman = *figure.model->Get<BWomanCustomise>();
  auto& skin = *figure.model->ComponentBelow<SkinnedRenderer>();
  woman.charCustomize(0, 0, 0, /*skirt*/ 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const MeshPtr skirted = skin.GetMesh();
  EXPECT_TRUE(woman.LegsShown());
  woman.charCustomize(0, 0, 0, /*pants*/ 1, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_FALSE(woman.LegsShown());
  EXPECT_NE(skin.GetMesh(), skirted);
  EXPECT_EQ(skin.FarMeshes().size(), 1u) << "one far mesh, not one for every change";
}

TEST(Customizers, ASpawnerPlacesADressedCopyWhereItStands) {
  TestApp app;
  const Template basic("Basic", [](SceneObject& root) {
    BuildFigure(root, {art::Model::Basic, {}}, Role::Pedestrian);
  });
  auto& spawner = app.Add("Spawner", {2, 0, 3}).Add<CharacterSpawner>();
  spawner.prefabObject = basic;
  spawner.m_Choices = {1, 2, 3, 0, 4, 2, 5};
  app.Step();
  ASSERT_TRUE(spawner.Spawned());
  EXPECT_TRUE(Near(spawner.Spawned()->Position(), {2, 0, 3}));
  const auto* customizer = spawner.Spawned()->ComponentBelow<CharacterCustomize>();
  ASSERT_TRUE(customizer);
  EXPECT_EQ(customizer->Choices(), spawner.m_Choices);
  EXPECT_EQ(customizer->skinTyp, 5);
}

}  // namespace
}  // namespace aisle
