#pragma once

#include "platform/rendering/material.h"

/// The materials that most things share. Their colour comes from the mesh.
namespace aisle::art {

/// Paint, wood, cloth, cardboard.
const MaterialPtr& Matte();
/// Enamel, plastic, metal.
const MaterialPtr& Glossy();
/// Lamps, screens and lit interiors: as bright at night as by day.
const MaterialPtr& Glowing();
/// The doors of fridges and the lids of freezers.
const MaterialPtr& ClearGlass();

}  // namespace aisle::art
