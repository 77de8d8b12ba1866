/*
 * Loads strings.json into the shared string tables and makes the localization manager's entries
 * for four enumerations. ReadTexts stores every text under its table and key, then demands one for
 * each named value of those enumerations. SetLocalizationEntries hands out table and key pairs,
 * not the texts themselves. Both functions use the same table constants, so an entry can't name a
 * table that was not checked.
 */
#include "content/catalogue/texts.h"

#include "content/catalogue/data_node.h"
#include "core/localization/localization_manager.h"

namespace aisle {
namespace {

constexpr const char* kDisplayTypes = "DisplayTypes";
constexpr const char* kSpeeches = "Speeches";
constexpr const char* kWarnings = "Warnings";
constexpr const char* kPayments = "Payments";

/// A value's key is its name.
template <class Entry, class Key>
std::vector<Entry> EntriesIn(const char* table) {
  std::vector<Entry> entries;
  // EnumNamed is dereferenced without a test because each name comes from the same enumeration's
  // own list.
  for (const char* name : NamesOf(Key{})) entries.push_back({*EnumNamed<Key>(name), {table, name}});
  return entries;
}

template <class Key>
void RequireTextForEach(const DataNode& table) {
  // The text is read only for the checks that DataNode makes, so the result is dropped.
  for (const char* name : NamesOf(Key{})) table[name].Text();
}

}  // namespace

void ReadTexts() {
  const DataNode file = DataNode::Open("strings.json");
  for (const auto& [table, texts] : file.Members()) {
    for (const auto& [key, text] : texts.Members()) StringTables::Get().Set({table, key}, text.Text());
  }
  RequireTextForEach<DisplayType>(file[kDisplayTypes]);
  RequireTextForEach<CustomerSpeechType>(file[kSpeeches]);
  RequireTextForEach<InteractionWarningType>(file[kWarnings]);
  RequireTextForEach<PlayerPaymentType>(file[kPayments]);
}

void SetLocalizationEntries(LocalizationManager& manager) {
  manager.m_DisplayTypeLocalizations = EntriesIn<DisplayTypeEntry, DisplayType>(kDisplayTypes);
  manager.m_CustomerSpeeches = EntriesIn<CustomerSpeechEntry, CustomerSpeechType>(kSpeeches);
  manager.m_InteractionWarnings = EntriesIn<InteractionWarningEntry, InteractionWarningType>(kWarnings);
  manager.m_PlayerPayments = EntriesIn<PlayerPaymentTypeEntry, PlayerPaymentType>(kPayments);
}

}  // namespace aisle
