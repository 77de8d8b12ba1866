#include "customers/shoppers/customer_payment.h"

#include <cmath>

#include "core/tutorial/onboarding_manager.h"
#include "platform/random.h"

namespace aisle {
namespace {

/// Until the lesson on change is over, every cash payment needs some.
constexpr int kExactPaymentsFromStep = 11;

int TutorialStep() {
  const auto* tutorial = OnboardingManager::Find();
  return tutorial ? tutorial->Step() : OnboardingManager::StepCount;
}

}  // namespace

float CustomerPayment::GenerateRandomPayment(float totalPrice) {
  if (TutorialStep() >= kExactPaymentsFromStep && Random::Range(0.f, 100.f) <= ExactPaymentChance) return totalPrice;
  const float note = BanknoteDenominations[Random::Range(0, static_cast<int>(BanknoteDenominations.size()))];
  return note + (totalPrice - std::fmod(totalPrice, note));
}

}  // namespace aisle
