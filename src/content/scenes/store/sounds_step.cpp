/*
 * Builds the music player, then a single object that holds the effects' audio sources and the
 * manager that refers to them.
 */
#include "content/art/sound/sounds.h"
#include "content/scenes/music_player.h"
#include "content/scenes/store/store_parts.h"
#include "core/sound/sfx_manager.h"
#include "platform/audio.h"

namespace aisle {

void BuildStoreSounds(SceneObject& root, StoreParts& /*parts*/) {
  using art::Sound;
  BuildMusicPlayer(root);

  SceneObject& object = root.AddChild("Sounds");
  // Each call adds a new source to the shared object, so every effect has one of its own; the
  // object owns it and the manager gets a plain pointer.
  const auto source = [&](Sound sound) { return &object.Add<AudioSource>(art::SoundClip(sound)); };
  auto& sounds = object.Add<SFXManager>();
  // Pitch factors, from 10% below normal to 12% above.
  sounds.m_RandomPitchRange = {0.9f, 1.12f};
  sounds.m_DroppingBoxSFX = source(Sound::DropBox);
  sounds.m_CoinSFX = source(Sound::Coin);
  sounds.m_MoneyPaperSFX = source(Sound::Banknote);
  sounds.m_CashRegisterOpen = source(Sound::DrawerOpen);
  sounds.m_CashRegisterClose = source(Sound::DrawerClose);
  sounds.m_PickingUpBox = source(Sound::PickUpBox);
  sounds.m_ScanningProduct = source(Sound::Scan);
  sounds.m_Checkout = source(Sound::Checkout);
  sounds.m_PlacingProduct = source(Sound::PlaceProduct);
  sounds.m_MouseClick = source(Sound::MouseClick);
  sounds.m_CheckoutWarning = source(Sound::CheckoutWarning);
  sounds.m_SwitchOn = source(Sound::SwitchOn);
  sounds.m_SwitchOff = source(Sound::SwitchOff);
  object.Add<MouseClickSFX>();
}

}  // namespace aisle
