#pragma once

#include <array>
#include <vector>

#include "content/art/building/sign_sheet.h"
#include "content/art/kit/shape.h"
#include "content/art/store_plan.h"

namespace aisle::art {

/// What a surface is made of; each has one material.
enum class Finish { Plain, Printed, Wallpaper, Flooring, Ceiling, Blockwork, Paving, Glowing, Glass, Count };

/// A soft shadow on the ground.
struct Blot {
  Vec3 centre;
  float width = 1;
};

/// A part of the world that stands still: what is seen of it, and what is bumped into.
/// Parts are modelled facing -Z, and then added to larger ones, so that a whole area is drawn in a few calls.
class Scenery {
 public:
  Shape& operator[](Finish finish) { return m_Shapes[static_cast<size_t>(finish)]; }
  const Shape& operator[](Finish finish) const { return m_Shapes[static_cast<size_t>(finish)]; }
  Shape& Plain() { return (*this)[Finish::Plain]; }

  /// A picture of the sign sheet, in its own proportions.
  Piece Picture(Print print, Vec3 centre, float width);
  /// The same on a board that stands out from a wall at `onWall`.
  void Framed(Print print, Vec3 onWall, float width, Color frame);
  /// Solids stay boxes along the axes, so turn what has them by right angles only.
  void Add(const Scenery& part, plan::Spot spot = {});

  void AddSolid(Vec3 from, Vec3 to) { solids.push_back({glm::min(from, to), glm::max(from, to)}); }

  std::vector<Bounds> solids;
  std::vector<Bounds> screens;  ///< Upright rectangles that hide what is behind them.
  std::vector<Blot> blots;

 private:
  std::array<Shape, static_cast<size_t>(Finish::Count)> m_Shapes;
};

/// The sides of a thing that is fixed to a wall behind it.
inline constexpr unsigned kOffWall = kAllSides & ~kBackSide;
/// The sides of a thing that stands on the ground.
inline constexpr unsigned kOffGround = kAllSides & ~kBottomSide;
/// So high that nothing can be thrown over it.
inline constexpr float kOutOfReach = 30;

/// A rectangle of the plane at `z`, facing -Z, in cells of about `cell` metres.
Piece Sheet(Shape& shape, Rect area, float z, Color color, float cell = 100);
/// A rectangle of the plan at a height, facing up.
Piece Ground(Shape& shape, Rect area, float height, Color color, float cell = 100);
/// The sides and the head of a frame around an opening, from `front` to `back` along Z.
void Surround(Shape& shape, Rect opening, float width, FloatRange depth, Color color);
/// What is left of a wall without its openings, which are listed from left to right.
std::vector<Rect> AroundOpenings(Rect wall, const std::vector<Rect>& openings);
/// A sloping canvas in stripes with a scalloped edge, fixed to the wall at z = 0.
void Awning(Shape& shape, FloatRange span, float top, Color stripe);

}  // namespace aisle::art
