#include "content/art/checkout/counter_art.h"
#include "content/art/goods/computer/desk.h"
#include "content/art/kit/materials.h"
#include "content/art/store_plan.h"
#include "content/catalogue/store_tuning.h"
#include "content/scenes/store/store_parts.h"
#include "content/screens/hud/control_pointer.h"
#include "content/screens/hud/notices.h"
#include "core/tutorial/arrow_navigator.h"
#include "core/tutorial/onboarding_manager.h"
#include "core/tutorial/tutorial_controller.h"
#include "customers/checkout/checkout.h"
#include "platform/navigation.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/effects.h"
#include "platform/rendering/renderer.h"
#include "platform/tween.h"

namespace aisle {
namespace {

using namespace theme;
namespace counter = art::counter;

constexpr float kPointerBob = 0.08f;
constexpr float kSmallPointer = 0.45f;  ///< On the counter, where the parts are a hand wide.
constexpr float kTinyPointer = 0.25f;   ///< Under the cashier's nose.
constexpr float kGuideWidth = 0.22f;
constexpr Color kGuideColor = Color::Hex(0xF07F1C);
constexpr int kGuidedSteps = OnboardingManager::OpenStore + 1;

/// What each step asks, in one sentence. The card shows it under the level.
constexpr std::array<const char*, OnboardingManager::StepCount> kSentences{
    "Walk to the computer and order your first goods in the market app.",
    "Your order is at the door. Pick up one of its boxes.",
    "Carry the box to a shelf, open it, then tap Place products to fill the shelf.",
    "Once the box is empty, throw it into the trash bin outside.",
    "Aim at the price tag under the products and tap Use to set a selling price.",
    "Aim at the sign in the window and tap Use to open the store.",
    "Your first customer is on the way. Go behind the counter.",
    "Aim at the register and tap Use to serve the customer.",
    "Tap each product on the belt to scan it.",
    "Tap the customer's cash to take it.",
    "Tap notes and coins in the drawer to count out the change shown on the screen.",
    "Press Approve to hand over the change and finish the sale.",
    "Well done! Wait at the counter for the next customer.",
    "Scan every product on the belt.",
    "Tap the customer's card to take it: it goes onto the card reader, which opens.",
    "Tap Card reader to work the card reader.",
    "Type the amount due on the card reader's keypad.",
    "Press Approve on the card reader to take the payment.",
};
constexpr std::array<std::string_view, OnboardingManager::StepCount> kIcons{
    "computer",      "inventory_2",     "view_module",     "delete",   "sell",    "storefront",
    "person",        "point_of_sale",   "qr_code_scanner", "payments", "savings", "check_circle",
    "hourglass_top", "qr_code_scanner", "credit_card",     "dialpad",  "dialpad", "check_circle",
};

/// A big pointer shrinks as the player comes close, so that it points at its target without hiding it: at arm's length
/// it is a third of its size.
class ShrinksUpClose final : public Component {
 public:
  static constexpr float kFullSizeFrom = 1.5f;  ///< Metres from the eyes.
  static constexpr float kSmallestAt = 0.5f;
  static constexpr float kSmallest = 0.35f;

