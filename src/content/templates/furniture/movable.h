#pragma once

#include "platform/rendering/effects.h"

namespace aisle {

class Highlightable;
class MovablePiece;

enum class StandsIn { Shop, ShopOrStorage };

/// What it takes to move a model. Everything is in the space of its root, which is on the floor.
struct Movable {
  /// The room that it takes: agents walk around it, and nothing else may be set down in it.
  Bounds room{};
  /// What stops the player and catches the aim. Empty means the whole room.
  std::vector<Bounds> solids{};
  /// Outlined when it is aimed at, and worn as a hologram.
  std::vector<Ref<Renderer>> renderers{};
  StandsIn standsIn = StandsIn::Shop;
  /// The floor that people need to use it, in X and Z; marked while furniture is moved. May be empty.
  Rect zone{};
  ContactShadow::Shape shadow = ContactShadow::Shape::Box;
};

/// Gives the piece its placing mode, solid colliders, obstacle for agents, shadow, zone marker and outline.
/// Call it after adding any `Occluder`, so that the hologram hides nothing.
Highlightable& MakeMovable(MovablePiece& piece, const Movable& movable);

}  // namespace aisle
