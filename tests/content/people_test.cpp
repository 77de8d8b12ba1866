/*
 * Builds people with BuildFigure and checks their movements, their clothes and the meshes they are
 * drawn with. A look is a model and a list of choices; the customizer turns the choices into
 * active parts and materials, FigureBody merges the active parts, and the SkinnedRenderer draws
 * the result. Many checks compare mesh pointers, because people dressed alike share one mesh.
 * Dressed owns one such person for the length of a scope, and the later tests rely on that to say
 * who still wears a mesh and who has left.
 */
#include <set>

#include "content/art/people/body.h"
#include "content/templates/people/figure.h"
#include "core/people/character_customize.h"
#include "core/people/character_parts.h"
#include "platform/pool.h"
#include "platform/rendering/skeleton.h"
#include "platform/strings.h"
#include "street/props/kept_looks.h"
#include "support/test_app.h"

namespace aisle {
namespace {

class People : public testing::Test {
 protected:
  // Adds a new root on each call and leaves it in the scene; a test that builds several people in
  // a row destroys each one itself, through the model's parent.
  Figure Build(Role role, const art::Look& look = art::CrowdLook(0)) {
    SceneObject& root = app.Add("Person");
    return BuildFigure(root, look, role);
  }

  TestApp app;
};

TEST_F(People, HoldOutThePaymentLevelInFrontAtTheHeightOfACounter) {
  // Tries each fifth look, so that bodies of different build are measured without dressing the
  // whole crowd.
  for (int look = 0; look < art::kCrowdLooks; look += 5) {
    const Figure figure = Build(Role::Customer, art::CrowdLook(look));
    figure.animator->SetBool("Handing Money", true);
    app.Run(1);
    // Poses the skeleton at once, so that the hand read below stands where the animation has
    // brought it.
    figure.animator->PoseNow();
    // The model's parent is the root that Build added. It is not turned, so the difference of
    // world positions is also the reach in the person's own directions: y up and z to the front.
    const Vec3 hand = figure.rightHand->Position() - figure.model->Parent()->Position();
    EXPECT_NEAR(hand.y, 1.15f, 0.1f) << "look " << look;
    EXPECT_NEAR(hand.z, 0.6f, 0.1f) << "look " << look;
    // The z of a unit vector is the cosine of its angle to the front, so 0.95 allows about 18
    // degrees of turn.
    EXPECT_GT(figure.rightHand->Forward().z, 0.95f) << "look " << look;
    figure.model->Parent()->DestroyNow();
  }
}

TEST_F(People, EachReachHoldsReleasesAndFinishesOnceAndWalkingOffEndsIt) {
  const Figure figure = Build(Role::Customer);
  // Each event adds its name and a space, so one comparison of the whole string checks that the
  // three came, in this order and once each.
  std::string events;
  figure.animator->onEvent.Add(&app, [&](std::string_view name) { events += Concat(name, ' '); });
  // The order of the cases counts. The third bends the figure down, and the fourth sends the
  // medium trigger alone and gets BentReach instead of ReachMiddle because the figure is still
  // bent.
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
    // One step is enough to act on the triggers; the state has to be read now, before the reach
    // runs to its end.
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
  // Speed is raised while the reach is still under way, so the return to Locomotion comes from
  // walking off and not from a trigger.
  figure.animator->SetFloat("Speed", 1.2f);
  app.Run(0.5f);
  EXPECT_EQ(figure.animator->StateName(), "Locomotion") << "one who walks off walks upright";
}

}  // namespace
}  // namespace aisle

namespace aisle {
namespace {

/// A person dressed in a look, standing alone.
struct Dressed {
  // The function given as before runs after BuildFigure has already dressed the person once. That
  // is why Customize is called again with the same choices: flags set on the customizer take
  // effect with that second dressing.
  Dressed(TestApp& app, const art::Look& look, const std::function<void(CharacterCustomizer&)>& before = {})
      : root(app.Add("Person")),
        figure(BuildFigure(root, look, Role::Pedestrian)),
        customizer(*figure.model->Get<CharacterCustomizer>()),
        skin(*figure.model->ComponentBelow<SkinnedRenderer>()) {
    if (before) {
      before(customizer);
      customizer.Customize(look.choices);
    }
  }
  // Takes the whole person out of the scene. Pass it by reference or hold it by pointer: a copy
  // would destroy the same root a second time.
  ~Dressed() { root.DestroyNow(); }

  // A path that leads to no part counts as not shown, just like a part that is switched off.
  bool Shown(std::string_view path) const {
    const SceneObject* part = figure.model->Find(path);
    return part && part->IsActive();
  }
  // The path must exist, as the result of Find is used unchecked. Inactive parts are searched too,
  // so a garment can be asked for its materials while it is not worn.
  const CharacterMaterials& MaterialsOf(std::string_view path) const {
    return figure.model->Find(path)->ComponentBelow<PartRenderer>(Include::Inactive)->Materials();
  }

