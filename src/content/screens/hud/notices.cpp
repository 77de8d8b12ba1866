/*
 * Builds the notices, dialogs and speech bubble out of widgets and hands their parts to the
 * components that show and hide them. `BuildNotice` and `BuildModal` make one hidden card or
 * dialog each and return its parts, so that callers can add text or keep the piece they need.
 * `BuildNotices` puts three such cards in the HUD's centre column and registers them with one
 * `WarningCanvas`; it needs the status and notices canvases and the centre column to exist
 * already.
 */
#include "content/screens/hud/notices.h"

#include "content/screens/hud/hud.h"
#include "core/notices/customer_speech.h"
#include "core/notices/warning_canvas.h"
#include "core/notices/warning_screen.h"
#include "core/ui/motion_helpers.h"
#include "customers/checkout/checkout_interaction.h"

namespace aisle {
namespace {

using namespace theme;

// The same 68 gaps as the cap on the centre column in hud.cpp; a wider value here would gain
// nothing inside that column.
constexpr float kWidestNotice = 68 * kGap;

void BuildSpeechBubble(SceneObject& root) {
  constexpr float kAboveHeads = 2.3f;
  constexpr float kTail = 3 * kGap;
  const Vec2 size(440, 220);
  root.SetLocalPosition(kUp * kAboveHeads);
  // 440 units across 1.5 metres, so a unit is about 3.4 millimetres and the 220 units of height
  // come to 0.75 metres.
  const auto canvas = ui::Sign(root, "Bubble", size, /*metresWide=*/1.5f);
  canvas.Object().SetLocalEuler({0, 180, 0});
  // A square turned by 45 degrees, of which only the lower corner shows as the tail. Its centre
  // lies `kTail` + 2 above the canvas's foot and the bubble starts at `kTail`, so the two overlap
  // by 2 units and no gap opens between them.
  const auto tail = canvas.Swatch(kWhite, kGap / 2).Size(kTail, kTail).Pin(anchor::kCentre, {0, kTail - size.y / 2 + 2});
  tail.Object().SetLocalEuler({0, 0, 45});
  const auto bubble = canvas.Swatch(kWhite, 4 * kGap).AsRow().Padding({kWidePad, kPad}).MaxWidth(size.x);
  // Held by its foot, so that longer text makes the bubble grow upwards, away from the tail.
  bubble.Pin(anchor::kBottom, {0, kTail});
  root.Add<CustomerSpeech>().m_SpeechText = bubble.Paragraph(kHeading.Sized(36)).Centred();
}

/// The waiting-customer notice goes as soon as the player serves at a counter: it has been heeded.
class GoesWhenServing final : public Component {
  // Checked each frame, so a notice that is shown again during serving goes again too. Placing
  // mode is left out because the player is then moving a counter, not serving at it.
  void LateUpdate() override {
    const CheckoutInteraction* counter = CheckoutInteraction::Instance();
    if (counter && counter->Enabled() && !counter->PlacingMode()) Object().SetActive(false);
  }
};

// `kBottomMiddle` is (32 - 53) / 2 = -10.5 gaps, so the pill stands left of the screen's middle,
// centred between the stick and the action buttons.
SceneObject& BuildAdCover(const ui::Node& screen) {
  // Over the banner, and under the closing-time prompt.
  const auto pill = screen.Plate().Named("Ad cover").Pin(anchor::kBottom, {kBottomMiddle, 11 * kGap});
  pill.IgnoreTouches().Hidden();
  const auto spinner = pill.Swatch(kWhite, Image::kRound).Size(kPad, kPad);
  // Three tenths of the ring stay open; a full ring would look still while it turns.
  spinner->SetRing(3).SetFillMode(FillMode::Radial).SetFillAmount(0.7f);
  spinner.Add<Temp_Rotate>();
  pill.Label(kCaption.In(kWhite), "Ad break");
  return pill.Object();
}

}  // namespace

NoticeParts BuildNotice(SceneObject& parent, std::string_view icon, Color color, std::string text) {
  const auto card = ui::Node(parent).Card().Named("Notice").AsRow(1.5f * kGap).MaxWidth(kWidestNotice);
  card.Padding({kGap, kGap, kWidePad, kGap}).IgnoreTouches().Hidden();
  card.Medallion(icon, kTouchSize, kWhite, color);
  return {card, card.Add<CanvasGroup>(), card.Paragraph(kStrong, std::move(text))};
}

// The title is copied for the screen's name first and moved into the dialog after that; the two
// lines cannot change places.
ModalParts BuildModal(SceneObject& parent, std::string title, std::string_view icon, std::string buttonCaption) {
  const auto canvas = ui::Screen(parent, title, Depth::Dialogs).Hidden();
  const auto dialog = canvas.Dialog(std::move(title), icon, 80 * kGap);
  // Added before the button, so that whatever callers put in it later still stands above the
  // button.
  const auto body = dialog.card.Column(kPad);
  auto& screen = canvas.Add<WarningScreen>();
  const auto close = dialog.card.Button(std::move(buttonCaption), "check", kCallToAction);
  close.OnClick(screen, [&screen] { screen.SetShow(false); });
  screen.eventSelected = close.Object();
  return {screen, body, close};
}

WarningScreens BuildWarningScreens(SceneObject& parent) {
  const ModalParts welcome = BuildModal(parent, "Welcome to your store", "storefront", "Let's get started");
  welcome.body.Paragraph(kBody,
                         "The shelves are bare and the doors are shut. Order your first goods on the computer, put "
                         "them out, price them, and open up.");
  welcome.body.Paragraph(kBody.In(kMutedInk), "Customers come in once the doors are open. The day ends at 9 PM.");

  const ModalParts overChange = BuildModal(parent, "Too much change", "savings", "Got it");
  overChange.body.Paragraph(kBody,
                            "You counted out more than the customer is owed. What you hand over beyond the change due "
                            "is lost from your till.");
  overChange.body.Paragraph(kBody.In(kMutedInk), "Take coins or notes back from the change before you approve.");
  return {welcome.screen, overChange.screen};
}

Template SpeechBubbleTemplate() { return {"Speech bubble", BuildSpeechBubble}; }

void BuildNotices(HudParts& hud) {
  SceneObject& column = *hud.centreColumn;
  auto& warnings = hud.notices->Object().Add<WarningCanvas>();
  // Built without a sentence, and the only card whose text is handed on: `WarningCanvas` gets the
  // text object as well as the group, while the other two keep their fixed wording.
  const NoticeParts refusal = BuildNotice(column, "block", kBad, {});
  warnings.m_InteractionWarningNotification = refusal.group;
  warnings.m_InteractionWarningText = refusal.text;
  warnings.m_CheckoutNotification =
      BuildNotice(column, "point_of_sale", kAccent, "A customer is waiting at the checkout.").group;
  warnings.m_CheckoutNotification->Object().Add<GoesWhenServing>();
  warnings.m_NoProfitNotification =
      BuildNotice(column, "sell", kAccent, "A product is selling without profit. Set its price on its tag.").group;
  hud.adCover = BuildAdCover(hud.status->Object());
}

}  // namespace aisle
