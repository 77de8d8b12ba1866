/*
 * Gives the UI names for catalogue items by ID and text entries for enumeration values. The names
 * are copied into maps when InitLocalization runs, so a later change to a definition shows only
 * after another run. Entries are looked up directly in the lists set by the scene, and still have
 * to be resolved through StringTables.
 */
#include "core/localization/localization_manager.h"

#include "core/catalogue/id_manager.h"

namespace aisle {
namespace {

using Names = std::map<int, std::string>;

// The name argument is a pointer to a member of the definition, which std::invoke applies to each
// one. When two definitions share an ID the later one wins, since the assignment overwrites.
template <class T, class Name>
Names NamesByID(const Definitions<T>& definitions, Name name) {
  Names names;
  for (const T* definition : definitions) names[definition->ID] = std::invoke(name, *definition);
  return names;
}

// An unknown ID gives an empty optional, which callers can tell apart from a name that is an empty
// string.
std::optional<std::string> NameIn(const Names& names, int id) {
  const auto found = names.find(id);
  return found == names.end() ? std::nullopt : std::optional(found->second);
}

// The entry structs name their first member differently, so the key is read by position through a
// structured binding. A struct used here must therefore have exactly two members, the value first,
// and the second must be called LocalizationEntry.
template <class Entry, class Key>
const LocalizationEntry* EntryIn(const std::vector<Entry>& entries, Key key, const char* kind) {
  const auto matches = [key](const Entry& entry) {
    const auto& [type, text] = entry;
    return type == key;
  };
  const auto found = std::ranges::find_if(entries, matches);
  // Points into the scene's list, so it holds only as long as that list is not changed.
  if (found != entries.end()) return &found->LocalizationEntry;
  Log::Error(kind, " \"", ToString(key), "\" doesn't have speechKey matching.");
  return nullptr;
}

}  // namespace

void LocalizationManager::InitLocalization() {
  // Without a catalogue, which has logged its absence, nothing has a name.
  static const Catalogue kNothing;
  const auto* found = IDManager::Instance();
  const Catalogue& catalogue = found ? *found : kNothing;
  // Licences come from a component in the scene instead of the catalogue. Without one their map is
  // left empty, and each lookup then logs and gives nothing.
  const auto* licences = Scenes::FindFirst<ILicenseList>();
  // Each map is replaced whole, so names of definitions that are gone do not linger.
  m_LocalizedProductNames = NamesByID(catalogue.m_Products, &ProductSO::ProductName);
  m_LocalizedFurnitureNames = NamesByID(catalogue.m_Furnitures, &FurnitureSO::ItemName);
  m_LocalizedProductLicenceNames =
      licences ? NamesByID(licences->AllLicenses(), &ProductLicenseSO::LicenseName) : Names();
  m_LocalizedSectionNames = NamesByID(catalogue.m_Sections, &SectionSO::SectionName);
  m_LocalizedLoanNames = NamesByID(catalogue.m_BankCredits, &BankCreditSO::CreditName);
}

std::optional<std::string> LocalizationManager::LocalizedProductName(int productID) const {
  return NameIn(m_LocalizedProductNames, productID);
}

std::optional<std::string> LocalizationManager::LocalizedFurnitureName(int furnitureID) const {
  return NameIn(m_LocalizedFurnitureNames, furnitureID);
}

std::optional<std::string> LocalizationManager::LocalizedProductLicenceName(int licenceID) const {
  auto name = NameIn(m_LocalizedProductLicenceNames, licenceID);
  if (!name) Log::Info("!!m_LocalizedProductLicenceNames for id: ", licenceID, " is null");
  return name;
}

std::optional<std::string> LocalizationManager::LocalizedSectionName(int sectionID) const {
  return NameIn(m_LocalizedSectionNames, sectionID);
}

std::optional<std::string> LocalizationManager::LocalizedLoanName(int loanID) const {
  return NameIn(m_LocalizedLoanNames, loanID);
}

const LocalizationEntry* LocalizationManager::LocalizedEntry(DisplayType type) const {
  return EntryIn(m_DisplayTypeLocalizations, type, "Display type");
}

const LocalizationEntry* LocalizationManager::LocalizedEntry(CustomerSpeechType type) const {
  return EntryIn(m_CustomerSpeeches, type, "Speech type");
}

const LocalizationEntry* LocalizationManager::LocalizedEntry(InteractionWarningType type) const {
  return EntryIn(m_InteractionWarnings, type, "Interaction warning type");
}

const LocalizationEntry* LocalizationManager::LocalizedEntry(PlayerPaymentType type) const {
  return EntryIn(m_PlayerPayments, type, "Player payment type");
}

}  // namespace aisle