  // The order of these fields is the order of their initialisation: the figure is built on the
  // root, and the customizer and the skin are looked up in the figure.
  SceneObject& root;
  Figure figure;
  CharacterCustomizer& customizer;
  SkinnedRenderer& skin;
};

TEST(PeopleLooks, AreLeanEnoughForACrowdAndShowNoTwinsSideBySide) {
  TestApp app;
  size_t most = 0, mostFar = 0;
  for (int i = 0; i < art::kCrowdLooks; ++i) {
    const Dressed person(app, art::CrowdLook(i));
    // Three indices make a triangle.
    most = std::max(most, person.skin.GetMesh()->Data().indices.size() / 3);
    mostFar = std::max(mostFar, person.skin.FarMeshes().at(0).mesh->Data().indices.size() / 3);
    // In the last round i + 1 equals kCrowdLooks, so CrowdLook has to accept an index one past the
    // crowd.
    const art::Look a = art::CrowdLook(i), b = art::CrowdLook(i + 1);
    EXPECT_FALSE(a.model == b.model && a.choices == b.choices) << "looks " << i << " and " << i + 1;
  }
  EXPECT_LT(most, 3500u);
  EXPECT_LT(mostFar, 1200u) << "forty customers across the store would take most of the frame's triangles";
}

// Packs each colour into one number with red in the lowest byte: red 1, green 2, blue 3 and alpha
// 0 give 1 + 512 + 196608 = 197121. As a set keeps neither repeats nor order, meshes with
// different numbers of vertices can be compared.
std::set<uint32_t> ColoursOf(const Mesh& mesh) {
  std::set<uint32_t> colours;
  for (uint32_t i = 0; i < mesh.Data().vertices.size(); ++i) {
    // Asks the mesh and not the vertex, because a mesh can share the geometry of another and still
    // have colours of its own.
    const Color32 color = mesh.ColorOf(i);
    colours.insert(color.r | color.g << 8 | color.b << 16 | color.a << 24);
  }
  return colours;
}

TEST(PeopleLooks, FurtherAwayHaveFewerFacetsButTheSamePartsColoursAndOutline) {
  TestApp app;
  std::vector<art::Look> looks;
  for (const art::Model model : art::kEveryModel) looks.push_back(art::PedestrianLook(model, 1));
  for (int i = 0; i < art::kCrowdLooks; i += 3) looks.push_back(art::CrowdLook(i));
  for (const art::Look& look : looks) {
    const Dressed person(app, look);
    const std::string name = Concat("model ", static_cast<int>(look.model));
    const auto& levels = person.skin.FarMeshes();
    // Fatal, since both levels are read by index below.
    ASSERT_EQ(levels.size(), 2u) << name;
    EXPECT_LT(levels[0].distance, levels[1].distance) << name;
    const Mesh& near = *person.skin.GetMesh();
    const Mesh& far = *levels[0].mesh;
    const Mesh& distant = *levels[1].mesh;
    const auto triangles = [](const Mesh& mesh) { return mesh.Data().indices.size() / 3; };
    // The shares are compared in whole numbers: far stays below 60 percent of near, and distant
    // below 70 percent of far. With 3000 triangles near, at most 1799 are allowed far, and then at
    // most 1259 in the distance.
    EXPECT_LT(triangles(far) * 10, triangles(near) * 6) << name;
    EXPECT_LT(triangles(distant) * 10, triangles(far) * 7) << name;
    EXPECT_EQ(ColoursOf(distant), ColoursOf(far)) << name << ": only facets go, no part or colour";
    for (int axis = 0; axis < 3; ++axis) {
      // Each side of the bounding box may move by 0.03 at most, so that the outline does not jump
      // when the level changes.
      EXPECT_NEAR(distant.LocalBounds().min[axis], near.LocalBounds().min[axis], 0.03f) << name << " axis " << axis;
      EXPECT_NEAR(distant.LocalBounds().max[axis], near.LocalBounds().max[axis], 0.03f) << name << " axis " << axis;
    }
  }
}

TEST(PeopleLooks, DrawTheirPartsAsOneMeshSharedByEveryoneDressedAlike) {
  TestApp app;
  for (const art::Model model : art::kEveryModel) {
    // Both wear the same look at the same time, so the pointers compared below belong to meshes
    // that are in use.
    const Dressed a(app, art::PedestrianLook(model, 0)), b(app, art::PedestrianLook(model, 0));
    // Inactive objects are counted as well, so a renderer that is merely switched off on some part
    // would fail this too.
    EXPECT_EQ(a.figure.model->ComponentsBelow<Renderer>(Include::Inactive).size(), 1u)
        << "model " << static_cast<int>(model) << ": the parts draw nothing of their own";
    EXPECT_GT(a.figure.model->ComponentsBelow<PartRenderer>(Include::Inactive).size(),
              a.figure.model->Get<FigureBody>()->ActiveParts().size())
        << "model " << static_cast<int>(model) << ": some parts are put away";
    EXPECT_EQ(a.skin.GetMesh(), b.skin.GetMesh()) << "model " << static_cast<int>(model);
  }
}

TEST(PeopleLooks, DressedInOtherColoursShareTheGeometryAndKeepTheirOwnColours) {
  TestApp app;
  std::vector<std::unique_ptr<Dressed>> people;
  // Everyone stays alive until the end of the test, so that no mesh is dropped between the
  // comparisons.
  for (int i = 0; i < art::kCrowdLooks; ++i) people.push_back(std::make_unique<Dressed>(app, art::CrowdLook(i)));
  int shared = 0;
  for (size_t a = 0; a < people.size(); ++a) {
    for (size_t b = a + 1; b < people.size(); ++b) {
      const Mesh& x = *people[a]->skin.GetMesh();
      const Mesh& y = *people[b]->skin.GetMesh();
      // Passes over pairs that wear the very same mesh and pairs of different shape. What remains
      // are two meshes over one geometry, which must differ in their colours.
      if (&x == &y || &x.Shape() != &y.Shape()) continue;
      ++shared;
      EXPECT_EQ(people[a]->figure.model->Get<FigureBody>()->ActiveParts().size(),
                people[b]->figure.model->Get<FigureBody>()->ActiveParts().size());
      EXPECT_NE(ColoursOf(x), ColoursOf(y)) << "looks " << a << " and " << b << " differ in colour only";
    }
  }
  // Without such a pair the loops above would have compared nothing and still passed.
  EXPECT_GT(shared, 0) << "a crowd has people dressed alike in other colours";
  // Each wears the colours that its parts were built in, whoever else shares its geometry.
  for (const auto& person : people) {
    const Mesh& mesh = *person->skin.GetMesh();
    MeshData alone;
    // Joins the near pieces of the active parts in the order of ActiveParts, leaving out those
    // with a level above 0. The merged mesh must hold the same vertices in the same order, or the
    // comparison by index below fails.
    for (const Ref<PartRenderer>& part : person->figure.model->Get<FigureBody>()->ActiveParts()) {
      if (part->m_Level > 0) continue;
      const MeshData& piece = part->Piece(FigureDetail::Near);
      alone.vertices.insert(alone.vertices.end(), piece.vertices.begin(), piece.vertices.end());
    }
    ASSERT_EQ(alone.vertices.size(), mesh.Data().vertices.size());
    for (uint32_t i = 0; i < alone.vertices.size(); ++i) {
      // The colour comes from ColorOf, the position from the shared data: the vertex data may have
      // been made for someone dressed in other colours.
      ASSERT_EQ(mesh.ColorOf(i), alone.vertices[i].color) << "vertex " << i;
      ASSERT_EQ(mesh.Data().vertices[i].position, alone.vertices[i].position) << "vertex " << i;
    }
  }
}

TEST(Customizers, FindEveryPartAtThePathItLooksUp) {
  TestApp app;
  const struct {
    art::Model model;
    std::vector<const char*> paths;
  } cases[] = {
      {art::Model::Basic, {"Faces/FaceE/Head", "Eyes", "Top", "Bottom", "Hair/HairE/HairE_Fade"}},
      {art::Model::Woman, {"Faces/FaceA", "Body", "Legs", "Tops/Jacket", "Bottoms/Skirt", "Hair/HairE/HairE_0"}},
      {art::Model::SuitedMan,
       {"EyeObj",
        "BeltObj",
        "ButterflyTieObj",
        "ClosedJacketObj",
        "ClosedShirtObj",
        "ClosedTieObj",
        "ClosedWaistcoatObj",
        "OpenJacketObj",
        "OpenShirtObj",
        "OpenTieWObj",
        "OpenWaistcoatObj",
        "PantsObj",
        "PantsLoopsObj",
        "ShirtObj",
        "ShirtWObj",
        "ShoesObj",
        "TieObj",
        "WaistcoatObj",
        "OpenHandkerchiefObj",
        "ClosedHandkerchiefObj",
        "Faces/FaceC/FHead",
        "Glasses/GlassesE",
        "Hair/HairI"}},
      {art::Model::BigGuy, {"BodyObject", "ShirtObject"}},
      {art::Model::Giant,
       {"Giant_GRP/Tshirt", "Giant_GRP/TankTop", "Giant_GRP/Trousers", "Giant_GRP/Giant_Body_Sections/Torso",
        "Giant_GRP/Giant_Body_Sections/Arms", "Giant_GRP/Giant_Body_Sections/Legs", "Giant_GRP/Sneakers_L",
        "Giant_GRP/Sneakers_R", "Giant_GRP/Giant_Body_Sections/Foot_L", "Giant_GRP/Giant_Body_Sections/Foot_R",
        "Giant_GRP/Giant_Body_Sections/V1/Head_V1", "Giant_GRP/Giant_Body_Sections/V2/Head_V2"}},
      {art::Model::UrbanGuy,
       {"Geo/Hoodie/Hoodie_LOD3", "Geo/TankTop/TankTop_LOD0", "Geo/Body_ToHide/Body_ToHide_LOD2",
        "Geo/BaseballHat/BaseballHat_LOD1", "Geo/BaseballHat_Flipped/BaseballHat_Flipped_LOD3",
        "Geo/Body_B_Exposed/Body_Exposed_B_LOD0"}},
  };
  for (const auto& c : cases) {
    const Dressed person(app, art::PedestrianLook(c.model, 0));
    for (const char* path : c.paths) {
      // The person wears one look, so many of these parts are switched off; the search below
      // therefore includes inactive ones. The null check is fatal because the next line uses the
      // part.
      const SceneObject* part = person.figure.model->Find(path);
      ASSERT_NE(part, nullptr) << path;
      EXPECT_NE(part->ComponentBelow<PartRenderer>(Include::Inactive), nullptr) << path;
    }
  }
}

TEST(Customizers, ColourEachPartFromItsListByIndex) {
  TestApp app;
  // The choices are read by position: the first, 3, shows FaceD, the second gives eyeColors[1],
  // the third TopMaterials[2], the fifth, 4, shows HairE, and the last gives skin_Materials[5].
  const Dressed basic(app, {art::Model::Basic, {3, 1, 2, 0, 4, 2, 5}});
  const auto& list = *basic.figure.model->Get<MaterialsList>();
  EXPECT_EQ(basic.MaterialsOf("Top"), CharacterMaterials{list.TopMaterials[2]});
  EXPECT_EQ(basic.MaterialsOf("Eyes"), CharacterMaterials{list.eyeColors[1]});
  EXPECT_EQ(basic.MaterialsOf("Faces/FaceD"), CharacterMaterials{list.skin_Materials[5]});
  EXPECT_EQ(basic.MaterialsOf("Hair/HairE/HairE_Fade"), CharacterMaterials{list.hairE_FadeMaterials[2]})
      << "the fade overlay wears its fade";
  EXPECT_TRUE(basic.Shown("Faces/FaceD") && !basic.Shown("Faces/FaceA") && basic.Shown("Hair/HairE") &&
              !basic.Shown("Hair/HairA"));

  // The 4 and the 5 each stand once in the list, at positions 7 and 10 counted from 0, which ties
  // them to JacketMaterials[4] and PantsMaterials[5].
  const Dressed woman(app, {art::Model::Woman, {0, 0, /*jacket*/ 1, /*pants*/ 1, 2, 3, 1, 4, 3, 0, 5, 2}});
  const auto& w = *woman.figure.model->Get<BWomanMaterialsList>();
  EXPECT_EQ(woman.MaterialsOf("Tops/Jacket"), (CharacterMaterials{w.JacketMaterials[4], w.ShirtMaterials[3]}));
  EXPECT_EQ(woman.MaterialsOf("Bottoms/Pants"), CharacterMaterials{w.PantsMaterials[5]});
  EXPECT_EQ(woman.MaterialsOf("Hair/HairE"), (CharacterMaterials{w.hairB_FadeMaterials[3], w.hairB_Materials[3]}))
      << "the fifth piece wears pair B";
  EXPECT_FALSE(woman.Shown("Legs")) << "no legs in pants";

  // Body 2 and trousers 3 index their lists directly, whereas the hoodie and the hat count from 1:
  // hoodie 4 wears HoodieMaterials[3] and hat 5 wears HatMaterials[4].
  const Dressed urban(app, {art::Model::UrbanGuy, {2, 3, 0, 4, 5, 1}});
  const auto& u = *urban.figure.model->Get<UrbanGuy_AssetsList>();
  // All four levels of detail must carry the material, or the garment would change colour with
  // distance.
  for (int level = 0; level < 4; ++level) {
    EXPECT_EQ(urban.MaterialsOf(Concat("Geo/BaseballHat_Flipped/BaseballHat_Flipped_LOD", level)),
              CharacterMaterials{u.HatMaterials[4]});
    EXPECT_EQ(urban.MaterialsOf(Concat("Geo/Hoodie/Hoodie_LOD", level)), CharacterMaterials{u.HoodieMaterials[3]});
  }
  EXPECT_EQ(urban.MaterialsOf("Geo/Body_ToHide/Body_ToHide_LOD0"),
            (CharacterMaterials{u.BodyMaterials[2], u.TrousersMaterials[3]}));
  EXPECT_TRUE(urban.Shown("Geo/BaseballHat_Flipped") && !urban.Shown("Geo/BaseballHat"));
  EXPECT_TRUE(urban.Shown("Geo/Hoodie") && !urban.Shown("Geo/Body_ToHide")) << "the torso hides under a hoodie";
}

TEST(Customizers, DressASuitedManInTheOrderOfHisOutfit) {
  TestApp app;
  // The parts whose showing depends on the choices varied below. PantsObj is not among them, as it
  // has to show in each case.
  const std::vector<const char*> outfit{"BeltObj",
                                        "ButterflyTieObj",
                                        "ClosedJacketObj",
                                        "ClosedShirtObj",
                                        "ClosedTieObj",
                                        "ClosedWaistcoatObj",
                                        "OpenJacketObj",
                                        "OpenShirtObj",
                                        "OpenTieWObj",
                                        "OpenWaistcoatObj",
                                        "PantsLoopsObj",
                                        "ShirtObj",
                                        "ShirtWObj",
                                        "TieObj",
                                        "WaistcoatObj",
                                        "OpenHandkerchiefObj",
                                        "ClosedHandkerchiefObj"};
  // These are the values of the jacket choice itself, 0, 1 and 2, so their order must stay.
  enum { kOpen, kClosed, kNo };
  // For waistcoat, belt and handkerchief 0 means worn and 1 left off; for the tie 0 is a tie, 1 a
  // butterfly tie and 2 none. The last case, open jacket with 1, 2, 0, 0, thus shows belt, jacket,
  // shirt and handkerchief. Other garments matter too: a waistcoat hides the belt, and a
  // handkerchief shows only with a jacket.
  const struct {
    int jacket, waistcoat, tie, belt, handkerchief;
    std::vector<const char*> shown;
  } cases[] = {
      {kClosed, 0, 0, 0, 1, {"ClosedJacketObj", "ClosedShirtObj", "ClosedWaistcoatObj", "OpenTieWObj"}},
      {kNo, 1, 1, 1, 1, {"ShirtObj", "PantsLoopsObj", "ButterflyTieObj"}},
      {kNo, 0, 0, 0, 0, {"ShirtWObj", "WaistcoatObj", "OpenTieWObj"}},
      {kNo, 1, 0, 0, 0, {"BeltObj", "ShirtObj", "PantsLoopsObj", "TieObj"}},
      {kOpen, 0, 0, 0, 0, {"OpenJacketObj", "OpenShirtObj", "OpenHandkerchiefObj", "OpenWaistcoatObj", "ClosedTieObj"}},
      {kOpen, 1, 2, 0, 0, {"BeltObj", "OpenJacketObj", "OpenShirtObj", "OpenHandkerchiefObj"}},
  };
  for (const auto& c : cases) {
    std::vector<int> choices(18, 0);
    choices[6] = c.jacket;
    choices[7] = c.waistcoat;
    choices[8] = c.tie;
    choices[9] = c.belt;
    choices[10] = c.handkerchief;
    const Dressed man(app, {art::Model::SuitedMan, choices});
    for (const char* part : outfit) {
      // Compares in both directions: a listed part must show, and an outfit part that is not
      // listed must be hidden.
      EXPECT_EQ(man.Shown(part), std::ranges::find(c.shown, std::string_view(part)) != c.shown.end())
          << part << " with jacket " << c.jacket << ", waistcoat " << c.waistcoat << ", tie " << c.tie;
    }
    EXPECT_TRUE(man.Shown("PantsObj"));
  }
}

TEST(Customizers, KeepOfTwoExclusiveGarmentsTheOneNotWornBefore) {
  TestApp app;
  // Starts in a T-shirt, the fourth choice, so that the first change below is a swap to the tank
  // top.
  const Dressed giantFigure(app, {art::Model::Giant, {0, 0, 0, 1, 0, 0, 0, 0}});
  auto& giant = dynamic_cast<GiantMan_CharacterCustomize&>(giantFigure.customizer);
  giant.charCustomize(0, 1, /*tank=*/2, /*tshirt=*/0, 0, 0, 1, 0);
  EXPECT_EQ(giant.Choices()[2], 2);
  EXPECT_TRUE(giantFigure.Shown("Giant_GRP/TankTop") && giantFigure.Shown("Giant_GRP/Giant_Body_Sections/Torso"));
  // Asks for both garments at once. The tank top is the one already worn, so it gives way to the
  // T-shirt, which also covers the torso.
  giant.charCustomize(0, 1, /*tank=*/2, /*tshirt=*/3, 0, 0, 1, 0);
  EXPECT_EQ(giant.tankTop, GiantMan_CharacterCustomize::None) << "the tank top was worn before";
  EXPECT_EQ(giant.Choices()[3], 3);
  EXPECT_TRUE(giantFigure.Shown("Giant_GRP/Tshirt") && !giantFigure.Shown("Giant_GRP/TankTop") &&
              !giantFigure.Shown("Giant_GRP/Giant_Body_Sections/Torso"));

  const Dressed urbanFigure(app, {art::Model::UrbanGuy, {0, 0, 0, 1, 0, 0}});
  auto& urban = dynamic_cast<UrbanGuy_CharacterCustomize&>(urbanFigure.customizer);
  urban.charCustomize(1, 1, /*tank=*/0, /*hood=*/2, 0, false);
  // The same rule the other way round: the hoodie stays at 2 from the call before and the tank top
  // is new, so the hoodie goes.
  urban.charCustomize(1, 1, /*tank=*/4, /*hood=*/2, 0, false);
  EXPECT_EQ(urban.Choices()[3], UrbanGuy_CharacterCustomize::None) << "the hoodie was worn before";
  EXPECT_EQ(urban.Choices()[2], 4);
  EXPECT_TRUE(urbanFigure.Shown("Geo/TankTop") && !urbanFigure.Shown("Geo/Hoodie"));
}

TEST(Customizers, RedressTheFigureAndShowTheLegsOnlyUnderASkirt) {
  TestApp app;
  // Look 0 of the crowd has to be a woman, since her customizer is fetched below without a check.
  const Figure figure = BuildFigure(app.Add("Woman"), art::CrowdLook(0), Role::Customer);
  auto& woman = *figure.model->Get<BWomanCustomise>();
  auto& skin = *figure.model->ComponentBelow<SkinnedRenderer>();
  woman.charCustomize(0, 0, 0, /*skirt*/ 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // Holding the first mesh keeps its address taken, so the comparison below cannot be misled by a
  // new mesh at the same place.
  const MeshPtr skirted = skin.GetMesh();
  EXPECT_TRUE(woman.LegsShown());
  woman.charCustomize(0, 0, 0, /*pants*/ 1, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_FALSE(woman.LegsShown());
  EXPECT_NE(skin.GetMesh(), skirted);
  EXPECT_EQ(skin.FarMeshes().size(), 2u) << "a far and a distant mesh, not more for every change";
}

TEST(Customizers, ASpawnerPlacesADressedCopyWhereItStands) {
  TestApp app;
  // The template names the model but gives no choices; those the copy ends up with must come from
  // the spawner.
  const Template basic("Basic", [](SceneObject& root) {
    BuildFigure(root, {art::Model::Basic, {}}, Role::Pedestrian);
  });
  auto& spawner = app.Add("Spawner", {2, 0, 3}).Add<CharacterSpawner>();
  spawner.prefabObject = basic;
  spawner.m_Choices = {1, 2, 3, 0, 4, 2, 5};
  // The spawner does its work in this step, so its template and choices have to be set before it.
  app.Step();
  ASSERT_TRUE(spawner.Spawned());
  EXPECT_TRUE(Near(spawner.Spawned()->Position(), {2, 0, 3}));
  const auto* customizer = spawner.Spawned()->ComponentBelow<CharacterCustomize>();
  ASSERT_TRUE(customizer);
  EXPECT_EQ(customizer->Choices(), spawner.m_Choices);
  // The last choice, at position 6, is the skin.
  EXPECT_EQ(customizer->skinTyp, 5);
}

TEST(Customizers, AGiantsSpawnerHandsOnItsFlagsBeforeDressing) {
  TestApp app;
  const Template giant("Giant", [](SceneObject& root) {
    BuildFigure(root, {art::Model::Giant, {}}, Role::Pedestrian);
  });
  auto& spawner = app.Add("Spawner").Add<CharacterSpawner>();
  spawner.prefabObject = giant;
  spawner.m_Choices = {1, 2, 0, 3, 1, 0, 2, 1};
  // Both flags are set before the step that spawns, so the copy must come out already dressed by
  // them.
  spawner.trousersVisible = false;
  spawner.sneakerRightVisible = false;
  app.Step();
  ASSERT_TRUE(spawner.Spawned());
  // The customizer sits on the model, so its parent is the object from which paths beginning with
  // Model can be found.
  const SceneObject& model = *spawner.Spawned()->ComponentBelow<GiantMan_CharacterCustomize>()->Object().Parent();
  const auto shown = [&](const char* path) { return model.Find(Concat("Model/Giant_GRP/", path))->IsActive(); };
  EXPECT_FALSE(shown("Trousers"));
  // What a hidden garment covered comes into view: legs without trousers, the right foot without
  // its sneaker. The left sneaker keeps its own flag and stays.
  EXPECT_TRUE(shown("Giant_Body_Sections/Legs"));
  EXPECT_TRUE(shown("Sneakers_L"));
  EXPECT_FALSE(shown("Sneakers_R"));
  EXPECT_TRUE(shown("Giant_Body_Sections/Foot_R"));
}

/// The dressed body in full: where each vertex is and what colour it wears.
bool SameBody(const MeshPtr& a, const MeshPtr& b) {
  const auto& x = a->Data().vertices;
  const auto& y = b->Data().vertices;
  if (x.size() != y.size()) return false;
  // Compares vertex by vertex, so two bodies count as the same only if their parts were merged in
  // the same order. Alpha is not compared.
  for (uint32_t i = 0; i < x.size(); ++i) {
    const Color32 p = a->ColorOf(i), q = b->ColorOf(i);
    if (x[i].position != y[i].position || p.r != q.r || p.g != q.g || p.b != q.b) return false;
  }
  return true;
}

TEST(Customizers, ShowEveryValueOfEveryChoiceOnTheBody) {
  TestApp app;
  // Some choices show only with a garment: a woman's jacket and pants colours, a suited man's belt without a
  // waistcoat, a giant's legs without trousers, an urban man's flipped cap with a cap.
  const struct {
    art::Model model;
    std::vector<std::pair<size_t, int>> wearing;
  } cases[] = {
      {art::Model::Basic, {}},           {art::Model::Woman, {{2, 1}, {3, 1}}},
      {art::Model::SuitedMan, {{7, 1}}}, {art::Model::BigGuy, {}},
      {art::Model::Giant, {}},           {art::Model::UrbanGuy, {{4, 1}}},
  };
  for (const auto& c : cases) {
    // One count for each choice of the model, which also gives the length of a full list of
    // choices.
    const std::vector<int> counts = CharacterCustomizer::ChoiceCounts(c.model);
    std::vector<int> plain(counts.size(), 0);
    std::vector<int> dressed = plain;
    for (const auto& [index, value] : c.wearing) dressed[index] = value;
    // The giant's second way of dressing: without trousers.
    const auto bareLegs = [&](CharacterCustomizer& customizer) {
      if (auto* giant = dynamic_cast<GiantMan_CharacterCustomize*>(&customizer)) giant->trousersVisible = false;
    };
    for (size_t choice = 0; choice < counts.size(); ++choice) {
      for (int one = 0; one < counts[choice]; ++one) {
        // Each pair of values is compared once: five values make 5 * 4 / 2 = 10 pairs.
        for (int other = one + 1; other < counts[choice]; ++other) {
          bool shows = false;
          // The first way starts from all zeros, the second from the garments listed above. A
          // difference in either is enough, and the second is tried only if the first shows none.
          for (int way = 0; way < 2 && !shows; ++way) {
            art::Look a{c.model, way ? dressed : plain}, b = a;
            // Set after the garments are put on, so the choice under test wins even where the case
            // lists it as worn.
            a.choices[choice] = one;
            b.choices[choice] = other;
            // The type is spelt out because a lambda and nullptr have no common type for the
            // conditional. The null one becomes an empty function, which Dressed passes over.
            const auto before = way ? std::function<void(CharacterCustomizer&)>(bareLegs) : nullptr;
            const Dressed x(app, a, before), y(app, b, before);
            shows = !SameBody(x.skin.GetMesh(), y.skin.GetMesh());
          }
          EXPECT_TRUE(shows) << "model " << static_cast<int>(c.model) << ", choice " << choice << ": " << one << " and "
                             << other << " look alike";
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
      {art::Model::Basic, 6, 7},      {art::Model::Woman, 3, 2},  {art::Model::SuitedMan, 4, 9},
      {art::Model::SuitedMan, 0, -1}, {art::Model::BigGuy, 1, 3}, {art::Model::Giant, 2, 5},
      {art::Model::UrbanGuy, 4, 6},   {art::Model::Woman, 11, 6}, {art::Model::Giant, 4, 2},
  };
  for (const auto& c : cases) {
    const Dressed person(app, art::PedestrianLook(c.model, 0));
    const std::vector<int> before = person.customizer.Choices();
    const MeshPtr mesh = person.skin.GetMesh();
    const std::string drawn = person.figure.model->Get<FigureBody>()->Key();
    std::vector<int> wrong = before;
    // One value is wrong and the rest are those already worn, so any change seen below would come
    // from the wrong one being partly applied.
    wrong[c.choice] = c.value;
    person.customizer.Customize(wrong);
    EXPECT_EQ(app.TakeErrors().size(), 1u) << "model " << static_cast<int>(c.model);
    EXPECT_EQ(person.customizer.Choices(), before) << "model " << static_cast<int>(c.model);
    EXPECT_EQ(person.skin.GetMesh(), mesh) << "model " << static_cast<int>(c.model);
    // An unchanged mesh could hide a part that was altered but not yet merged. Merging again
    // brings such a change into the key.
    person.figure.model->Get<FigureBody>()->Merge();
    EXPECT_EQ(person.figure.model->Get<FigureBody>()->Key(), drawn)
        << "model " << static_cast<int>(c.model) << ": no part was touched";
  }
}

TEST(Customizers, DressAPooledPersonAnewEachTimeItComesOut) {
  TestApp app;
  // Counts the looks handed out. Building takes look 0, and the first redressing takes look 1,
  // which is expected below; had the first appearance asked for a new look as well, the second
  // would wear look 2.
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
  // Kept until the end, so that the new body cannot take over the address of the old one.
  const MeshPtr firstBody = first->ComponentBelow<SkinnedRenderer>()->GetMesh();
  Pool::Despawn(*first);
  SceneObject* again = Pool::Spawn(person);
  app.Step();
  ASSERT_EQ(again, first) << "the pool hands the same person out";
  EXPECT_NE(again->ComponentBelow<CharacterCustomizer>()->Choices(), firstLook);
  EXPECT_EQ(again->ComponentBelow<CharacterCustomizer>()->Choices(), art::PedestrianLook(art::Model::Woman, 1).choices);
  EXPECT_NE(again->ComponentBelow<SkinnedRenderer>()->GetMesh(), firstBody) << "and draws the new look";
}

TEST(PeopleLooks, KeepAFewMeshesOfThoseNobodyWearsAndNeverDropAWornOne) {
  TestApp app;
  // Worn through the whole test, while the others come and go.
  const Dressed worn(app, art::PedestrianLook(art::Model::Woman, 0));
  std::vector<art::Look> looks;
  for (int i = 0; i < art::kCrowdLooks; ++i) looks.push_back(art::CrowdLook(i));
  for (const art::Model model : art::kEveryModel) {
    // Begins at 1, so that nobody passing by wears the woman's look 0 and keeps its mesh in use in
    // place of the one who wears it throughout.
    for (int i = 1; i < 8; ++i) looks.push_back(art::PedestrianLook(model, i));
  }
  KeptFigureMeshes most;
  // Customers and passers-by come and go in ever new looks.
  for (const art::Look& look : looks) {
    { const Dressed passerBy(app, look); }
    app.Step();  // The scene lets the one who left go.
    const KeptFigureMeshes kept = CountKeptFigureMeshes();
    // Keeps the highest of each count seen on the way, as the limits must hold at each moment and
    // not just at the end.
    most = {std::max(most.pieces, kept.pieces), std::max(most.bodies, kept.bodies),
            std::max(most.idleBodies, kept.idleBodies)};
  }
  EXPECT_GE(most.idleBodies, 10u) << "recent bodies are kept for the next of their kind";
  EXPECT_LE(most.idleBodies, 16u);
  EXPECT_LE(most.bodies, 18u) << "the two worn ones come on top of the idle ones";
  EXPECT_LE(most.pieces, 96u);
  const Dressed twin(app, art::PedestrianLook(art::Model::Woman, 0));
  EXPECT_EQ(twin.skin.GetMesh(), worn.skin.GetMesh()) << "the body worn all along is still the one shared";
}

// Those who stand in the street are placed by spawners, visit after visit in the same looks, amid passers-by in ever
// new ones.
TEST(PeopleLooks, ABystanderWearsOneMeshMadeForItsLookAndTheSameOnEveryVisit) {
  TestApp app;
  const art::Look look = art::PedestrianLook(art::Model::SuitedMan, 3);
  const Template undressed("Suited man", [&look](SceneObject& root) {
    // Leaves the dressing to the spawner, so that no body is merged for a look that is about to be
    // replaced.
    BuildFigure(root, look, Role::Pedestrian, Dressing::ByPlacer);
  });
  const auto visit = [&] {
    SceneObject& street = app.Add("Bystanders");
    auto& kept = street.Add<KeptLooks>();
    auto& spawner = street.AddChild("Bystander").Add<CharacterSpawner>();
    spawner.prefabObject = undressed;
    spawner.m_Choices = look.choices;
    // Hands the spawner to KeptLooks before the step in which both do their work.
    kept.m_Spawners.emplace_back(&spawner);
    app.Step(2);
    SceneObject* figure = spawner.Spawned();
    // If nothing was spawned, the visit returns a null mesh, and the check after the first visit
    // fails instead of a null figure being used.
    const MeshPtr mesh = figure ? figure->ComponentBelow<SkinnedRenderer>()->GetMesh() : nullptr;
    if (figure) figure->DestroyNow();
    street.DestroyNow();
    return mesh;
  };
  // A weak pointer, so that the test does not itself keep the mesh alive. With figure and street
  // gone, it lives on only if the code under test holds it.
  std::weak_ptr<const Mesh> made = visit();
  ASSERT_FALSE(made.expired());
  EXPECT_EQ(CountKeptFigureMeshes().bodies, 1u) << "no mesh is made for a look that the figure never wears";
  for (int i = 0; i < art::kCrowdLooks; ++i) {
    { const Dressed passerBy(app, art::CrowdLook(i)); }
    app.Step();
  }
  // A dropped mesh could not pass for the old one, because lock would give null even if an equal
  // mesh had been made again.
  EXPECT_EQ(visit(), made.lock()) << "the mesh of the first visit is worn again, not made anew";
  // Two visits in the same look leave one entry, not one for each visit.
  EXPECT_EQ(KeptLooks::Count(), 1u);
}

}  // namespace
}  // namespace aisle
