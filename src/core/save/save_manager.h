#pragma once

#include "core/save/records.h"
#include "core/singleton.h"
#include "platform/storage/value.h"

namespace aisle {

/// Owns the seven records of the saved game, and loads them before anything else in its scene wakes.
///
/// Managers adopt the records' lists by plain pointer: `m_Boxes = &SaveManager::Instance()->Progression->BoxDatas`.
/// Such a pointer is good for as long as the scene runs, because records that are replaced are kept until then.
class SaveManager : public Singleton<SaveManager> {
 public:
  bool m_RemoveOldVersionSaveData = false;  ///< Not read: a save has no version.

  std::shared_ptr<ProgressionContainer> Progression = std::make_shared<ProgressionContainer>();
  std::shared_ptr<SettingsContainer> Settings = std::make_shared<SettingsContainer>();
  std::shared_ptr<OnboardingContaioner> Onboarding = std::make_shared<OnboardingContaioner>();
  std::shared_ptr<PriceContainer> Price = std::make_shared<PriceContainer>();
  std::shared_ptr<ExpensesData> Expenses = std::make_shared<ExpensesData>();
  std::shared_ptr<EmployeesData> Employees = std::make_shared<EmployeesData>();
  std::shared_ptr<StorageData> Storage = std::make_shared<StorageData>();

  /// The records are about to be copied. Whoever holds something that stands in no saved list (a piece being moved,
  /// a box in a restocker's hands) puts it there now, and may take it out again in `onAfterSave`.
  Event<> onBeforeSave;
  Event<> onAfterSave;

  bool HasSave() const;
  void Load();
  /// As one write. False when it did not reach the file.
  bool Save();
  /// Erases and renews every record but the settings.
  bool Clear();

  /// Until `Thaw`, saves store the game as it is now, with the settings as they are then. This bridges the time in
  /// which the records hold no state that could be loaded. After a `Clear` in that time, saves store no game at all.
  void Freeze();
  void Thaw() { m_Frozen.reset(); }

 private:
  int WakeOrder() const override { return -1; }
  void Awake() override { Load(); }

  void EachRecord(auto visit);
  /// False when a stored value had the wrong type.
  bool ReadRecords();
  void LimitSectionsToCatalogue();
  Value::Members CopyRecords();

  std::vector<std::shared_ptr<const void>> m_Replaced;
  std::optional<Value::Members> m_Frozen;
};

}  // namespace aisle
