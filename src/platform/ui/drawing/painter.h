#pragma once

#include <span>

#include "platform/ui/drawing/atlas.h"
#include "platform/ui/drawing/ui_mesh.h"
#include "platform/ui/image.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/walk.h"

namespace aisle {

struct RoundedRect {
  Rect rect{};
  CornerRadii radii;
};

/// The points whose product with `normal` is at least `offset`.
struct HalfPlane {
  Vec2 normal{};
  float offset = 0;
};

/// A gradient and a sprite, both laid over `area`.
struct Brush {
  Color top;
  Color bottom;
  Rect area{};
  Sprite sprite{};
  Vec2 tileSize{};
};

/// Turns shapes and characters into triangles, in pixels. Round corners, soft edges, shadows and clips are all
/// geometry, so that a pixel costs at most one texture read.
class UiPainter {
 public:
  /// `onPixelGrid`: its pixels are the screen's. Those of a canvas in the world only have about that size.
  UiPainter(UiMesh& mesh, UiAtlas& atlas, float pixelsPerUnit, bool onPixelGrid)
      : m_Mesh(mesh), m_Atlas(atlas), m_PixelsPerUnit(pixelsPerUnit), m_OnPixelGrid(onPixelGrid) {}

  /// What follows is given in that rectangle's space.
  void Begin(const UiWalk::State& state);
  /// Moved to whole pixels, where that makes its edges crisp.
  Rect Snapped(const Rect& rect) const;
  /// Only what lies in all of them is drawn.
  void SetCuts(std::vector<HalfPlane> cuts);

  void Fill(const RoundedRect& shape, float inset, const Brush& brush);
  void Band(const RoundedRect& shape, float width, const Brush& brush);
  /// `covered`: the shape itself will be drawn opaque, so the shadow's middle is left out.
  void DropShadow(const RoundedRect& shape, const Shadow& shadow, bool covered);
  /// `effect` is in canvas units.
  void Character(const StyledCharacter& character, Vec2 pen, Color color, GlyphEffect effect);

 private:
  struct Point {
    Vec2 position{};
    Vec2 uv{};
    Color color;
  };
  using Contour = std::vector<Point>;
  /// A brush, with the place of its sprite in the texture.
  struct Paint {
    const Brush& brush;
    Rect uv{};
    UiMesh::Batch batch{};
  };

  Paint Prepare(const Brush& brush);
  bool Hidden(const Rect& rect) const { return m_Scale <= 0 || !BoundsOf(m_State.map, rect).Overlaps(m_State.clip); }
  /// Half the width of a shape's soft edge, or 0 if it needs none.
  float Feather(const RoundedRect& shape) const;
  /// Clockwise from the top right corner. All insets of a shape have the same number of points.
  Contour Trace(const RoundedRect& shape, float inset, float opacity, const Paint& paint, float spread = 0) const;
  Point Shade(Vec2 local, float opacity, const Paint& paint) const;
  void FillInside(const Contour& contour, const UiMesh::Batch& batch);
  void FillBetween(const Contour& outer, const Contour& inner, const UiMesh::Batch& batch);
  void Triangle(const Point& a, const Point& b, const Point& c, UiMesh::Batch batch);
  static Contour Clipped(const Contour& polygon, const HalfPlane& plane);

  UiMesh& m_Mesh;
  UiAtlas& m_Atlas;
  float m_PixelsPerUnit;
  bool m_OnPixelGrid;
  UiWalk::State m_State;
  std::vector<HalfPlane> m_Cuts;
  float m_Scale = 1;       ///< Pixels to a unit of the current rectangle.
  bool m_Aligned = false;  ///< It is on the pixel grid, neither turned nor scaled.
};

}  // namespace aisle
