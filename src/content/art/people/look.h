#pragma once

#include <array>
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
/// Of each model, for the street: more than are ever out at once, so that a pedestrian's twin is always far off.
inline constexpr int kPedestrianLooksEach = 8;
inline constexpr std::array kEveryModel{Model::Basic,  Model::Woman, Model::SuitedMan,
                                        Model::BigGuy, Model::Giant, Model::UrbanGuy};

// Each index counts from 0 and wraps around. Neighbours in the crowd differ the most.
Look CrowdLook(int index);
Look CashierLook(int index);
Look RestockerLook(int index);
/// Apart from the crowd's, so that nobody in the shop has a double on the pavement.
Look PedestrianLook(Model model, int index);

}  // namespace aisle::art
