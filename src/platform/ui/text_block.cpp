/*
 * Breaks styled characters into lines, shrinks or cuts them to fit a rectangle, and records where
 * each one goes. Advances are measured once, in the constructor, at full size. Fit then tries
 * smaller scales by dividing the room instead of resizing the characters, and Put applies the
 * scale at the very end. Break returns at least one line, which the height and fitting checks rely
 * on when they take the first or last.
 */
#include "platform/ui/text_block.h"

namespace aisle {
namespace {

// Tolerance for rounding, so that text given exactly the width it asked for does not wrap or
// shrink.
constexpr float kSlack = 0.05f;
constexpr float kUnlimited = 1e9f;
constexpr float kShrinkStep = 0.96f;

float Fraction(Align align) { return align == Align::Centre ? 0.5f : (align == Align::End ? 1 : 0); }

float AdvanceOf(const StyledCharacter& character) {
  if (character.code == '\n') return 0;
  if (!character.sprite) return Fonts::Get().Advance(character.face, character.code) * character.size;
  const Vec2 size(character.sprite->Size());
  return TextBlock::kSpriteHeight * character.size * size.x / size.y;
}

}  // namespace

TextBlock::TextBlock(std::vector<StyledCharacter> characters, const Options& options)
    : m_Options(options), m_Metrics(Fonts::Get().Metrics(options.face)), m_Characters(std::move(characters)) {
  m_Advances.reserve(m_Characters.size());
  const StyledCharacter* previous = nullptr;
  for (const StyledCharacter& character : m_Characters) {
    if (previous && previous->face == character.face && previous->size == character.size) {
      // Kerning widens or narrows the previous character's advance, which is still the last entry
      // because this one is pushed below.
      m_Advances.back() += Fonts::Get().Kerning(character.face, previous->code, character.code) * character.size;
    }
    m_Advances.push_back(AdvanceOf(character));
    previous = &character;
  }
}

WidthNeed TextBlock::Width() const {
  float widest = 0;
  for (const Line& line : Break(kUnlimited)) widest = std::max(widest, line.width);
  float least = widest;
  if (m_Options.wrap) {
    least = 0;
    float word = 0;
    for (size_t i = 0; i < m_Characters.size(); ++i) {
      // A space or line break ends the word, so least becomes the widest single word.
      word = m_Characters[i].code <= ' ' ? 0 : word + m_Advances[i];
      least = std::max(least, word);
    }
  }
  // With an ellipsis the text can be cut down to about one character. Otherwise it can shrink: a
  // least width of 100 at a smallest scale of 0.5 needs 50.
  return {m_Options.ellipsis ? std::min(least, m_Options.fontSize) : least * m_Options.smallestScale, widest};
}

void TextBlock::Fit(Vec2 size) {
  if (m_FittedTo == size) return;
  m_FittedTo = size;
  m_Scale = 1;
  Lines lines = Break(size.x);
  while (m_Scale > m_Options.smallestScale && !Fits(lines, size / m_Scale)) {
    m_Scale = std::max(m_Options.smallestScale, m_Scale * kShrinkStep);
    // Broken anew at each step, as smaller text gets more on a line: at scale 0.5 a width of 200
    // holds 400 units.
    lines = Break(size.x / m_Scale);
  }
  const Vec2 room = size / m_Scale;
  m_Overflows = !Fits(lines, room);
  if (m_Overflows && m_Options.ellipsis) Cut(lines, room);
  Place(lines, room);
}

TextBlock::Lines TextBlock::Break(float width) const {
  Lines lines;
  size_t first = 0;
  size_t wordStart = 0;
  float used = 0;
  for (size_t i = 0; i < m_Characters.size();) {
    const char32_t code = m_Characters[i].code;
    // Requiring i > first puts at least one character on each line, without which a very narrow
    // width would loop forever.
    const bool full = m_Options.wrap && code > ' ' && i > first && used + m_Advances[i] > width + kSlack;
    if (code == '\n' || full) {
      // With advances of 10 and a width of 35, "ab cd" is full at c; the line ends at the word
      // start, 3, loses its space and keeps "ab", and the scan resumes at c. A word that alone
      // fills the line is split where it stands.
      size_t end = full && wordStart > first ? wordStart : i;
      i = full ? end : end + 1;
      while (full && end > first && m_Characters[end - 1].code == ' ') --end;
      lines.push_back(MakeLine(first, end));
      first = i;
      used = 0;
    } else {
      used += m_Advances[i++];
      if (code == ' ') wordStart = i;
    }
  }
  // Also adds the empty line after a final line break, and the one line of an empty text.
  lines.push_back(MakeLine(first, m_Characters.size()));
  return lines;
}

TextBlock::Line TextBlock::MakeLine(size_t first, size_t end) const {
  // An empty line has no characters to take a size from, so it gets the block's font size and
  // keeps its height.
  Line line{first, end, 0, first == end ? m_Options.fontSize : 0};
  for (size_t i = first; i < end; ++i) {
    line.width += m_Advances[i];
    line.fontSize = std::max(line.fontSize, m_Characters[i].size);
  }
  return line;
}

float TextBlock::HeightOf(const Lines& lines) const {
  float height = HeightOf(lines.back());
  // Spacing stretches every line but the last, so nothing is added below the text.
  for (size_t i = 0; i + 1 < lines.size(); ++i) height += HeightOf(lines[i]) * m_Options.lineSpacing;
  return height;
}

bool TextBlock::Fits(const Lines& lines, Vec2 room) const {
  // The air above the capitals may stick out.
  const float air = lines.front().fontSize * (m_Metrics.ascent - m_Metrics.capHeight);
  return HeightOf(lines) - air <= room.y + kSlack &&
         std::ranges::all_of(lines, [&](const Line& line) { return line.width <= room.x + kSlack; });
}

void TextBlock::Cut(Lines& lines, Vec2 room) const {
  // Height alone is judged here, with unlimited width. The first line stays even if it is too
  // tall.
  while (lines.size() > 1 && !Fits(lines, {kUnlimited, room.y})) {
    lines.pop_back();
    lines.back().cut = true;
  }
  for (Line& line : lines) {
    line.cut = line.cut || line.width > room.x + kSlack;
    if (!line.cut) continue;
    line.width += AdvanceOf(EllipsisFor(line));
    // The ellipsis is counted before trimming: a line of six characters 10 wide with an ellipsis
    // of 10 starts at 70 and loses two to fit a room of 50. Spaces before the ellipsis go too.
    while (line.end > line.first && (line.width > room.x + kSlack || m_Characters[line.end - 1].code == ' ')) {
      line.width -= m_Advances[--line.end];
    }
  }
}

StyledCharacter TextBlock::EllipsisFor(const Line& line) const {
  const auto color = line.end > line.first ? m_Characters[line.end - 1].color : std::nullopt;
  return {U'…', std::min(m_Options.face, FontFace::Black), line.fontSize, color};
}

void TextBlock::Place(const Lines& lines, Vec2 room) {
  m_Placed.clear();
  // Upwards is positive: a height of 40 centred in a room of 100 has its top at 70.
  float top = room.y - (room.y - HeightOf(lines)) * Fraction(m_Options.align[1]);
  for (const Line& line : lines) {
    Vec2 pen((room.x - line.width) * Fraction(m_Options.align[0]), top - line.fontSize * m_Metrics.ascent);
    // Set even when the line is empty, so that a caret has somewhere to stand.
    if (&line == &lines.front()) m_StartX = pen.x * m_Scale;
    for (size_t i = line.first; i < line.end; pen.x += m_Advances[i++]) Put(m_Characters[i], pen, m_Advances[i]);
    if (line.cut) Put(EllipsisFor(line), pen, AdvanceOf(EllipsisFor(line)));
    top -= HeightOf(line) * m_Options.lineSpacing;
  }
}

void TextBlock::Put(StyledCharacter character, Vec2 pen, float advance) {
  // Pictures are centred on the capitals.
  if (character.sprite || character.face == FontFace::Icons) {
    pen.y += (m_Metrics.capHeight - (character.sprite ? kSpriteHeight : 1)) / 2 * character.size;
  }
  // Follows the shift above, which uses the full size; pen is scaled below, so scaling the size
  // earlier would shrink that shift twice.
  character.size *= m_Scale;
  m_Placed.push_back({std::move(character), pen * m_Scale, advance * m_Scale});
}

}  // namespace aisle
