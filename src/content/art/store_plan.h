#pragma once

// The floor plan of the store and its street, in metres. Floors and pavements lie at y = 0. The shop front runs along
// z = 0 and faces -Z. Every `Rect` here lies on the ground: its x is the world's X, its y the world's Z.
//
//            z = 21  +-------+-----------------------+
//                    | S4    | 6                     |
//                    | S3    +------------------+----+
//                    | S2    | 4                | 5  |
//          alley     | S1    +-------------+----+    |
//            |       |       | 2           | 3  |    |
//            |       |storage+--------+----+    |    |
//            |       | room  D shop   | 1  |    |    |
//   z = 0  --+--   --+--D----+--  ----+----+----+----+--   pavement, road, pavement
//                  x = -8.2  0        9   14   19   24

#include <array>

#include "platform/math.h"

namespace aisle::plan {

/// A place and a heading. A person at yaw 0 looks along +Z; a thing at yaw 0 shows its front to -Z.
struct Spot {
  Vec3 position{};
  float yaw = 0;

  Quat Rotation() const { return Euler(0, yaw, 0); }
};

/// The point of the ground, or above it, for a point of the plan.
inline Vec3 OnGround(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

// The building.

inline constexpr float kCeilingHeight = 3.4f;
inline constexpr float kRoofHeight = 5.2f;
inline constexpr float kWallThickness = 0.2f;  ///< Walls stand outside the rooms that they close.
inline constexpr float kDoorHeight = 2.4f;
/// The world height at which a section's closing objects, and those that come with it, are out of sight.
inline constexpr float kSunkHeight = -3.6f;

inline const Rect kStartingShop{{0, 0}, {9, 8}};
/// In buying order. The shop is a rectangle at every stage.
inline const std::array<Rect, 6> kShopSections{{
    {{9, 0}, {14, 8}},
    {{0, 8}, {14, 12}},
    {{14, 0}, {19, 12}},
    {{0, 12}, {19, 16}},
    {{19, 0}, {24, 16}},
    {{0, 16}, {24, 21}},
}};
inline const Rect kLargestShop{{0, 0}, {24, 21}};

inline const Rect kStorageRoom{{-8.2f, 0}, {-0.2f, 5}};
inline const std::array<Rect, 4> kStorageSections{{
    {{-8.2f, 5}, {-0.2f, 9}},
    {{-8.2f, 9}, {-0.2f, 13}},
    {{-8.2f, 13}, {-0.2f, 17}},
    {{-8.2f, 17}, {-0.2f, 21}},
}};
inline const Rect kLargestStorage{{-8.2f, 0}, {-0.2f, 21}};

/// The shop's floor once so many sections, from 0 to 6, are open.
inline Rect ShopFloor(int sections) {
  return {{0, 0}, sections > 0 ? kShopSections[sections - 1].max : kStartingShop.max};
}

inline constexpr FloatRange kEntrance{2.0f, 4.4f};             ///< Along X, in the front wall.
inline constexpr FloatRange kStorageStreetDoor{-6.2f, -4.6f};  ///< Along X, in the front wall.
inline constexpr FloatRange kStorageShopDoor{2.6f, 4.2f};      ///< Along Z, in the wall at x = 0.

// Fixtures.

inline const Spot kPlayerStart{{4.2f, 0, -6.4f}, 0};    ///< On the pavement, looking at the shop.
inline const Spot kOpenSign{{5.15f, 1.55f, 0.06f}, 0};   ///< Hangs in the window beside the entrance.
inline const Spot kLightSwitch{{1.55f, 1.35f, 0}, 180};  ///< On the inside of the front wall.
inline const Spot kNameBoard{{4.5f, 3.95f, -0.42f}, 0};  ///< The middle of its face.
inline const Vec2 kNameBoardSize{7.6f, 1.15f};
inline const Rect kDeliveryBay{{-1.7f, -2.6f}, {0.5f, -0.5f}};
inline const Spot kDeliveryPoint{{-0.6f, 0, -1.55f}, 0};  ///< On the ground, in the middle of the bay.
inline const Spot kTrashBin{{-2.8f, 0, -0.75f}, 0};
inline const Spot kTrashBinStand{{-2.8f, 0, -1.9f}, 0};  ///< Where someone stands to use it.

/// No furniture may stand in these: the entrance, both doors of the storage room, and the delivery bay.
inline const std::array<Rect, 4> kKeepClear{{
    {{1.3f, -1.2f}, {4.5f, 1.4f}},
    {{-6.3f, -1.2f}, {-4.5f, 1.7f}},
    {{-1.9f, 2.5f}, {1.2f, 4.3f}},
    kDeliveryBay,
}};

// The starting layout.

inline const Spot kDesk{{0.45f, 0, 6.2f}, -90};   ///< Up to 1.6 x 0.8 m, its back to the left wall.
inline const Spot kCounter{{6.7f, 0, 2.6f}, 90};  ///< 2.6 x 0.9 m; its front is the customers' side.
inline const Spot kCashierStand{{7.6f, 0, 2.2f}, -90};
inline const std::array<Spot, 5> kQueue{{
    {{5.8f, 0, 2.2f}, 90},
    {{5.8f, 0, 3.0f}, 180},
    {{5.8f, 0, 3.8f}, 180},
    {{5.8f, 0, 4.6f}, 180},
    {{5.8f, 0, 5.4f}, 180},
}};
inline const std::array<Spot, 2> kShelves{{{{3.2f, 0, 7.7f}, 0}, {{4.9f, 0, 7.7f}, 0}}};  ///< 1.6 x 0.5 m.
inline const Spot kFridge{{6.6f, 0, 7.55f}, 0};                                           ///< Up to 1.4 x 0.8 m.
inline const Spot kPlant{{8.4f, 0, 7.4f}, 0};

// People.

inline const Spot kCustomerDoor{{3.2f, 0, -1.1f}, 0};  ///< Just outside the entrance.
inline const std::array<Spot, 4> kCustomerSpawns{{
    {{-15.8f, 0, -0.9f}, 180},
    {{-10.4f, 0, 5.0f}, 180},
    {{27.6f, 0, -0.9f}, 180},
    {{-22.6f, 0, -0.9f}, 180},
}};
inline const Spot kTutorialCustomerSpawn{{-10.4f, 0, 1.5f}, 180};  ///< Round the corner, in the alley.
/// Where restockers wait: on the pavement by the storage room's door, which is theirs whatever stands inside.
inline const std::array<Spot, 3> kStaffIdle{{
    {{-6.9f, 0, -0.8f}, 180},
    {{-7.7f, 0, -0.8f}, 180},
    {{-7.3f, 0, -1.6f}, 180},
}};

// The street. It runs along X, and leaves through an archway under a building at each end.

inline constexpr FloatRange kStreet{-26, 38};  ///< Along X, from archway to archway.
inline constexpr float kArchwayDepth = 14;
inline constexpr float kRoadHeight = -0.08f;
inline const Rect kNearPavement{{kStreet.min, -7}, {kStreet.max, -0.2f}};
inline const Rect kRoad{{kStreet.min, -14}, {kStreet.max, -7}};
inline const Rect kFarPavement{{kStreet.min, -18}, {kStreet.max, -14}};
inline const Rect kCrossing{{10, -14}, {13, -7}};
inline const Rect kAlley{{-12.4f, -0.2f}, {-8.4f, 11}};  ///< A dead end.
/// Nothing that the player can move leaves this.
inline const Rect kPlayableArea{{kStreet.min, -18}, {kStreet.max, 21}};

/// Lines along the pavements, a metre wide, on which nothing stands.
inline constexpr float kNearWalkZ = -4.2f;
inline constexpr float kFarWalkZ = -16;

struct Lane {
  Vec3 from;
  Vec3 to;
};
/// Both start and end deep in the dark of the archways.
inline const std::array<Lane, 2> kLanes{{
    {{kStreet.max + 11, kRoadHeight, -8.75f}, {kStreet.min - 11, kRoadHeight, -8.75f}},
    {{kStreet.min - 11, kRoadHeight, -12.25f}, {kStreet.max + 11, kRoadHeight, -12.25f}},
}};

/// Their fronts, with the lanterns, face the road.
inline const std::array<Spot, 8> kLamps{{
    {{-17, 0, -6.6f}, 0},
    {{-2.5f, 0, -6.6f}, 0},
    {{14, 0, -6.6f}, 0},
    {{29, 0, -6.6f}, 0},
    {{-20, 0, -14.4f}, 180},
    {{-6, 0, -14.4f}, 180},
    {{9, 0, -14.4f}, 180},
    {{25, 0, -14.4f}, 180},
}};

/// The doorsteps of the neighbours, facing the street: the near side, then the far side, each in the order of X.
inline const std::array<Spot, 12> kNeighbourDoors{{
    {{-22.6f, 0, -0.7f}, 180},
    {{-15.8f, 0, -0.7f}, 180},
    {{27.6f, 0, -0.7f}, 180},
    {{34.5f, 0, -0.7f}, 180},
    {{-22, 0, -17.5f}, 0},
    {{-14, 0, -17.5f}, 0},
    {{-6, 0, -17.5f}, 0},
    {{2, 0, -17.5f}, 0},
    {{10, 0, -17.5f}, 0},
    {{18, 0, -17.5f}, 0},
    {{26, 0, -17.5f}, 0},
    {{34, 0, -17.5f}, 0},
}};

}  // namespace aisle::plan
