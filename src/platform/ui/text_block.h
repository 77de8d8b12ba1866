#pragma once

#include "platform/ui/rich_text.h"
#include "platform/ui/ui_rect.h"

namespace aisle {

/// Measures styled characters, breaks them into lines and fits those into a rectangle.
class TextBlock {
 public:
  /// The height of an inline sprite, in ems.
  static constexpr float kSpriteHeight = 1.1f;

  struct Options {
    FontFace face = FontFace::Regular;
    float fontSize = 0;
    float smallestScale = 1;
    float lineSpacing = 1;
    std::array<Align, 2> align{};
    bool wrap = false;
    bool ellipsis = false;
  };
  struct Placed {
    StyledCharacter character;
    Vec2 pen{};  ///< From the rectangle's bottom left corner; for a sprite, its own bottom left corner.
    float advance = 0;
  };

  TextBlock(std::vector<StyledCharacter> characters, const Options& options);

  const std::vector<StyledCharacter>& Characters() const { return m_Characters; }
  WidthNeed Width() const;
  float Height(float width) const { return HeightOf(Break(width)); }

  /// Does nothing for the size that it was last fitted to. The four below tell the result.
  void Fit(Vec2 size);
  const std::vector<Placed>& Result() const { return m_Placed; }
  float Scale() const { return m_Scale; }
  bool Overflows() const { return m_Overflows; }
  /// Where the first line begins, even if it is empty.
  float StartX() const { return m_StartX; }

 private:
  struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0;
    float fontSize = 0;
    bool cut = false;
  };
  using Lines = std::vector<Line>;

  Lines Break(float width) const;
  Line MakeLine(size_t first, size_t end) const;
  float HeightOf(const Line& line) const { return line.fontSize * (m_Metrics.ascent + m_Metrics.descent); }
  float HeightOf(const Lines& lines) const;
  bool Fits(const Lines& lines, Vec2 room) const;
  void Cut(Lines& lines, Vec2 room) const;
  StyledCharacter EllipsisFor(const Line& line) const;
  void Place(const Lines& lines, Vec2 room);
  void Put(StyledCharacter character, Vec2 pen, float advance);

  Options m_Options;
  FontMetrics m_Metrics;
  std::vector<StyledCharacter> m_Characters;
  std::vector<float> m_Advances;
  std::vector<Placed> m_Placed;
  std::optional<Vec2> m_FittedTo;
  float m_Scale = 1;
  float m_StartX = 0;
  bool m_Overflows = false;
};

}  // namespace aisle
