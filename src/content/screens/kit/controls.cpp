/*
 * Builds the kit's interactive widgets: buttons, sliders, text and number fields, and drop-downs.
 * Every button here comes from `AsButton`, which joins the image, the `Button`, its `ButtonLook`
 * and the click sound; from then on the look repaints itself whenever the button reports a change
 * of state. Fields and drop-downs share one bordered box, and composite controls build their
 * pieces first and then pass them to the component through `SetParts`.
 */
#include "content/screens/kit/widget.h"
#include "core/sound/sfx_manager.h"

namespace aisle::ui {
namespace {

using namespace theme;

// `ButtonLook` and `CaptionOf` find the children by these names. A caption or glyph named
// otherwise keeps its first colour when the button is disabled or restyled.
constexpr const char* kCaptionName = "Caption";
constexpr const char* kGlyphName = "Glyph";
constexpr float kIconSize = 26;
constexpr float kBorder = 2;

/// Shows the state of the button beside it.
class ButtonLook final : public Component {
 public:
  explicit ButtonLook(const ButtonStyle& style) : m_Style(style) {}

  void SetStyle(const ButtonStyle& style) {
    m_Style = style;
    Show();
  }

 private:
  static constexpr float kPressedScale = 0.96f;

  void Awake() override { Object().Get<Button>()->onStateChanged.Add(this, &ButtonLook::Show); }
  void OnEnable() override { Show(); }

  // Sets every property of the image anew, so nothing of the former state lingers. A live button
  // that is not usable turns grey, and so does one not yet live that is not interactable.
  void Show() {
    const Button& button = *Object().Get<Button>();
    // A button that has not woken is not usable yet, but must not flash grey for that.
    const ButtonStyle& style = button.Usable() || (!button.Live() && button.Interactable()) ? m_Style : kDisabled;
    const bool pressed = button.Pressed();
    Color face = style.face;
    // A see-through face is mixed 45% towards the muted ink, since darkening it would hardly show
    // over what lies behind; an opaque one is just shaded.
    if (pressed) face = face.a < 1 ? Lerp(face, kMutedInk, 0.45f) : face.Shaded(0.86f);

    Image& image = *Object().Get<Image>();
    const bool raised = style.raised && !pressed;
    image.SetColor(raised ? Lerp(face, kWhite, 0.1f) : face);
    image.SetGradient(raised ? std::optional(face.Shaded(0.96f)) : std::nullopt);
    image.SetShadow(raised ? Shadow{kCardShadow.color.WithAlpha(0.2f), 5, {0, -2}} : Shadow{});
    image.SetBorder(style.border.a > 0 ? kBorder : 0, style.border);
    for (const char* name : {kCaptionName, kGlyphName}) {
      // Either child may be missing: `AsButton` adds this component before the caption and icon
      // exist, which is why their builders set the ink themselves.
      if (const SceneObject* content = Object().Find(name)) content->Get<Text>()->SetColor(style.ink);
    }
    // The scale is written only when the pressed state flips, so other repaints leave a scale set
    // from elsewhere alone.
    if (std::exchange(m_Dipped, pressed) != pressed) Object().SetLocalScale(Vec3(pressed ? kPressedScale : 1));
  }

