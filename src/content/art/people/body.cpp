#include "content/art/people/body.h"

#include "content/art/kit/cache.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shape.h"
#include "platform/strings.h"

namespace aisle::art {
namespace {

using Hair = Outfit::Hair;
using Top = Outfit::Top;
using Bottom = Outfit::Bottom;

template <size_t N>
Color Pick(const std::array<Color, N>& colors, int index) {
  return colors[static_cast<size_t>(((index % int(N)) + int(N)) % int(N))];
}
template <class T, size_t N>
T PickOf(const std::array<T, N>& values, int index) {
  return values[static_cast<size_t>(((index % int(N)) + int(N)) % int(N))];
}

int Choice(const Look& look, size_t index) { return index < look.choices.size() ? look.choices[index] : 0; }

// Colours of the customizers' enumerations, in their order.
constexpr std::array kBasicSkin{Color::Hex(0xF3D2BE), Color::Hex(0xE2B89A), Color::Hex(0xC98E64), Color::Hex(0xF6DCCB),
                                Color::Hex(0x5E3B28), Color::Hex(0x7B4E33), Color::Hex(0xA9785A)};
constexpr std::array kWomanSkin{Color::Hex(0xF1C7B4), Color::Hex(0x5A3825), Color::Hex(0xF5DACA),
                                Color::Hex(0xC48C63), Color::Hex(0xF0D4C0), Color::Hex(0x8A5A3C)};
constexpr std::array kManSkin{Color::Hex(0xF2D0BA), Color::Hex(0xD9A77F), Color::Hex(0xB57B55), Color::Hex(0x80533A),
                              Color::Hex(0x5B3A27)};
constexpr std::array kBasicHair{Color::Hex(0xE3C27A), Color::Hex(0xDCDAD5), Color::Hex(0x2B2220), Color::Hex(0xA9482A),
                                Color::Hex(0x6B4428)};
constexpr std::array kManHair{Color::Hex(0xD9B771), Color::Hex(0x6A4427), Color::Hex(0x9C9893), Color::Hex(0x3E2A1E),
                              Color::Hex(0x1E1A19)};
constexpr std::array kBasicEyes{Color::Hex(0x5A3A22), Color::Hex(0x3F7FC1), Color::Hex(0x4E8A4A),
                                Color::Hex(0x1C1C1C), Color::Hex(0x23407A), Color::Hex(0x8A6240)};
constexpr std::array kManEyes{Color::Hex(0x5A3A22), Color::Hex(0x3F7FC1), Color::Hex(0x4E8A4A),
                              Color::Hex(0x1C1C1C), Color::Hex(0x7D8690), Color::Hex(0x8A6240)};
constexpr std::array kBasicTop{Color::Hex(0xDCE8F4), Color::Hex(0x3E6FB0), Color::Hex(0x8E949A), Color::Hex(0xE6DDF0)};
constexpr std::array kBasicBottom{Color::Hex(0xEDEBE6), Color::Hex(0x6C7177), Color::Hex(0x34507E),
                                  Color::Hex(0x5E4A86)};
/// Blue, Black, Gray, LightGray, Red, White.
constexpr std::array kWomanCloth{Color::Hex(0x3C64A8), Color::Hex(0x2A2C30), Color::Hex(0x7C8187),
                                 Color::Hex(0xC4C8CC), Color::Hex(0xC2403A), Color::Hex(0xF1EFEA)};
/// Blue, Black, Gray, LightBlue, Red, White.
constexpr std::array kWomanShirt{Color::Hex(0x3C64A8), Color::Hex(0x2A2C30), Color::Hex(0x7C8187),
                                 Color::Hex(0xA9CBE8), Color::Hex(0xC2403A), Color::Hex(0xF4F2EE)};
/// Black, Charcoal, Navy, Grey, LightGray, White, Vintage, Blue, Tan, Brown.
constexpr std::array kSuit{Color::Hex(0x222326), Color::Hex(0x3B3E44), Color::Hex(0x243452), Color::Hex(0x70757C),
                           Color::Hex(0xB9BCC0), Color::Hex(0xEFEDE8), Color::Hex(0x7A5E48), Color::Hex(0x3D5E9A),
                           Color::Hex(0xC2A27A), Color::Hex(0x6B4A33)};
/// Black, Charcoal, Navy, Grey, LightGray, White, LightBlue, Blue.
constexpr std::array kSuitShirt{Color::Hex(0x25262A), Color::Hex(0x45484E), Color::Hex(0x2B3B5C), Color::Hex(0x8A8F95),
                                Color::Hex(0xD7DADC), Color::Hex(0xF6F5F1), Color::Hex(0xBBD5EE), Color::Hex(0x4F77B8)};
constexpr std::array kTies{Color::Hex(0x1E1E20), Color::Hex(0xF2F0EC), Color::Hex(0x3557A0), Color::Hex(0x7C3350),
                           Color::Hex(0xB8302E), Color::Hex(0x2A4C8E), Color::Hex(0x6A3C8C), Color::Hex(0x8DB8E0),
                           Color::Hex(0x85898E), Color::Hex(0x6D4A32)};
/// Black, White, Gray, Purple, Red, Blue.
constexpr std::array kHandkerchiefs{Color::Hex(0x222326), Color::Hex(0xF6F5F1), Color::Hex(0x9A9EA4),
                                    Color::Hex(0x7B4C9A), Color::Hex(0xC6393A), Color::Hex(0x3E6FC0)};
constexpr std::array kShoes{Color::Hex(0x1E1E20), Color::Hex(0x5C3B26), Color::Hex(0x7A3424), Color::Hex(0xEDEBE6)};
/// Tones of the street: the urban man's and the big man's clothes.
constexpr std::array kStreetCloth{Color::Hex(0xD8553F), Color::Hex(0x3A7F6B), Color::Hex(0xE7B43F),
                                  Color::Hex(0x5160A8), Color::Hex(0xEDE7DC), Color::Hex(0x3A3D44),
                                  Color::Hex(0x9A5AA0)};
constexpr std::array kDenim{Color::Hex(0x35507E), Color::Hex(0x222A3A), Color::Hex(0x6E8BB4), Color::Hex(0x5E5A52),
                            Color::Hex(0xB59A72)};

constexpr std::array kBasicHairTypes{Hair::Medium, Hair::PonyTail, Hair::FrenchRoll, Hair::Short, Hair::Bun};
constexpr std::array kWomanHairTypes{Hair::Long, Hair::PonyTail, Hair::FrenchRoll, Hair::Medium, Hair::Bun};
constexpr std::array kManHairTypes{Hair::Short,  Hair::Side, Hair::Bald, Hair::Quiff,   Hair::Receding,
                                   Hair::Medium, Hair::Crew, Hair::Bun,  Hair::PonyTail};

Outfit DressBasic(const Look& look) {
  Outfit outfit;
  outfit.face = Choice(look, 0) % 5;
  outfit.eyes = Pick(kBasicEyes, Choice(look, 1));
  outfit.topColor = Pick(kBasicTop, Choice(look, 2));
  outfit.shirtColor = outfit.topColor;
  outfit.top = Choice(look, 2) % 2 ? Top::TShirt : Top::Shirt;
  outfit.bottomColor = Pick(kBasicBottom, Choice(look, 3));
  outfit.hair = PickOf(kBasicHairTypes, Choice(look, 4));
  outfit.hairColor = Pick(kBasicHair, Choice(look, 5));
  outfit.skin = Pick(kBasicSkin, Choice(look, 6));
  outfit.shoes = Pick(kShoes, Choice(look, 0) + Choice(look, 3));
  outfit.height = 0.96f + 0.02f * static_cast<float>(Choice(look, 0) % 4);
  return outfit;
}

Outfit DressWoman(const Look& look) {
  Outfit outfit;
  outfit.face = Choice(look, 0) % 5;
  outfit.eyes = Pick(kBasicEyes, Choice(look, 1));
  const bool jacket = Choice(look, 2) % 2 == 1;
  outfit.shirtColor = Pick(kWomanShirt, Choice(look, 8));
  outfit.topColor = jacket ? Pick(kWomanCloth, Choice(look, 7)) : outfit.shirtColor;
  outfit.top = jacket ? Top::OpenJacket : Top::Shirt;
  const bool skirt = Choice(look, 3) % 2 == 0;
  outfit.bottom = skirt ? Bottom::Skirt : Bottom::Trousers;
  outfit.bottomColor = skirt ? Pick(kWomanCloth, Choice(look, 9)) : Pick(kWomanCloth, Choice(look, 10));
  outfit.hair = PickOf(kWomanHairTypes, Choice(look, 4));
  outfit.hairColor = Pick(kBasicHair, Choice(look, 5));
  outfit.skin = Pick(kWomanSkin, Choice(look, 6));
  outfit.shoes = Pick(kWomanCloth, Choice(look, 11));
  outfit.height = 0.93f + 0.02f * static_cast<float>(Choice(look, 0) % 3);
  outfit.girth = 0.94f;
  return outfit;
}

Outfit DressSuitedMan(const Look& look) {
  Outfit outfit;
  outfit.face = Choice(look, 0) % 5;
  outfit.skin = Pick(kManSkin, Choice(look, 1));
  outfit.eyes = Pick(kManEyes, Choice(look, 2));
  outfit.glasses =
      PickOf(std::array{Outfit::Glasses::None, Outfit::Glasses::Clear, Outfit::Glasses::Sun}, Choice(look, 3));
  outfit.hair = PickOf(kManHairTypes, Choice(look, 4));
  outfit.hairColor = Pick(kManHair, Choice(look, 5));
  const int jacket = Choice(look, 6) % 3;  // Open, Closed, No.
  outfit.shirtColor = Pick(kSuitShirt, Choice(look, 12));
  outfit.topColor = jacket == 2 ? outfit.shirtColor : Pick(kSuit, Choice(look, 11));
  outfit.top = jacket == 0 ? Top::OpenJacket : jacket == 1 ? Top::Jacket : Top::Shirt;
  // The outfit's own rules: a waistcoat takes the belt's place, a closed jacket covers the belt, and only a jacket
  // has a breast pocket.
  const bool waistcoat = Choice(look, 7) % 2 == 0;
  const int tie = Choice(look, 8) % 3;  // Tie, Butterfly, No.
  if (tie != 2) outfit.tie = Pick(kTies, Choice(look, 14));
  outfit.bowTie = tie == 1;
  if (waistcoat) outfit.waistcoat = Pick(kSuit, Choice(look, 13));
  outfit.belt = Choice(look, 9) % 2 == 0 && !waistcoat && jacket != 1;
  if (jacket != 2 && Choice(look, 10) % 2 == 0) outfit.handkerchief = Pick(kHandkerchiefs, Choice(look, 17));
  outfit.bottomColor = Pick(kSuit, Choice(look, 15));
  outfit.shoes = Pick(kShoes, Choice(look, 16));
  outfit.beard = Choice(look, 0) % 5 == 3;
  outfit.height = 1.0f + 0.02f * static_cast<float>(Choice(look, 1) % 3);
  outfit.girth = 1.07f;
  return outfit;
}

Outfit DressBigGuy(const Look& look) {
  Outfit outfit;
  outfit.skin = Pick(kBasicSkin, Choice(look, 0) * 2 + 1);
  outfit.face = 2 + Choice(look, 0);
  outfit.eyes = Pick(kBasicEyes, Choice(look, 0));
  const int shirt = Choice(look, 1) % 3;
  outfit.top = shirt == 2 ? Top::TankTop : Top::TShirt;
  outfit.topColor = Pick(kStreetCloth, shirt * 2 + Choice(look, 2));
  outfit.bottom = Bottom::Shorts;
  outfit.bottomColor = Pick(kDenim, Choice(look, 2) + 3);
  outfit.hair = Choice(look, 0) % 2 ? Hair::Bald : Hair::Short;
  outfit.hairColor = Pick(kBasicHair, 2 + Choice(look, 1));
  outfit.shoes = kShoes[3];
  outfit.beard = true;
  outfit.girth = 1.3f;
  outfit.height = 0.99f;
  return outfit;
}

Outfit DressGiant(const Look& look) {
  Outfit outfit = DressBigGuy({Model::BigGuy, {Choice(look, 0), Choice(look, 2) ? 2 : 0, Choice(look, 1)}});
  if (Choice(look, 3) > 0) {
    outfit.top = Top::TShirt;
    outfit.topColor = Pick(kStreetCloth, Choice(look, 3));
  } else if (Choice(look, 2) > 0) {
    outfit.top = Top::TankTop;
    outfit.topColor = Pick(kStreetCloth, Choice(look, 2) + 2);
  }
  outfit.bottom = Bottom::Trousers;
  outfit.bottomColor = Pick(kDenim, Choice(look, 1));
  outfit.shoes = Pick(kStreetCloth, Choice(look, 6) + 4);
  // Legs V2 are sunburnt; they show without trousers, and the feet without sneakers.
  outfit.legs = Choice(look, 7) % 2 ? Color::Hex(0xE49C7E) : outfit.skin;
  outfit.bareLegs = Choice(look, 8) != 0;
  if (outfit.bareLegs) {
    outfit.bottom = Bottom::Shorts;
    outfit.bottomColor = Color::Hex(0xEDEBE6);
  }
  outfit.bareFoot[0] = Choice(look, 9) != 0;
  outfit.bareFoot[1] = Choice(look, 10) != 0;
  // Head V1 has short hair and a shaven chin, V2 a bald head and a full beard.
  const bool second = Choice(look, 4) % 2 == 1;
  outfit.hair = second ? Hair::Bald : Hair::Short;
  outfit.beard = second;
  outfit.face = second ? 2 : 0;
  outfit.height = 1.14f;
  outfit.girth = 1.18f;
  return outfit;
}

Outfit DressUrbanGuy(const Look& look) {
  Outfit outfit;
  const int body = Choice(look, 0);
  outfit.skin = Pick(kBasicSkin, body * 3);
  outfit.face = body;
  outfit.eyes = Pick(kBasicEyes, body + 2);
  outfit.bottomColor = Pick(kDenim, Choice(look, 1));
  outfit.top = Top::TShirt;
  outfit.topColor = Pick(kStreetCloth, body + 4);
  if (const int hoodie = Choice(look, 3); hoodie > 0) {
    outfit.top = Top::Hoodie;
    outfit.topColor = Pick(kStreetCloth, hoodie - 1);
  } else if (const int tank = Choice(look, 2); tank > 0) {
    outfit.top = Top::TankTop;
    outfit.topColor = Pick(kStreetCloth, tank - 1);
  }
  outfit.shirtColor = outfit.topColor;
  if (const int hat = Choice(look, 4); hat > 0) {
    outfit.hat = Choice(look, 5) ? Outfit::Hat::CapBackwards : Outfit::Hat::Cap;
    outfit.hatColor = Pick(kStreetCloth, hat + 1);
  }
  outfit.hair = body % 2 ? Hair::Short : Hair::Side;
  outfit.hairColor = Pick(kManHair, body + 1);
  outfit.shoes = Pick(kStreetCloth, body + 3);
  outfit.height = 1.0f + 0.015f * static_cast<float>(body % 4);
  outfit.girth = 0.9f;  // Lanky.
  return outfit;
}

// Building. Every piece is fixed to one bone; pieces overlap at the joints, so nothing gapes when a limb bends.

class Tailor {
 public:
  /// `far`: about half the facets, for a figure seen from across the store.
  Tailor(const Outfit& outfit, bool far) : o(outfit), m_Far(far) {}

