#pragma once

#include "platform/audio/audio_clip.h"

namespace aisle::art {

enum class Sound {
  DropBox,
  PickUpBox,
  PlaceProduct,
  Coin,
  Banknote,
  DrawerOpen,
  DrawerClose,
  Scan,
  Checkout,
  CheckoutWarning,
  CardKey,
  MouseClick,
  SwitchOn,
  SwitchOff,
  Door,
  MenuClick,
  MenuWarning,
  Count
};

enum class Music { Menu, Store };

/// The effects are balanced against each other for sources at full volume.
AudioClipPtr SoundClip(Sound sound);
/// A seamless loop.
AudioClipPtr MusicClip(Music music);

}  // namespace aisle::art
