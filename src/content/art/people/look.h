#pragma once

#include <vector>

#include "core/people/character_customize.h"
#include "platform/rendering/texture.h"

namespace aisle::art {

/// The six models of person, whose customizers read the choices of a look.
using Model = CharacterCustomizer::Model;

/// Who a figure is to the eye.
struct Look {
  Model model = Model::Basic;
  std::vector<int> choices{};  ///< The arguments of its customizer's `charCustomize`, in their order.
  bool uniform = false;        ///< In the store's apron.
};

inline constexpr int kCrowdLooks = 32;
inline constexpr int kCashierLooks = 4;
inline constexpr int kRestockerLooks = 3;

// Each index counts from 0 and wraps around. Neighbours in the crowd differ the most.
Look CrowdLook(int index);
Look CashierLook(int index);
Look RestockerLook(int index);

}  // namespace aisle::art
