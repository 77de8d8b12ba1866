/*
 * Works out the colour and the height of a surface at one point of the unit square. FindPattern
 * turns a name into one of the functions here, and the caller then samples it point by point; the
 * functions keep no state of their own. A typical pattern asks CellAt which tile the point lies
 * in, tints the tile by a hash of its index, and lets Jointed blend in the joint and set the
 * height. Tile counts are whole numbers, so the pattern meets itself where 0 and 1 touch.
 */
#include "content/art/decor/patterns.h"

#include "content/art/kit/painter.h"
#include "content/art/kit/palette.h"

namespace aisle::art {
namespace {

// The width of the ramp in Beyond, in texture units: 4 mm on a surface that repeats after 2
// metres. The ramp is centred, so Beyond gives 0.5 exactly on the edge.
constexpr float kEdgeSoftness = 0.002f;

/// 0 up to `edge` and 1 beyond it, without jagged steps.
float Beyond(float edge, float value) { return Clamp01((value - edge) / kEdgeSoftness + 0.5f); }

// With noise from 0 to 1 the brightness stays within half of `amount` either way: 0.16 gives
// factors from 0.92 to 1.08.
Color Varied(Color color, float amount, float noise) { return color.Shaded(1 + amount * (noise - 0.5f)); }

// Truncating to whole grains gives all points of one small square the same value. `grains` is the
// number of squares along each side.
float Speckle(Vec2 uv, float grains) { return Hash(Vec2i(uv * grains), 7); }

/// Where a point lies among tiles.
struct Cell {
  // Wrapped to the tile count, so a tile cut by the texture's border has the same index, and so
  // the same hash, on both sides.
  Vec2i index;
  Vec2 offset;   ///< From the tile's centre, in texture units.
  // The distance to the nearest side: 0 on the side itself, largest in the middle.
  float toEdge;  ///< In texture units.
};

/// Each row is shifted against the last by `stagger` tiles.
Cell CellAt(Vec2 uv, Vec2i count, float stagger = 0) {
  Vec2 point = uv * Vec2(count);
  // The shift over the whole height, count.y * stagger, has to be a whole number of tiles, or the
  // rows no longer meet at the seam: 12 rows at 0.5 shift by 6, 8 rows at 0.375 by 3.
  point.x += std::floor(point.y) * stagger;
  // Dividing by the count leads back from tile units to texture units, so joints are equally wide
  // on both sides of an oblong tile.
  const Vec2 offset = (glm::fract(point) - 0.5f) / Vec2(count);
  const Vec2 toEdges = 0.5f / Vec2(count) - glm::abs(offset);
  return {Vec2i(point) % count, offset, std::min(toEdges.x, toEdges.y)};
}

// The colour changes at `halfJoint`, but the height goes on rising to 2.5 times that, which rounds
// the tile's rim. With 0.003 the face's colour starts around 0.003 and full height is reached at
// 0.0075. Each neighbour draws its own half of the joint.
Texel Jointed(const Cell& cell, Color face, Color joint, float halfJoint) {
  return {Lerp(joint, face, Beyond(halfJoint, cell.toEdge)), InverseLerp(0, halfJoint * 2.5f, cell.toEdge)};
}

// The board's hash sets its shade and also shifts the noise, so the grain breaks off at a joint
// instead of running on into the next board.
Color Grained(Vec2 uv, const Cell& board, Color wood) {
  const float tone = Hash(board.index);
  return Varied(Varied(wood, 0.16f, tone), 0.16f, Noise(uv + tone, {4, 96}));
}

// Walls.

Texel Plaster(Vec2 uv) {
  // One noise value drives both tint and height, so the darker strokes are also the lower ones.
  const float stroke = Noise(uv, {24, 24});
  return {Varied(palette::kWarmWhite, 0.012f, stroke), 0.95f + 0.05f * stroke};
}

Texel MintStripes(Vec2 uv) {
  // The absolute value mirrors the column about its middle, so the single pinstripe below appears
  // on both sides of the stripe. A column is 0.125 wide: the stripe takes the middle 0.06, and the
  // pinstripes lie 0.038 from the middle.
  const float across = std::abs(CellAt(uv, {8, 1}).offset.x);
  const Color stripe = Lerp(Color::Hex(0xB5DCC3), palette::kCream, Beyond(0.03f, across));
  const float pinstripe = 1 - Beyond(0.0015f, std::abs(across - 0.038f));
  return {Lerp(stripe, Color::Hex(0x7DBB98), pinstripe), 1 - 0.08f * pinstripe};
}

Texel MetroTiles(Vec2 uv) {
  const Cell cell = CellAt(uv, {6, 12}, 0.5f);
  return Jointed(cell, Varied(Color::Hex(0xB4D8E6), 0.07f, Hash(cell.index)), Color::Hex(0xF6F8F6), 0.003f);
}

Texel Brick(Vec2 uv) {
  const Cell cell = CellAt(uv, {7, 20}, 0.5f);
  const Color clay = Lerp(Color::Hex(0xC4694A), Color::Hex(0xDE9168), Hash(cell.index));
  return Jointed(cell, Varied(clay, 0.08f, Speckle(uv, 128)), Color::Hex(0xEADFCE), 0.0035f);
}

Texel LemonGrove(Vec2 uv) {
  const Cell cell = CellAt(uv, {5, 6}, 0.5f);
  // Odd rows are mirrored, so the lemons lean left and right in turn. The row count is even, which
  // keeps the alternation going across the seam.
  const Vec2 at(cell.index.y % 2 == 0 ? cell.offset.x : -cell.offset.x, cell.offset.y);
  // A turn by about 37 degrees; 0.8 and 0.6 are its cosine and sine, so lengths stay as they are.
  const Vec2 slanted(at.x * 0.8f + at.y * 0.6f, at.y * 0.8f - at.x * 0.6f);
  // Stretching one axis before measuring turns the circle into an ellipse, here 0.034 by about
  // 0.025 in half-axes. The leaf works the same way, and the lemon is blended last, so it covers
  // the leaf where they overlap.
  const float lemon = 1 - Beyond(0.034f, glm::length(slanted * Vec2(1, 1.35f)));
  const float leaf = 1 - Beyond(0.02f, glm::length((at - Vec2(-0.012f, -0.038f)) * Vec2(1, 2.3f)));
  const Color paper = Lerp(Color::Hex(0xFFF6D6), Color::Hex(0x74B678), leaf);
  return {Lerp(paper, Color::Hex(0xF9D34F), lemon), 0.94f + 0.06f * std::max(lemon, leaf)};
}

Texel OakSlats(Vec2 uv) {
  // Swapping the axes lets boards and grain, which run along X, stand upright.
  const Vec2 upright(uv.y, uv.x);
  Cell slat = CellAt(upright, {1, 14});
  // A slat spans the whole texture, so its ends are no real edges. Measuring the long sides alone
  // avoids a joint across the slats at the seam.
  slat.toEdge = 0.5f / 14 - std::abs(slat.offset.y);
  return Jointed(slat, Grained(upright, slat, Color::Hex(0xDDB47E)), Color::Hex(0x7A5738), 0.005f);
}

// Floors.

Texel PaleTiles(Vec2 uv) {
  const Cell cell = CellAt(uv, {4, 4});
  const Color glaze = Varied(Color::Hex(0xE2DED3), 0.06f, Hash(cell.index, 3));
  return Jointed(cell, Varied(glaze, 0.025f, Speckle(uv, 256)), Color::Hex(0xB4AE9F), 0.0026f);
}

Texel Chequers(Vec2 uv) {
  const Cell cell = CellAt(uv, {4, 4});
  // Both counts are even, so the colours still alternate across the seam.
  const Color glaze = (cell.index.x + cell.index.y) % 2 == 0 ? Color::Hex(0x5C9C7C) : Color::Hex(0xF1EAD8);
  return Jointed(cell, Varied(glaze, 0.03f, Speckle(uv, 256)), Color::Hex(0xB9C2AE), 0.0015f);
}

Texel OakBoards(Vec2 uv) {
  const Cell board = CellAt(uv, {2, 10}, 0.4f);
  return Jointed(board, Grained(uv, board, Color::Hex(0xCF9F66)), Color::Hex(0x8B6040), 0.0015f);
}

Texel Terrazzo(Vec2 uv) {
  constexpr Color kChips[] = {Color::Hex(0xE59A66), Color::Hex(0x6FA58A), Color::Hex(0xA9A399), Color::Hex(0xFFFFFF)};
  const Cell cell = CellAt(uv, {26, 26}, 0.5f);
  // Moves the chip's centre by up to 0.008 either way from the middle of its cell.
  const Vec2 at = cell.offset - (Vec2(Hash(cell.index, 1), Hash(cell.index, 2)) - 0.5f) * 0.016f;
  // The larger of two skewed distances outlines a four-sided chip; one of the slants differs from
  // chip to chip.
  const float reach = std::max(std::abs(at.x + at.y * (Hash(cell.index, 3) - 0.5f)), std::abs(at.y - at.x * 0.4f));
  // The factor 3.99 keeps the index at 3 or less even for a hash of exactly 1.
  const Color chip = kChips[static_cast<int>(Hash(cell.index, 4) * 3.99f)];
  const Color stone = Lerp(chip, Color::Hex(0xEEE2D6), Beyond(0.002f + 0.006f * Hash(cell.index, 5), reach));
  // The joints come from a coarser grid of 2 by 2 slabs, and the chips leave the height alone.
  return Jointed(CellAt(uv, {2, 2}), stone, Color::Hex(0xC9AE74), 0.0015f);
}

Texel Terracotta(Vec2 uv) {
  const Cell cell = CellAt(uv, {5, 5});
  // The sum of both offsets is 0.2 at a corner of the tile, so this is negative in a diamond
  // around each corner. At (0.09, 0.09) it is 0.2 - 0.18 - 0.035 = -0.015: inside the inset, which
  // the four tiles around the corner share.
  const float toInset = 0.2f - std::abs(cell.offset.x) - std::abs(cell.offset.y) - 0.035f;
  const Color clay = Varied(Varied(Color::Hex(0xD2825A), 0.12f, Hash(cell.index)), 0.08f, Noise(uv, {20, 20}));
  if (toInset < 0) return Jointed({{}, {}, -toInset}, Color::Hex(0x3F7F8C), Color::Hex(0xEBDCC4), 0.003f);
  // Clay ends at the tile's own side or at the inset, whichever is nearer. Jointed reads nothing
  // but `toEdge`, so index and offset stay empty.
  return Jointed({{}, {}, std::min(cell.toEdge, toInset)}, clay, Color::Hex(0xEBDCC4), 0.003f);
}

Texel Slate(Vec2 uv) {
  const Cell cell = CellAt(uv, {2, 4}, 0.5f);
  const float tone = Hash(cell.index);
  const Color stone = Varied(Varied(Color::Hex(0x74838F), 0.14f, tone), 0.2f, Noise(uv + tone, {6, 14}, 3));
  return Jointed(cell, stone, Color::Hex(0xB7BFC4), 0.002f);
}

// Ceilings.

Texel Panels(Vec2 uv) {
  return Jointed(CellAt(uv, {2, 2}), Varied(Color::Hex(0xFDFCF8), 0.02f, Speckle(uv, 170)), Color::Hex(0xD2D1CA),
                 0.006f);
}

Texel PineBoards(Vec2 uv) {
  const Cell board = CellAt(uv, {1, 8}, 0.375f);
  return Jointed(board, Grained(uv, board, Color::Hex(0xE9CB9A)), Color::Hex(0xA98252), 0.003f);
}

Texel Coffers(Vec2 uv) {
  const Cell cell = CellAt(uv, {2, 2});
  const Color moulding = Lerp(palette::kCream, Color::Hex(0xD9CDAE), Beyond(0.035f, cell.toEdge));
  // From the beams at the cell's edge the height falls from 1 to 0.5, so the green field lies
  // deeper than its frame.
  return {Lerp(moulding, Color::Hex(0x8FC2A4), Beyond(0.055f, cell.toEdge)),
          1 - 0.5f * InverseLerp(0.035f, 0.055f, cell.toEdge)};
}

Texel PressedCopper(Vec2 uv) {
  const Cell cell = CellAt(uv, {3, 3});
  // The cosine swings the radius eight times per turn, between 0.06 and 0.11, which draws a
  // rosette of eight petals.
  const float petals = 0.085f + 0.025f * std::cos(8 * std::atan2(cell.offset.y, cell.offset.x));
  const float radius = glm::length(cell.offset);
  // The distance to the nearest of three lines: the rosette, a small ring and a square frame near
  // the cell's edge. All three share one ridge profile below.
  const float ridge = std::min({std::abs(radius - petals), std::abs(radius - 0.025f), std::abs(cell.toEdge - 0.02f)});
  const float relief = 1 - InverseLerp(0.002f, 0.01f, ridge);
  return {Lerp(Color::Hex(0xD9966A), Color::Hex(0xF6CFA4), relief), 0.7f + 0.3f * relief};
}

Texel SummerSky(Vec2 uv) {
  const float cloud = glm::smoothstep(0.42f, 0.68f, Noise(uv, {3, 3}, 3, 5));
  return {Lerp(Color::Hex(0xA9DAFA), kWhite, cloud), 0.9f + 0.1f * cloud};
}

Texel LoftGrid(Vec2 uv) {
  const Cell cell = CellAt(uv, {8, 8});
  // Beyond 0.01 from the cell's edge lies the open gap, darker and lower than the bars.
  const float gap = Beyond(0.01f, cell.toEdge);
  return {Lerp(Color::Hex(0x9AA5AA), Color::Hex(0x465158), gap), 1 - 0.6f * gap};
}

// Outdoors and backstage.

Texel Paving(Vec2 uv) {
  const Cell cell = CellAt(uv, {3, 4}, 0.5f);
  const Color stone = Varied(Color::Hex(0xD0C9BC), 0.08f, Hash(cell.index, 2));
  return Jointed(cell, Varied(stone, 0.04f, Speckle(uv, 256)), Color::Hex(0xADA698), 0.003f);
}

Texel Blockwork(Vec2 uv) {
  const Cell cell = CellAt(uv, {4, 8}, 0.5f);
  return Jointed(cell, Varied(Color::Hex(0xF2F1EC), 0.04f, Hash(cell.index)), Color::Hex(0xD5D4CD), 0.003f);
}

// The names are matched exactly, so a new pattern needs a function above and an entry here.
constexpr std::pair<std::string_view, Pattern> kPatterns[] = {
    {"plaster", Plaster},        {"mint-stripes", MintStripes},
    {"metro-tiles", MetroTiles}, {"brick", Brick},
    {"lemon-grove", LemonGrove}, {"oak-slats", OakSlats},
    {"pale-tiles", PaleTiles},   {"chequers", Chequers},
    {"oak-boards", OakBoards},   {"terrazzo", Terrazzo},
    {"terracotta", Terracotta},  {"slate", Slate},
    {"panels", Panels},          {"pine-boards", PineBoards},
    {"coffers", Coffers},        {"pressed-copper", PressedCopper},
    {"summer-sky", SummerSky},   {"loft-grid", LoftGrid},
    {"paving", Paving},          {"blockwork", Blockwork},
};

}  // namespace

Pattern FindPattern(std::string_view name) {
  for (const auto& [known, pattern] : kPatterns) {
    if (known == name) return pattern;
  }
  return nullptr;
}

}  // namespace aisle::art