 private:
  void LateUpdate() override {
    const Camera* eyes = Camera::Current();
    if (!eyes || Object().ChildCount() == 0) return;
    const float distance = glm::distance(eyes->Object().Position(), Object().Position());
    const float near = std::clamp((distance - kSmallestAt) / (kFullSizeFrom - kSmallestAt), 0.f, 1.f);
    Object().Child(0).SetLocalScale(Vec3(kSmallest + (1 - kSmallest) * near));
  }
};

SceneObject& Pointer(SceneObject& parent, std::string name, Vec3 position, float scale = 1) {
  SceneObject& pointer = parent.AddChild(std::move(name), position);
  pointer.SetLocalScale(Vec3(scale));
  pointer.AddChild("Arrow").Add<Renderer>(art::desk::PointerMesh(), art::Glowing());
  Tween::LocalMove(pointer.Child(0), {0, kPointerBob, 0}, 0.6f).Eased(Ease::InOutSine).AndBack().Looped();
  pointer.SetActive(false);
  return pointer;
}

/// A card under the level: the step's number, its pictogram and its sentence.
SceneObject& StepCard(SceneObject& column, int step) {
  const auto card = ui::Node(column).Card().Named("Tutorial step").AsRow(1.5f * kGap);
  card.Padding({kGap, kGap, kPad, kGap}).IgnoreTouches().Hidden();
  card.Medallion(kIcons[static_cast<size_t>(step)], kTouchSize, kWhite, kAccent);
  const auto words = card.Column(kGap / 2).Grow();
  words.Label(kCaption,
              "First day · step " + std::to_string(step + 1) + " of " + std::to_string(OnboardingManager::StepCount));
  words.Paragraph(kStrong, kSentences[static_cast<size_t>(step)]);
  return card.Object();
}

SceneObject& LightsCard(SceneObject& column, OnboardingManager& tutorial) {
  const auto card = ui::Node(column).Card().Named("Lights hint").AsRow(1.5f * kGap).Hidden();
  card.Padding({kGap, kGap, kPad, kGap});
  card.Medallion("lightbulb", kTouchSize, kWhite, kAccent);
  const auto words = card.Column(kGap / 2).Grow();
  words.Paragraph(kStrong, "It's getting dark. Switch on the lights by the entrance.");
  words.Button("Got it", "check", kQuiet).OnClick(tutorial, [&tutorial] { tutorial.ShowLightsTutorial(false); });
  return card.Object();
}

/// The hour at which the day's hours run out, on the 12-hour clock, as in "9 PM".
std::string DayEnd() {
  const DayTuning& day = Tuning<DayTuning>();
  const int end = day.startHour + day.hours;
  const int hour = end % 12 == 0 ? 12 : end % 12;
  return std::to_string(hour) + (end < 12 ? " AM" : " PM");
}

/// A tip that follows the first day's lessons, once, until its button dismisses it for good; then the next, if any.
TutorialController& HintPanel(SceneObject& column, SceneObject& holder, std::string key, std::string_view icon,
                              std::string text) {
  const auto card = ui::Node(column).Card().Named("Hint " + key).AsRow(1.5f * kGap).Hidden();
  card.Padding({kGap, kGap, kPad, kGap});
  card.Medallion(icon, kTouchSize, kWhite, kBrand);
  const auto words = card.Column(kGap / 2).Grow();
  words.Label(kCaption, "Tip");
  words.Paragraph(kStrong, std::move(text));
  auto& hint = holder.AddChild("Hint " + key).Add<TutorialController>();
  hint.Key = "Hint." + std::move(key);
  hint.Objects = {&card.Object()};
  words.Button("Got it", "check", kQuiet).OnClick(hint, [&hint] { hint.OnButtonClick(); });
  return hint;
}

/// A camera on the pavement that drifts towards the shop front while the new game's opening shot runs.
SceneObject& OpeningCamera(SceneObject& root) {
  const Vec3 from{-1.5f, 2.8f, -13.5f};
  const Vec3 to = plan::kPlayerStart.position + kUp * 1.65f;
  const Vec3 shopFront{4.5f, 2.2f, 0};
  SceneObject& camera = root.AddChild("Opening shot", from, LookRotation(shopFront - from));
  auto& lens = camera.Add<Camera>();
  lens.m_FieldOfView = 55;
  lens.m_BlendSeconds = 0.8f;
  Tween::LocalMove(camera, to + (from - to) * 0.25f, OnboardingManager::kOpeningShotSeconds).Eased(Ease::InOutSine);
  camera.SetActive(false);
  return camera;
}

ModalParts ExpensesScreen(SceneObject& root) {
  ModalParts expenses = BuildModal(root, "Your first bills", "receipt_long", "Understood");
  expenses.body.Paragraph(kBody,
                          "From today your store has running costs: rent, power and the wages of anyone you hire.");
  expenses.body.Paragraph(kBody.In(kMutedInk), "Price your goods so that each day's sales cover them.");
  return expenses;
}

/// The guide line: an agent that only plans, at the player's feet, and the line it lays along its path.
void GuideLine(StoreParts& parts, SceneObject& root, const std::array<Vec3, kGuidedSteps>& targets) {
  SceneObject& guide = parts.player.body->AddChild("Guide line");
  auto& agent = guide.Add<NavAgent>();
  agent.m_PlanOnly = true;
  auto& line = root.AddChild("Guide path").Add<LineRenderer>();
  line.m_Width = kGuideWidth;
  line.m_Color = kGuideColor;
  line.m_ScrollSpeed = 1.2f;
  auto& navigator = guide.Add<ArrowNavigator>();
  navigator.agent = agent;
  navigator.line = line;
  for (int step = 0; step < kGuidedSteps; ++step) {
    navigator.destinationTransform.emplace_back(
        &root.AddChild("Guide target " + std::to_string(step), targets[static_cast<size_t>(step)]));
  }
}

}  // namespace

/// The first day's lessons: a card and a pointer for each step, the guide line, the opening shot and the screens.
void BuildStoreTutorial(SceneObject& root, StoreParts& parts) {
  OnboardingManager& tutorial = *parts.managers.tutorial;
  SceneObject& marks = root.AddChild("Tutorial marks");
  SceneObject& column = *parts.hud.leftColumn;
  for (int step = 0; step < OnboardingManager::StepCount; ++step) {
    tutorial.IndicatorsOf(step).emplace_back(&StepCard(column, step));
  }

  const Vec3 shelf = plan::kShelves[0].position;
  const auto mark = [&](int step, std::string name, Vec3 position) {
    SceneObject& pointer = Pointer(marks, std::move(name), position);
    pointer.Add<ShrinksUpClose>();
    tutorial.IndicatorsOf(step).emplace_back(&pointer);
  };
  // The computer's own pointer, over its screen.
  for (const auto& indicator : tutorial.IndicatorsOf(OnboardingManager::OrderGoods)) {
    if (indicator && !indicator->Get<UiRect>()) indicator->Add<ShrinksUpClose>();
  }
  mark(OnboardingManager::PickUpBoxes, "Boxes pointer", plan::kDeliveryPoint.position + kUp * 1.1f);
  mark(OnboardingManager::PlaceProducts, "Shelf pointer", shelf + kUp * 2.1f);
  mark(OnboardingManager::TrashBin, "Bin pointer", plan::kTrashBin.position + kUp * 1.4f);
  mark(OnboardingManager::OpenStore, "Sign pointer", plan::kOpenSign.position + Vec3(0, 0.55f, -0.1f));
  tutorial.m_SetPriceIndicator = &Pointer(marks, "Price tag pointer", {}, kSmallPointer);
  tutorial.m_SetPriceIndicatorOffset = {0, 0.06f, -0.05f};

  // The counter's own pointers go with it wherever it is moved.
  if (auto* checkout = root.ComponentBelow<Checkout>(Include::Inactive)) {
    SceneObject& desk = checkout->Object();
    const auto onCounter = [&](int step, std::string name, Vec3 local, float scale = kSmallPointer) {
      tutorial.IndicatorsOf(step).emplace_back(&Pointer(desk, std::move(name), local, scale));
    };
    const Vec3 above = kUp * 0.25f;
    // Just over the hand that holds out the notes or the card, and below the notices at the top of the screen.
    const Vec3 kOverTheHand{-0.07f, 0.43f, -0.3f};
    onCounter(OnboardingManager::WaitForCustomer, "Cashier pointer", counter::kCashierStand + kUp * 1.2f);
    onCounter(OnboardingManager::InteractCheckout, "Counter pointer", counter::kScanner + above);
    for (const int step : {OnboardingManager::Scan, OnboardingManager::CompleteScanning}) {
      onCounter(step, "Belt pointer", counter::kBeltOrigin + Vec3(0.15f, 0.3f, -0.1f));
    }
    onCounter(OnboardingManager::TakePayment, "Cash pointer", counter::kNotesSpot + kOverTheHand);
    // The cashier's view looks down into the open drawer from close by: a small pointer over its notes, clear of the
    // register's screen behind them.
    onCounter(OnboardingManager::CollectChange, "Drawer pointer", counter::kDrawerOpen + Vec3(0, 0.09f, -0.1f),
              kTinyPointer);
    onCounter(OnboardingManager::WaitForSecondCustomer, "Queue pointer", counter::kQueue[0] + kUp * 1.35f);
    onCounter(OnboardingManager::TakeCreditCard, "Card pointer", counter::kNotesSpot + kOverTheHand);
    onCounter(OnboardingManager::InteractWithCardReader, "Reader pointer", counter::kReader + above);
    // In the reader's close-up a pointer on the keypad's free side, away from the card, shows the keys, then Approve.
    const auto besideKeypad = [&](int step, std::string name, float towardsCashier) {
      SceneObject& pointer =
          Pointer(desk, std::move(name), counter::kReader + Vec3(-0.045f, 0.12f, towardsCashier), kTinyPointer * 0.45f);
      pointer.SetLocalEuler({0, 0, 90});
      tutorial.IndicatorsOf(step).emplace_back(&pointer);
    };
    besideKeypad(OnboardingManager::EnterExactTotal, "Keypad pointer", 0);
    besideKeypad(OnboardingManager::ApproveCardReader, "Approve pointer", 0.074f);
  }

  // Place products and Approve are the HUD's own buttons: their arrows stand on the screen over the HUD, on the
  // button wherever the bar puts it.
  tutorial.IndicatorsOf(OnboardingManager::PlaceProducts)
      .emplace_back(
          &BuildControlPointer(*parts.hud.tutorial, "Place products pointer", InputActionID::USE, "Place products"));
  tutorial.IndicatorsOf(OnboardingManager::ApproveCheckout)
      .emplace_back(&BuildControlPointer(*parts.hud.tutorial, "Approve pointer", InputActionID::APPROVE));

  SceneObject& switchPointer = Pointer(marks, "Switch pointer", plan::kLightSwitch.position + Vec3(0, 0.45f, 0.1f));
  switchPointer.Add<ShrinksUpClose>();
  // Under the clock: the column under the level has the lessons, and then the tips and the missions.
  tutorial.m_LightsTutorial = {&LightsCard(*parts.hud.centreColumn, tutorial), &switchPointer};
  tutorial.m_ExpensesScreen = ExpensesScreen(root).screen;

  TutorialController& moving = HintPanel(column, marks, "MoveFurniture", "open_with",
                                         "Hold Use on a shelf, the counter or the desk to move it.");
  TutorialController& closing = HintPanel(column, marks, "FinishDay", "bedtime",
                                          "At " + DayEnd() + " the day ends: tap the prompt to read its report.");
  moving.Nextto_onObject = closing.Objects.front();
  tutorial.onOnboardingCompleted.Add(&moving, [&moving] {
    if (!moving.Dismissed()) moving.Objects.front()->SetActive(true);
  });
  tutorial.StartCutCamera = &OpeningCamera(root);
  tutorial.Hides = {parts.hud.status, parts.hud.actions, parts.hud.notices, parts.hud.tutorial};

  GuideLine(parts, root,
            {plan::kDesk.position + plan::kDesk.Rotation() * Vec3(0, 0, -0.9f), plan::kDeliveryPoint.position,
             shelf + Vec3(0, 0, -0.8f), plan::kTrashBinStand.position, shelf + Vec3(0, 0, -0.8f),
             plan::kOpenSign.position + Vec3(0, -plan::kOpenSign.position.y, 0.9f)});
}

}  // namespace aisle
