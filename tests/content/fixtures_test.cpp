#include <fstream>

#include "backend/bullet/bullet_physics.h"
#include "backend/json/json_files.h"
#include "backend/sdl/window.h"
#include "content/catalogue/game_data.h"
#include "core/layers.h"
#include "goods/displays/display.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/displays/label.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/pricing/price_manager.h"
#include "goods/pricing/price_tag.h"
#include "goods/products/product.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "platform/rendering.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

bool Within(const Bounds& inner, const Bounds& outer, float tolerance) {
  return glm::all(glm::greaterThanEqual(inner.min, outer.min - tolerance)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max + tolerance));
}

/// The shipped data, and the managers that a display needs to be spawned and filled.
void BuildDisplayStore(TestApp& app) {
  InstallJsonDataFiles(ProgramFolder() / "data");
  ASSERT_TRUE(GameData::Load());
  app.Build([](SceneObject& root) {
    root.Add<SaveManager>();
    root.Add<IDManager>(GameData::Get());
    root.Add<InventoryManager>();
    root.Add<PriceManager>();
    root.Add<FurniturePlacer>();
    root.AddChild("Displays").Add<DisplayManager>();
  });
  app.Step();
}

/// Every product of a display's type, stocked to the brim on every slot of the real template, stays inside the slot's
/// room: it neither floats over its floor nor pokes through its neighbours, its back or the board above.
TEST(Fixtures, EveryProductFillsEachSlotOfEachDisplayOfItsTypeWithinTheSlot) {
  TestApp app;
  ASSERT_NO_FATAL_FAILURE(BuildDisplayStore(app));
  const GameData& data = GameData::Get();

  int checked = 0;
  for (const DisplaySO* definition : data.m_Displays) {
    for (const ProductSO* product : data.m_Products) {
      if (product->ProductDisplayType != definition->DisplayType) continue;
      // The same display comes back from the pool each time, emptied.
      auto* display = Pool::Spawn<Display>(definition->FurniturePrefab, Vec3(0, 0, 10), Quat());
      ASSERT_NE(display, nullptr);
      auto record = std::make_shared<DisplayData>();
      record->FurnitureID = definition->ID;
      record->Transform.Position = {0, 0, 10};
      for (size_t i = 0; i < display->Data()->DisplaySlots.size(); ++i) {
        auto slot = std::make_shared<ItemQuantity>();
        slot->Products[product->ID] = product->GridLayoutInStorage.productCount;
        record->DisplaySlots.push_back(slot);
      }
      display->SetData(record);
      for (const Ref<DisplaySlot>& slot : display->DisplaySlots()) {
        const auto* room = slot->Object().Get<BoxCollider>();
        ASSERT_NE(room, nullptr);
        // The slot's volume reaches out past the front for the aim; the units stay within it all the same.
        const Bounds inside = Bounds::Around(room->Centre(), room->Size()).Transformed(slot->Object().Matrix());
        ASSERT_EQ(slot->Products().size(), static_cast<size_t>(product->GridLayoutInStorage.productCount));
        for (const Ref<Product>& unit : slot->Products()) {
          for (const Ref<Renderer>& renderer : unit->Object().ComponentsBelow<Renderer>()) {
            const Bounds bounds = renderer->WorldBounds();
            EXPECT_TRUE(Within(bounds, inside, 0.01f)) << product->ProductName << " on " << definition->ItemName;
            EXPECT_GT(bounds.min.y, slot->Object().Position().y - 0.01f) << product->ProductName << " sinks";
          }
        }
        ++checked;
      }
      Pool::Despawn(*display);
    }
  }
  EXPECT_GT(checked, 100);
}

/// A display of that kind standing 10 m ahead, each of its slots full of that product.
Display* SpawnFilled(const DisplaySO& definition, const ProductSO& product) {
  auto* display = Pool::Spawn<Display>(definition.FurniturePrefab, Vec3(0, 0, 10), Quat());
  if (!display) return nullptr;
  auto record = std::make_shared<DisplayData>();
  record->FurnitureID = definition.ID;
  record->Transform.Position = {0, 0, 10};
  for (size_t i = 0; i < display->Data()->DisplaySlots.size(); ++i) {
    auto slot = std::make_shared<ItemQuantity>();
    slot->Products[product.ID] = product.GridLayoutInStorage.productCount;
    record->DisplaySlots.push_back(slot);
  }
  display->SetData(record);
  return display;
}

