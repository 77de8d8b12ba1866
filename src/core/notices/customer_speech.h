#pragma once

#include "platform/scene.h"

namespace aisle {

class Text;

/// A pooled speech bubble. It turns its forward axis to the player, so its canvas stands turned round below it.
class CustomerSpeech : public Component {
 public:
  // Set by the template.
  Ref<Text> m_SpeechText;
  float m_OrthoCamSmoothness = 0.3f;  ///< The share of the turn that one frame makes.

  void Setup(const std::string& tableCollection, const std::string& key, const std::vector<std::string>& args);
  float SpeechTextFontSize() const;

 private:
  void Update() override { TurnToPlayer(m_OrthoCamSmoothness); }
  void OnDespawn() override;

  void TurnToPlayer(float share);
};

}  // namespace aisle