  ButtonStyle m_Style;
  bool m_Dipped = false;
};

/// The bordered box of a field or a drop-down.
Widget Box(const Node& parent, std::string name) {
  const auto box = parent.Group(std::move(name)).Filled(kWhite, kRadius).AsRow(kGap).Padding({1.5f * kGap, 0});
  box.Object().Get<Image>()->SetBorder(kBorder, kLine);
  return box.MinSize(kTouchSize, kTouchSize);
}

// Hint and text lie on top of each other in a clipped window, so that a long entry cannot run over
// the frame or the icon.
Handle<InputField> Field(const Widget& box, const TextStyle& style, Align align, std::string placeholder) {
  auto& field = box.Add<InputField>();
  const auto window = box.Group("Window").Grow().AlignSelf(Align::Stretch);
  window.Add<Clip>();
  const auto hint = window.Label(kBody.In(kDisabled.ink), std::move(placeholder)).Stretch().Aligned(align);
  // Inset by the caret's width, which leaves room for the caret at either end of the window.
  const auto label = window.Label(style).Stretch({kBorder, 0}).Aligned(align);
  // Typed markup must appear as typed, not be interpreted.
  label->SetRich(false);
  // The caret is the label's child and moves with it; it is a quarter taller than the font size,
  // so 50 units for text of 40.
  field.SetParts(*label, &hint.Object(), &label.Swatch(kAccent).Size(kBorder, style.size * 1.25f).Hidden().GetRect());

  Image& frame = *box.Object().Get<Image>();
  field.onBeginEdit.Add(&frame, [&frame] { frame.SetBorder(kBorder, kAccent); });
  field.onEndEdit.Add(&frame, [&frame] { frame.SetBorder(kBorder, kLine); });
  return Handle(field);
}

Button& BuildOption(SceneObject& list, const std::string& option, bool chosen) {
  const auto row = Node(list).Button(option, {}, chosen ? kQuiet : kBare);
  return *row.Aligned(Align::Start).MinSize(0, kTouchSize).Padding({1.5f * kGap, 0});
}

}  // namespace

// The order matters: `ButtonLook` reads both the image and the `Button` on its object, so they
// must be there before it is added.
Handle<Button> AsButton(SceneObject& object, const ButtonStyle& style) {
  const auto widget = On(object).Filled(style.face, kRadius);
  auto& button = widget.Add<Button>();
  widget.Add<ButtonLook>(style);
  button.onClick.Add(&widget.Add<MouseClickSFX>(), &MouseClickSFX::Click);
  return Handle(button);
}

// Only for buttons made by `AsButton`; the look is used without a check.
void Restyle(Button& button, const ButtonStyle& style) { button.Object().Get<ButtonLook>()->SetStyle(style); }

// Null for a button without a caption, such as a round one.
Text* CaptionOf(const Button& button) {
  const SceneObject* caption = button.Object().Find(kCaptionName);
  return caption ? caption->Get<Text>() : nullptr;
}

Handle<Button> Node::BlankButton(const ButtonStyle& style) const { return AsButton(Group("Button").Object(), style); }

Handle<Button> Node::Button(std::string caption, std::string_view icon, const ButtonStyle& style) const {
  // The name and the padding read the caption before it is moved into the label below. Without a
  // caption the icon's name serves instead, and the padding shrinks from 2.5 gaps to one.
  const auto button = BlankButton(style).Named(caption.empty() ? std::string(icon) : caption);
  button.AsRow(kGap).Centred().Padding({caption.empty() ? kGap : 2.5f * kGap, 0}).MinSize(kButtonHeight, kButtonHeight);
  if (!icon.empty()) button.Icon(icon, kIconSize, style.ink).Named(kGlyphName);
  if (!caption.empty()) {
    button.Label({FontFace::Bold, kStrong.size, style.ink}, std::move(caption)).Named(kCaptionName).Fitted();
  }
  return button;
}

Handle<Button> Node::RoundButton(std::string_view icon, const ButtonStyle& style, float size) const {
  const auto button = BlankButton(style).Named(std::string(icon)).Size(size, size);
  button.Object().Get<Image>()->SetCornerRadius(Image::kRound);
  // The glyph takes 54% of the diameter, rounded to whole units: 26 for a button of 48.
  button.Icon(icon, std::round(size * 0.54f), style.ink).Named(kGlyphName);
  return button;
}

Handle<Slider> Node::Slider() const {
  constexpr float kKnob = 4 * kGap;
  // `aisle::Slider` is spelt out because within `Node` the plain name means this method.
  const auto slider = Handle(Group("Slider").Add<aisle::Slider>()).MinSize(4 * kKnob, kTouchSize);
  // Inset by half a knob at each side, so that the knob stays inside the slider at both ends; the
  // inset above and below leaves a track one gap thick in a box tall enough to touch.
  const auto track = slider.Swatch(kLine, Image::kRound).Stretch({kKnob / 2, (kTouchSize - kGap) / 2});
  const auto fill = track.Swatch(kPrimary.face, Image::kRound).Stretch();
  // The slider moves the group of no size, and the knob is centred on it; the knob's own width
  // therefore never shifts the position that stands for a value.
  const auto knob = track.Group("Handle").Size(0, 0).Swatch(kWhite, Image::kRound).Size(kKnob, kKnob);
  knob->SetBorder(kGap, kPrimary.face).SetShadow(kCardShadow);
  slider->SetParts(&fill.GetRect(), &knob.Parent().GetRect());
  return slider;
}

Handle<InputField> Node::TextField(std::string placeholder, std::string_view icon) const {
  const auto box = Box(*this, "Text field");
  if (!icon.empty()) box.Icon(icon, kIconSize, kMutedInk);
  return Field(box, kBody, Align::Start, std::move(placeholder));
}

Handle<InputField> Node::NumberField(const TextStyle& style) const {
  const auto field = Field(Box(*this, "Number field").Padding({kGap / 2, 0}), style, Align::Centre, {});
  field->SetKeyboard(InputField::Keyboard::Numbers);
  field->SetReplaceOnType(true);
  return field;
}

Handle<DropDown> Node::DropDown(std::vector<std::string> options) const {
  const auto box = Box(*this, "Drop-down");
  auto& dropDown = box.Add<aisle::DropDown>();
  const auto caption = box.Label(kStrong).Grow().Fitted();
  box.Icon("expand_more", kIconSize, kMutedInk);
  const auto list = box.Card().Named("List").AsColumn(0).Padding(kGap).Hidden();
  list->SetShadow(kFloatingShadow).SetCornerRadius(kRadius);
  // Hangs half a gap under the box at the box's full width. Ignoring the layout keeps it from
  // taking a place in the row beside the caption and the arrow.
  list.GetRect()
      .SetIgnoreLayout()
      .SetAnchors({0, 0}, {1, 0})
      .SetPivot(anchor::kTop)
      .SetAnchoredPosition({0, -kGap / 2});
  // The parts go in before the options, as they include the list and the function that builds its
  // rows.
  dropDown.SetParts(&*caption, list.GetRect(), list.Object(), BuildOption);
  dropDown.SetOptions(std::move(options));
  return Handle(dropDown);
}

}  // namespace aisle::ui
