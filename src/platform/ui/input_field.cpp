/*
 * Edits one line of UTF-8 text, with at most one field in the application being edited at a time.
 * BeginEdit claims the shared state and the keyboard and starts a routine that places the caret
 * and reads the keys each frame until EndEdit. Typing and erasing go through Commit, which stores
 * the text, moves the caret and then notifies. The caret is a byte offset, while the label and the
 * character limit count characters.
 */
#include "platform/ui/input_field.h"

#include "platform/application.h"
#include "platform/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

// A full cycle: half a second lit, half a second dark.
constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;
constexpr float kCaretHeight = 1.2f;  ///< In ems.
constexpr float kCaretMargin = 12;
constexpr float kMarkAlpha = 0.3f;
constexpr char32_t kDelete = 0x7F;

struct CurrentEdit {
  Ref<InputField> field;
  Event<InputField*> onChanged;
};

int Length(const std::string& text) { return static_cast<int>(text.size()); }

int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

}  // namespace

InputField* InputField::Current() { return App().State<CurrentEdit>().field; }

Event<InputField*>& InputField::OnEditingChanged() { return App().State<CurrentEdit>().onChanged; }

void InputField::SetParts(Text& label, SceneObject* placeholder, UiRect* caret) {
  m_Label = label;
  m_Placeholder = placeholder;
  m_CaretRect = caret;
  label.SetRich(false);
  if (caret) caret->Pin(anchor::kLeft);
  Show();
}

void InputField::SetText(std::string text) {
  const int end = Length(text);
  Commit(std::move(text), end);
}

void InputField::SetTextWithoutNotify(std::string text) {
  m_Text = std::move(text);
  MoveCaret(Length(m_Text));
}

void InputField::BeginEdit() {
  if (Editing() || !Live() || !Usable()) return;
  // The other field must end first, because its EndEdit clears the shared entry that is claimed
  // next.
  if (InputField* other = Current()) other->EndEdit();
  App().State<CurrentEdit>().field = this;
  Input::SetKeyboardCaptured(true);
  Select();
  MoveCaret(Length(m_Text));
  // Set after MoveCaret, which takes the mark away.
  m_AllMarked = m_ReplaceOnType && !m_Text.empty();
  StopRoutines();
  StartRoutine(Edit());
  onBeginEdit();
  OnEditingChanged()(Current());
}

void InputField::Type(char32_t character) {
  // Control characters stop here, so the backspace and newline that ReadKeys also passes on insert
  // nothing.
  if (!Editing() || character < ' ' || character == kDelete) return;
  std::string text = m_AllMarked ? "" : m_Text;
  int caret = m_AllMarked ? 0 : m_Caret;
  // Marked text is about to be replaced and does not count towards the limit.
  if (m_CharacterLimit > 0 && CharacterCount(text) >= m_CharacterLimit) return;
  if (m_Validator) {
    // With a validator nothing is inserted here: changing the text and caret is left to it, and 0
    // refuses the character.
    if (m_Validator(text, caret, character) == 0) return;
  } else {
    const std::string typed = EncodeUtf8({&character, 1});
    text.insert(caret, typed);
    caret += Length(typed);
  }
  Commit(std::move(text), caret);
}

void InputField::Backspace() {
  if (!Editing()) return;
  // While all is marked the caret is at the end, so this erases everything. At the start of the
  // text, Step gives 0 and nothing is erased.
  const int from = m_AllMarked ? 0 : Step(-1);
  Commit(std::string(m_Text).erase(from, m_Caret - from), from);
}

void InputField::EndEdit() {
  if (!Editing()) return;
  // Released before the rest, so that Show hides the caret and listeners no longer find this field
  // being edited.
  App().State<CurrentEdit>().field = nullptr;
  Input::SetKeyboardCaptured(false);
  m_AllMarked = false;
  Show();
  onStateChanged();
  onEndEdit(std::string(m_Text));
  OnEditingChanged()(Current());
}

