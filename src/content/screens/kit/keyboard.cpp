/*
 * Puts up an on-screen keyboard while an input field is being edited. The builder makes a letter
 * pad and a number pad, both hidden, and hands them to one component, which shows at most one of
 * them each time the edited field changes. A pressed key goes to whichever field is current at
 * that moment, and the field's changes come back as the text echoed at the top of the pads.
 */
#include <cctype>

#include "content/screens/kit/widget.h"

namespace aisle::ui {
namespace {

using namespace theme;

constexpr float kLetterKeyWidth = 9 * kGap;
constexpr float kNumberKeyWidth = 10 * kGap;
constexpr ButtonStyle kKey{kSurface, kInk};

/// Shows the pad that suits the field being edited, and types into that field.
class Keyboard final : public Component {
 public:
  // Set by the builder.
  Ref<SceneObject> m_Letters;
  Ref<SceneObject> m_Numbers;
  std::vector<Ref<Text>> m_Echoes;  ///< Repeat the field's text, since a pad may cover it.
  std::vector<Ref<Text>> m_LetterCaptions;

  // The case is applied at the press, not when the key is built, so switching capitals needs no
  // new click handlers. With no current field the key does nothing.
  void Type(char key) {
    if (auto* field = InputField::Current()) field->Type(static_cast<char32_t>(Cased(key)));
  }
  void Backspace() {
    if (auto* field = InputField::Current()) field->Backspace();
  }
  void Done() {
    if (auto* field = InputField::Current()) field->EndEdit();
  }
  void ToggleCapitals() {
    m_Capitals = !m_Capitals;
    // The caption itself is the source of the letter, so it must hold at least one character.
    for (const auto& caption : m_LetterCaptions) caption->SetText({Cased(caption->GetText().front())});
  }

 private:
  void Awake() override { InputField::OnEditingChanged().Add(this, &Keyboard::Follow); }

  char Cased(char key) const { return static_cast<char>(m_Capitals ? std::toupper(key) : std::tolower(key)); }

  // Null means that no field is being edited, and turns both pads off. Both pads must be set
  // before the first call.
  void Follow(InputField* field) {
    const bool numbers = field && field->GetKeyboard() == InputField::Keyboard::Numbers;
    m_Numbers->SetActive(numbers);
    m_Letters->SetActive(field && !numbers);
    // Comes before the null check, so that a field that is no longer edited stops writing to the
    // echoes.
    m_Following.Cancel();
    if (!field) return;
    m_Following = field->onValueChanged.Add(this, &Keyboard::Echo);
    // The field may already hold text, which must show before its first change.
    Echo(field->GetText());
  }
  void Echo(const std::string& text) {
    for (const auto& echo : m_Echoes) echo->SetText(text);
  }

  Subscription m_Following;
  bool m_Capitals = true;
};

Handle<Image> BuildPad(const Node& screen, Keyboard& keyboard, std::string name) {
  const auto pad = screen.Card().Named(std::move(name)).Filled(kBackground, kCardRadius).Hidden();
  pad->SetShadow(kFloatingShadow);
  pad.Add<KeepsEditing>();
  const auto top = pad.Row();
  const auto echo = top.Well(kWhite).Grow().Height(kTouchSize).Width(0).Label(kHeading).Grow().Fitted();
  echo->SetRich(false);
  keyboard.m_Echoes.push_back(echo);
  top.Button("Done", "check").MinSize(0, kTouchSize).Padding({1.5f * kGap, 0}).OnClick(keyboard, &Keyboard::Done);
  return pad;
}

Widget BuildKeys(const Node& pad, Keyboard& keyboard, std::string_view keys, float width) {
  const auto row = pad.Row().Centred();
  for (const char key : keys) {
    // The keys are given in capitals, which matches the initial state of m_Capitals; otherwise the
    // captions would start out of step with what is typed.
    const auto button = row.Button({key}, {}, kKey).Width(width).MinSize(0, kTouchSize);
    button.OnClick(keyboard, [&keyboard, key] { keyboard.Type(key); });
    if (std::isalpha(key)) keyboard.m_LetterCaptions.emplace_back(CaptionOf(*button));
  }
  return row;
}

Handle<Button> BuildSpecialKey(const Node& row, std::string_view icon, float width) {
  return row.Button({}, icon, kQuiet).Width(width).MinSize(0, kTouchSize);
}

// Each row is as wide as eleven keys: 11 * 72 + 10 * 8 = 872 units. The last row has nine single
// keys and a space bar of 2 * 72 + 8 = 152, which stands for two keys and the gap between them.
SceneObject& BuildLetters(const Node& screen, Keyboard& keyboard) {
  const auto pad = BuildPad(screen, keyboard, "Letters").Dock(anchor::kBottom, kGap);
  BuildSpecialKey(BuildKeys(pad, keyboard, "1234567890", kLetterKeyWidth), "backspace", kLetterKeyWidth)
      .OnClick(keyboard, &Keyboard::Backspace);
  BuildKeys(pad, keyboard, "QWERTYUIOP-", kLetterKeyWidth);
  BuildKeys(pad, keyboard, "ASDFGHJKL'&", kLetterKeyWidth);
  const auto last = BuildKeys(pad, keyboard, "ZXCVBNM.", kLetterKeyWidth);
  const auto capitals = BuildSpecialKey(last, "keyboard_capslock", kLetterKeyWidth);
  // The row already holds its letters, so the capitals key is moved to the front; the space bar,
  // added afterwards, stays at the end.
  capitals.OnClick(keyboard, &Keyboard::ToggleCapitals).Object().SetSiblingIndex(0);
  BuildSpecialKey(last, "space_bar", 2 * kLetterKeyWidth + kGap).OnClick(keyboard, [&keyboard] { keyboard.Type(' '); });
  return pad.Object();
}

SceneObject& BuildNumbers(const Node& screen, Keyboard& keyboard) {
  const auto pad = BuildPad(screen, keyboard, "Numbers").Dock(anchor::kRight);
  for (const char* keys : {"123", "456", "789"}) BuildKeys(pad, keyboard, keys, kNumberKeyWidth);
  BuildSpecialKey(BuildKeys(pad, keyboard, ".0", kNumberKeyWidth), "backspace", kNumberKeyWidth)
      .OnClick(keyboard, &Keyboard::Backspace);
  return pad.Object();
}

}  // namespace

void BuildKeyboard(SceneObject& parent) {
  parent.Build("Keyboard", [](SceneObject& root) {
    auto& keyboard = root.Add<Keyboard>();
    const auto screen = Screen(root, "Pads", Depth::Keyboard);
    keyboard.m_Letters = BuildLetters(screen, keyboard);
    keyboard.m_Numbers = BuildNumbers(screen, keyboard);
  });
}

}  // namespace aisle::ui
