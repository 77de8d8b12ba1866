/*
 * Shows the intro over the boot scene and then starts the preloader's bar, whether the clip ran
 * out or was skipped. Both ways clear isvideoplaying and meet in GoOnBooting.
 */
#include "core/flow/provideoplayer.h"

#include "core/flow/loaders.h"
#include "platform/application.h"
#include "platform/ui.h"

namespace aisle {

Provideoplayer* Provideoplayer::Instance() {
  auto& instance = App().State<Ref<Provideoplayer>>();
  // Searches the scene only while no instance is remembered, then keeps what it found.
  if (!instance) instance = Scenes::FindFirst<Provideoplayer>();
  return instance;
}

void Provideoplayer::Play_Level1intro() {
  isvideoplaying = true;
  videoCanvas->SetEnabled(true);
  mainvideos->SetClip(allvideoclips.empty() ? nullptr : allvideoclips.front());
  mainvideos->Play();
  mainvideos->onFinished.Add(this, &Provideoplayer::OnVideoFinished_Level1);
}

void Provideoplayer::OnVideoFinished_Level1(VideoPlayer& player) {
  // A finish reported after a skip finds the flag cleared and stops here, so the bar is not
  // started a second time.
  if (!std::exchange(isvideoplaying, false)) return;
  Log::Info("Video has finished playing!");
  player.onFinished.Remove(this);
  GoOnBooting();
}

void Provideoplayer::SkipVideoPress() {
  isvideoplaying = false;
  Log::Info("Video Force to finished playing!");
  mainvideos->Stop();
  GoOnBooting();
}

void Provideoplayer::GoOnBooting() {
  videoCanvas->SetEnabled(false);
  if (auto* preloader = Scenes::FindFirst<Preloader>()) preloader->StartGameNow();
}

}  // namespace aisle
