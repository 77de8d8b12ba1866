/*
 * Builds the mesh of a dressed person out of named pieces, each part bound to one bone of
 * `kSkeleton`. `Tailored` hands the outfit and the wanted names to a `Tailor`, which runs through
 * the whole figure in a fixed order and keeps only what was asked for. `AddBlink` and then
 * `AddBigBodyShapes` append blend shapes to such a mesh, choosing vertices by their place at rest,
 * so the boxes and heights used there depend on the measurements in the class. `Bust` copies the
 * upper triangles into a new mesh. The shopping bag at the end is a separate prop with its own
 * cached mesh.
 */
#include "content/art/people/body.h"

#include <algorithm>

#include "content/art/kit/cache.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shape.h"

namespace aisle::art {
namespace {

using Hair = Outfit::Hair;
using Top = Outfit::Top;

// Every piece is fixed to one bone; pieces overlap at the joints, so nothing gapes when a limb bends. Clothes lie a
// little outside the bare body, so a garment can be worn over it or taken off.

constexpr float kCloth = 0.006f;  ///< Metres that a garment stands off the skin.

// Cuts one figure and is then done with. Each method adds its geometry through `Cut`, which
// decides whether it is kept, so the methods need not know which pieces are wanted. Coordinates
// are metres in the figure's rest space, the same as in `kSkeleton`.
class Tailor {
 public:
  // Keeps a reference to the outfit and a view of the names, so both must outlive the tailor.
  // `m_Far` is true for a distant figure too; code that tests only `m_Far` covers both reduced
  // details.
  Tailor(const Outfit& outfit, std::span<const std::string_view> pieces, FigureDetail detail)
      : o(outfit), m_Wanted(pieces), m_Far(detail != FigureDetail::Near), m_Distant(detail == FigureDetail::Distant) {}

  // The order here fixes the order of the geometry in the mesh; the order of the wanted names has
  // no effect on it.
  MeshData Make() {
    Legs();
    Trunk();
    Arms();
    Head();
    Hair();
    Hat();
    return m_Cut.Data();
  }

 private:
  /// What follows belongs to that piece; pieces that are not wanted are cut into nothing.
  Shape& Cut(std::string_view name) {
    // Emptied at each call, so that unwanted geometry does not pile up over the whole figure. A
    // name may be cut more than once: the top gets its trunk in `TopGarment` and its sleeves in
    // `Arms`, and both land in the same mesh.
    m_Scrap = Shape();
    return std::ranges::find(m_Wanted, name) != m_Wanted.end() ? m_Cut : m_Scrap;
  }

  // The joint's place at rest, not in a pose; the pieces are modelled round it before they are
  // bound.
  Vec3 At(int bone) const { return kSkeleton[bone].at; }
  /// A capsule; a distant figure has blunt points for its rounded ends, which reach as far.
  Piece Rod(Shape& s, Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) const {
    // The distant form is a spindle along the up axis, then turned and moved into place. A bare
    // forearm at girth 1 has length 1.15 - 0.91 = 0.24 and radii 0.042 and 0.034, so its profile
    // runs from -0.042 to 0.274, as the capsule would.
    if (!m_Distant) return s.Capsule(from, to, fromRadius, toRadius, color, sides);
    const float length = glm::distance(from, to);
    return s.Lathe({{0, -fromRadius}, {fromRadius, 0}, {toRadius, length}, {0, length + toRadius}}, color, sides)
        .Transform(Compose(from, FromToRotation(kUp, to - from)));
  }
  // Fourteen facets become 7 when far and 4 when distant. The floor of 3 keeps a ring from
  // collapsing: 4 / 3 would leave only 1.
  int N(int facets) const {
    if (m_Distant) return std::max(3, facets / 3);
    return m_Far ? std::max(3, facets / 2) : facets;
  }
  // For widths and depths that grow with the wearer. Heights, head, hands and feet use plain
  // numbers, so girth does not move the joints.
  float W(float width) const { return width * o.girth; }
  // Depth of the bare chest at its midline: the radius of `TrunkShell` at 1.41 times the same 0.68
  // flattening, 0.119 at girth 1. Change them together, or what is laid on the chest sinks in or
  // floats.
  float Front() const { return W(0.175f) * 0.68f; }

