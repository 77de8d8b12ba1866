#pragma once

#include "platform/rendering/texture.h"
#include "platform/ui/ui_rect.h"

namespace aisle {

/// `Horizontal` fills from the left, `Vertical` from the bottom, `Radial` clockwise from the top.
enum class FillMode { None, Horizontal, Vertical, Radial };

struct CornerRadii {
  constexpr CornerRadii(float all = 0) : CornerRadii(all, all, all, all) {}
  constexpr CornerRadii(float tl, float tr, float br, float bl)
      : topLeft(tl), topRight(tr), bottomRight(br), bottomLeft(bl) {}
  bool operator==(const CornerRadii&) const = default;

  float topLeft, topRight, bottomRight, bottomLeft;
};

/// A rounded rectangle of one colour, a gradient or a sprite, which the colour tints.
class Image final : public Graphic {
 public:
  /// A corner radius that makes a pill or a circle at any size.
  static constexpr float kRound = 1e6f;

  const Sprite& GetSprite() const { return m_Sprite; }
  Image& SetSprite(Sprite sprite);
  /// The sprite keeps its proportions, centred in the rectangle.
  Image& SetKeepAspect(bool keep = true);
  /// The sprite, which must wrap, repeats at this size. 0 stretches it.
  Image& SetTileSize(Vec2 size);
  /// The colour runs from the image's own at the top to this at the bottom.
  Image& SetGradient(std::optional<Color> bottom);
  Image& SetCornerRadius(CornerRadii radii);
  /// Inside the edge.
  Image& SetBorder(float width, Color color);
  /// Draws only a band this wide along the edge, in the image's colour; with `kRound`, a ring. 0 draws it all.
  Image& SetRing(float width);
  Image& SetShadow(const Shadow& shadow);
  Image& SetFillMode(FillMode mode);
  float FillAmount() const { return m_FillAmount; }
  /// Clamped to [0, 1].
  Image& SetFillAmount(float amount);

 private:
  WidthNeed ContentWidth() override;
  float ContentHeight(float width) override;
  void Paint(UiPainter& painter, const Rect& area) override;
  void PaintWhole(UiPainter& painter, const Rect& shape, const Rect& picture) const;

  Sprite m_Sprite;
  std::optional<Color> m_Gradient;
  CornerRadii m_Radii;
  Shadow m_Shadow;
  Color m_BorderColor = kClear;
  Vec2 m_TileSize{};
  float m_BorderWidth = 0;
  float m_RingWidth = 0;
  float m_FillAmount = 1;
  FillMode m_FillMode = FillMode::None;
  bool m_KeepAspect = false;
};

}  // namespace aisle
