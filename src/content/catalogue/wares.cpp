/*
 * Turns boxes.json, products.json and licences.json into catalogue entries. Each stage leans on
 * the one before: a product's box size is looked up among the boxes, and a licence's product IDs
 * among the products. Counts of units and boxes go through Pack, which yields the positions,
 * spacing and scale that the layouts store. Faults are raised with Require on the node that holds
 * the bad value, so the message belongs to that entry.
 */
#include "content/catalogue/wares.h"

#include <set>

#include "content/art/goods/measures.h"
#include "content/catalogue/packing.h"
#include "content/catalogue/store_tuning.h"
#include "content/templates/goods/boxes/box_template.h"
#include "content/templates/goods/product_template.h"
#include "core/catalogue/id_manager.h"

namespace aisle {
namespace {

constexpr int kMostUnits = 200;
/// Units may be packed a little smaller than they stand on a display, but not so that it shows.
constexpr float kSmallestScaleInBox = 0.75f;
constexpr Color kProductNameColor = Color::Hex(0xC2620E);

// The smallest side is checked first and the size is then clamped as well, because Require returns
// a result and reading can go on after a fault. The clamp keeps zero or negative sides out of the
// packing and the model. It also cuts a side above 10 down to 10 without a message.
art::ProductLook ReadLook(const DataNode& entry) {
  constexpr float kSmallestSide = 0.01f;
  const DataNode look = entry["Look"];
  const Vec3 size = look["Size"].Vector3();
  look["Size"].Require(std::min({size.x, size.y, size.z}) >= kSmallestSide, "must be at least 0.01 on every side");
  return {.brand = entry["ProductBrand"].Text(),
          .name = entry["ProductName"].Text(),
          .picture = look["Picture"].Text(),
          .package = look["Package"].Enum<art::Package>(),
          .size = glm::clamp(size, kSmallestSide, 10.f),
          .color = look["Color"].Rgb(),
          .accent = look["Accent"].Rgb(),
          .contents = look["Contents"].Rgb()};
}

// Packs the units into the room and accepts the result only if they did not have to shrink below
// smallestScale. A scale of 0.8 passes for a box, where the limit is 0.75, but fails for a display
// slot, where the limit is 1.
ProductGridLayout ReadGrid(const DataNode& units, Vec3 size, Vec3 room, float smallestScale, std::string_view fault) {
  const int count = units.Int(1, kMostUnits);
  const Packing packing = Pack(count, size, room);
  units.Require(packing.scale >= smallestScale, fault);
  return {.productCount = count,
          .firstObjectPosition = packing.first,
          .spacing = packing.spacing,
          .productPlacement = packing.placement,
          .scaleMultiplier = packing.scale};
}

// Needs product.ProductDisplayType to be set already, since it decides how much room a slot has.
void ReadGrids(const DataNode& entry, Vec3 size, ProductSO& product) {
  const auto box = entry["BoxSize"].Enum<BoxSize>();
  product.GridLayoutInBox = ReadGrid(entry["UnitsInBox"], size, measures::BoxRoom(box), kSmallestScaleInBox,
                                     "are more than fit into its box");
  product.GridLayoutInStorage = ReadGrid(entry["UnitsOnSlot"], size, measures::SlotRoom(product.ProductDisplayType), 1,
                                         "are more than fit on a slot of its display");
  // Set only now because ReadGrid returns a whole new layout, and assigning that would wipe a box
  // size stored earlier.
  product.GridLayoutInBox.boxSize = box;
  // GridFault describes what is wrong with the finished layout and returns an empty text when
  // nothing is. The condition passed to Require is therefore simply false: the test has already
  // been made here.
  if (const std::string fault = GridFault(product.GridLayoutInBox, size, measures::BoxRoom(box)); !fault.empty()) {
    entry["UnitsInBox"].Require(false, Concat(fault, " of its box"));
  }
  const Vec3 slot = measures::SlotRoom(product.ProductDisplayType);
  if (const std::string fault = GridFault(product.GridLayoutInStorage, size, slot); !fault.empty()) {
    entry["UnitsOnSlot"].Require(false, Concat(fault, " of a slot of its display"));
  }
  // The cart charges for a box's capacity, so that is what must arrive in it; the grid above has room for all of it.
  product.ProductAmountOnPurchase = product.GridLayoutInBox.productCount;
  // Counts the belt cells that the product's footprint covers, rounded up; the second component
  // comes from the depth, z. The small subtraction stops a rounding error from claiming an extra
  // cell: a ratio of 2.0004 gives 2 cells, while 2.3 still gives 3.
  product.ItemGridSize = Vec2i(glm::ceil(Vec2(size.x, size.z) / measures::kBeltCell - 1e-3f));
}

// Each price is the lower limit for the next, so they must be read in this order: minimum, base,
// maximum. The two profit rates must differ, as equal ones fail the last check.
void ReadPrices(const DataNode& entry, ProductSO& product) {
  product.MinDynamicPrice = entry["MinDynamicPrice"].Positive();
  product.BasePrice = entry["BasePrice"].Float(product.MinDynamicPrice);
  product.MaxDynamicPrice = entry["MaxDynamicPrice"].Float(product.BasePrice);
  product.OptimumProfitRate = entry["OptimumProfitRate"].Positive();
  product.MaxProfitRate = entry["MaxProfitRate"].Positive();
  entry["MaxProfitRate"].Require(product.MaxProfitRate > product.OptimumProfitRate, "must exceed OptimumProfitRate");
}

bool HasBoxOfSize(const Catalogue& catalogue, BoxSize size) {
  return std::ranges::any_of(catalogue.m_Boxes, [&](const BoxSO* box) { return box->BoxSize == size; });
}

}  // namespace

void ReadBoxes(Catalogue& catalogue) {
  catalogue.m_Boxes = DataNode::Open("boxes.json")["Boxes"].DefineEach<BoxSO>([](const DataNode& entry, BoxSO& box) {
    box.BoxSize = entry["BoxSize"].Enum<BoxSize>();
    box.PositionOffset = entry["PositionOffset"].Vector3();
    const int count = entry["BoxesOnRackSlot"].Int(1, kMostUnits);
    const Packing packing = Pack(count, measures::BoxOutside(box.BoxSize), measures::kRackSlotRoom);
    // Boxes must fit at full size. Their layout has no field for a scale, so a shrunken packing
    // would set them at positions meant for smaller boxes.
    entry["BoxesOnRackSlot"].Require(packing.scale == 1, "are more than fit on a slot of a rack");
    box.GridLayout = {.boxSize = box.BoxSize,
                      .boxCount = count,
                      .firstBoxPosition = packing.first,
                      .spacing = packing.spacing,
                      .itemPlacement = packing.placement};
    // The ID is not read in this function, so DefineEach must have filled it in before it calls
    // here.
    box.BoxPrefab = ProductBoxTemplate(box.ID, box.BoxSize);
  });
}

void ReadProducts(Catalogue& catalogue) {
  const DataNode products = DataNode::Open("products.json")["Products"];
  catalogue.m_Products = products.DefineEach<ProductSO>([&](const DataNode& entry, ProductSO& product) {
    const art::ProductLook look = ReadLook(entry);
    product.ProductName = look.name;
    product.ProductBrand = look.brand;
    product.ProductNameColor = kProductNameColor;
    // Must come before ReadGrids, which takes the slot's room from it.
    product.ProductDisplayType = entry["ProductDisplayType"].Enum<DisplayType>();
    product.Category = entry["Category"].Enum<ProductCategory>();
    ReadPrices(entry, product);
    ReadGrids(entry, look.size, product);
    // Compares against the size that ReadGrids has just stored, and against boxes that ReadBoxes
    // must have loaded before.
    entry["BoxSize"].Require(HasBoxOfSize(catalogue, product.GridLayoutInBox.boxSize), "is the size of no box");

    const art::ProductModel model = art::MakeProductModel(look);
    product.ProductIcon = model.icon;
    product.ProductPrefab = ProductTemplate(look.name, model);
  });
}

void ReadLicences(Catalogue& catalogue) {
  // Shared by all licences, so a product can be claimed once in the whole file.
  std::set<const ProductSO*> licensed;
  const DataNode licences = DataNode::Open("licences.json")["Licences"];
  catalogue.m_ProductLicenses =
      licences.DefineEach<ProductLicenseSO>([&](const DataNode& entry, ProductLicenseSO& licence) {
        licence.RequiredPlayerLevel = ReadStoreLevel(entry["RequiredPlayerLevel"]);
        licence.PurchasingCost = entry["PurchasingCost"].Float();
        for (const DataNode& id : entry["Products"].Items()) {
          const ProductSO* product = id.Reference(catalogue.m_Products);
          // The insertion both records the product and tells whether it is new. A repeated product
          // is reported and left out of the later licence; a repeat within one licence is caught
          // the same way. An ID that finds no product is skipped before it can put a null into the
          // set.
          if (product && id.Require(licensed.insert(product).second, "is in an earlier licence too")) {
            licence.Products.push_back(product);
          }
        }
      });
  // The opposite check: a product that no licence names is reported, with its ID.
  for (const ProductSO* product : catalogue.m_Products) {
    licences.Require(licensed.contains(product), Concat("leave out the product with the ID ", product->ID));
  }
}

}  // namespace aisle
