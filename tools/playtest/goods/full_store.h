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

/// Where a player stands in a grown store, and what it looks at.
struct StoreView {
  const char* name;
  Vec3 stand;
  Vec3 lookAt;
};

/// The store's views, by name; the long ones are the dear ones to draw.
namespace views {
inline constexpr StoreView kEntrance{"from-the-entrance", {3.2f, 0, 0.8f}, {14, 1.2f, 18}};
inline constexpr StoreView kFromTheBack{"from-the-back", {22, 0, 19.5f}, {6, 1.0f, 3}};
inline constexpr StoreView kAcross{"across", {1, 0, 16.8f}, {23, 1.2f, 8}};
inline constexpr StoreView kCounters{"counters", {14.4f, 0, 5.2f}, {6, 1.0f, 2.4f}};
inline constexpr StoreView kFridges{"fridges", {19.8f, 0, 3.2f}, {23.4f, 1.2f, 12}};
inline constexpr StoreView kProduce{"produce", {12, 0, 15.6f}, {12, 0.8f, 20.5f}};
inline constexpr StoreView kStorageRoom{"storage-room", {-2.3f, 0, 4.6f}, {-2.6f, 1.0f, 20}};
inline constexpr StoreView kStreet{"street", {6.5f, 0, -6.0f}, {6.5f, 1.4f, 4}};
}  // namespace views

}  // namespace aisle::playtest
