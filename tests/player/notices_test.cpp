/*
 * Checks what the player is told: notices, refusals, speech bubbles, floating text, a modal screen
 * and the music. Several tests raise a warning, run the clock, and then look at whether an object
 * is active or how opaque its group is. Those two can differ, since a group may be active at alpha
 * 0. The music test stands apart and builds its own app without a player.
 */
#include "core/notices/customer_speech.h"
#include "core/notices/in_game_text_indicator.h"
#include "core/notices/popup.h"
#include "core/notices/warning_canvas.h"
#include "core/notices/warning_screen.h"
#include "core/sound/pro_musicmanager.h"
#include "core/sound/sfx_manager.h"
#include "platform/pool.h"
#include "player/player_fixture.h"

namespace aisle {
namespace {

// One zero sample is enough, because the tests look at play counts, volume and whether a source is
// playing, not at the sound.
AudioClipPtr Silence() {
  return MakeAudioClip("Silence", 60, 1, [] { return std::vector<float>(1); });
}

class Notices : public PlayerTest {
 protected:
  // The base class has already built the player, HUD and warning system, so hud can be used here.
  // The 21 seconds pass before a test raises its first notice.
  Notices() {
    canvas = app.Add("Notices").Add<WarningCanvas>();
    canvas->m_CheckoutNotification = AddGroup();
    canvas->m_NoProfitNotification = AddGroup();
    canvas->m_InteractionWarningNotification = AddGroup();
    canvas->m_InteractionWarningText = hud->AddChild("Text").Add<Text>();
    app.Run(21);
  }

  // Groups start switched off, so one that is found active was shown by the code under test.
  CanvasGroup& AddGroup() { return hud->AddChild("Notice").SetActive(false).Add<CanvasGroup>(); }
  static bool Shown(const CanvasGroup* group) { return group->Object().ActiveSelf(); }
  // Stores the text under itself as the key, so looking the entry up gives the same text back,
  // with placeholders such as {0} still in it.
  static LocalizationEntry Entry(const std::string& text) {
    StringTables::Get().Set({"Table", text}, text);
    return {"Table", text};
  }

