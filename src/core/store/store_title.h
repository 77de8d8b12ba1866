#pragma once

#include "platform/scene.h"

namespace aisle {

class Text;

/// Shows the store's name, and follows it when it changes.
class StoreTitle : public Component {
 public:
  static constexpr const char* kDefaultName = "SUPERMARKET";

  Ref<Text> titleText;  ///< Set by the scene; otherwise the label on this object.

  /// The last one that woke.
  static StoreTitle* Instance();
  /// Lasts for the whole run.
  static Event<const std::string&>& onRename();

  Text* TitleText() const { return titleText; }
  void SetTitleText(Text* label);

 private:
  void Awake() override;
  void Start() override;
  void OnRenameTitle(const std::string& name);
};

}  // namespace aisle