  // Cuts the alternatives for the lower body side by side, each under its own name. Thighs follow
  // the hip bones, while seats, skirt and belt follow `kHips`.
  void Legs() {
    for (int side = 0; side < 2; ++side) {
      const int hip = side ? kHipR : kHipL;
      const int knee = side ? kKneeR : kKneeL;
      const int foot = side ? kFootR : kFootL;
      // Starts 2 cm above the joint, at 0.93, well inside the seat, which spans 0.8 to 1.0, so the
      // thigh stays joined to it as the leg swings.
      const Vec3 top = At(hip) + Vec3(0, 0.02f, 0);
      const Vec3 ankle = At(foot);
      {
        Shape& s = Cut(piece::kLegs);
        Rod(s, top, At(knee), W(0.076f), W(0.056f), o.legs, N(10)).Bind(hip);
        Rod(s, At(knee), ankle + Vec3(0, 0.02f, 0), W(0.054f), 0.04f, o.legs, N(10)).Bind(knee);
      }
      {
        Shape& s = Cut(piece::kTrousers);
        Rod(s, top, At(knee), W(0.076f) + kCloth, W(0.056f) + kCloth, o.bottomColor, N(10)).Bind(hip);
        Rod(s, At(knee), ankle + Vec3(0, 0.02f, 0), W(0.054f) + kCloth, 0.046f, o.bottomColor, N(10)).Bind(knee);
      }
      {
        Shape& s = Cut(piece::kShorts);
        // Ends at 0.59, and the rounded end adds 0.068 at girth 1, down to about 0.52. That is
        // still above the knee at 0.49, so the hip bone alone can carry it.
        Rod(s, top, At(knee) + Vec3(0, 0.1f, 0), W(0.076f) + kCloth, W(0.062f) + kCloth, o.bottomColor, N(10))
            .Bind(hip);
      }
      Shape& bare = Cut(side ? piece::kFootR : piece::kFootL);
      bare.Sphere(1, o.legs, N(8), N(5)).Scale({0.045f, 0.035f, 0.12f}).Move(ankle + Vec3(0, -0.05f, 0.05f)).Bind(foot);
      // The shoe: a rounded toe cap on a flat sole.
      Shape& shoe = Cut(side ? piece::kShoeR : piece::kShoeL);
      if (m_Far) {
        shoe.Box({0.098f, 0.07f, 0.25f}, o.shoes).Move(ankle + Vec3(0, -0.035f, 0.045f)).Bind(foot);
      } else {
        shoe.Rounded({0.098f, 0.078f, 0.255f}, 0.04f, o.shoes, 2).Move(ankle + Vec3(0, -0.04f, 0.045f)).Bind(foot);
      }
      // The sole's centre is 0.08 - 0.07 = 0.01 up and it is 0.02 thick, so the figure stands on y
      // = 0. It is slightly wider and longer than the upper, which leaves a visible rim.
      shoe.Box({0.1f, 0.02f, 0.26f}, o.shoes.Shaded(0.55f)).Move(ankle + Vec3(0, -0.07f, 0.045f)).Bind(foot);
    }
    // Every way of dressing the legs has a seat and a waistband, where the top meets it.
    const std::array<std::pair<std::string_view, Color>, 4> seats{{{piece::kLegs, palette::kWarmWhite},
                                                                   {piece::kTrousers, o.bottomColor},
                                                                   {piece::kShorts, o.bottomColor},
                                                                   {piece::kSkirt, o.bottomColor}}};
    // Cut under the name of each garment, so a seat appears only with the garment it belongs to.
    // The seat reaches up to 1.0 and the trunk starts at 0.945; this overlap hides the joint
    // between hips and spine.
    for (const auto& [name, cloth] : seats) {
      Shape& s = Cut(name);
      s.Sphere(1, cloth, N(12), N(6)).Scale({W(0.17f), 0.1f, W(0.112f)}).Move({0, 0.9f, -0.005f}).Bind(kHips);
      s.Cylinder(W(0.163f), 0.05f, cloth.Shaded(0.9f), N(14)).Scale({1, 1, 0.72f}).Move({0, 0.91f, 0}).Bind(kHips);
    }
    // One rigid bell on the hips, which does not follow the thighs. The profile starts at the hem
    // with a full radius, leaving it open below, and ends at radius 0, closing it at the waist.
    Cut(piece::kSkirt)
        .Lathe({{W(0.27f), 0.5f}, {W(0.26f), 0.52f}, {W(0.2f), 0.8f}, {W(0.165f), 1.0f}, {0, 1.0f}}, o.bottomColor,
               N(14))
        .Scale({1, 1, 0.78f})
        .Bind(kHips);
    {
      Shape& s = Cut(piece::kBelt);
      s.Cylinder(W(0.167f), 0.034f, Color::Hex(0x2B1F18), N(14)).Scale({1, 1, 0.72f}).Move({0, 0.925f, 0}).Bind(kHips);
      // The belt is an ellipse, 0.72 as deep as it is wide, so the buckle needs the same factor:
      // 0.167 * 0.72 + 0.004 puts it at 0.124 at girth 1, just proud of the belt.
      s.Box({0.045f, 0.032f, 0.012f}, Color::Hex(0xC9B27A)).Move({0, 0.925f, W(0.167f) * 0.72f + 0.004f}).Bind(kHips);
    }
    {
      // Belt loops round the waistband.
      Shape& s = Cut(piece::kLoops);
      for (int i = 0; i < 5; ++i) {
        // Gives -60, -30, 0, 30 and 60 degrees, where 0 is straight ahead, so the loops cover only
        // the front. Position and turn use the same angle, and the depth takes the belt's 0.72.
        const float angle = glm::radians(-60.f + 30.f * static_cast<float>(i));
        const Vec3 at{std::sin(angle) * W(0.166f), 0.92f, std::cos(angle) * W(0.166f) * 0.72f};
        s.Box({0.012f, 0.045f, 0.008f}, o.bottomColor.Shaded(0.8f))
            .Turn({0, glm::degrees(angle), 0})
            .Move(at)
            .Bind(kHips);
      }
    }
  }

