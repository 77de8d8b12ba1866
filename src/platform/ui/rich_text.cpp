/*
 * Turns text with tags into a flat list of characters, each with its face, size, colour and
 * perhaps a sprite. Parser keeps a stack for each style: an opening tag pushes, a closing one
 * pops, and a character takes the tops. A tag that ReadTag refuses stays in the text as typed.
 * TextSprites holds the sprites, which tags reach by name or by order of registration.
 */
#include "platform/ui/rich_text.h"

#include "platform/application.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

constexpr char32_t kObjectMark = 0xFFFC;
constexpr float kLargestSize = 1000;

// Parse drops these even when `rich` is false, so "\r\n" gives a single line break.
bool Invisible(char32_t code) { return code == '\r' || code == 0x200D || code == 0xFE0F; }

/// What follows `prefix`, without quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return {};
  tag.remove_prefix(prefix.size());
  return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

// The whole text has to be the number: "12px" and an empty text give nothing.
template <class T, class... Base>
std::optional<T> Number(std::string_view text, Base... base) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

class Parser {
 public:
  Parser(FontFace face, float size) : m_Faces{face}, m_Sizes{size} {}

  std::vector<StyledCharacter> Parse(std::u32string_view text, bool rich) {
    for (size_t i = 0; i < text.size(); ++i) {
      const size_t close = rich && text[i] == '<' ? text.find('>', i) : std::u32string_view::npos;
      // A lone `<` may run to the `>` of a later tag. ReadTag then refuses it, only the `<` is
      // put, and the scan goes on from the next character, so the later tag is still read.
      if (close != std::u32string_view::npos && ReadTag(EncodeUtf8(text.substr(i + 1, close - i - 1)))) {
        i = close;
      } else if (!Invisible(text[i])) {
        Put(text[i] == '\t' ? ' ' : text[i]);
      }
    }
    return std::move(m_Characters);
  }

 private:
  bool ReadTag(std::string_view tag) {
    if (tag == "b") return Push(m_Faces, std::max(m_Faces.back(), FontFace::Bold));
    if (tag == "/b") return Pop(m_Faces);
    if (tag == "/size") return Pop(m_Sizes);
    if (tag == "/color") return Pop(m_Colors);
    if (tag == "br") return Put('\n');
    if (const auto value = ValueOf(tag, "size=")) return ReadSize(*value);
    if (const auto value = ValueOf(tag, "color=#")) return ReadColor(*value);
    if (const auto value = ValueOf(tag, "icon=")) return PutIcon(*value);
    if (const auto value = ValueOf(tag, "sprite name=")) {
      // An unknown sprite name is tried as an icon. PutIcon accepts a name without an icon and
      // puts nothing, so this tag never shows as text.
      return PutSprite(TextSprites::Find(*value)) || PutIcon(LowerCase(*value));
    }
    // An unknown tag ends here with an empty value, which is no number, and is refused; so is an
    // index past the last sprite.
    const auto index = Number<size_t>(ValueOf(tag, "sprite=").value_or(""));
    return index && PutSprite(TextSprites::At(*index));
  }

  bool ReadSize(std::string_view value) {
    const bool percent = value.ends_with('%');
    const auto number = Number<float>(value.substr(0, value.size() - percent));
    // Written this way round to refuse NaN as well as negative numbers.
    if (!number || !(*number >= 0)) return false;
    // A percentage is of the base size, not of the enclosing tag: with a base of 20, 150% gives 30
    // even inside a size of 40.
    return Push(m_Sizes, std::min(kLargestSize, percent ? m_Sizes.front() * *number / 100 : *number));
  }

  bool ReadColor(std::string_view digits) {
    const auto number = Number<uint32_t>(digits, 16);
    if (!number || (digits.size() != 6 && digits.size() != 8)) return false;
    // Six digits get a full alpha: FF8000 becomes FF8000FF, which splits into the colour FF8000
    // and an alpha of 1.
    const uint32_t rgba = digits.size() == 6 ? *number << 8 | 0xFF : *number;
    return Push(m_Colors, std::optional(Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255)));
  }

  bool Put(char32_t code) {
    m_Characters.push_back({code, Fonts::Get().FaceFor(m_Faces.back(), code), m_Sizes.back(), m_Colors.back()});
    return true;
  }

  bool PutIcon(std::string_view name) {
    const char32_t code = Fonts::Get().Icon(name);
    return code == 0 || Put(code);
  }

  bool PutSprite(const Sprite& sprite) {
    if (sprite) m_Characters.push_back({kObjectMark, FontFace::Emoji, m_Sizes.back(), {}, sprite});
    return sprite != nullptr;
  }

  template <class T>
  static bool Push(std::vector<T>& stack, T value) {
    stack.push_back(value);
    return true;
  }
  template <class T>
  static bool Pop(std::vector<T>& stack) {
    // The bottom entry stays, so `back()` has a value even after more closing tags than opening
    // ones.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  std::vector<FontFace> m_Faces;
  std::vector<float> m_Sizes;
  std::vector<std::optional<Color>> m_Colors{std::nullopt};
  std::vector<StyledCharacter> m_Characters;
};

}  // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, FontFace face, float size, bool rich) {
  return Parser(face, size).Parse(DecodeUtf8(text), rich);
}

void TextSprites::Register(std::string name, Sprite sprite) {
  App().State<TextSprites>().m_Sprites.emplace_back(std::move(name), std::move(sprite));
}

Sprite TextSprites::Find(std::string_view name) {
  for (const auto& [known, sprite] : App().State<TextSprites>().m_Sprites) {
    // Of two sprites with the same name the first registered is found, while At reaches both.
    if (LowerCase(known) == LowerCase(name)) return sprite;
  }
  return {};
}

Sprite TextSprites::At(size_t index) {
  const auto& sprites = App().State<TextSprites>().m_Sprites;
  return index < sprites.size() ? sprites[index].second : nullptr;
}

}  // namespace aisle
