/*
 * Writes amounts as money text and reads typed text back. TryParseToFloat passes the text through
 * Raw, lets one Trimmings object strip both ends, and gives the rest to from_chars, which must
 * consume all of it. Because the same object serves both ends, a sign or "$" taken in front is not
 * accepted again behind.
 */
#include "core/money/money_format.h"

#include <charconv>

#include "core/text/rich_text.h"

namespace aisle {
namespace {

/// Takes blanks, one "$" and one sign from around a number, in any order.
class Trimmings {
 public:
  void TakeFront(std::string_view& text) {
    while (!text.empty() && Take(text.front(), '(')) text.remove_prefix(1);
  }
  void TakeBack(std::string_view& text) {
    while (!text.empty() && Take(text.back(), ')')) text.remove_suffix(1);
  }
  bool Negative() const { return m_Sign == '-' || m_Sign == '('; }
  // A bracket needs its partner: "(5)" gives -5, but "(5" and "5)" give 0.
  bool Balanced() const { return (m_Sign == '(') == m_Closed; }

 private:
  bool Take(char character, char bracket) {
    if (character == ' ' || (character >= '\t' && character <= '\r')) return true;
    if (character == '$') return !std::exchange(m_Currency, true);
    if (character == ')' && bracket == ')') return !std::exchange(m_Closed, true);
    if (m_Sign || (character != '+' && character != '-' && character != bracket)) return false;
    m_Sign = character;
    return true;
  }

  char m_Sign = 0;
  bool m_Currency = false;
  bool m_Closed = false;
};

}  // namespace

std::string Extensions::ToMoneyText(float money, float /*fontSize*/) {
  // The largest float has 39 digits before the point, so with two decimals it fills 42 of these 48
  // characters.
  char digits[48];
  char* end =
      std::to_chars(digits, digits + sizeof digits, std::abs(RoundToCents(money)), std::chars_format::fixed, 2).ptr;
  return (money < 0 ? "-$" : "$") + std::string(digits, end);
}

float Extensions::TryParseToFloat(std::string_view text) {
  const std::string raw = Raw(text);
  std::string_view digits = raw;
  Trimmings trimmings;
  trimmings.TakeFront(digits);
  trimmings.TakeBack(digits);
  // from_chars would itself accept a minus, so the one left over from "--5" is refused here.
  if (digits.starts_with('-') || !trimmings.Balanced()) return 0;

  float value = 0;
  const char* end = digits.data() + digits.size();
  const auto parsed = std::from_chars(digits.data(), end, value);
  if (parsed.ec != std::errc{} || parsed.ptr != end || !std::isfinite(value)) return 0;
  return trimmings.Negative() ? -value : value;
}

}  // namespace aisle