void InputField::OnClick(const PointerEvent& event) {
  if (!Editing()) return BeginEdit();
  if (!m_Label) return;
  const int index = m_Label->CaretIndexAt(m_Label->GetRect().ScreenToLocal(event.position).x);
  // The label answers in characters; encoding that many again gives bytes. Index 2 in "éa" becomes
  // 3.
  MoveCaret(Length(EncodeUtf8(DecodeUtf8(m_Text).substr(0, index))));
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

Routine InputField::Edit() {
  while (Editing()) {
    PlaceCaret();
    co_await NextFrame();
    // The edit may have ended during the wait.
    if (Editing()) ReadKeys();
  }
}

void InputField::ReadKeys() {
  const auto pressed = [](Key key) { return Input::Pressed(key, KeyReader::TextField); };
  for (const char32_t character : Input::TypedText(KeyReader::TextField)) {
    if (character == '\b') Backspace();
    if (character == '\n') EndEdit();
    Type(character);
  }
  if (pressed(Key::Left)) MoveCaret(Step(-1));
  if (pressed(Key::Right)) MoveCaret(Step(+1));
  if (pressed(Key::Home)) MoveCaret(0);
  if (pressed(Key::End)) MoveCaret(Length(m_Text));
  if (pressed(Key::Delete) && (m_AllMarked || m_Caret < Length(m_Text))) {
    // Deleting forwards is stepping over the next character and erasing backwards. With all
    // marked, the caret already is at the end and stays there.
    m_Caret = Step(+1);
    Backspace();
  }
  if (pressed(Key::Escape) || !Usable()) EndEdit();
}

void InputField::MoveCaret(int caret) {
  m_Caret = std::clamp(caret, 0, Length(m_Text));
  m_AllMarked = false;
  m_BlinkStart = Time::Now(Clock::Real);
  Show();
}

int InputField::Step(int direction) const {
  // UTF-8 continuation bytes look like 10xxxxxx, and the caret must not rest before one. In "aé",
  // a step back from 3 meets one at 2 and goes on to 1.
  const auto midCharacter = [&](int at) { return at > 0 && at < Length(m_Text) && (m_Text[at] & 0xC0) == 0x80; };
  int at = m_Caret + direction;
  while (midCharacter(at)) at += direction;
  return std::clamp(at, 0, Length(m_Text));
}

void InputField::Commit(std::string text, int caret) {
  const bool changed = text != m_Text;
  m_Text = std::move(text);
  MoveCaret(caret);
  if (changed) onValueChanged(std::string(m_Text));
}

void InputField::Show() {
  if (m_Label) m_Label->SetText(m_Text);
  if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty());
  // During an edit, the routine sets the caret and the label's scroll; otherwise both are reset
  // here.
  if (Editing()) return;
  if (m_CaretRect) m_CaretRect->Object().SetActive(false);
  if (m_Label) m_Label->Object().SetLocalPosition({});
}

void InputField::PlaceCaret() {
  if (!m_Label) return;
  UiRect& label = m_Label->GetRect();
  const float caretX = m_Label->CaretX(CharacterCount(std::string_view(m_Text).substr(0, m_Caret)));
  if (UiRect* window = label.Parent()) {
    // The label's place without its present scroll, or each frame's shift would feed into the
    // next.
    const float labelX = window->ScreenToLocal(label.ScreenPosition()).x - label.Object().LocalPosition().x;
    // With the label at 0, the caret at 195 and the window ending at 200, 195 + 12 - 200 = 7, so
    // the text moves 7 to the left.
    const float beyond = labelX + caretX + kCaretMargin - window->LocalRect().max.x;
    label.Object().SetLocalPosition({-std::max(0.f, std::round(beyond)), 0, 0});
  }
  if (!m_CaretRect) return;

  // While everything is marked, the caret spreads over the text as a tint.
  const float from = m_AllMarked ? m_Label->CaretX(0) : caretX;
  m_CaretRect->SetAnchoredPosition({from - label.LocalRect().min.x, 0});
  m_CaretRect->SetSize({caretX - from + kCaretWidth, m_Label->ShownFontSize() * kCaretHeight});
  if (auto* graphic = m_CaretRect->Object().Get<Graphic>()) graphic->SetAlpha(m_AllMarked ? kMarkAlpha : 1);
  // Each caret move restarts the cycle, so the caret stays visible while typing.
  const bool lit = std::fmod(Time::Now(Clock::Real) - m_BlinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
  m_CaretRect->Object().SetActive(m_AllMarked || lit);
}

}  // namespace aisle
