/*
 * Reads displays and racks, which share their basic fields and a choice of fixture model, and adds
 * both to the catalogue's furniture. Each model is built while reading to check that it is of the
 * right sort and, for displays, that its slots suit the products. Displays are added before racks
 * are read, so that a rack cannot take a display's ID unnoticed.
 */
#include "content/art/goods/measures.h"
#include "content/catalogue/data_node.h"
#include "content/catalogue/wares.h"
#include "content/templates/goods/displays/fixture_templates.h"
#include "core/catalogue/id_manager.h"

namespace aisle {
namespace {

template <class Definition>
void ReadFixture(const DataNode& entry, const Catalogue& catalogue, Definition& fixture) {
  // Needs the ID already set, which DefineEach does before it calls the reader.
  entry["ID"].Require(!WithID(catalogue.m_Furnitures, fixture.ID), "is the ID of other furniture too");
  fixture.ItemName = entry["ItemName"].Text();
  fixture.BoxSize = entry["BoxSize"].Enum<BoxSize>();
  fixture.Cost = entry["Cost"].Positive();
  fixture.FurnitureIcon = FixtureIcon(entry["Model"].Enum<art::FixtureModel>());
}

/// Units are packed for the least room that a display of their type offers, so a display must offer at least that.
bool HoldsWhatItsTypeHolds(const art::Fixture& fixture, DisplayType type) {
  const Vec3 least = measures::SlotRoom(type);
  // A fixture without slots fails, since all_of alone would accept it. Each slot must be large
  // enough on all three axes: spare depth does not make up for a slot that is too narrow.
  return !fixture.slots.empty() && std::ranges::all_of(fixture.slots, [&](const art::FixtureSlot& slot) {
    return glm::all(glm::greaterThanEqual(slot.room, least));
  });
}

}  // namespace

void ReadFixtures(Catalogue& catalogue) {
  const DataNode file = DataNode::Open("fixtures.json");
  const Definitions<DisplaySO> displays =
      file["Displays"].DefineEach<DisplaySO>([&](const DataNode& entry, DisplaySO& display) {
        ReadFixture(entry, catalogue, display);
        display.DisplayType = entry["DisplayType"].Enum<DisplayType>();
        const auto model = entry["Model"].Enum<art::FixtureModel>();
        entry["Model"].Require(!art::MakeFixture(model).rack, "is a rack, not a display");
        entry["Model"].Require(HoldsWhatItsTypeHolds(art::MakeFixture(model), display.DisplayType),
                               "has a slot smaller than the room that products of its type are packed for");
        // A saved display without a furniture ID is loaded as 1 with eight slot entries, as 2 with five, else as 3.
        const size_t slots = art::MakeFixture(model).slots.size();
        // Each half lets other IDs through: furniture 7 may have six slots, but furniture 2 with
        // six is a fault.
        entry["Model"].Require((display.ID != 1 || slots == 8) && (display.ID != 2 || slots == 5),
                               "gives furniture 1 other than eight slots, or furniture 2 other than five");
        display.FurniturePrefab = DisplayTemplate(display.ItemName, display.ID, display.DisplayType, model);
      });
  for (const DisplaySO* display : displays) {
    // Displays stand in both lists, as the same object.
    catalogue.m_Displays.push_back(display);
    catalogue.m_Furnitures.push_back(display);
  }
  const Definitions<RackSO> racks = file["Racks"].DefineEach<RackSO>([&](const DataNode& entry, RackSO& rack) {
    ReadFixture(entry, catalogue, rack);
    const auto model = entry["Model"].Enum<art::FixtureModel>();
    entry["Model"].Require(art::MakeFixture(model).rack, "is a display, not a rack");
    rack.FurniturePrefab = RackTemplate(rack.ItemName, rack.ID, model);
  });
  for (const RackSO* rack : racks) catalogue.m_Furnitures.push_back(rack);
  const auto slotsOf = [&](int id) {
    const FurnitureSO* furniture = WithID(catalogue.m_Furnitures, id);
    // Gives null for an unknown ID and also for a rack, so the check below demands that 1, 2 and 3
    // are displays.
    return furniture ? dynamic_cast<const DisplaySO*>(furniture) : nullptr;
  };
  file["Displays"].Require(slotsOf(1) && slotsOf(2) && slotsOf(3), "must hold the furniture 1, 2 and 3");
}

}  // namespace aisle
