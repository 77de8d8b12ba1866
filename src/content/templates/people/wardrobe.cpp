/*
 * Builds the body, clothes, faces and hair of a figure's model as a tree of named part objects,
 * and fills the component that lists those parts and their colours. `AddWardrobe` picks one
 * builder by model, and the builder makes its parts through a `Cutter`, which finds or adds
 * objects by path and gives them a `PartRenderer`. A renderer holds a function that takes
 * materials and a detail, fills in its own copy of the base outfit and has `art::Tailored` cut the
 * named pieces. Colours reach a part by slot number, so the materials handed to a renderer must
 * follow the slot order that its fit reads.
 */
#include "content/templates/people/wardrobe.h"

#include <algorithm>
#include <functional>
#include <string>

#include "content/art/kit/palette.h"
#include "content/art/people/body.h"
#include "platform/strings.h"

namespace aisle {
namespace {

using art::Outfit;
using Hair = Outfit::Hair;
using Top = Outfit::Top;
namespace piece = art::piece;

using Pieces = std::vector<std::string_view>;
/// Puts a part's materials into the outfit that its pieces are cut for.
using Fit = std::function<void(Outfit&, const CharacterMaterials&)>;

// A slot that the materials don't reach gives a neutral grey, so a part with too few materials, or
// none, can still be cut. With one material, slot 0 is its colour and slot 1 the grey.
Color M(const CharacterMaterials& materials, size_t slot) {
  return slot < materials.size() ? materials[slot].color : Color::Hex(0x9A9EA4);
}

// Pairs the two lists by position: the first name gets the first colour, and so on.
CharacterMaterials Named(std::initializer_list<const char*> names, std::initializer_list<uint32_t> colours) {
  CharacterMaterials list;
  auto colour = colours.begin();
  // The names drive the loop and the colours are read in step without a check, so there must be at
  // least as many colours as names. Extra colours would be dropped.
  for (const char* name : names) list.push_back({name, Color::Hex(*colour++)});
  return list;
}

/// The same colours a shade darker, for the fades and brows that go with hair.
CharacterMaterials Faded(const CharacterMaterials& colours) {
  // Order and count stay those of the source, so one index picks a hair colour and its matching
  // fade. "Blond" at index 0 gives "Blond fade" at index 0.
  CharacterMaterials fades;
  for (const CharacterMaterial& colour : colours) fades.push_back({colour.name + " fade", colour.color.Shaded(0.78f)});
  return fades;
}

// The colours of the customizers' enumerations, in their order.
const CharacterMaterials kBasicSkin = Named({"Pale", "Old", "Tanned", "White", "Black", "DarkBrown", "DarkerOld"},
                                            {0xF3D2BE, 0xE2B89A, 0xC98E64, 0xF6DCCB, 0x5E3B28, 0x7B4E33, 0xA9785A});
// Serves the woman's face and her body alike, so the same index in both lists gives a head that
// matches the neck and hands.
const CharacterMaterials kWomanSkin = Named({"Pink", "Black", "White", "Tanned", "Pale", "Brown"},
                                            {0xF1C7B4, 0x5A3825, 0xF5DACA, 0xC48C63, 0xF0D4C0, 0x8A5A3C});
const CharacterMaterials kManSkin =
    Named({"SkinA", "SkinB", "SkinC", "SkinD", "SkinE"}, {0xF2D0BA, 0xD9A77F, 0xB57B55, 0x80533A, 0x5B3A27});
const CharacterMaterials kBasicHair =
    Named({"Blond", "White", "Dark", "Red", "Brown"}, {0xE3C27A, 0xDCDAD5, 0x2B2220, 0xA9482A, 0x6B4428});
const CharacterMaterials kManHair =
    Named({"Blond", "Brown", "Gray", "Brunete", "Black"}, {0xD9B771, 0x6A4427, 0x9C9893, 0x3E2A1E, 0x1E1A19});
const CharacterMaterials kBasicEyes = Named({"Brown", "Blue", "Green", "Black", "DarkBlue", "LightBrown"},
                                            {0x5A3A22, 0x3F7FC1, 0x4E8A4A, 0x1C1C1C, 0x23407A, 0x9A7250});
const CharacterMaterials kManEyes = Named({"Brown", "Blue", "Green", "Black", "Gray", "LightBrown"},
                                          {0x5A3A22, 0x3F7FC1, 0x4E8A4A, 0x1C1C1C, 0x7D8690, 0x9A7250});
const CharacterMaterials kBasicTop =
    Named({"WhiteBlue", "Blue", "Grey", "WhitePurple"}, {0xDCE8F4, 0x3E6FB0, 0x8E949A, 0xE6DDF0});
const CharacterMaterials kBasicBottom =
    Named({"White", "Gray", "Blue", "Purple"}, {0xEDEBE6, 0x6C7177, 0x34507E, 0x5E4A86});
const CharacterMaterials kWomanCloth = Named({"Blue", "Black", "Gray", "LightGray", "Red", "White"},
                                             {0x3C64A8, 0x2A2C30, 0x7C8187, 0xC4C8CC, 0xC2403A, 0xF1EFEA});
const CharacterMaterials kWomanShirt = Named({"Blue", "Black", "Gray", "LightBlue", "Red", "White"},
                                             {0x2F56A0, 0x2A2C30, 0x8A8F95, 0xA9CBE8, 0xB8352F, 0xF4F2EE});
// Jacket, waistcoat and trousers each get a copy of this list, so equal indices make a matching
// suit.
const CharacterMaterials kSuit =
    Named({"Black", "Charcoal", "Navy", "Grey", "LightGray", "White", "Vintage", "Blue", "Tan", "Brown"},
          {0x222326, 0x3B3E44, 0x243452, 0x70757C, 0xB9BCC0, 0xEFEDE8, 0x7A5E48, 0x3D5E9A, 0xC2A27A, 0x6B4A33});
const CharacterMaterials kSuitShirt =
    Named({"Black", "Charcoal", "Navy", "Grey", "LightGray", "White", "LightBlue", "Blue"},
          {0x25262A, 0x45484E, 0x2B3B5C, 0x8A8F95, 0xD7DADC, 0xF6F5F1, 0xBBD5EE, 0x4F77B8});
const CharacterMaterials kTies =
    Named({"Black", "White", "Blue", "RedBlue", "Red", "BlueB", "Purple", "LightBlue", "Gray", "Brown"},
          {0x1E1E20, 0xF2F0EC, 0x3557A0, 0x7C3350, 0xB8302E, 0x2A4C8E, 0x6A3C8C, 0x8DB8E0, 0x85898E, 0x6D4A32});
const CharacterMaterials kHandkerchiefs = Named({"Black", "White", "Gray", "Purple", "Red", "Blue"},
                                                {0x222326, 0xF6F5F1, 0x9A9EA4, 0x7B4C9A, 0xC6393A, 0x3E6FC0});
const CharacterMaterials kShoes =
    Named({"Black", "Brown", "RedBrown", "White"}, {0x1E1E20, 0x5C3B26, 0x7A3424, 0xEDEBE6});
// Unlike the lists of alternatives, this one mixes two uses: a frame and two lenses. The fit of
// the glasses reads the frame from slot 0 and the lens from slot 1, so a pair needs two of these
// at once.
const CharacterMaterials kGlass = Named({"Frame", "Clear", "Sun"}, {0x1F2B26, 0xDDEAF2, 0x2A2F36});
// Tones of the street, for the urban man, the big man and the giant.
const CharacterMaterials kStreetTops =
    Named({"V1", "V2", "V3", "V4", "V5", "V6"}, {0xD8553F, 0x3A7F6B, 0xE7B43F, 0x5160A8, 0xEDE7DC, 0x9A5AA0});
const CharacterMaterials kStreetVests =
    Named({"V1", "V2", "V3", "V4", "V5", "V6"}, {0xF2EEE6, 0x2E3036, 0xC43F4A, 0x4E9BD4, 0x7DAF4E, 0xF08A3C});
const CharacterMaterials kDenim =
    Named({"V1", "V2", "V3", "V4", "V5"}, {0x35507E, 0x222A3A, 0x6E8BB4, 0x5E5A52, 0xB59A72});
const CharacterMaterials kCaps =
    Named({"V1", "V2", "V3", "V4", "V5"}, {0xC2403A, 0x2E3036, 0x3E6FB0, 0xE7B43F, 0xEDE7DC});

// The position is the letter in the object's name: index 1 is the pony tail, under "Hair/HairB".
// Reordering changes which cut a stored index or letter stands for. The loop in `BasicModel`
// writes to arrays of five by this index, so a sixth type needs a sixth entry in each of them.
constexpr std::array kBasicHairTypes{Hair::Medium, Hair::PonyTail, Hair::FrenchRoll, Hair::Short, Hair::Bun};
constexpr std::array kWomanHairTypes{Hair::Long, Hair::PonyTail, Hair::FrenchRoll, Hair::Medium, Hair::Bun};
// Nine types, one for each letter in `kLetters` and each hair list that `SuitedHead` fills. All
// three have to grow together.
constexpr std::array kManHairTypes{Hair::Short,  Hair::Side, Hair::Bald, Hair::Quiff,   Hair::Receding,
                                   Hair::Medium, Hair::Crew, Hair::Bun,  Hair::PonyTail};
constexpr const char* kLetters = "ABCDEFGHI";

// The index must be below 9, the number of letters; nothing checks it.
std::string Letter(size_t index) { return std::string(1, kLetters[index]); }

/// Cuts the part objects of one model.
class Cutter {
 public:
  // The girth goes into the base outfit before any part is made, so body and clothes of one model
  // are cut to the same build and fit over each other.
  Cutter(SceneObject& model, art::Model kind) : m_Model(model), m_Kind(kind) { m_Base.girth = BuildOf(kind).girth; }

