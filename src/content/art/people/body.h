#pragma once

// The one skeleton that every person stands on, and the pieces of clothing and body that dress it.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "content/art/people/look.h"
#include "core/people/character_parts.h"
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

/// What the tailor cuts a piece from: the cut of each garment and the colour it is made in.
struct Outfit {
  enum class Top { TShirt, Shirt, Jacket, OpenJacket, Hoodie, TankTop };
  enum class Hair { Bald, Short, Side, Medium, Long, PonyTail, Bun, FrenchRoll, Quiff, Receding, Crew };
  enum class Hat { None, Cap, CapBackwards };

  float girth = 1;  ///< A factor on the width of the trunk and limbs.
  Color skin = Color::Hex(0xE2B89A);
  Color legs = Color::Hex(0xE2B89A);  ///< Bare legs and feet.
  Color eyes = Color::Hex(0x5A3A22);
  int face = 0;  ///< 0 to 4: the shape of nose, brows and chin.
  Hair hair = Hair::Short;
  Color hairColor = Color::Hex(0x3E2A1E);
  Color brows = Color::Hex(0x3E2A1E);
  Top top = Top::TShirt;
  Color topColor = Color::Hex(0x5160A8);
  Color shirtColor = Color::Hex(0xF4F2EE);  ///< Between the lapels, and at the cuffs.
  Color tie = Color::Hex(0xB8302E);
  std::optional<Color> waistcoat;  ///< Over the shirt, under a jacket if there is one.
  Color handkerchief = Color::Hex(0xF6F5F1);
  Color bottomColor = Color::Hex(0x35507E);
  Color shoes = Color::Hex(0x1E1E20);
  Hat hat = Hat::None;
  Color hatColor = Color::Hex(0xD8553F);
  Color frame = Color::Hex(0x1F2B26);  ///< Of glasses.
  Color lens = Color::Hex(0xDDEAF2);
};

/// The names of the pieces that the tailor cuts, each of which a part of a figure is made of.
namespace piece {
inline constexpr std::string_view kHead = "Head", kEyes = "Eyes", kBrows = "Brows", kBeard = "Beard",
                                  kGlasses = "Glasses", kHair = "Hair", kHat = "Hat";
/// Neck, arms and hands, bare; sleeves go over them.
inline constexpr std::string_view kSkin = "Skin";
inline constexpr std::string_view kTorso = "Torso";  ///< Bare, with the waist of what is worn below.
inline constexpr std::string_view kTop = "Top";      ///< The cut of `Outfit::top`, with its sleeves.
/// The shirt that shows between a jacket's lapels, or above a waistcoat.
inline constexpr std::string_view kShirt = "Shirt", kWaistcoatShirt = "WaistcoatShirt";
inline constexpr std::string_view kWaistcoat = "Waistcoat", kTie = "Tie", kShortTie = "ShortTie", kBow = "Bow",
                                  kHandkerchief = "Handkerchief", kApron = "Apron";
inline constexpr std::string_view kLegs = "Legs";  ///< Bare, in briefs.
inline constexpr std::string_view kTrousers = "Trousers", kShorts = "Shorts", kSkirt = "Skirt", kBelt = "Belt",
                                  kLoops = "Loops";
inline constexpr std::string_view kShoeL = "ShoeL", kShoeR = "ShoeR", kFootL = "FootL", kFootR = "FootR";
}  // namespace piece

/// The pieces of those names, cut for the outfit, skinned to `kSkeleton`, with fewer facets and small details for a
/// figure further away.
MeshData Tailored(const Outfit& outfit, std::span<const std::string_view> pieces, FigureDetail detail);
/// Adds blend shape 0, which squeezes each eye to a line across its middle.
void AddBlink(MeshData& body);
/// After the blink: blend shapes 1 and 2 close the left and the right eye, and 3 rounds the belly.
void AddBigBodyShapes(MeshData& body);
/// Only the triangles above the shoulders, so that a portrait frames the head.
MeshData Bust(const MeshData& body);

/// A bag of the store's, hanging from its handles at the origin.
const MeshPtr& ShoppingBagMesh();

}  // namespace aisle::art