  /// The trunk from the waist to the neck, `out` metres off the skin.
  /// `open`: cut off below the shoulders, for a tank top, whose wearer's torso shows above it.
  void TrunkShell(Shape& s, Color color, float out, bool open = false) {
    // The lower half follows the spine and reaches 1.24, while the upper half follows the chest
    // from 1.2; the 4 cm they share covers the bend. `out` is added after the girth, so a garment
    // keeps its clearance on any wearer. Above girth 1.1 the belly ring widens: at 1.2 it is 0.24
    // instead of 0.186.
    s.Lathe({{0, 0.945f},
             {W(0.17f) + out, 0.945f},
             {W(0.168f) + out, 0.97f},
             {W(0.16f) + out, 1.05f},
             {W(o.girth > 1.1f ? 0.2f : 0.155f) + out, 1.14f},
             {W(0.165f) + out, 1.24f}},
            color, N(14))
        .Scale({1, 1, 0.7f})
        .Bind(kSpine);
    // Ends in an open rim at 1.39, with no closing point at radius 0. The straps in `TopGarment`
    // start from this rim.
    if (open) {
      s.Lathe({{W(0.163f) + out, 1.2f}, {W(0.178f) + out, 1.32f}, {W(0.174f) + out, 1.39f}}, color, N(14))
          .Scale({1, 1, 0.68f})
          .Bind(kChest);
      return;
    }
    // The last rings ignore girth and `out`, so that every trunk closes round the same neck, whose
    // radius is 0.048.
    s.Lathe({{W(0.163f) + out, 1.2f},
             {W(0.178f) + out, 1.32f},
             {W(0.175f) + out, 1.41f},
             {W(0.13f) + out, 1.47f},
             {0.06f, 1.5f},
             {0, 1.5f}},
            color, N(14))
        .Scale({1, 1, 0.68f})
        .Bind(kChest);
  }

  void Trunk() {
    TrunkShell(Cut(piece::kTorso), o.skin, 0);
    // The cloth's thickness is added once here and passed on; what lies on top of the garment adds
    // its own few millimetres to this depth.
    const float front = Front() + kCloth;
    TopGarment(front);
    ShirtFront(front);
    // `Waistcoat` reads the optional without checking it, so this test has to stay in front of the
    // call.
    if (o.waistcoat) Waistcoat(front);
    Ties(front);
    Handkerchief(front);
    Apron(front);
    // Runs from inside the chest, which closes at 1.5, to inside the head, whose lowest point is
    // 1.532, so no gap opens when the neck tilts.
    Rod(Cut(piece::kSkin), {0, 1.44f, -0.005f}, {0, 1.58f, 0}, 0.048f, 0.045f, o.skin.Shaded(0.94f), N(10)).Bind(kNeck);
  }

  // Cuts the trunk of the top and the details that tell one cut from another. The sleeves are
  // added to the same piece in `Arms`.
  void TopGarment(float front) {
    Shape& s = Cut(piece::kTop);
    TrunkShell(s, o.topColor, kCloth, o.top == Top::TankTop);
    switch (o.top) {
      case Top::OpenJacket:
        Buttons(s, front, 1.16f, 2, o.topColor.Shaded(0.6f));
        break;
      case Top::Jacket:
        // Buttons at 1.12, 1.195 and 1.27, all below the tip of the shirt's V, which `ShirtFront`
        // puts at 1.34.
        Buttons(s, front, 1.12f, 3, o.topColor.Shaded(0.55f));
        break;
      case Top::Shirt:
        Buttons(s, front, 1.12f, 4, o.topColor.Shaded(0.8f));
        Collar(s, o.topColor.Shaded(1.05f));
        break;
      case Top::Hoodie: {
        // The hood lies on the shoulders; the pocket sits on the belly; the cords hang from the neck.
        const Color fold = o.topColor.Shaded(0.92f);
        Rod(s, {-0.12f, 1.47f, -0.07f}, {0.12f, 1.47f, -0.07f}, 0.06f, 0.06f, fold, N(8)).Bind(kChest);
        s.Sphere(1, fold, N(10), N(6)).Scale({0.13f, 0.09f, 0.06f}).Move({0, 1.47f, -0.1f}).Bind(kChest);
        // The hood shapes the outline and stays at every detail; the pocket and cords are for near
        // figures only.
        if (m_Far) break;
        s.Rounded({W(0.22f), 0.1f, 0.02f}, 0.02f, o.topColor.Shaded(0.88f), 2)
            .Move({0, 1.1f, W(0.155f) * 0.7f + kCloth})
            .Bind(kSpine);
        s.Bar({-0.03f, 1.45f, front}, {-0.035f, 1.3f, front + 0.01f}, 0.01f, palette::kWarmWhite).Bind(kChest);
        s.Bar({0.03f, 1.45f, front}, {0.035f, 1.3f, front + 0.01f}, 0.01f, palette::kWarmWhite).Bind(kChest);
        break;
      }
      case Top::TankTop:
        // Straps over the shoulders, from the front of the hem to its back.
        for (const float x : {-0.095f, 0.095f}) {
          // Both ends sit at 1.385, 5 mm below the open rim of the trunk and slightly inside it,
          // so the straps look sewn on. Their x follows the girth, as the rim does.
          s.Tube({{x * o.girth, 1.385f, front - 0.012f},
                  {x * o.girth * 1.05f, 1.46f, 0.04f},
                  {x * o.girth * 1.05f, 1.47f, -0.04f},
                  {x * o.girth, 1.385f, -front + 0.012f}},
                 0.012f, o.topColor, N(4))
              .Bind(kChest);
        }
        break;
      case Top::TShirt:
        s.Cylinder(0.052f, 0.02f, o.topColor.Shaded(0.85f), N(10)).Move({0, 1.47f, 0}).Bind(kChest);
        break;
    }
  }

