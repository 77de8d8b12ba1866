#pragma once

// The pieces of furniture that only make the store look nice. Each stands on its origin, its front towards -Z.

#include <vector>

#include "platform/rendering/material.h"
#include "platform/rendering/mesh.h"
#include "platform/rendering/texture.h"

namespace aisle::art {

enum class Decoration { FigTree, Bench, ChalkboardSign, GumballMachine };
constexpr auto NamesOf(Decoration) { return std::array{"FigTree", "Bench", "ChalkboardSign", "GumballMachine"}; }

struct DecorationModel {
  MeshPtr mesh;
  std::vector<MaterialPtr> materials;  ///< One for each submesh.
  Bounds room;                         ///< The floor and height that it takes.
  std::vector<Bounds> solids;          ///< What the player bumps into.
  bool round = false;                  ///< Casts a round shadow.
  Sprite icon;
};

/// Made once for the run.
const DecorationModel& DecorationModelOf(Decoration decoration);

}  // namespace aisle::art
