/*
 * Runs a card reader on which the amount of a sale is typed in. SetEnablePosInteraction opens it
 * and turns on its camera, keypad and keyboard routine; keypad buttons and CheckKeyStroke alike
 * end in AddChar, RemoveCharacter and Approve. The first two update the display text and m_Total
 * together, and Approve hands m_Total to the Checkout, which decides whether the payment goes
 * through. RefreshTerminal removes the card and restores the reset text.
 */
#include "customers/checkout/card/pos_terminal.h"

#include "core/money/money_format.h"
#include "core/tutorial/onboarding_manager.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_interaction.h"
#include "platform/input.h"
#include "platform/pool.h"
#include "platform/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "player/controller/first_person_controller.h"
#include "player/highlight/highlight_manager.h"

namespace aisle {
namespace {

constexpr std::string_view kResetText = "00.00";

bool IsPoint(char character) { return character == '.' || character == ','; }

}  // namespace

void PosTerminal::Start() { RefreshTerminal(); }

std::string PosTerminal::Display() const { return m_InputText ? m_InputText->GetText() : m_Display; }

void PosTerminal::SetDisplay(std::string text) {
  // Copied before the move below, so that Display has the text even without m_InputText.
  m_Display = text;
  if (m_InputText) m_InputText->SetText(std::move(text));
}

void PosTerminal::RefreshTerminal() {
  if (m_CurrentCard) Pool::Despawn(*std::exchange(m_CurrentCard, nullptr));
  SetDisplay(std::string(kResetText));
  m_DeleteOnEdit = true;
  m_Total = 0;
}

void PosTerminal::PlaceCreditCard(SceneObject& card) {
  m_CurrentCard = &card;
  if (m_CreditCardPlacedPosition) {
    card.SetParent(m_CreditCardPlacedPosition.Get());
    Tween::KillAll(card);
    Tween::Move(card, m_CreditCardPlacedPosition->Position(), m_CreditCardPlacingAnimDuration);
    Tween::Rotate(card, m_CreditCardPlacedPosition->Rotation(), m_CreditCardPlacingAnimDuration);
  }
  if (CheckoutInteraction* mode = CheckoutInteraction::Instance()) mode->SetCurrentPosTerminal(this);
}

void PosTerminal::SetEnablePosInteraction(bool open) {
  m_Open = open;
  // Stopping first keeps a repeated call with open set from leaving two keyboard routines running,
  // which would enter each key twice.
  StopRoutines();
  if (m_DueText) m_DueText->SetText(Extensions::ToMoneyText(open && m_Checkout ? m_Checkout->TotalPrice() : 0));
  if (open) {
    StartRoutine(CheckKeyStroke());
    UiSelection::Select(m_Buttons.empty() || !m_Buttons.front() ? nullptr : &m_Buttons.front()->Object());
  } else {
    UiSelection::Select(nullptr);
  }
  if (m_PosCam) m_PosCam->SetActive(open);
  // The keypad wakes up a frame later, so that the tap that opened the reader cannot press a key.
  CallAfter(0, [this, open] { EnableButtons(open && m_Open); }, Clock::Real);
  if (auto* controller = FirstPersonController::Find()) controller->SetCameraInteraction(!open);
  if (!open) return;
  if (auto* outlines = HighlightManager::Find()) outlines->SetHighlight(nullptr);
  OnboardingManager::Complete(OnboardingManager::InteractWithCardReader);
}

void PosTerminal::EnableButtons(bool enable) {
  for (const auto& button : m_Buttons) {
    if (button) button->SetInteractable(enable);
  }
}

Routine PosTerminal::CheckKeyStroke() {
  while (m_Open) {
    co_await NextFrame();
    // m_Open is checked again because the reader can close during the wait.
    if (!m_Open || !Input::AnyPressed()) continue;
    const std::u32string_view typed = Input::TypedText();
    // Two characters in one frame are dropped, and Backspace and Return also count only on a frame
    // with exactly one typed character.
    if (typed.size() != 1) continue;
    const char32_t character = typed.front();
    if (character >= U'0' && character <= U'9') {
      AddChar(static_cast<char>(character));
    } else if (character == U'.' || character == U',' || Input::Pressed(Key::KeypadPeriod)) {
      AddChar('.');
    } else if (Input::Pressed(Key::Backspace)) {
      RemoveCharacter();
    } else if (Input::Pressed(Key::Return) || Input::Pressed(Key::KeypadEnter)) {
      Approve();
    }
  }
}

// The length limit counts the point too. With two decimals allowed, "12.5" takes one more digit
// and "12.50" takes none; a second point is refused.
bool PosTerminal::HasRoomFor(char character) const {
  const std::string display = Display();
  if (static_cast<int>(display.size()) >= m_MaxCharLimit) return false;
  const size_t point = display.find('.');
  if (point == std::string::npos) return true;
  if (IsPoint(character)) return false;
  return static_cast<int>(display.size() - point - 1) < m_MaxFloatingPointCharLimit;
}

void PosTerminal::AddChar(char character) {
  const char c = IsPoint(character) ? '.' : character;
  // The first key replaces the reset text: 5 gives "5", and a point gives "0.".
  if (m_DeleteOnEdit) {
    SetDisplay(c == '.' ? "0." : std::string(1, c));
    m_DeleteOnEdit = false;
    m_Total = Extensions::TryParseToFloat(Display());
    return;
  }
  if (!HasRoomFor(c)) return;
  const std::string display = Display() + c;
  m_Total = RoundToCents(Extensions::TryParseToFloat(display));
  if (m_Checkout) {
    // Both amounts pass through RoundToCents, so that float residue does not upset the == below;
    // the rounded total is also stored back in the Checkout.
    m_Checkout->SetTotalPrice(RoundToCents(m_Checkout->TotalPrice()));
    if (m_Total == m_Checkout->TotalPrice()) OnboardingManager::Complete(OnboardingManager::EnterExactTotal);
  }
  SetDisplay(display);
}

// On the reset text, one press clears the whole display. Otherwise each press takes one character,
// "12.5" to "12." to "12", and an empty display means a total of 0.
void PosTerminal::RemoveCharacter() {
  if (m_DeleteOnEdit) {
    SetDisplay("");
    m_DeleteOnEdit = false;
    m_Total = 0;
    return;
  }
  std::string display = Display();
  if (display.empty()) return;
  display.pop_back();
  m_Total = display.empty() ? 0 : Extensions::TryParseToFloat(display);
  SetDisplay(std::move(display));
}

void PosTerminal::Approve() {
  if (m_Checkout && m_Checkout->TryFinishingCardPayment(m_Total)) {
    // A refused payment skips this and leaves the reader open with its entry. Clearing m_Open also
    // ends the loop of CheckKeyStroke, from which this call may have come.
    m_Open = false;
    StopRoutines();
  }
}

void PosTerminal::OnPointerDown(const PointerEvent& /*event*/) {
  if (!m_CurrentCard || !m_Checkout || m_Checkout->PosInteraction()) return;
  if (CheckoutInteraction* mode = CheckoutInteraction::At(m_Checkout.Get())) mode->InteractWithPosTerminal();
}

}  // namespace aisle
