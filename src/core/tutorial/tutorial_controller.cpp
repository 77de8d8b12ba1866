/*
 * Hides a hint panel's objects once it is dismissed, and remembers that in the preferences under
 * the panel's key.
 */
#include "core/tutorial/tutorial_controller.h"

#include "platform/preferences.h"
#include "platform/ui/button.h"

namespace aisle {

bool TutorialController::Dismissed() const { return Preferences::Get().Load(Key, 0) == 1; }

void TutorialController::Start() {
  if (!Dismissed()) return;
  for (const auto& object : Objects) object->SetActive(false);
}

void TutorialController::OnButtonClick() {
  if (!Dismissed()) Dismiss();
}

void TutorialController::Dismiss() {
  for (const auto& object : Objects) object->SetActive(false);
  Preferences::Get().Save(Key, 1);
  if (Nextto_onObject) Nextto_onObject->SetActive(true);
}

void TutorialController1::Start() {
  constexpr int kButtonIndex = 8;
  TutorialController::Start();
  // OnButtonClick here dismisses without a check, so a panel dismissed in an earlier run must not
  // listen, or a click would show Nextto_onObject again.
  if (Dismissed()) return;
  Buttonobject->Child(0).Child(kButtonIndex).Get<Button>()->onClick.Add(this, &TutorialController1::OnButtonClick);
}

}  // namespace aisle
