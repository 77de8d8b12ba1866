/*
 * Manages a carton whose contents live in a record, with unit figures created from it when they
 * have to be seen or taken. The record's count is the truth: a shut box drops its figures after
 * closing and rebuilds them later from that count. Taking and adding units change the figures and
 * the record together, and the last unit taken clears the product, which frees the box for another
 * kind. Despawning swaps the record for a new one before resetting, so a record still held
 * elsewhere keeps its contents.
 */
#include "goods/boxes/box.h"

#include "core/catalogue/id_manager.h"
#include "goods/boxes/box_look.h"
#include "goods/boxes/item_position.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/products/product.h"
#include "platform/animation/clip_player.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "platform/tween.h"
#include "platform/ui/image.h"
#include "player/carrying/player_object_holder.h"

namespace aisle {
namespace {

constexpr const char* kOpenClip = "Open";
constexpr const char* kCloseClip = "Close";
constexpr float kCloseFadeSeconds = 0.1f;
constexpr float kJumpHeight = 0.3f;
constexpr float kJumpSeconds = 0.3f;
constexpr float kTurnSeconds = 0.3f;
constexpr float kScaleSeconds = 0.2f;

}  // namespace

// Falls back to the record's size until Start has found the definition, or when the ID has none.
BoxSize Box::Size() const { return m_BoxSO ? m_BoxSO->BoxSize : m_Data->Size; }

// A box without a product is never full, since only a product defines how many units fit.
bool Box::Full() const {
  const ProductSO* product = Product();
  return product && m_Data->ProductCount >= product->GridLayoutInBox.productCount;
}

void Box::SetRacked(bool racked) {
  m_Racked = racked;
  Object().SetTag(racked ? "Racked Box" : "Untagged");
  // Forced, so a box racked in the middle of its opening animation still shuts.
  if (racked && IsOpen()) CloseBox(true);
}

void Box::SetData(std::shared_ptr<BoxData> data) {
  if (!data) return;
  m_Data = std::move(data);
  // A null record is ignored above; a new one rebuilds the pose, icon, lid and units, so nothing
  // of the previous record remains visible.
  Initialize();
}

void Box::Start() {
  m_BoxSO = WithID(IDManager::Instance()->Boxes(), m_ID);
  if (!m_BoxSO) Log::Error("There's no BoxSO with ID: ", m_ID);
}

void Box::RecordPose() {
  TransformData& pose = m_Data->Transform;
  pose.Position = Object().Position();
  pose.Rotation = Object().Rotation();
}

void Box::Initialize() {
  BoxData& data = *m_Data;
  Object().SetPose(data.Transform.Position, data.Transform.Rotation);
  // Must precede SetIdle, which forgets the unit references without returning the figures to their
  // pool.
  DespawnProducts();

  // A saved record may name a product that no longer exists, or more units than the box takes.
  const ProductSO* product = data.ProductID == kNoID ? nullptr : data.Product();
  if (!product && data.ProductID != kNoID) Log::Error("A box held the unknown product ", data.ProductID, "; it is empty");
  // The larger of the two limits counts. With a grid of 12 and a purchase of 16, a saved 14 stays
  // and a saved 20 becomes 16.
  const int most = product ? std::max(product->GridLayoutInBox.productCount, product->ProductAmountOnPurchase) : 0;
  if (!product || data.ProductCount <= 0) {
    SetIdle();
  } else if (most > 0 && data.ProductCount > most) {
    Log::Warning("A box of product ", data.ProductID, " held ", data.ProductCount, " units; it keeps as many as fit");
    data.ProductCount = most;
  }

  // Looked up again, because SetIdle may have cleared the product since the first lookup.
  product = Product();
  if (product) ShowProductIcon(*product);
  if (m_IconCanvas) m_IconCanvas->SetActive(product != nullptr && !data.IsOpen);
  ShowShut(!data.IsOpen);
  if (!m_Animation) return;
  if (data.IsOpen) {
    const AnimationClip& open = m_Animation->DefaultClip();
    // Samples the end of the clip to show the box open at once, without playing the movement on
    // load.
    m_Animation->Sample(open.Name(), open.Length());
    if (data.ProductCount > 0) SpawnProducts();
  } else {
    m_Animation->Sample(kCloseClip, 1e6f);
  }
}

void Box::ShowProductIcon(const ProductSO& product) {
  if (m_ProductIconImage) m_ProductIconImage->SetSprite(product.ProductIcon);
  for (const auto& image : m_OtherIconImages) {
    if (image) image->SetSprite(product.ProductIcon);
  }
}

void Box::ShowShut(bool shut) {
  if (m_Look) m_Look->ShowShut(shut);
}

void Box::Setup(int productID, bool newBox) {
  const ProductSO* product = IDManager::Instance()->ProductSO(productID);
  m_Data->ProductID = productID;
  if (product) m_Data->Size = product->GridLayoutInBox.boxSize;
  if (product) ShowProductIcon(*product);
  // A box that is merely being given a product, as in AddProduct, stops here: its count stays and
  // the inventory is not told of a new box.
  if (!newBox) return;
  InventoryManager::Instance()->AddBox(m_Data);
  m_Data->ProductCount = product ? product->ProductAmountOnPurchase : 0;
  if (m_IconCanvas) m_IconCanvas->SetActive(product != nullptr && !IsOpen());
}

void Box::SetInAnimationTransition() {
  m_InAnimationTransition = true;
  // Runs on real time, so the lock on opening and closing ends even if game time is slowed or
  // paused.
  CallAfter(m_AnimationTransitionTime, [this] { m_InAnimationTransition = false; }, Clock::Real);
}

void Box::OpenBox() {
  // The request is dropped, not queued. Callers that need to know must look at IsOpen.
  if (m_InAnimationTransition) return;
  SetInAnimationTransition();
  if (m_IconCanvas) m_IconCanvas->SetActive(false);
  ShowShut(false);
  if (m_Animation) m_Animation->Play(kOpenClip);
  // Units are made before the box counts as open, and existing ones are kept if it is reopened
  // before the delayed closing has removed them.
  if (!m_SpawnedProducts) SpawnProducts();
  m_Data->IsOpen = true;
}

void Box::CloseBox(bool force) {
  if (m_InAnimationTransition && !force) return;
  SetInAnimationTransition();
  if (m_Animation) m_Animation->CrossFade(kCloseClip, kCloseFadeSeconds);
  // The record is shut at once while the picture follows later, so IsOpen already gives false
  // during the animation.
  m_Data->IsOpen = false;
  // An empty box has no icon and no units, but it shuts all the same.
  CallAfter(
      m_ClosingBoxTime,
      [this] {
        // The box may have been opened again during the delay; hiding the units then would empty
        // an open box before the player's eyes.
        if (IsOpen()) return;
        ShowShut(true);
        if (m_IconCanvas && Product()) m_IconCanvas->SetActive(true);
        // Removes only the figures. The count stays in the record, from which SpawnProducts can
        // rebuild them.
        if (m_SpawnedProducts) DespawnProducts();
      },
      Clock::Real);
}

void Box::PickUp() {
  const Vec3 offset = m_BoxSO ? m_BoxSO->PositionOffset : Vec3{};
  if (auto* hands = PlayerObjectHolder::Instance()) hands->HoldObject(Object(), offset, {});
}

bool Box::InstantInteract() {
  // Leaves the rack state before going into the player's hands, so the box no longer carries the
  // racked tag.
  SetRacked(false);
  PickUp();
  return true;
}

void Box::SpawnProducts(bool spawn) {
  // Clears the old figures first, so a repeated call replaces the units instead of doubling them.
  // Passing false therefore just empties the view.
  DespawnProducts();
  const ProductSO* product = Product();
  if (!spawn || !product || !product->ProductPrefab) return;
  SceneObject* parent = m_ProductsParent ? m_ProductsParent.Get() : &Object();
  const ProductGridLayout& grid = product->GridLayoutInBox;
  for (int i = 0; i < m_Data->ProductCount; ++i) {
    auto* unit = Pool::Spawn<aisle::Product>(product->ProductPrefab, parent);
    // If the pool gives nothing, the list stays shorter than the count. GetProductFromBox notices
    // the difference and builds the units again.
    if (!unit) break;
    unit->SetProductSO(product);
    unit->Object()
        .SetLocalPosition(ItemPosition::GetPosition(grid, i))
        .SetLocalEuler(grid.productAngles)
        .SetLocalScale(Vec3(grid.scaleMultiplier));
    m_Products.emplace_back(unit);
    Log::Info("Product spawn");
  }
  m_SpawnedProducts = true;
}

void Box::DespawnProducts() {
  for (const auto& unit : m_Products) {
    // A unit that is inactive or already waiting in its pool is skipped, as it must not be
    // returned twice.
    if (unit && unit->Object().IsActive() && !Pool::IsWaiting(unit->Object())) Pool::Despawn(*unit);
  }
  m_Products.clear();
  m_SpawnedProducts = false;
}

aisle::Product* Box::GetProductFromBox() {
  if (!Product() || m_Data->ProductCount <= 0) return nullptr;
  // A closed box keeps only its count; its units are made when they are asked for.
  if (!m_SpawnedProducts || static_cast<int>(m_Products.size()) != m_Data->ProductCount) SpawnProducts();
  // Takes the unit from the last grid place, so the others need not move: of places 0 to 4, number
  // 4 goes first. It leaves the list too, so the box will not despawn a unit that now belongs to
  // the caller.
  aisle::Product* unit = m_Products.empty() ? nullptr : m_Products.back().Get();
  if (!m_Products.empty()) m_Products.pop_back();
  // The count has not changed yet, so a lost figure costs no stock; the next call finds the list
  // too short and rebuilds it.
  if (!unit) return nullptr;
  if (--m_Data->ProductCount == 0) SetIdle();
  return unit;
}

void Box::AddProduct(int productID, aisle::Product* item) {
  if (!item) return;
  // An empty box takes on the product of the first unit put in, along with its size and icon.
  if (!Product()) Setup(productID, false);
  const ProductSO* product = Product();
  if (!product) return;
  // The units already counted need figures before the new one joins, or the list would hold one
  // entry against a larger count.
  if (m_Data->ProductCount > 0 && !m_SpawnedProducts) SpawnProducts();

  const ProductGridLayout& grid = product->GridLayoutInBox;
  SceneObject& unit = item->Object();
  item->SetProductSO(product);
  // A unit in a box is carried with it, and must not collide with it.
  for (const auto& collider : unit.ComponentsBelow<Collider>(Include::Inactive)) collider->SetEnabled(false);
  // Keeping the world pose lets the jump start from where the unit was released instead of from
  // inside the box.
  unit.SetParent(m_ProductsParent ? m_ProductsParent.Get() : &Object(), Keep::WorldPose);
  Tween::KillAll(unit);
  // The count before the increase is the new unit's place: with 3 units inside, places 0 to 2 are
  // taken and this one lands in 3.
  Tween::LocalJump(unit, ItemPosition::GetPosition(grid, m_Data->ProductCount), kJumpHeight, kJumpSeconds);
  Tween::LocalRotate(unit, Euler(grid.productAngles), kTurnSeconds);
  Tween::Scale(unit, grid.scaleMultiplier, kScaleSeconds);
  m_Products.emplace_back(item);
  ++m_Data->ProductCount;
  m_SpawnedProducts = true;
}

// Forgets the unit references without despawning them. Where figures may remain, DespawnProducts
// has to run first.
void Box::SetIdle() {
  m_Data->ProductID = kNoID;
  m_Data->ProductCount = 0;
  m_Products.clear();
  m_SpawnedProducts = false;
}

void Box::ResetBox() {
  DespawnProducts();
  // The open flag decides whether the lid pose needs resetting, so it is read before it is
  // cleared.
  if (IsOpen()) {
    if (m_IconCanvas) m_IconCanvas->SetActive(Product() != nullptr);
    if (m_Animation) m_Animation->Sample(kCloseClip, 1e6f);
    m_Data->IsOpen = false;
  }
  ShowShut(true);
  // Undoes what carrying did to the box, so that its next user gets one that collides and falls
  // normally.
  for (const auto& collider : Object().ComponentsBelow<Collider>(Include::Inactive)) collider->SetTrigger(false);
  if (auto* body = Object().Get<RigidBody>()) body->SetKinematic(false).SetInterpolated(true);
  Tween::KillAll(Object());
  SetIdle();
}

// The record is let go first, untouched: it may still stand in a saved list. The next life starts with its own.
void Box::OnDespawn() {
  DespawnProducts();
  const bool open = IsOpen();
  m_Data = std::make_shared<BoxData>();
  // Carries the open state over to the new record, so that ResetBox still sees an open box and
  // puts its lid back into the shut pose.
  m_Data->IsOpen = open;
  ResetBox();
  if (m_IconCanvas) m_IconCanvas->SetActive(false);
  SetRacked(false);
  m_InAnimationTransition = false;
}

}  // namespace aisle
