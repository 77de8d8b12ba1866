// Plain bodies for the calls that shoppers make into the counters, whose own sources another folder finishes. Each is a
// weak symbol, so the real definition wins wherever it is linked in. Delete this file once those sources are in the
// tree.

#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_interaction.h"
#include "customers/checkout/checkout_manager.h"

namespace aisle {

[[gnu::weak]] Checkout* CheckoutManager::GetAvailableCheckout() const { return nullptr; }
[[gnu::weak]] void CheckoutManager::AddAwaitingCustomer(CheckoutCustomer&) {}
[[gnu::weak]] void Checkout::Subscribe(CheckoutCustomer&) {}
[[gnu::weak]] void Checkout::Unsubscribe(CheckoutCustomer&) {}
[[gnu::weak]] void Checkout::StartCheckout(ItemQuantity) {}
[[gnu::weak]] CheckoutInteraction* CheckoutInteraction::Instance() { return nullptr; }

[[gnu::weak]] SceneObject* MoneyGenerator::SpawnCustomerPayment(SceneObject&, float) { return nullptr; }
[[gnu::weak]] SceneObject* MoneyGenerator::SpawnCreditCard(SceneObject&) { return nullptr; }

}  // namespace aisle
