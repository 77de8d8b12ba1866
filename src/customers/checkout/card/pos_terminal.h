#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace aisle {

class Button;
class Checkout;
class Text;

/// A counter's card reader. A tap on it opens it again while a card lies on it.
class PosTerminal : public Component, public PointerHandler {
 public:
  // Set by the template.
  Ref<Checkout> m_Checkout;
  Ref<SceneObject> m_PosCam;
  Ref<Text> m_InputText;
  Ref<Text> m_DueText;  ///< What the sale comes to, shown while the reader is open. May be left out.
  int m_MaxCharLimit = 7;
  int m_MaxFloatingPointCharLimit = 2;
  Ref<SceneObject> m_CreditCardPlacedPosition;
  std::vector<Ref<Button>> m_Buttons;  ///< In reading order; the last one approves.
  float m_CreditCardPlacingAnimDuration = 0.4f;

  /// Open and close it through `Checkout::SetPosInteraction`.
  void SetEnablePosInteraction(bool open);
  void RefreshTerminal();
  void PlaceCreditCard(SceneObject& card);

  /// A digit, a point or a comma.
  void AddChar(char character);
  void RemoveCharacter();
  void Approve();

  float Total() const { return m_Total; }
  /// What the reader's display shows.
  std::string Display() const;
  bool Open() const { return m_Open; }
  SceneObject* CurrentCard() const { return m_CurrentCard; }

  void OnPointerDown(const PointerEvent&) override;

 private:
  void Start() override;

  Routine CheckKeyStroke();
  void EnableButtons(bool enable);
  bool HasRoomFor(char character) const;
  void SetDisplay(std::string text);

  float m_Total = 0;
  bool m_DeleteOnEdit = true;  ///< The display shows the reset text, which the next key replaces.
  Ref<SceneObject> m_CurrentCard;
  std::string m_Display;  ///< For a reader without a display.
  bool m_Open = false;    ///< The keyboard routine keeps running.
};

/// What a key of the keypad binds to.
class TerminalButton : public Component {
 public:
  // Set by the template.
  Ref<PosTerminal> m_PosTerminal;

  void AddChar(char character) { m_PosTerminal->AddChar(character); }
  void RemoveCharacter() { m_PosTerminal->RemoveCharacter(); }
  void Approve() { m_PosTerminal->Approve(); }
};

}  // namespace aisle
