/*
 * Moves cars along straight lanes and keeps each lane supplied from a pool. Each `Update` drops
 * cars that have gone, drives every lane from front to back, despawns those that reached the end
 * and then spawns new ones. `Drive` sets a car's speed from the distance that `FreeRoad` finds,
 * and a car's position follows from its `m_Travelled`.
 */
#include "platform/traffic.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/physics/queries.h"
#include "platform/pool.h"
#include "platform/random.h"

namespace aisle {

void TrafficCar::OnDespawn() {
  m_Lane = -1;
  m_Travelled = 0;
  m_Speed = 0;
  m_Yielding = false;
}

void Traffic::Start() {
  m_NextCarIn.clear();
  // The first wait may be shorter than the interval's minimum, and differs from lane to lane.
  for (size_t lane = 0; lane < m_Lanes.size(); ++lane) m_NextCarIn.push_back(Random::Range(0.f, m_SpawnInterval.max));
}

Vec3 Traffic::Direction(int lane) const { return Normalized(m_Lanes[lane].to - m_Lanes[lane].from); }

float Traffic::Length(int lane) const { return glm::distance(m_Lanes[lane].from, m_Lanes[lane].to); }

void Traffic::Update() {
  const float delta = Time::Delta();
  if (delta <= 0) return;
  // Cars can go by other ways than the lane's end, so they are dropped before the loops below use
  // them.
  std::erase_if(m_Driving, [](const Ref<TrafficCar>& car) { return !car || Pool::IsWaiting(car->Object()); });
  for (int lane = 0; lane < static_cast<int>(m_Lanes.size()); ++lane) {
    std::vector<TrafficCar*> queue;
    for (const Ref<TrafficCar>& car : m_Driving) {
      if (car->m_Lane == lane) queue.push_back(car.Get());
    }
    // The front car first, so that each follows where the one ahead has just got to.
    std::ranges::sort(queue, std::greater<>(), &TrafficCar::m_Travelled);
    const TrafficCar* ahead = nullptr;
    for (TrafficCar* car : queue) {
      Drive(*car, ahead, delta);
      ahead = car;
    }
  }
  // Walks a copy, so the loop stays valid even if despawning changes `m_Driving`.
  for (const Ref<TrafficCar>& car : std::vector(m_Driving)) {
    if (car->m_Travelled < Length(car->m_Lane)) continue;
    Pool::Despawn(car->Object());
    ++m_Recycled;
  }
  std::erase_if(m_Driving, [](const Ref<TrafficCar>& car) { return !car || Pool::IsWaiting(car->Object()); });
  SpawnCars();
}

void Traffic::Drive(TrafficCar& car, const TrafficCar* ahead, float delta) {
  // At 9 m/s with braking 7 this is 81 / 14, about 5.8 m; the look-ahead adds the gap and 4 m to
  // it.
  const float stoppingDistance = car.m_Speed * car.m_Speed / (2 * m_Braking);
  const float free = std::max(FreeRoad(car, ahead, stoppingDistance + m_Gap + 4), 0.f);
  // The fastest speed from which it can still stop in the free road ahead.
  const float safe = std::sqrt(2 * m_Braking * free);
  // With braking 7 and 3.5 m free, `safe` is the root of 49, so 7 m/s. With no free road it is 0
  // and the car stands.
  car.m_Speed = std::min({car.m_Speed + m_Acceleration * delta, car.m_CruiseSpeed, safe});
  // The cap keeps a long frame from carrying the car past the free road.
  car.m_Travelled += std::min(car.m_Speed * delta, free);
  const Lane& lane = m_Lanes[car.m_Lane];
  car.Object().SetPosition(lane.from + Direction(car.m_Lane) * car.m_Travelled);
}

float Traffic::FreeRoad(TrafficCar& car, const TrafficCar* ahead, float range) {
  float free = range;
  // With both cars 4.2 m long, middles at 20 and 10 and a gap of 2.5, this is 17.9 - 12.1 - 2.5 =
  // 3.3.
  if (ahead) free = ahead->m_Travelled - ahead->m_Length / 2 - (car.m_Travelled + car.m_Length / 2) - m_Gap;
  // Looking from the car's middle, so that someone right at the bumper is not inside the cast's start.
  const Ray ray{car.Object().Position() + Vec3(0, m_LookHeight, 0), Direction(car.m_Lane)};
  const auto hit = Physics::SphereCast(ray, car.m_Width / 2 + m_Clearance, car.m_Length / 2 + range, m_YieldTo,
                                          Triggers::Hit);
  // Counts only when the hit is nearer than the limit set by the car ahead, so queueing behind a
  // car is not yielding.
  car.m_Yielding = hit && hit->distance - car.m_Length / 2 - m_Gap < free;
  if (car.m_Yielding) free = hit->distance - car.m_Length / 2 - m_Gap;
  return std::min(free, range);
}

void Traffic::SpawnCars() {
  if (m_Cars.empty()) return;
  const float delta = Time::Delta();
  for (int lane = 0; lane < static_cast<int>(m_Lanes.size()); ++lane) {
    // Restarted only after a spawn, so a lane that was held up tries again on the next update.
    m_NextCarIn[lane] -= delta;
    if (m_NextCarIn[lane] > 0) continue;
    int onLane = 0;
    // An empty lane counts from its far end, so one shorter than 8 m plus the gap gets no cars.
    float lastBack = Length(lane);
    for (const Ref<TrafficCar>& car : m_Driving) {
      if (car->m_Lane != lane) continue;
      ++onLane;
      lastBack = std::min(lastBack, car->m_Travelled - car->m_Length / 2);
    }
    const Template& model = m_Cars[Random::Range(0, static_cast<int>(m_Cars.size()))];
    // A full lane, or a car still standing at its start, puts the next one off.
    if (onLane >= m_CarsPerLane || lastBack < 8 + m_Gap) continue;
    const Lane& path = m_Lanes[lane];
    auto* car = Pool::Spawn<TrafficCar>(model, path.from, LookRotation(Direction(lane)), &Object());
    if (!car) continue;
    car->m_Lane = lane;
    car->m_Travelled = 0;
    car->m_CruiseSpeed = Random::Range(m_CruiseSpeed);
    car->m_Speed = car->m_CruiseSpeed;
    m_Driving.emplace_back(car);
    m_NextCarIn[lane] = Random::Range(m_SpawnInterval);
  }
}

}  // namespace aisle
