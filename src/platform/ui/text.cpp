/*
 * Holds a string with its style and draws it through a TextBlock that is built on first need.
 * Setters that affect the layout go through Reshape, which drops the block; shadow and outline
 * leave it alone. Measuring uses the block as parsed, while painting and the caret first fit it to
 * a size through Fitted. Results are then in the rectangle's own space, counted from its minimum
 * corner.
 */
#include "platform/ui/text.h"

#include "platform/strings.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/text_block.h"

namespace aisle {

// Defined here because the unique_ptr needs the complete TextBlock, which the header only
// declares.
Text::Text() = default;

Text::~Text() = default;

template <class T>
Text& Text::Reshape(T& field, T value) {
  // Setting the same value again costs no new parsing or layout.
  if (field == value) return *this;
  field = std::move(value);
  m_Block.reset();
  Invalidate();
  return *this;
}

Text& Text::SetText(std::string text) { return Reshape(m_Text, std::move(text)); }

std::string Text::PlainText() {
  std::u32string plain;
  // Read from the parsed characters, so recognised tags are already gone.
  for (const StyledCharacter& character : Block().Characters()) plain += character.code;
  return EncodeUtf8(plain);
}

Text& Text::SetIcon(std::string_view name) {
  // An empty name, or a code of 0, shows no text. The icon face and the centring stay set for
  // later texts.
  const char32_t code = name.empty() ? 0 : Fonts::Get().Icon(name);
  return SetFace(FontFace::Icons).SetAlign(Align::Centre).SetText(code ? EncodeUtf8({&code, 1}) : "");
}

Text& Text::SetFace(FontFace face) { return Reshape(m_Face, face); }

Text& Text::SetFontSize(float size) { return Reshape(m_FontSize, size); }

Text& Text::SetAlign(Align horizontal, Align vertical) { return Reshape(m_Align, {horizontal, vertical}); }

Text& Text::SetWrap(bool wrap) { return Reshape(m_Wrap, wrap); }

Text& Text::SetShrinkToFit(float minFontSize) { return Reshape(m_MinFontSize, minFontSize); }

Text& Text::SetEllipsis(bool ellipsis) { return Reshape(m_Ellipsis, ellipsis); }

Text& Text::SetLineSpacing(float spacing) { return Reshape(m_LineSpacing, spacing); }

Text& Text::SetRich(bool rich) { return Reshape(m_Rich, rich); }

Text& Text::SetShadow(const Shadow& shadow) {
  ChangeLook(m_Shadow, shadow);
  return *this;
}

Text& Text::SetOutline(float width, Color color) {
  ChangeLook(m_OutlineWidth, width);
  ChangeLook(m_OutlineColor, color);
  return *this;
}

bool Text::Overflows() { return Fitted(GetRect().Size()).Overflows(); }

float Text::ShownFontSize() { return m_FontSize * Fitted(GetRect().Size()).Scale(); }

float Text::CaretX(int index) {
  const Rect area = GetRect().LocalRect();
  const TextBlock& block = Fitted(GetRect().Size());
  const auto before = std::min(block.Result().size(), static_cast<size_t>(std::max(index, 0)));
  // There may be no character to measure from, as in an empty text, so the block's own start is
  // used.
  if (before == 0) return area.min.x + block.StartX();
  const TextBlock::Placed& last = block.Result()[before - 1];
  return area.min.x + last.pen.x + last.advance;
}

int Text::CaretIndexAt(float x) {
  x -= GetRect().LocalRect().min.x;
  // A character counts once x is beyond its middle: with two characters 10 wide from 0, an x of 14
  // passes the middle at 5 but not the one at 15, giving index 1.
  const auto passed = [x](const TextBlock::Placed& placed) { return placed.pen.x + placed.advance / 2 < x; };
  return static_cast<int>(std::ranges::count_if(Fitted(GetRect().Size()).Result(), passed));
}

WidthNeed Text::ContentWidth() { return Block().Width(); }

float Text::ContentHeight(float width) { return Block().Height(width); }

void Text::Paint(UiPainter& painter, const Rect& area) {
  const auto& placed = Fitted(area.Size()).Result();
  const auto underlay = [&](Color color, Vec2 offset, GlyphEffect effect) {
    if (color.a <= 0) return;
    for (const auto& [character, pen, advance] : placed) {
      if (character.sprite) continue;
      painter.Character(character, area.min + pen + offset, color.WithAlpha(color.a * Alpha()), effect);
    }
  };
  // Drawn in full before the outline, and both before the characters, so that no character's
  // shadow or outline covers its neighbour's face.
  underlay(m_Shadow.color, m_Shadow.offset, {m_OutlineWidth, m_Shadow.blur, true});
  if (m_OutlineWidth > 0) underlay(m_OutlineColor, {}, {m_OutlineWidth, 0, true});

  const Color untinted = kWhite.WithAlpha(Alpha());
  for (const auto& [character, pen, advance] : placed) {
    if (character.sprite) {
      const Rect box{area.min + pen, area.min + pen + Vec2(advance, character.size * TextBlock::kSpriteHeight)};
      painter.Fill({box, 0}, 0, {untinted, untinted, box, character.sprite});
    } else {
      // A tag's colour replaces the text's own but still takes the element's alpha. Emoji below
      // keep their own colours and are only faded.
      const Color color = character.color ? *character.color * untinted : GetColor();
      painter.Character(character, area.min + pen, character.face == FontFace::Emoji ? untinted : color, {});
    }
  }
}

TextBlock& Text::Block() {
  if (!m_Block) {
    // A minimum of 10 at a font size of 20 gives 0.5. A minimum above the font size is held at 1,
    // so text is never enlarged.
    const float smallest = m_MinFontSize > 0 ? std::min(1.f, m_MinFontSize / m_FontSize) : 1;
    const TextBlock::Options options{m_Face, m_FontSize, smallest, m_LineSpacing, m_Align, m_Wrap, m_Ellipsis};
    m_Block = std::make_unique<TextBlock>(ParseText(m_Text, m_Face, m_FontSize, m_Rich), options);
  }
  return *m_Block;
}

TextBlock& Text::Fitted(Vec2 size) {
  // Called on every use, which is cheap because Fit returns at once for the size it last handled.
  Block().Fit(size);
  return Block();
}

}  // namespace aisle