  /// The shirt between the lapels of an open jacket, or in the V of a closed one.
  void ShirtFront(float front) {
    // The jacket's trunk has no opening. The shirt is a flat panel laid 12 mm in front of it, long
    // for an open jacket and a short V for a closed one. Other tops add nothing here.
    if (o.top == Top::OpenJacket) {
      Cut(piece::kShirt)
          .Face({{-0.05f, 1.47f, front - 0.01f},
                 {0.05f, 1.47f, front - 0.01f},
                 {0.02f, 1.05f, front + 0.005f},
                 {-0.02f, 1.05f, front + 0.005f}},
                {0, 0, 1}, o.shirtColor)
          .Move({0, 0, 0.012f})
          .Bind(kChest);
    } else if (o.top == Top::Jacket) {
      Cut(piece::kShirt)
          .Face({{-0.045f, 1.47f, front - 0.02f}, {0.045f, 1.47f, front - 0.02f}, {0, 1.34f, front + 0.01f}}, {0, 0, 1},
                o.shirtColor)
          .Move({0, 0, 0.012f})
          .Bind(kChest);
    }
  }

  void Ties(float front) {
    // Used for the short tie only. A waistcoat over a shirt is a full shell that lies further out,
    // so the depth comes from its widest ring: 0.1334 instead of 0.125 at girth 1, before the
    // 0.016.
    const float tieAt = (o.waistcoat && o.top == Top::Shirt ? W(0.182f) * 0.7f + kCloth : front) + 0.016f;
    for (int side = -1; side <= 1; side += 2) {
      const auto x = static_cast<float>(side);
      Cut(piece::kBow)
          .Face({{0, 1.455f, 0}, {x * 0.045f, 1.475f, 0}, {x * 0.045f, 1.432f, 0}}, {0, 0, 1}, o.tie)
          .Move({0, 0, front + 0.018f})
          .Bind(kChest);
    }
    // The knot lies 2 mm in front of the two wings and covers the point where they meet.
    Cut(piece::kBow)
        .Sphere(1, o.tie.Shaded(0.8f), N(6), N(3))
        .Scale({0.012f, 0.012f, 0.008f})
        .Move({0, 1.455f, front + 0.02f})
        .Bind(kChest);
    Cut(piece::kTie)
        .Face({{-0.022f, 1.44f, 0}, {0.022f, 1.44f, 0}, {0.03f, 1.22f, 0}, {0, 1.18f, 0}, {-0.03f, 1.22f, 0}},
              {0, 0, 1}, o.tie)
        .Move({0, 0, front + 0.016f})
        .Bind(kChest);
    // Tucked into a waistcoat, or into the V of a closed jacket: only the knot and the top show.
    Cut(piece::kShortTie)
        .Face({{-0.02f, 1.445f, 0}, {0.02f, 1.445f, 0}, {0.026f, 1.345f, 0}, {-0.026f, 1.345f, 0}}, {0, 0, 1}, o.tie)
        .Move({0, 0, tieAt + 0.004f})
        .Bind(kChest);
  }

  /// Points of a folded square peeping out of the left breast pocket.
  void Handkerchief(float front) {
    Shape& s = Cut(piece::kHandkerchief);
    // The chest curves back towards the side: at x = -0.085 its surface has about 0.89 of the
    // depth at the midline, hence the 0.9. Using `front` unscaled would leave the square hovering.
    const Vec3 pocket{-0.085f, 1.355f, front * 0.9f + 0.016f};
    s.Face({{-0.025f, 0, 0}, {0.025f, 0, 0}, {0.012f, 0.03f, 0}, {-0.004f, 0.022f, 0}, {-0.018f, 0.032f, 0}}, {0, 0, 1},
           o.handkerchief)
        .Move(pocket)
        .Bind(kChest);
    // A dark line along the bottom of the square stands for the pocket's edge and hides where the
    // cloth ends.
    s.Box({0.056f, 0.006f, 0.006f}, o.handkerchief.Shaded(0.6f)).Move(pocket).Bind(kChest);
  }

  void Apron(float front) {
    Shape& s = Cut(piece::kApron);
    // The panel leans outwards, from 2 cm behind this depth at the bib to 5 cm in front of it at
    // the hem, to clear the belly and thighs. It is rigid and follows the chest.
    const float z = front + 0.014f;
    s.Face(
         {{-0.16f, 1.38f, z - 0.02f}, {0.16f, 1.38f, z - 0.02f}, {0.19f, 0.72f, z + 0.05f}, {-0.19f, 0.72f, z + 0.05f}},
         {0, 0, 1}, palette::kGreen)
        .Bind(kChest);
    // At height 1.0 the leaning panel is at about z + 0.020. The badge's back is at z + 0.030, so
    // the panel does not cut through it.
    s.Box({0.12f, 0.08f, 0.01f}, palette::kCream).Move({0, 1.0f, z + 0.035f}).Bind(kChest);
    s.Bar({-0.12f, 1.38f, z - 0.02f}, {-0.06f, 1.49f, 0.02f}, 0.025f, palette::kGreen).Bind(kChest);
    s.Bar({0.12f, 1.38f, z - 0.02f}, {0.06f, 1.49f, 0.02f}, 0.025f, palette::kGreen).Bind(kChest);
  }

