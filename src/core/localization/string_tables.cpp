/*
 * Keeps texts in one map under the pair of table and key, and fills their placeholders on reading.
 * The stored pattern stays unfilled, so one text serves any arguments.
 */
#include "core/localization/string_tables.h"

#include "platform/application.h"

namespace aisle {
namespace {

// Takes a single digit only: "{10}" is copied out as it stands. The length is tested first, so the
// indexing stays within the text.
bool StartsWithPlaceholder(std::string_view text) {
  return text.size() >= 3 && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == '}';
}

std::string Fill(std::string_view pattern, const StringTables::Arguments& arguments) {
  std::string text;
  while (!pattern.empty()) {
    if (StartsWithPlaceholder(pattern)) {
      const size_t index = pattern[1] - '0';
      // "{0} of {1}" with the one argument "3" gives "3 of ". Arguments go straight to the output,
      // so braces inside them are not filled in turn.
      if (index < arguments.size()) text += arguments[index];
      pattern.remove_prefix(3);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace

StringTables& StringTables::Get() { return App().State<StringTables>(); }

void StringTables::Set(const LocalizationEntry& entry, std::string text) {
  m_Texts[{entry.TableCollection, entry.TableEntry}] = std::move(text);
}

bool StringTables::Has(const LocalizationEntry& entry) const {
  return m_Texts.contains({entry.TableCollection, entry.TableEntry});
}

std::string StringTables::Text(const LocalizationEntry& entry, const Arguments& arguments) const {
  const auto found = m_Texts.find({entry.TableCollection, entry.TableEntry});
  if (found != m_Texts.end()) return Fill(found->second, arguments);
  Log::Warning("The string table ", entry.TableCollection, " has no text for ", entry.TableEntry);
  return entry.TableEntry;
}

}  // namespace aisle
