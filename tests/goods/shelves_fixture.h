/*
 * Builds the small goods scene that shelf and rack tests share: a catalogue made in code, prefabs
 * written as templates that wire their own fields, and helpers that bring in units and boxes. The
 * constructor creates the core managers from the catalogue, adds the goods managers and runs one
 * step to start them. A test then calls StartDisplays or StartRacks, which set the manager that
 * SlotOf and RackSlotOf read. Definitions are looked up by ID and spawned through the pool, so the
 * constants here must match the catalogue's IDs.
 */
#pragma once

#include "core/notices/warning_system.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_generator.h"
#include "goods/displays/display.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/displays/label.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/movable_piece.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/pricing/price_manager.h"
#include "goods/pricing/price_tag.h"
#include "goods/products/product.h"
#include "goods/racks/rack.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/core_managers.h"

namespace aisle {

/// Two shelf products that take six units a slot, a fridge product, displays of 8, 5 and 3 slots (furniture 1, 2 and
/// 3), a rack of two slots (furniture 4), and one box type that stacks four to a rack slot. Units carry a collider,
/// as they will in the game.
class ShelvesTest : public testing::Test {
 protected:
  static constexpr int kOats = 1, kTea = 2, kMilk = 3;
  static constexpr int kLongShelf = 1, kShortShelf = 2, kSmallShelf = 3, kRack = 4;
  static constexpr int kBoxType = 1;
  static constexpr int kUnitsOnSlot = 6;

  ShelvesTest() : core(app, Definitions()) {
    app.Build([this](SceneObject& root) {
      root.Add<FurnitureGenerator>();
      root.Add<FurniturePlacer>();
      root.Add<PriceManager>();
      root.Add<BoxGenerator>();
      root.Add<WarningSystem>();
      inventory = root.Add<InventoryManager>();
    });
    // Starts the managers before a derived fixture's constructor runs, so that one can already
    // spawn furniture.
    app.Step();
  }

  // Static, because it runs while core is being initialised, when the members declared after core
  // do not exist yet.
  static Catalogue Definitions() {
    Catalogue catalogue;
    const auto product = [](int id, DisplayType type) {
      ProductSO definition;
      definition.ID = id;
      definition.ProductName = Concat("Product ", id);
      definition.ProductDisplayType = type;
      // The unit gets a collider but no Product component; Unit() adds that when it is missing.
      definition.ProductPrefab =
          Template{definition.ProductName, [](SceneObject& unit) { unit.Add<BoxCollider>(Vec3(0.1f)); }};
      // The 3 by 2 placement gives six positions, the same number as kUnitsOnSlot. Change them
      // together.
      definition.GridLayoutInStorage = {.productCount = kUnitsOnSlot,
                                        .firstObjectPosition = {0.1f, 0, -0.1f},
                                        .spacing = {0.1f, 0.2f, 0.2f},
                                        .productPlacement = {3, 2}};
      return Define(definition);
    };
    catalogue.m_Products = {product(kOats, DisplayType::SHELF), product(kTea, DisplayType::SHELF),
                            product(kMilk, DisplayType::FRIDGE)};
    const auto display = [](int id, int slots) {
      DisplaySO furniture;
      furniture.ID = id;
      furniture.DisplayType = DisplayType::SHELF;
      furniture.FurniturePrefab = DisplayPrefab(id, slots);
      return Define(furniture);
    };
    // Racks have their own definition type but share the furniture list with the displays, so
    // their IDs must not overlap: displays use 1 to 3, the rack 4.
    RackSO rack;
    rack.ID = kRack;
    rack.FurniturePrefab = RackPrefab(kRack, 2);
    catalogue.m_Furnitures = {display(kLongShelf, 8), display(kShortShelf, 5), display(kSmallShelf, 3), Define(rack)};
    BoxSO box;
    box.ID = kBoxType;
    box.BoxPrefab = Template{"Box", [](SceneObject& object) {
                               object.Add<Box>().m_ID = kBoxType;
                               object.Add<BoxCollider>(Vec3(0.3f));
                             }};
    // The count of four is what the rack tests rely on when they fill a slot.
    box.GridLayout = {.boxCount = 4, .spacing = {0.4f, 0.3f, 0.4f}, .itemPlacement = {2, 1}};
    catalogue.m_Boxes = {Define(box)};
    return catalogue;
  }

  // Writes into the caller's own field, so display slots and rack slots can share it. The label
  // object is left inactive once its parts are wired, so a label that shows up in a test was
  // switched on by the code under test.
  static void AddLabel(SceneObject& slot, Ref<Label>& label) {
    SceneObject& object = slot.AddChild("Label");
    label = object.Add<Label>();
    label->m_ProductCount = object.Add<Text>();
    label->m_ProductIconImage = object.AddChild("Icon").Add<Image>();
    object.Add<BoxCollider>(Vec3(0.05f));
    object.SetActive(false);
  }

