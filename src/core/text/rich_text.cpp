#include "core/text/rich_text.h"

#include <cstdio>

#include "platform/strings.h"

namespace aisle {

std::string ColorTag(Color color) {
  const Color32 bytes(color);
  char tag[sizeof "<color=#RRGGBB>"];
  std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X>", bytes.r, bytes.g, bytes.b);
  return tag;
}

std::string SizeTag(float fontSize) { return Concat("<size=", fontSize, '>'); }

}  // namespace aisle
