/*
 * Plays the part of a player at a computer desk: it aims, touches, runs the game clock forward,
 * and checks the interaction mode, the desktop, the ad count and the saved progress after each
 * stage. The fixture builds the scene and keeps references to its parts, which the helpers and
 * tests share. SitDown and PickUp send the same touch at the same point and differ in how long the
 * finger stays down, so they lead into the two uses of one mode. Timed behaviour is checked by
 * stopping the clock shortly before and shortly after a delay. The last test calls a static
 * function and needs no scene.
 */
#include "core/ads/ad_requests.h"
#include "core/save/save_bridge.h"
#include "core/save/save_keys.h"
#include "core/store/store_title.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_interaction.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "player/player_fixture.h"

namespace aisle {
namespace {

// Counts interstitials and grants a reward within the call itself, so a test can tell how many ad
// breaks a course of actions cost without waiting for an ad.
struct FakeAds : AdRequests {
  void ShowInterstitial() override { ++interstitials; }
  void ShowRewarded(std::function<void()> onEarned) override { onEarned(); }

  int interstitials = 0;
};

constexpr Vec3 kDeskPosition{0, 0, 2.5f};

/// A player, and a computer on a desk in front of them, with a desktop of two windows and the shared placer.
class ComputerTest : public PlayerTest {
 protected:
  // The callback puts the mode on the player's body while the base class is being constructed, so
  // Get finds it in the constructor body. The fake ads are provided before the computer is built.
  ComputerTest() : PlayerTest([](SceneObject& body) { body.Add<ComputerInteraction>(); }) {
    mode = body->Get<ComputerInteraction>();
    ads = &static_cast<FakeAds&>(App().Provide<AdRequests>(std::make_unique<FakeAds>()));
    BuildComputer();
  }

  // Can run a second time within a test: it points computer, cover and os at the new objects,
  // while mode and ads belong to the player and the app and carry over.
  void BuildComputer() {
    app.Build([this](SceneObject& root) {
      auto& placer = root.AddChild("Placer").Add<FurniturePlacer>();
      placer.m_HologramMaterial = MakeMaterial();
      placer.m_FurniturePlacingLayer = LayerMask::Castable().Without(layers::kPlacingTrigger);
      SceneObject& desk = root.AddChild("Desk", kDeskPosition);
      computer = desk.Add<Computer>();
      cover = root.AddChild("Cover");
      cover->SetActive(false);
      // The computer and the player's mode share one cover, so a test looks at a single object
      // whichever of them raises it.
      computer->AD_Loading_Screen = cover;
      mode->AD_Loading_Screen = cover;
      computer->m_PCCam = desk.AddChild("Camera");
      computer->Dummy_Canvas = desk.AddChild("Picture");
      computer->m_PlayerPosition = desk.AddChild("Spot", {0, 0, -1});
      auto& solid = desk.AddChild("Body", {0, 0.5f, 0}).SetLayer(layers::kFurniture).Add<BoxCollider>(Vec3(1, 1, 0.6f));

      SceneObject& trigger = desk.AddChild("Trigger").SetLayer(layers::kPlacingTrigger);
      trigger.Add<BoxCollider>(Vec3(1, 1, 0.6f), Vec3(0, 0.55f, 0)).SetTrigger(true).SetEnabled(false);
      auto& placing = trigger.Add<FurniturePlacingMode>();
      placing.SetEnabled(false);
      placing.m_Furniture = desk;
      placing.m_PlacingTag = {"Floor"};
      placing.m_PhysicalColliders = {solid};
      computer->m_PlacingMode = placing;

      SceneObject& system = desk.AddChild("System");
      os = system.Add<ComputerOperatingSystem>();
      SceneObject& screen = system.AddChild("Screen", {0, 1, 0.1f});
      screen.Add<Canvas>(CanvasMode::World);
      screen.Add<CanvasScaler>().SetEnabled(false);
      // These four lists run in parallel: entry 0 of each describes the one screen. The position
      // repeats where the screen was created, and the scale of 0.001 is what the leaving test
      // expects to find again on the monitor.
      os->canvases = {screen};
      os->canvasesPositions = {{0, 1, 0.1f}};
      os->canvasesRotations = {{}};
      os->canvasesScales = {Vec3(0.001f)};
      for (const char* name : {"Market", "Store Name"}) {
        auto& window = system.AddChild(name).Add<AppWindow>();
        window.WindowName = name;
        // Windows start hidden, so one found active later was shown by OpenApp.
        window.Object().SetActive(false);
        os->m_AppWindows.emplace_back(window);
      }
      os->nameInput = screen.AddChild("Name").Add<InputField>();
    });
    // Tests read the outcome straight after the build, so the first frame runs here, once the
    // fields above are wired.
    app.Step();
  }