  Outfit& Base() { return m_Base; }

  /// The object at `path` below the model, made with what is missing above it.
  SceneObject& Node(std::string_view path) {
    // Walks down one name at a time, reusing a child of that name or adding it. For "Hair/HairA"
    // the first turn takes "Hair" (0 to 4), the second starts at 5 and takes "HairA", and then
    // `from` is 11, past the size of 10, which ends the loop.
    SceneObject* at = &m_Model;
    size_t from = 0;
    while (from <= path.size()) {
      // `find` gives `npos` when no slash is left; the minimum turns that into the end of the
      // path, so the last name needs no case of its own.
      const size_t slash = std::min(path.find('/', from), path.size());
      const std::string name(path.substr(from, slash - from));
      SceneObject* next = nullptr;
      for (SceneObject* child : at->Children()) {
        // There is no early exit, so among siblings of the same name the last one wins.
        if (child->Name() == name) next = child;
      }
      // Makes the call repeatable: asking for the same path again returns the object made the
      // first time. The builders count on this when they call `Piece` and then `Node` for the
      // parent.
      at = next ? next : &at->AddChild(name);
      from = slash + 1;
    }
    return *at;
  }

  /// A renderer of the part at `path`, named `name`, cut from those pieces.
  PartRenderer& Piece(std::string_view path, std::string_view name, Pieces pieces, Fit fit, int level = -1) {
    // An empty name puts the renderer on the object at `path` itself; otherwise it goes on a
    // child, and the object at `path` stays a plain parent that can be switched on and off.
    // Calling twice with the same path and name would add a second renderer to the same object.
    SceneObject& part = name.empty() ? Node(path) : Node(Concat(path, '/', name));
    auto& renderer = part.Add<PartRenderer>();
    // The key is built from model, path and name, so it is equal for the same part of two figures
    // of one model and differs between models, which have different girths. Neither the pieces nor
    // the fit are in it: two parts with different shapes need different paths or names.
    renderer.m_Geometry = Concat("person ", static_cast<int>(m_Kind), ' ', path, '/', name);
    renderer.m_Level = level;
    // A part of a coarser level is cut at least that coarsely, whichever mesh it goes into.
    const auto coarsest = static_cast<FigureDetail>(std::clamp(level, 0, kFigureDetails - 1));
    // Everything is captured by value because the function outlives the `Cutter`, which is a local
    // of `AddWardrobe`. The pieces are still string views, so they must name constants such as
    // those in `art::piece`, not temporary strings. The base outfit is the one at this moment;
    // later changes to it don't reach this part.
    renderer.m_Build = [base = m_Base, pieces = std::move(pieces), fit = std::move(fit), coarsest](
                           const CharacterMaterials& materials, FigureDetail detail) {
      // Each call starts from a fresh copy, so nothing that one set of materials wrote is left for
      // the next.
      Outfit outfit = base;
      // Parts with a fixed material, such as the apron and the belt, pass no fit; calling an empty
      // `std::function` would throw.
      if (fit) fit(outfit, materials);
      // A larger detail is a coarser one, so the maximum keeps the coarser of the two. A part of
      // level 2 asked for at detail 0 is cut at 2; the default level of -1 clamps to 0 and leaves
      // the choice to the caller.
      return art::Tailored(outfit, pieces, std::max(detail, coarsest));
    };
    return renderer;
  }