  /// A sleeveless layer over the trunk, open at the neck over the shirt; under a jacket only its front shows.
  void Waistcoat(float front) {
    // Needs a waistcoat in the outfit; `Trunk` checks for it.
    const Color cloth = *o.waistcoat;
    if (o.top == Top::Shirt) {
      // Two layers of cloth: the shirt underneath already takes one.
      const float out = 2 * kCloth;
      Shape& s = Cut(piece::kWaistcoat);
      s.Lathe({{W(0.172f) + out, 0.98f},
               {W(0.168f) + out, 1.05f},
               {W(0.17f) + out, 1.2f},
               {W(0.182f) + out, 1.32f},
               {W(0.176f) + out, 1.41f},
               {W(0.14f) + out, 1.45f}},
              cloth, N(14))
          .Scale({1, 1, 0.7f})
          .Bind(kChest);
      // `Buttons` adds 12 mm of its own. The row stands at 1.03, 1.105 and 1.18, below the tip of
      // the V at 1.27.
      Buttons(s, W(0.182f) * 0.7f + kCloth - 0.006f, 1.03f, 3, cloth.Shaded(0.55f));
      Cut(piece::kWaistcoatShirt)
          .Face({{-0.055f, 1.46f, 0}, {0.055f, 1.46f, 0}, {0, 1.27f, 0}}, {0, 0, 1}, o.shirtColor)
          .Move({0, 0, W(0.182f) * 0.7f + out + 0.004f})
          .Bind(kChest);
      return;
    }
    // In a closed jacket the panel ends 4 cm below the tip of the shirt's V, so a strip of
    // waistcoat shows. Otherwise it ends level with the shirt panel at 1.05, where it lies 3 mm in
    // front of it.
    const float low = o.top == Top::Jacket ? 1.3f : 1.05f;
    Cut(piece::kWaistcoat)
        .Face({{-0.05f, 1.4f, front - 0.01f},
               {0.05f, 1.4f, front - 0.01f},
               {0.03f, low, front + 0.006f},
               {-0.03f, low, front + 0.006f}},
              {0, 0, 1}, cloth)
        .Move({0, 0, 0.014f})
        .Bind(kChest);
  }

  // Sets a row upwards from the height `from`, 7.5 cm apart. They are dropped for any figure that
  // is not near, so callers need no test of their own.
  void Buttons(Shape& s, float front, float from, int count, Color color) {
    if (m_Far) return;
    for (int i = 0; i < count; ++i) {
      s.Sphere(0.009f, color, N(6), N(3)).Move({0, from + 0.075f * static_cast<float>(i), front + 0.012f}).Bind(kChest);
    }
  }

  void Collar(Shape& s, Color color) {
    // Hides the idea of front used elsewhere: the trunk has narrowed to 0.13 at the collar's
    // height, so the depth here is 0.094 at girth 1 rather than 0.125.
    const float front = W(0.13f) * 0.68f + kCloth;
    s.Face({{-0.07f, 1.49f, front - 0.04f}, {-0.005f, 1.45f, front + 0.02f}, {-0.05f, 1.43f, front + 0.01f}},
           {0, 0.3f, 1}, color)
        .Bind(kChest);
    s.Face({{0.005f, 1.45f, front + 0.02f}, {0.07f, 1.49f, front - 0.04f}, {0.05f, 1.43f, front + 0.01f}}, {0, 0.3f, 1},
           color)
        .Bind(kChest);
  }

