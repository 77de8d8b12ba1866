/*
 * Pairs with `plan::kNeighbourDoors` by position: the street takes a door's place from one table
 * and asks for the house at the same index of the other. Reordering or inserting a row here
 * therefore moves shops to other doors. Positions 0 and 1 stand west of the store, 2 and 3 east of
 * it, and those from 4 on across the road.
 */
#pragma once

#include <array>

#include "platform/color.h"

namespace aisle::art {

/// A house with a shop on its ground floor.
struct Neighbour {
  const char* name;
  // Exactly three, with the emblem first, so sorting them would change the emblem.
  std::array<const char*, 3> wares;  ///< Emoji; the first is its emblem.
  Color wall;
  Color paint;  ///< Of its shop front and shutters.
  // Storeys above the shop floor, so a value of 2 makes a house of three floors.
  int upperStoreys;
  bool gabled;
  bool awning;
};

/// In the order of `plan::kNeighbourDoors`.
inline constexpr std::array<Neighbour, 12> kNeighbours{{
    {"Spoke & Bell", {"🚲", "🔔", "🛴"}, Color::Hex(0xBCD3DE), Color::Hex(0x35607E), 2, false, false},
    {"Petal Pushers", {"🌷", "🌻", "💐"}, Color::Hex(0xF2C9BC), Color::Hex(0xB5505F), 1, true, true},
    {"Slow Sip Café", {"☕", "🍰", "🥐"}, Color::Hex(0xF1D9A0), Color::Hex(0x80523A), 2, true, true},
    {"Tick & Tock", {"⏰", "⌚", "⏳"}, Color::Hex(0xD08C6E), Color::Hex(0x3C4F63), 2, false, false},
    {"Odd Sock Wash", {"🧦", "👕", "🧺"}, Color::Hex(0xE9E0CC), Color::Hex(0x3E8CA8), 2, false, false},
    {"Waggle Pets", {"🐶", "🐠", "🦴"}, Color::Hex(0xC3D8B4), Color::Hex(0xC8702E), 1, true, true},
    {"Dog-Ear Books", {"📚", "📖", "🌍"}, Color::Hex(0xCF8868), Color::Hex(0x2F5D62), 2, false, false},
    {"Two Scoops", {"🍨", "🍦", "🍧"}, Color::Hex(0xF6DDD0), Color::Hex(0xD9657F), 2, true, true},
    {"Pizza Piccola", {"🍕", "🍝", "🍅"}, Color::Hex(0xF0D596), Color::Hex(0xBE4438), 1, true, true},
    {"B-Side Music", {"🎸", "🎺", "🥁"}, Color::Hex(0xC4C6E0), Color::Hex(0x54478A), 3, false, false},
    {"Tin Robot Toys", {"🤖", "🧸", "🚂"}, Color::Hex(0xB5DAD6), Color::Hex(0x2B7F86), 2, true, true},
    {"Top Hat Tailor", {"🎩", "👗", "👔"}, Color::Hex(0xE6C4A2), Color::Hex(0x6B3F54), 2, false, false},
}};

}  // namespace aisle::art
