#include "content/art/people/body.h"
#include "content/templates/people/figure.h"
#include "core/people/character_customize.h"
#include "platform/pool.h"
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

/// The dressed body in full: where each vertex is and what colour it wears.
bool SameBody(const art::Look& a, const art::Look& b) {
  const auto& x = art::BodyMesh(a)->Data().vertices;
  const auto& y = art::BodyMesh(b)->Data().vertices;
  return std::ranges::equal(x, y, [](const Vertex& p, const Vertex& q) {
    return p.position == q.position && p.color.r == q.color.r && p.color.g == q.color.g && p.color.b == q.color.b;
  });
}

TEST(Customizers, AGiantsSpawnerHandsOnItsFlagsBeforeDressing) {
  TestApp app;
  const Template giant("Giant", [](SceneObject& root) {
    BuildFigure(root, {art::Model::Giant, {}}, Role::Pedestrian);
  });
  auto& spawner = app.Add("Spawner").Add<CharacterSpawner>();
  spawner.prefabObject = giant;
  spawner.m_Choices = {1, 2, 0, 3, 1, 0, 2, 1};
  spawner.trousersVisible = false;
  const art::Look bare{art::Model::Giant, {1, 2, 0, 3, 1, 0, 2, 1, /*trousers hidden*/ 1, 0, 0}};
  app.Step();
  ASSERT_TRUE(spawner.Spawned());
  const auto& customizer = *spawner.Spawned()->ComponentBelow<GiantMan_CharacterCustomize>();
  EXPECT_FALSE(customizer.trousersVisible);
  EXPECT_EQ(spawner.Spawned()->ComponentBelow<SkinnedRenderer>()->GetMesh(), art::BodyMesh(bare));
}

TEST(Customizers, ShowEveryValueOfEveryChoiceOnTheBody) {
  TestApp app;
  // Some choices show only with a garment: a woman's jacket and pants colours, a suited man's belt without a
  // waistcoat, a giant's legs without trousers, an urban man's flipped cap with a cap.
  const struct {
    art::Model model;
    std::vector<std::pair<size_t, int>> wearing;
  } cases[] = {
      {art::Model::Basic, {}},
      {art::Model::Woman, {{2, 1}, {3, 1}}},
      {art::Model::SuitedMan, {{7, 1}}},
      {art::Model::BigGuy, {}},
      {art::Model::Giant, {{8, 1}, {9, 1}, {10, 1}}},
      {art::Model::UrbanGuy, {{4, 1}}},
  };
  for (const auto& c : cases) {
    const std::vector<int> counts = CharacterCustomizer::ChoiceCounts(c.model);
    std::vector<int> plain(counts.size(), 0);
    std::vector<int> dressed = plain;
    for (const auto& [index, value] : c.wearing) {
      if (index >= dressed.size()) dressed.resize(index + 1, 0);
      dressed[index] = value;
    }
    for (size_t choice = 0; choice < counts.size(); ++choice) {
      for (int one = 0; one < counts[choice]; ++one) {
        for (int other = one + 1; other < counts[choice]; ++other) {
          bool shows = false;
          for (const std::vector<int>& base : {plain, dressed}) {
            art::Look a{c.model, base}, b{c.model, base};
            a.choices[choice] = one;
            b.choices[choice] = other;
            shows = shows || !SameBody(a, b);
          }
          EXPECT_TRUE(shows) << "model " << static_cast<int>(c.model) << ", choice " << choice << ": " << one
                             << " and " << other << " look alike";
        }
      }
    }
  }
}

TEST(Customizers, LogAnIndexOutsideItsListAndChangeNothing) {
  TestApp app;
  const struct {
    art::Model model;
    size_t choice;
    int value;
  } cases[] = {
      {art::Model::Basic, 6, 7},     {art::Model::Woman, 3, 2},  {art::Model::SuitedMan, 4, 9},
      {art::Model::SuitedMan, 0, -1}, {art::Model::BigGuy, 1, 3}, {art::Model::Giant, 2, 5},
      {art::Model::UrbanGuy, 4, 6},
  };
  for (const auto& c : cases) {
    const Figure figure = BuildFigure(app.Add("Person"), art::PedestrianLook(c.model, 0), Role::Pedestrian);
    auto& customizer = *figure.model->Get<CharacterCustomizer>();
    const auto& skin = *figure.model->ComponentBelow<SkinnedRenderer>();
    const std::vector<int> before = customizer.Choices();
    const MeshPtr mesh = skin.GetMesh();
    std::vector<int> wrong(CharacterCustomizer::ChoiceCounts(c.model).size(), 0);
    wrong[c.choice] = c.value;
    customizer.Customize(wrong);
    EXPECT_EQ(app.TakeErrors().size(), 1u) << "model " << static_cast<int>(c.model);
    EXPECT_EQ(customizer.Choices(), before) << "model " << static_cast<int>(c.model);
    EXPECT_EQ(skin.GetMesh(), mesh) << "model " << static_cast<int>(c.model);
    figure.model->Parent()->DestroyNow();
  }
}

TEST(Customizers, DressAPooledPersonAnewEachTimeItComesOut) {
  TestApp app;
  int next = 0;
  const Template person("Passer-by", [&next](SceneObject& root) {
    BuildFigure(root, art::PedestrianLook(art::Model::Woman, next++), Role::Pedestrian);
    root.Add<CharacterRedress>().m_NextChoices = [&next] {
      return art::PedestrianLook(art::Model::Woman, next++).choices;
    };
  });
  SceneObject* first = Pool::Spawn(person);
  app.Step();
  const std::vector<int> firstLook = first->ComponentBelow<CharacterCustomizer>()->Choices();
  Pool::Despawn(*first);
  SceneObject* again = Pool::Spawn(person);
  app.Step();
  ASSERT_EQ(again, first) << "the pool hands the same person out";
  EXPECT_NE(again->ComponentBelow<CharacterCustomizer>()->Choices(), firstLook);
  EXPECT_EQ(again->ComponentBelow<CharacterCustomizer>()->Choices(), art::PedestrianLook(art::Model::Woman, 1).choices);
}

}  // namespace
}  // namespace aisle