  // Cuts the bare arm first, whatever the top, then the sleeve over it with larger radii. The
  // caller's list of names settles whether the skin is kept.
  void Arms() {
    const bool longSleeves =
        o.top == Top::Shirt || o.top == Top::Jacket || o.top == Top::OpenJacket || o.top == Top::Hoodie;
    for (int side = 0; side < 2; ++side) {
      const int shoulder = side ? kShoulderR : kShoulderL;
      const int elbow = side ? kElbowR : kElbowL;
      const int hand = side ? kHandR : kHandL;
      const float out = side ? 1.f : -1.f;
      // `out` points away from the body, so this moves the shoulder ball 12 mm inwards and down on
      // both sides, into the trunk.
      const Vec3 round = At(shoulder) + Vec3(-0.012f * out, -0.012f, 0);
      {
        // Most often under a sleeve, so with fewer facets than the sleeve.
        Shape& s = Cut(piece::kSkin);
        s.Sphere(1, o.skin, N(6), N(4)).Scale({W(0.056f), 0.056f, W(0.062f)}).Move(round).Bind(shoulder);
        Rod(s, At(shoulder), At(elbow), W(0.05f), W(0.043f), o.skin, N(6)).Bind(shoulder);
        Rod(s, At(elbow), At(hand) + Vec3(0, 0.02f, 0), W(0.042f), 0.034f, o.skin, N(6)).Bind(elbow);
        // A mitten of a hand with its thumb forward.
        s.Sphere(1, o.skin, N(8), N(6))
            .Scale({0.03f, 0.055f, 0.045f})
            .Move(At(hand) + Vec3(0, -0.05f, 0.005f))
            .Bind(hand);
        if (!m_Far) {
          Rod(s, At(hand) + Vec3(0, -0.02f, 0.03f), At(hand) + Vec3(-0.005f * out, -0.06f, 0.05f), 0.013f, 0.011f,
              o.skin, N(6))
              .Bind(hand);
        }
      }
      // A tank top has no sleeves; the skin cut above is all there is of the arm.
      if (o.top == Top::TankTop) continue;
      Shape& s = Cut(piece::kTop);
      s.Sphere(1, o.topColor, N(10), N(6))
          .Scale({W(0.058f) + kCloth, 0.058f + kCloth, W(0.064f) + kCloth})
          .Move(round)
          .Bind(shoulder);
      if (!longSleeves) {
        // Ends at 1.28, well above the elbow at 1.15, so it needs only the shoulder bone.
        Rod(s, At(shoulder), At(shoulder) + Vec3(0, -0.15f, 0), W(0.062f), W(0.056f), o.topColor, N(10)).Bind(shoulder);
        continue;
      }
      Rod(s, At(shoulder), At(elbow), W(0.058f), W(0.048f), o.topColor, N(10)).Bind(shoulder);
      Rod(s, At(elbow), At(hand) + Vec3(0, 0.02f, 0), W(0.045f) + 0.002f, 0.038f, o.topColor, N(8)).Bind(elbow);
      // The cuff follows the elbow bone like the rest of the lower sleeve, so it stays put when
      // the hand turns at the wrist.
      s.Cylinder(0.041f, 0.02f, o.topColor.Shaded(0.85f), N(8)).Move(At(hand) + Vec3(0, 0.015f, 0)).Bind(elbow);
    }
  }

  void Head() {
    const Vec3 centre{0, 1.65f, 0.005f};
    // The tables for jaw, nose, mouth and brows share this index, so each face is one fixed set; 7
    // gives the same face as 2. The face must not be negative, because % keeps the sign.
    const float jaw = std::array{1.0f, 0.95f, 1.06f, 1.0f, 0.92f}[o.face % 5];
    {
      Shape& s = Cut(piece::kHead);
      s.Sphere(1, o.skin, N(14), N(9)).Scale({0.102f * jaw, 0.118f, 0.108f}).Move(centre).Bind(kHead);
      for (float x : {-0.1f, 0.1f}) {
        // Leaves the loop at once, so neither ear is made for a far figure.
        if (m_Far) break;
        s.Sphere(1, o.skin.Shaded(0.93f), N(6), N(4))
            .Scale({0.015f, 0.03f, 0.022f})
            .Move({x * jaw, 1.645f, 0})
            .Bind(kHead);
      }
      const float nose = std::array{0.018f, 0.015f, 0.021f, 0.017f, 0.014f}[o.face % 5];
      s.Sphere(1, o.skin.Shaded(0.95f), N(6), N(4))
          .Scale({nose, nose * 1.3f, nose})
          .Move({0, 1.625f, 0.108f})
          .Bind(kHead);
      // A smile, wider on some faces.
      if (!m_Far) {
        const float mouth = std::array{0.022f, 0.018f, 0.026f, 0.02f, 0.016f}[o.face % 5];
        const Color lips = Color::Hex(0xB5524C);
        // Two strokes meet at the middle, 5 mm below the corners, which gives the upward curve.
        Rod(s, {-mouth, 1.594f, 0.1f}, {0, 1.589f, 0.105f}, 0.005f, 0.005f, lips, N(4)).Bind(kHead);
        Rod(s, {0, 1.589f, 0.105f}, {mouth, 1.594f, 0.1f}, 0.005f, 0.005f, lips, N(4)).Bind(kHead);
      }
    }
    {
      // A white, and the iris in front of it.
      Shape& s = Cut(piece::kEyes);
      // White, iris and pupil are stacked forwards to at most z = 0.1105. They must stay within
      // the box that `Closing` searches, which ends at 0.112, or part of the eye would remain open
      // in a blink.
      for (const Vec3& eye : kEyes) {
        s.Sphere(1, palette::kWarmWhite, N(8), N(4)).Scale({0.018f, 0.016f, 0.01f}).Move(eye).Bind(kHead);
        s.Sphere(1, o.eyes, N(6), N(4))
            .Scale({0.011f, 0.012f, 0.006f})
            .Move(eye + Vec3(0, -0.001f, 0.007f))
            .Bind(kHead);
        if (!m_Far) s.Sphere(0.0035f, palette::kInk, N(4), N(2)).Move(eye + Vec3(0, 0, 0.013f)).Bind(kHead);
      }
    }
    const float lift = std::array{0.0f, 0.004f, -0.003f, 0.006f, 0.002f}[o.face % 5];
    for (float side : {-1.f, 1.f}) {
      Cut(piece::kBrows)
          .Bar({side * 0.018f, 1.685f + lift, 0.1f}, {side * 0.058f, 1.68f + lift + 0.004f, 0.093f}, 0.008f, o.brows)
          .Bind(kHead);
    }
    Cut(piece::kBeard)
        .Sphere(1, o.hairColor, N(10), N(5))
        .Scale({0.09f * jaw, 0.055f, 0.07f})
        .Move({0, 1.575f, 0.045f})
        .Bind(kHead);
    {
      Shape& s = Cut(piece::kGlasses);
      for (const Vec3& eye : kEyes) {
        // Turned so that the flat side faces forwards. At z = 0.12 the lenses lie beyond the reach
        // of `Closing`, so they keep still when the eyes shut.
        s.Cylinder(0.022f, 0.004f, o.lens, N(10)).Turn({90, 0, 0}).Move(eye + Vec3(0, 0, 0.026f)).Bind(kHead);
      }
      s.Bar({-0.06f * jaw - 0.005f, 1.66f, 0.115f}, {0.06f * jaw + 0.005f, 1.66f, 0.115f}, 0.006f, o.frame).Bind(kHead);
    }
  }

