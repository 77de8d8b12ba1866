#include "content/art/goods/product_look.h"

#include "content/art/goods/product_label.h"
#include "content/art/kit/painter.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/portrait.h"
#include "content/art/kit/shape.h"

namespace aisle::art {
namespace {

constexpr int kIconSize = 128;
constexpr int kNearSides = 8;
constexpr int kFarSides = 4;
constexpr Color kTin = Color::Hex(0xD3D8DB);
constexpr Color kPaper = Color::Hex(0xF6F0DF);

/// The stretch of a round package's height that its label covers, and how wide the package is at either end of it.
struct Sleeve {
  float bottom;
  float top;
  float bottomWidth = 1;
  float topWidth = 1;
};

std::optional<Sleeve> SleeveOf(Package package) {
  switch (package) {
    case Package::Bottle:
    case Package::Spray:
      return Sleeve{0.08f, 0.58f};
    case Package::Can:
      return Sleeve{0, 0.94f};
    case Package::Jar:
      return Sleeve{0, 0.74f};
    case Package::Tub:
      return Sleeve{0, 0.82f, 0.8f, 0.94f};
    default:
      return {};
  }
}

bool IsLoose(Package package) { return package >= Package::Fruit; }

/// A flat package is read from above.
bool LiesFlat(const ProductLook& look) { return look.size.y < 0.7f * look.size.z; }

constexpr float kGableShoulder = 0.8f;

Vec2 FaceSize(const ProductLook& look) {
  const Vec3 size = look.size;
  if (const auto sleeve = SleeveOf(look.package)) return {size.x * 1.45f, size.y * (sleeve->top - sleeve->bottom)};
  if (look.package == Package::Gable) return {size.x, size.y * kGableShoulder};
  return {size.x, LiesFlat(look) ? size.z : size.y};
}

/// Models a package one unit large, standing on the origin.
class Modeller {
 public:
  Modeller(const ProductLook& look, const ProductLabel& label, int sides)
      : m_Look(look), m_Label(label), m_Sides(sides) {}

  MeshPtr Make() {
    if (const auto sleeve = SleeveOf(m_Look.package)) Wrap(*sleeve);
    Body();
    m_Shape.All().Scale(m_Look.size);
    return m_Shape.Finish();
  }

 private:
  bool Near() const { return m_Sides == kNearSides; }
  Rect Edge() const { return {m_Label.face.min, {m_Label.face.min.x, m_Label.face.max.y}}; }
  Piece Plain(Piece piece) const { return piece.Map(m_Label.blank); }
  Piece Turned(const std::vector<Ring>& rings, Color color) { return Plain(m_Shape.Lathe(rings, color, m_Sides)); }
  Piece Sides(float height, Color color, unsigned sides) {
    return m_Shape.Block({-0.5f, 0, -0.5f}, {0.5f, height, 0.5f}, color, sides);
  }

  void Body() {
    const Color lid = m_Look.accent;
    const Color filling = m_Look.contents;
    switch (m_Look.package) {
      case Package::Carton:
        return Carton(m_Look.accent);
      case Package::Book:
        return Book();
      case Package::Gable:
        return Gable();
      case Package::Bag:
        return Bag();
      case Package::Bottle:
        Turned({{0.46f, 0}, {0.5f, 0.08f}}, filling);
        Turned({{0.5f, 0.58f}, {0.42f, 0.72f}, {0.18f, 0.9f}}, filling);
        Turned({{0.2f, 0.9f}, {0.2f, 1}, {0.2f, 1}, {0, 1}}, lid);
        return;
      case Package::Spray:
        Turned({{0.46f, 0}, {0.5f, 0.08f}}, filling);
        Turned({{0.5f, 0.58f}, {0.16f, 0.8f}, {0.16f, 0.88f, lid}}, filling);
        Plain(m_Shape.Prism({{-0.5f, 0.93f}, {-0.5f, 0.99f}, {0.28f, 1}, {0.34f, 0.87f}, {-0.34f, 0.82f}}, 0.34f, lid));
        return;
      case Package::Can:
        Turned({{0.5f, 0.94f}, {0.44f, 1}, {0.44f, 1}, {0, 1, kTin.Shaded(0.85f)}}, kTin);
        return;
      case Package::Jar:
        Turned({{0.5f, 0.74f}, {0.4f, 0.85f}}, filling);
        Turned({{0.44f, 0.85f}, {0.44f, 1}, {0.44f, 1}, {0, 1}}, lid);
        return;
      case Package::Tub:
        Turned({{0.5f, 0.82f}, {0.5f, 1}, {0.5f, 1}, {0, 1, Lerp(lid, kWhite, 0.35f)}}, lid);
        return;
      case Package::Fruit:
        return Fruit();
      case Package::Root:
        return Root();
      case Package::Bunch:
        return Bunch();
    }
  }

  /// The face covers the front half, and its bands run on around the back.
  void Wrap(const Sleeve& sleeve) {
    m_Shape.Lathe({{sleeve.bottomWidth / 2, sleeve.bottom}, {sleeve.topWidth / 2, sleeve.top}}, kWhite, m_Sides)
        .Edit([](Vertex& vertex) { vertex.uv.x = Clamp01(2 * vertex.uv.x - 0.5f); })
        .Map(m_Label.face);
  }

  void Carton(Color top) {
    if (LiesFlat(m_Look)) {
      Sides(1, kWhite, kTopSide).Map(m_Label.face);
      Sides(1, kWhite, kFrontSide | kBackSide).Map(m_Label.strip);
      Plain(Sides(1, m_Look.accent, kLeftSide | kRightSide));
      return;
    }
    Sides(1, kWhite, kFrontSide | kBackSide).Map(m_Label.face);
    Sides(1, kWhite, kLeftSide | kRightSide).Map(Edge());
    Plain(Sides(1, top, kTopSide));
  }

