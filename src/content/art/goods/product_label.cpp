#include "content/art/goods/product_label.h"

#include "content/art/kit/painter.h"
#include "content/art/kit/palette.h"

namespace aisle::art {
namespace {

// All labels have one size, so that they can be drawn together.
constexpr float kTextureSize = 256;
constexpr float kFaceSize = 208;
constexpr float kMargin = 4;
const Rect kStripRoom{{0, 220}, {kFaceSize, kTextureSize}};
const Rect kBlank{{220, 0}, {kTextureSize, kTextureSize}};

Color InkOn(Color ground) {
  return 0.3f * ground.r + 0.6f * ground.g + 0.1f * ground.b > 0.66f ? palette::kInk : kWhite;
}

/// The largest rectangle of those proportions in the top left corner of `room`, less a margin against bleeding.
Rect FitInto(const Rect& room, Vec2 proportions) {
  const Vec2 scales = (room.Size() - 2 * kMargin) / proportions;
  return {room.min + kMargin, room.min + kMargin + proportions * std::min(scales.x, scales.y)};
}

/// Paints one product's face. Places are fractions of the face.
class FacePainter {
 public:
  FacePainter(Painter& painter, const ProductLook& look, Rect face) : m_Painter(painter), m_Look(look), m_Face(face) {}

  void Paint() {
    const bool wide = m_Face.Size().x > 1.25f * m_Face.Size().y;
    // A label that curves away is read only in its middle.
    const bool curved = m_Look.package >= Package::Bottle && m_Look.package <= Package::Tub;
    const float textWidth = curved ? 0.56f : 0.88f;
    Band(0, 1, Lerp(m_Look.color, kWhite, 0.14f), m_Look.color.Shaded(0.94f));
    Band(0, 0.2f, m_Look.accent, m_Look.accent);
    Band(0.95f, 1, m_Look.accent, m_Look.accent);
    Write(m_Look.brand, {0.5f, 0.105f}, {textWidth, 0.15f}, InkOn(m_Look.accent), Weight::Bold);
    if (wide && !curved) {
      Picture({0.23f, 0.57f}, std::min(0.32f * m_Face.Size().y, 0.2f * m_Face.Size().x));
      Name({0.71f, 0.57f}, {0.5f, 0.5f});
    } else {
      Picture({0.5f, 0.46f}, std::min(0.235f * m_Face.Size().y, 0.44f * m_Face.Size().x));
      Name({0.5f, 0.825f}, {textWidth, 0.23f});
    }
  }

 private:
  Vec2 At(Vec2 place) const { return m_Face.min + place * m_Face.Size(); }

  void Band(float top, float bottom, Color above, Color below) {
    const Vec2 from = At({0, top}) - Vec2(kMargin, top == 0 ? kMargin : 0);
    m_Painter.Gradient({from, At({1, bottom}) + Vec2(kMargin, bottom == 1 ? kMargin : 0)}, above, below);
  }

  void Write(std::string_view text, Vec2 place, Vec2 room, Color ink, Weight weight) {
    m_Painter.Text(text, At(place), room.y * m_Face.Size().y, ink, weight, room.x * m_Face.Size().x);
  }

  /// On two lines, if it has two words and one line would be small.
  void Name(Vec2 place, Vec2 room) {
    constexpr float kLetterWidth = 0.6f;
    const std::string_view name = m_Look.name;
    const Color ink = InkOn(m_Look.color);
    const Vec2 pixels = room * m_Face.Size();
    const size_t gap = name.rfind(' ');
    const float oneLineSize = pixels.x / (kLetterWidth * static_cast<float>(name.size()));
    if (gap == std::string_view::npos || oneLineSize > 0.5f * pixels.y) {
      Write(name, place, {room.x, room.y * 0.78f}, ink, Weight::Black);
      return;
    }
    const Vec2 line(0, room.y / 4);
    Write(name.substr(0, gap), place - line, {room.x, room.y / 2}, ink, Weight::Black);
    Write(name.substr(gap + 1), place + line, {room.x, room.y / 2}, ink, Weight::Black);
  }

  /// Each brand keeps to one kind of backing.
  void Picture(Vec2 place, float radius) {
    const Vec2 centre = At(place);
    const Color backing = Lerp(m_Look.color, kWhite, 0.85f);
    const size_t kind = (m_Look.brand.size() + static_cast<size_t>(m_Look.brand.front())) % 3;
    if (kind == 0) {
      m_Painter.Disc(centre, radius, backing);
    } else if (kind == 1) {
      m_Painter.Fill({centre - radius * 0.95f, centre + radius * 0.95f}, backing, radius * 0.35f);
    } else {
      constexpr int kPoints = 28;
      std::vector<Vec2> burst;
      for (int i = 0; i < kPoints; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kPoints;
        burst.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius * (i % 2 == 0 ? 1.08f : 0.9f));
      }
      m_Painter.Polygon(burst, backing);
    }
    m_Painter.Emoji(m_Look.picture, centre, radius * 1.5f);
  }

  Painter& m_Painter;
  const ProductLook& m_Look;
  Rect m_Face;
};

Rect InTexture(const Rect& pixels) { return {pixels.min / kTextureSize, pixels.max / kTextureSize}; }

}  // namespace

ProductLabel PaintProductLabel(const ProductLook& look, Vec2 faceSize, Vec2 stripSize) {
  const Rect face = FitInto({{0, 0}, Vec2(kFaceSize)}, faceSize);
  const Rect strip = FitInto(kStripRoom, stripSize);
  auto texture = Paint(Vec2i(kTextureSize), look.color, [look, face, strip](Painter& painter) {
    FacePainter(painter, look, face).Paint();
    painter.Fill(kStripRoom, look.accent);
    painter.Text(look.name, strip.Centre(), strip.Size().y * 0.7f, InkOn(look.accent), Weight::Black,
                 strip.Size().x * 0.9f);
    painter.Fill(kBlank, kWhite);
  });
  return {std::move(texture), InTexture(face), InTexture(strip), InTexture({kBlank.Centre(), kBlank.Centre()})};
}

}  // namespace aisle::art