  MeshData Make() {
    Legs();
    Trunk();
    Arms();
    Head();
    Hair();
    Extras();
    MeshData data = s.Data();
    Blink(data);
    return data;
  }

 private:
  Vec3 At(int bone) const { return kSkeleton[bone].at; }
  int N(int facets) const { return m_Far ? std::max(3, facets / 2) : facets; }
  float W(float width) const { return width * o.girth; }

  void Legs() {
    const bool shorts = o.bottom == Bottom::Shorts;
    const bool skirt = o.bottom == Bottom::Skirt;
    for (int side = 0; side < 2; ++side) {
      const int hip = side ? kHipR : kHipL;
      const int knee = side ? kKneeR : kKneeL;
      const int foot = side ? kFootR : kFootL;
      const Color bare = o.bareLegs || o.bareFoot[side] ? o.legs : o.skin;
      const Color thigh = skirt ? o.skin.Shaded(0.97f) : o.bareLegs ? o.legs : o.bottomColor;
      const Color shin = skirt || shorts ? bare : o.bottomColor;
      s.Capsule(At(hip) + Vec3(0, 0.02f, 0), At(knee), W(0.078f), W(0.058f), thigh, N(10)).Bind(hip);
      if (shorts && !o.bareLegs) {
        s.Capsule(At(knee) + Vec3(0, 0.12f, 0), At(knee), W(0.06f), W(0.054f), bare, N(10)).Bind(hip);
      }
      s.Capsule(At(knee), At(foot) + Vec3(0, 0.02f, 0), W(0.056f), 0.042f, shin, N(10)).Bind(knee);
      const Vec3 ankle = At(foot);
      if (o.bareFoot[side]) {
        s.Sphere(1, o.legs, N(8), N(5)).Scale({0.045f, 0.035f, 0.12f}).Move(ankle + Vec3(0, -0.05f, 0.05f)).Bind(foot);
        continue;
      }
      // The shoe: a rounded toe cap on a flat sole.
      s.Rounded({0.095f, 0.075f, 0.25f}, 0.04f, o.shoes, 2).Move(ankle + Vec3(0, -0.04f, 0.045f)).Bind(foot);
      s.Box({0.1f, 0.02f, 0.26f}, o.shoes.Shaded(0.55f)).Move(ankle + Vec3(0, -0.07f, 0.045f)).Bind(foot);
    }
  }

