/*
 * Counts out change on two stacks, one for notes and one for coins, and shows or hides the
 * drawer's money. AddOrRemoveMoney either spawns a piece at its drawer pack and lets it jump onto
 * a stack, or takes the topmost piece of that value off and sends it back. A piece's index in its
 * stack sets its height, so a removal also lowers the pieces above. CheckoutDrawer switches its
 * packs and button canvas on and off together.
 */
#include "customers/checkout/cash/checkout_change_manager.h"

#include "core/money/money_format.h"
#include "core/sound/sfx_manager.h"
#include "customers/checkout/cash/money.h"
#include "platform/pool.h"
#include "platform/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace aisle {
namespace {

constexpr float kJumpHeight = 0.1f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kRestackSeconds = 0.3f;

// 0.5 is a coin and 1 is already a note; this split picks the stack, gap, spawn point and sound.
bool IsCoin(float value) { return value < 1; }

void PlayPieceSound(float value) {
  SFXManager* sounds = SFXManager::Find();
  if (!sounds) return;
  if (IsCoin(value)) {
    sounds->PlayCoinSFX();
  } else {
    sounds->PlayMoneyPaperSFX();
  }
}

}  // namespace

// Inactive packs are included, since a drawer's slots are switched off while its money is not in
// use.
void CheckoutChangeManager::Awake() { m_MoneyPacks = Object().ComponentsBelow<MoneyPack>(Include::Inactive); }

MoneyPack* CheckoutChangeManager::DrawerPack(float value) const {
  for (const auto& pack : m_MoneyPacks) {
    // Compared exactly, so the value must be the same float that the pack holds.
    if (pack && pack->Value() == value) return pack.Get();
  }
  return nullptr;
}

CheckoutChangeManager::Stack& CheckoutChangeManager::StackFor(float value) {
  return IsCoin(value) ? m_SpawnedCoin : m_SpawnedMoney;
}

// A piece rests one gap above the one below it, and the first one gap above the spawn point.
Vec3 CheckoutChangeManager::PlaceInStack(float value, size_t index) const {
  const float gap = IsCoin(value) ? m_GapBetweenCoin : m_GapBetweenPaperMoney;
  return kUp * (gap * static_cast<float>(index + 1));
}

bool CheckoutChangeManager::AddOrRemoveMoney(const MoneyPack& moneyPack, bool add) {
  const float value = moneyPack.Value();
  if (add) {
    if (!Lay(moneyPack)) return false;
  } else if (!TakeBack(value)) {
    return false;
  }
  PlayPieceSound(value);
  return true;
}

bool CheckoutChangeManager::Lay(const MoneyPack& pack) {
  const float value = pack.Value();
  const Ref<SceneObject>& spawnPoint = IsCoin(value) ? m_CoinSpawnPosition : m_PaperMoneySpawnPosition;
  MoneyGenerator* generator = MoneyGenerator::Instance();
  if (!spawnPoint || !generator) return false;
  Money* piece = generator->SpawnMoney(value, *spawnPoint);
  if (!piece) return false;
  Stack& stack = StackFor(value);
  // The piece is a child of the spawn point but is put at the pack first, so that the local jump
  // starts from the drawer.
  piece->Object().SetPosition(pack.Object().Position());
  stack.emplace_back(*piece);
  Tween::LocalJump(piece->Object(), PlaceInStack(value, stack.size() - 1), kJumpHeight, kJumpSeconds);
  return true;
}

bool CheckoutChangeManager::TakeBack(float value) {
  Stack& stack = StackFor(value);
  const auto last = std::ranges::find_if(stack.rbegin(), stack.rend(), [&](const Ref<Money>& piece) {
    return piece && RoundToCents(piece->Value()) == RoundToCents(value);
  });
  if (last == stack.rend()) return false;
  // last.base() points one past the match, hence the - 1. In a stack of 5, 10, 5, taking 10 gives
  // 2 - 1 = 1, and the upper 5 drops from three gaps to two.
  const auto index = static_cast<size_t>(std::distance(stack.begin(), last.base()) - 1);
  // Bound before the erase, which removes the stack's reference but not the piece itself.
  Money& piece = *stack[index];
  stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(index));
  for (size_t i = index; i < stack.size(); ++i) {
    if (stack[i]) Tween::LocalMove(stack[i]->Object(), PlaceInStack(value, i), kRestackSeconds);
  }
  ReturnToDrawer(piece);
  return true;
}

// The piece is already off its stack, so ResetChange no longer reaches it. It despawns when the
// jump ends, or at once if the drawer has no pack of its value.
void CheckoutChangeManager::ReturnToDrawer(Money& piece) {
  Tween::KillAll(piece.Object());
  const MoneyPack* home = DrawerPack(piece.Value());
  if (!home) return Pool::Despawn(piece);
  Tween::Jump(piece.Object(), home->Object().Position(), kJumpHeight, kJumpSeconds).Then([&piece] {
    Pool::Despawn(piece);
  });
}

void CheckoutChangeManager::ResetChange() {
  for (Stack* stack : {&m_SpawnedMoney, &m_SpawnedCoin}) {
    for (const auto& piece : std::exchange(*stack, {})) {
      if (!piece) continue;
      Tween::KillAll(piece->Object());
      Pool::Despawn(*piece);
    }
  }
}

void CheckoutDrawer::Awake() {
  const auto canvases = Object().ComponentsBelow<Canvas>(Include::Inactive);
  if (!canvases.empty()) m_BanknoteCanvas = canvases.front();
  m_MoneySlots = Object().ComponentsBelow<MoneyPack>(Include::Inactive);
  SetMoneyInteraction(false);
}

void CheckoutDrawer::SetMoneyInteraction(bool on) {
  for (const auto& slot : m_MoneySlots) {
    if (slot) slot->Object().SetActive(on);
  }
  if (m_BanknoteCanvas) m_BanknoteCanvas->Object().SetActive(on);
}

SceneObject* CheckoutDrawer::ButtonOf(float value) const {
  if (!m_BanknoteCanvas) return nullptr;
  for (const auto& click : m_BanknoteCanvas->Object().ComponentsBelow<MoneyClick>(Include::Inactive)) {
    if (click->Money && click->Money->Value() == value) return &click->Object();
  }
  return nullptr;
}

}  // namespace aisle
