#pragma once

// The cars of the street, modelled about the middle of their wheelbase on the road, facing +Z.

#include <array>

#include "content/art/kit/shape.h"

namespace aisle::art {

enum class CarShape { Hatchback, Saloon, Van };
inline constexpr std::array<CarShape, 3> kCarShapes{CarShape::Hatchback, CarShape::Saloon, CarShape::Van};

/// Paints that sit well with the street's houses.
inline constexpr std::array<Color, 6> kCarPaints{
    Color::Hex(0xC8433A), Color::Hex(0x2F6FA8), Color::Hex(0xF1EEE6),
    Color::Hex(0x3C8A5E), Color::Hex(0xE2B33C), Color::Hex(0x4A4F57),
};

struct CarSize {
  float length;
  float width;
  float height;
};
CarSize SizeOf(CarShape shape);

/// Shared by every car of that shape and paint.
MeshPtr CarBody(CarShape shape, Color paint);
/// A few boxes, for cars far down the street.
MeshPtr FarCarBody(CarShape shape, Color paint);

}  // namespace aisle::art
