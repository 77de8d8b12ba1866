/*
 * Builds the kit's containers and visible pieces by adding child objects and handing back handles
 * to them. Nearly everything starts from Group, which makes a bare child, or from Swatch, which
 * adds a coloured image to one; the richer pieces then chain layout, size and colour onto that. A
 * handle only points at its component, so chained calls change the same object. Where a piece
 * consists of nested objects, the handle returned may be that of an inner one.
 */
#include "content/screens/kit/widget.h"

namespace aisle::ui {

using namespace theme;

Handle<Canvas> Screen(SceneObject& parent, std::string name, Depth depth) {
  SceneObject& object = parent.AddChild(std::move(name));
  // The position in Depth becomes the canvas's order, so reordering that enum restacks the
  // overlays: Dialogs is 8 and Keyboard 9, which puts the pads over a dialog.
  auto& canvas = object.Add<Canvas>(CanvasMode::Overlay, static_cast<int>(depth));
  object.Add<CanvasScaler>(kSmallestCanvas);
  return Handle(canvas);
}

Handle<Canvas> Sign(SceneObject& parent, std::string name, Vec2 size, float metresWide, Vec3 localPosition) {
  // One scale serves all axes, so the height follows from the width: 1280x720 units at 0.64 metres
  // wide give 0.0005 metres a unit and a height of 0.36. The width in units must not be zero.
  SceneObject& object = parent.AddChild(std::move(name), localPosition).SetLocalScale(Vec3(metresWide / size.x));
  return Handle(object.Add<Canvas>(CanvasMode::World)).Size(size.x, size.y);
}

Handle<Image> AsCard(SceneObject& object) {
  // Reuses an image that the object already has, so an existing object can be turned into a card.
  auto& surface = object.GetOrAdd<Image>().SetShadow(kCardShadow);
  return Handle(surface).Filled(kSurface, kCardRadius).AsColumn().Padding(kPad).BlockTouches();
}

Widget Node::Group(std::string name) const { return On(m_Object->AddChild(std::move(name))); }

Widget Node::Row(float gap) const { return Group("Row").AsRow(gap); }

Widget Node::Column(float gap) const { return Group("Column").AsColumn(gap); }

Widget Node::Grid(float cellWidth, float gap) const { return Group("Grid").AsGrid(cellWidth, gap); }

Handle<Image> Node::Card() const { return AsCard(Group("Card").Object()); }

Handle<Image> Node::Well(Color color) const {
  return Swatch(color, kRadius).Named("Well").AsRow().Padding({kPad, kGap});
}

Handle<Image> Node::Plate() const {
  return Swatch(kGlass, kCardRadius).Named("Plate").AsRow(kGap).Padding({kPad, kGap});
}

DialogParts Node::Dialog(std::string title, std::string_view icon, float width) const {
  // The name takes a copy of the title, because the text is moved into the label only at the end.
  // The root starts visible, so a caller that wants the dialog closed at first must hide it.
  const auto root = Group(title).Stretch().Filled(kVeil).BlockTouches();
  const auto card = root.Card().AsColumn(kPad).Padding(kWidePad).Width(width).Pin(anchor::kCentre);
  card->SetShadow(kFloatingShadow);
  const auto header = card.Row(kPad);
  header.Medallion(icon, kButtonHeight, kBrand, kBrandTint);
  // The title grows, so a button added to the header later ends up at the right edge.
  return {root, card, header, header.Label(kTitle, std::move(title)).Grow().Fitted(kHeading.size)};
}

ScrollParts Node::Scroll(ScrollAxis axis) const {
  constexpr float kBarWidth = 6;
  const auto view = Handle(Group("Scroll").Add<ScrollView>(axis)).Grow();
  const bool vertical = axis == ScrollAxis::Vertical;
  const auto content = (vertical ? view.Column(kPad) : view.Row(kPad)).Named("Content").Padding(kPad);
  view->SetContent(*content);
  // The bar is a child of the view and not of the content, so it isn't part of the column or row
  // that scrolls.
  const auto bar = view.Group("Bar");
  if (vertical) {
    // A strip 6 units wide, from 8 to 2 units inside the right edge, and 8 short of the top and
    // bottom. The other branch lays the same strip along the bottom edge.
    bar->SetAnchors({1, 0}, {1, 1}).SetOffsets({-kBarWidth - 2, kGap}, {-2, -kGap});
  } else {
    bar->SetAnchors({0, 0}, {1, 0}).SetOffsets({kGap, 2}, {-kGap, kBarWidth + 2});
  }
  view->SetBar(bar.Swatch(kInk.WithAlpha(0.25f), Image::kRound).Stretch().GetRect());
  return {view, content};
}

Widget Node::Spacer() const { return Group("Spacer").Grow(); }

Handle<Image> Node::Divider() const { return Swatch(kLine).Named("Divider").Height(2); }

Handle<Text> Node::Label(const TextStyle& style, std::string text) const {
  auto& label = Group("Label").Add<Text>();
  label.SetFace(style.face).SetFontSize(style.size).SetText(std::move(text)).SetColor(style.color);
  return Handle(label);
}

Handle<Text> Node::Paragraph(const TextStyle& style, std::string text) const {
  const auto label = Label(style, std::move(text));
  label->SetWrap();
  return label;
}

Handle<Text> Node::Icon(std::string_view name, float size, Color color) const {
  const auto icon = Label({FontFace::Icons, size, color}).Named("Icon").Size(size, size).Centred();
  icon->SetIcon(name);
  return icon;
}

Handle<Image> Node::Medallion(std::string_view icon, float size, Color ink, Color disc) const {
  const auto medallion = Swatch(disc, Image::kRound).Named("Medallion").Size(size, size);
  // The pictogram takes 58% of the disc, in whole units: a disc of 56 gives 32.48, rounded to 32.
  medallion.Icon(icon, std::round(size * 0.58f), ink);
  return medallion;
}

Handle<Text> Node::Chip(std::string text, Color ink, Color fill) const {
  const auto pill = Swatch(fill, Image::kRound).Named("Chip").AsRow(kGap / 2).Padding({1.5f * kGap, kGap / 2});
  return pill.Centred().Label(kCaption.In(ink), std::move(text));
}

Handle<Text> Node::Fact(std::string caption, const TextStyle& style) const {
  const auto row = Row(kPad);
  // The growing caption pushes the value to the right edge, and is the one that shrinks when room
  // is short.
  row.Label(kBody.In(kMutedInk), std::move(caption)).Grow().Fitted();
  return row.Label(style).Aligned(Align::End);
}

Handle<Image> Node::Picture(Vec2 size, Sprite sprite) const {
  const auto picture = Swatch(kWhite).Named("Picture").Size(size.x, size.y);
  picture->SetKeepAspect().SetSprite(std::move(sprite));
  return picture;
}

Handle<Image> Node::Swatch(Color color, CornerRadii radius) const {
  return Handle(Group("Swatch").Add<Image>()).Filled(color, radius);
}

Handle<Image> Node::ProgressBar(Color fill, Color track, float height) const {
  // The second Swatch is called on the track, so from there on the chain, and the handle returned,
  // concern the fill.
  const auto bar = Swatch(track, Image::kRound).Named("Progress").Height(height).Swatch(fill, Image::kRound).Stretch();
  bar->SetFillMode(FillMode::Horizontal).SetFillAmount(0);
  return bar;
}

}  // namespace aisle::ui
