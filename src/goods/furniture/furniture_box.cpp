/*
 * Carries a furniture box through its life: spawned from the template for its size, filled with a
 * furniture ID or a saved record, then opened, shrunk and returned to the pool. The box and the
 * stock list share one record, which follows the box's pose. Resetting swaps in a new record, so
 * code that still needs the old one must take it beforehand.
 */
#include "goods/furniture/furniture_box.h"

#include "core/catalogue/id_manager.h"
#include "goods/boxes/box_generator.h"
#include "goods/furniture/furniture_stock.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "player/carrying/player_object_holder.h"

namespace aisle {
namespace {

constexpr float kPastAnyClip = 60;  // Seconds: a clip that plays once holds its last pose.

}  // namespace

bool FurnitureBox::InstantInteract() {
  PickUp();
  return true;
}

void FurnitureBox::Start() { m_Collider = Object().Get<Collider>(); }

void FurnitureBox::PickUp() {
  PlayerObjectHolder::Instance()->HoldObject(Object(), m_PositionOffset, m_RotationOffset);
}

void FurnitureBox::Setup(int furnitureID, bool newBox) {
  m_Data->FurnitureID = furnitureID;
  if (const FurnitureSO* furniture = m_Data->Furniture()) m_Data->Size = furniture->BoxSize;
  RecordPose();
  ShowIcon();
  // The list gets the shared record itself, after its ID, size and pose are filled in, so later
  // pose updates reach the listed entry too.
  if (newBox) furniture_stock::ListBox(m_Data);
}

void FurnitureBox::SetData(std::shared_ptr<FurnitureBoxData> data) {
  m_Data = std::move(data);
  Object().SetPose(m_Data->Transform.Position, m_Data->Transform.Rotation);
  ShowIcon();
}

void FurnitureBox::RecordPose() { m_Data->Transform = {Object().Position(), Object().Rotation()}; }

void FurnitureBox::ShowIcon() {
  // A negative ID means an empty box, for which no lookup is made and the images keep their
  // sprites.
  const FurnitureSO* furniture = m_Data->FurnitureID >= 0 ? m_Data->Furniture() : nullptr;
  for (const auto& image : m_ShelfIconImages) {
    if (furniture) image->SetSprite(furniture->FurnitureIcon);
  }
}

void FurnitureBox::OpenBox() {
  if (!m_Collider) m_Collider = Object().Get<Collider>();
  if (m_Collider) m_Collider->SetEnabled(false);
  // Earlier tweens are stopped first so that none competes with the shrinking. With the default
  // times the box waits 0.2 s, shrinks for 0.25 s, and is back in its pool after about 0.45 s.
  Tween::KillAll(Object());
  if (m_Animation) m_Animation->Play("Open");
  Tween::Sequence(Object())
      .Wait(m_ScalingDownTime)
      .Append(Tween::Scale(Object(), 0.f, m_AnimationDuration).Eased(Ease::InBack))
      .Call([this] {
        ResetBox();
        Pool::Despawn(Object());
        if (m_Collider) m_Collider->SetEnabled(true);
      });
}

void FurnitureBox::ResetBox() {
  for (const auto& collider : Object().ComponentsBelow<Collider>(Include::Inactive)) collider->SetTrigger(false);
  if (auto* body = Object().Get<RigidBody>()) body->SetKinematic(false).SetInterpolated(true);
  if (m_Animation) m_Animation->Sample("Close", kPastAnyClip);
  // Tweens end before the scale is restored; a shrink still running would pull it back towards
  // zero.
  Tween::KillAll(Object());
  Object().SetLocalScale(Vec3(1));
  // A box taken from the pool again must not share its record with the box that it was.
  m_Data = std::make_shared<FurnitureBoxData>(FurnitureBoxData{.Size = m_Size});
}

// The hologram.

void FurnitureBoxPlacingMode::PlacingMode(bool value, const MaterialPtr& hologramMaterial) {
  IPlacingMode::PlacingMode(value, hologramMaterial);
  if (m_IconCanvas) m_IconCanvas->SetActive(!value);
}

void FurnitureBoxPlacingMode::OnDespawn() {
  IPlacingMode::OnDespawn();
  // A box despawned while still a hologram would otherwise come out of the pool with its icon
  // hidden.
  if (m_IconCanvas) m_IconCanvas->SetActive(true);
}

// Where boxes come from.

std::string FurnitureBoxTemplateName(BoxSize size) { return Concat("Furniture box ", ToString(size)); }

FurnitureBox* SpawnFurnitureBox(const FurnitureSO* furniture, Vec3 position, Quat rotation) {
  if (!furniture) return nullptr;
  auto* generator = BoxGenerator::Find();
  if (!generator) {
    Log::Error("There is no box generator for the box of ", furniture->FurnitureName());
    return nullptr;
  }
  const std::string name = FurnitureBoxTemplateName(furniture->BoxSize);
  for (const Template& box : generator->m_ShelfBoxPrefabs) {
    if (box && box.Name() == name) return Pool::Spawn<FurnitureBox>(box, position, rotation, &generator->Object());
  }
  Log::Error("There is no furniture box of the size ", ToString(furniture->BoxSize));
  return nullptr;
}

}  // namespace aisle
