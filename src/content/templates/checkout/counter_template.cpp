/*
 * Builds a whole checkout counter from code: the models, belt, queue, till with its drawer,
 * screens, card reader, cameras and the place of a hired cashier. The Checkout component on the
 * root is the hub: each builder makes one part, points it at the checkout where it needs that, and
 * stores it in a field of the checkout. Builders that make movable models also add their renderers
 * to a shared list, which goes to the furniture code at the very end. The file also gives the
 * money generator its templates for payments, notes and coins, using the same lists of values as
 * the drawer.
 */
#include "content/templates/checkout/counter_template.h"

#include "content/art/checkout/counter_art.h"
#include "content/art/goods/measures.h"
#include "content/art/kit/materials.h"
#include "content/art/sound/sounds.h"
#include "content/screens/kit/widget.h"
#include "content/templates/furniture/movable.h"
#include "core/layers.h"
#include "core/sound/sfx_manager.h"
#include "customers/checkout/belt/checkout_belt.h"
#include "customers/checkout/belt/checkout_screens.h"
#include "customers/checkout/card/pos_terminal.h"
#include "customers/checkout/cash/checkout_change_manager.h"
#include "customers/checkout/cash/money.h"
#include "customers/checkout/cashier/automated_checkout.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/queue.h"
#include "core/money/money_format.h"
#include "platform/animation/animator.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/physics/collider.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "player/highlight/highlightable.h"

namespace aisle {
namespace {

namespace counter = art::counter;
using namespace ui;
using namespace theme;

// Metres from the camera within which the counter's screens take taps: from their close-ups, not from the shop floor.
constexpr float kDrawerReach = 1.4f;
// The reader camera stands about 0.32 m from the point it looks at, well inside this reach, and
// the drawer camera about 0.89 m from its own, inside the drawer's 1.4 m. A camera moved back
// beyond its figure would leave its buttons dead.
constexpr float kKeypadReach = 0.6f;
// Serves as both the length of the slide clips and the time of their last key, so the drawer
// arrives just as the clip ends.
constexpr float kDrawerSeconds = 0.35f;
constexpr float kCameraGlide = 0.35f;      ///< Real seconds from one view of the counter to another.
constexpr float kNoteGap = 0.0016f;        ///< Between the notes of a stack of change.
constexpr float kCoinGap = 0.0027f;
constexpr float kCardSeconds = 0.35f;

const Color kCorrectChange = Color::Hex(0x1F8A4C);
const Color kWrongChange = Color::Hex(0xD6453D);
const Color kScreenFace = Color::Hex(0x14261E);
const Color kScreenInk = Color::Hex(0xE8F5EC);
const Color kScreenMuted = Color::Hex(0x9DB8A8);

/// The counter's views are framed for 16:9, with its screens and its drawer near their sides. A narrower screen
/// would cut those off: there the lens widens until it shows as much across as a 16:9 screen does.
class KeepsItsBreadth final : public Component {
 public:
  // The angle to change when a view needs another lens; the camera's own value is overwritten from
  // it every frame.
  float m_FieldOfViewAt16To9 = 60;  ///< Vertical degrees.

  /// The vertical field of view that shows as much across on a screen of that aspect as the given one does at 16:9.
  static float FieldOfView(float at16To9, float aspect) {
    constexpr float kFramedFor = 16.f / 9;
    // Wider screens keep the given angle and simply show more at the sides. An aspect of zero or
    // less also returns it unchanged, which keeps the division below sound.
    if (aspect >= kFramedFor || aspect <= 0) return at16To9;
    // Half the breadth seen at a distance of one. For 60 degrees that is 0.577 * 1.778 = 1.026; on
    // a 4:3 screen, 1.026 / 1.333 = 0.770, whose arc tangent of 37.6 degrees doubles to a lens of
    // about 75 degrees.
    const float halfWidth = std::tan(glm::radians(at16To9) / 2) * kFramedFor;
    return glm::degrees(2 * std::atan(halfWidth / aspect));
  }

