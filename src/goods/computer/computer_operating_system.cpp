/*
 * Switches the desk's canvases between filling the screen and standing in the world, opens and
 * closes app windows by name, and changes the store's name. Both ways of renaming end in
 * ChangeStoreName, which saves the cleaned name and then raises the rename event with that same
 * text. SignName alone decides what counts as a name, so the checks before a renaming and the text
 * that is saved follow one rule.
 */
#include "goods/computer/computer_operating_system.h"

#include "core/money/money_manager.h"
#include "core/save/save_bridge.h"
#include "core/save/save_keys.h"
#include "core/save/save_manager.h"
#include "core/store/store_title.h"
#include "core/tutorial/onboarding_manager.h"
#include "goods/computer/windows.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/strings.h"
#include "platform/ui/input_field.h"

namespace aisle {

namespace {

/// The tutorial keeps what it shows over the store under its first child.
void ShowTutorialOverlay(bool show) {
  const auto* tutorial = OnboardingManager::Find();
  if (tutorial && tutorial->Object().ChildCount() > 0) tutorial->Object().Child(0).SetActive(show);
}

}  // namespace

void ComputerOperatingSystem::Start() {
  for (const auto& tab : tabsToDisable) tab->SetActive(false);
}

// Names must match exactly, case included. The first match wins, and an unknown name gives null,
// which OpenApp and CloseApp take as nothing to do.
BaseWindow* ComputerOperatingSystem::GetAppWindowByName(std::string_view appName) const {
  for (const auto& window : m_AppWindows) {
    if (window->WindowName == appName) return window;
  }
  return nullptr;
}

void ComputerOperatingSystem::OpenApp(std::string_view appName) {
  BaseWindow* window = GetAppWindowByName(appName);
  if (!window) return;
  // CloseApp does not reset this, so the current window may be one that has been closed since.
  m_CurrentWindow = window;
  window->Open();
}

void ComputerOperatingSystem::CloseApp(std::string_view appName) {
  if (BaseWindow* window = GetAppWindowByName(appName)) window->Close();
}

void ComputerOperatingSystem::OpenDesktop() {
  for (const auto& canvas : canvases) {
    canvas->Get<Canvas>()->SetMode(CanvasMode::Overlay);
    canvas->Get<CanvasScaler>()->SetEnabled(true);
  }
  ShowTutorialOverlay(false);
}

void ComputerOperatingSystem::CloseDesktop() {
  if (InputField* field = InputField::Current()) field->EndEdit();
  // The three pose lists are read with the canvas's index, so each needs at least as many entries
  // as there are canvases.
  for (size_t i = 0; i < canvases.size(); ++i) {
    SceneObject& canvas = *canvases[i];
    canvas.Get<CanvasScaler>()->SetEnabled(false);
    canvas.Get<Canvas>()->SetMode(CanvasMode::World);
    canvas.SetLocalPosition(canvasesPositions[i]).SetLocalEuler(canvasesRotations[i]).SetLocalScale(canvasesScales[i]);
  }
  ShowTutorialOverlay(true);
}

// Paying for a blank sign would be money lost for nothing.
void ComputerOperatingSystem::ChangeStoreNameWithMoney() {
  auto* save = SaveManager::Find();
  // Exactly the fee is enough: with 50 in the store, 50 < 50 is false and the renaming goes ahead.
  if (!save || save->Progression->Money < kRenamingCost || SignName(nameInput->GetText()).empty()) return;
  SaveBridge::AsOneWrite([&] {
    ChangeStoreName(nameInput->GetText());
    if (auto* money = MoneyManager::Find())
      money->MoneyTransition(-kRenamingCost, MoneyManager::TransitionType::UPGRADE_COSTS);
    save->Save();
  });
}

void ComputerOperatingSystem::ChangeStoreNameWithAD() {
  if (!SignName(nameInput->GetText()).empty()) ChangeStoreName(nameInput->GetText());
}

void ComputerOperatingSystem::ChangeStoreName(const std::string& name) {
  const std::string shown = SignName(name);
  SaveBridge::Save(save_keys::kStoreName, shown);
  StoreTitle::onRename()(shown);
}

std::string ComputerOperatingSystem::SignName(std::string_view typed) {
  // Worked on as whole code points, so that the cut below cannot split a character of several
  // bytes.
  std::u32string name = DecodeUtf8(typed);
  const auto blank = [](char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r'; };
  while (!name.empty() && blank(name.back())) name.pop_back();
  const auto first = std::ranges::find_if_not(name, blank);
  name.erase(name.begin(), first);
  // The cut can leave a blank at the end: 19 letters, a space and more text are cut to 20
  // characters ending in the space, and the second trim leaves 19.
  if (name.size() > kLongestStoreName) name.resize(kLongestStoreName);
  while (!name.empty() && blank(name.back())) name.pop_back();
  return EncodeUtf8(name);
}

}  // namespace aisle
