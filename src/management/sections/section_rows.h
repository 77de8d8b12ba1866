#pragma once

#include <string>
#include <vector>

#include "core/catalogue/definitions.h"
#include "core/money/money_manager.h"
#include "platform/color.h"
#include "platform/event.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace aisle {

class Button;
class Text;

/// A row of the growth or the storage tab: a section for sale, what it needs, and its buy button, which can be pressed
/// exactly while the balance covers the cost, the store level is reached and the section before it is bought.
class SectionRow : public Component {
 public:
  // Set by the template.
  Ref<Text> m_SectionName;
  Ref<Text> m_CostText;
  Ref<Text> m_RequiredLevelText;    ///< Coloured by whether the level is reached.
  Ref<Text> m_RequiredSectionText;  ///< Coloured by whether the section before is bought; hidden for the first.
  Color m_ReachedRequiredStoreLevelColor = Color::Hex(0x1F8A4C);
  Color m_NotReachedRequiredStoreLevelColor = Color::Hex(0xD9443A);
  Ref<Button> m_PurchaseButton;
  Color m_AffordableCostColor = Color::Hex(0x238059);  ///< The cost's colour while the balance covers it; else unmet.

  int ID() const { return m_sectionID; }
  bool m_ReachedRequiredStoreLevel() const;
  bool m_ReachedRequiredSection() const;

  void Setup(int sectionID);
  void CheckRequirements();
  void Purchase();
  void UpdatePurchaseButton(float amount = 0, MoneyManager::TransitionType type = {});
  void OnStoreLevelChanged(bool levelUp);
  void OnSectionPurchased(int level);
  void OnStoreLevelDisabled();
  void OnSectionsDisabled();
  void OnMoneyManagerDisabled();

 protected:
  /// Of the right list, or null (the catalogue logs it).
  virtual const SectionDefinition* Definition(int id) const = 0;
  /// Sections of this kind bought so far.
  virtual int Bought() const = 0;
  virtual void Upgrade() const = 0;
  /// The manager has an area left to open: without one, a purchase would be paid for and open nothing.
  virtual bool AreaLeft() const = 0;
  /// The manager's purchase and disabled events, or null without one.
  virtual Event<int>* PurchaseEvent() const = 0;
  virtual Event<>* SectionsDisabledEvent() const = 0;
  /// Where the two requirement texts go: the coloured labels, unless a row has labels of its own for them.
  virtual Text* LevelTextLabel() const { return m_RequiredLevelText.Get(); }
  virtual Text* SectionTextLabel() const { return m_RequiredSectionText.Get(); }
  virtual std::string SectionRequirementText(int section) const = 0;

  float m_Cost = 0;
  int m_sectionID = 0;
  const SectionDefinition* m_Section = nullptr;

 private:
  bool Affordable() const;
  void OnDespawn() override;
  void Unsubscribe(std::vector<Subscription>& subscriptions);

  std::vector<Subscription> m_LevelSubscriptions;
  std::vector<Subscription> m_SectionSubscriptions;
  std::vector<Subscription> m_MoneySubscriptions;
};

/// A store section for sale. Its requirements have a text label and a coloured marker each.
class GrowthSectionItem final : public SectionRow {
 public:
  Ref<Text> m_RequiredLevelLocalizedText;    ///< Set by the template.
  Ref<Text> m_RequiredSectionLocalizedText;  ///< Set by the template.

  const SectionSO* Section() const { return static_cast<const SectionSO*>(m_Section); }

 protected:
  const SectionDefinition* Definition(int id) const override;
  int Bought() const override;
  void Upgrade() const override;
  bool AreaLeft() const override;
  Event<int>* PurchaseEvent() const override;
  Event<>* SectionsDisabledEvent() const override;
  Text* LevelTextLabel() const override { return m_RequiredLevelLocalizedText.Get(); }
  Text* SectionTextLabel() const override { return m_RequiredSectionLocalizedText.Get(); }
  std::string SectionRequirementText(int section) const override;
};

/// A storage section for sale.
class StorageSectionItem final : public SectionRow {
 protected:
  const SectionDefinition* Definition(int id) const override;
  int Bought() const override;
  void Upgrade() const override;
  bool AreaLeft() const override;
  Event<int>* PurchaseEvent() const override;
  Event<>* SectionsDisabledEvent() const override;
  std::string SectionRequirementText(int section) const override;
};

/// The rows of a tab, one for each section not yet bought, and the text that shows once all are.
struct SectionRowList {
  Template m_RowTemplate;
  Ref<SceneObject> m_Content;
  std::vector<Ref<SectionRow>> m_Rows;
  Ref<SceneObject> m_PurchasedAllText;

  /// One row for each entry of the list from `bought` on.
  void Fill(const std::vector<int>& ids, int bought);
  /// The row of the section that the new level is, if listed, goes.
  void Remove(int id);
  /// Shows the text once no row is left; it never hides it again.
  void CheckCount() const;
};

/// The growth tab: the store sections for sale, in buying order.
class GrowthTab final : public Component {
 public:
  SectionRowList m_GrowthSectionItems;  ///< Set by the scene, but for the rows.

  void OnPurchasedSection(int id);
  void CheckSecitonsCount() const { m_GrowthSectionItems.CheckCount(); }

 private:
  void Start() override;
};

/// The storage tab: the room for sale, and once it is bought, its sections.
class StorageTab final : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> m_LockedUI;
  Ref<SceneObject> m_UnlockedUI;
  Ref<Text> m_CostText;
  Ref<Button> m_PurchaseButton;
  Color m_AffordableCostColor = Color::Hex(0x238059);  ///< The price's colour while the balance covers it.
  Color m_UnaffordableCostColor = Color::Hex(0xD9443A);
  float m_Cost = 0;
  Ref<SceneObject> m_Door;  ///< The room's door, which the purchase swings open.
  SectionRowList m_StorageSectionItems;

  /// The room's door stands at this local rotation once the room is bought, whether just now or in a loaded game.
  static constexpr Vec3 kOpenDoorEuler{0, -94, 0};

  bool m_PurcasedStorage() const;

  void Purchase();
  void CheckStorageSections();
  void UpdateUI() const;
  void UpdatePurchaseButton(float amount = 0, MoneyManager::TransitionType type = {});
  void UnsubscribeMoneyManager();
  void OnPurchasedStorageSection(int id);
  void CheckStorageSecitonsCount() const { m_StorageSectionItems.CheckCount(); }
  void OnSectionManagerDisabled();

 private:
  void Start() override;

  std::vector<Subscription> m_MoneySubscriptions;
  std::vector<Subscription> m_SectionSubscriptions;
};

}  // namespace aisle