  void Trunk() {
    const bool skirt = o.bottom == Bottom::Skirt;
    // The seat of the trousers, or of the skirt.
    s.Sphere(1, o.bottomColor, N(12), N(6)).Scale({W(0.17f), 0.1f, W(0.112f)}).Move({0, 0.9f, -0.005f}).Bind(kHips);
    if (skirt) {
      s.Lathe({{W(0.27f), 0.5f}, {W(0.26f), 0.52f}, {W(0.2f), 0.8f}, {W(0.165f), 1.0f}, {0, 1.0f}}, o.bottomColor,
              N(14))
          .Scale({1, 1, 0.78f})
          .Bind(kHips);
    }
    const Color top = o.topColor;
    const Color belly = o.top == Top::TankTop ? top : top;
    // A flat hem, just above the waistband.
    s.Lathe({{0, 0.945f},
             {W(0.17f), 0.945f},
             {W(0.168f), 0.97f},
             {W(0.16f), 1.05f},
             {W(o.girth > 1.1f ? 0.2f : 0.155f), 1.14f},
             {W(0.165f), 1.24f}},
            belly, N(14))
        .Scale({1, 1, 0.7f})
        .Bind(kSpine);
    s.Lathe({{W(0.163f), 1.2f}, {W(0.178f), 1.32f}, {W(0.175f), 1.41f}, {W(0.13f), 1.47f}, {0.06f, 1.5f}, {0, 1.5f}},
            top, N(14))
        .Scale({1, 1, 0.68f})
        .Bind(kChest);
    const float front = W(0.175f) * 0.68f;
    switch (o.top) {
      case Top::OpenJacket:
        // The shirt between the lapels.
        s.Face({{-0.05f, 1.47f, front - 0.01f},
                {0.05f, 1.47f, front - 0.01f},
                {0.02f, 1.05f, front + 0.005f},
                {-0.02f, 1.05f, front + 0.005f}},
               {0, 0, 1}, o.shirtColor)
            .Move({0, 0, 0.012f})
            .Bind(kChest);
        Buttons(front, 1.16f, 2, o.topColor.Shaded(0.6f));
        break;
      case Top::Jacket:
        s.Face({{-0.045f, 1.47f, front - 0.02f}, {0.045f, 1.47f, front - 0.02f}, {0, 1.34f, front + 0.01f}}, {0, 0, 1},
               o.shirtColor)
            .Move({0, 0, 0.012f})
            .Bind(kChest);
        Buttons(front, 1.12f, 3, o.topColor.Shaded(0.55f));
        break;
      case Top::Shirt:
        Buttons(front, 1.12f, 4, o.topColor.Shaded(0.8f));
        Collar(o.topColor.Shaded(1.05f));
        break;
      case Top::Hoodie:
        // The hood lies on the shoulders; the pocket sits on the belly.
        s.Capsule({-0.12f, 1.47f, -0.07f}, {0.12f, 1.47f, -0.07f}, 0.06f, 0.06f, top.Shaded(0.92f), N(8)).Bind(kChest);
        s.Sphere(1, top.Shaded(0.92f), N(10), N(6)).Scale({0.13f, 0.09f, 0.06f}).Move({0, 1.47f, -0.1f}).Bind(kChest);
        s.Rounded({W(0.22f), 0.1f, 0.02f}, 0.02f, top.Shaded(0.88f), 2).Move({0, 1.1f, W(0.155f) * 0.7f}).Bind(kSpine);
        s.Bar({-0.03f, 1.45f, front}, {-0.035f, 1.3f, front + 0.01f}, 0.01f, palette::kWarmWhite).Bind(kChest);
        s.Bar({0.03f, 1.45f, front}, {0.035f, 1.3f, front + 0.01f}, 0.01f, palette::kWarmWhite).Bind(kChest);
        break;
      default:
        break;
    }
    if (o.waistcoat) Waistcoat(front);
    if (o.tie && o.top != Top::Hoodie && o.bowTie) {
      for (float side : {-1.f, 1.f}) {
        s.Face({{0, 1.455f, 0}, {side * 0.045f, 1.475f, 0}, {side * 0.045f, 1.432f, 0}}, {0, 0, 1}, *o.tie)
            .Move({0, 0, front + 0.018f})
            .Bind(kChest);
      }
      s.Sphere(1, o.tie->Shaded(0.8f), N(6), N(3)).Scale({0.012f, 0.012f, 0.008f}).Move({0, 1.455f, front + 0.02f})
          .Bind(kChest);
    } else if (o.tie && o.top != Top::Hoodie) {
      s.Face({{-0.022f, 1.44f, 0}, {0.022f, 1.44f, 0}, {0.03f, 1.22f, 0}, {0, 1.18f, 0}, {-0.03f, 1.22f, 0}}, {0, 0, 1},
             *o.tie)
          .Move({0, 0, front + 0.016f})
          .Bind(kChest);
    }
    if (o.handkerchief) {
      // Points of a folded square peeping out of the left breast pocket.
      const Vec3 pocket{-0.085f, 1.355f, front * 0.9f + 0.014f};
      s.Face({{-0.025f, 0, 0}, {0.025f, 0, 0}, {0.012f, 0.03f, 0}, {-0.004f, 0.022f, 0}, {-0.018f, 0.032f, 0}},
             {0, 0, 1}, *o.handkerchief)
          .Move(pocket)
          .Bind(kChest);
      s.Box({0.056f, 0.006f, 0.006f}, o.topColor.Shaded(0.7f)).Move(pocket).Bind(kChest);
    }
    if (o.top == Top::TankTop) {
      // Bare shoulders, and the straps.
      s.Sphere(1, o.skin, N(8), N(5)).Scale({0.075f, 0.05f, 0.07f}).Move({-0.15f, 1.45f, 0}).Bind(kChest);
      s.Sphere(1, o.skin, N(8), N(5)).Scale({0.075f, 0.05f, 0.07f}).Move({0.15f, 1.45f, 0}).Bind(kChest);
    }
    if (o.apron) {
      const float z = front + 0.012f;
      s.Face({{-0.16f, 1.38f, z - 0.02f},
              {0.16f, 1.38f, z - 0.02f},
              {0.19f, 0.72f, z + 0.05f},
              {-0.19f, 0.72f, z + 0.05f}},
             {0, 0, 1}, palette::kGreen)
          .Bind(kChest);
      s.Box({0.12f, 0.08f, 0.01f}, palette::kCream).Move({0, 1.0f, z + 0.035f}).Bind(kChest);
      s.Bar({-0.12f, 1.38f, z - 0.02f}, {-0.06f, 1.49f, 0.02f}, 0.025f, palette::kGreen).Bind(kChest);
      s.Bar({0.12f, 1.38f, z - 0.02f}, {0.06f, 1.49f, 0.02f}, 0.025f, palette::kGreen).Bind(kChest);
    }
    // The waistband hides where the top meets the trousers.
    s.Cylinder(W(0.163f), 0.05f, o.bottomColor.Shaded(0.9f), N(14))
        .Scale({1, 1, 0.72f})
        .Move({0, 0.91f, 0})
        .Bind(kHips);
    if (o.belt) {
      s.Cylinder(W(0.167f), 0.034f, Color::Hex(0x2B1F18), N(14)).Scale({1, 1, 0.72f}).Move({0, 0.925f, 0}).Bind(kHips);
      s.Box({0.045f, 0.032f, 0.012f}, Color::Hex(0xC9B27A)).Move({0, 0.925f, W(0.167f) * 0.72f + 0.004f}).Bind(kHips);
    }
    // The neck.
    s.Capsule({0, 1.44f, -0.005f}, {0, 1.58f, 0}, 0.048f, 0.045f, o.skin.Shaded(0.94f), N(10)).Bind(kNeck);
  }

