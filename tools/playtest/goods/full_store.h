#pragma once

#include <map>
#include <utility>
#include <vector>

#include "content/art/store_plan.h"
#include "playtest/driver/driver.h"

namespace aisle::playtest {

/// The shipped furniture that a grown store is laid out with.
namespace furniture {
inline constexpr int kWallShelf = 1;
inline constexpr int kCompactShelf = 2;
inline constexpr int kWideShelf = 3;
inline constexpr int kSmallFridge = 4;
inline constexpr int kLargeFridge = 5;
inline constexpr int kFreezer = 6;
inline constexpr int kCrate = 7;
inline constexpr int kCheckoutCounter = 21;
}  // namespace furniture

/// A display of a prepared store, and where it stands.
struct Piece {
  int furnitureID;
  plan::Spot spot;  ///< Yaw 0 shows the front to -Z.
};

/// A row of one kind of display, from a first spot, `step` apart.
void Row(std::vector<Piece>& pieces, int id, Vec3 first, Vec3 step, int count, float yaw);

/// For each display kind, the products that go on it, each with a full slot's units, and its number of slots.
struct Kind {
  std::vector<std::pair<int, int>> products;
  size_t slots = 0;
};

/// Every display kind of the shipped furniture, read while a game runs.
std::map<int, Kind> Goods(Driver& play);

/// What the slots of the n-th piece of a kind take: the kind's products in turn, from another one for each piece.
std::vector<std::pair<int, int>> SlotsOf(const Kind& kind, size_t piece);

}  // namespace aisle::playtest
