/*
 * Builds the "Music" object with one looping audio source for music and a second, not set to loop,
 * for effects, so that a click does not cut off the track. The track list holds the menu's music
 * first and the store's second.
 */
#include "content/scenes/music_player.h"

#include "content/art/sound/sounds.h"
#include "core/sound/pro_musicmanager.h"

namespace aisle {

void BuildMusicPlayer(SceneObject& parent) {
  parent.Build("Music", [](SceneObject& object) {
    auto& music = object.Add<ProMusicmanager>();
    music.Promusic = object.Add<AudioSource>().SetLoop(true);
    music.Prosoundeffects = object.Add<AudioSource>();
    music.Musics = {art::MusicClip(art::Music::Menu), art::MusicClip(art::Music::Store)};
    music.btnpressclip = art::SoundClip(art::Sound::MenuClick);
    music.warnclip = art::SoundClip(art::Sound::MenuWarning);
  });
}

}  // namespace aisle
