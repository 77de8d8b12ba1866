/*
 * Keeps the boxes stacked on one rack slot in step with the slot's save record, its label, the
 * highlight lists and RackManager's product index. Initialize rebuilds the stack from a record,
 * AddBox and TakeBoxFromRack change it at its end, and OnDespawn lets go of it. m_Boxes and the
 * record's RackedBoxDatas run in parallel, so a box must join or leave both. The index is keyed by
 * product, so the slot has to be unlisted under its old product before the label changes.
 */
#include "goods/racks/rack_slot.h"

#include "core/catalogue/id_manager.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_generator.h"
#include "goods/boxes/item_position.h"
#include "goods/displays/label.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/racks/rack.h"
#include "goods/racks/rack_manager.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "platform/rendering/renderer.h"
#include "player/highlight/highlightable.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

constexpr float kMoveTime = 0.3f;
constexpr float kTurnTime = 0.3f;
constexpr float kScaleTime = 0.2f;
constexpr float kColliderPause = 0.3f;  ///< Unscaled seconds, so that the box settles before it can be aimed at.

Highlightable::Renderers RenderersOf(const Box& box) {
  return box.Object().ComponentsBelow<Renderer>(Include::Inactive);
}

}  // namespace

const std::shared_ptr<RackSlotData>& RackSlot::Data() {
  if (!m_Data) m_Data = std::make_shared<RackSlotData>();
  return m_Data;
}

void RackSlot::SetData(std::shared_ptr<RackSlotData> data) {
  m_Data = data ? std::move(data) : std::make_shared<RackSlotData>();
  Initialize();
}

void RackSlot::Start() {
  if (!m_Rack) m_Rack = Object().ComponentAbove<aisle::Rack>();
  if (!m_Rack) Log::Error("Rack slot doesn't have a Rack parent");
}

// Without boxes the slot is never full, whatever its label. With a boxCount of 4, three boxes
// leave room and four do not. Boxes of an unknown type count as full, so no more are sent there.
bool RackSlot::Full() const {
  if (!m_Data || m_Data->RackedBoxDatas.empty()) return false;
  const BoxSO* type = IDManager::Instance()->BoxSO(m_Data->BoxID);
  return !type || m_Data->BoxCount() >= type->GridLayout.boxCount;
}

// Without a record these queries answer as for an empty slot; unlike Data(), they do not create
// one.
bool RackSlot::HasProduct() const { return m_Data && m_Data->TotalProductCount() > 0; }
bool RackSlot::HasBox() const { return m_Data && m_Data->BoxCount() > 0; }
bool RackSlot::HasLabel() const { return m_Data && m_Data->ProductID > 0; }
int RackSlot::CurrentBoxID() const { return m_Data ? m_Data->BoxID : -1; }

Vec3 RackSlot::InteractionPosition() const {
  return (m_InteractionPosition ? *m_InteractionPosition : Object()).Position();
}

Quat RackSlot::InteractionRotation() const {
  return (m_InteractionPosition ? *m_InteractionPosition : Object()).Rotation();
}

