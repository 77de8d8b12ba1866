#pragma once

#include "platform/scene.h"
#include "platform/tween.h"

namespace aisle {

class Slider;
class StoreLevelManager;
class Text;

/// The HUD's level label, its bar of points, and the gains and losses that float up from it.
class StorePointSlider : public Component {
 public:
  // Set by the scene.
  float m_FillSpeed = 1;           ///< Not read: a whole bar always takes a second.
  Ref<Slider> m_StorePointSlider;  ///< From 0 to 1.
  Ref<Text> m_StoreLevelText;
  Template m_StorePointIndicator;  ///< Of an `InGameTextIndicator`.
  Ref<SceneObject> m_IndicatorPosition;

 private:
  void Start() override;

  void StorePointChanged(int amount, bool increased);
  void StoreLevelChanged(bool levelUp);
  void UpdateLabel();
  float Progress() const;
  /// Ends the bar's running move. A whole bar takes a second.
  Tween MoveBarTo(float value);

  Ref<StoreLevelManager> m_StoreLevelManager;
  Tween m_FillingTween;
  bool m_ChangingBarForNewLevel = false;
};

}  // namespace aisle