  static Template DisplayPrefab(int id, int slots) {
    // Captures by value, because the lambda runs when the template is spawned, after this function
    // has returned.
    return {Concat("Display ", id), [id, slots](SceneObject& root) {
              auto& display = root.Add<Display>();
              display.m_ID = id;
              for (int i = 0; i < slots; ++i) {
                SceneObject& object = root.AddChild(Concat("Slot ", i), {0, 0.4f * i, 0});
                auto& slot = object.Add<DisplaySlot>();
                slot.m_Highlightable = object.Add<Highlightable>();
                // Lowers the stand by as much as the slot is raised, so it ends up level with the
                // display's root: slot 3 hangs at 1.2 and its stand is offset by -1.2, which gives
                // 0. The stand is 0.8 away along negative z.
                slot.m_InteractionPosition = object.AddChild("Stand", {0, -0.4f * i, -0.8f});
                slot.m_InteractionPositionMargin = {0.3f, 0.1f};
                AddLabel(object, slot.m_Label);
                SceneObject& tag = object.AddChild("Price tag");
                slot.m_PriceTag = tag.Add<PriceTag>();
                slot.m_PriceTag->m_PriceText = tag.Add<Text>();
                tag.Add<BoxCollider>(Vec3(0.05f));
                tag.SetActive(false);
              }
            }};
  }

  static Template RackPrefab(int id, int slots) {
    return {Concat("Rack ", id), [id, slots](SceneObject& root) {
              auto& rack = root.Add<Rack>();
              rack.m_ID = id;
              rack.m_Highlightable = root.Add<Highlightable>();
              for (int i = 0; i < slots; ++i) {
                // Slots are 0.8 apart in height, so slot 0 is at the rack's root and slot 1 at
                // 0.8.
                SceneObject& object = root.AddChild(Concat("Rack slot ", i), {0, 0.8f * i, 0});
                auto& slot = object.Add<RackSlot>();
                slot.m_Highlightable = object.Add<Highlightable>();
                slot.m_InteractionPosition = object.AddChild("Stand", {0, 0, -0.9f});
                AddLabel(object, slot.m_Label);
              }
            }};
  }

  /// A display manager whose scene holds these pieces, started.
  DisplayManager& StartDisplays(std::vector<std::pair<int, Vec3>> pieces) {
    app.Build([&](SceneObject& root) {
      SceneObject& object = root.AddChild("Displays");
      // The manager exists before the pieces are spawned as its children, and the step below
      // starts them together.
      displays = object.Add<DisplayManager>();
      for (const auto& [id, position] : pieces) {
        Pool::Spawn(IDManager::Instance()->FurnitureSO(id)->FurniturePrefab, position, {}, &object);
      }
    });
    app.Step();
    return *displays;
  }

  // Spawns the given number of racks below a new rack manager and starts them. A count of 0 spawns
  // none, which is how a test lets the racks come back from saved records.
  RackManager& StartRacks(int count) {
    app.Build([&](SceneObject& root) {
      SceneObject& object = root.AddChild("Racks");
      racks = object.Add<RackManager>();
      for (int i = 0; i < count; ++i) {
        // Racks stand 2 apart along x: the first at 0, the second at 2.
        Pool::Spawn(IDManager::Instance()->FurnitureSO(kRack)->FurniturePrefab, Vec3(2.f * i, 0, 5), {}, &object);
      }
    });
    app.Step();
    return *racks;
  }

  Product& Unit(int productID) {
    auto* unit =
        Pool::Spawn<Product>(IDManager::Instance()->ProductSO(productID)->ProductPrefab, Vec3(0, 1, -1), Quat());
    // A null from the typed spawn means that there is no Product to return. A plain spawn then
    // supplies the object and the component is added by hand, so the caller gets a usable unit
    // either way.
    if (!unit) unit = &Pool::Spawn(IDManager::Instance()->ProductSO(productID)->ProductPrefab)->Add<Product>();
    unit->SetProductSO(IDManager::Instance()->ProductSO(productID));
    return *unit;
  }

  // Spawns a loose box and fills in its record before handing that to the inventory, so the
  // inventory receives it with its product and count already set. Pass -1 and 0 for an empty box.
  Box& BoxOf(int productID, int units) {
    Box& box = *Pool::Spawn<Box>(IDManager::Instance()->BoxSO(kBoxType)->BoxPrefab, Vec3(0, 1, -1), Quat());
    box.Data()->ProductID = productID;
    box.Data()->ProductCount = units;
    inventory->AddBox(box.Data());
    return box;
  }

  /// Fills the slot with units, as the player's box mode does.
  void Fill(DisplaySlot& slot, int productID, int units) {
    // The slot and the inventory are told separately: filling three units makes three AddProduct
    // calls here and one inventory entry of 3 below. Without the second part the inventory would
    // not hear of the units from this helper.
    for (int i = 0; i < units; ++i) slot.AddProduct(productID, Unit(productID));
    ItemQuantity added;
    added.Products[productID] = units;
    inventory->AddProductToDisplay(added);
  }

  // Neither accessor checks its indices, and both need the matching Start call first, since the
  // manager references are unset until then.
  DisplaySlot& SlotOf(int display, int slot) const { return *displays->Displays()[display]->DisplaySlots()[slot]; }
  RackSlot& RackSlotOf(int rack, int slot) const { return *racks->Racks()[rack]->RackSlots()[slot]; }

  // Must stay above core, whose initialiser takes it. Members are built in this order and
  // destroyed in reverse, so the app also outlives the core managers.
  TestApp app;
  CoreManagers core;
  Ref<InventoryManager> inventory;
  Ref<DisplayManager> displays;
  Ref<RackManager> racks;
};

}  // namespace aisle
