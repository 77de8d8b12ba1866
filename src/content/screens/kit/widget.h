#pragma once

// The widget kit. A screen is built by asking a widget for children:
//
//   auto card = ui::Node(parent).Card().AsRow();
//   row->m_DueDateText = card.Label(theme::kBody).Grow();
//   row->m_PayButton = card.Button("Pay", "payments").OnClick(row, &BillItem::Pay);

#include "content/screens/kit/theme.h"
#include "platform/scene.h"

namespace aisle::ui {

template <class T>
class Handle;

/// A UI object with nothing special on it.
using Widget = Handle<UiRect>;

struct DialogParts;
struct ScrollParts;

/// A UI object, to which widgets can be added.
class Node {
 public:
  Node(SceneObject& object) : m_Object(&object) {}

  SceneObject& Object() const { return *m_Object; }
  UiRect& GetRect() const { return m_Object->GetOrAdd<UiRect>(); }
  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return m_Object->Add<T>(std::forward<Args>(args)...);
  }

  // Containers.

  /// Without looks or layout: its children go by their anchors.
  Widget Group(std::string name = "Group") const;
  Widget Row(float gap = theme::kGap) const;
  Widget Column(float gap = theme::kGap) const;
  /// As many columns as fit at that width.
  Widget Grid(float cellWidth, float gap = theme::kPad) const;
  /// A padded column on a rounded, shadowed surface. It swallows touches.
  Handle<Image> Card() const;
  /// A padded row on a flat tint: a line of a list, an inset in a card.
  Handle<Image> Well(Color color = theme::kBackground) const;
  /// A rounded row of dark glass, for the HUD.
  Handle<Image> Plate() const;
  /// A veil over the whole parent, with a titled card in its middle.
  DialogParts Dialog(std::string title, std::string_view icon, float width = 560) const;
  /// A view that grows to the room it is given, around a column (or a row) of content.
  ScrollParts Scroll(ScrollAxis axis = ScrollAxis::Vertical) const;
  /// Takes the spare room of a row or a column.
  Widget Spacer() const;
  Handle<Image> Divider() const;

  // Things to look at.

  Handle<Text> Label(const theme::TextStyle& style, std::string text = {}) const;
  /// Wraps between words.
  Handle<Text> Paragraph(const theme::TextStyle& style, std::string text = {}) const;
  /// A pictogram, by its name in the icon font.
  Handle<Text> Icon(std::string_view name, float size, Color color) const;
  /// A pictogram on a disc.
  Handle<Image> Medallion(std::string_view icon, float size, Color ink, Color disc) const;
  /// A small pill; the handle is that of its text, and the pill is the text's parent.
  Handle<Text> Chip(std::string text, Color ink, Color fill) const;
  /// A caption on the left and a value on the right; the handle is the value's.
  Handle<Text> Fact(std::string caption, const theme::TextStyle& style = theme::kStrong) const;
  /// A sprite that keeps its proportions inside that size.
  Handle<Image> Picture(Vec2 size, Sprite sprite = {}) const;
  Handle<Image> Swatch(Color color, CornerRadii radius = 0) const;
  /// The handle is that of the fill, whose amount the game sets, and the track is its parent.
  Handle<Image> ProgressBar(Color fill, Color track, float height = theme::kPad) const;

  // Controls.

  /// Either the caption or the icon may be empty.
  Handle<aisle::Button> Button(std::string caption, std::string_view icon = {},
                               const theme::ButtonStyle& style = theme::kPrimary) const;
  Handle<aisle::Button> RoundButton(std::string_view icon, const theme::ButtonStyle& style = theme::kQuiet,
                                    float size = theme::kTouchSize) const;
  /// A button with the looks of that style and no content yet.
  Handle<aisle::Button> BlankButton(const theme::ButtonStyle& style) const;
  Handle<aisle::Slider> Slider() const;
  Handle<InputField> TextField(std::string placeholder, std::string_view icon = {}) const;
  /// Centred, with the number pad; the first key replaces its text.
  Handle<InputField> NumberField(const theme::TextStyle& style = theme::kStrong) const;
  Handle<aisle::DropDown> DropDown(std::vector<std::string> options) const;

 protected:
  Layout& GetLayout() const { return m_Object->GetOrAdd<Layout>(); }

 private:
  SceneObject* m_Object;
};

/// A widget while it is being built. It converts to a `Ref` of its main component, and `->` reaches that component.
template <class T>
class Handle : public Node {
 public:
  explicit Handle(T& component) : Node(component.Object()), m_Component(&component) {}

  T* operator->() const { return m_Component; }
  T& operator*() const { return *m_Component; }
  operator Ref<T>() const { return m_Component; }
  Widget Parent() const { return Widget(*Object().Parent()->template Get<UiRect>()); }

  // Each of these changes the widget and gives it back.

  Handle Named(std::string name) const { return Object().SetName(std::move(name)), *this; }
  Handle Hidden() const { return Object().SetActive(false), *this; }

