#pragma once

#include "content/art/goods/displays/fixture_art.h"
#include "platform/rendering/texture.h"
#include "platform/scene/template.h"

namespace aisle {

/// A display of that model: its slots with their labels, price tags and standing points, its colliders, its obstacle
/// for agents and its placing mode.
Template DisplayTemplate(std::string name, int furnitureID, DisplayType type, art::FixtureModel model);
/// A storage rack of that model, with its slots and their labels.
Template RackTemplate(std::string name, int furnitureID, art::FixtureModel model);

/// The picture of a fixture, for the market and its furniture box.
Sprite FixtureIcon(art::FixtureModel model);

}  // namespace aisle
