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
template <class Key>
std::vector<KeyedEntry<Key>> EntriesIn(const char* table) {
  std::vector<KeyedEntry<Key>> entries;
  for (const char* name : NamesOf(Key{})) entries.push_back({*EnumNamed<Key>(name), {table, name}});
  return entries;
}

template <class Key>
void RequireTextForEach(const DataNode& table) {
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
  manager.m_DisplayTypeLocalizations = EntriesIn<DisplayType>(kDisplayTypes);
  manager.m_CustomerSpeeches = EntriesIn<CustomerSpeechType>(kSpeeches);
  manager.m_InteractionWarnings = EntriesIn<InteractionWarningType>(kWarnings);
  manager.m_PlayerPayments = EntriesIn<PlayerPaymentType>(kPayments);
}

}  // namespace aisle
