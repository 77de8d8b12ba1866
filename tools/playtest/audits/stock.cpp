/*
 * Compares the inventory's lists with the boxes, rack slots and display slots found in the scene,
 * once the inventory has started. Records are matched by address, so a copy with equal contents
 * does not count as the same box. Objects waiting in the pool are left out of the box and rack
 * checks, since they do not stand in the store.
 */
#include <set>

#include "goods/boxes/box.h"
#include "goods/inventory/inventory_manager.h"
#include "platform/pool.h"
#include "playtest/driver/audit.h"
#include "playtest/driver/registry.h"

#include "goods/displays/display_slot.h"
#include "goods/racks/rack_slot.h"

namespace aisle::playtest {
namespace {

/// The stock lists say what stands in the store: every loose box is listed once, and only loose boxes are; a box is
/// empty exactly when it has no product; and the displayed counts are the units on the slots.
class StockAudit : public Audit {
 public:
  void Check() override {
    const auto* inventory = InventoryManager::Find();
    if (!inventory || !inventory->Started()) return;
    CheckBoxes(*inventory);
    CheckRackSlots();
    CheckDisplayedCounts(*inventory);
  }

 private:
  void CheckBoxes(const InventoryManager& inventory) {
    std::set<const BoxData*> listed;
    // The set drops repeats, so its size shows them: three entries with one record among them
    // twice leave two, and one is reported as listed twice.
    for (const auto& record : inventory.Boxes()) listed.insert(record.get());
    Require(listed.size() == inventory.Boxes().size(), inventory.Boxes().size() - listed.size(),
            " loose boxes are listed twice");
    size_t loose = 0;
    for (const Box* box : Scenes::FindAll<Box>()) {
      if (Pool::IsWaiting(box->Object())) continue;
      const BoxData& record = *box->Data();
      // Both sides must agree: a product with zero units fails, and so do units without a product.
      Require((record.ProductID == kNoID) == (record.ProductCount == 0), "the box ", box->Object().Path(), " holds ",
              record.ProductCount, " units of product ", record.ProductID);
      if (box->Racked()) {
        Require(!listed.contains(&record), "the racked box ", box->Object().Path(), " is listed as loose");
      } else {
        Require(listed.contains(&record), "the loose box ", box->Object().Path(), " is not in the stock lists");
        ++loose;
      }
    }
    // This catches what the loop cannot, a listed record that has no box in the scene: five listed
    // and four standing fails, though each of the four was found in the list.
    Require(loose == listed.size(), listed.size(), " loose boxes are listed, and ", loose, " stand in the store");
  }

  /// A rack slot's record lists its boxes' own records, in the order of its boxes, all of its box type.
  void CheckRackSlots() {
    for (RackSlot* slot : Scenes::FindAll<RackSlot>()) {
      if (Pool::IsWaiting(slot->Object())) continue;
      const RackSlotData& record = *slot->Data();
      const auto& boxes = slot->Boxes();
      bool same = boxes.size() == record.RackedBoxDatas.size();
      // The sizes are compared first, so the index is valid in both lists, and the loop ends at
      // the first mismatch.
      for (size_t i = 0; same && i < boxes.size(); ++i) {
        same = boxes[i] && boxes[i]->Data() == record.RackedBoxDatas[i] && boxes[i]->Racked() &&
               boxes[i]->BoxID() == record.BoxID;
      }
      Require(same, "the rack slot ", slot->Object().Path(), " holds ", boxes.size(), " boxes, and its record lists ",
              record.RackedBoxDatas.size(), " of box type ", record.BoxID);
      // An empty slot passes the comparison above without its box type being looked at, so that is
      // checked here.
      Require(!boxes.empty() || record.BoxID == kNoID, "the empty rack slot ", slot->Object().Path(),
              " keeps the box type ", record.BoxID);
    }
  }

  void CheckDisplayedCounts(const InventoryManager& inventory) {
    // Sums the units per product over all slots, so two slots with 4 and 6 units of one product
    // must be counted as 10.
    OrderedMap<int, int> onSlots;
    for (const DisplaySlot* slot : Scenes::FindAll<DisplaySlot>()) {
      if (slot->HasProduct()) onSlots[slot->ProductID()] += slot->Data()->FirstItemCount();
    }
    for (const auto& [product, count] : inventory.Products()) {
      Require(count == onSlots.ValueOr(product, 0), count, " units of product ", product, " are counted as displayed, and ",
              onSlots.ValueOr(product, 0), " stand on the slots");
    }
    // The loop above sees only products that the inventory lists; this one finds those that stand
    // on a slot without being listed.
    for (const auto& [product, count] : onSlots) {
      Require(inventory.IsProductDisplayed(product), count, " units of product ", product, " stand uncounted on slots");
    }
  }
};

const Register<AuditKind> kAudit({.name = "stock", .make = MakeAudit<StockAudit>});

}  // namespace
}  // namespace aisle::playtest
