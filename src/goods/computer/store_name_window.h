#pragma once

#include "platform/scene/component.h"

namespace aisle {

class Button;
class ComputerOperatingSystem;
class Text;

/// The store-name app: the name on the sign now, and the buttons that rename it for the fee or for an ad. A button
/// that would do nothing is greyed out, and the reason shows.
class StoreNameWindow : public Component {
 public:
  // Set by the scene.
  Ref<ComputerOperatingSystem> m_OperatingSystem;
  Ref<Text> m_CurrentName;
  Ref<Button> m_PayButton;
  Ref<SceneObject> m_AdButton;  ///< Shown only while an ad service is there to pay for the name.
  Ref<Text> m_Reason;           ///< Why the fee cannot be paid; hidden while it can.

  /// The name that the sign shows.
  static std::string ShownName();

  void RenameWithMoney();
  void RenameWithAd();
  void Refresh();

 private:
  void OnEnable() override;
  void Renamed();
};

}  // namespace aisle
