#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"
#include "platform/scene/component.h"

namespace aisle {

class Text;

/// A window of the desktop, on the object that shows while it is open.
class BaseWindow : public Component {
 public:
  std::string WindowName;  ///< Set by the scene.

  void Open();
  void Close();
};

class AppWindow : public BaseWindow {};

/// One page of a window.
class WindowTab : public Component {
 public:
  std::string TabName;  ///< Set by the scene.
};

/// Shows one of a window's pages at a time.
class TabManager : public Component {
 public:
  std::vector<Ref<WindowTab>> m_Tabs;  ///< Set by the scene.

  Event<std::string_view> onTabOpened;

  void OpenTab(std::string_view tabName);
};

/// The desktop's date, which is the device's.
class SystemDate : public Component {
 public:
  // Set by the scene.
  Ref<Text> m_DateText;
  float m_UpdateInterval = 60;  ///< Real seconds.

 private:
  void Start() override;
  void ShowDate();
};

}  // namespace aisle
