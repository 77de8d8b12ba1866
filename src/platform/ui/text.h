#pragma once

#include <memory>
#include <string>

#include "platform/fonts.h"
#include "platform/ui/ui_rect.h"

namespace aisle {

class TextBlock;

/// UTF-8 text in a rectangle. Characters that the face lacks come from the colour emoji.
///
/// Rich text knows `<b>`, `<size=18>`, `<size=60%>`, `<color=#RRGGBB>` or `#RRGGBBAA`, their closing tags (which may
/// be left out), `<br>`, `<icon=shopping_cart>`, `<sprite=0>` and `<sprite name=COIN>`. Any other tag shows as written.
class Text final : public Graphic {
 public:
  Text();
  ~Text() override;

  /// As it was set, tags and all.
  const std::string& GetText() const { return m_Text; }
  Text& SetText(std::string text);
  /// As the player reads it.
  std::string PlainText();
  /// Shows only that icon, in a square of the font size.
  Text& SetIcon(std::string_view name);
  FontFace Face() const { return m_Face; }
  Text& SetFace(FontFace face);
  float FontSize() const { return m_FontSize; }
  Text& SetFontSize(float size);
  /// At first left, and centred vertically.
  Text& SetAlign(Align horizontal, Align vertical = Align::Centre);
  /// Breaks lines between words. Off at first.
  Text& SetWrap(bool wrap = true);
  /// Gets smaller, down to this font size, rather than overflow. 0 switches it off.
  Text& SetShrinkToFit(float minFontSize);
  /// What still overflows is cut off with "…".
  Text& SetEllipsis(bool ellipsis = true);
  /// A multiple of the face's own.
  Text& SetLineSpacing(float spacing);
  /// On at first. Switch it off for what the player typed.
  Text& SetRich(bool rich);
  Text& SetShadow(const Shadow& shadow);
  Text& SetOutline(float width, Color color);

  /// It is cut off, or reaches out of its rectangle.
  bool Overflows();
  /// The font size after shrinking.
  float ShownFontSize();
  /// In the rectangle's space: where the caret stands before that character of a single line.
  float CaretX(int index);
  int CaretIndexAt(float x);

 private:
  WidthNeed ContentWidth() override;
  float ContentHeight(float width) override;
  void Paint(UiPainter& painter, const Rect& area) override;

  template <class T>
  Text& Reshape(T& field, T value);
  TextBlock& Block();
  TextBlock& Fitted(Vec2 size);

  std::string m_Text;
  FontFace m_Face = FontFace::Regular;
  float m_FontSize = 20;
  float m_MinFontSize = 0;
  float m_LineSpacing = 1;
  float m_OutlineWidth = 0;
  Color m_OutlineColor = kClear;
  Shadow m_Shadow;
  std::array<Align, 2> m_Align{Align::Start, Align::Centre};
  bool m_Wrap = false;
  bool m_Ellipsis = false;
  bool m_Rich = true;
  std::unique_ptr<TextBlock> m_Block;
};

/// The pictures that `<sprite>` tags name. A name that is not here is taken for an icon's, in any letter case.
class TextSprites {
 public:
  /// Sprites get their index in the order of registration.
  static void Register(std::string name, Sprite sprite);
  static Sprite Find(std::string_view name);
  static Sprite At(size_t index);

 private:
  std::vector<std::pair<std::string, Sprite>> m_Sprites;
};

}  // namespace aisle