  // Down and up follow with no time between them, which makes a tap. The first check makes sure
  // the aim has found the computer before any touch is sent. A failed ASSERT ends this helper but
  // not the test that called it.
  void SitDown() {
    LookAt(kDeskPosition + Vec3(0, 0.5f, 0));
    ASSERT_EQ(player->CurrentInteractable1(), computer.Get());
    Feed(FingerEvent{FingerEvent::Down, 0, kUse});
    Feed(FingerEvent{FingerEvent::Up, 0, kUse});
    ASSERT_TRUE(mode->Enabled() && computer->OpenPC());
  }
  // The finger stays down 0.1 s longer than the holding time, so the touch counts as a hold and
  // the mode comes up with PlacingMode set instead of an open computer.
  void PickUp() {
    LookAt(kDeskPosition + Vec3(0, 0.5f, 0));
    Feed(FingerEvent{FingerEvent::Down, 0, kUse});
    app.Run(player->m_HoldingInteractionTime + 0.1f);
    Feed(FingerEvent{FingerEvent::Up, 0, kUse});
    ASSERT_TRUE(mode->Enabled() && mode->PlacingMode());
  }
  bool Offers(InputActionID action) const { return hints->ButtonOf(action) != nullptr; }

  static inline const Vec2 kUse{1230, 50};

