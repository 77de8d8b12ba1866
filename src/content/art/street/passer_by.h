#pragma once

// A simple dressed figure for the people out on the street, standing on its origin and facing +Z. It stands in for
// the shared people's figures until they land.

#include "content/art/kit/shape.h"

namespace aisle::art {

inline constexpr int kPassersBy = 24;

struct PasserBy {
  MeshPtr mesh;
  float height;  ///< Of the top of the head.
};

/// Each index counts from 0 and wraps around; neighbours differ in build, skin, hair and clothes.
const PasserBy& PasserByLook(int index);

}  // namespace aisle::art
