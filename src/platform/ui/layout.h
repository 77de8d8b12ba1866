#pragma once

#include "platform/ui/ui_rect.h"

namespace aisle {

enum class LayoutKind {
  Row,     ///< Left to right, centred vertically.
  Column,  ///< Top to bottom, stretched to the width.
  Grid,    ///< Equal cells in lines, which share the width.
  Wrap,    ///< Left to right at their own sizes, on as many lines as it takes.
  Stack    ///< On top of each other, stretched both ways.
};

/// Places the active children of its rectangle, and gives the rectangle their size unless it has another.
/// Stretching never overrides a child's fixed size; such a child is centred.
class Layout final : public UiElement {
 public:
  explicit Layout(LayoutKind kind = LayoutKind::Column, float spacing = 0, Insets padding = {});

  LayoutKind Kind() const { return m_Kind; }
  /// Also resets the alignment to that kind's.
  Layout& SetKind(LayoutKind kind);
  Layout& SetPadding(Insets padding);
  Layout& SetSpacing(float spacing) { return SetSpacing(Vec2(spacing)); }
  Layout& SetSpacing(Vec2 spacing);
  /// Along a row, a column or a wrapped line, `Stretch` spreads the spare room between the children.
  Layout& SetAlign(Align horizontal, Align vertical);
  Align HorizontalAlign() const { return m_Align[0]; }
  Align VerticalAlign() const { return m_Align[1]; }
  /// Of a grid. With 0, as many as fit at the cell's width.
  Layout& SetColumns(int columns);
  /// Of a grid: the least width and the height of a cell. 0 takes it from the children.
  Layout& SetCellSize(Vec2 size);

  void Relayout() { GetRect().Relayout(); }

 private:
  struct Item;
  using Items = std::vector<Item>;

  WidthNeed ContentWidth() override;
  float ContentHeight(float width) override;
  void PlaceChildren(Vec2 size) override;

  Vec2 PaddingSize() const { return {m_Padding.left + m_Padding.right, m_Padding.top + m_Padding.bottom}; }
  Items Gather();
  /// Each of these sizes and places the items, and gives the height that they need. The height may not be known yet.
  float Solve(Items& items, float width, std::optional<float> height) const;
  float SolveRow(Items& items, float width, std::optional<float> height) const;
  float SolveColumn(Items& items, float width, std::optional<float> height) const;
  float SolveStack(Items& items, float width, std::optional<float> height) const;
  float SolveGrid(Items& items, float width) const;
  float SolveWrap(Items& items, float width) const;
  float CellWidth(const Items& items) const;
  void Share(Items& items, int axis, float room) const;
  void LineUp(Item* first, Item* last, int axis, float room) const;
  void FitAcross(Item& item, int axis, float start, float room) const;
  static float MeasureHeights(Item* first, Item* last);

  LayoutKind m_Kind;
  Vec2 m_Spacing;
  Insets m_Padding;
  std::array<Align, 2> m_Align;
  int m_Columns = 0;
  Vec2 m_CellSize{};
};

}  // namespace aisle
