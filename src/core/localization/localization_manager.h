#pragma once

#include <optional>

#include "core/catalogue/definitions.h"
#include "core/localization/string_tables.h"
#include "core/singleton.h"

namespace aisle {

/// The component that keeps the list of product licences.
class ILicenseList {
 public:
  virtual const Definitions<ProductLicenseSO>& AllLicenses() const = 0;

 protected:
  ~ILicenseList() = default;
};

// The text that belongs to one value of an enumeration: the value, then its entry.

struct DisplayTypeEntry {
  aisle::DisplayType DisplayType{};
  aisle::LocalizationEntry LocalizationEntry;
};

struct CustomerSpeechEntry {
  CustomerSpeechType SpeechType{};
  aisle::LocalizationEntry LocalizationEntry;
};

struct InteractionWarningEntry {
  InteractionWarningType WarningType{};
  aisle::LocalizationEntry LocalizationEntry;
};

struct PlayerPaymentTypeEntry {
  PlayerPaymentType PaymentType{};
  aisle::LocalizationEntry LocalizationEntry;
};

/// Names things for the UI. `StringTables` turns its entries into texts.
class LocalizationManager : public Singleton<LocalizationManager> {
 public:
  // Set by the scene.
  std::vector<DisplayTypeEntry> m_DisplayTypeLocalizations;
  std::vector<CustomerSpeechEntry> m_CustomerSpeeches;
  std::vector<InteractionWarningEntry> m_InteractionWarnings;
  std::vector<PlayerPaymentTypeEntry> m_PlayerPayments;

  /// Takes the names anew from the catalogue and the licence list.
  void InitLocalization();

  std::optional<std::string> LocalizedProductName(int productID) const;
  std::optional<std::string> LocalizedFurnitureName(int furnitureID) const;
  std::optional<std::string> LocalizedProductLicenceName(int licenceID) const;
  std::optional<std::string> LocalizedSectionName(int sectionID) const;
  std::optional<std::string> LocalizedLoanName(int loanID) const;

  /// The first entry for that value, or null and an error line.
  const LocalizationEntry* LocalizedEntry(DisplayType type) const;
  const LocalizationEntry* LocalizedEntry(CustomerSpeechType type) const;
  const LocalizationEntry* LocalizedEntry(InteractionWarningType type) const;
  const LocalizationEntry* LocalizedEntry(PlayerPaymentType type) const;

 private:
  void Awake() override { InitLocalization(); }

  std::map<int, std::string> m_LocalizedProductNames;
  std::map<int, std::string> m_LocalizedFurnitureNames;
  std::map<int, std::string> m_LocalizedProductLicenceNames;
  std::map<int, std::string> m_LocalizedSectionNames;
  std::map<int, std::string> m_LocalizedLoanNames;
};

namespace Extensions {

/// Null also when the scene has no localization manager.
template <NamedEnum Key>
const aisle::LocalizationEntry* LocalizationEntry(Key key) {
  const auto* manager = LocalizationManager::Instance();
  return manager ? manager->LocalizedEntry(key) : nullptr;
}

/// The text of that entry; empty when there is no entry.
template <NamedEnum Key>
std::string LocalizedText(Key key, const StringTables::Arguments& arguments = {}) {
  const auto* entry = Extensions::LocalizationEntry(key);
  return entry ? StringTables::Get().Text(*entry, arguments) : std::string();
}

}  // namespace Extensions

}  // namespace aisle
