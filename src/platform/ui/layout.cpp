/*
 * Measures and places the children of a rectangle in a row, a column, a grid, wrapped lines or a
 * stack. ContentWidth tells the width need, ContentHeight the height at a given width, and
 * PlaceChildren writes the final slots and sizes. Each pass gathers fresh items, so no sizes are
 * carried from one to the next. Solve picks the method for the kind. Widths must be settled before
 * MeasureHeights runs, since a child's height is measured at its width.
 */
#include "platform/ui/layout.h"

#include <span>

namespace aisle {
namespace {

/// Keeps a rounding error from pushing the last child that fits onto the next line.
constexpr float kSlack = 0.01f;

// `Stretch` falls in with `Centre` at one half, so a stretched child that cannot fill its room
// ends up in the middle.
float Fraction(Align align) { return align == Align::Start ? 0 : (align == Align::End ? 1 : 0.5f); }

float Gaps(size_t count, float spacing) { return count > 1 ? static_cast<float>(count - 1) * spacing : 0; }

std::array<Align, 2> UsualAlignment(LayoutKind kind) {
  if (kind == LayoutKind::Row || kind == LayoutKind::Wrap) return {Align::Start, Align::Centre};
  return {Align::Stretch, kind == LayoutKind::Column ? Align::Start : Align::Stretch};
}

}  // namespace

/// A child while it is being placed. Positions run right and down from inside the padding.
struct Layout::Item {
  UiRect* rect = nullptr;
  Vec2 least{};
  Vec2 size{};
  Vec2 position{};
};

Layout::Layout(LayoutKind kind, float spacing, Insets padding)
    : m_Kind(kind), m_Spacing(spacing), m_Padding(padding), m_Align(UsualAlignment(kind)) {}

Layout& Layout::SetKind(LayoutKind kind) {
  ChangeLayout(m_Kind, kind);
  ChangeLayout(m_Align, UsualAlignment(kind));
  return *this;
}

Layout& Layout::SetPadding(Insets padding) {
  m_Padding = padding;
  Invalidate();
  return *this;
}

Layout& Layout::SetSpacing(Vec2 spacing) {
  ChangeLayout(m_Spacing, spacing);
  return *this;
}

Layout& Layout::SetAlign(Align horizontal, Align vertical) {
  ChangeLayout(m_Align, {horizontal, vertical});
  return *this;
}

Layout& Layout::SetColumns(int columns) {
  ChangeLayout(m_Columns, columns);
  return *this;
}

Layout& Layout::SetCellSize(Vec2 size) {
  ChangeLayout(m_CellSize, size);
  return *this;
}

WidthNeed Layout::ContentWidth() {
  const Items items = Gather();
  WidthNeed widest;
  WidthNeed line{Gaps(items.size(), m_Spacing.x), Gaps(items.size(), m_Spacing.x)};
  for (const Item& item : items) {
    widest = {std::max(widest.least, item.least.x), std::max(widest.preferred, item.size.x)};
    line = {line.least + item.least.x, line.preferred + item.size.x};
  }
  // A column or a stack needs only its widest child. A row cannot break, so its children add up; a
  // wrap can go down to one child per line, but prefers a single line.
  WidthNeed need = widest;
  if (m_Kind == LayoutKind::Row) need = line;
  if (m_Kind == LayoutKind::Wrap) need.preferred = line.preferred;
  if (m_Kind == LayoutKind::Grid) {
    const auto across = [&](float cell, size_t count) {
      return cell * static_cast<float>(count) + Gaps(count, m_Spacing.x);
    };
    // With no column count, the least is one column, and the preferred width has all children side
    // by side: three of 40 with a spacing of 10 ask for 140.
    need = {across(std::max(m_CellSize.x, widest.least), std::max(m_Columns, 1)),
            across(CellWidth(items), m_Columns > 0 ? m_Columns : items.size())};
  }
  return {need.least + PaddingSize().x, need.preferred + PaddingSize().x};
}

float Layout::ContentHeight(float width) {
  Items items = Gather();
  return Solve(items, width - PaddingSize().x, {}) + PaddingSize().y;
}

void Layout::PlaceChildren(Vec2 size) {
  Items items = Gather();
  Solve(items, size.x - PaddingSize().x, size.y - PaddingSize().y);
  for (const Item& item : items) {
    item.rect->m_Slot = item.position + Vec2(m_Padding.left, m_Padding.top);
    item.rect->Arrange(item.size);
  }
}

Layout::Items Layout::Gather() {
  Items items;
  for (const auto& child : GetRect().Children()) {
    if (child->m_IgnoreLayout) continue;
    const WidthNeed need = child->MeasureWidth();
    items.push_back({child, {need.least, 0}, {need.preferred, 0}});
  }
  return items;
}

float Layout::Solve(Items& items, float width, std::optional<float> height) const {
  // The grid and wrap methods take one trailing spacing off their result, which with no lines at
  // all would give a negative height.
  if (items.empty()) return 0;
  switch (m_Kind) {
    case LayoutKind::Row:
      return SolveRow(items, width, height);
    case LayoutKind::Column:
      return SolveColumn(items, width, height);
    case LayoutKind::Grid:
      return SolveGrid(items, width);
    case LayoutKind::Wrap:
      return SolveWrap(items, width);
    case LayoutKind::Stack:
      return SolveStack(items, width, height);
  }
  return 0;
}

float Layout::SolveRow(Items& items, float width, std::optional<float> height) const {
  Share(items, 0, width - Gaps(items.size(), m_Spacing.x));
  LineUp(items.data(), items.data() + items.size(), 0, width);
  const float tallest = MeasureHeights(items.data(), items.data() + items.size());
  for (Item& item : items) FitAcross(item, 1, 0, height.value_or(tallest));
  return tallest;
}

float Layout::SolveColumn(Items& items, float width, std::optional<float> height) const {
  for (Item& item : items) FitAcross(item, 0, 0, width);
  MeasureHeights(items.data(), items.data() + items.size());
  // Summed before Share changes the heights, so the result is what the content needs, not what it
  // was given.
  float needed = Gaps(items.size(), m_Spacing.y);
  for (const Item& item : items) needed += item.size.y;
  if (height) {
    Share(items, 1, *height - Gaps(items.size(), m_Spacing.y));
    LineUp(items.data(), items.data() + items.size(), 1, *height);
  }
  return needed;
}

float Layout::SolveStack(Items& items, float width, std::optional<float> height) const {
  for (Item& item : items) FitAcross(item, 0, 0, width);
  const float tallest = MeasureHeights(items.data(), items.data() + items.size());
  for (Item& item : items) FitAcross(item, 1, 0, height.value_or(tallest));
  return tallest;
}

float Layout::SolveGrid(Items& items, float width) const {
  // n cells take n widths and n - 1 gaps, so one spacing is added both above and below the
  // division. Width 350, cells of 100 and a spacing of 10 give 360 / 110, so 3 columns, and each
  // cell then widens to 110.
  const float fitting = (width + m_Spacing.x + kSlack) / std::max(1.f, CellWidth(items) + m_Spacing.x);
  const size_t columns = m_Columns > 0 ? m_Columns : static_cast<size_t>(std::max(1.f, fitting));
  const float cell = (width - Gaps(columns, m_Spacing.x)) / static_cast<float>(columns);
  float top = 0;
  for (size_t first = 0; first < items.size(); first += columns) {
    const auto line = std::span(items).subspan(first, std::min(columns, items.size() - first));
    for (size_t i = 0; i < line.size(); ++i) FitAcross(line[i], 0, static_cast<float>(i) * (cell + m_Spacing.x), cell);
    const float tallest = MeasureHeights(line.data(), line.data() + line.size());
    const float height = m_CellSize.y > 0 ? m_CellSize.y : tallest;
    for (Item& item : line) FitAcross(item, 1, top, height);
    top += height + m_Spacing.y;
  }
  return top - m_Spacing.y;
}

float Layout::SolveWrap(Items& items, float width) const {
  for (Item& item : items) item.size.x = std::min(item.size.x, std::max(width, item.least.x));
  float top = 0;
  Item* const end = items.data() + items.size();
  for (Item* first = items.data(); first != end;) {
    // The first child is taken without a test, so the loop moves on even when it is too wide. With
    // width 100, spacing 10 and children of 40, 40 and 30, the second brings the line to 90; the
    // third would make it 130 and starts the next line.
    Item* last = first + 1;
    for (float used = first->size.x; last != end; ++last) {
      used += m_Spacing.x + last->size.x;
      if (used > width + kSlack) break;
    }
    LineUp(first, last, 0, width);
    const float tallest = MeasureHeights(first, last);
    for (; first != last; ++first) FitAcross(*first, 1, top, tallest);
    top += tallest + m_Spacing.y;
  }
  return top - m_Spacing.y;
}

float Layout::CellWidth(const Items& items) const {
  float widest = 0;
  for (const Item& item : items) widest = std::max(widest, item.size.x);
  return m_CellSize.x > 0 ? m_CellSize.x : widest;
}

// `room` is without the gaps, which the callers take off first. Children with a positive m_Grow
// divide what the others leave; if the sizes are still too long together, all shrink towards their
// least.
void Layout::Share(Items& items, int axis, float room) const {
  std::vector<Item*> growing;
  float wanted = 0;
  float left = room;
  for (Item& item : items) {
    wanted += item.size[axis];
    if (item.rect->m_Grow > 0) {
      growing.push_back(&item);
    } else {
      left -= item.size[axis];
    }
  }

  // Each takes its share, but no less than its content while there is room for all. One that cannot drops out, and
  // the others share the rest.
  const bool roomy = wanted <= room + kSlack;
  while (!growing.empty()) {
    float weights = 0;
    for (const Item* item : growing) weights += item->rect->m_Grow;
    const auto share = [&](const Item* item) { return left * item->rect->m_Grow / weights; };
    const auto taken = [&](const Item* item) {
      return item->rect->Limited(axis, std::max(share(item), roomy ? item->size[axis] : item->least[axis]));
    };
    // Room 300 and two children of equal weight, with contents of 200 and 50 and no limits: each
    // share is 150, the first needs 200 and is settled, and the second then gets 100. Only one is
    // settled per round, because that changes the shares of the rest.
    auto next = std::ranges::find_if(growing, [&](const Item* item) { return taken(item) != share(item); });
    if (next == growing.end()) next = growing.begin();
    (*next)->size[axis] = taken(*next);
    left -= (*next)->size[axis];
    growing.erase(next);
  }

  float give = 0;
  for (const Item& item : items) give += item.size[axis] - item.least[axis];
  if (left >= -kSlack || give <= 0) return;
  // Each gives in proportion to what it can spare. Two children of 100 with a least of 60, in a
  // room of 160: 40 is missing and 80 can be given, so each goes half way, to 80.
  for (Item& item : items) item.size[axis] = Lerp(item.size[axis], item.least[axis], -left / give);
}

void Layout::LineUp(Item* first, Item* last, int axis, float room) const {
  const std::span line(first, last);
  float spare = room - Gaps(line.size(), m_Spacing[axis]);
  for (const Item& item : line) spare -= item.size[axis];
  const bool spread = m_Align[axis] == Align::Stretch;
  // Room 300 with three children of 60 and a spacing of 10 leaves 100 spare, so the gap grows to
  // 60 and the last child ends at 300. A lone child stays at the start.
  const float gap = m_Spacing[axis] + (spread ? std::max(0.f, spare) / std::max(1.f, Gaps(line.size(), 1)) : 0);
  // A negative spare is kept: centred children then overflow on both sides, and end-aligned ones
  // at the start.
  float at = spread ? 0 : spare * Fraction(m_Align[axis]);
  for (Item& item : line) {
    item.position[axis] = at;
    at += item.size[axis] + gap;
  }
}

void Layout::FitAcross(Item& item, int axis, float start, float room) const {
  const UiRect& rect = *item.rect;
  const Align align = rect.m_AlignSelf.value_or(m_Align[axis]);
  float& size = item.size[axis];
  if (align == Align::Stretch && !rect.m_Fixed[axis]) {
    size = rect.Limited(axis, room);
  } else if (axis == 0) {
    // Only widths are cut to the room. A measured height is kept, and may overflow.
    size = std::min(size, std::max(room, item.least.x));
  }
  item.position[axis] = start + (room - size) * Fraction(align);
}

float Layout::MeasureHeights(Item* first, Item* last) {
  float tallest = 0;
  for (Item& item : std::span(first, last)) {
    item.size.y = item.rect->MeasureHeight(item.size.x);
    // Size and least are equal for a child that does not grow, so Share cannot make it shorter
    // than its content; a growing one can go down to its minimum.
    item.least.y = item.rect->m_Grow > 0 ? item.rect->m_MinSize.y : item.size.y;
    tallest = std::max(tallest, item.size.y);
  }
  return tallest;
}

}  // namespace aisle