  /// A sleeveless layer over the trunk, open at the neck over the shirt; under a jacket only its front shows.
  void Waistcoat(float front) {
    const Color cloth = *o.waistcoat;
    if (o.top == Top::Shirt) {
      s.Lathe({{W(0.172f), 0.98f}, {W(0.168f), 1.05f}, {W(0.17f), 1.2f}, {W(0.182f), 1.32f}, {W(0.176f), 1.41f},
               {W(0.14f), 1.45f}},
              cloth, N(14))
          .Scale({1, 1, 0.7f})
          .Bind(kChest);
      s.Face({{-0.055f, 1.46f, 0}, {0.055f, 1.46f, 0}, {0, 1.27f, 0}}, {0, 0, 1}, o.shirtColor)
          .Move({0, 0, W(0.182f) * 0.7f + 0.004f})
          .Bind(kChest);
      Buttons(W(0.182f) * 0.7f - 0.008f, 1.03f, 3, cloth.Shaded(0.55f));
      return;
    }
    const float low = o.top == Top::Jacket ? 1.3f : 1.05f;
    s.Face({{-0.05f, 1.4f, front - 0.01f},
            {0.05f, 1.4f, front - 0.01f},
            {0.03f, low, front + 0.006f},
            {-0.03f, low, front + 0.006f}},
           {0, 0, 1}, cloth)
        .Move({0, 0, 0.014f})
        .Bind(kChest);
    s.Face({{-0.03f, 1.47f, 0}, {0.03f, 1.47f, 0}, {0, 1.36f, 0}}, {0, 0, 1}, o.shirtColor)
        .Move({0, 0, front + 0.012f})
        .Bind(kChest);
  }