  void Book() {
    Sides(1, kWhite, kFrontSide | kBackSide).Map(m_Label.face);
    Sides(1, kWhite, kLeftSide).Map(Edge());
    Plain(Sides(1, kPaper, kTopSide | kRightSide));
  }

  void Gable() {
    Sides(kGableShoulder, kWhite, kFrontSide | kBackSide).Map(m_Label.face);
    Sides(kGableShoulder, kWhite, kLeftSide | kRightSide).Map(Edge());
    Plain(
        m_Shape.Prism({{-0.5f, kGableShoulder}, {0.5f, kGableShoulder}, {0, 0.95f}}, 1, m_Look.color).Turn({0, 90, 0}));
    Plain(m_Shape.Block({-0.5f, 0.94f, -0.02f}, {0.5f, 1, 0.02f}, m_Look.accent, kFrontSide | kBackSide));
  }

  /// Two sheets, sealed at their edges and puffed out between; a standing bag also has a foot.
  void Bag() {
    const bool flat = LiesFlat(m_Look);
    const auto puff = [flat](Vec3 p) {
      const float fullness = flat ? std::cos(p.y * kPi) : std::min(1.f, (0.5f - p.y) * 2.2f);
      const float waist = 1 - 0.12f * std::cos(p.y * kPi);
      return Vec3(p.x * waist, p.y, -0.5f * std::sqrt(std::max(fullness * std::cos(p.x * kPi), 0.f) + 1e-4f));
    };
    for (const float yaw : {0.f, 180.f}) {
      m_Shape.Panel({1, 1}, kWhite, Near() ? Vec2i(3, 3) : Vec2i(2, 2))
          .Deform(puff)
          .Turn({0, yaw, 0})
          .Map(m_Label.face);
    }
    m_Shape.All().Turn({flat ? 90 : 0, 0, 0}).Move({0, 0.5f, 0});
  }

  void Fruit() {
    const Color skin = m_Look.color;
    Plain(m_Shape.Sphere(0.5f, skin, Near() ? 7 : 5, Near() ? 5 : 3))
        .Move({0, 0.5f, 0})
        .Scale({1, 0.92f, 1})
        .Edit([&](Vertex& vertex) {
          const float blush = Hash(Vec2i(glm::round(Vec2(vertex.position.x, vertex.position.z) * 20.f)));
          vertex.color = Lerp(skin, m_Look.contents, blush * blush);
        })
        .Shade(0.72f, 1.05f);
    if (Near()) Plain(m_Shape.Lathe({{0.2f, 0.88f}, {0, 1}}, m_Look.accent, 3));
  }

  /// Lies with its tip to the front and its leaves behind.
  void Root() {
    const int sides = Near() ? 6 : 4;
    Plain(m_Shape.Lathe({{0, 0}, {0.3f, 0.12f}, {0.5f, 0.7f}, {0, 0.78f}}, m_Look.color, sides));
    Plain(m_Shape.Lathe({{0.1f, 0.74f}, {0.45f, 0.94f}, {0, 1}}, m_Look.accent, 3));
    m_Shape.All().Turn({90, 0, 0}).Move({0, 0.5f, -0.5f}).Shade(0.75f, 1.05f);
  }

  /// Curved fingers that meet at a stalk behind.
  void Bunch() {
    const std::vector<Ring> finger{
        {0, 0, m_Look.accent}, {0.15f, 0.14f}, {0.18f, 0.5f}, {0.13f, 0.85f}, {0.04f, 1, m_Look.accent}};
    for (const float spread : {-0.32f, 0.f, 0.32f}) {
      Plain(m_Shape.Lathe(finger, m_Look.color, Near() ? 4 : 3)).Turn({90, 0, 0}).Deform([spread](Vec3 p) {
        const float bow = 2 * p.z - 1;
        return Vec3(p.x + spread * (1 - p.z * p.z * p.z), 0.27f + 1.5f * p.y + 0.65f * bow * bow, p.z - 0.5f);
      });
    }
  }

  const ProductLook& m_Look;
  const ProductLabel& m_Label;
  int m_Sides;
  Shape m_Shape;
};

}  // namespace

ProductModel MakeProductModel(const ProductLook& look) {
  const ProductLabel label = PaintProductLabel(look, FaceSize(look), {look.size.x, look.size.y});
  ProductModel model;
  model.mesh = Modeller(look, label, kNearSides).Make();
  const MeshPtr far = Modeller(look, label, kFarSides).Make();
  if (far->TriangleCount() < model.mesh->TriangleCount()) model.farMesh = far;
  const bool shiny = SleeveOf(look.package) || look.package == Package::Bag;
  model.material = MakeMaterial({.baseMap = label.texture, .gloss = shiny ? 0.4f : 0.1f});
  if (IsLoose(look.package)) {
    model.icon = Paint(Vec2i(kIconSize), kClear, [picture = look.picture](Painter& painter) {
      painter.Emoji(picture, painter.Size() / 2.f, kIconSize * 0.86f);
    });
  } else {
    const Sitter sitter{model.mesh, label.texture};
    const float yaw = SleeveOf(look.package) ? 0 : 16;
    model.icon = Portrait(
        kIconSize, [sitter] { return std::vector{sitter}; }, yaw, LiesFlat(look) ? 55 : 12);
  }
  return model;
}

}  // namespace aisle::art
