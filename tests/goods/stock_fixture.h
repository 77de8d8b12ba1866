/*
 * Sets up a store around delivered boxes: templates for a unit and for a box with a lid, a
 * catalogue that ties products to boxes by size, and a fixture that starts the box generator, the
 * inventory, highlighting and the player's hands. The constructor steps the app once, after which
 * NewBox can ask the generator for a box and set it up. Tests reach definitions through Def and
 * count the visible contents of a box with LiveUnits.
 */
#pragma once

#include "goods/boxes/box.h"
#include "goods/boxes/box_generator.h"
#include "goods/boxes/box_look.h"
#include "goods/boxes/box_placing_mode.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/products/product.h"
#include "platform/animation/clip_player.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "platform/rendering.h"
#include "player/carrying/player_object_holder.h"
#include "player/highlight/highlight_manager.h"
#include "player/highlight/highlightable.h"
#include "support/core_managers.h"

namespace aisle {

/// A unit: a renderer below the object, switched off at first, so that hiding it must reach inactive children too.
inline Template UnitTemplate(std::string name) {
  return {std::move(name), [](SceneObject& unit) {
            unit.Add<Renderer>(MakeMesh({.submeshes = std::vector<Submesh>(1)}), MakeMaterial());
            unit.AddChild("Cap").SetActive(false).Add<Renderer>(MakeMesh({.submeshes = std::vector<Submesh>(1)}),
                                                                MakeMaterial());
            unit.Add<Highlightable>();
            // The collider starts switched off, so a unit offers no collision until something
            // enables it.
            unit.Add<BoxCollider>(Vec3(0.1f)).SetEnabled(false);
            unit.Add<Product>();
          }};
}

/// A box whose lid swings open, drawn as a shell while it is shut; its icon is a plain object.
inline Template BoxTemplate(int boxID) {
  return {"Box", [boxID](SceneObject& root) {
            auto& box = root.Add<Box>();
            box.m_ID = boxID;
            auto& look = root.Add<BoxLook>();
            look.m_Shell =
                root.AddChild("Shell").Add<Renderer>(MakeMesh({.submeshes = std::vector<Submesh>(1)}), MakeMaterial());
            look.m_OpenParts = {
                root.AddChild("Lid").Add<Renderer>(MakeMesh({.submeshes = std::vector<Submesh>(1)}), MakeMaterial())};
            // Called after the shell and the open parts are assigned, since those are what it
            // switches between.
            look.ShowShut(true);
            box.m_Look = look;
            box.m_ProductsParent = root.AddChild("Products");
            box.m_IconCanvas = root.AddChild("Icon");
            // The clips find the lid by its name, so the child must stay called "Lid". Close
            // begins at the -120 degrees where Open ends, so playing one after the other does not
            // make the lid jump.
            box.m_Animation = root.Add<ClipPlayer>(std::vector{
                MakeClip(AnimationClip("Open", 0.4f).Turn("Lid", {{0, {}}, {0.4f, {-120, 0, 0}}})),
                MakeClip(AnimationClip("Close", 0.3f).Turn("Lid", {{0, {-120, 0, 0}}, {0.3f, {}}}))});
            // The centre is raised by 0.125, half of the 0.25 height, which puts the base of the
            // collider at the root's origin.
            root.Add<BoxCollider>(Vec3(0.5f, 0.25f, 0.5f), kUp * 0.125f);
            root.Add<RigidBody>(2);
            root.Add<BoxPlacingMode>().m_Box = box;
          }};
}

// Eight units fit a layer of 4 by 2, so a capacity of 16 takes two layers and a capacity of 4
// fills half of one.
inline ProductGridLayout Grid(BoxSize size, int capacity) {
  return {.boxSize = size,
          .productCount = capacity,
          .firstObjectPosition = {0.15f, 0, -0.15f},
          .spacing = {0.1f, 0.2f, 0.15f},
          .productPlacement = {4, 2},
          .scaleMultiplier = 0.9f};
}

/// Two products that travel in one box size, and one in another; a shelf product A arrives 12 to a box of 16.
class StockTest : public testing::Test {
 protected:
  // None of these equals a box ID (1 or 2), so code that mixes up the two kinds of ID finds
  // nothing instead of a wrong match.
  static constexpr int kA = 7, kB = 8, kSmall = 9;

  StockTest() : core(app, MakeCatalogue()) {
    app.Build([this](SceneObject& root) {
      generator = root.Add<BoxGenerator>();
      inventory = root.Add<InventoryManager>();
      root.Add<HighlightManager>();
      root.Add<HighlightManager2>();
      root.Add<PlayerObjectHolder>().m_ObjectHolder = root.AddChild("Hands", {0, 1.2f, 0});
    });
    app.Step();
  }

  static Catalogue MakeCatalogue() {
    Catalogue catalogue;
    // The ID goes into the template as well, so a spawned box carries the ID of its own
    // definition.
    catalogue.m_Boxes = {Define(BoxSO{.ID = 1, .BoxPrefab = BoxTemplate(1), .BoxSize = BoxSize::_20x20x10}),
                         Define(BoxSO{.ID = 2, .BoxPrefab = BoxTemplate(2), .BoxSize = BoxSize::_8x8x8})};
    // Capacity and delivered amount are separate: product A comes with 12 units in a box for 16
    // and leaves 4 places free, while the other two arrive full.
    const auto product = [](int id, BoxSize size, int inBox, int delivered) {
      return Define(ProductSO{.ID = id,
                              .ProductName = Concat("Product ", id),
                              .ProductPrefab = UnitTemplate(Concat("Unit ", id)),
                              .ProductAmountOnPurchase = delivered,
                              .GridLayoutInBox = Grid(size, inBox)});
    };
    catalogue.m_Products = {product(kA, BoxSize::_20x20x10, 16, 12), product(kB, BoxSize::_20x20x10, 16, 16),
                            product(kSmall, BoxSize::_8x8x8, 4, 4)};
    return catalogue;
  }

  // Dereferences the lookup directly, so the ID must be one of the three products above.
  const ProductSO& Def(int id) const { return *core.ids->ProductSO(id); }
  /// A delivered box, started.
  Box& NewBox(int productID, Vec3 at = {}) {
    Box* box = generator->SpawnBox(Def(productID), at, {});
    // Set up before the step, so the box already has its product when it starts.
    box->Setup(productID, true);
    app.Step();
    return *box;
  }
  // Counts active children, because units that are switched off can still hang below the parent:
  // twelve children with two hidden give 10.
  int LiveUnits(const Box& box) const {
    return static_cast<int>(std::ranges::count_if(box.m_ProductsParent->Children(),
                                                  [](const SceneObject* unit) { return unit->IsActive(); }));
  }

  // Declared before core, which is constructed from it.
  TestApp app;
  CoreManagers core;
  Ref<BoxGenerator> generator;
  Ref<InventoryManager> inventory;
};

}  // namespace aisle
