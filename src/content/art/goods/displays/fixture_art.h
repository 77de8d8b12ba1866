#pragma once

#include <array>
#include <vector>

#include "core/enums.h"
#include "platform/rendering/mesh.h"

/// The shop's fixtures: three shelves, two fridges, a chest freezer, a produce crate and two storage racks. Each is
/// modelled about the middle of its footprint on the floor, its front to -Z, with the places where its slots lie.
namespace aisle::art {

enum class FixtureModel {
  WallShelf,
  CompactShelf,
  WideShelf,
  SmallFridge,
  LargeFridge,
  ChestFreezer,
  ProduceCrate,
  SmallRack,
  LargeRack
};
constexpr auto NamesOf(FixtureModel) {
  return std::array{"WallShelf",    "CompactShelf", "WideShelf", "SmallFridge", "LargeFridge",
                    "ChestFreezer", "ProduceCrate", "SmallRack", "LargeRack"};
}

/// One slot: the middle of its floor, the free room above it (front to -Z), and the middle of the strip on its front
/// edge that carries its label and price tag.
struct FixtureSlot {
  Vec3 floor{};
  Vec3 room{};
  Vec3 rail{};
  float railWidth = 0;
};

struct Fixture {
  MeshPtr body;                    ///< Opaque, vertex-coloured.
  MeshPtr glow;                    ///< The lit inside of a fridge or freezer; may be null.
  MeshPtr glass;                   ///< Doors and lids; may be null.
  Vec3 size{};                     ///< Of the footprint and height.
  std::vector<FixtureSlot> slots;  ///< Left to right, then bottom to top; front to back for a crate.
  std::vector<Bounds> solids;      ///< What stops the player: the carcass, never the open fronts.
  Vec2 back{};                     ///< An upright panel that hides what is behind it: width and height, at the back.
  bool rack = false;
  /// The middle of the face of its sign band, which faces -Z, and the width free for words; 0 wide when it has none.
  Vec3 sign{};
  float signWidth = 0;
};

/// Made once for the run.
const Fixture& MakeFixture(FixtureModel model);

}  // namespace aisle::art
