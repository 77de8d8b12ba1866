/*
 * Aims the player at simple interactable blocks, presses the on-screen hint buttons and checks
 * which action follows. The crosshair picks the target, the target decides which hint is offered,
 * and the length of the press on that hint chooses between tap and hold. An interaction that
 * enters a mode hides the target until the mode is cancelled. The remaining cases cover hints that
 * change under a pressed finger and the outlines which two highlight managers share.
 */
#include "platform/pool.h"
#include "player/hints/indicators.h"
#include "player/player_fixture.h"

namespace aisle {
namespace {

using Kind = InteractactableType;

// Answers the player's questions from plain fields and counts the calls, so a test sets up
// behaviour by assignment and reads the result from the counters.
class Thing : public Component, public IInteractable {
 public:
  Kind Type() const override { return kind; }
  bool ContinousInteraction() const override { return entersMode; }
  // The method hides the type of the same name inside this class, so the type has to be written
  // with its namespace here and at the field below. Before a double colon functions are ignored,
  // which is why the initialiser can do without.
  aisle::InteractionType InteractionType() const override { return use; }
  std::string InstantInteractionHint() const override { return "_tap"; }
  std::string HoldingInteractionHint() const override { return "_hold"; }
  AimResult WhenAimedAt() const override { return aim; }
  // The comma operator counts the hold first and then returns whether a mode was entered.
  bool HoldingInteract() override { return ++holds, entersMode; }
  bool InstantInteract() override {
    ++taps;
    if (!handsOnTo) return entersMode;
    // The other thing has to be current before Interact runs, since Interact is not told whom to
    // use. Returning true reports a mode entered even if entersMode is false here.
    PlayerInteraction::Instance()->SetCurrentInteractable(handsOnTo);
    PlayerInteraction::Instance()->Interact(false);
    return true;
  }

  Kind kind = Kind::BOX;
  aisle::InteractionType use = InteractionType::INSTANT;
  AimResult aim = AimResult::Itself;
  bool entersMode = false;
  Thing* handsOnTo = nullptr;
  int taps = 0;
  int holds = 0;
};

class Targeting : public PlayerTest {
 protected:
  // Where the first hint button lies on the screen. Down and Up touch this point, so a hint must
  // be shown for them to do anything.
  static inline const Vec2 kButton{1230, 50};
  static inline const Vec3 kSky{0, 9, 1};

