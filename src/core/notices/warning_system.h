#pragma once

#include "core/enums.h"
#include "core/singleton.h"

namespace aisle {

/// Where the rest of the game reports what the player should be told. The HUD listens.
class WarningSystem : public Singleton<WarningSystem> {
 public:
  using Arguments = std::vector<std::string>;

  // Set by the scene.
  Template m_CustomerSpeech;           ///< Carries a `CustomerSpeech`.
  float m_CustomerSpeechLifetime = 4;  ///< Real seconds.

  Event<> onCheckoutWarningRaised;
  Event<> onNoProfitWarningRaised;
  Event<InteractionWarningType, const Arguments&> onInteractionWarningRaised;

  /// A customer waits at a register that nobody works.
  void RaiseCheckoutWarning();
  /// A customer took a product whose price was never set.
  void RaiseNoProfitWarning() { onNoProfitWarningRaised(); }
  /// An action of the player's was refused.
  void RaiseInteractionWarning(InteractionWarningType warningType, const Arguments& args = {}) {
    onInteractionWarningRaised(warningType, args);
  }

  /// Shows a bubble over a customer or a restocker, in place of any that is there.
  void SpawnCustomerSpeech(CustomerSpeechType speechType, SceneObject& customer, const Arguments& args = {});
  float CustomerSpeechFontSize();

 private:
  std::optional<float> m_SpeechFontSize;
};

}  // namespace aisle
