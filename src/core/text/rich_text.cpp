/*
 * Builds text tags for colors, sizes and sprites, and cleans a text of its first one.
 */
#include "core/text/rich_text.h"

#include <cstdio>

#include "platform/strings.h"

namespace aisle {

std::string ColorTag(Color color) {
  const Color32 bytes(color);
  // Sized by the pattern: 15 characters and the closing null.
  char tag[sizeof "<color=#RRGGBB>"];
  std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X>", bytes.r, bytes.g, bytes.b);
  return tag;
}

std::string SizeTag(float fontSize) { return Concat("<size=", fontSize, '>'); }

std::string Extensions::Raw(std::string_view text) {
  std::string whole(text);
  std::ranges::replace(whole, ',', '.');
  std::string bare = whole.substr(whole.starts_with('$') ? 1 : 0);
  // For "$1,50<x>kg" bare is "1.50<x>kg", open is 4 and close is 6, so "1.50kg" remains. When no
  // "<" is found, whole is returned, "$" included.
  const size_t close = bare.find('>');
  const size_t open = bare.rfind('<', close);
  if (open == std::string::npos) return whole;
  if (close != std::string::npos) return bare.erase(open, close - open + 1);
  return open == 0 ? bare.substr(1) : bare;
}

std::string Extensions::ToSprite(std::string_view text) {
  std::string name(text);
  for (char& letter : name) {
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return Concat("<sprite name=", name, '>');
}

std::string Extensions::ToSprite(int index) { return Concat("<sprite=", index, '>'); }

}  // namespace aisle