  Handle Size(float width, float height) const { return GetRect().SetSize({width, height}), *this; }
  Handle Width(float width) const { return GetRect().SetWidth(width), *this; }
  Handle Height(float height) const { return GetRect().SetHeight(height), *this; }
  Handle MinSize(float width, float height) const { return GetRect().SetMinSize({width, height}), *this; }
  Handle MaxWidth(float width) const { return GetRect().SetMaxSize({width, 0}), *this; }
  Handle Grow(float weight = 1) const { return GetRect().SetGrow(weight), *this; }
  Handle AlignSelf(Align align) const { return GetRect().SetAlignSelf(align), *this; }
  /// At a point of its parent, whatever the parent's layout. The offset's y is up.
  Handle Pin(Vec2 point, Vec2 offset = {}) const { return GetRect().SetIgnoreLayout().Pin(point, offset), *this; }
  /// At a corner or an edge of its parent, that far inside it.
  Handle Dock(Vec2 point, float margin = theme::kScreenMargin) const {
    return Pin(point, (1.f - 2.f * point) * margin);
  }
  Handle Stretch(Insets insets = {}) const { return GetRect().Stretch(insets), *this; }
  Handle BlockTouches() const { return GetRect().SetBlocksTouches(), *this; }
  Handle IgnoreTouches() const { return GetRect().SetIgnoresTouches(), *this; }

  Handle As(LayoutKind kind, float gap) const { return GetLayout().SetKind(kind).SetSpacing(gap), *this; }
  Handle AsRow(float gap = theme::kPad) const { return As(LayoutKind::Row, gap); }
  Handle AsColumn(float gap = theme::kGap) const { return As(LayoutKind::Column, gap); }
  Handle AsStack() const { return As(LayoutKind::Stack, 0); }
  Handle AsGrid(float cellWidth, float gap = theme::kPad) const {
    return As(LayoutKind::Grid, gap).GetLayout().SetCellSize({cellWidth, 0}), *this;
  }
  Handle Padding(Insets padding) const { return GetLayout().SetPadding(padding), *this; }
  /// Aligns a text's lines, or a container's children.
  Handle Aligned(Align horizontal, Align vertical = Align::Centre) const {
    if constexpr (std::is_same_v<T, Text>) {
      m_Component->SetAlign(horizontal, vertical);
    } else {
      GetLayout().SetAlign(horizontal, vertical);
    }
    return *this;
  }
  Handle Centred() const { return Aligned(Align::Centre); }
  /// Gives it a background, or recolours the one it has.
  Handle Filled(Color color, CornerRadii radius = 0) const {
    return Object().template GetOrAdd<Image>().SetCornerRadius(radius).SetColor(color), *this;
  }

  /// Of a text: smaller, and then cut off, rather than too wide.
  Handle Fitted(float smallestSize = theme::kCaption.size) const {
    return m_Component->SetShrinkToFit(smallestSize).SetEllipsis(), *this;
  }
  /// Of a button: without the click that the store's buttons make. Before `OnClick`.
  Handle Silent() const { return m_Component->onClick.Clear(), *this; }
  /// Of a button. `owner` is a component, as a reference, a pointer or a `Ref`; `handler` a method of it or a callable.
  template <class Owner, class Handler>
  Handle OnClick(Owner&& owner, Handler handler) const {
    if constexpr (std::is_base_of_v<Referable, std::remove_cvref_t<Owner>>) {
      m_Component->onClick.Add(&owner, std::move(handler));
    } else {
      m_Component->onClick.Add(owner, std::move(handler));
    }
    return *this;
  }

 private:
  T* m_Component;
};

struct DialogParts {
  Widget root;  ///< Show and hide this.
  Handle<Image> card;
  Widget header;  ///< A row with the medallion and the title, to which a close button can be added.
  Handle<Text> title;
};

struct ScrollParts {
  Handle<ScrollView> view;
  Widget content;
};

/// Treats an existing object as a widget, such as the root of a template.
inline Widget On(SceneObject& object) { return Widget(object.GetOrAdd<UiRect>()); }

/// A scaled overlay that covers the screen.
Handle<Canvas> Screen(SceneObject& parent, std::string name, theme::Depth depth);
/// A canvas in the world, `size` units large and `metresWide` wide, that is read when looking along its +Z.
Handle<Canvas> Sign(SceneObject& parent, std::string name, Vec2 size, float metresWide, Vec3 localPosition = {});

/// Gives an object the looks and the layout of `Node::Card`.
Handle<Image> AsCard(SceneObject& object);
/// Makes an object a button with the looks of that style. Pressing it darkens and dips it; disabling it greys it.
Handle<Button> AsButton(SceneObject& object, const theme::ButtonStyle& style);
/// Changes the style of one of the kit's buttons, such as a tab that becomes the chosen one.
void Restyle(Button& button, const theme::ButtonStyle& style);
/// The caption of one of the kit's buttons, or null.
Text* CaptionOf(const Button& button);

/// The keyboard that shows while a field is being edited. Every scene with a field needs one.
void BuildKeyboard(SceneObject& parent);

}  // namespace aisle::ui
