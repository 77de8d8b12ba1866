#pragma once

#include "platform/random.h"
#include "platform/scene.h"

namespace aisle {

class SkinnedRenderer;

/// Closes a face's eyes now and then: its blend shape 0 shuts them.
class BlinkController : public Component {
 public:
  // Set by the template.
  Ref<SceneObject> faceType;  ///< The object of the face's `SkinnedRenderer`.
  Ref<SkinnedRenderer> skinnedMeshRenderer;
  float timeBetweenBlinks = 3;  ///< Seconds to the next blink.
  float initialScoredTime = 0;
  float blendshapeWeight = 0;
  bool blinked = false;
  bool isDead = false;            ///< Eyes kept shut.
  float blinkAcceleration = 700;  ///< Weight gained a second while closing.
  float maxBlendshapeWeight = 100;
  Ref<Component> customizeScript;  ///< Not used.
  /// Blinks draw from their own source, so that the eyes never change what else happens.
  RandomSource m_Random{1};

 private:
  void Start() override;
  void Update() override;
  void OnDespawn() override;

  void SetWeight(float weight);
  Routine ResetBlink();
};

}  // namespace aisle