  // Puts the block at eye height and 2 ahead, so things at different x can be aimed at one by one.
  // Its own renderer is what gets outlined.
  Thing& AddThing(float x, InteractionType use = InteractionType::INSTANT) {
    SceneObject& object = AddBlock({x, kEyes, 2}, Vec3(0.4f), layers::kInteractable);
    object.Add<Highlightable>().m_RenderersToHighlight = {AddRenderer(object)};
    auto& thing = object.Add<Thing>();
    thing.use = use;
    return thing;
  }
  void Aim(const Thing& thing) { LookAt(thing.Object().Position()); }
  void Down() { Feed(FingerEvent{FingerEvent::Down, 0, kButton}); }
  void Up() { Feed(FingerEvent{FingerEvent::Up, 0, kButton}); }
  void PressFor(float seconds) {
    Down();
    app.Run(seconds);
    Up();
  }
  // The outline is a component that comes and goes, so its presence is the state itself.
  static bool Outlined(const Component& component) { return component.Object().Get<Outline>() != nullptr; }
};

TEST_F(Targeting, TheTargetIsOutlinedAndOffersUseUntilItIsLost) {
  StringTables::Get().Set({StringTables::kHints, "_hold"}, "Hold to move");
  Thing& thing = AddThing(0, InteractionType::HOLD);
  Aim(thing);
  EXPECT_TRUE(Outlined(thing));
  ASSERT_TRUE(hints->ButtonOf(InputActionID::USE));
  EXPECT_EQ(hints->ButtonOf(InputActionID::USE)->m_Label->GetText(), "Use");
  EXPECT_EQ(hints->ButtonOf(InputActionID::USE)->m_Caption->GetText(), "Hold to move");

  Down();
  // The target is lost while the button is held, so the hold and the whole hints window have to go
  // with it.
  LookAt(kSky);
  EXPECT_FALSE(Outlined(thing) || player->Holding() || hints->m_HintsWindow->ActiveSelf());
  Up();

  Aim(thing);
  thing.Object().DestroyNow();
  app.Step();
  EXPECT_TRUE(hints->Hints().empty()) << "a destroyed target leaves no button behind";
}

TEST_F(Targeting, TheUseButtonTellsOfAHoldThatItAlsoWorks) {
  const struct {
    InteractionType use;
    const char *tap, *hold, *caption;
  } cases[] = {
      {InteractionType::INSTANT, "Use", "Hold to move", ""},  // nothing to hold for
      {InteractionType::INSTANT, "Open", "Hold to move", "Open"},
      {InteractionType::HOLD, "Use", "Hold to move", "Hold to move"},
      {InteractionType::BOTH, "Use", "Hold to move", "Hold to move"},  // the computer and the counter
      {InteractionType::BOTH, "Open", "Hold to move", "Open \u00B7 Hold to move"},
      {InteractionType::BOTH, "Use", "", ""},
  };
  for (const auto& c : cases) {
    StringTables::Get().Set({StringTables::kHints, "_tap"}, c.tap);
    StringTables::Get().Set({StringTables::kHints, "_hold"}, c.hold);
    Thing& thing = AddThing(0, c.use);
    Aim(thing);
    const HintInteractionButton* use = hints->ButtonOf(InputActionID::USE);
    ASSERT_TRUE(use);
    EXPECT_EQ(use->m_Label->GetText(), "Use");
    // A hidden caption may still contain old text, so it counts as empty.
    const bool shown = use->m_Caption->Object().ActiveSelf();
    EXPECT_EQ(shown ? use->m_Caption->GetText() : "", c.caption) << c.tap << " / " << c.hold;
    // Looks away and destroys the thing, so that the next case starts without a target in the same
    // place.
    LookAt(kSky);
    thing.Object().DestroyNow();
    app.Step();
  }
}

TEST_F(Targeting, TheLengthOfAPressChoosesTheAction) {
  const struct {
    InteractionType use;
    float seconds;
    // With both actions on offer, 0.1 s is a tap, 2.5 s is one hold and no more, and 0.6 s is too
    // long for the one and too short for the other. A thing that can only be tapped takes a press
    // of any of these lengths as a single tap.
    int taps, holds;
  } cases[] = {{InteractionType::INSTANT, 0.1f, 1, 0}, {InteractionType::INSTANT, 2, 1, 0},
               {InteractionType::BOTH, 0.1f, 1, 0},    {InteractionType::BOTH, 0.6f, 0, 0},
               {InteractionType::BOTH, 2.5f, 0, 1},    {InteractionType::HOLD, 1.1f, 0, 1}};
  for (const auto& c : cases) {
    Thing& thing = AddThing(0, c.use);
    Aim(thing);
    PressFor(c.seconds);
    EXPECT_EQ(std::pair(thing.taps, thing.holds), std::pair(c.taps, c.holds)) << c.seconds;
    // As entersMode is false, the player must be free again, with the button still on offer and
    // the use released.
    EXPECT_TRUE(hints->ButtonOf(InputActionID::USE) && !player->InInteraction() && !player->Use());
    thing.Object().DestroyNow();
  }
}

TEST_F(Targeting, AHoldFillsTheRingAndEndsOnWhatIsThenUnderTheCrosshair) {
  auto& ring = hud->AddChild("Ring").Add<Image>();
  auto& group = hud->Add<CanvasGroup>();
  auto& indicator = app.Add("Indicator").Add<HoldingInteractionIndicator>();
  indicator.m_Indicator = ring;
  indicator.m_IndicatorCanvasGroup = group;
  Thing& first = AddThing(0, InteractionType::HOLD);
  Thing& second = AddThing(1, InteractionType::HOLD);
  Aim(first);
  Down();
  EXPECT_EQ(group.Alpha(), 0);
  app.Run(0.5f);
  EXPECT_EQ(group.Alpha(), 1);
  // The ring shows the share of a hold of about one second, so half a second fills half of it.
  EXPECT_NEAR(ring.FillAmount(), 0.5f, 0.05f);
  Aim(second);
  app.Run(0.55f);
  // After 0.5 + 0.55 s the hold is complete. Changing the target did not start it anew, and only
  // the thing aimed at in the end receives it.
  EXPECT_EQ(std::pair(first.holds, second.holds), std::pair(0, 1));
  EXPECT_FALSE(ring.Object().ActiveSelf());
}

TEST_F(Targeting, RackedBoxesPartsAndShelvedProductsFollowTheirOwnRules) {
  Thing& slot = AddThing(-1);
  Thing& box = AddThing(0);
  Thing& product = AddThing(1);
  box.aim = AimResult::RackSlot;
  product.aim = AimResult::Ignored;

  Aim(box);
  EXPECT_EQ(player->CurrentInteractable1(), nullptr);
  // A box that answers with RackSlot passes the aim on to its parent; without one there is no
  // target, and an error is logged.
  EXPECT_EQ(app.TakeErrors().back(), "Racked box doesn't have an interactable rack slot as parent");
  box.Object().SetParent(&slot.Object());
  app.Step();
  EXPECT_EQ(player->CurrentInteractable1(), &slot);
  Aim(product);
  // An ignored thing does not clear the target, so the slot from before stays.
  EXPECT_EQ(player->CurrentInteractable1(), &slot);

  SceneObject& part = AddBlock({0, 0.5f, 2}, Vec3(0.3f));
  part.SetParent(&product.Object());
  LookAt(part.Position());
  // The part is not interactable itself, so the search climbs to its parent. The product is
  // accepted this way although aiming straight at it is ignored.
  EXPECT_EQ(player->CurrentInteractable1(), &product);
}

TEST_F(Targeting, ASlotHandsThePlayerOnToItsBoxUntilTheModeEnds) {
  Thing& slot = AddThing(0);
  Thing& box = AddThing(5);
  slot.kind = Kind::SLOT;
  slot.handsOnTo = &box;
  box.entersMode = true;
  Aim(slot);
  PressFor(0.1f);
  // The mode follows the box, which is of kind BOX, and not the slot that was pressed.
  EXPECT_TRUE(player->InInteraction() && boxMode->Enable() && !checkoutMode->Enable());
  EXPECT_EQ(boxMode->Interactable(), &box);
  // Within a mode there is no target, no outline on either thing, and the use that led into it no
  // longer counts as held.
  EXPECT_FALSE(player->CurrentInteractable1() || Outlined(slot) || Outlined(box) || player->Use());

  player->OnCancel(CallbackContext::Started);
  EXPECT_FALSE(player->InInteraction() || boxMode->Enable());
  app.Step();
  // The box is far off to the side, so the crosshair finds the slot again and not the thing that
  // was in use.
  EXPECT_EQ(player->CurrentInteractable1(), &slot);
}

TEST_F(Targeting, TheTutorialKeepsTheRegisterShutUntilItsStep) {
  Thing& counter = AddThing(0);
  counter.kind = Kind::CHECKOUT;
  counter.entersMode = true;
  core.tutorial->SkipOnboarding = false;
  Aim(counter);
  // The refused step comes first: once step 7 has let the player into the register, a later press
  // would no longer show whether the gate is shut.
  for (const int step : {6, 7}) {
    core.tutorial->SetStep(step);
    PressFor(0.1f);
    EXPECT_EQ(checkoutMode->Enable(), step == 7);
  }
}

TEST_F(Targeting, EachButtonRaisesItsActionAndOnlyCancelPassesTheGate) {
  std::string heard;
  const auto hear = [&](auto& event, const char* name) {
    // The parameter pack lets one lambda listen to events with a flag and to those without.
    event.Add(&app, [&heard, name](auto... flag) { heard += Concat(name, flag..., ' '); });
  };
  hear(player->onUse, "use:");
  hear(player->onTake, "take:");
  hear(player->onSell, "sell:");
  hear(player->onRotate, "turn:");
  hear(player->onApproveCheckout, "approve");
  hear(player->onCancel, "cancel");
  hear(player->onDrop, "drop");
  hear(player->onThrow, "throw");
  hear(player->onClose, "close");
  hear(player->onFinishDay, "finish");
  // Gives every action its own hint in turn and clears it again, so the button is at the same
  // point each time and the log comes out in the order of the enum.
  const auto pressAll = [&] {
    for (size_t action = 0; action < kInputActionCount; ++action) {
      hints->AddHint(static_cast<InputActionID>(action), "", "");
      PressFor(0);
      hints->Clear();
    }
    return std::exchange(heard, {});
  };
  // Use, take and sell report both press and release. Turning reports its direction as the flag,
  // so its two entries come from two actions. The others are raised once.
  EXPECT_EQ(pressAll(),
            "use:true use:false take:true take:false approve cancel drop throw turn:true close sell:true sell:false "
            "turn:false finish ");
  player->SetPause(true);
  EXPECT_EQ(pressAll(), "cancel ");
}

TEST_F(Targeting, TheMouseWheelTurnsWhatIsSetDownUnlessItIsOverTheUi) {
  hub->Object().Add<WheelTurning>();
  std::string heard;
  player->onRotate.Add(&app, [&heard](bool clockwise) { heard += clockwise ? "right " : "left "; });
  const auto turn = [&](Vec2 pointer, float notches) {
    // The wheel event has no position of its own; the pointer moved here decides whether it is
    // over the UI.
    Feed(MouseMoveEvent{pointer, {}}, 0);
    Feed(WheelEvent{{0, notches}});
    app.Step();
    return std::exchange(heard, {});
  };
  EXPECT_EQ(turn({640, 360}, 1), "right ");
  // Two notches in one event still make a single turn.
  EXPECT_EQ(turn({640, 360}, -2), "left ");
  hints->AddHint(InputActionID::DROP, "Drop", "");
  EXPECT_EQ(turn(hints->ButtonOf(InputActionID::DROP)->Object().Get<UiRect>()->ScreenRect().Centre(), 1), "");
  player->SetPause(true);
  EXPECT_EQ(turn({640, 360}, 1), "");
}

TEST_F(Targeting, AButtonThatIsReplacedWhileHeldReleasesWhatWasPressed) {
  hints->AddHint(InputActionID::USE, "Use", "");
  Down();
  hints->Clear();
  hints->AddHint(InputActionID::THROW, "Throw", "");
  hints->AddHint(InputActionID::DROP, "Drop", "");
  hints->AddHint(InputActionID::THROW, "Toss", "");
  // The pressed button is gone and its place is taken by others, but the use lasts until the
  // finger lifts and must then be released, not the throw or the drop.
  EXPECT_TRUE(player->Use());
  Up();
  EXPECT_FALSE(player->Use());
  ASSERT_EQ(hints->Hints().size(), 2U);
  // Adding an action that is already there relabels its button where it stands, so there are two
  // hints and the first reads "Toss".
  EXPECT_EQ(hints->m_HintsWindow->Child(0).Get<HintInteractionButton>()->m_Label->GetText(), "Toss");
}

// A box's Open becomes Place products under the finger, a counter's Take becomes the next step's button: the press
// that did the first must not go on as a hold of the second.
TEST_F(Targeting, APressEndsWhenItsButtonIsGivenAnotherActionUnderTheFinger) {
  // Both ways of changing the button are tried: removing it before adding it again, and adding it
  // over the old one.
  for (const bool removedFirst : {true, false}) {
    SCOPED_TRACE(removedFirst ? "taken away and put back" : "relabelled in place");
    hints->Clear();
    hints->AddHint(InputActionID::USE, "Open", "");
    std::string heard;
    Ref<SceneObject> listener = &app.Add("Box mode");
    player->onUse.Add(listener.Get(), [&](bool down) {
      heard += down ? "down " : "up ";
      // Answers the press alone; the release that the change itself brings about must not change
      // the hint once more.
      if (!down) return;
      if (removedFirst) hints->RemoveHint(InputActionID::USE);
      hints->AddHint(InputActionID::USE, "Place products", "");
    });
    Down();
    app.Step();
    EXPECT_EQ(heard, "down up ") << "the hold ends while the finger is still down";
    EXPECT_FALSE(player->Use());
    Up();
    app.Step();
    EXPECT_EQ(heard, "down up ") << "lifting the finger sends nothing more";
    // The listener refers to this round's string, so it has to be gone before the next round
    // begins with a new one.
    listener->Destroy();
    app.Step();
  }
}

TEST_F(Targeting, AHeldButtonThatKeepsItsActionHoldsUntilLifted) {
  hints->AddHint(InputActionID::USE, "Place products", "");
  Down();
  // Unlike a new label, adding the same hint again, or another beside it, must leave the hold
  // alone.
  hints->AddHint(InputActionID::USE, "Place products", "");
  hints->AddHint(InputActionID::TAKE, "Take", "");
  app.Run(0.5f);
  EXPECT_TRUE(player->Use());
  Up();
  EXPECT_FALSE(player->Use());
}

using Outlines = PlayerTest;

TEST_F(Outlines, FollowTheObjectsContentAndAreSharedByBothManagers) {
  SceneObject& object = app.Add("Slot");
  auto& slot = object.Add<Highlightable>();
  slot.AddOrRemoveRenderer({AddRenderer(object, 3)}, true);
  // Having renderers to outline is not enough; the outline appears with a highlight.
  EXPECT_FALSE(object.Get<Outline>());

  HighlightManager2::Instance()->SetHighlight(&slot);
  Renderer& unit = AddRenderer(object.AddChild("Unit"));
  slot.AddOrRemoveRenderer({unit}, true);
  HighlightManager::Instance()->SetHighlight(&slot);
  ASSERT_EQ(object.Components<Outline>().size(), 1U);
  // Three targets come from the first renderer and one from the unit, which was added while the
  // outline was already showing.
  EXPECT_EQ(object.Get<Outline>()->Targets().size(), 4U);
  slot.AddOrRemoveRenderer({unit}, false);
  EXPECT_FALSE(object.Get<Outline>()->Uses(unit));

  // Letting go through one manager removes the shared outline, although the other has not been
  // told to release it.
  HighlightManager::Instance()->SetHighlight(nullptr);
  EXPECT_FALSE(object.Get<Outline>() || slot.Highlighted());
}

TEST_F(Outlines, DoNotSurviveThePoolAndCanBeGivenAgain) {
  const Template unit("Unit", [](SceneObject& object) { object.Add<Highlightable>(); });
  // The second life repeats both managers with objects that may have come back from the pool. A
  // manager that still took such an object for highlighted would give it no new outline.
  for (int life = 0; life < 2; ++life) {
    for (const bool single : {false, true}) {
      auto* product = Pool::Spawn<Highlightable>(unit);
      EXPECT_FALSE(product->Object().Get<Outline>() || product->Highlighted());
      single ? HighlightManager::Instance()->SetHighlight(product)
             : HighlightManager2::Instance()->SetHighlight(product);
      EXPECT_TRUE(product->Object().Get<Outline>());
      Pool::Despawn(*product);
    }
  }
}

}  // namespace
}  // namespace aisle