  FakeAds* ads = nullptr;
  Ref<ComputerInteraction> mode;
  Ref<Computer> computer;
  Ref<SceneObject> cover;
  Ref<ComputerOperatingSystem> os;
};

TEST_F(ComputerTest, ANewGameSavesTheSceneposeAndALoadedOneStandsWhereItWasPlaced) {
  EXPECT_EQ(core.Progress().ComputerTransform.Position, kDeskPosition);

  const Vec3 moved{1.5f, 0, 2.5f};
  core.Progress().ComputerTransform.Position = moved;
  // The desk's parent is the root that BuildComputer filled, so the old placer and cover go with
  // it. The rebuild puts the desk at x 0 again; finding it at x 1.5 shows that the saved position
  // won.
  computer->Object().Parent()->DestroyNow();
  BuildComputer();
  EXPECT_EQ(computer->Object().Position(), moved);
}

TEST_F(ComputerTest, SittingDownTakesAnAdBreakAndOffersExitAfterTwoSeconds) {
  SitDown();
  EXPECT_TRUE(cover->ActiveSelf() && computer->m_PCCam->ActiveSelf());
  EXPECT_FALSE(computer->Dummy_Canvas->ActiveSelf());
  EXPECT_EQ(os->canvases[0]->Get<Canvas>()->Mode(), CanvasMode::Overlay);
  EXPECT_FALSE(switcher->Enabled());

  // Time since sitting down: at 0.9 s there is no ad yet, at 1.1 s there has been one and the
  // cover is still up, and at 2.1 s the cover is gone and the exit is offered.
  app.Run(0.9f);
  EXPECT_EQ(ads->interstitials, 0);
  EXPECT_FALSE(Offers(InputActionID::CANCEL));
  app.Run(0.2f);
  EXPECT_EQ(ads->interstitials, 1);
  EXPECT_TRUE(cover->ActiveSelf());
  app.Run(1);
  EXPECT_FALSE(cover->ActiveSelf());
  EXPECT_TRUE(Offers(InputActionID::CANCEL));
}

TEST_F(ComputerTest, LeavingStandsThePlayerUpAndPutsTheDesktopBackOnTheMonitor) {
  int stopped = 0;
  mode->onComputerInteractionStopped.Add(&*mode, [&] { ++stopped; });
  SitDown();
  app.Run(2.1f);
  player->OnCancel(CallbackContext::Started);
  app.Step();

  EXPECT_FALSE(mode->Enabled() || computer->OpenPC() || computer->m_PCCam->ActiveSelf());
  EXPECT_TRUE(computer->Dummy_Canvas->ActiveSelf() && switcher->Enabled());
  EXPECT_EQ(stopped, 1);
  const SceneObject& screen = *os->canvases[0];
  EXPECT_EQ(screen.Get<Canvas>()->Mode(), CanvasMode::World);
  EXPECT_EQ(screen.LocalScale(), Vec3(0.001f));
  // The spot is a child of the desk at z -1 and the desk stands at z 2.5, so the player should end
  // at z 1.5, give or take 5 cm.
  EXPECT_LT(glm::distance(controller->Object().Position(), kDeskPosition + Vec3(0, 0, -1)), 0.05f);
}

TEST_F(ComputerTest, ThePendingExitButtonDoesNotFollowAPlayerWhoHasLeft) {
  SitDown();
  // The player leaves at 1 s, and the next 2 s run past the moment when the exit would have been
  // offered. A delayed step that outlived the visit would show its button here.
  app.Run(1);
  player->OnCancel(CallbackContext::Started);
  app.Run(2);
  EXPECT_FALSE(Offers(InputActionID::CANCEL));
}

TEST_F(ComputerTest, WhileItIsMovedCancelDoesNothingAndUseSetsItDownWhereItIsSaved) {
  PickUp();
  EXPECT_TRUE(Offers(InputActionID::USE) && Offers(InputActionID::SCROLLLEFT));
  EXPECT_FALSE(Offers(InputActionID::CLOSE)) << "the computer is never boxed";
  app.Run(2.1f);
  EXPECT_TRUE(Offers(InputActionID::CANCEL));
  player->OnCancel(CallbackContext::Started);
  app.Step();
  EXPECT_TRUE(mode->Enabled() && mode->PlacingMode());

  LookAt({1.5f, 0, 3});
  // Gives the carried computer a frame to follow the new aim before use sets it down.
  app.Step();
  player->OnUse(CallbackContext::Started);
  app.Step();
  ASSERT_FALSE(mode->Enabled());
  EXPECT_FALSE(FurniturePlacer::Instance()->MovedFurniture());
  EXPECT_NE(computer->Object().Position(), kDeskPosition);
  EXPECT_EQ(core.Progress().ComputerTransform.Position, computer->Object().Position());
  EXPECT_TRUE(cover->ActiveSelf());
  app.Run(3.1f);
  EXPECT_FALSE(cover->ActiveSelf());
  // The count covers the whole test, so picking up and setting down together cost one ad break.
  EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(ComputerTest, WithoutAPlacingModeHoldingItPicksNothingUp) {
  // With no placing mode the hold must leave the player free and log one error. The whole error
  // list is compared, so a second message would fail the test too.
  computer->m_PlacingMode = nullptr;
  LookAt(kDeskPosition + Vec3(0, 0.5f, 0));
  Feed(FingerEvent{FingerEvent::Down, 0, kUse});
  app.Run(player->m_HoldingInteractionTime + 0.1f);
  Feed(FingerEvent{FingerEvent::Up, 0, kUse});
  app.Step();
  EXPECT_FALSE(mode->Enabled() || mode->PlacingMode()) << "the player is not held in a move that cannot end";
  EXPECT_EQ(app.TakeErrors(), std::vector{Concat(computer->Object().Name(), " doesn't have FurniturePlacingMode")});
}

TEST_F(ComputerTest, AppsAndTabsOpenByName) {
  os->OpenApp("Market");
  EXPECT_TRUE(os->GetAppWindowByName("Market")->Object().ActiveSelf());
  EXPECT_EQ(os->CurrentWindow(), os->GetAppWindowByName("Market"));
  os->OpenApp("market");
  EXPECT_EQ(os->CurrentWindow(), os->GetAppWindowByName("Market")) << "names are compared exactly";
  os->CloseApp("Market");
  EXPECT_FALSE(os->GetAppWindowByName("Market")->Object().ActiveSelf());

  auto& tabs = app.Add("Tabs").Add<TabManager>();
  for (const char* name : {"Products", "Furniture"}) {
    auto& tab = tabs.Object().AddChild(name).Add<WindowTab>();
    tab.TabName = name;
    tabs.m_Tabs.emplace_back(tab);
  }
  tabs.OpenTab("Furniture");
  // Both tabs were created without being hidden, so opening one has to hide the other as well.
  EXPECT_FALSE(tabs.m_Tabs[0]->Object().ActiveSelf());
  EXPECT_TRUE(tabs.m_Tabs[1]->Object().ActiveSelf());
  // An unknown tab name hides the open tab and shows none, whereas OpenApp with an unknown name
  // leaves the current window as it is.
  tabs.OpenTab("Nothing");
  EXPECT_FALSE(tabs.m_Tabs[1]->Object().ActiveSelf());
}

TEST_F(ComputerTest, RenamingCostsFiftyAndNeedsAName) {
  std::string signed_;
  StoreTitle::onRename().Add(&*os, [&](const std::string& name) { signed_ = name; });
  const struct {
    float balance;
    std::string typed;
    std::string sign;
    float left;
  } cases[] = {
      {49.99f, "Corner Shop", "", 49.99f},
      {50, "   ", "", 50},
      {50, "  Corner Shop ", "Corner Shop", 0},
      {80, "<b>Big</b> & Cheap Groceries Ltd", "<b>Big</b> & Cheap G", 30},
  };
  for (const auto& c : cases) {
    // Without this a refused rename would still show the sign of the row before.
    signed_.clear();
    core.money->SetMoney(c.balance);
    os->nameInput->SetText(c.typed);
    os->ChangeStoreNameWithMoney();
    EXPECT_EQ(signed_, c.sign) << c.typed;
    EXPECT_FLOAT_EQ(core.money->Money(), c.left) << c.typed;
    if (!c.sign.empty()) {
      EXPECT_EQ(SaveBridge::Load<std::string>(save_keys::kStoreName, ""), c.sign);
    }
  }
}

TEST(StoreName, IsTrimmedAndCutByLetters) {
  EXPECT_EQ(ComputerOperatingSystem::SignName("  Día Fresco  "), "Día Fresco");
  // Each of these letters takes two bytes in UTF-8, so the 20 that remain fill 40 bytes. A cut by
  // bytes would keep half as many.
  EXPECT_EQ(ComputerOperatingSystem::SignName("ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ"), "ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ");
  // The first 20 characters end in the space after "ab", and the expected result has 19, so
  // trimming must also follow the cut.
  EXPECT_EQ(ComputerOperatingSystem::SignName("Nineteen letters ab cd"), "Nineteen letters ab");
  EXPECT_EQ(ComputerOperatingSystem::SignName("\t\n"), "");
}

}  // namespace
}  // namespace aisle
