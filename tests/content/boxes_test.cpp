/*
 * Checks how units are packed into product boxes, and the box and unit templates that the shipped
 * catalogue spawns. The UnitGrids tests need no store: one hands spoilt layouts straight to
 * GridFault, the other loads an edited copy of the data and expects the load to be refused. The
 * BoxTemplates tests start a whole Game first, since they read GameData and take their objects
 * from the Pool. They then compare what a spawned box shows with the model it is built from, both
 * in its own cardboard and in the hologram's material.
 */
#include <fstream>

#include "app/game.h"
#include "backend/json/json_files.h"
#include "backend/sdl/window.h"
#include "content/art/goods/boxes/box_art.h"
#include "content/catalogue/game_data.h"
#include "content/catalogue/packing.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_look.h"
#include "goods/boxes/box_placing_mode.h"
#include "goods/products/product.h"
#include "platform/animation/clip_player.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "platform/rendering.h"
#include "player/carrying/throwable.h"
#include "player/highlight/highlightable.h"
#include "support/test_app.h"

namespace aisle {
namespace {

// GridFault answers with an empty string for a sound layout and with the reason otherwise. The
// sound layout is checked first, so that a fault reported later can only come from the one field
// that its case changed.
TEST(UnitGrids, AFaultIsFoundInThePositionsThatTheGameWillUse) {
  const Vec3 unit{0.1f, 0.2f, 0.1f};
  const Vec3 room{0.5f, 0.45f, 0.5f};
  // Packed for the same unit and room that GridFault is given below; other sizes here would make
  // the good layout faulty too.
  const Packing packed = Pack(18, unit, room);
  const ProductGridLayout good{.productCount = 18,
                               .firstObjectPosition = packed.first,
                               .spacing = packed.spacing,
                               .productPlacement = packed.placement,
                               .scaleMultiplier = packed.scale};
  EXPECT_EQ(GridFault(good, unit, room), "");

  const struct {
    const char* change;
    std::function<void(ProductGridLayout&)> spoil;
    const char* fault;
  } cases[] = {
      {"rows too tight", [](ProductGridLayout& g) { g.spacing.x = 0.05f; }, "would overlap in a row"},
      {"lines too tight", [](ProductGridLayout& g) { g.spacing.z = 0.05f; }, "would overlap from row to row"},
      {"layers apart", [](ProductGridLayout& g) { g.spacing.y *= 1.2f; }, "would float above the layer below"},
      {"lifted", [](ProductGridLayout& g) { g.firstObjectPosition.y = 0.02f; }, "would float above the floor"},
      {"too many", [](ProductGridLayout& g) { g.productCount = 40; }, "would poke out of the room"},
      {"pushed aside", [](ProductGridLayout& g) { g.firstObjectPosition.x += 0.1f; }, "would poke out of the room"},
  };
  for (const auto& c : cases) {
    // Each case spoils a fresh copy. On a shared one the faults would pile up: the row spacing of
    // 0.05, half a unit's width, would still be there when the next case expects a fault between
    // lines.
    ProductGridLayout spoilt = good;
    c.spoil(spoilt);
    EXPECT_EQ(GridFault(spoilt, unit, room), c.fault) << c.change;
  }
}

// The data is changed in a copy, because an edit in the program's own folder would break each
// later test that loads it.
TEST(UnitGrids, UnitsThatDoNotFitTheirBoxStopTheGame) {
  const TempFolder folder;
  std::filesystem::copy(ProgramFolder() / "data", folder.Path(), std::filesystem::copy_options::recursive);
  const auto file = folder.Path() / "products.json";
  std::string text = (std::stringstream() << std::ifstream(file).rdbuf()).str();
  const std::string from = R"("UnitsInBox": 12)";
  // The first match has to belong to the first product, as the expected line names Products[0]. If
  // the data no longer has this text, find gives npos and replace throws, so the test cannot pass
  // on unchanged data.
  text.replace(text.find(from), from.size(), R"("UnitsInBox": 40)");
  std::ofstream(file) << text;

  TestApp app;
  InstallJsonDataFiles(folder.Path());
  EXPECT_FALSE(GameData::Load());
  // The whole list is compared, so a second error line would fail the test as well.
  EXPECT_EQ(app.TakeErrors(),
            std::vector<std::string>{"data/products.json: Products[0].UnitsInBox are more than fit into its box"});
}

class BoxTemplates : public testing::Test {
 protected:
  // Declared before the game, which takes its path while it is being built; members are destroyed
  // in reverse order, so the folder also outlives the game.
  TempFolder m_Folder;
  Game m_Game{{.dataFolder = m_Folder.Path()}};
};

TEST_F(BoxTemplates, EveryBoxSizeIsACardboardBoxThatCanBeCarriedAndOpened) {
  const GameData& data = GameData::Get();
  ASSERT_EQ(data.m_Boxes.size(), 7u);
  for (const BoxSO* type : data.m_Boxes) {
    SceneObject* object = Pool::Spawn(type->BoxPrefab);
    ASSERT_NE(object, nullptr);
    const Box* box = object->Get<Box>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_ID, type->ID);
    EXPECT_NE(object->Get<BoxPlacingMode>(), nullptr);
    EXPECT_NE(object->Get<RigidBody>(), nullptr);
    EXPECT_NE(object->Get<Throwable>(), nullptr);
    EXPECT_FALSE(object->ComponentsBelow<Collider>().empty());
    ASSERT_TRUE(box->m_Animation && box->m_ProductsParent && box->m_ProductIconImage && box->m_IconCanvas);
    EXPECT_EQ(box->m_Animation->DefaultClip().Name(), "Open");

    SceneObject& flap = *object->Find("Front flap");
    // Taken before any clip is sampled, so it is the pose in which the box leaves the pool, and
    // the closing clip is measured against it.
    const Quat shut = flap.LocalRotation();
    // Sampling at the clip's full length sets the end pose at once, with no frames to run.
    box->m_Animation->Sample("Open", box->m_Animation->DefaultClip().Length());
    const Vec3 reach = flap.LocalRotation() * kForward;
    // The front is towards negative z. A flap pointing along (0, -0.8, -0.6) passes; one pointing
    // straight down, (0, -1, 0), fails on z, and one sticking straight out, (0, 0, -1), fails on
    // y.
    EXPECT_TRUE(reach.z < -0.3f && reach.y < -0.5f) << "the front flap hangs down the outside of the front";
    box->m_Animation->Sample("Close", 10);
    // Directions are compared with a tolerance, not rotations for equality, so rounding in the
    // sampled pose does no harm.
    EXPECT_LT(AngleBetween(flap.LocalRotation() * kForward, shut * kForward), 1);
  }
}

TEST_F(BoxTemplates, AShutBoxIsOneShellAsBigAsItsBodyAndShutFlapsAndEveryListOfItsLooksHoldsBoth) {
  for (const BoxSO* type : GameData::Get().m_Boxes) {
    const std::string size = ToString(type->BoxSize);
    const art::BoxModel& model = art::ProductBoxModel(type->BoxSize);
    // Both sums start with the body and gain the four flaps in the loop: the triangles that an
    // open box costs, and the space that a shut one fills.
    int openTriangles = model.body->TriangleCount();
    Bounds shut = model.body->LocalBounds();
    for (int i = 0; i < 4; ++i) {
      openTriangles += model.flaps[i]->TriangleCount();
      // A flap's bounds are in its own space. The hinge and the yaw bring them into the body's,
      // with no tilt, which is how the flap lies when shut.
      shut.Add(model.flaps[i]->LocalBounds().Transformed(Compose(model.hinges[i], Euler(0, model.yaws[i], 0))));
    }
    const Bounds shell = model.shell->LocalBounds();
    EXPECT_TRUE(Near(shell.min, shut.min, 0.002f) && Near(shell.max, shut.max, 0.002f)) << size;
    EXPECT_LE(model.shell->TriangleCount(), 22) << size;
    // One shell must cost less than half of the parts it stands in for: at the limit of 22
    // triangles, the open parts need 45 or more.
    EXPECT_LT(2 * model.shell->TriangleCount(), openTriangles) << size;

    SceneObject& object = *Pool::Spawn(type->BoxPrefab);
    const Box& box = *object.Get<Box>();
    ASSERT_TRUE(box.m_Look && box.m_Look->m_Shell) << size;
    EXPECT_TRUE(box.m_Look->Shut());
    std::vector<Renderer*> shown;
    for (const auto& renderer : object.ComponentsBelow<Renderer>()) {
      if (renderer->Enabled()) shown.push_back(renderer.Get());
    }
    // Comparing whole lists catches both a hidden shell and an open part that was left switched
    // on.
    EXPECT_EQ(shown, std::vector<Renderer*>{box.m_Look->m_Shell.Get()}) << size << ": shut, only the shell is drawn";

    // The outline and the hologram reach whichever look shows.
    std::vector<Renderer*> looks{box.m_Look->m_Shell.Get()};
    for (const auto& part : box.m_Look->m_OpenParts) looks.push_back(part.Get());
    // Strips the references to plain pointers, so that lists compare by identity and in order, the
    // shell first.
    const auto listed = [](const std::vector<Ref<Renderer>>& list) {
      std::vector<Renderer*> plain;
      for (const auto& renderer : list) plain.push_back(renderer.Get());
      return plain;
    };
    // The shell and five open parts. Without this count, an empty list of open parts would let the
    // checks on them below pass unnoticed.
    EXPECT_EQ(looks.size(), 6u);
    EXPECT_EQ(listed(box.RenderersToHighlight()), looks) << size;
    EXPECT_EQ(listed(object.Get<Highlightable>()->RenderersToHighlight()), looks) << size;
    auto& placing = *object.Get<BoxPlacingMode>();
    EXPECT_EQ(listed(placing.m_Renderers), looks) << size;

    // Remembered before the hologram replaces it. The open parts are held to the same material at
    // the end, so all six looks have to share it.
    const MaterialPtr cardboard = box.m_Look->m_Shell->GetMaterial();
    // (As its base wears it: the box's own part, about its icon and units, needs a store.)
    placing.IPlacingMode::PlacingMode(true, MakeMaterial());
    for (Renderer* look : looks) EXPECT_NE(look->GetMaterial(), cardboard) << size << ": in the hologram";
    // The hologram changes materials only. If it also switched renderers on, the open parts would
    // show through the shut shell.
    EXPECT_TRUE(box.m_Look->m_Shell->Enabled());
    for (const auto& part : box.m_Look->m_OpenParts) EXPECT_FALSE(part->Enabled()) << size << ": still hidden";
    placing.IPlacingMode::PlacingMode(false, nullptr);
    for (Renderer* look : looks) EXPECT_EQ(look->GetMaterial(), cardboard) << size;
  }
}

TEST_F(BoxTemplates, AUnitIsAProductOutsideThePhysicsWorldAndABoxBringsWhatTheCartChargesFor) {
  for (const ProductSO* product : GameData::Get().m_Products) {
    // Were the two counts to differ, a purchase of 12 could bring a box laid out for 10.
    EXPECT_EQ(product->ProductAmountOnPurchase, product->GridLayoutInBox.productCount) << product->ProductName;
    SceneObject* unit = Pool::Spawn(product->ProductPrefab);
    ASSERT_NE(unit, nullptr);
    EXPECT_NE(unit->Get<Product>(), nullptr) << product->ProductName;
    // Inactive children are searched too, or a collider left enabled on one would be missed.
    for (const auto& collider : unit->ComponentsBelow<Collider>(Include::Inactive)) {
      EXPECT_FALSE(collider->Enabled()) << product->ProductName << ": only a checkout's belt switches it on";
    }
  }
}

}  // namespace
}  // namespace aisle