  void Buttons(float front, float from, int count, Color color) {
    if (m_Far) return;
    for (int i = 0; i < count; ++i) {
      s.Sphere(0.009f, color, N(6), N(3)).Move({0, from + 0.075f * static_cast<float>(i), front + 0.012f}).Bind(kChest);
    }
  }

  void Collar(Color color) {
    const float front = W(0.13f) * 0.68f;
    s.Face({{-0.07f, 1.49f, front - 0.04f}, {-0.005f, 1.45f, front + 0.02f}, {-0.05f, 1.43f, front + 0.01f}},
           {0, 0.3f, 1}, color)
        .Bind(kChest);
    s.Face({{0.005f, 1.45f, front + 0.02f}, {0.07f, 1.49f, front - 0.04f}, {0.05f, 1.43f, front + 0.01f}}, {0, 0.3f, 1},
           color)
        .Bind(kChest);
  }

  void Arms() {
    const bool longSleeves =
        o.top == Top::Shirt || o.top == Top::Jacket || o.top == Top::OpenJacket || o.top == Top::Hoodie;
    const bool bare = o.top == Top::TankTop;
    for (int side = 0; side < 2; ++side) {
      const int shoulder = side ? kShoulderR : kShoulderL;
      const int elbow = side ? kElbowR : kElbowL;
      const int hand = side ? kHandR : kHandL;
      const float out = side ? 1.f : -1.f;
      const Color sleeve = bare ? o.skin : o.topColor;
      s.Sphere(1, sleeve, N(10), N(6))
          .Scale({W(0.058f), 0.058f, W(0.064f)})
          .Move(At(shoulder) + Vec3(-0.012f * out, -0.012f, 0))
          .Bind(shoulder);
      if (longSleeves || bare) {
        s.Capsule(At(shoulder), At(elbow), W(0.058f), W(0.048f), sleeve, N(10)).Bind(shoulder);
      } else {
        s.Capsule(At(shoulder), At(shoulder) + Vec3(0, -0.15f, 0), W(0.062f), W(0.056f), sleeve, N(10)).Bind(shoulder);
        s.Capsule(At(shoulder) + Vec3(0, -0.1f, 0), At(elbow), W(0.045f), W(0.042f), o.skin, N(8)).Bind(shoulder);
      }
      const Color forearm = longSleeves ? o.topColor : o.skin;
      s.Capsule(At(elbow), At(hand) + Vec3(0, 0.02f, 0), W(0.045f), 0.036f, forearm, N(8)).Bind(elbow);
      if (longSleeves) {
        s.Cylinder(0.04f, 0.02f, o.shirtColor.Shaded(0.96f), N(8)).Move(At(hand) + Vec3(0, 0.015f, 0)).Bind(elbow);
      }
      // A mitten of a hand with its thumb forward.
      s.Sphere(1, o.skin, N(8), N(6))
          .Scale({0.03f, 0.055f, 0.045f})
          .Move(At(hand) + Vec3(0, -0.05f, 0.005f))
          .Bind(hand);
      if (!m_Far)
        s.Capsule(At(hand) + Vec3(0, -0.02f, 0.03f), At(hand) + Vec3(-0.005f * out, -0.06f, 0.05f), 0.013f, 0.011f,
                  o.skin, N(6))
            .Bind(hand);
    }
  }

