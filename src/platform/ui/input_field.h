#pragma once

#include <string>

#include "platform/ui/selectable.h"

namespace aisle {

class Text;

/// One line of text that the player edits. A tap begins the edit; Enter, Escape or a press elsewhere ends it.
class InputField final : public Selectable {
 public:
  /// Puts the typed character into the text and moves the caret, then returns the character; or returns 0, and
  /// whatever it changed is dropped. The caret counts bytes of the UTF-8 text.
  using Validator = std::function<char32_t(std::string& text, int& caret, char32_t typed)>;
  enum class Keyboard { Letters, Numbers };

  /// The label shows the text; give its parent a `Clip`, and long text slides to keep the caret in view. The
  /// placeholder is active while the text is empty. The caret is a thin child of the label, which the field places
  /// and blinks. The last two may be null.
  void SetParts(Text& label, SceneObject* placeholder, UiRect* caret);
  void SetValidator(Validator validator) { m_Validator = std::move(validator); }
  /// For typing. 0 is no limit.
  void SetCharacterLimit(int limit) { m_CharacterLimit = limit; }
  /// Which on-screen keyboard suits it.
  Keyboard GetKeyboard() const { return m_Keyboard; }
  void SetKeyboard(Keyboard keyboard) { m_Keyboard = keyboard; }
  /// An edit begins with everything marked, so that the first key replaces the text. Off at first.
  void SetReplaceOnType(bool replace) { m_ReplaceOnType = replace; }

  const std::string& GetText() const { return m_Text; }
  /// Past the validator and the limit.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  int Caret() const { return m_Caret; }

  bool Editing() const { return Current() == this; }
  void BeginEdit();
  /// These three do nothing unless it is being edited.
  void Type(char32_t character);
  void Backspace();
  void EndEdit();

  Event<> onBeginEdit;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  /// The field being edited, if any.
  static InputField* Current();
  /// Raised with the field when an edit begins, and with null when it ends.
  static Event<InputField*>& OnEditingChanged();

 private:
  void OnClick(const PointerEvent& event) override;
  void OnDisable() override;

  Routine Edit();
  void ReadKeys();
  void MoveCaret(int caret);
  int Step(int direction) const;
  void Commit(std::string text, int caret);
  void Show();
  void PlaceCaret();

  Ref<Text> m_Label;
  Ref<SceneObject> m_Placeholder;
  Ref<UiRect> m_CaretRect;
  Validator m_Validator;
  std::string m_Text;
  double m_BlinkStart = 0;
  int m_Caret = 0;
  int m_CharacterLimit = 0;
  Keyboard m_Keyboard = Keyboard::Letters;
  bool m_ReplaceOnType = false;
  bool m_AllMarked = false;
};

/// Presses on its object and below it neither end an edit nor move the selection: for an on-screen keyboard.
class KeepsEditing final : public Component {};

}  // namespace aisle
