/*
 * Keeps a pooled button for each action on offer and a map from action to button. Adding a hint
 * reuses the action's button or spawns one, then fills in its label, icon and caption; removing
 * one ends a press in progress and returns the button to the pool. Each change ends by showing or
 * hiding the window according to whether the map is empty.
 */
#include "player/hints/interaction_hints_manager.h"

#include "core/localization/string_tables.h"
#include "platform/pool.h"
#include "platform/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/hints/interact_buttons.h"

namespace aisle {
namespace {

/// What the key's entry says beyond the action's name, or nothing.
std::string CaptionOf(std::string_view actionName, std::string_view key) {
  const LocalizationEntry entry{StringTables::kHints, std::string(key)};
  const StringTables& tables = StringTables::Get();
  std::string text = tables.Has(entry) ? tables.Text(entry) : "";
  // A key without an entry, or one whose text equals the action's name, yields an empty caption.
  return text == actionName ? "" : text;
}

// For an action named "Use", the texts "Open" and "Carry" give "Open · Carry". If the first text
// is also "Use", only "Carry" is left, and if both are "Open" it appears once.
void SetCaption(Text& caption, std::string_view actionName, std::string_view key, std::string_view holdingKey) {
  std::string text = CaptionOf(actionName, key);
  const std::string hold = CaptionOf(actionName, holdingKey);
  if (!hold.empty() && hold != text) text = text.empty() ? hold : Concat(text, " · ", hold);
  caption.SetText(text);
  caption.Object().SetActive(!text.empty());
}

}  // namespace

void InteractionHintsManager::AddHint(InputActionID actionID, std::string_view actionName,
                                      std::string_view localizationEntryKey, std::string_view holdingEntryKey) {
  HintInteractionButton* button = ButtonOf(actionID);
  // The same action under a new name counts as a different offer, so a held press ends. This must
  // come before the label is overwritten below, as the old text is what it is compared with.
  if (button && button->m_Label->GetText() != actionName) button->LetGo();
  if (!button) button = Pool::Spawn<HintInteractionButton>(m_HintButton, m_HintsWindow.Get());
  if (!button) return;
  button->Object().SetSiblingIndex(0);
  m_Hints[actionID] = button;
  button->actionID = actionID;
  button->m_Label->SetText(std::string(actionName));
  // The icons are indexed by the action's numeric value, so the scene's array must follow the
  // order of the enum.
  button->gamePadButton_Icon->SetSprite(action_Buttons[static_cast<size_t>(actionID)]);
  if (button->m_Caption) SetCaption(*button->m_Caption, actionName, localizationEntryKey, holdingEntryKey);
  RefreshWindow();
  Log::Info("Buttonid = ", NameOf(actionID));
}

void InteractionHintsManager::RemoveHint(InputActionID actionID) {
  // Looked up before the entry is erased, which would lose the button.
  HintInteractionButton* button = ButtonOf(actionID);
  m_Hints.erase(actionID);
  if (!button) return RefreshWindow();
  // The press is ended before the button goes back to the pool, where another action may pick it
  // up.
  button->LetGo();
  Pool::Despawn(*button);
  RefreshWindow();
}

void InteractionHintsManager::Clear() {
  // The map is emptied before the loop, which walks a separate copy, so a change to the hints
  // during a despawn cannot disturb it.
  for (const auto& [action, button] : std::exchange(m_Hints, {})) {
    if (!button) continue;
    button->LetGo();
    Pool::Despawn(*button);
  }
  RefreshWindow();
}

HintInteractionButton* InteractionHintsManager::ButtonOf(InputActionID actionID) const {
  const auto found = m_Hints.find(actionID);
  // Null also when the entry is there but its button is gone; `AddHint` then spawns a new one.
  return found == m_Hints.end() ? nullptr : found->second.Get();
}

void InteractionHintsManager::RefreshWindow() {
  if (m_HintsWindow) m_HintsWindow->SetActive(!m_Hints.empty());
}

}  // namespace aisle