  /// Shown or not from the start.
  PartGroup Group(std::initializer_list<SceneObject*> parts) { return {parts.begin(), parts.end()}; }

 private:
  SceneObject& m_Model;
  art::Model m_Kind;
  Outfit m_Base;
};

// Legs have a colour of their own in the outfit, so both are set here, or bare legs would keep the
// default while the rest changed.
void Skin(Outfit& o, const CharacterMaterials& m) { o.skin = o.legs = M(m, 0); }

/// A face with its features, and the skin of neck and hands under the same material.
SceneObject& AddFace(Cutter& cut, const std::string& path, int face, const char* headName, const char* skinName) {
  // The face index is captured and chooses the shape, while the materials only bring the skin
  // colour.
  cut.Piece(path, headName, {piece::kHead}, [face](Outfit& o, const CharacterMaterials& m) {
    o.face = face;
    Skin(o, m);
  });
  // Null for a model whose neck and hands are a separate part, like the woman's "Body". Otherwise
  // head and skin are two renderers under one face object, so switching that object takes both.
  if (skinName) cut.Piece(path, skinName, {piece::kSkin}, Skin);
  return cut.Node(path);
}

void AddApron(Cutter& cut, bool uniform) {
  // Every model gets the apron object, in uniform or not; only its active state differs. The green
  // is set directly, as there is no list to choose it from.
  cut.Piece("Apron", "Mesh", {piece::kApron}, nullptr).SetMaterial({"Store green", palette::kGreen});
  cut.Node("Apron").SetActive(uniform);
}

void BasicModel(SceneObject& model, Cutter& cut) {
  auto& list = model.Add<MaterialsList>();
  // Both lists are filled in the same turn, so one index gives a face and the head inside it.
  for (int face = 0; face < 5; ++face) {
    const std::string path = "Faces/Face" + Letter(static_cast<size_t>(face));
    list.faceType.emplace_back(&AddFace(cut, path, face, "Head", "Skin"));
    list.faceMorphObject.emplace_back(&cut.Node(path + "/Head"));
  }
  list.skin_Materials = kBasicSkin;
  cut.Piece("Eyes", "Mesh", {piece::kEyes}, [](Outfit& o, const CharacterMaterials& m) { o.eyes = M(m, 0); });
  list.eyes_Object = &cut.Node("Eyes");
  list.eyeColors = kBasicEyes;
  cut.Piece("Top", "Mesh", {piece::kTop}, [](Outfit& o, const CharacterMaterials& m) {
    o.top = Top::TShirt;
    o.topColor = M(m, 0);
  });
  list.TopObject = &cut.Node("Top");
  list.TopMaterials = kBasicTop;
  cut.Piece("Bottom", "Mesh", {piece::kTrousers},
            [](Outfit& o, const CharacterMaterials& m) { o.bottomColor = M(m, 0); });
  list.BottomObject = &cut.Node("Bottom");
  list.BottomMaterials = kBasicBottom;
  // The component gets neither an object nor colours for these shoes, so they are given the brown
  // at index 1 of `kShoes` right here.
  cut.Piece("Shoes", "Mesh", {piece::kShoeL, piece::kShoeR},
            [](Outfit& o, const CharacterMaterials& m) { o.shoes = M(m, 0); })
      .SetMaterial(kShoes[1]);
  // These arrays of pointers let one loop fill fields that are named letter by letter. They must
  // keep the order A to E, as entry k goes with hair type k.
  CharacterMaterials* colours[] = {&list.hairA_Materials, &list.hairB_Materials, &list.hairC_Materials,
                                   &list.hairD_Materials, &list.hairE_Materials};
  CharacterMaterials* fades[] = {&list.hairA_FadeMaterials, &list.hairB_FadeMaterials, &list.hairC_FadeMaterials,
                                 &list.hairD_FadeMaterials, &list.hairE_FadeMaterials};
  Ref<SceneObject>* fadeObjects[] = {&list.HairA_FadeObject, &list.HairB_FadeObject, &list.HairC_FadeObject,
                                     &list.HairD_FadeObject, &list.HairE_FadeObject};
  for (size_t k = 0; k < kBasicHairTypes.size(); ++k) {
    const std::string path = "Hair/Hair" + Letter(k);
    const Hair type = kBasicHairTypes[k];
    // Hair and brows are separate renderers here, each with its own slot 0. That is why this model
    // needs fade lists and fade objects beside the hair itself.
    cut.Piece(path, "Mesh", {piece::kHair}, [type](Outfit& o, const CharacterMaterials& m) {
      o.hair = type;
      o.hairColor = M(m, 0);
    });
    // The fade overlay: the brows and the hairline's shadow.
    cut.Piece(path, "Hair" + Letter(k) + "_Fade", {piece::kBrows},
              [](Outfit& o, const CharacterMaterials& m) { o.brows = M(m, 0); });
    list.hairMainObjects.emplace_back(&cut.Node(path));
    *fadeObjects[k] = &cut.Node(path + "/Hair" + Letter(k) + "_Fade");
    *colours[k] = kBasicHair;
    *fades[k] = Faded(kBasicHair);
  }
}

void WomanModel(SceneObject& model, Cutter& cut) {
  auto& list = model.Add<BWomanMaterialsList>();
  for (int face = 0; face < 5; ++face) {
    const std::string path = "Faces/Face" + Letter(static_cast<size_t>(face));
    list.faceType.emplace_back(&AddFace(cut, path, face, "Head", nullptr));
    list.faceMorphObject.emplace_back(&cut.Node(path + "/Head"));
  }
  // Neck, hands and legs are shared by all five faces, so face, body and legs each need the same
  // skin material to match.
  cut.Piece("Body", "Mesh", {piece::kSkin}, Skin);
  list.bodyObject = &cut.Node("Body");
  cut.Piece("Legs", "Mesh", {piece::kLegs}, Skin);
  list.legsObject = &cut.Node("Legs");
  cut.Piece("Eyes", "Mesh", {piece::kEyes}, [](Outfit& o, const CharacterMaterials& m) { o.eyes = M(m, 0); });
  list.eyes_Object = &cut.Node("Eyes");
  cut.Piece("Shoes", "Mesh", {piece::kShoeL, piece::kShoeR},
            [](Outfit& o, const CharacterMaterials& m) { o.shoes = M(m, 0); });
  list.shoesObject = &cut.Node("Shoes");
  cut.Piece("Tops/Shirt", "Mesh", {piece::kTop}, [](Outfit& o, const CharacterMaterials& m) {
    o.top = Top::Shirt;
    o.topColor = M(m, 0);
  });
  // One renderer with two materials: slot 0 colours the jacket, slot 1 the shirt beneath it. Given
  // the jacket alone, the shirt would come out in the fallback grey of `M`.
  cut.Piece("Tops/Jacket", "Mesh", {piece::kTop, piece::kShirt}, [](Outfit& o, const CharacterMaterials& m) {
    o.top = Top::OpenJacket;
    o.topColor = M(m, 0);
    o.shirtColor = M(m, 1);
  });
  // The order is the index of the top: 0 is the shirt, 1 the jacket. The two take different
  // numbers of materials, so a swap here must be matched wherever materials are chosen by that
  // index.
  list.TopObjects = cut.Group({&cut.Node("Tops/Shirt"), &cut.Node("Tops/Jacket")});
  cut.Piece("Bottoms/Skirt", "Mesh", {piece::kSkirt},
            [](Outfit& o, const CharacterMaterials& m) { o.bottomColor = M(m, 0); });
  cut.Piece("Bottoms/Pants", "Mesh", {piece::kTrousers},
            [](Outfit& o, const CharacterMaterials& m) { o.bottomColor = M(m, 0); });
  // Index 0 is the skirt and 1 the trousers.
  list.BottomObjects = cut.Group({&cut.Node("Bottoms/Skirt"), &cut.Node("Bottoms/Pants")});
  for (size_t k = 0; k < kWomanHairTypes.size(); ++k) {
    const std::string path = "Hair/Hair" + Letter(k);
    const Hair type = kWomanHairTypes[k];
    // Its fade is the brows; its colour the hair.
    cut.Piece(path, "Hair" + Letter(k) + "_0", {piece::kBrows, piece::kHair},
              [type](Outfit& o, const CharacterMaterials& m) {
                o.hair = type;
                o.brows = M(m, 0);
                o.hairColor = M(m, 1);
              });
    list.hairMainObjects.emplace_back(&cut.Node(path));
  }
  list.body_Materials = list.face_Materials = kWomanSkin;
  list.eyeColors = kBasicEyes;
  list.JacketMaterials = list.SkirtMaterials = list.PantsMaterials = list.ShoesMaterials = kWomanCloth;
  list.ShirtMaterials = kWomanShirt;
  list.hairA_Materials = list.hairB_Materials = list.hairC_Materials = list.hairD_Materials = kBasicHair;
  list.hairA_FadeMaterials = list.hairB_FadeMaterials = list.hairC_FadeMaterials = list.hairD_FadeMaterials =
      Faded(kBasicHair);
}

/// The suited man's faces, glasses, eyes and haircuts.
void SuitedHead(BmanAssetsList& list, Cutter& cut) {
  // Takes a pointer to a colour field of the outfit and returns a fit that writes slot 0 into it.
  auto colour = [](Color Outfit::*field) {
    return [field](Outfit& o, const CharacterMaterials& m) { o.*field = M(m, 0); };
  };
  for (int face = 0; face < 5; ++face) {
    const std::string path = "Faces/Face" + Letter(static_cast<size_t>(face));
    list.FaceObjects.emplace_back(&AddFace(cut, path, face, "FHead", "FSkin"));
    // Glasses are cut once for each face, with the same face index, so that they sit on that face.
    // Entry k of the glasses belongs with entry k of the faces, and only that pair should be shown
    // together.
    cut.Piece("Glasses/Glasses" + Letter(static_cast<size_t>(face)), "Mesh", {piece::kGlasses},
              [face](Outfit& o, const CharacterMaterials& m) {
                o.face = face;
                o.frame = M(m, 0);
                o.lens = M(m, 1);
              });
    list.GlassesObjects.emplace_back(&cut.Node("Glasses/Glasses" + Letter(static_cast<size_t>(face))));
  }
  cut.Piece("EyeObj", "Mesh", {piece::kEyes}, colour(&Outfit::eyes));
  list.EyeObj = &cut.Node("EyeObj");
  CharacterMaterials* hairs[] = {&list.HairA_Materials, &list.HairB_Materials, &list.HairC_Materials,
                                 &list.HairD_Materials, &list.HairE_Materials, &list.HairF_Materials,
                                 &list.HairG_Materials, &list.HairH_Materials, &list.HairI_Materials};
  for (size_t k = 0; k < kManHairTypes.size(); ++k) {
    const std::string path = "Hair/Hair" + Letter(k);
    const Hair type = kManHairTypes[k];
    // Brows are cut with the hair, so they are present under every haircut, the bald one at index
    // 2 ("HairC") included.
    cut.Piece(path, "Mesh", {piece::kHair, piece::kBrows}, [type](Outfit& o, const CharacterMaterials& m) {
      o.hair = type;
      o.hairColor = M(m, 0);
      // The brows are derived from the hair's own slot, a little darker, so this model needs no
      // fade materials.
      o.brows = M(m, 0).Shaded(0.8f);
    });
    list.HairObjects.emplace_back(&cut.Node(path));
    *hairs[k] = kManHair;
  }
}

void SuitedModel(SceneObject& model, Cutter& cut) {
  auto& list = model.Add<BmanAssetsList>();
  // Makes a garment whose only slot goes to `field`. `top` is not what the part is but what it is
  // worn with: the same piece is cut differently under an open jacket, under a closed one or over
  // a plain shirt.
  auto cloth = [&](const char* name, Pieces pieces, Top top, bool waistcoat, Color Outfit::*field) {
    cut.Piece(name, "Mesh", std::move(pieces), [top, waistcoat, field](Outfit& o, const CharacterMaterials& m) {
      o.top = top;
      // The outfit is given a waistcoat so that the part is cut for wearing one. Its colour is
      // fixed because slot 0 is already spoken for.
      if (waistcoat) o.waistcoat = Color::Hex(0x3B3E44);
      o.*field = M(m, 0);
    });
    return Ref<SceneObject>(&cut.Node(name));
  };
  SuitedHead(list, cut);
  // Jacket and shirt come as pairs cut for the same `Top`. Mixing the open jacket with the closed
  // one's shirt would combine parts cut for different outfits.
  list.OpenJacketObj = cloth("OpenJacketObj", {piece::kTop}, Top::OpenJacket, false, &Outfit::topColor);
  list.OpenShirtObj = cloth("OpenShirtObj", {piece::kShirt}, Top::OpenJacket, false, &Outfit::shirtColor);
  list.ClosedJacketObj = cloth("ClosedJacketObj", {piece::kTop}, Top::Jacket, false, &Outfit::topColor);
  list.ClosedShirtObj = cloth("ClosedShirtObj", {piece::kShirt}, Top::Jacket, false, &Outfit::shirtColor);
  list.ShirtObj = cloth("ShirtObj", {piece::kTop}, Top::Shirt, false, &Outfit::topColor);
  list.ShirtWObj = cut.Node("ShirtWObj");
  // Two pieces make up this shirt, and they read different colour fields. Both get slot 0, so the
  // shirt is of one colour.
  cut.Piece("ShirtWObj", "Mesh", {piece::kTop, piece::kWaistcoatShirt}, [](Outfit& o, const CharacterMaterials& m) {
    o.top = Top::Shirt;
    o.waistcoat = Color::Hex(0x3B3E44);
    o.topColor = o.shirtColor = M(m, 0);
  });
  // Not made with `cloth`, because here the waistcoat's own colour comes from slot 0.
  auto waistcoat = [&](const char* name, Top top) {
    cut.Piece(name, "Mesh", {piece::kWaistcoat}, [top](Outfit& o, const CharacterMaterials& m) {
      o.top = top;
      o.waistcoat = M(m, 0);
    });
    return Ref<SceneObject>(&cut.Node(name));
  };
  // Three cuts of the one garment: over the shirt alone, under a closed jacket and under an open
  // one.
  list.WaistcoatObj = waistcoat("WaistcoatObj", Top::Shirt);
  list.ClosedWaistcoatObj = waistcoat("ClosedWaistcoatObj", Top::Jacket);
  list.OpenWaistcoatObj = waistcoat("OpenWaistcoatObj", Top::OpenJacket);
  list.TieObj = cloth("TieObj", {piece::kTie}, Top::Shirt, false, &Outfit::tie);
  // The arguments, not the names, tell what a tie goes with: this short one is cut for a shirt
  // with a waistcoat, and `ClosedTieObj` for an open jacket.
  list.OpenTieWObj = cloth("OpenTieWObj", {piece::kShortTie}, Top::Shirt, true, &Outfit::tie);
  list.ClosedTieObj = cloth("ClosedTieObj", {piece::kShortTie}, Top::OpenJacket, false, &Outfit::tie);
  list.ButterflyTieObj = cloth("ButterflyTieObj", {piece::kBow}, Top::Shirt, false, &Outfit::tie);
  list.PantsObj = cloth("PantsObj", {piece::kTrousers}, Top::Shirt, false, &Outfit::bottomColor);
  list.PantsLoopsObj = cloth("PantsLoopsObj", {piece::kLoops}, Top::Shirt, false, &Outfit::bottomColor);
  cut.Piece("BeltObj", "Mesh", {piece::kBelt}, nullptr).SetMaterial({"Leather", Color::Hex(0x2B1F18)});
  list.BeltObj = &cut.Node("BeltObj");
  list.ShoesObj = cloth("ShoesObj", {piece::kShoeL, piece::kShoeR}, Top::Shirt, false, &Outfit::shoes);
  // The handkerchief follows the jacket it sits on, so there is one for each jacket cut.
  list.OpenHandkerchiefObj =
      cloth("OpenHandkerchiefObj", {piece::kHandkerchief}, Top::OpenJacket, false, &Outfit::handkerchief);
  list.ClosedHandkerchiefObj =
      cloth("ClosedHandkerchiefObj", {piece::kHandkerchief}, Top::Jacket, false, &Outfit::handkerchief);
  list.Eye_Materials = kManEyes;
  list.Skin_Materials = kManSkin;
  list.Glass_Materials = kGlass;
  list.JacketMaterials = list.WaistcoatMaterials = list.PantsMaterials = kSuit;
  list.ShirtMaterials = kSuitShirt;
  list.TieMaterials = kTies;
  list.ShoesMaterials = kShoes;
  list.HandkerchiefMaterials = kHandkerchiefs;
}

void BigGuyModel(SceneObject& model, Cutter& cut) {
  auto& list = model.Add<BigGuy_AssetsList>();
  // One mesh of skin and shorts; the head has a short crop and a full beard.
  cut.Piece("BodyObject", "Mesh",
            {piece::kSkin, piece::kTorso, piece::kHead, piece::kEyes, piece::kBrows, piece::kBeard, piece::kHair,
             piece::kLegs, piece::kShorts, piece::kShoeL, piece::kShoeR},
            [](Outfit& o, const CharacterMaterials& m) {
              // Slot 0 is the skin and slot 1 the shorts. Face, hair, beard and shoes are fixed in
              // the fit, so no material changes them.
              Skin(o, m);
              o.bottomColor = M(m, 1);
              o.face = 2;
              o.hair = Hair::Crew;
              o.hairColor = o.brows = Color::Hex(0x3A2A20);
              o.shoes = Color::Hex(0xEDEBE6);
            });
  list.BodyObject = &cut.Node("BodyObject");
  cut.Piece("ShirtObject", "Mesh", {piece::kTop}, [](Outfit& o, const CharacterMaterials& m) {
    o.top = Top::TShirt;
    o.topColor = M(m, 0);
  });
  list.ShirtObject = &cut.Node("ShirtObject");
  list.SkinMaterials = Named({"V1", "V2"}, {0xE2B89A, 0x7B4E33});
  list.ClothesMaterials = Named({"V1", "V2"}, {0x3A7F6B, 0xE7B43F});
}

// Sets only colours on the component, no part objects. The parts are told apart by their paths and
// names alone, so treat these strings as part of the interface when renaming.
void GiantModel(SceneObject& model, Cutter& cut) {
  auto& list = model.Add<GiantMan_AssetsList>();
  auto top = [](Top kind) {
    return [kind](Outfit& o, const CharacterMaterials& m) {
      o.top = kind;
      o.topColor = M(m, 0);
    };
  };
  cut.Piece("Giant_GRP/Tshirt", "Tshirt_Mesh", {piece::kTop}, top(Top::TShirt));
  cut.Piece("Giant_GRP/TankTop", "TankTop_Mesh", {piece::kTop}, top(Top::TankTop));
  cut.Piece("Giant_GRP/Trousers", "Trousers_Mesh", {piece::kTrousers},
            [](Outfit& o, const CharacterMaterials& m) { o.bottomColor = M(m, 0); });
  // Torso, arms, legs and feet are separate parts, so skin that a garment or sneaker covers can be
  // switched off by itself. They all read skin from their own slot 0 and match only if given
  // matching materials.
  cut.Piece("Giant_GRP/Giant_Body_Sections/Torso", "Torso_Mesh", {piece::kTorso}, Skin);
  cut.Piece("Giant_GRP/Giant_Body_Sections/Arms", "Arms_Mesh", {piece::kSkin}, Skin);
  cut.Piece("Giant_GRP/Giant_Body_Sections/Legs", "Legs_Mesh", {piece::kLegs}, Skin);
  cut.Piece("Giant_GRP/Sneakers_L", "Sneakers_L_Mesh", {piece::kShoeL},
            [](Outfit& o, const CharacterMaterials& m) { o.shoes = M(m, 0); });
  cut.Piece("Giant_GRP/Sneakers_R", "Sneakers_R_Mesh", {piece::kShoeR},
            [](Outfit& o, const CharacterMaterials& m) { o.shoes = M(m, 0); });
  cut.Piece("Giant_GRP/Giant_Body_Sections/Foot_L", "Foot_L_Mesh", {piece::kFootL}, Skin);
  cut.Piece("Giant_GRP/Giant_Body_Sections/Foot_R", "Foot_R_Mesh", {piece::kFootR}, Skin);
  // Head V1 has short hair and a shaven chin, V2 a bald head and a full beard.
  cut.Piece("Giant_GRP/Giant_Body_Sections/V1/Head_V1", "Head_V1_Mesh",
            {piece::kHead, piece::kEyes, piece::kBrows, piece::kHair}, [](Outfit& o, const CharacterMaterials& m) {
              Skin(o, m);
              o.hair = Hair::Short;
              o.hairColor = o.brows = Color::Hex(0x6A4427);
            });
  cut.Piece("Giant_GRP/Giant_Body_Sections/V2/Head_V2", "Head_V2_Mesh",
            {piece::kHead, piece::kEyes, piece::kBrows, piece::kBeard, piece::kHair},
            [](Outfit& o, const CharacterMaterials& m) {
              Skin(o, m);
              o.face = 2;
              o.eyes = Color::Hex(0x3F7FC1);
              // The hair piece is still cut for the bald head; the type decides its shape.
              o.hair = Hair::Bald;
              o.hairColor = o.brows = Color::Hex(0x8A5A2E);
            });
  list.BodyMaterials = Named({"BodyV1", "BodyV2"}, {0xE8BFA0, 0x9A6A48});
  list.LowerBodyMaterials = Named({"V1", "V2", "V3", "V4"}, {0x35507E, 0x2E3036, 0xB59A72, 0x8E949A});
  // Legs V2 are sunburnt.
  list.LegsMaterials = Named({"LegsV1", "LegsV2"}, {0xE8BFA0, 0xE49C7E});
  list.TshirtMaterials =
      Named({"TshirtV1", "TshirtV2", "TshirtV3", "TshirtV4"}, {0xD8553F, 0x3A7F6B, 0x5160A8, 0xEDE7DC});
  list.TankTopMaterials =
      Named({"TankTopV1", "TankTopV2", "TankTopV3", "TankTopV4"}, {0xF2EEE6, 0x2E3036, 0xE7B43F, 0x9A5AA0});
}

void UrbanModel(SceneObject& model, Cutter& cut) {
  auto& list = model.Add<UrbanGuy_AssetsList>();
  // Four levels of detail each: 0 near, 1 far, 2 distant; 3, coarser still, is kept for a smaller screen.
  auto levels = [&](const std::string& path, const std::string& prefix, Pieces pieces, const Fit& fit) {
    // The level goes in twice: as the end of the name and as the coarsest cut allowed.
    // "Geo/Hoodie" gets "Hoodie_LOD0" to "Hoodie_LOD3", with levels 0 to 3. Pieces and fit are
    // copied in each turn, as all four renderers need their own.
    for (int level = 0; level < 4; ++level) cut.Piece(path, prefix + std::to_string(level), pieces, fit, level);
  };
  auto top = [](Top kind) {
    return [kind](Outfit& o, const CharacterMaterials& m) {
      o.top = kind;
      o.topColor = M(m, 0);
    };
  };
  levels("Geo/Hoodie", "Hoodie_LOD", {piece::kTop}, top(Top::Hoodie));
  levels("Geo/TankTop", "TankTop_LOD", {piece::kTop}, top(Top::TankTop));
  // Shared by the torso and the exposed body, so both read skin from slot 0 and trousers from slot
  // 1 and can be given the same materials.
  const Fit body = [](Outfit& o, const CharacterMaterials& m) {
    Skin(o, m);
    o.bottomColor = M(m, 1);
  };
  levels("Geo/Body_ToHide", "Body_ToHide_LOD", {piece::kTorso}, body);
  auto cap = [](Outfit::Hat hat) {
    return [hat](Outfit& o, const CharacterMaterials& m) {
      o.hat = hat;
      o.hatColor = M(m, 0);
    };
  };
  // The two hats differ only in how they are worn, and both take their colour from slot 0.
  levels("Geo/BaseballHat", "BaseballHat_LOD", {piece::kHat}, cap(Outfit::Hat::Cap));
  levels("Geo/BaseballHat_Flipped", "BaseballHat_Flipped_LOD", {piece::kHat}, cap(Outfit::Hat::CapBackwards));
  levels("Geo/Body_B_Exposed", "Body_Exposed_B_LOD",
         {piece::kSkin, piece::kHead, piece::kEyes, piece::kBrows, piece::kHair, piece::kTrousers, piece::kShoeL,
          piece::kShoeR},
         [body](Outfit& o, const CharacterMaterials& m) {
           // Runs the shared fit first and then adds what no material chooses: hair, brows and
           // shoes.
           body(o, m);
           o.hair = Hair::Side;
           o.hairColor = o.brows = Color::Hex(0x2B2220);
           o.shoes = Color::Hex(0xEDEBE6);
         });
  list.BodyMaterials = Named({"V1", "V2", "V3", "V4", "V5"}, {0xF3D2BE, 0xD9A77F, 0xB57B55, 0x80533A, 0x5B3A27});
  list.TrousersMaterials = kDenim;
  list.TankTopMaterials = kStreetVests;
  list.HoodieMaterials = kStreetTops;
  list.HatMaterials = kCaps;
}

}  // namespace

// The `Cutter` reads the girth from here for every part, so changing a number recuts that model's
// body and clothes together.
FigureBuild BuildOf(art::Model model) {
  switch (model) {
    case art::Model::Basic:
      return {0.98f, 1.0f};
    case art::Model::Woman:
      return {0.94f, 0.94f};
    case art::Model::SuitedMan:
      return {1.03f, 1.07f};
    case art::Model::BigGuy:
      return {0.99f, 1.3f};
    case art::Model::Giant:
      return {1.14f, 1.18f};
    case art::Model::UrbanGuy:
      return {1.01f, 0.9f};  // Lanky.
  }
  // Reached only by a value outside the enumeration. With no `default` in the switch, compilers
  // that check enumerations can point out a model that has no case.
  return {};
}

CharacterCustomizer& AddWardrobe(SceneObject& model, art::Model kind, bool uniform, FigureBody& body) {
  Cutter cut(model, kind);
  // Stays null unless a case sets it, and it is dereferenced after the switch. `kind` must
  // therefore be one of the six models, and a new model needs a case here as well as in `BuildOf`.
  CharacterCustomizer* customizer = nullptr;
  switch (kind) {
    case art::Model::Basic:
      // The builder runs before the customizer is added, here and in the other cases, so the list
      // of parts and colours already stands complete on the same object by then.
      BasicModel(model, cut);
      customizer = &model.Add<CharacterCustomize>();
      break;
    case art::Model::Woman:
      WomanModel(model, cut);
      customizer = &model.Add<BWomanCustomise>();
      break;
    case art::Model::SuitedMan:
      SuitedModel(model, cut);
      customizer = &model.Add<BmanCustomize>();
      break;
    case art::Model::BigGuy:
      BigGuyModel(model, cut);
      customizer = &model.Add<BigGuy_CharCustomize>();
      break;
    case art::Model::Giant:
      GiantModel(model, cut);
      customizer = &model.Add<GiantMan_CharacterCustomize>();
      break;
    case art::Model::UrbanGuy:
      UrbanModel(model, cut);
      customizer = &model.Add<UrbanGuy_CharacterCustomize>();
      break;
  }
  // Comes after the switch because the apron is the one part that all models share; it is cut to
  // the girth of the model at hand.
  AddApron(cut, uniform);
  // The body is linked by its address, not copied, so pass the figure's own body and not a
  // temporary.
  customizer->m_Body = &body;
  return *customizer;
}

}  // namespace aisle
