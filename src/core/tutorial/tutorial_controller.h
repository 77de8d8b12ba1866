#pragma once

#include "platform/scene.h"

namespace aisle {

/// A hint panel that stays away for good once it has been dismissed, also in a new game.
class TutorialController : public Component {
 public:
  // Set by the scene.
  std::string Key;  ///< Of its preference.
  std::vector<Ref<SceneObject>> Objects;
  Ref<SceneObject> Nextto_onObject;  ///< Shown in its place. May be absent.

  bool Dismissed() const;
  virtual void OnButtonClick();

 protected:
  void Start() override;
  void Dismiss();
};

/// A hint panel that is dismissed by a button of another screen.
class TutorialController1 : public TutorialController {
 public:
  Ref<SceneObject> Buttonobject;  ///< Set by the scene. The button is the ninth child of its first child.

  void OnButtonClick() override { Dismiss(); }

 private:
  void Start() override;
};

}  // namespace aisle
