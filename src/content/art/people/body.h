#pragma once

// The one skeleton that every person stands on, and the dressed mesh of a look over it.

#include <array>

#include "content/art/people/look.h"
#include "platform/rendering/mesh.h"

namespace aisle::art {

enum Bone : int {
  kHips,
  kSpine,
  kChest,
  kNeck,
  kHead,
  kShoulderL,
  kElbowL,
  kHandL,
  kShoulderR,
  kElbowR,
  kHandR,
  kHipL,
  kKneeL,
  kFootL,
  kHipR,
  kKneeR,
  kFootR,
  kBoneCount
};

struct BoneSpot {
  const char* name;
  int parent;  ///< -1 for the root.
  Vec3 at;     ///< In the figure's space, at rest: standing, arms hanging, facing +Z.
};

/// Left is -X. Heights are those of a person of 1.75 m.
inline constexpr std::array<BoneSpot, kBoneCount> kSkeleton{{
    {"Hips", -1, {0, 0.95f, 0}},
    {"Spine", kHips, {0, 1.07f, 0}},
    {"Chest", kSpine, {0, 1.29f, 0}},
    {"Neck", kChest, {0, 1.48f, 0}},
    {"Head", kNeck, {0, 1.55f, 0}},
    {"ShoulderL", kChest, {-0.205f, 1.43f, 0}},
    {"ElbowL", kShoulderL, {-0.205f, 1.15f, 0}},
    {"HandL", kElbowL, {-0.205f, 0.89f, 0}},
    {"ShoulderR", kChest, {0.205f, 1.43f, 0}},
    {"ElbowR", kShoulderR, {0.205f, 1.15f, 0}},
    {"HandR", kElbowR, {0.205f, 0.89f, 0}},
    {"HipL", kHips, {-0.09f, 0.91f, 0}},
    {"KneeL", kHipL, {-0.09f, 0.49f, 0}},
    {"FootL", kKneeL, {-0.09f, 0.08f, 0}},
    {"HipR", kHips, {0.09f, 0.91f, 0}},
    {"KneeR", kHipR, {0.09f, 0.49f, 0}},
    {"FootR", kKneeR, {0.09f, 0.08f, 0}},
}};

inline constexpr float kHeadTop = 1.765f;
/// Where the eyes sit, for the blink: each closes towards its middle.
inline constexpr std::array<Vec3, 2> kEyes{{{-0.038f, 1.655f, 0.094f}, {0.038f, 1.655f, 0.094f}}};

/// What a look comes to once its model's choices are read.
struct Outfit {
  enum class Top { TShirt, Shirt, Jacket, OpenJacket, Hoodie, TankTop };
  enum class Bottom { Trousers, Skirt, Shorts };
  enum class Hair { Bald, Short, Side, Medium, Long, PonyTail, Bun, FrenchRoll, Quiff, Receding, Crew };
  enum class Hat { None, Cap, CapBackwards };
  enum class Glasses { None, Clear, Sun };

  float height = 1;  ///< A factor on the whole figure.
  float girth = 1;   ///< A factor on the width of the trunk and limbs.
  Color skin;
  Color eyes;
  int face = 0;  ///< 0 to 4: the shape of nose, brows and chin.
  Hair hair = Hair::Short;
  Color hairColor;
  Top top = Top::TShirt;
  Color topColor;
  Color shirtColor;  ///< Under an open jacket, and the collar.
  std::optional<Color> tie;
  bool bowTie = false;                 ///< The tie is a bow at the collar.
  std::optional<Color> waistcoat;      ///< Over the shirt, under a jacket if there is one.
  bool belt = false;
  std::optional<Color> handkerchief;   ///< In the jacket's breast pocket.
  Bottom bottom = Bottom::Trousers;
  Color bottomColor;
  Color shoes;
  Hat hat = Hat::None;
  Color hatColor;
  Glasses glasses = Glasses::None;
  Color legs;                ///< Bare legs and feet, when not `skin`.
  bool bareLegs = false;     ///< No trousers: underwear, and the legs bare.
  bool bareFoot[2] = {};     ///< Left, right.
  bool apron = false;  ///< The store's green.
  bool beard = false;
};

/// Reads the look's choices as its model's customizer would. Out-of-range choices wrap around; the customizers let none
/// through.
Outfit Dress(const Look& look);

/// The dressed person at rest, skinned to `kSkeleton`, with blend shape 0 closing the eyes. Made once per look.
const MeshPtr& BodyMesh(const Look& look);
/// The same with about half the facets.
const MeshPtr& FarBodyMesh(const Look& look);
/// Head and shoulders of the same, for portraits.
const MeshPtr& BustMesh(const Look& look);
/// A bag of the store's, hanging from its handles at the origin.
const MeshPtr& ShoppingBagMesh();

}  // namespace aisle::art