/// A shown price tag is what a person standing before the display aims at, near or far, and not the slot around it:
/// the tags on a crate's front wall once lay inside their slots' volumes, and produce could never be priced.
TEST(Fixtures, EveryShownPriceTagIsAimedAtFromInFront) {
  constexpr float kEyes = 1.65f;
  // What the player's aim meets: surfaces, and whatever can be used.
  constexpr LayerMask kAim{layers::kGround,       layers::kWall, layers::kFurniture, layers::kBox,
                           layers::kInteractable, layers::kSlot, layers::kProduct};
  TestApp app;
  InstallBulletPhysics();
  ASSERT_NO_FATAL_FAILURE(BuildDisplayStore(app));
  const GameData& data = GameData::Get();

  int checked = 0;
  for (const DisplaySO* definition : data.m_Displays) {
    const auto product = std::ranges::find(data.m_Products, definition->DisplayType, &ProductSO::ProductDisplayType);
    ASSERT_NE(product, data.m_Products.end()) << definition->ItemName;
    auto* display = SpawnFilled(*definition, **product);
    ASSERT_NE(display, nullptr);
    app.Step();
    for (const Ref<DisplaySlot>& slot : display->DisplaySlots()) {
      const PriceTag* tag = slot->m_PriceTag.Get();
      ASSERT_TRUE(tag && tag->Enabled()) << definition->ItemName << ": a filled slot shows its tag";
      const Vec3 at = tag->Object().Position();
      for (const float away : {0.8f, 1.3f, 1.9f}) {
        Vec3 eyes = at - display->Object().Forward() * away;
        eyes.y = kEyes;
        const auto hit = Physics::Raycast({eyes, Normalized(at - eyes)}, 3.f, kAim);
        EXPECT_TRUE(hit && hit->Object().IsWithin(tag->Object()))
            << definition->ItemName << ", " << slot->Object().Name() << ", from " << away << " m: the aim meets "
            << (hit ? hit->Object().Path() : "nothing");
      }
      ++checked;
    }
    Pool::Despawn(*display);
  }
  EXPECT_GT(checked, 20);
}

/// Where a card on a rail spans, across its slot and up it, in the slot's own space.
Rect AcrossTheSlot(const SceneObject& slot, const Canvas& card) {
  const Rect area = const_cast<Canvas&>(card).GetRect().LocalRect();
  Rect span{Vec2(1e9f), Vec2(-1e9f)};
  for (const Vec2 corner : {area.min, area.max}) {
    const Vec3 local = slot.ToLocal(card.Object().ToWorld(Vec3(corner, 0)));
    span.min = glm::min(span.min, Vec2(local));
    span.max = glm::max(span.max, Vec2(local));
  }
  return span;
}

