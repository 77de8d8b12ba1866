#pragma once

#include <array>

namespace aisle {

class CustomerPayment {
 public:
  static constexpr float ExactPaymentChance = 30;  ///< Percent.
  static constexpr std::array<float, 8> BanknoteDenominations{1, 1, 5, 5, 10, 20, 50, 100};

  /// The cash that a customer offers: the total itself, or the next multiple of a banknote above it.
  static float GenerateRandomPayment(float totalPrice);
};

}  // namespace aisle
