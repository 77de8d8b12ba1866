#pragma once

#include "content/art/people/look.h"
#include "core/people/character_customize.h"

namespace aisle {

/// The proportions of a model: the six differ in build at a glance.
struct FigureBuild {
  float height = 1;  ///< A factor on the whole figure.
  float girth = 1;   ///< On the width of trunk and limbs.
};
FigureBuild BuildOf(art::Model model);

/// Adds to `model` the part objects of its kind at their paths, its asset list with its materials, and its
/// customizer, whose changes `body` draws. The model is not dressed yet.
CharacterCustomizer& AddWardrobe(SceneObject& model, art::Model kind, bool uniform, FigureBody& body);

}  // namespace aisle
