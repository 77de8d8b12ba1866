#pragma once

#include "content/art/goods/furniture/decorative_pieces.h"
#include "core/enums.h"
#include "platform/scene/template.h"

namespace aisle {

/// A decorative piece that the player can move, box and sell. `id` is that of its definition.
Template DecorativePieceTemplate(std::string name, art::Decoration decoration, int id);

/// A closed furniture box of that size, which shows the icon of whatever it is set up with.
Template FurnitureBoxTemplate(BoxSize size);
/// One of each size, for the box generator.
std::vector<Template> FurnitureBoxTemplates();

}  // namespace aisle