  void Head() {
    const Vec3 centre{0, 1.65f, 0.005f};
    const float jaw = std::array{1.0f, 0.95f, 1.06f, 1.0f, 0.92f}[o.face % 5];
    s.Sphere(1, o.skin, N(14), N(9)).Scale({0.102f * jaw, 0.118f, 0.108f}).Move(centre).Bind(kHead);
    // Ears.
    for (float x : {-0.1f, 0.1f}) {
      if (m_Far) break;
      s.Sphere(1, o.skin.Shaded(0.93f), N(6), N(4))
          .Scale({0.015f, 0.03f, 0.022f})
          .Move({x * jaw, 1.645f, 0})
          .Bind(kHead);
    }
    // Nose.
    const float nose = std::array{0.018f, 0.015f, 0.021f, 0.017f, 0.014f}[o.face % 5];
    s.Sphere(1, o.skin.Shaded(0.95f), N(6), N(4))
        .Scale({nose, nose * 1.3f, nose})
        .Move({0, 1.625f, 0.108f})
        .Bind(kHead);
    // Eyes: a white, and the iris in front of it.
    for (const Vec3& eye : kEyes) {
      s.Sphere(1, palette::kWarmWhite, N(8), N(4)).Scale({0.018f, 0.016f, 0.01f}).Move(eye).Bind(kHead);
      s.Sphere(1, o.eyes, N(6), N(4)).Scale({0.011f, 0.012f, 0.006f}).Move(eye + Vec3(0, -0.001f, 0.007f)).Bind(kHead);
      if (!m_Far) s.Sphere(0.0035f, palette::kInk, N(4), N(2)).Move(eye + Vec3(0, 0, 0.013f)).Bind(kHead);
    }
    // Brows.
    const float lift = std::array{0.0f, 0.004f, -0.003f, 0.006f, 0.002f}[o.face % 5];
    for (float side : {-1.f, 1.f}) {
      s.Bar({side * 0.018f, 1.685f + lift, 0.1f}, {side * 0.058f, 1.68f + lift + 0.004f, 0.093f}, 0.008f,
            o.hairColor.Shaded(0.8f))
          .Bind(kHead);
    }
    // A smile.
    if (!m_Far) {
      s.Capsule({-0.022f, 1.594f, 0.1f}, {0, 1.589f, 0.105f}, 0.005f, 0.005f, Color::Hex(0xB5524C), N(4)).Bind(kHead);
      s.Capsule({0, 1.589f, 0.105f}, {0.022f, 1.594f, 0.1f}, 0.005f, 0.005f, Color::Hex(0xB5524C), N(4)).Bind(kHead);
    }
    if (o.beard) {
      s.Sphere(1, o.hairColor, N(10), N(5)).Scale({0.09f * jaw, 0.055f, 0.07f}).Move({0, 1.575f, 0.045f}).Bind(kHead);
    }
    if (o.glasses != Outfit::Glasses::None) {
      const Color lens = o.glasses == Outfit::Glasses::Sun ? palette::kInk : Color::Hex(0xDDEAF2);
      for (const Vec3& eye : kEyes) {
        s.Cylinder(0.022f, 0.004f, lens, N(10)).Turn({90, 0, 0}).Move(eye + Vec3(0, 0, 0.026f)).Bind(kHead);
      }
      s.Bar({-0.06f, 1.66f, 0.115f}, {0.06f, 1.66f, 0.115f}, 0.006f, palette::kInk).Bind(kHead);
    }
  }

