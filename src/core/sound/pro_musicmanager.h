#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace aisle {

/// The run's one music player, which also plays the menus' sounds. It outlives its scene; later copies remove
/// themselves. It needs an object of its own.
class ProMusicmanager : public Component {
 public:
  static constexpr size_t kMenuMusic = 0;
  static constexpr size_t kStoreMusic = 1;

  /// Null until one has woken.
  static ProMusicmanager* Instance();

  // Set by the scene.
  Ref<AudioSource> Prosoundeffects;
  Ref<AudioSource> Promusic;
  std::array<AudioClipPtr, 2> Musics;
  AudioClipPtr btnpressclip;
  AudioClipPtr warnclip;

  /// Music that is already playing goes on undisturbed.
  void PlayMenuMusic();
  void PlayStoreMusic();
  void SetMusicVol(float vol);
  void PlayClip(const AudioClipPtr& clip);

 private:
  void Awake() override;
  void SwitchTo(const AudioClipPtr& music, float volume);
};

}  // namespace aisle
