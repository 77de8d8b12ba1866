/*
 * Keeps a decorative piece's record in step with where it stands, and its listing in step with
 * whether it is being moved. Picking it up unregisters it; setting it down records the pose, then
 * registers it again.
 */
#include "goods/furniture/furniture.h"

namespace aisle {

std::shared_ptr<FurnitureData> Furniture::Data() {
  if (!m_Data || m_Data->FurnitureID < 0) {
    m_Data = std::make_shared<FurnitureData>(FurnitureData{m_ID, {Object().Position(), Object().Rotation()}});
  }
  return m_Data;
}

void Furniture::SetData(std::shared_ptr<FurnitureData> data) {
  m_Data = std::move(data);
  Object().SetPose(m_Data->Transform.Position, m_Data->Transform.Rotation);
}

void Furniture::Place() { Data()->Transform = {Object().Position(), Object().Rotation()}; }

void Furniture::OnUnboxed() { Object().SetParent(&FurnitureManager::Instance()->Object()); }

void Furniture::Despawn() {
  MovablePiece::Despawn();
  FurnitureManager::Instance()->RemoveFurniture(*this);
}

void FurnitureInteraction::OnPickedUp(MovablePiece& piece) {
  FurnitureManager::Instance()->RemoveFurniture(static_cast<Furniture&>(piece));
}

void FurnitureInteraction::OnPlaced(MovablePiece& piece) {
  auto& furniture = static_cast<Furniture&>(piece);
  // The pose is written before registration, so the manager never receives the piece with its old
  // position.
  furniture.Place();
  FurnitureManager::Instance()->AddFurniture(furniture);
}

}  // namespace aisle
