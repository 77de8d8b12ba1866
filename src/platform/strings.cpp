/*
 * Converts between UTF-8 bytes and code points, taking the sequence length from the lead byte or
 * the code's size.
 */
#include "platform/strings.h"

#include <bit>

namespace aisle {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  // Indexed by sequence length; a smaller code is an overlong form and is replaced.
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string decoded;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4) {
      decoded += length == 0 ? lead : kReplacement;
      continue;
    }
    char32_t code = lead & (0x7FU >> length);
    int read = 1;
    // Stops at a byte that is no continuation and leaves it unread, so it is decoded as the next
    // lead.
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) code = code << 6 | (text[i++] & 0x3F);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    const bool valid = read == length && code >= kSmallestOfLength[length] && code <= 0x10FFFF && !surrogate;
    decoded += valid ? code : kReplacement;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // The cast keeps the low byte: for tail 2, 0xFF80 >> 2 is 0x3FE0, which leaves 0xE0.
    const unsigned lead = tail == 0 ? 0 : 0xFF80U >> tail;
    encoded += static_cast<char>(lead | code >> (6 * tail));
    for (int i = tail - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
  }
  return encoded;
}

}  // namespace aisle