 private:
  // Framing on enabling gives a view the right lens from its first moment; repeating it each frame
  // follows a window that is resized or turned.
  void OnEnable() override { Frame(); }
  void LateUpdate() override { Frame(); }

  void Frame() {
    const Vec2 screen(App().ScreenSize());
    // A screen without height has no aspect, so the lens then keeps the value it had.
    if (auto* lens = Object().Get<Camera>(); lens && screen.y > 0) {
      lens->m_FieldOfView = FieldOfView(m_FieldOfViewAt16To9, screen.x / screen.y);
    }
  }
};

// The eye and the point looked at are both given in the parent's space, and so is the rotation
// made from their difference. The camera starts inactive and is stored in `into`, so whoever owns
// that field switches the view by activating it.
void AddCamera(SceneObject& root, std::string name, Vec3 eye, Vec3 lookAt, float fieldOfView, Ref<SceneObject>& into) {
  SceneObject& object = root.AddChild(std::move(name), eye);
  object.SetLocalRotation(LookRotation(lookAt - eye));
  auto& lens = object.Add<Camera>();
  lens.m_FieldOfView = fieldOfView;
  object.Add<KeepsItsBreadth>().m_FieldOfViewAt16To9 = fieldOfView;
  lens.m_BlendSeconds = kCameraGlide;
  // The near plane is only 3 cm away, because the close-ups stand a few decimetres from what they
  // show.
  lens.m_Clip = {0.03f, 60};
  object.SetActive(false);
  into = object;
}

// Hangs a model under the parent as a child of its own. The renderer is returned because the
// callers collect the ones that belong to the movable furniture.
Ref<Renderer> AddModel(SceneObject& parent, std::string name, MeshPtr mesh, const MaterialPtr& material,
                       Vec3 at = {}) {
  return parent.AddChild(std::move(name), at).Add<Renderer>(std::move(mesh), material);
}

// Describes the counter to the furniture code. The room it fills reaches 2 cm past the body on
// each side and up to 1.6 m. The zone lies flat on the floor, 1.2 m beyond the body towards -z and
// 0.75 m towards +z, which keeps ground free on both long sides.
Movable CounterRoom(std::vector<Ref<Renderer>> renderers) {
  const Vec3 half = counter::kSize / 2.f;
  return {
      .room = {{-half.x - 0.02f, 0, -half.z - 0.02f}, {half.x + 0.02f, 1.6f, half.z + 0.02f}},
      // Below the working surface, so that a touch finds what lies on it.
      .solids = {{{-half.x - 0.02f, 0, -half.z - 0.02f}, {half.x + 0.02f, counter::kTop - 0.005f, half.z + 0.02f}},
                 {counter::kTill + Vec3(-0.3f, 0, -0.23f), counter::kTill + Vec3(0.3f, 0.62f, 0.23f)}},
      .renderers = std::move(renderers),
      .standsIn = StandsIn::Shop,
      .zone = {{-half.x, -half.z - 1.2f}, {half.x, half.z + 0.75f}},
  };
}

// The screens. Their text is as large as they allow, so that the cashier reads them from behind the counter.

constexpr float kRowText = 24;
// The headings and the product rows share these widths; that alone keeps the figures under their
// captions, as each row is laid out by itself.
constexpr float kQtyWidth = 52;
constexpr float kEachWidth = 112;
constexpr float kSumWidth = 120;

// One line of the product screen. The builder runs for each line made from the template and leaves
// the texts empty, bound to the line's CheckoutItem.
Template ProductRow() {
  return Template("Product row", [](SceneObject& object) {
    const auto row = On(object).AsRow(kGap).Padding({kGap, 1}).Aligned(Align::Start, Align::Centre);
    auto& item = object.Add<CheckoutItem>();
    const auto name = row.Label(kBody.Sized(kRowText).In(kScreenInk)).Grow();
    // The name takes whatever width the three fixed columns leave and is cut with an ellipsis, so
    // a long one can't push the figures out of line.
    name->SetEllipsis();
    item.m_ProductNameText = name;
    item.m_UnitCountText = row.Label(kStrong.Sized(kRowText).In(kScreenMuted)).Width(kQtyWidth).Aligned(Align::End);
    item.m_PriceText = row.Label(kBody.Sized(kRowText).In(kScreenMuted)).Width(kEachWidth).Aligned(Align::End);
    item.m_TotalText = row.Label(kStrong.Sized(kRowText).In(kScreenInk)).Width(kSumWidth).Aligned(Align::End);
  });
}

void BuildProductScreen(SceneObject& root, Checkout& checkout) {
  // The canvas is 560 units across 0.37 m, so a unit is about 0.66 mm and the rows' text of 24
  // comes out about 16 mm high. Changing one of the two sizes alone rescales all that is on the
  // screen.
  const auto sign = Sign(root, "Product screen", {560, 400}, 0.37f, counter::kProductScreen);
  sign.Object().SetLocalEuler({counter::kProductScreenTilt, 180 + counter::kProductScreenYaw, 0});
  const auto face = sign.Swatch(kScreenFace, 14).Stretch().AsColumn(4).Padding({kPad, kGap});
  auto& screen = sign.Object().Add<CheckoutScreen>();
  screen.m_Checkout = checkout;
  const auto header = face.Row(kGap);
  header.Icon("shopping_basket", 26, palette::kOrange);
  header.Label(kStrong.Sized(22).In(kScreenMuted), "Aisle One").Grow();
  header.Label(kCaption.Sized(20).In(kScreenMuted), "QTY").Width(kQtyWidth).Aligned(Align::End);
  header.Label(kCaption.Sized(20).In(kScreenMuted), "EACH").Width(kEachWidth).Aligned(Align::End);
  header.Label(kCaption.Sized(20).In(kScreenMuted), "SUM").Width(kSumWidth).Aligned(Align::End);
  face.Swatch(kScreenMuted.WithAlpha(0.3f)).Height(2);
  // Rows gather above the total, so that the newest stays in view when the list is longer than the screen.
  const auto list = face.Column(0).Grow().Aligned(Align::Stretch, Align::End);
  // The rows are packed against the bottom, so a long list runs over at the top; the clip cuts it
  // there before it covers the headings.
  list.Object().Add<aisle::Clip>();
  screen.m_ContentParent = list.Object();
  screen.m_CheckoutItem = ProductRow();
  const auto total = face.Well(Color::Hex(0x1F3A2D)).Named("Total");
  total.Label(kHeading.Sized(32).In(kScreenInk), "TOTAL").Grow();
  screen.m_TotalPriceText = total.Label(kTitle.Sized(44).In(Color::Hex(0xFFD27A)));
  checkout.m_CheckoutScreen = screen;
}

void BuildRegisterScreen(SceneObject& root, Checkout& checkout) {
  const auto sign = Sign(root, "Register screen", {440, 170}, 0.27f, counter::kRegisterScreen);
  sign.Object().SetLocalEuler({counter::kRegisterScreenTilt, 180, 0});
  // Four figures in two rows of two, each under its caption, large enough to count change by.
  const auto face = sign.Swatch(kScreenFace, 10).Stretch().AsGrid(200, kGap).Padding({kPad, kGap});
  face.Object().Get<Layout>()->SetColumns(2);
  auto& screen = sign.Object().Add<CashRegisterScreen>();
  // Makes the caption and the figure in one cell and returns only the figure, the part that
  // changes.
  const auto figure = [&](std::string caption, Color ink) {
    const auto cell = face.Column(0).Width(200);
    cell.Label(kCaption.Sized(18).In(kScreenMuted), std::move(caption));
    return cell.Label(kTitle.Sized(40).In(ink)).Fitted(28);
  };
  screen.m_TotalText = figure("TOTAL", kScreenInk);
  screen.m_ReceivedText = figure("RECEIVED", kScreenInk);
  screen.m_CorrectChangeText = figure("CHANGE DUE", Color::Hex(0xFFD27A));
  screen.m_ChangeText = figure("CHANGE GIVEN", kScreenInk);
  checkout.m_RegisterScreen = screen;
}

// The till and its drawer.

std::string ValueText(float value) {
  // Whole units from 1 up read as dollars, so 20 gives "$20"; the cast drops any fraction. Smaller
  // values read as cents: 0.25 gives "25¢". They are rounded because a float times 100 can land
  // just below the whole number, which a cast would turn into one cent less.
  if (value >= 1) return "$" + std::to_string(static_cast<int>(value));
  return std::to_string(static_cast<int>(std::lround(value * 100))) + "¢";
}

/// A clear button over each whole compartment, its value on a chip, so that a tap anywhere on the money lays a piece.
void BuildDrawerButtons(SceneObject& drawer, const std::vector<Ref<MoneyPack>>& notes,
                        const std::vector<Ref<MoneyPack>>& coins) {
  const Vec3 size = counter::kDrawerSize;
  // The sign spans the drawer's full width and is laid flat over it. As a child of the drawer it
  // slides along, so the buttons stay over their money.
  const auto sign = Sign(drawer, "Drawer buttons", {600, 432}, size.x, {0, size.y * 0.6f, 0});
  sign.Object().SetLocalEuler({90, 180, 0});
  sign->SetTouchReach(kDrawerReach);
  const auto face = sign.Group("Compartments").Stretch().AsColumn(6).Padding({4, 4});
  const ButtonStyle clear{Color::Hex(0xFFFFFF, 0.06f), kInk, Color::Hex(0xFFFFFF, 0.35f), false};
  // The buttons in a row grow alike and follow the order of the packs, matching the equal
  // compartments below. A pack left out of the list would shift its whole row against the money.
  const auto row = [&](const std::vector<Ref<MoneyPack>>& packs, float grow, Align chipEdge) {
    const auto line = face.Row(6).Grow(grow).Aligned(Align::Start, Align::Stretch);
    for (const auto& pack : packs) {
      const auto button = line.BlankButton(clear).Named(ValueText(pack->Value())).Grow();
      button.AsColumn(0).Aligned(Align::Centre, chipEdge).Padding({2, 6});
      button.Chip(ValueText(pack->Value()), kWhite, Color::Hex(0x124734, 0.92f));
      // Ties the button to the pack of its own compartment; the chip is only a caption.
      button.Object().Add<MoneyClick>().Money = pack;
    }
  };
  // The till hides the back of the notes, and the drawer's front the front of the coins.
  row(notes, 1.3f, Align::End);
  row(coins, 1, Align::Centre);
}

// Builds the register, the change on the counter and the drawer with its money. The drawer is a
// child of the till and holds the packs and their buttons, so one animation moves all of it.
void BuildTill(SceneObject& root, Checkout& checkout, std::vector<Ref<Renderer>>& renderers) {
  SceneObject& till = root.AddChild("Till");
  renderers.push_back(AddModel(till, "Register", counter::TillMesh(), art::Glossy()));
  till.Add<CashRegister>();
  auto& change = till.Add<CheckoutChangeManager>();
  change.m_PaperMoneySpawnPosition = till.AddChild("Change notes", counter::kNotesSpot);
  change.m_CoinSpawnPosition = till.AddChild("Change coins", counter::kCoinsSpot);
  change.m_GapBetweenPaperMoney = kNoteGap;
  change.m_GapBetweenCoin = kCoinGap;
  checkout.m_ChangeManager = change;

  SceneObject& drawer = till.AddChild("Drawer", counter::kDrawerShut);
  renderers.push_back(drawer.Add<Renderer>(counter::DrawerMesh(), art::Glossy()));
  std::vector<Ref<MoneyPack>> notes;
  std::vector<Ref<MoneyPack>> coins;
  const Vec3 size = counter::kDrawerSize;
  // Divides the drawer's width evenly among the values and puts a pack in the middle of each
  // share, from +x to -x. With four values in a width of 0.4, a share is 0.1 and the middles lie
  // at 0.15, 0.05, -0.05 and -0.15. The list of packs keeps the order of the values, which the
  // buttons rely on.
  const auto compartments = [&](const auto& values, float z, std::vector<Ref<MoneyPack>>& into) {
    const float width = size.x / static_cast<float>(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
      const float x = size.x / 2 - (static_cast<float>(i) + 0.5f) * width;
      auto& pack = drawer.AddChild(ValueText(values[i]), {x, 0.02f, z}).template Add<MoneyPack>();
      pack.m_Value = values[i];
      into.emplace_back(pack);
    }
  };
  compartments(counter::kNotes, -size.z / 2 + 0.1f, notes);
  compartments(counter::kCoins, 0.1f, coins);
  // Comes after both rows of packs, since the buttons are made from those lists.
  BuildDrawerButtons(drawer, notes, coins);
  checkout.m_CheckoutDrawer = drawer.Add<CheckoutDrawer>();

  // The drawer slides out when the register's flag "Open" is set, and back when it is cleared. Keys are offsets from
  // where it rests.
  const Vec3 out = counter::kDrawerOpen - counter::kDrawerShut;
  const auto slide = [](std::string name, Vec3 from, Vec3 to) {
    // The clip finds what it moves by the name "Drawer", so the child above must keep that name or
    // the slide has no target.
    return MakeClip(AnimationClip(std::move(name), kDrawerSeconds).Move("Drawer", {{0, from}, {kDrawerSeconds, to}}));
  };
  auto& animator = till.Add<Animator>(MakeAnimatorGraph({{
      .states = {{"Shut", slide("Shut", {}, {})},
                 {"Opening", slide("Opening", {}, out)},
                 {"Closing", slide("Closing", out, {})}},
      .transitions = {{"", "Opening", {when::On("Open")}, std::nullopt, 0.05f},
                      {"", "Closing", {when::Off("Open")}, std::nullopt, 0.05f}},
  }}));
  // The animator sits on the till and not on the drawer, because the clips look for the drawer
  // below it.
  checkout.m_CashRegisterAnimator = animator;
}

// The card reader.

void BuildReader(SceneObject& root, Checkout& checkout, std::vector<Ref<Renderer>>& renderers) {
  // Builds the card reader with its body, the spot for the card, the keypad and a close-up camera.
  // The PosTerminal on it is the hub: it holds the texts and the buttons, and each button passes
  // its press on to it through a TerminalButton.
  SceneObject& object = root.AddChild("Card reader");
  renderers.push_back(object.Add<Renderer>(counter::ReaderMesh(), art::Glossy()));
  auto& reader = object.Add<PosTerminal>();
  reader.m_Checkout = checkout;
  reader.m_CreditCardPlacingAnimDuration = kCardSeconds;
  reader.m_MaxCharLimit = 7;
  reader.m_MaxFloatingPointCharLimit = 2;
  const Vec3 face = counter::kReader + Vec3(0, 0.1f, 0);
  // The reader has a collider of its own, around the same point from which the keypad and the
  // camera are placed, so all three move together when that point changes.
  object.Add<BoxCollider>(Vec3(0.1f, 0.05f, 0.18f), face);
  // The card is laid down flat beside the reader, where the cashier sees it while typing.
  SceneObject& cardSpot = object.AddChild("Card spot", counter::kReader + Vec3(0.11f, 0.002f, 0.02f));
  cardSpot.SetLocalEuler({0, -15, 0});
  reader.m_CreditCardPlacedPosition = cardSpot;

  const auto sign = Sign(object, "Keypad", {300, 560}, 0.082f, face + Vec3(0, 0.018f, 0.006f));
  sign.Object().SetLocalEuler({90 - counter::kReaderTilt, 180, 0});
  sign->SetTouchReach(kKeypadReach);
  const auto body = sign.Swatch(Color::Hex(0x20282C), 18).Stretch().AsColumn(10).Padding({14, 14});
  const auto due = body.Row(kGap).Padding({6, 0});
  due.Label(kCaption.Sized(22).In(kScreenMuted), "TO PAY").Grow();
  reader.m_DueText = due.Label(kStrong.Sized(30).In(Color::Hex(0xFFD27A)));
  const auto display = body.Swatch(Color::Hex(0xBFE3C9), 10).AsRow(kGap).Padding({12, 6}).Height(84);
  display.Icon("credit_card", 30, Color::Hex(0x2D4A38));
  reader.m_InputText = display.Label({FontFace::Bold, 44, Color::Hex(0x14261E)}).Grow().Aligned(Align::End);
  const auto pad = body.Column(10).Grow();
  const ButtonStyle key{Color::Hex(0x3A454B), kWhite, Color::Hex(0x55626A), true};
  // The keys as they stand on the pad, from the top row down. "<" isn't typed: it marks the delete
  // key, which gets an icon and another action.
  const char* rows[][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {".", "0", "<"}};
  for (const auto& keys : rows) {
    const auto line = pad.Row(10).Grow();
    for (const char* name : keys) {
      const bool back = name[0] == '<';
      const auto button = back ? line.Button("", "backspace", key) : line.Button(name, {}, key);
      button.Grow().Named(back ? "Delete" : std::string("Key ") + name);
      if (!back) CaptionOf(*button)->SetFontSize(36);
      // The binding sits on the button's own object, so the reference that the click handler keeps
      // lives as long as the button.
      auto& binding = button.Object().Add<TerminalButton>();
      binding.m_PosTerminal = reader;
      // Taken out as a single character and captured by value, so each handler types its own key
      // and not the last one of the loop.
      const char character = name[0];
      if (back) {
        button.OnClick(binding, &TerminalButton::RemoveCharacter);
      } else {
        button.OnClick(binding, [&binding, character] { binding.AddChar(character); });
      }
      // The terminal receives every button: the twelve keys row by row here, and Approve as the
      // thirteenth below.
      reader.m_Buttons.emplace_back(*button);
    }
  }
  const auto approve = body.Button("Approve", "check_circle", kPrimary).Named("Approve").Height(72);
  auto& binding = approve.Object().Add<TerminalButton>();
  binding.m_PosTerminal = reader;
  approve.OnClick(binding, &TerminalButton::Approve);
  reader.m_Buttons.emplace_back(*approve);
  checkout.m_PosTerminal = reader;

  // The whole keypad, Approve included, sits above the banner at the foot of the screen.
  const Vec3 look = face + Vec3(0.025f, 0.028f, -0.016f);
  // The aim is shifted 2.5 cm towards the side where the card lies, 11 cm from the reader's
  // middle, and the eye stands above and in front of the keypad. Shift the eye and the aim
  // together to keep the angle.
  AddCamera(object, "Reader camera", look + Vec3(0, 0.25f, 0.2f), look + Vec3(0, -0.009f, 0.012f), 46, reader.m_PosCam);
}

// A red notice over the till, built in full and switched off. The checkout gets the object itself,
// so showing the notice takes no more than activating it.
void BuildNotEnoughMoney(SceneObject& root, Checkout& checkout) {
  const auto sign = Sign(root, "Not enough money", {420, 80}, 0.34f, counter::kTill + Vec3(0, 0.45f, 0.3f));
  sign.Object().SetLocalEuler({20, 180, 0});
  const auto chip = sign.Swatch(palette::kRed, 40).Stretch().AsRow(kGap).Centred();
  chip.Icon("money_off", 32, kWhite);
  chip.Label(kStrong.Sized(26).In(kWhite), "The till can't cover that");
  sign.Object().SetActive(false);
  checkout.m_NoEnoughMoneyIndicator = sign.Object();
}

/// Where a hired cashier stands, facing the belt, with the scanner's and the till's own sounds.
void BuildCashierPlace(SceneObject& root, Checkout& checkout) {
  auto& cashier = root.Add<AutomatedCheckout>();
  cashier.m_CashierPos = root.AddChild("Cashier's place", counter::kCashierStand, Euler({0, 180, 0}));
  cashier.m_Checkout = checkout;
  // Taken from the checkout at this moment, so the bag must already be stored there; called
  // earlier, this would leave the cashier without one.
  cashier.m_ShoppingBag = checkout.m_ShoppingBag;
  cashier.m_ScanningInterval = 0.8f;
  cashier.m_IntervalAfterScanningAll = 0.6f;
  cashier.m_TakingPaymentInterval = 1.2f;
  cashier.m_FinishingPaymentDuration = 0.8f;
  SceneObject& speaker = root.AddChild("Cashier's sounds", counter::kCashierEye);
  auto& sounds = speaker.Add<SFXInstance>();
  // The sounds are positional and sit on a speaker at the cashier's eye, so that they are heard
  // from this counter and not from everywhere.
  sounds.m_ScanningProduct = &speaker.Add<AudioSource>(art::SoundClip(art::Sound::Scan)).SetPositional(true);
  sounds.m_Checkout = &speaker.Add<AudioSource>(art::SoundClip(art::Sound::Checkout)).SetPositional(true);
  cashier.m_CashierSFX = sounds;
  checkout.m_AutomatedCheckout = cashier;
}

// Puts the counter together on the given root. The Checkout is added first, because the parts
// refer to it, and the order below matters in two places: the bag comes before the cashier, and
// the call that makes the counter movable comes last.
void BuildCounter(SceneObject& root, int furnitureID) {
  root.SetLayer(layers::kFurniture);
  auto& checkout = root.Add<Checkout>();
  checkout.m_ID = furnitureID;
  checkout.m_CorrectChangeColor = kCorrectChange;
  checkout.m_WrongChangeColor = kWrongChange;
  checkout.m_NoEnoughMoneyIndicatorLifetime = 2;
  checkout.m_StorePointPerCheckout = 1;
  checkout.m_PointPenaltyOnLowChange = 1;
  checkout.m_PointPenaltyChanceOnLowChange = 50;

  // Gathers the renderers that belong to the furniture's body. The scanner's light and the
  // shopping bag are made without being added.
  std::vector<Ref<Renderer>> renderers;
  renderers.push_back(AddModel(root, "Cabinet", counter::BodyMesh(), art::Matte()));
  renderers.push_back(AddModel(root, "Belt", counter::BeltMesh(), art::Glossy()));
  renderers.push_back(AddModel(root, "Scanner", counter::ScannerMesh(), art::Glossy()));
  AddModel(root, "Scanner light", counter::ScannerGlowMesh(), art::Glowing());

  // The belt's cells have an origin and a turn of their own, so items are laid out in the belt's
  // directions and not in the counter's.
  SceneObject& beltCells = root.AddChild("Belt cells", counter::kBeltOrigin, Euler({0, counter::kBeltYaw, 0}));
  auto& belt = beltCells.Add<CheckoutBelt>();
  belt.m_Checkout = checkout;
  belt.m_GridSize = measures::kBeltCell;
  // Columns across and lines along the belt. The number of visible lines is given separately, so
  // the belt can hold lines that aren't in view.
  belt.m_LineSize = {counter::kBeltColumns, counter::kBeltLines};
  belt.m_VisibleLineLength = counter::kBeltVisibleLines;
  checkout.m_Belt = belt;

  auto& queue = root.AddChild("Queue").Add<Queue>();
  queue.m_Spline = Spline({counter::kQueue.begin(), counter::kQueue.end()});
  // The length is the number of points on the path, so a point added to or taken from the list
  // changes the path and the number of places together.
  queue.m_QueueLength = static_cast<int>(counter::kQueue.size());
  checkout.m_Queue = queue;

  SceneObject& bag = root.AddChild("Shopping bag", counter::kBagPoint);
  bag.Add<Renderer>(counter::BagMesh(), art::Matte());
  // The bag is there from the start but hidden; the checkout and the cashier hold the same object.
  bag.SetActive(false);
  checkout.m_ShoppingBag = bag;

  BuildTill(root, checkout, renderers);
  BuildProductScreen(root, checkout);
  BuildRegisterScreen(root, checkout);
  BuildReader(root, checkout, renderers);
  BuildNotEnoughMoney(root, checkout);

  BuildCashierPlace(root, checkout);

  const Vec3 eye = counter::kCashierEye;
  AddCamera(root, "Counter camera", eye, {0.22f, 0.92f, -0.32f}, 64, checkout.m_CheckoutCam);
  AddCamera(root, "Drawer camera", {0.7f, 1.52f, 1.1f}, {0.76f, 0.95f, 0.42f}, 54, checkout.Cash_m_PosCam);

  // The list is moved away here, so it must be complete: cabinet, belt, scanner, register, drawer
  // and card reader. A model added to it after this line would stay unknown to the furniture code.
  MakeMovable(checkout, CounterRoom(std::move(renderers)));
}

}  // namespace

// Only the ID is captured, by value, so the template can outlive this call and build a complete
// counter of its own each time it is used.
Template CheckoutTemplate(std::string name, int furnitureID) {
  return Template(std::move(name), [furnitureID](SceneObject& root) { BuildCounter(root, furnitureID); });
}

// Fills the generator with what it hands out: the customer's notes, the bank card, and one
// template for each note and coin.
void SetUpMoneyGenerator(MoneyGenerator& generator) {
  // Held out flat in the palm, tipped towards the cashier.
  generator.m_PositionOffset = {0, 0.01f, 0.03f};
  generator.m_RotationOffset = {-20, 0, 0};
  // What the offered notes and the card share. The templates below capture this helper by copy,
  // since they run after this function has returned and a reference to it would dangle.
  const auto tappable = [](SceneObject& object, MeshPtr mesh, Vec3 size) {
    object.SetLayer(layers::kInteractable);
    object.Add<Renderer>(std::move(mesh), art::Matte());
    // The box is 2 cm larger than the model in each direction and centred at half the model's
    // height. Notes and cards are almost flat, so without the margin there would be little to hit.
    object.Add<BoxCollider>(size + Vec3(0.02f), Vec3(0, size.y / 2, 0));
    object.Add<Highlightable>();
    object.Add<MoneyPack>();
  };
  generator.m_CustomerPayment = Template("Offered notes", [tappable](SceneObject& object) {
    tappable(object, counter::BundleMesh(), counter::kNoteSize + Vec3(0.04f, 0.008f, 0));
  });
  generator.m_CreditCard = Template("Bank card", [tappable](SceneObject& object) {
    tappable(object, counter::CardMesh(), counter::kCardSize);
  });
  // Makes the template of a single note or coin. The value and the kind are captured by copy, and
  // the value gives the piece its name, its model and its worth, so the three can't disagree.
  const auto piece = [](float value, bool coin) {
    return Template(ValueText(value), [value, coin](SceneObject& object) {
      object.SetLayer(layers::kInteractable);
      // A coin's box is as wide and as deep as its diameter and 3 mm thick, so a radius of 0.012
      // gives 0.024 by 0.003 by 0.024. Notes all share one size.
      const Vec3 size = coin ? Vec3(2 * counter::CoinRadius(value), 0.003f, 2 * counter::CoinRadius(value))
                             : counter::kNoteSize;
      object.Add<Renderer>(coin ? counter::CoinMesh(value) : counter::NoteMesh(value), art::Glossy());
      object.Add<BoxCollider>(size + Vec3(0.006f, 0.004f, 0.006f), Vec3(0, size.y / 2, 0));
      object.Add<Money>().m_Value = value;
    });
  };
  // The drawer's compartments are laid out from these same two lists, so a value added to one of
  // them gets both a compartment and a piece to lay from it.
  for (const float value : counter::kNotes) generator.m_Denominations.push_back({value, piece(value, false)});
  for (const float value : counter::kCoins) generator.m_Denominations.push_back({value, piece(value, true)});
}

}  // namespace aisle
