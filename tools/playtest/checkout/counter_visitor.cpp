/*
 * Stands in for a customer at a counter, with a simple figure, a given cart and a payment in its
 * hand. Send subscribes it to the counter, whose calls then drive it: moving up in the queue,
 * starting the checkout, paying and leaving. m_Offered holds the payment from DoPayment until it
 * is handed over or withdrawn.
 */
#include "playtest/checkout/counter_visitor.h"

#include "content/art/kit/materials.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shape.h"
#include "core/money/money_format.h"
#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_interaction.h"
#include "platform/pool.h"
#include "platform/rendering/renderer.h"
#include "platform/scene/scenes.h"

namespace aisle::playtest {
namespace {

MeshPtr FigureMesh() {
  art::Shape s;
  s.Capsule({0, 0.45f, 0}, {0, 1.3f, 0}, 0.2f, 0.22f, Color::Hex(0x5B7FA6), 10);
  s.Sphere(0.14f, Color::Hex(0xE8B995), 12, 8).Move({0, 1.62f, 0});
  s.Capsule({0.08f, 0, 0}, {0.08f, 0.5f, 0}, 0.07f, 0.08f, Color::Hex(0x2F3B47), 8);
  s.Capsule({-0.08f, 0, 0}, {-0.08f, 0.5f, 0}, 0.07f, 0.08f, Color::Hex(0x2F3B47), 8);
  s.Capsule({0.22f, 1.3f, 0.05f}, {0.18f, 1.1f, 0.44f}, 0.055f, 0.05f, Color::Hex(0x5B7FA6), 8);
  return s.Finish();
}

/// The next round amount above the total that a note makes.
float CashFor(float total) {
  // A total that equals a note is paid exactly: 12.40 gives 20, and 20 gives 20. Above 100 it
  // rounds up to full hundreds, so 130 gives 200.
  for (const float note : {5.f, 10.f, 20.f, 50.f, 100.f}) {
    if (note >= total) return note;
  }
  return std::ceil(total / 100) * 100;
}

}  // namespace

CounterVisitor& CounterVisitor::Send(Checkout& counter, ItemQuantity cart) {
  SceneObject& figure = Scenes::Root().AddChild("Counter visitor");
  figure.Add<Renderer>(FigureMesh(), art::Matte());
  auto& visitor = figure.Add<CounterVisitor>();
  visitor.cart = std::move(cart);
  visitor.m_Hand = figure.AddChild("Hand", {0.18f, 1.12f, 0.5f});
  // A counter that is moved or boxed sends its queue away, as the shoppers' own customers leave it.
  if (CheckoutInteraction* mode = CheckoutInteraction::Instance()) {
    for (Event<Checkout&>* event : {&mode->onCheckoutMoved, &mode->onCheckoutBoxed}) {
      event->Add(&visitor, [&visitor](Checkout&) {
        visitor.m_Finished = true;
        visitor.Object().Destroy();
      });
    }
  }
  // Subscribing comes last, so the cart and the hand are in place before the counter can call the
  // visitor.
  counter.Subscribe(visitor);
  return visitor;
}

void CounterVisitor::MoveCheckoutPosition(Checkout& checkout, const TransformData& place, bool first) {
  m_Checkout = checkout;
  Object().SetPose(place.Position, place.Rotation);
  // m_Started is set only on reaching the front, so being placed there again moves the figure but
  // does not start a second checkout.
  if (!first || std::exchange(m_Started, true)) return;
  CallAfter(0.4f, [this] {
    // The counter may be gone when the delay ends, hence the second look at the reference.
    if (m_Checkout) m_Checkout->StartCheckout(cart);
  });
}

void CounterVisitor::DoPayment(bool viaCreditCard) {
  m_ByCard = viaCreditCard;
  auto* money = MoneyGenerator::Instance();
  if (!money || !m_Hand) return;
  const float total = m_Checkout ? m_Checkout->TotalPrice() : 0;
  // A positive cashOffered replaces the computed note, which lets a caller choose the sum paid.
  m_Offered = viaCreditCard ? money->SpawnCreditCard(*m_Hand)
                            : money->SpawnCustomerPayment(*m_Hand, cashOffered > 0 ? cashOffered : CashFor(total));
}

void CounterVisitor::HandMoney(bool hand) {
  // With true there is nothing to do, as DoPayment has already put the money in the hand.
  if (!hand) WithdrawPayment();
}

SceneObject* CounterVisitor::HandCard(bool hand) {
  if (hand) return m_Offered;
  // Letting go clears m_Offered and passes the card to the caller, so a later WithdrawPayment does
  // not despawn it.
  return std::exchange(m_Offered, nullptr).Get();
}

void CounterVisitor::WithdrawPayment() {
  if (m_Offered) Pool::Despawn(*std::exchange(m_Offered, nullptr));
}

void CounterVisitor::FinishShopping(bool shortchange) {
  m_Finished = true;
  m_Shortchanged = shortchange;
  // The result flags are set at once, while the figure stays for another second.
  CallAfter(1, [this] { Object().Destroy(); });
}

}  // namespace aisle::playtest
