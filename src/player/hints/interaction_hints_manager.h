#pragma once

#include <map>

#include "core/singleton.h"
#include "platform/rendering/texture.h"
#include "player/interaction/input_action.h"

namespace aisle {

class HintInteractionButton;

/// The on-screen buttons of the actions that are on offer, at most one for each action.
class InteractionHintsManager : public Singleton<InteractionHintsManager> {
 public:
  // Set by the scene.
  Ref<SceneObject> m_HintsWindow;  ///< Shown exactly while it holds a button.
  Template m_HintButton;           ///< Carries a `HintInteractionButton`.
  std::array<Sprite, kInputActionCount> action_Buttons;

  /// Shows or relabels the action's button and puts it first. The key's text becomes its caption; a second key, the
  /// hold hint of a target that a tap and a hold both work, adds its own, so that the hold is not a secret. A text that
  /// says no more than the action's name is left out.
  void AddHint(InputActionID actionID, std::string_view actionName, std::string_view localizationEntryKey,
               std::string_view holdingEntryKey = {});
  void RemoveHint(InputActionID actionID);
  void Clear();

  const std::map<InputActionID, Ref<HintInteractionButton>>& Hints() const { return m_Hints; }
  /// Null when the action is not on offer.
  HintInteractionButton* ButtonOf(InputActionID actionID) const;

 private:
  void Awake() override { RefreshWindow(); }
  void RefreshWindow();

  std::map<InputActionID, Ref<HintInteractionButton>> m_Hints;
};

}  // namespace aisle