  void Cap(Vec3 centre) {
    // A skull cap of hair: the top half of a ball, with a fringe cut straight above the brows.
    s.Sphere(1, o.hairColor, N(14), N(7))
        .Scale({0.108f, 0.118f, 0.114f})
        .Deform([](Vec3 v) {
          if (v.y < 0.f) v.y *= v.z > 0.02f ? 0.15f : 0.7f;
          return v;
        })
        .Move(centre)
        .Bind(kHead);
  }

  void Hair() {
    const Vec3 crown{0, 1.67f, -0.004f};
    switch (o.hair) {
      case Hair::Bald:
        s.Sphere(1, o.hairColor, N(12), N(5)).Scale({0.106f, 0.06f, 0.105f}).Move({0, 1.635f, -0.02f}).Bind(kHead);
        return;
      case Hair::Short:
        Cap(crown);
        return;
      case Hair::Side:
        Cap(crown);
        s.Sphere(1, o.hairColor, N(10), N(5)).Scale({0.08f, 0.035f, 0.09f}).Move({0.03f, 1.765f, 0.01f}).Bind(kHead);
        return;
      case Hair::Medium:
        Cap(crown);
        s.Capsule({0, 1.67f, -0.05f}, {0, 1.56f, -0.06f}, 0.105f, 0.095f, o.hairColor, N(12)).Bind(kHead);
        return;
      case Hair::Long:
        Cap(crown);
        s.Capsule({0, 1.66f, -0.05f}, {0, 1.44f, -0.07f}, 0.11f, 0.1f, o.hairColor, N(12)).Scale({1, 1, 1}).Bind(kHead);
        return;
      case Hair::PonyTail:
        Cap(crown);
        s.Sphere(0.02f, o.hairColor.Shaded(0.7f), N(6), N(3)).Move({0, 1.68f, -0.115f}).Bind(kHead);
        s.Capsule({0, 1.67f, -0.125f}, {0, 1.47f, -0.15f}, 0.036f, 0.022f, o.hairColor, N(8)).Bind(kHead);
        return;
      case Hair::Bun:
        Cap(crown);
        s.Sphere(0.052f, o.hairColor, N(10), N(6)).Move({0, 1.77f, -0.07f}).Bind(kHead);
        return;
      case Hair::Quiff:
        Cap(crown);
        s.Sphere(1, o.hairColor, N(10), N(5)).Scale({0.07f, 0.045f, 0.06f}).Move({0, 1.775f, 0.06f}).Bind(kHead);
        return;
      case Hair::Receding:
        // A fringe round the back and sides, and a bare crown.
        s.Sphere(1, o.hairColor, N(12), N(5))
            .Scale({0.108f, 0.07f, 0.11f})
            .Deform([](Vec3 v) { return v.z > 0.3f ? Vec3(v.x, std::min(v.y, -0.2f), v.z) : v; })
            .Move({0, 1.64f, -0.012f})
            .Bind(kHead);
        return;
      case Hair::Crew:
        // Cut close: a thin cap that follows the skull.
        s.Sphere(1, o.hairColor, N(12), N(6))
            .Scale({0.105f, 0.1f, 0.11f})
            .Deform([](Vec3 v) {
              if (v.y < 0.f) v.y *= v.z > 0.02f ? 0.05f : 0.5f;
              return v;
            })
            .Move({0, 1.675f, -0.004f})
            .Bind(kHead);
        return;
      case Hair::FrenchRoll:
        Cap(crown);
        s.Capsule({0.01f, 1.74f, -0.1f}, {-0.005f, 1.59f, -0.11f}, 0.045f, 0.04f, o.hairColor, N(8)).Bind(kHead);
        return;
    }
  }

