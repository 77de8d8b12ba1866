#pragma once

// Cars that drive along lanes. They come out of the lane's start, keep their distance from the car ahead, stop for
// whatever of the given layers stands in their way, and go back to their pool at the lane's end. A car is enabled
// while it is out on the street and disabled once it is recycled, so its components can follow its life.

#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"
#include "platform/scene/template.h"

namespace aisle {

class Traffic;

/// On each car's template: its size, and its place on its lane while it drives.
class TrafficCar : public Component {
 public:
  // Set by the template.
  float m_Length = 4.2f;  ///< Metres, bumper to bumper, centred on the object.
  float m_Width = 1.8f;   ///< What it keeps clear: at least the width of what the player bumps into.

  float Speed() const { return m_Speed; }
  int Lane() const { return m_Lane; }
  /// Metres along the lane, of the car's middle.
  float Travelled() const { return m_Travelled; }
  /// It is standing for something in its way that is not another car.
  bool Yielding() const { return m_Yielding; }

 private:
  friend class Traffic;

  void OnDespawn() override;

  int m_Lane = -1;
  float m_Travelled = 0;
  float m_Speed = 0;
  float m_CruiseSpeed = 0;
  bool m_Yielding = false;
};

class Traffic : public Component {
 public:
  struct Lane {
    Vec3 from;  ///< Cars face from `from` to `to`, and leave at `to`.
    Vec3 to;
  };

  // Set by the scene.
  std::vector<Lane> m_Lanes;
  std::vector<Template> m_Cars;        ///< Each with a `TrafficCar`; drawn at random.
  FloatRange m_SpawnInterval{3, 10};   ///< Seconds of game time between cars on one lane.
  FloatRange m_CruiseSpeed{6, 9};      ///< Metres a second.
  float m_Acceleration = 2.5f;         ///< Metres a second, each second.
  float m_Braking = 7;                 ///< The same, when slowing down.
  float m_Gap = 2.5f;                  ///< Metres kept free in front of the bumper, also when standing.
  int m_CarsPerLane = 4;
  LayerMask m_YieldTo;                      ///< What a car stops for.
  float m_LookHeight = 0.7f;                ///< Above the lane, where a car looks for what is in its way.
  float m_Clearance = 0.35f;                ///< Beside its width, within which it stops for someone.

  const std::vector<Ref<TrafficCar>>& Cars() const { return m_Driving; }
  /// Cars that have reached their lane's end and gone back to the pool.
  int Recycled() const { return m_Recycled; }

 private:
  void Start() override;
  void Update() override;

  void SpawnCars();
  void Drive(TrafficCar& car, const TrafficCar* ahead, float delta);
  /// Metres free in front of the bumper, up to `range`.
  float FreeRoad(TrafficCar& car, const TrafficCar* ahead, float range);
  Vec3 Direction(int lane) const;
  float Length(int lane) const;

  std::vector<Ref<TrafficCar>> m_Driving;
  std::vector<float> m_NextCarIn;  ///< Seconds, for each lane.
  int m_Recycled = 0;
};

}  // namespace aisle
