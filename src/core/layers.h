#pragma once

#include "platform/scene/layer.h"

namespace aisle {

namespace layers {

inline constexpr Layer kPlayer = GameLayer(0);
inline constexpr Layer kGround = GameLayer(1);  ///< Floors, the pavement and the road.
inline constexpr Layer kWall = GameLayer(2);    ///< Walls, ceilings and whatever else never moves.
inline constexpr Layer kFurniture = GameLayer(3);
inline constexpr Layer kInteractable = GameLayer(4);  ///< Signs, switches, doors, price tags, the trash bin.
inline constexpr Layer kBox = GameLayer(5);
inline constexpr Layer kSlot = GameLayer(6);  ///< The volumes of display slots and rack slots.
inline constexpr Layer kProduct = GameLayer(7);
inline constexpr Layer kCharacter = GameLayer(8);  ///< Customers, staff and pedestrians.
inline constexpr Layer kVehicle = GameLayer(9);
inline constexpr Layer kPlacingTrigger = GameLayer(10);  ///< Tests whether what is being placed has a free spot.
inline constexpr Layer kHeld = GameLayer(11);            ///< What the player carries.

}  // namespace layers

namespace tags {

inline constexpr const char* kUntagged = "Untagged";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kInputManager = "InputManager";
inline constexpr const char* kRackedBox = "Racked Box";
inline constexpr const char* kFloor = "Floor";
inline constexpr const char* kStorageFloor = "Storage Floor";

}  // namespace tags

}  // namespace aisle