// Needs m_Data, which SetData binds just before. The rack is looked up here as well as in Start,
// since a record may be applied before Start has run.
void RackSlot::Initialize() {
  if (!m_Rack) m_Rack = Object().ComponentAbove<aisle::Rack>();
  m_Boxes.clear();
  RackSlotData& data = *m_Data;
  const BoxSO* type = IDManager::Find() ? IDManager::Instance()->BoxSO(data.BoxID) : nullptr;
  if (!data.RackedBoxDatas.empty() && !type) {
    Log::Error("A rack slot held boxes of the unknown type ", data.BoxID, "; they are dropped");
    data.Clear();
  }
  if (type && data.BoxCount() > type->GridLayout.boxCount) {
    Log::Warning("A rack slot held ", data.BoxCount(), " boxes, more than the ", type->GridLayout.boxCount,
                 " that it takes; the rest are dropped");
    // The boxes stacked last are the ones cut: with room for 4 and 6 recorded, the fifth and sixth
    // go.
    data.RackedBoxDatas.resize(type->GridLayout.boxCount);
  }
  BoxGenerator* generator = data.RackedBoxDatas.empty() ? nullptr : BoxGenerator::Instance();
  for (const std::shared_ptr<BoxData>& record : data.RackedBoxDatas) {
    Box* box = generator
                   ? generator->SpawnBox(record->Transform.Position, record->Transform.Rotation, record, &Object())
                   : nullptr;
    if (!box) continue;
    box->SetRacked(true);
    if (auto* body = box->Object().Get<RigidBody>()) {
      body->SetKinematic(true).SetInterpolated(false);
      body->SetVelocity({});
      body->SetAngularVelocity({});
    }
    m_Boxes.emplace_back(*box);
    if (m_Highlightable) m_Highlightable->AddOrRemoveRenderer(RenderersOf(*box), true);
    if (m_Rack) m_Rack->AddOrRemoveRenderer(RenderersOf(*box), true);
  }
  // Boxes of a size that has no template cannot be shown, and are not kept either. Without a generator in the scene
  // nothing is dropped: that is a fault of the scene, not of the save.
  if (generator && m_Boxes.size() != data.RackedBoxDatas.size()) {
    // Records are matched by pointer, so two boxes with equal contents are still told apart. If no
    // record is left, the box type is reset, but the product label stays and keeps the slot listed
    // below.
    std::erase_if(data.RackedBoxDatas, [&](const std::shared_ptr<BoxData>& record) {
      return std::ranges::none_of(m_Boxes, [&](const Ref<Box>& box) { return box->Data() == record; });
    });
    if (data.RackedBoxDatas.empty()) data.BoxID = -1;
  }
  if (data.ProductID > 0 || !data.RackedBoxDatas.empty()) SetLabel();
  if (data.ProductID > 0) {
    if (auto* racks = RackManager::Find()) racks->AddRackSlot(data.ProductID, *this);
  }
}

void RackSlot::AddBox(int boxID, Box& box) {
  RackSlotData& data = *Data();
  RackManager* racks = RackManager::Find();
  const int productID = box.Data()->ProductCount > 0 ? box.Data()->ProductID : -1;
  // The removal uses the old ID, so it has to come before the assignment; otherwise the slot would
  // stay listed under a product that it no longer carries. IDs of 0 and below mean no label and
  // are not listed.
  const auto relabel = [&](int product) {
    if (racks && data.ProductID > 0) racks->RemoveRackSlot(data.ProductID, *this);
    data.ProductID = product;
    if (racks && product > 0) racks->AddRackSlot(product, *this);
  };
  if (m_Boxes.empty()) {
    relabel(-1);
    data.Clear();
    relabel(box.Data()->ProductID);
    data.BoxID = box.m_ID;
    SetLabel();
    // An empty box leaves the emptied slot unlabelled; a label of its last product would tell the player otherwise.
    if (!HasLabel() && m_Label && m_Label->Enabled()) m_Label->DisableTag();
  } else if (productID > 0 && productID != data.ProductID && data.TotalProductCount() == 0) {
    // A stack of empty boxes takes the product of the first full box that joins it; its units would otherwise be
    // counted, and restocked, as the old label's.
    relabel(productID);
    SetLabel();
  }

  const BoxSO* type = IDManager::Instance()->BoxSO(boxID);
  const BoxGridLayout layout = type ? type->GridLayout : BoxGridLayout{};
  // The count is read before the new record is pushed, so it is the index of the free place: with
  // two boxes stacked it is 2, the third place.
  const Vec3 target = ItemPosition::GetPosition(layout, data.BoxCount());

  SceneObject& object = box.Object();
  if (auto* collider = object.Get<Collider>()) {
    collider->SetEnabled(false);
    m_ColliderEnabler.Kill();
    m_ColliderEnabler =
        Tween::After(*collider, kColliderPause, [collider] { collider->SetEnabled(true); }).On(Clock::Real);
  }
  // The world pose is kept so that the tweens carry the box from where it is now to its place in
  // the slot's own space, without a jump.
  object.SetParent(&Object(), Keep::WorldPose);
  Tween::LocalMove(object, target, kMoveTime);
  Tween::LocalRotate(object, Euler(layout.boxAngle), kTurnTime);
  Tween::Scale(object, Vec3(layout.scaleMultiplier), kScaleTime);

  m_Boxes.emplace_back(box);
  data.RackedBoxDatas.push_back(box.Data());
  if (m_Highlightable) m_Highlightable->AddOrRemoveRenderer(box.RenderersToHighlight(), true);
  if (m_Rack) m_Rack->AddOrRemoveRenderer(box.RenderersToHighlight(), true);
  if (auto* inventory = InventoryManager::Find()) inventory->RemoveBox(box.Data());
  if (m_Label) m_Label->SetProductCount(data.TotalProductCount());
}

