#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace aisle {

class BaseWindow;
class InputField;

/// The computer's desktop: its apps, and its canvases, which fill the screen while the player is at the desk.
class ComputerOperatingSystem : public Component {
 public:
  static constexpr float kRenamingCost = 50;
  /// Characters, so that the name always fits the sign over the door.
  static constexpr int kLongestStoreName = 20;

  // Set by the scene.
  std::vector<Ref<SceneObject>> canvases;  ///< Each with a canvas and a scaler.
  std::vector<Ref<SceneObject>> tabsToDisable;
  std::vector<Vec3> canvasesPositions;  ///< These three give each canvas its local pose in the world.
  std::vector<Vec3> canvasesScales;
  std::vector<Vec3> canvasesRotations;
  Ref<InputField> nameInput;
  std::vector<Ref<BaseWindow>> m_AppWindows;

  void OpenApp(std::string_view appName);
  void CloseApp(std::string_view appName);
  BaseWindow* GetAppWindowByName(std::string_view appName) const;
  /// The last app that was opened.
  BaseWindow* CurrentWindow() const { return m_CurrentWindow; }

  void OpenDesktop();
  void CloseDesktop();

  /// With less than the fee, or no name in the field, nothing happens.
  void ChangeStoreNameWithMoney();
  void ChangeStoreNameWithAD();
  void ChangeStoreName(const std::string& name);
  /// What a typed name becomes on the sign: trimmed, and cut to the longest name. Empty when nothing is left.
  static std::string SignName(std::string_view typed);

 private:
  void Start() override;

  Ref<BaseWindow> m_CurrentWindow;
};

}  // namespace aisle