/// A slot's label and its price tag share its rail, side by side and clear of the next slot's, and the price printed on
/// the tag is large enough to read from across an aisle: 1.5 m away, at 1280x720 and the player's field of view.
TEST(Fixtures, EachSlotsLabelAndTagStandApartOnItsRailAndThePriceReadsFromAcrossTheAisle) {
  constexpr float kAcrossTheAisle = 1.5f;
  constexpr float kScreenHeight = 720;
  constexpr float kFieldOfView = 62;
  constexpr float kReadablePixels = 12;  ///< Of the type size: digits some 9 px tall, in black on white.
  const float pixelsPerMetre = kScreenHeight / (2 * kAcrossTheAisle * std::tan(glm::radians(kFieldOfView) / 2));
  TestApp app;
  ASSERT_NO_FATAL_FAILURE(BuildDisplayStore(app));
  const GameData& data = GameData::Get();

  int checked = 0;
  for (const DisplaySO* definition : data.m_Displays) {
    const auto product = std::ranges::find(data.m_Products, definition->DisplayType, &ProductSO::ProductDisplayType);
    ASSERT_NE(product, data.m_Products.end()) << definition->ItemName;
    auto* display = SpawnFilled(*definition, **product);
    ASSERT_NE(display, nullptr);
    for (const Ref<DisplaySlot>& slot : display->DisplaySlots()) slot->m_PriceTag->SetPrice(12.9f);
    app.Step();
    for (const Ref<DisplaySlot>& slot : display->DisplaySlots()) {
      const std::string where = definition->ItemName + ", " + slot->Object().Name();
      const Canvas* label = slot->m_Label->Object().ComponentBelow<Canvas>(Include::Inactive);
      Text& price = *slot->m_PriceTag->m_PriceText;
      const Canvas* print = price.Object().ComponentAbove<Canvas>();
      ASSERT_TRUE(label && print) << where;
      const Rect labelSpan = AcrossTheSlot(slot->Object(), *label);
      const Rect tagSpan = AcrossTheSlot(slot->Object(), *print);
      EXPECT_LT(labelSpan.max.x, tagSpan.min.x - 0.01f) << where << ": the label and the tag touch";
      // The next slot's cards: none of another slot overlaps these.
      for (const Ref<DisplaySlot>& other : display->DisplaySlots()) {
        if (other == slot) continue;
        for (const Canvas* card :
             std::initializer_list<const Canvas*>{other->m_Label->Object().ComponentBelow<Canvas>(Include::Inactive),
                                                  other->m_PriceTag->m_PriceText->Object().ComponentAbove<Canvas>()}) {
          const Rect span = AcrossTheSlot(slot->Object(), *card);
          for (const Rect& mine : {labelSpan, tagSpan}) {
            EXPECT_FALSE(mine.Overlaps(span)) << where << " and " << other->Object().Name() << ": cards overlap";
          }
        }
      }
      // Seen from the middle of the aisle, a low rail's tag is not seen so flat that its height is lost.
      const Vec3 tagAt = print->Object().Position();
      Vec3 eyes = tagAt - display->Object().Forward() * 1.2f;
      eyes.y = 1.65f;
      const float facing = glm::dot(-print->Object().Forward(), Normalized(eyes - tagAt));
      EXPECT_GT(facing, std::cos(glm::radians(30.f)))
          << where << ": seen at " << glm::degrees(std::acos(facing)) << " degrees from straight on";
      EXPECT_FALSE(price.Overflows()) << where << ": \"" << price.PlainText() << "\" is cut";
      const float metresPerUnit = glm::distance(print->Object().ToWorld({0, 1, 0}), print->Object().ToWorld({}));
      EXPECT_GE(price.ShownFontSize() * metresPerUnit * pixelsPerMetre, kReadablePixels)
          << where << ": \"" << price.PlainText() << "\" at " << price.ShownFontSize() << " units";
      ++checked;
    }
    Pool::Despawn(*display);
  }
  EXPECT_GT(checked, 20);
}

void Spoil(const std::filesystem::path& file, std::string_view from, std::string_view to) {
  std::ifstream in(file);
  std::string text(std::istreambuf_iterator<char>(in), {});
  std::ofstream(file) << text.replace(text.find(from), from.size(), to);
}

TEST(Fixtures, ADisplayThatCannotHoldWhatItsTypeHoldsStopsTheGame) {
  const struct {
    const char *from, *to, *line;
  } cases[] = {
      {R"("Model": "WallShelf", "DisplayType": "SHELF")", R"("Model": "WallShelf", "DisplayType": "FREEZER")",
       ": Displays[0].Model has a slot smaller than the room that products of its type are packed for"},
      {R"("Model": "WallShelf")", R"("Model": "CompactShelf")",
       ": Displays[0].Model gives furniture 1 other than eight slots, or furniture 2 other than five"},
      {R"("Model": "SmallRack")", R"("Model": "WideShelf")", ": Racks[0].Model is a display, not a rack"},
      {R"("ID": 8)", R"("ID": 3)", ": Racks[0].ID is the ID of other furniture too"},
  };
  for (const auto& c : cases) {
    const TempFolder folder;
    std::filesystem::copy(ProgramFolder() / "data", folder.Path(), std::filesystem::copy_options::recursive);
    Spoil(folder.Path() / "fixtures.json", c.from, c.to);
    TestApp app;
    InstallJsonDataFiles(folder.Path());
    EXPECT_FALSE(GameData::Load());
    EXPECT_EQ(app.TakeErrors(), std::vector{Concat("data/fixtures.json", c.line)});
  }
}

}  // namespace
}  // namespace aisle