Box* RackSlot::TakeBoxFromRack() {
  if (!m_Data || m_Boxes.empty() || m_Data->BoxID == -1) return nullptr;
  RackSlotData& data = *m_Data;
  Box* box = m_Boxes.back();
  m_Boxes.pop_back();
  // Both lists lose their last entry before the null test, so they stay parallel even when the box
  // object itself is gone.
  if (!data.RackedBoxDatas.empty()) data.RackedBoxDatas.pop_back();
  if (!box) return nullptr;
  if (m_Highlightable) m_Highlightable->AddOrRemoveRenderer(RenderersOf(*box), false);
  if (m_Rack) m_Rack->AddOrRemoveRenderer(RenderersOf(*box), false);
  if (auto* inventory = InventoryManager::Find()) inventory->AddBox(box->Data());

  if (m_Boxes.empty()) {
    data.Clear();
    if (auto* racks = RackManager::Find(); racks && data.ProductID > 0) racks->RemoveRackSlot(data.ProductID, *this);
  }
  // The pending switch belongs to the box stacked last, which is the one taken here. Its collider
  // is switched on now, as the killed tween no longer will.
  if (m_ColliderEnabler.Running()) {
    m_ColliderEnabler.Kill();
    if (auto* collider = box->Object().Get<Collider>()) collider->SetEnabled(true);
  }
  if (m_Label) m_Label->SetProductCount(data.TotalProductCount());
  return box;
}

bool RackSlot::InstantInteract() {
  Box* box = TakeBoxFromRack();
  if (!box) return false;
  auto& player = *PlayerInteraction::Instance();
  // The box has to be the current interactable before Interact is called, since the call itself
  // does not name it.
  player.SetCurrentInteractable(box);
  player.Interact(false);
  return true;
}

void RackSlot::EnableBoxColliders(bool enable) {
  for (const Ref<Box>& box : m_Boxes) {
    if (auto* collider = box ? box->Object().Get<Collider>() : nullptr) collider->SetEnabled(enable);
  }
}

void RackSlot::SetLabel() {
  if (!m_Label || !HasLabel()) return;
  if (!m_Label->Enabled()) m_Label->RackSetup(*this);
  m_Label->SetProductIcon(m_Data->ProductID);
  m_Label->SetProductCount(m_Data->TotalProductCount());
}

// The record keeps its product, so AddBackToRackManagerAfterPlaced can list the slot again under
// the same ID.
void RackSlot::RemoveFromRackManagerWhileCarrying() {
  if (!HasLabel()) return;
  if (auto* racks = RackManager::Find()) racks->RemoveRackSlot(m_Data->ProductID, *this);
}

void RackSlot::AddBackToRackManagerAfterPlaced() {
  if (!HasLabel()) return;
  if (auto* racks = RackManager::Find()) racks->AddRackSlot(m_Data->ProductID, *this);
}

void RackSlot::OnDespawn() {
  // The pending callback holds a plain pointer to a box's collider, so it is stopped before the
  // boxes are let go.
  m_ColliderEnabler.Kill();
  m_Boxes.clear();
  m_Data = nullptr;
  if (m_Label) m_Label->DisableTag();
  if (m_Highlightable) m_Highlightable->m_RenderersToHighlight.clear();
}

}  // namespace aisle
