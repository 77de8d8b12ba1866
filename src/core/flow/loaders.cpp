/*
 * Takes the game from boot to the main menu, and from one scene to another behind a progress bar.
 * The boot bar measures only elapsed time and is followed by a wait for the save file, while the
 * loading scene's bar follows a real background load. The components that can be reached from
 * elsewhere keep their instance in application state.
 */
#include "core/flow/loaders.h"

#include "core/ads/ad_requests.h"
#include "core/flow/game_keys.h"
#include "core/flow/provideoplayer.h"
#include "core/save/save_bridge.h"
#include "platform/application.h"
#include "platform/ui.h"

namespace aisle {
namespace {

constexpr FloatRange kBootSeconds{5, 7};
constexpr float kProgressForAd = 0.7f;

void ShowProgress(Image& bar, Text& label, float fraction) {
  bar.SetFillAmount(fraction);
  label.SetText(Concat(static_cast<int>(fraction * 100), '%'));
}

Routine LoadMenuOnceTheSaveIsOpen() {
  co_await Until(SaveBridge::CacheIsLoaded);
  Scenes::Load(GameKeys::kMenuIndex);
}

}  // namespace

void Preloader::StartGameNow() { StartRoutine(Fill(Random::Range(kBootSeconds))); }

Routine Preloader::Fill(float duration) {
  for (float time = 0; time < duration;) {
    // Time is added before drawing, so the last pass shows 100% before the loop ends. With a
    // duration of 6 seconds, 3 elapsed seconds give 0.5 and "50%"; the clamp absorbs the last
    // frame's overshoot.
    time += Time::Delta();
    lerpAmount = Clamp01(time / duration);
    ShowProgress(*foreground, *percentageText, lerpAmount);
    co_await NextFrame();
  }
  for (const auto& object : Objects) {
    if (object) object->SetActive(true);
  }
  co_await LoadMenuOnceTheSaveIsOpen();
}

Routine Preloader::PlayIntroAfter(float seconds) {
  co_await Seconds(seconds);
  if (auto* player = Provideoplayer::Instance()) player->Play_Level1intro();
}

Routine EmptySceneLoader::Load() {
  const auto load = Scenes::LoadInBackground(GameKeys::SceneToLoad());
  if (!load) co_return;
  // Holds the finished scene back until the loop below has seen it built.
  load->allowActivation = false;
  while (!load->done) {
    // Dividing by kBuilt makes the bar full when the scene is built, though it is not active yet.
    ShowProgress(*filler, *Counter, Clamp01(load->progress / SceneLoad::kBuilt));
    // The flag is cleared only once the threshold is reached, because && skips the exchange before
    // that. A load that jumps from 0.5 past 0.7 still asks, and later frames do not ask again.
    if (load->progress >= kProgressForAd && std::exchange(check, false)) AdRequests::Interstitial();
    if (load->progress >= SceneLoad::kBuilt) load->allowActivation = true;
    co_await NextFrame();
  }
}

void ConsoleInit::Start() { StartRoutine(LoadMenuOnceTheSaveIsOpen()); }

ConsoleCanvas* ConsoleCanvas::Instance() { return App().State<Ref<ConsoleCanvas>>(); }

void ConsoleCanvas::Awake() { App().State<Ref<ConsoleCanvas>>() = this; }

ProWatermark* ProWatermark::Instance() { return App().State<Ref<ProWatermark>>(); }

void ProWatermark::SetInstance(ProWatermark* watermark) { App().State<Ref<ProWatermark>>() = watermark; }

void ProWatermark::Awake() {
  Object().KeepAcrossScenes();
  if (Instance()) {
    Object().Destroy();
  } else {
    SetInstance(this);
  }
}

// The sign is dropped: -30 set in the scene asks for 30.
void SetTargetFrameRate::Start() { App().SetTargetFrameRate(std::abs(targetFrameRate)); }

}  // namespace aisle
