/*
 * Fills a pooled bubble with localized text and keeps it facing the player. Setup makes the whole
 * turn at once, Update then makes a share of the remaining turn each frame, and OnDespawn switches
 * the text off until the next Setup.
 */
#include "core/notices/customer_speech.h"

#include "core/localization/string_tables.h"
#include "platform/ui/text.h"
#include "player/controller/player_controller.h"

namespace aisle {

void CustomerSpeech::Setup(const std::string& tableCollection, const std::string& key,
                           const std::vector<std::string>& args) {
  m_SpeechText->SetText(StringTables::Get().Text({tableCollection, key}, args));
  m_SpeechText->SetEnabled(true);
  TurnToPlayer(1);
}

float CustomerSpeech::SpeechTextFontSize() const { return m_SpeechText->FontSize(); }

void CustomerSpeech::OnDespawn() { m_SpeechText->SetEnabled(false); }

void CustomerSpeech::TurnToPlayer(float share) {
  const auto* player = PlayerController::Find();
  if (!player) return;
  Vec3 toPlayer = player->Object().Position() - Object().Position();
  // Without the height difference the turn stays level, so the bubble does not tilt towards a
  // higher or lower player.
  toPlayer.y = 0;
  Object().SetRotation(Slerp(Object().Rotation(), LookRotation(toPlayer), share));
}

}  // namespace aisle