  // Bound after the base class constructor has run, which is what creates the system. Without that
  // order there would be no instance to refer to.
  WarningSystem& warnings = *WarningSystem::Instance();
  Ref<WarningCanvas> canvas;
};

TEST_F(Notices, OneThatComesTooSoonIsDroppedButStillSounds) {
  auto& chime = app.Add("Chime").Add<AudioSource>(Silence());
  app.Add("Sounds").Add<SFXManager>().m_CheckoutWarning = chime;
  warnings.RaiseCheckoutWarning();
  // Raised in the same frame as the checkout warning, so it falls to the spacing between notices,
  // although it is of another kind.
  warnings.RaiseNoProfitWarning();
  EXPECT_TRUE(Shown(canvas->m_CheckoutNotification));
  EXPECT_FALSE(Shown(canvas->m_NoProfitNotification));

  app.Run(6);
  // Six seconds are enough for the other kind to show, but not for the same kind to show again.
  // The chime still counts both checkout warnings, shown or not.
  warnings.RaiseCheckoutWarning();
  warnings.RaiseNoProfitWarning();
  EXPECT_FALSE(Shown(canvas->m_CheckoutNotification));
  EXPECT_TRUE(Shown(canvas->m_NoProfitNotification));
  EXPECT_EQ(chime.PlayCount(), 2);
}

TEST_F(Notices, ARefusalStaysWhileItRepeatsAndGivesWayToAnother) {
  core.names->m_InteractionWarnings = {{InteractionWarningType::FULL_BOX, Entry("Full")},
                                       {InteractionWarningType::FULL_RACK, Entry("No room for {0}")}};
  // Repeats every 0.2 s for five seconds in all. The last part of the test shows that a refusal
  // raised once is gone within three, so it is the repeats that keep this one up.
  for (int i = 0; i < 25; ++i) {
    warnings.RaiseInteractionWarning(InteractionWarningType::FULL_BOX);
    app.Run(0.2f);
    ASSERT_EQ(canvas->m_InteractionWarningNotification->Alpha(), 1) << i;
  }
  warnings.RaiseInteractionWarning(InteractionWarningType::FULL_RACK, {"tea"});
  EXPECT_EQ(canvas->m_InteractionWarningText->GetText(), "No room for tea");
  app.Run(3);
  EXPECT_FALSE(Shown(canvas->m_InteractionWarningNotification));
}

TEST_F(Notices, APopUpCountsItsLifetimeWhileTheGameIsStoppedButFadesOnlyWhileItRuns) {
  bool reset = false;
  Time::SetScale(0);
  // Five stopped seconds use up the lifetime of 3 but leave the alpha at 0. Once time runs again,
  // 0.6 s covers both fades, 0.1 and 0.5; a lifetime that began only now would still be going.
  CanvasGroup& group = Extensions::OpenAnimation(AddGroup(), 0.1f, 0.5f, 3, [&] { reset = true; });
  app.Run(5);
  EXPECT_TRUE(Shown(&group) && group.Alpha() == 0 && !reset);
  Time::SetScale(1);
  app.Run(0.6f);
  EXPECT_TRUE(reset);
}

TEST_F(Notices, ABubbleSpeaksFacesThePlayerAndLivesItsOwnFullTime) {
  core.names->m_CustomerSpeeches = {{CustomerSpeechType::EXPENSIVE, Entry("{0} is dear")}};
  warnings.m_CustomerSpeech = Template("Bubble", [](SceneObject& object) {
    object.SetLocalPosition(kUp * 2.f).Add<CustomerSpeech>().m_SpeechText = object.AddChild("Text").Add<Text>();
  });
  SceneObject& customer = app.Add("Customer", {4, 0, 0});
  warnings.SpawnCustomerSpeech(CustomerSpeechType::EXPENSIVE, customer, {"Tea"});
  app.Run(3);
  warnings.SpawnCustomerSpeech(CustomerSpeechType::EXPENSIVE, customer, {"Jam"});
  // Six seconds after the first bubble and three after the second. Just Jam's is left, so the
  // timer of Tea's bubble did not take it away.
  app.Run(3);
  const auto bubbles = customer.ComponentsBelow<CustomerSpeech>();
  ASSERT_EQ(bubbles.size(), 1U);
  EXPECT_EQ(bubbles[0]->m_SpeechText->GetText(), "Jam is dear");
  // The customer stands at x = 4 and the player at the origin, so facing the player means looking
  // along -X.
  EXPECT_TRUE(Near(bubbles[0]->Object().Forward(), -kRight));
  app.Run(1.1f);
  // No text is set up for this type, so the request ends in one logged error and no bubble.
  // Finding none also proves that Jam's has gone after 4.1 s.
  warnings.SpawnCustomerSpeech(CustomerSpeechType::FULL_RACKS, customer);
  EXPECT_EQ(app.TakeErrors().size(), 1U);
  EXPECT_FALSE(customer.ComponentBelow<CustomerSpeech>());
}

TEST_F(Notices, AModalScreenGivesBackExactlyWhatItTook) {
  auto& screen = app.Add("Screen").SetActive(false).Add<WarningScreen>();
  // Walking is already off and looking still on, so a screen that simply switched everything back
  // on when closed would be caught.
  switcher->EnableController(false, false);
  screen.SetShow(true);
  // The second call must not record the state the screen itself has set, or closing would restore
  // a paused game.
  screen.SetShow(true);
  EXPECT_TRUE(screen.Object().IsActive() && player->Pause() && !controller->CameraInteraction());
  EXPECT_EQ(Time::Scale(), 0);
  screen.SetShow(false);
  EXPECT_TRUE(controller->CameraInteraction());
  EXPECT_FALSE(screen.Object().IsActive() || player->Pause() || controller->MovementInteraction());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Notices, AFloatingTextRisesFadesAndComesBackAsNew) {
  const Template floating("Floating",
                          [](SceneObject& object) { object.Add<InGameTextIndicator>().m_Text = object.Add<Text>(); });
  auto* indicator = Pool::Spawn<InGameTextIndicator>(floating, hud.Get());
  indicator->Setup("+5", true);
  app.Run(0.48f);
  EXPECT_EQ(indicator->Text()->Alpha(), 1);
  app.Run(0.88f);
  EXPECT_LT(indicator->Text()->Alpha(), 0.1f);
  EXPECT_NEAR(indicator->Text()->GetRect().AnchoredPosition().y, 40, 0.5f);
  app.Run(0.08f);
  // After 1.44 s the text has gone back to the pool, so spawning returns the same object. Its
  // alpha and position must have been reset, as Setup is not called again.
  EXPECT_EQ(Pool::Spawn<InGameTextIndicator>(floating, hud.Get()), indicator);
  app.Run(0.2f);
  EXPECT_EQ(indicator->Text()->Alpha(), 1);
  EXPECT_EQ(indicator->Text()->GetRect().AnchoredPosition(), Vec2());
}

TEST(Music, PlaysOnThroughASceneThatBringsASecondPlayer) {
  TestApp app;
  Scenes::Register("Store", [] {
    return std::vector<Builder>{[](SceneObject& root) {
      SceneObject& object = root.AddChild("Music");
      auto& music = object.Add<ProMusicmanager>();
      music.Promusic = object.Add<AudioSource>();
      music.Musics = {Silence(), Silence()};
    }};
  });
  for (int load = 0; load < 2; ++load) {
    Scenes::Load("Store");
    // The frames after the load give a surplus player time to go before the instance is asked to
    // play.
    app.Step(2);
    ProMusicmanager::Instance()->PlayStoreMusic();
  }
  EXPECT_EQ(Scenes::FindAll<ProMusicmanager>().size(), 1U);
  const AudioSource& source = *ProMusicmanager::Instance()->Promusic;
  EXPECT_TRUE(source.Playing());
  // PlayStoreMusic was called after both loads, so a count of 1 means the running track was not
  // started over.
  EXPECT_EQ(source.PlayCount(), 1);
  EXPECT_EQ(source.Volume(), 0.2f);
}

}  // namespace
}  // namespace aisle
