/*
 * Models a car from simple solids, at full detail or as a few boxes for the distance. Both
 * versions take their measures from SizeOf and ProportionsOf, so they share one outline and a car
 * keeps its shape when one replaces the other. CarBody and FarCarBody pass Cached a key made from
 * shape and paint, together with the call of Build that makes the mesh.
 */
#include "content/art/street/cars.h"

#include "content/art/kit/cache.h"
#include "content/art/kit/palette.h"
#include "platform/strings.h"

namespace aisle::art {
namespace {

using namespace palette;

constexpr Color kWindow = Color::Hex(0x27353F);
constexpr Color kHeadlamp = Color::Hex(0xFFF6D8);
constexpr Color kTaillamp = Color::Hex(0xD8262A);
constexpr Color kTrim = Color::Hex(0x30353A);
constexpr float kWheelRadius = 0.32f;
constexpr float kRideHeight = 0.28f;  ///< Of the body's underside.

/// How the cabin sits on the body: its length, how far it is set back, and the height of the body below it.
struct Proportions {
  float cabinLength;
  float cabinBack;  ///< From the rear bumper.
  float bodyHeight;
};

// Length and setback together must stay below the car's length; what remains is the bonnet. The
// hatchback leaves 3.9 - 0.35 - 2.0 = 1.55 m.
Proportions ProportionsOf(CarShape shape) {
  switch (shape) {
    case CarShape::Hatchback: return {2.0f, 0.35f, 0.62f};
    case CarShape::Saloon: return {2.1f, 1.0f, 0.6f};
    case CarShape::Van: return {3.3f, 0.1f, 0.95f};
  }
  return {};
}

void AddWheels(Shape& shape, const CarSize& size) {
  // Axles lie 0.8 m in from each end, 1.15 m from the middle for a hatchback. The far model
  // repeats the 0.8, so change both together.
  const float axle = size.length / 2 - 0.8f;
  for (const float x : {-1.f, 1.f}) {
    for (const float z : {-axle, axle}) {
      const float side = x * (size.width / 2 - 0.07f);
      // Centred on its own middle first, then laid on its side, then moved out; turning it after
      // the last move would swing it away from the axle. Its centre is one radius up, so the tyre
      // touches the road at y = 0.
      shape.Cylinder(kWheelRadius, 0.24f, kRubber, 12).Move({0, -0.12f, 0}).Turn({0, 0, 90}).Move(
          {side, kWheelRadius, z});
      shape.Cylinder(0.17f, 0.02f, kSteel, 8).Move({0, 0.12f, 0}).Turn({0, 0, 90 * x}).Move(
          {side, kWheelRadius, z});
    }
  }
}

void AddLamps(Shape& shape, const CarSize& size, float lampHeight) {
  for (const float x : {-1.f, 1.f}) {
    const float side = x * (size.width / 2 - 0.28f);
    // Headlamps go to +Z, the front, and tail lamps to -Z. They are sunk 1 cm into the body and
    // stand 3 cm out of it.
    shape.Box({0.34f, 0.13f, 0.04f}, kHeadlamp).Move({side, lampHeight, size.length / 2 + 0.01f});
    shape.Box({0.3f, 0.12f, 0.04f}, kTaillamp).Move({side, lampHeight + 0.05f, -size.length / 2 - 0.01f});
  }
  for (const float z : {-1.f, 1.f}) {
    shape.Chamfered({size.width + 0.04f, 0.16f, 0.12f}, 0.04f, kTrim).Move({0, kRideHeight + 0.12f,
                                                                             z * (size.length / 2 - 0.03f)});
  }
}

MeshPtr Build(CarShape shape, Color paint, bool far) {
  const CarSize size = SizeOf(shape);
  const Proportions parts = ProportionsOf(shape);
  Shape car;
  const float bodyTop = kRideHeight + parts.bodyHeight;
  // The cabin takes whatever height the body leaves: for the hatchback, 1.48 - (0.28 + 0.62) =
  // 0.58 m. A taller body therefore lowers the windows, not the roof.
  const float cabinHeight = size.height - bodyTop;
  // Measured from the rear bumper, at minus half the length: -1.95 + 0.35 + 1.0 = -0.6 for the
  // hatchback, a little behind the middle.
  const float cabinMiddle = -size.length / 2 + parts.cabinBack + parts.cabinLength / 2;
  car.Chamfered({size.width, parts.bodyHeight, size.length}, far ? 0.f : 0.09f, paint)
      .Move({0, kRideHeight + parts.bodyHeight / 2, 0});
  if (far) {
    car.Box({size.width - 0.2f, cabinHeight, parts.cabinLength}, kWindow).Move({0, bodyTop + cabinHeight / 2,
                                                                                  cabinMiddle});
    for (const float x : {-1.f, 1.f}) {
      // Centred on the body's side, so that half of each 0.2 m box shows outside it.
      car.Box({0.2f, 2 * kWheelRadius, 2 * kWheelRadius}, kRubber)
          .Move({x * size.width / 2, kWheelRadius, size.length / 2 - 0.8f});
      car.Box({0.2f, 2 * kWheelRadius, 2 * kWheelRadius}, kRubber)
          .Move({x * size.width / 2, kWheelRadius, 0.8f - size.length / 2});
    }
    return car.Finish();
  }
  // The glasshouse narrows to the roof, which is painted like the body.
  car.Lathe({{0.5f, 0}, {0.44f, 0.8f}}, kWindow, 4)
      .Turn({0, 45, 0})
      .Scale({(size.width - 0.12f) * 1.41f, cabinHeight - 0.06f, parts.cabinLength * 1.41f})
      .Move({0, bodyTop, cabinMiddle});
  car.Chamfered({size.width * 0.84f, 0.07f, parts.cabinLength * 0.84f}, 0.03f, paint)
      .Move({0, size.height - 0.05f, cabinMiddle});
  AddWheels(car, size);
  AddLamps(car, size, kRideHeight + parts.bodyHeight * 0.62f);
  // A number plate at each end.
  for (const float z : {-1.f, 1.f}) {
    car.Box({0.5f, 0.12f, 0.02f}, kWarmWhite).Move({0, kRideHeight + 0.34f, z * (size.length / 2 + 0.04f)});
  }
  return car.Finish();
}

}  // namespace

// The body shell fills this length and width exactly, while lamps, bumpers and plates reach a few
// centimetres further.
CarSize SizeOf(CarShape shape) {
  switch (shape) {
    case CarShape::Hatchback: return {3.9f, 1.75f, 1.48f};
    case CarShape::Saloon: return {4.6f, 1.82f, 1.42f};
    case CarShape::Van: return {4.9f, 1.95f, 2.1f};
  }
  return {};
}

MeshPtr CarBody(CarShape shape, Color paint) {
  return Cached(Concat("car ", static_cast<int>(shape), ' ', paint.r, paint.g, paint.b),
                [&] { return Build(shape, paint, false); });
}

MeshPtr FarCarBody(CarShape shape, Color paint) {
  // The prefix keeps this apart from the detailed mesh of the same shape and paint.
  return Cached(Concat("far car ", static_cast<int>(shape), ' ', paint.r, paint.g, paint.b),
                [&] { return Build(shape, paint, true); });
}

}  // namespace aisle::art
