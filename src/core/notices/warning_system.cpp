/*
 * Raises the checkout warning with its sound and hangs speech bubbles on customers. A bubble comes
 * from the pool, gets its text from the localization entry of its speech type, and goes back after
 * its lifetime. With no entry or no template nothing is spawned, and an earlier bubble stays.
 */
#include "core/notices/warning_system.h"

#include "core/localization/localization_manager.h"
#include "core/notices/customer_speech.h"
#include "core/sound/sfx_manager.h"
#include "platform/pool.h"

namespace aisle {

void WarningSystem::RaiseCheckoutWarning() {
  onCheckoutWarningRaised();
  if (auto* sounds = SFXManager::Find()) sounds->PlayCheckoutWarningSFX();
}

void WarningSystem::SpawnCustomerSpeech(CustomerSpeechType speechType, SceneObject& customer, const Arguments& args) {
  const auto* localization = LocalizationManager::Find();
  const LocalizationEntry* entry = localization ? localization->LocalizedEntry(speechType) : nullptr;
  if (!entry || !m_CustomerSpeech) return;
  // Two bubbles in one place could not be read.
  if (const auto* earlier = customer.ComponentBelow<CustomerSpeech>()) Pool::Despawn(*earlier);
  auto* bubble = Pool::Spawn<CustomerSpeech>(m_CustomerSpeech, &customer);
  bubble->Setup(entry->TableCollection, entry->TableEntry, args);
  bubble->CallAfter(
      m_CustomerSpeechLifetime, [bubble] { Pool::Despawn(*bubble); }, Clock::Real);
}

float WarningSystem::CustomerSpeechFontSize() {
  // The size is measured once, on a bubble that is spawned and given back at once. Without a
  // template the result is 0 but is not stored, so a template set later is still measured.
  if (!m_SpeechFontSize && m_CustomerSpeech) {
    const auto* sample = Pool::Spawn<CustomerSpeech>(m_CustomerSpeech);
    m_SpeechFontSize = sample->SpeechTextFontSize();
    Pool::Despawn(*sample);
  }
  return m_SpeechFontSize.value_or(0);
}

}  // namespace aisle
