/*
 * Keeps one music player across scenes and switches its source between menu and store music, each
 * at its own volume. The first to wake takes the slot in the application's state.
 */
#include "core/sound/pro_musicmanager.h"

#include "platform/application.h"

namespace aisle {
namespace {

constexpr float kMenuVolume = 1;
constexpr float kStoreVolume = 0.2f;

struct MusicPlayerSlot {
  Ref<ProMusicmanager> instance;
};

}  // namespace

ProMusicmanager* ProMusicmanager::Instance() { return App().State<MusicPlayerSlot>().instance; }

void ProMusicmanager::Awake() {
  if (Instance()) return Object().Destroy();
  App().State<MusicPlayerSlot>().instance = this;
  Object().KeepAcrossScenes();
}

void ProMusicmanager::PlayMenuMusic() { SwitchTo(Musics[kMenuMusic], kMenuVolume); }
void ProMusicmanager::PlayStoreMusic() { SwitchTo(Musics[kStoreMusic], kStoreVolume); }
void ProMusicmanager::SetMusicVol(float vol) { Promusic->SetVolume(vol); }
void ProMusicmanager::PlayClip(const AudioClipPtr& clip) { Prosoundeffects->PlayOneShot(clip); }

void ProMusicmanager::SwitchTo(const AudioClipPtr& music, float volume) {
  // Asking for the current clip again must neither restart it nor reset a volume set since.
  if (Promusic->Clip() == music) return;
  Promusic->SetClip(music);
  SetMusicVol(volume);
  Promusic->Play();
}

}  // namespace aisle
