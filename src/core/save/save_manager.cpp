/*
 * Moves the seven records between memory and SaveStore. `Load` reads them on waking, falls back to
 * a second reading when a value has the wrong type, and then limits the bought sections to the
 * catalogue. `Save` copies the records, or takes the frozen copy, and puts them into the store as
 * one write. `Load` and `Clear` both keep the old records in m_Replaced, because other classes
 * hold plain pointers into them.
 */
#include "core/save/save_manager.h"

#include "core/catalogue/id_manager.h"
#include "core/save/save_keys.h"
#include "platform/save_store.h"

namespace aisle {
namespace {

// The settings record is stored under this key, and its Volume a second time under the key below.
constexpr std::string_view kSettingsKey = "Quality";
constexpr std::string_view kVolumeKey = "Volume";

// Lets go of the old record, so callers first put it into m_Replaced.
template <class Record>
void Renew(std::shared_ptr<Record>& record) {
  record = std::make_shared<Record>();
}

}  // namespace

void SaveManager::EachRecord(auto visit) {
  visit("Progression", Progression);
  visit(kSettingsKey, Settings);
  visit("Onboarding", Onboarding);
  visit("Price", Price);
  visit("Expenses", Expenses);
  visit("Employees", Employees);
  visit("Storage", Storage);
}

bool SaveManager::HasSave() const { return SaveStore::Get().Exists(save_keys::kHasSave); }

void SaveManager::Load() {
  EachRecord([&](std::string_view, auto& record) { m_Replaced.push_back(record); });
  if (!ReadRecords()) {
    SaveStore::Get().Distrust("holds a value of the wrong type");
    // The failed reading may have filled some records already. Fresh ones keep those values from
    // mixing with the second reading.
    EachRecord([](std::string_view, auto& record) { Renew(record); });
    // With no sound backup, the file gets what could be read, so that it is not set aside again at every load.
    if (!ReadRecords()) Save();
  }
  LimitSectionsToCatalogue();
}

bool SaveManager::ReadRecords() {
  bool sound = true;
  EachRecord([&](std::string_view key, auto& record) {
    // A key that is not stored leaves its record as it was and counts as sound. A wrong type does
    // not stop the loop, so the other records are still read.
    if (const Value* stored = SaveStore::Get().Find(key); stored && !FromValue(*stored, record)) sound = false;
  });
  return sound;
}

void SaveManager::LimitSectionsToCatalogue() {
  const IDManager* catalogue = IDManager::Find();
  if (!catalogue) return;
  // With 12 sections bought and 8 offered, 8 remain; 5 bought stay 5.
  const auto limit = [](int& bought, size_t offered) { bought = std::min(bought, static_cast<int>(offered)); };
  limit(Progression->StoreUpgradeLevel, catalogue->Sections().size());
  limit(Storage->StorageLevel, catalogue->StorageSections().size());
}

Value::Members SaveManager::CopyRecords() {
  onBeforeSave();
  Value::Members copies;
  EachRecord([&](std::string_view key, auto& record) { copies.push_back({std::string(key), ToValue(record)}); });
  onAfterSave();
  return copies;
}

bool SaveManager::Save() {
  auto& store = SaveStore::Get();
  // The frozen records are copied, because the loop below moves the values out and later saves
  // need them again.
  Value::Members records = m_Frozen ? *m_Frozen : CopyRecords();
  return store.AsOneWrite([&] {
    for (auto& [key, value] : records) store.Put(key, std::move(value));
    // Comes after the loop so that the current settings replace those from the frozen copy.
    store.Save(kSettingsKey, Settings);
    store.Save(kVolumeKey, Settings->Volume);
  });
}

bool SaveManager::Clear() {
  // Emptied but not reset: `Save` still takes the frozen branch and finds no records to put.
  if (m_Frozen) m_Frozen->clear();
  auto& store = SaveStore::Get();
  const auto renew = [&](std::string_view key, auto& record) {
    store.Delete(key);
    m_Replaced.push_back(record);
    Renew(record);
  };
  return store.AsOneWrite([&] {
    renew("Progression", Progression);
    renew("Price", Price);
    renew("Expenses", Expenses);
    renew("Onboarding", Onboarding);
    renew("Employees", Employees);
    renew("Storage", Storage);
  });
}

void SaveManager::Freeze() { m_Frozen = CopyRecords(); }

}  // namespace aisle