  void Extras() {
    if (o.hat == Outfit::Hat::None) return;
    const float forward = o.hat == Outfit::Hat::Cap ? 1.f : -1.f;
    s.Sphere(1, o.hatColor, N(12), N(6))
        .Scale({0.113f, 0.085f, 0.118f})
        .Deform([](Vec3 v) { return v.y < 0 ? Vec3(v.x, 0, v.z) : v; })
        .Move({0, 1.695f, -0.005f})
        .Bind(kHead);
    s.Rounded({0.16f, 0.012f, 0.1f}, 0.045f, o.hatColor.Shaded(0.85f), 3).Move({0, 1.7f, forward * 0.135f}).Bind(kHead);
  }

  /// Blend shape 0 squeezes each eye to a line across its middle.
  static void Blink(MeshData& data) {
    std::vector<Vec3> closing(data.vertices.size());
    for (size_t i = 0; i < data.vertices.size(); ++i) {
      const Vec3 p = data.vertices[i].position;
      for (const Vec3& eye : kEyes) {
        if (std::abs(p.x - eye.x) < 0.022f && std::abs(p.y - eye.y) < 0.02f && p.z > eye.z - 0.012f && p.z < 0.112f) {
          closing[i] = {0, (eye.y - 0.003f - p.y) * 0.9f, 0};
        }
      }
    }
    data.blendShapes.push_back(std::move(closing));
  }

  const Outfit& o;
  bool m_Far;
  Shape s;
};

std::string KeyOf(const Look& look) {
  std::string key = Concat("person ", static_cast<int>(look.model), look.uniform ? " u" : "");
  for (int choice : look.choices) key += Concat(" ", choice);
  return key;
}

}  // namespace

Outfit Dress(const Look& look) {
  Outfit outfit;
  switch (look.model) {
    case Model::Basic:
      outfit = DressBasic(look);
      break;
    case Model::Woman:
      outfit = DressWoman(look);
      break;
    case Model::SuitedMan:
      outfit = DressSuitedMan(look);
      break;
    case Model::BigGuy:
      outfit = DressBigGuy(look);
      break;
    case Model::Giant:
      outfit = DressGiant(look);
      break;
    case Model::UrbanGuy:
      outfit = DressUrbanGuy(look);
      break;
  }
  outfit.apron = look.uniform;
  return outfit;
}

const MeshPtr& BodyMesh(const Look& look) {
  return Cached(KeyOf(look), [&look] { return MakeMesh(Tailor(Dress(look), false).Make()); });
}

const MeshPtr& FarBodyMesh(const Look& look) {
  return Cached(KeyOf(look) + " far", [&look] { return MakeMesh(Tailor(Dress(look), true).Make()); });
}

const MeshPtr& BustMesh(const Look& look) {
  return Cached(KeyOf(look) + " bust", [&look] {
    constexpr float kShoulders = 1.3f;
    const MeshData whole = Tailor(Dress(look), false).Make();
    // Only the vertices of the triangles above the shoulders, so that a portrait frames the head.
    MeshData bust;
    std::vector<int> renumbered(whole.vertices.size(), -1);
    for (size_t i = 0; i + 2 < whole.indices.size(); i += 3) {
      const auto above = [&](size_t k) { return whole.vertices[whole.indices[i + k]].position.y > kShoulders; };
      if (!above(0) || !above(1) || !above(2)) continue;
      for (size_t k = 0; k < 3; ++k) {
        const uint32_t old = whole.indices[i + k];
        if (renumbered[old] < 0) {
          renumbered[old] = static_cast<int>(bust.vertices.size());
          bust.vertices.push_back(whole.vertices[old]);
        }
        bust.indices.push_back(static_cast<uint32_t>(renumbered[old]));
      }
    }
    return MakeMesh(std::move(bust));
  });
}

const MeshPtr& ShoppingBagMesh() {
  return Cached("shopping bag", [] {
    Shape s;
    const Color paper = Color::Hex(0xD9B98A);
    // Hanging from the hand: the handles meet at the origin, the bag below.
    s.Rounded({0.26f, 0.28f, 0.13f}, 0.012f, paper, 1).Move({0, -0.25f, 0});
    s.Box({0.262f, 0.07f, 0.132f}, palette::kGreen).Move({0, -0.2f, 0});
    s.Box({0.08f, 0.04f, 0.134f}, palette::kCream).Move({0, -0.2f, 0});
    s.Tube({{-0.06f, -0.11f, 0.066f}, {-0.03f, -0.01f, 0.03f}, {0.03f, -0.01f, 0.03f}, {0.06f, -0.11f, 0.066f}}, 0.006f,
           paper.Shaded(0.8f), 4);
    s.Tube({{-0.06f, -0.11f, -0.066f}, {-0.03f, -0.01f, -0.03f}, {0.03f, -0.01f, -0.03f}, {0.06f, -0.11f, -0.066f}},
           0.006f, paper.Shaded(0.8f), 4);
    // Goods peeking out.
    s.Cylinder(0.035f, 0.1f, palette::kOrange, 8).Move({-0.06f, -0.14f, 0.01f});
    s.Box({0.07f, 0.12f, 0.05f}, palette::kLeafGreen).Move({0.05f, -0.12f, -0.01f});
    return s.Finish();
  });
}

}  // namespace aisle::art
