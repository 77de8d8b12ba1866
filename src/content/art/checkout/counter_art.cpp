/*
 * Models the checkout counter, its devices and the money in code, as meshes that are cached by
 * name. Most mesh functions pass a building function to Make, which fills a Shape and finishes it;
 * notes and coins go to Cached directly, with their value in the name. The cabinet, belt, scanner,
 * till and reader are placed by shared constants such as kTop and kTill, so their meshes fit
 * together at one origin. The drawer, the bag, the money and the card are modelled around origins
 * of their own.
 */
#include "content/art/checkout/counter_art.h"

#include <string>

#include "content/art/kit/cache.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shape.h"

namespace aisle::art::counter {
namespace {

using namespace palette;

constexpr float kKick = 0.08f;    ///< The dark plinth under the cabinet.
constexpr float kSlab = 0.025f;   ///< The worktop's thickness.
constexpr float kBeltWidth = 0.56f;
constexpr float kBeltFrom = -1.26f;  ///< Along X.
constexpr float kBeltTo = 0.24f;
constexpr Color kBeltRubber = Color::Hex(0x2B3134);
constexpr Color kWorktop = Color::Hex(0xE9E6DE);
constexpr Color kScreenGlass = Color::Hex(0x1B2327);
constexpr Color kKraft = Color::Hex(0xC79A66);

// The builder is a plain function pointer, so a lambda passed here must not capture anything. The
// name is the key of the cache, so two different shapes must not share one.
MeshPtr Make(std::string_view name, void (*build)(Shape&)) {
  return Cached(name, [build] {
    Shape shape;
    build(shape);
    return shape.Finish();
  });
}

// Customers are on the -Z side and the cashier on the +Z side. The coloured panels and the doors
// stand 0.006 to 0.008 out from the cabinet, since faces in the same plane would flicker.
void Body(Shape& s) {
  const float halfX = kSize.x / 2;
  const float halfZ = kSize.z / 2;
  s.Block({-halfX + 0.03f, 0, -halfZ + 0.04f}, {halfX - 0.03f, kKick, halfZ - 0.04f}, kRubber).Shade(0.6f);
  // The cabinet: green towards the customers, cream towards the cashier, with an orange line under the worktop.
  s.Chamfered({kSize.x, kTop - kSlab - kKick, kSize.z}, 0.02f, kCream).Move({0, (kTop - kSlab + kKick) / 2, 0});
  s.Block({-halfX + 0.04f, kKick + 0.05f, -halfZ - 0.006f}, {halfX - 0.04f, kTop - kSlab - 0.12f, -halfZ}, kGreen);
  s.Block({-halfX + 0.04f, kTop - kSlab - 0.1f, -halfZ - 0.006f}, {halfX - 0.04f, kTop - kSlab - 0.07f, -halfZ},
          kOrange);
  // Chamfered boxes are centred on their origin, so the worktop is lowered by half its thickness.
  // That puts its upper face exactly at kTop, where the belt and the scanner start.
  s.Chamfered({kSize.x + 0.04f, kSlab, kSize.z + 0.04f}, 0.008f, kWorktop).Move({0, kTop - kSlab / 2, 0});
  // Cupboard doors on the cashier's side.
  for (const float x : {-0.95f, -0.35f}) {
    s.Block({x - 0.27f, kKick + 0.04f, halfZ}, {x + 0.27f, kTop - kSlab - 0.05f, halfZ + 0.008f}, kWarmWhite);
    s.Bar({x + 0.2f, 0.55f, halfZ + 0.02f}, {x + 0.2f, 0.72f, halfZ + 0.02f}, 0.014f, kDarkSteel);
  }
  // The bagging well, a step down on the customers' side of the till.
  s.Block({0.56f, kTop - 0.004f, -0.43f}, {1.28f, kTop + 0.004f, -0.02f}, kSteel);
  s.Block({0.56f, kTop, -0.02f}, {1.28f, kTop + 0.05f, 0.0f}, kSteel);
  // The change tray, where change is counted out.
  s.Block({0.3f, kTop, 0.07f}, {0.56f, kTop + 0.003f, 0.4f}, Color::Hex(0x3D4A45));
}

void Belt(Shape& s) {
  const float halfW = kBeltWidth / 2;
  const float y = kTop + 0.008f;
  s.Block({kBeltFrom, kTop, -halfW}, {kBeltTo, y, halfW}, kBeltRubber);
  // Ribs across the rubber, so that it reads as a belt.
  for (float x = kBeltFrom + 0.06f; x < kBeltTo; x += 0.12f) {
    s.Block({x, y, -halfW + 0.01f}, {x + 0.012f, y + 0.0015f, halfW - 0.01f}, Color::Hex(0x383F43));
  }
  // Steel rails along both edges, and rollers at the ends.
  for (const float z : {-halfW - 0.015f, halfW + 0.015f}) {
    // The rail is 0.03 wide and centred 0.015 outside the belt, so its inner side meets the
    // rubber's edge at 0.28.
    s.Chamfered({kBeltTo - kBeltFrom + 0.04f, 0.03f, 0.03f}, 0.006f, kSteel).Move({(kBeltFrom + kBeltTo) / 2, y + 0.01f, z});
  }
  for (const float x : {kBeltFrom - 0.01f, kBeltTo + 0.01f}) {
    s.Cylinder(0.012f, kBeltWidth, kDarkSteel, 8).Turn({90, 0, 0}).Move({x, y - 0.004f, halfW});
  }
  // A divider bar resting on the rails, at the far end.
  s.Chamfered({0.03f, 0.035f, kBeltWidth + 0.05f}, 0.006f, kOrange).Move({kBeltFrom + 0.03f, y + 0.035f, 0});
}

void Scanner(Shape& s) {
  s.Block({kScanner.x - 0.13f, kTop, kScanner.z - 0.16f}, {kScanner.x + 0.13f, kTop + 0.006f, kScanner.z + 0.16f},
          kDarkSteel);
  s.Block({kScanner.x - 0.1f, kTop + 0.006f, kScanner.z - 0.13f},
          {kScanner.x + 0.1f, kTop + 0.008f, kScanner.z + 0.13f}, kScreenGlass);
  // The upright window behind, facing the belt.
  s.Chamfered({0.06f, 0.2f, 0.26f}, 0.012f, kInk).Move({kScanner.x + 0.16f, kTop + 0.1f, kScanner.z});
}

// Fits onto what Scanner draws: the red line starts 0.001 above the glass, which ends at kTop +
// 0.008, and the panel is 0.001 in front of the upright box, whose face is at kScanner.x + 0.13.
// Change the numbers of both together.
void ScannerGlow(Shape& s) {
  s.Block({kScanner.x - 0.09f, kTop + 0.009f, kScanner.z - 0.005f},
          {kScanner.x + 0.09f, kTop + 0.0095f, kScanner.z + 0.005f}, Color::Hex(0xFF3B30));
  s.Panel({0.2f, 0.14f}, Color::Hex(0xB8352E)).Turn({0, -90, 0}).Move({kScanner.x + 0.129f, kTop + 0.11f, kScanner.z});
}

void Till(Shape& s) {
  const Vec3 c = kTill;
  // The housing that the drawer slides out of, then the register on it, its keys and its neck.
  s.Chamfered({0.56f, 0.11f, 0.44f}, 0.01f, kEnamel).Move(c + Vec3(0, 0.055f, 0));
  s.Block(c + Vec3(-0.26f, 0.012f, 0.2f), c + Vec3(0.26f, 0.1f, 0.222f), kRubber);
  // This box is 0.07 high around 0.145, so it rests on the housing, which ends at 0.11. Its own
  // top is at 0.18, and the keys are sunk 0.001 into it.
  s.Chamfered({0.36f, 0.07f, 0.26f}, 0.012f, kWarmWhite).Move(c + Vec3(0, 0.145f, -0.04f));
  for (int row = 0; row < 3; ++row) {
    for (int key = 0; key < 5; ++key) {
      const Color face = key == 4 ? kGreen : Color::Hex(0xD9D6CE);
      s.Chamfered({0.045f, 0.012f, 0.04f}, 0.004f, face)
          .Move(c + Vec3(-0.12f + 0.058f * key, 0.185f, 0.03f - 0.05f * row));
    }
  }
  s.Bar(c + Vec3(0, 0.18f, -0.12f), c + Vec3(0, 0.5f, 0.02f), 0.03f, kDarkSteel);
  // The product screen's housing, above.
  s.Chamfered({0.4f, 0.3f, 0.03f}, 0.01f, kInk).Turn({-kProductScreenTilt, kProductScreenYaw, 0}).Move(kProductScreen - Euler({0, kProductScreenYaw, 0}) * Vec3(0, 0, 0.02f));
  // The register's own small display, on the front of the housing.
  s.Chamfered({0.3f, 0.12f, 0.025f}, 0.008f, kInk).Turn({-kRegisterScreenTilt, 0, 0}).Move(kRegisterScreen - Vec3(0, 0.008f, 0.024f));
}

// The origin is the middle of the underside, and the front is at +Z. Notes and coins are laid out
// from the +X end to the -X end, so the order of kNotes and kCoins decides where each value lies.
void Drawer(Shape& s) {
  const Vec3 size = kDrawerSize;
  const float wall = 0.01f;
  s.Block({-size.x / 2, 0, -size.z / 2}, {size.x / 2, wall, size.z / 2}, kDarkSteel);
  s.Block({-size.x / 2, 0, size.z / 2 - wall}, {size.x / 2, size.y, size.z / 2}, kEnamel);  // Its front.
  s.Block({-0.06f, size.y * 0.45f, size.z / 2}, {0.06f, size.y * 0.6f, size.z / 2 + 0.012f}, kDarkSteel);
  for (const float x : {-size.x / 2, size.x / 2 - wall}) {
    s.Block({x, 0, -size.z / 2}, {x + wall, size.y * 0.8f, size.z / 2}, kSteel);
  }
  // Note compartments behind, coin cups in front, each holding its money.
  const float noteWidth = size.x / static_cast<float>(kNotes.size());
  for (size_t i = 0; i < kNotes.size(); ++i) {
    // The middle of slot i: four slots in a width of 0.4 would have theirs at 0.15, 0.05, -0.05
    // and -0.15.
    const float x = size.x / 2 - (static_cast<float>(i) + 0.5f) * noteWidth;
    s.Block({x - noteWidth / 2, wall, -size.z / 2}, {x - noteWidth / 2 + 0.004f, size.y * 0.7f, 0.02f}, kSteel);
    for (int n = 0; n < 6; ++n) {
      // Each note lies 0.002 higher and 0.004 further forward than the one below, so the edges of
      // the stack show. The sixth is at wall + 0.012, just under the cream piece at 0.0135.
      s.Box(kNoteSize, NoteColor(kNotes[i]))
          .Move({x, wall + 0.002f * static_cast<float>(n + 1), -size.z / 2 + 0.1f + 0.004f * static_cast<float>(n)});
    }
    s.Box({kNoteSize.x * 0.5f, 0.0005f, kNoteSize.z * 0.5f}, kCream).Move({x, wall + 0.0135f, -size.z / 2 + 0.12f});
  }
  const float coinWidth = size.x / static_cast<float>(kCoins.size());
  for (size_t i = 0; i < kCoins.size(); ++i) {
    const float x = size.x / 2 - (static_cast<float>(i) + 0.5f) * coinWidth;
    s.Lathe({{0, wall}, {0.038f, wall}, {0.042f, wall + 0.03f}, {0.04f, wall + 0.03f}, {0.034f, wall + 0.008f},
             {0, wall + 0.008f}},
            kSteel, 14)
        .Move({x, 0, 0.1f});
    const Color metal = kCoins[i] == 0.01f ? Color::Hex(0xB8733F) : Color::Hex(0xC9CDD0);
    for (int n = 0; n < 4; ++n) {
      // Coins are 0.0025 thick and 0.0026 apart, and every second one is shifted by 0.006, which
      // makes the pile uneven.
      s.Cylinder(CoinRadius(kCoins[i]), 0.0025f, metal, 12)
          .Move({x + 0.006f * static_cast<float>(n % 2), wall + 0.008f + 0.0026f * static_cast<float>(n), 0.1f});
    }
  }
}

void Reader(Shape& s) {
  // A small stand, and the reader leaning back on it towards the cashier.
  s.Cylinder(0.05f, 0.012f, kDarkSteel, 12).Move(kReader);
  s.Bar(kReader, kReader + Vec3(0, 0.06f, 0), 0.025f, kDarkSteel);
  // Body and slot are made around one origin and get the same turn and move, so the slot stays on
  // the body's upper face, at 0.015, when the tilt changes.
  Piece body = s.Chamfered({0.09f, 0.03f, 0.17f}, 0.008f, kInk);
  body.Turn({kReaderTilt, 0, 0}).Move(kReader + Vec3(0, 0.08f, 0));
  Piece slot = s.Block({-0.035f, 0.015f, -0.085f}, {0.035f, 0.02f, -0.05f}, kRubber);
  slot.Turn({kReaderTilt, 0, 0}).Move(kReader + Vec3(0, 0.08f, 0));
}

void Bag(Shape& s) {
  const Vec3 size{0.3f, 0.3f, 0.18f};
  const float wall = 0.004f;
  s.Block({-size.x / 2, 0, -size.z / 2}, {size.x / 2, wall, size.z / 2}, kKraft);
  // The walls are shaded by 0.8 and 0.75, so that the corners show between faces of one colour.
  s.Block({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, -size.z / 2 + wall}, kKraft).Shade(0.8f);
  s.Block({-size.x / 2, 0, size.z / 2 - wall}, {size.x / 2, size.y, size.z / 2}, kKraft).Shade(0.8f);
  s.Block({-size.x / 2, 0, -size.z / 2}, {-size.x / 2 + wall, size.y, size.z / 2}, kKraft).Shade(0.75f);
  s.Block({size.x / 2 - wall, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}, kKraft).Shade(0.75f);
  // The store's green band and a folded rim.
  s.Block({-size.x / 2 - 0.001f, 0.1f, -size.z / 2 - 0.001f}, {size.x / 2 + 0.001f, 0.16f, size.z / 2 + 0.001f},
          kGreen);
  s.Block({-size.x / 2 - 0.002f, size.y - 0.02f, -size.z / 2 - 0.002f},
          {size.x / 2 + 0.002f, size.y, size.z / 2 + 0.002f}, Color::Hex(0xB68953));
  s.Tube({{-0.06f, size.y, 0}, {-0.05f, size.y + 0.07f, 0}, {0.05f, size.y + 0.07f, 0}, {0.06f, size.y, 0}}, 0.005f,
         Color::Hex(0x8E6A3E));
}

}  // namespace

MeshPtr BodyMesh() { return Make("counter body", Body); }
MeshPtr BeltMesh() { return Make("counter belt", Belt); }
MeshPtr ScannerMesh() { return Make("counter scanner", Scanner); }
MeshPtr ScannerGlowMesh() { return Make("counter scanner glow", ScannerGlow); }
MeshPtr TillMesh() { return Make("counter till", Till); }
MeshPtr DrawerMesh() { return Make("counter drawer", Drawer); }
MeshPtr ReaderMesh() { return Make("counter reader", Reader); }
MeshPtr BagMesh() { return Make("counter bag", Bag); }

// The limits go down from the largest, so the first match decides: 20 fails the test for 50 and
// passes the next. Values below 2, zero included, get the last colour.
Color NoteColor(float value) {
  if (value >= 50) return Color::Hex(0xC77DBA);
  if (value >= 20) return Color::Hex(0x6FB37A);
  if (value >= 10) return Color::Hex(0xE39A5B);
  if (value >= 5) return Color::Hex(0x6E9FD8);
  if (value >= 2) return Color::Hex(0xD8C35A);
  return Color::Hex(0x9FC5A8);
}

// Size does not follow value: 0.1 gives a radius of 0.0089, less than the 0.0106 of 0.05 and the
// 0.0095 of smaller values.
float CoinRadius(float value) {
  if (value >= 0.5f) return 0.015f;
  if (value >= 0.25f) return 0.0121f;
  if (value >= 0.1f) return 0.0089f;
  if (value >= 0.05f) return 0.0106f;
  return 0.0095f;
}

MeshPtr NoteMesh(float value) {
  // The lambda captures the value, which Make does not allow. The value is also in the key, as in
  // "note 20.000000", so each one has a mesh of its own.
  return Cached("note " + std::to_string(value), [value] {
    Shape s;
    s.Box(kNoteSize, NoteColor(value)).Move({0, kNoteSize.y / 2, 0});
    // The note's underside is at y = 0. This panel is 0.0003 thick and raised by half of that, so
    // it lies right on the upper face.
    s.Box({kNoteSize.x * 0.55f, 0.0003f, kNoteSize.z * 0.45f}, kCream).Move({0, kNoteSize.y + 0.00015f, 0.01f});
    s.Box({kNoteSize.x * 0.8f, 0.0003f, 0.012f}, NoteColor(value).Shaded(0.7f))
        .Move({0, kNoteSize.y + 0.0002f, -kNoteSize.z * 0.38f});
    return s.Finish();
  });
}

MeshPtr CoinMesh(float value) {
  return Cached("coin " + std::to_string(value), [value] {
    Shape s;
    const Color metal = value == 0.01f ? Color::Hex(0xB8733F) : value >= 0.5f ? Color::Hex(0xD9B457) : Color::Hex(0xC9CDD0);
    const float r = CoinRadius(value);
    // Half of the coin's outline, as radius and height: the edge rises to 0.0022 and then slopes
    // in to 85% of the radius at 0.0025.
    s.Lathe({{0, 0}, {r, 0}, {r, 0.0022f}, {r * 0.85f, 0.0025f}, {0, 0.0025f}}, metal, 14);
    return s.Finish();
  });
}

MeshPtr BundleMesh() {
  return Make("note bundle", [](Shape& s) {
    const float turns[] = {-14, -4, 7};
    const float values[] = {20, 10, 5};
    for (int i = 0; i < 3; ++i) {
      // Each note has its own angle and lies 0.002 above the one before, so all three colours
      // show, with the 20 at the bottom.
      s.Box(kNoteSize, NoteColor(values[i])).Turn({0, turns[i], 0}).Move({0, 0.002f * static_cast<float>(i), 0});
    }
  });
}

MeshPtr CardMesh() {
  return Make("bank card", [](Shape& s) {
    s.Chamfered(kCardSize, 0.0008f, Color::Hex(0x2C5DA8));
    // The card is centred on its origin, unlike a single note. The chip and the stripe are centred
    // on its upper face, so half of their 0.0004 stands out.
    s.Box({0.03f, 0.0004f, 0.012f}, Color::Hex(0xE7C662)).Move({0.008f, kCardSize.y / 2, 0.025f});
    s.Box({kCardSize.x, 0.0004f, 0.01f}, Color::Hex(0xF58A2B)).Move({0, kCardSize.y / 2, -0.025f});
  });
}

}  // namespace aisle::art::counter
