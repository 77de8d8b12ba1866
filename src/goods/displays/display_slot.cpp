/*
 * Holds the units of one product and is either unlabelled, labelled but empty, or filled. The
 * record says which product and how many, while m_Products holds the unit objects in the order of
 * their grid places, so units are added and taken at the end. Saved contents come in through
 * SetData and Initialize; during play, units come and go through AddProduct and
 * TakeProductFromDisplay. Whatever changes a slot has to keep the record, the units, the
 * highlighted renderers, the tag, the label and the manager's index in step.
 */
#include "goods/displays/display_slot.h"

#include "core/catalogue/id_manager.h"
#include "goods/boxes/item_position.h"
#include "goods/displays/display.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/label.h"
#include "goods/displays/shelved_unit.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/pricing/price_manager.h"
#include "goods/pricing/price_tag.h"
#include "goods/products/product.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "platform/rendering/renderer.h"
#include "platform/tween.h"
#include "player/highlight/highlightable.h"

namespace aisle {
namespace {

// The movements of an added unit start together, so it reaches its size at 0.2 seconds and its
// place and angle at 0.3.
constexpr float kJumpHeight = 0.3f;
constexpr float kJumpTime = 0.3f;
constexpr float kTurnTime = 0.3f;
constexpr float kScaleTime = 0.2f;

const ProductSO* ProductOf(int productID) {
  return productID > 0 ? IDManager::Instance()->ProductSO(productID) : nullptr;
}

void SetPriceTagShown(PriceTag* tag, DisplaySlot& slot, bool shown) {
  if (!tag) return;
  if (!shown) return tag->DisableTag();
  // A tag that is already on is not enabled a second time.
  if (!tag->Enabled()) tag->EnableTag(&slot);
}

}  // namespace

// Needs a record, so it must not be called before Awake or SetData has provided one; HasProduct
// checks for that itself.
int DisplaySlot::ProductID() const { return m_ProductCountData->FirstItemID(); }

bool DisplaySlot::HasProduct() const { return m_ProductCountData && m_ProductCountData->HasProduct(); }

bool DisplaySlot::Full() const {
  const ProductSO* product = ProductOf(ProductID());
  // A slot without a product has no limit to compare with and is never full. With room for 12, 11
  // units give false and 12 give true.
  return product && m_ProductCountData->FirstItemCount() >= product->GridLayoutInStorage.productCount;
}

void DisplaySlot::SetData(std::shared_ptr<ItemQuantity> data) {
  // Null becomes an empty record, because most of the code here reads it unchecked. A given record
  // is shared, so later counts are written straight into the one that the caller holds.
  m_ProductCountData = data ? std::move(data) : std::make_shared<ItemQuantity>();
  Initialize();
}

// Drawn anew at each call, so a caller that needs the same spot again must keep the result. With a
// margin of (0.3, 0.1), the spot lies up to 0.3 to either side and up to 0.1 forwards or back.
Vec3 DisplaySlot::InteractionPosition() const {
  const SceneObject& spot = m_InteractionPosition ? *m_InteractionPosition : Object();
  const float across = Random::Range(-m_InteractionPositionMargin.x, m_InteractionPositionMargin.x);
  const float along = Random::Range(-m_InteractionPositionMargin.y, m_InteractionPositionMargin.y);
  return spot.Position() + spot.Right() * across + spot.Forward() * along;
}

Quat DisplaySlot::InteractionRotation() const {
  return (m_InteractionPosition ? *m_InteractionPosition : Object()).Rotation();
}

Vec3 DisplaySlot::InteractionPositionForward() const {
  return (m_InteractionPosition ? *m_InteractionPosition : Object()).Forward();
}

SceneObject* DisplaySlot::PriceTagTransform() const { return m_PriceTag ? &m_PriceTag->Object() : nullptr; }

void DisplaySlot::Awake() {
  // A template may leave the record to the slot; the display's record then takes the slot's own.
  if (!m_ProductCountData) m_ProductCountData = std::make_shared<ItemQuantity>();
  m_Display = Object().ComponentAbove<aisle::Display>();
}

void DisplaySlot::Start() {
  m_Display = Object().ComponentAbove<aisle::Display>();
  if (!m_Display) Log::Error(Object().Name(), " doesn't have a display parent");
  // Started once, a slot serves every life of its display in the pool, so it listens for as long as it exists.
  if (auto* prices = PriceManager::Find()) prices->onPriceSet.Add(this, &DisplaySlot::OnPriceSet);
}

void DisplaySlot::OnPriceSet(int productID) {
  // The event comes for every product whose price is set, so each slot picks out its own.
  if (productID != ProductID() || !m_PriceTag) return;
  if (auto* prices = PriceManager::Find()) m_PriceTag->SetPrice(prices->SellingPrice(productID));
}

// A pooled display keeps nothing of its last life: its units go back to their pools, and the next display from the
// pool starts unlabelled and empty.
void DisplaySlot::OnDespawn() {
  for (const Ref<Product>& unit : m_Products) {
    if (unit) Pool::Despawn(*unit);
  }
  m_Products.clear();
  // These renderers belong to units that are now back in their pools and may next be used
  // somewhere else.
  if (m_Highlightable) m_Highlightable->m_RenderersToHighlight.clear();
  // A new record and not a cleared one: the old one may still be shared, and clearing it would
  // wipe the contents for its other holders.
  m_ProductCountData = std::make_shared<ItemQuantity>();
  m_CurrentPrice = 0;
  if (m_Label) m_Label->DisableTag();
  SetPriceTagShown(m_PriceTag, *this, false);
}

// Builds what the record describes. The slot must hold no units yet, since SpawnProducts adds to
// m_Products without emptying it.
void DisplaySlot::Initialize() {
  ItemQuantity& data = *m_ProductCountData;
  if (!data.HasLabel()) return;
  const ProductSO* product = ProductOf(data.FirstItemID());
  if (!product) {
    Log::Error("A display slot of ", Object().Path(), " is kept for an unknown product; it is cleared");
    // Assigned in place, so everyone who shares the record sees the slot emptied too.
    data = ItemQuantity();
    return;
  }
  if (data.FirstItemCount() > product->GridLayoutInStorage.productCount) {
    Log::Warning("A display slot held ", data.FirstItemCount(), " units of product ", product->ID, ", more than the ",
                 product->GridLayoutInStorage.productCount, " that it takes; the rest are dropped");
    // A record of 15 units with room for 12 becomes 12, so no unit is spawned beyond the last
    // place of the grid.
    data.SetFirstItemCount(product->GridLayoutInStorage.productCount);
  }
  if (data.HasProduct()) {
    SpawnProducts(data.FirstItemCount());
    SetPriceTag();
  } else if (auto* displays = DisplayManager::Find()) {
    // SpawnProducts lists a filled slot; a labelled empty one has to be listed here, or a search
    // by product would miss it.
    displays->AddDisplaySlot(data.FirstItemID(), *this);
  }
  SetLabel();
}

// The record already counts these units, so only the objects are made and the count stays as it
// is. The product must be known, which Initialize has checked. Units are put straight into place,
// without the movements of AddProduct.
void DisplaySlot::SpawnProducts(int count) {
  const ProductSO& product = *ProductOf(ProductID());
  const ProductGridLayout& grid = product.GridLayoutInStorage;
  for (int i = 0; i < count; ++i) {
    SceneObject* object = Pool::Spawn(product.ProductPrefab, &Object());
    if (!object) break;
    object->SetLocalPosition(ItemPosition::GetPosition(grid, i));
    object->SetLocalRotation(Euler(grid.productAngles));
    object->SetLocalScale(Vec3(grid.scaleMultiplier));
    Product& unit = object->GetOrAdd<Product>();
    unit.SetProductSO(&product);
    Shelve(unit, true);
    m_Products.emplace_back(unit);
    if (m_Highlightable)
      m_Highlightable->AddOrRemoveRenderer(object->ComponentsBelow<Renderer>(Include::Inactive), true);
  }
  if (auto* displays = DisplayManager::Find()) displays->AddDisplaySlot(product.ID, *this);
}

void DisplaySlot::SetPriceTag() {
  PriceManager* prices = PriceManager::Find();
  // Set before the tag is shown, because enabling the tag hands it this slot.
  m_CurrentPrice = prices ? prices->SellingPrice(ProductID()) : 0;
  SetPriceTagShown(m_PriceTag, *this, true);
}

void DisplaySlot::SetLabel() {
  if (!m_Label) return;
  // The setup is done only for a label that is off; the icon and the count are set each time, as
  // the product may have changed.
  if (!m_Label->Enabled()) m_Label->DisplaySetup(*this);
  m_Label->SetProductIcon(ProductID());
  m_Label->SetProductCount(m_ProductCountData->FirstItemCount());
}

// Takes in one unit, first giving an empty slot the unit's product. The caller must offer a known
// product, the slot's own if it is filled, and must have made sure that there is room: none of
// this is tested here.
void DisplaySlot::AddProduct(int productID, Product& item) {
  ItemQuantity& data = *m_ProductCountData;
  DisplayManager* displays = DisplayManager::Find();
  if (!HasProduct()) {
    // An empty slot may still be kept for another product. It has to leave that product's list
    // before the record is reset, because the old ID is known only from the record.
    if (data.HasLabel() && data.FirstItemID() != productID) {
      if (displays) displays->RemoveDisplaySlot(data.FirstItemID(), *this);
      data = ItemQuantity();
    }
    // An entry of zero is a label without units. It must be there before the next two calls, which
    // read the product from the record.
    data.Products[productID] = 0;
    SetPriceTag();
    SetLabel();
    if (displays) displays->AddDisplaySlot(productID, *this);
  }

  const ProductGridLayout& grid = ProductOf(productID)->GridLayoutInStorage;
  // The count before this unit is added is the index of the first free place: with 3 units in
  // places 0 to 2, the new one goes to place 3. The count must therefore not go up before this
  // line.
  const Vec3 target = ItemPosition::GetPosition(grid, data.FirstItemCount());
  SceneObject& unit = item.Object();
  // The unit keeps its world pose, so it moves from where it was let go, while the targets below
  // are local to the slot.
  unit.SetParent(&Object(), Keep::WorldPose);
  Tween::LocalJump(unit, target, kJumpHeight, kJumpTime);
  Tween::LocalRotate(unit, Euler(grid.productAngles), kTurnTime);
  Tween::Scale(unit, Vec3(grid.scaleMultiplier), kScaleTime);
  Shelve(item, true);

  m_Products.emplace_back(item);
  if (m_Highlightable) m_Highlightable->AddOrRemoveRenderer(unit.ComponentsBelow<Renderer>(Include::Inactive), true);
  data.SetFirstItemCount(data.FirstItemCount() + 1);
  if (m_Label) m_Label->SetProductCount(data.FirstItemCount());
}

// Gives up the unit in the last taken place, so the places before it stay filled without gaps. The
// slot is not removed from the index here, even when its last unit goes, so it can still be found
// for refilling.
Product* DisplaySlot::TakeProductFromDisplay() {
  if (!HasProduct() || m_Products.empty()) return nullptr;
  Product* unit = m_Products.back().Get();
  m_Products.pop_back();
  ItemQuantity& data = *m_ProductCountData;
  data.SetFirstItemCount(data.FirstItemCount() - 1);
  // Only the price tag goes with the last unit; the label stays and shows a count of 0.
  if (data.FirstItemCount() == 0 && m_Products.empty()) SetPriceTagShown(m_PriceTag, *this, false);
  // The unit behind the reference may be gone already. Its entry and its count have both been
  // taken off by now, so the list and the record still go down together.
  if (!unit) return nullptr;
  if (m_Highlightable) {
    m_Highlightable->AddOrRemoveRenderer(unit->Object().ComponentsBelow<Renderer>(Include::Inactive), false);
  }
  if (m_Label) m_Label->SetProductCount(data.FirstItemCount());
  Shelve(*unit, false);
  return unit;
}

// The slot must leave the index first, since the reset wipes the product ID under which it is
// listed.
void DisplaySlot::ClearProductData() {
  if (auto* displays = DisplayManager::Find(); displays && ProductID() > 0)
    displays->RemoveDisplaySlot(ProductID(), *this);
  *m_ProductCountData = ItemQuantity();
}

// Empties the slot and ends its hold on the product, unlike taking the last unit. The inventory is
// told while the record still has the product and the count, so ClearProductData has to come last.
void DisplaySlot::Clear() {
  for (const Ref<Product>& unit : m_Products) {
    if (unit) Pool::Despawn(*unit);
  }
  m_Products.clear();
  if (m_Highlightable) m_Highlightable->m_RenderersToHighlight.clear();
  // A labelled empty slot has nothing to take away, and its product need not be counted at all.
  if (m_ProductCountData->HasProduct()) {
    if (auto* inventory = InventoryManager::Find()) inventory->RemoveProductFromDisplay(*m_ProductCountData);
  }
  SetPriceTagShown(m_PriceTag, *this, false);
  ClearProductData();
}

void DisplaySlot::EnablePriceTagCollider(bool enable) {
  if (!m_PriceTag) return;
  if (auto* collider = m_PriceTag->Object().Get<Collider>()) collider->SetEnabled(enable);
}

void DisplaySlot::EnableLabelCollider(bool enable) {
  if (!m_Label) return;
  if (auto* collider = m_Label->Object().Get<Collider>()) collider->SetEnabled(enable);
}

// Only the listing goes; the record, units and label travel with the display. Until it is set
// down, searches by product do not find the slot and its units are left out of
// GetDisplayedProductCount.
void DisplaySlot::RemoveFromDisplayManagerWhileCarrying() {
  if (ProductID() <= 0) return;
  if (auto* displays = DisplayManager::Find()) displays->RemoveDisplaySlot(ProductID(), *this);
}

void DisplaySlot::AddBackToDisplayManagerAfterPlaced() {
  if (ProductID() <= 0) return;
  // A slot that was taken off comes back at the end of its product's list, so moving a display can
  // change the order in which slots are found.
  if (auto* displays = DisplayManager::Find()) displays->AddDisplaySlot(ProductID(), *this);
}

}  // namespace aisle
