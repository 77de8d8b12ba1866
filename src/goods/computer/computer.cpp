#include "goods/computer/computer.h"

#include "core/save/save_manager.h"
#include "goods/computer/computer_interaction.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/furniture/furniture_placer.h"
#include "player/controller/first_person_controller.h"
#include "player/controller/player_controller.h"

namespace aisle {
namespace {

/// A saved pose this close to the origin was never taken: the game is new.
constexpr float kUnsetPosition = 0.00001f;

void Show(const Ref<SceneObject>& object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void Computer::Start() {
  const auto desktops = Object().ComponentsBelow<ComputerOperatingSystem>(Include::Inactive);
  if (!desktops.empty()) operatingSystem = desktops.front();

  TransformData& saved = SaveManager::Instance()->Progression->ComputerTransform;
  if (glm::length(saved.Position) <= kUnsetPosition) {
    saved = TransformData(Object().Position(), Object().Rotation());
  } else {
    Object().SetPose(saved.Position, saved.Rotation);
  }
  m_TransformData = &saved;
  ListenToMoves();
}

void Computer::SetOpenPC(bool open) {
  m_IsOpen = open;
  Show(m_PCCam, open);
  Show(mouse_Canvas, open);
  Show(mission_Canvas, !open);
  Show(ADbg, !open);
  if (open) BeginAdBreak();
}

// Sitting down, and standing up.

bool Computer::InstantInteract() {
  SetOpenPC(true);
  if (auto* controller = PlayerController::Find()) controller->EnableController(false, true);
  if (operatingSystem) operatingSystem->OpenDesktop();
  Show(Dummy_Canvas, false);
  return true;
}

void Computer::Back() {
  SetOpenPC(false);
  StandPlayerUp();
  if (operatingSystem) operatingSystem->CloseDesktop();
  Show(Dummy_Canvas, true);
}

void Computer::StandPlayerUp() const {
  auto* body = FirstPersonController::Find();
  if (body && m_PlayerPosition) body->Object().SetPose(m_PlayerPosition->Position(), m_PlayerPosition->Rotation());
}

// Moving it.

bool Computer::HoldingInteract() {
  auto* mode = ComputerInteraction::Instance();
  // Without a placing mode it could never be set down, and the player would be held at it for good.
  if (!mode || !FurniturePlacer::Find() || !Movable()) return false;
  mode->SetPlacingMode(true);
  StartPlacingMode();
  return true;
}

void Computer::StartPlacingMode() { BeginMove(); }

void Computer::PlaceComputer() {
  if (!m_TransformData) return;
  m_TransformData->Position = Object().Position();
  m_TransformData->Rotation = Object().Rotation();
}

}  // namespace aisle
