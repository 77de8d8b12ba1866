#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace aisle {

class Canvas;
class Money;
class MoneyPack;

/// The two stacks on which change is counted out: notes, and coins.
class CheckoutChangeManager : public Component {
 public:
  using Stack = std::vector<Ref<Money>>;

  // Set by the template.
  Ref<SceneObject> m_PaperMoneySpawnPosition;
  float m_GapBetweenPaperMoney = 0;
  Ref<SceneObject> m_CoinSpawnPosition;
  float m_GapBetweenCoin = 0;

  /// Whether a piece of the pack's value was laid, or taken back.
  bool AddOrRemoveMoney(const MoneyPack& moneyPack, bool add);
  void ResetChange();

  /// From the bottom up.
  const Stack& SpawnedMoney() const { return m_SpawnedMoney; }
  const Stack& SpawnedCoin() const { return m_SpawnedCoin; }
  /// Where the drawer keeps that denomination; null if nowhere.
  MoneyPack* DrawerPack(float value) const;

 private:
  void Awake() override;

  bool Lay(const MoneyPack& pack);
  bool TakeBack(float value);
  void ReturnToDrawer(Money& piece);
  Stack& StackFor(float value);
  Vec3 PlaceInStack(float value, size_t index) const;

  Stack m_SpawnedMoney;
  Stack m_SpawnedCoin;
  std::vector<Ref<MoneyPack>> m_MoneyPacks;
};

/// Shows the drawer's money and its buttons while change is counted out.
class CheckoutDrawer : public Component {
 public:
  void SetMoneyInteraction(bool on);
  /// The button that lays that denomination; null if there is none.
  SceneObject* ButtonOf(float value) const;

 private:
  void Awake() override;

  Ref<Canvas> m_BanknoteCanvas;
  std::vector<Ref<MoneyPack>> m_MoneySlots;
};

}  // namespace aisle