  // The base of most hairstyles. Below its middle the ball is squeezed to 15% in front and 70%
  // behind, so the back reaches 0.083 below the centre while the face stays clear. The squeeze
  // comes before the move because its tests are relative to the ball's own centre.
  void Cap(Shape& s, Vec3 centre) {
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

  // Each style is the cap plus its own additions, except the bald, receding and crew cuts, which
  // shape a single ball themselves. Everything is bound to the head, so long hair turns with it as
  // one solid.
  void Hair() {
    Shape& s = Cut(piece::kHair);
    const Vec3 crown{0, 1.67f, -0.004f};
    switch (o.hair) {
      // Not empty: a low band of hair remains. It reaches up to 1.695 and the skull to 1.768, so
      // the crown shows.
      case Hair::Bald:
        s.Sphere(1, o.hairColor, N(12), N(5)).Scale({0.106f, 0.06f, 0.105f}).Move({0, 1.635f, -0.02f}).Bind(kHead);
        return;
      case Hair::Short:
        Cap(s, crown);
        return;
      case Hair::Side:
        Cap(s, crown);
        s.Sphere(1, o.hairColor, N(10), N(5)).Scale({0.08f, 0.035f, 0.09f}).Move({0.03f, 1.765f, 0.01f}).Bind(kHead);
        return;
      case Hair::Medium:
        Cap(s, crown);
        Rod(s, {0, 1.67f, -0.05f}, {0, 1.56f, -0.06f}, 0.105f, 0.095f, o.hairColor, N(12)).Bind(kHead);
        return;
      case Hair::Long:
        Cap(s, crown);
        // The lower end reaches 1.44 - 0.1 = 1.34, past the shoulder joints at 1.43; the medium
        // cut stops at 1.465.
        Rod(s, {0, 1.66f, -0.05f}, {0, 1.44f, -0.07f}, 0.11f, 0.1f, o.hairColor, N(12)).Bind(kHead);
        return;
      case Hair::PonyTail:
        Cap(s, crown);
        s.Sphere(0.02f, o.hairColor.Shaded(0.7f), N(6), N(3)).Move({0, 1.68f, -0.115f}).Bind(kHead);
        Rod(s, {0, 1.67f, -0.125f}, {0, 1.47f, -0.15f}, 0.036f, 0.022f, o.hairColor, N(8)).Bind(kHead);
        return;
      case Hair::Bun:
        Cap(s, crown);
        s.Sphere(0.052f, o.hairColor, N(10), N(6)).Move({0, 1.77f, -0.07f}).Bind(kHead);
        return;
      case Hair::Quiff:
        Cap(s, crown);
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
        Cap(s, crown);
        Rod(s, {0.01f, 1.74f, -0.1f}, {-0.005f, 1.59f, -0.11f}, 0.045f, 0.04f, o.hairColor, N(8)).Bind(kHead);
        return;
    }
  }

  void Hat() {
    // Asking for the hat piece of a bareheaded outfit is therefore allowed and adds nothing.
    if (o.hat == Outfit::Hat::None) return;
    Shape& s = Cut(piece::kHat);
    // The dome is the same for both caps; only the sign of the peak's z differs.
    const float forward = o.hat == Outfit::Hat::Cap ? 1.f : -1.f;
    s.Sphere(1, o.hatColor, N(12), N(6))
        .Scale({0.113f, 0.085f, 0.118f})
        .Deform([](Vec3 v) { return v.y < 0 ? Vec3(v.x, 0, v.z) : v; })
        .Move({0, 1.695f, -0.005f})
        .Bind(kHead);
    s.Rounded({0.16f, 0.012f, 0.1f}, 0.045f, o.hatColor.Shaded(0.85f), 3).Move({0, 1.7f, forward * 0.135f}).Bind(kHead);
  }

  // Borrowed, like the names below; neither is copied.
  const Outfit& o;
  std::span<const std::string_view> m_Wanted;
  bool m_Far;
  bool m_Distant;
  // All wanted pieces gather in this one shape, so the finished mesh does not keep them apart.
  Shape m_Cut;
  Shape m_Scrap;
};

}  // namespace

// A name that no method cuts is ignored, and one listed twice is still cut once. The tailor lives
// only within this statement, so the borrowed arguments are good for as long as it needs them.
MeshData Tailored(const Outfit& outfit, std::span<const std::string_view> pieces, FigureDetail detail) {
  return Tailor(outfit, pieces, detail).Make();
}

namespace {

/// Squeezes the vertices round that eye to a line across its middle.
BlendShape Closing(const MeshData& body, std::span<const Vec3> eyes) {
  BlendShape closing;
  for (uint32_t i = 0; i < body.vertices.size(); ++i) {
    const Vec3 p = body.vertices[i].position;
    for (const Vec3& eye : eyes) {
      // The box is somewhat larger than the eye, whose white measures 0.018 by 0.016 from its
      // middle. Brows start at least 0.023 above the middle, outside the limit of 0.02.
      if (std::abs(p.x - eye.x) < 0.022f && std::abs(p.y - eye.y) < 0.02f && p.z > eye.z - 0.012f && p.z < 0.112f) {
        closing.Add(i, {0, (eye.y - 0.003f - p.y) * 0.9f, 0});
        break;
      }
    }
  }
  return closing;
}

}  // namespace

// Appends, so the shape has index 0 only on a mesh that has no blend shapes yet.
void AddBlink(MeshData& body) { body.blendShapes.push_back(Closing(body, kEyes)); }

// Call it after `AddBlink`, once: the indices 1 to 3 follow purely from the order of appending.
void AddBigBodyShapes(MeshData& body) {
  // The span views a single eye for the length of the call. `kEyes` lists the left one first,
  // which makes it shape 1.
  for (const Vec3& eye : kEyes) body.blendShapes.push_back(Closing(body, std::span(&eye, 1)));
  // The belly swells forward and a little to the sides, most at the navel, nothing at the chest or the hips.
  BlendShape belly;
  for (uint32_t i = 0; i < body.vertices.size(); ++i) {
    const Vec3 p = body.vertices[i].position;
    // Falls in a straight line from 1 at height 1.1 to 0 at 0.92 and 1.28. At 1.19 it is 0.5,
    // which pushes a vertex 3 cm forwards instead of 6.
    const float rise = 1 - std::abs(p.y - 1.1f) / 0.18f;
    // The spine carries the lower trunk shells and the hoodie's pocket, so skin and cloth swell
    // together, while arms hanging at the same height are left alone. The size test covers meshes
    // with fewer skin entries than vertices.
    const bool trunk = i < body.skin.size() && body.skin[i].bones[0] == kSpine;
    if (rise <= 0 || !trunk || p.z < -0.02f) continue;
    belly.Add(i, Vec3(p.x * 0.12f, 0, 0.06f) * rise);
  }
  body.blendShapes.push_back(std::move(belly));
}

// Copies vertices and indices only: the result has no skin and no blend shapes, and stands in the
// rest pose.
MeshData Bust(const MeshData& whole) {
  constexpr float kShoulders = 1.3f;
  MeshData bust;
  // Maps old vertex numbers to new ones; -1 means not copied yet.
  std::vector<int> renumbered(whole.vertices.size(), -1);
  for (size_t i = 0; i + 2 < whole.indices.size(); i += 3) {
    const auto above = [&](size_t k) { return whole.vertices[whole.indices[i + k]].position.y > kShoulders; };
    // A triangle that crosses the line is dropped whole, so the lower edge follows the facets
    // rather than a straight cut.
    if (!above(0) || !above(1) || !above(2)) continue;
    for (size_t k = 0; k < 3; ++k) {
      const uint32_t old = whole.indices[i + k];
      // Shared corners are copied once. If the first kept triangle is 7, 9, 8, these become 0, 1,
      // 2, and a later 9 is written as 1 again.
      if (renumbered[old] < 0) {
        renumbered[old] = static_cast<int>(bust.vertices.size());
        bust.vertices.push_back(whole.vertices[old]);
      }
      bust.indices.push_back(static_cast<uint32_t>(renumbered[old]));
    }
  }
  return bust;
}

const MeshPtr& ShoppingBagMesh() {
  return Cached("shopping bag", [] {
    Shape s;
    const Color paper = Color::Hex(0xD9B98A);
    // Hanging from the hand: the handles meet at the origin, the bag below.
    s.Rounded({0.26f, 0.28f, 0.13f}, 0.012f, paper, 1).Move({0, -0.25f, 0});
    // Each band is 2 mm larger than what it wraps, so no two faces share a plane and flicker.
    s.Box({0.262f, 0.07f, 0.132f}, palette::kGreen).Move({0, -0.2f, 0});
    s.Box({0.08f, 0.04f, 0.134f}, palette::kCream).Move({0, -0.2f, 0});
    s.Tube({{-0.06f, -0.11f, 0.066f}, {-0.03f, -0.01f, 0.03f}, {0.03f, -0.01f, 0.03f}, {0.06f, -0.11f, 0.066f}}, 0.006f,
           paper.Shaded(0.8f), 4);
    s.Tube({{-0.06f, -0.11f, -0.066f}, {-0.03f, -0.01f, -0.03f}, {0.03f, -0.01f, -0.03f}, {0.06f, -0.11f, -0.066f}},
           0.006f, paper.Shaded(0.8f), 4);
    // Goods peeking out.
    s.Cylinder(0.035f, 0.1f, palette::kOrange, 8).Move({-0.06f, -0.14f, 0.01f});
    // Its top is at -0.06, 5 cm above the bag's rim at -0.11.
    s.Box({0.07f, 0.12f, 0.05f}, palette::kLeafGreen).Move({0.05f, -0.12f, -0.01f});
    return s.Finish();
  });
}

}  // namespace aisle::art
