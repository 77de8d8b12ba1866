/*
 * Dresses character models from lists of choice numbers, by showing the chosen parts and giving
 * them materials. A model's Customize unpacks its list into the arguments of charCustomize. That
 * finds the assets list on its own object, checks the indices with Within before it changes any
 * part, and hands the outcome to Applied, which stores the choices and merges the body.
 * CharacterSpawner gives a new copy its first list, and CharacterRedress fetches another when its
 * object is enabled again.
 */
#include "core/people/character_customize.h"

#include "core/people/blink_controller.h"
#include "platform/log.h"
#include "platform/rendering/skeleton.h"
#include "platform/scene/scene_object.h"

namespace aisle {
namespace {

// A list may be shorter than the model's parameters: the entries it lacks count as choice 0.
int At(const std::vector<int>& choices, size_t index) { return index < choices.size() ? choices[index] : 0; }

// Check for a negative index first, as -1 would become the largest size_t.
size_t U(int index) { return static_cast<size_t>(index); }

SceneObject* Get(const Ref<SceneObject>& object) { return object.Get(); }

/// The renderer of a part object itself, as a fade overlay has.
void SetRenderer(SceneObject* part, const CharacterMaterial& material) {
  if (!part) return;
  if (auto* renderer = part->Get<PartRenderer>()) renderer->SetMaterial(material);
}

}  // namespace

/// The number of values of an enumeration, given its last.
template <class Enumeration>
constexpr int Count(Enumeration last) {
  // Holds for enumerations that count up from 0 without gaps: a last value of 4 gives 5.
  return static_cast<int>(last) + 1;
}

// Gives the number of values of each parameter, in the order in which the model's Customize reads
// its list, so a valid entry runs from 0 to its count less 1. A new parameter has to go into both
// at the same position. The counts come from the enumerations and not from the assets, so Within
// can still refuse a choice when a model's list is shorter.
std::vector<int> CharacterCustomizer::ChoiceCounts(Model model) {
  switch (model) {
    case Model::Basic: {
      using C = CharacterCustomize;
      return {Count(C::FaceType::FaceE),      Count(C::EyeColor::LightBrown), Count(C::TopColors::WhitePurple),
              Count(C::BottomColors::Purple), Count(C::HairType::Bun),        Count(C::HairColor::Brown),
              Count(C::SkinType::DarkerOld)};
    }
    case Model::Woman: {
      using C = BWomanCustomise;
      return {Count(C::FaceType::FaceE),   Count(C::EyeColor::LightBrown), Count(C::TopType::Jacket),
              Count(C::BottomType::Pants), Count(C::HairType::Bun),        Count(C::HairColor::Brown),
              Count(C::SkinType::Brown),   Count(C::JacketColor::White),   Count(C::ShirtColor::White),
              Count(C::SkirtColor::White), Count(C::PantsColor::White),    Count(C::ShoesColor::White)};
    }
    case Model::SuitedMan: {
      using C = BmanCustomize;
      return {Count(C::FaceType::FaceE),
              Count(C::SkinType::SkinE),
              Count(C::EyeColor::LightBrown),
              Count(C::Glasses::SunGlasses),
              Count(C::Hair::HairI),
              Count(C::HairColor::Black),
              Count(C::Jacket::No),
              Count(C::Waistcoat::No),
              Count(C::Tie::No),
              Count(C::Belt::No),
              Count(C::Handkerchief::No),
              Count(C::JacketColor::Brown),
              Count(C::ShirtColor::Blue),
              Count(C::WaistcoatColor::Brown),
              Count(C::TieColor::Brown),
              Count(C::PantsColor::Brown),
              Count(C::ShoesColor::White),
              Count(C::HandkerchiefColor::Blue)};
    }
    case Model::BigGuy: {
      using C = BigGuy_CharCustomize;
      return {Count(C::BodyType::V2), Count(C::ShirtType::No), Count(C::ShortsType::V2)};
    }
    case Model::Giant: {
      using C = GiantMan_CharacterCustomize;
      // The sixth parameter is a number that nothing reads: it has one value.
      return {Count(C::BodySkin::BodyV2),         Count(C::TrousersSkin::TrousersV4), Count(C::TankTopSkin::TankTopV4),
              Count(C::TshirtSkin::TshirtV4),     Count(C::FaceType::FaceV2),         1,
              Count(C::SneakersSkin::SneakersV4), Count(C::LegsSkin::LegsV2)};
    }
    case Model::UrbanGuy: {
      using C = UrbanGuy_CharacterCustomize;
      // The closing 2 stands for the flip of the hat, which is 0 or 1.
      return {Count(C::BodySkin::V5),   Count(C::TrousersSkin::V5), Count(C::TankTopSkin::V6),
              Count(C::HoodieSkin::V6), Count(C::HatSkin::V5),      2};
    }
  }
  return {};
}

// Stops at the first bad index, so one call logs at most one error. An index must lie from 0 to
// size - 1, which means that an empty list refuses every index. Callers return on false before
// they touch a part, so a figure is never left half dressed.
bool CharacterCustomizer::Within(std::initializer_list<Index> indices) const {
  for (const Index& each : indices) {
    // A list of no bound is one that this choice does not index.
    if (each.size == SIZE_MAX || (each.index >= 0 && U(each.index) < each.size)) continue;
    Log::Error(Object().Name(), ": index ", each.index, " is outside ", each.list, ", which has ", each.size,
               " entries; the looks stay as they were");
    return false;
  }
  return true;
}

// Takes the choices as they came out, which for the giant and the urban man can differ from those
// asked for. Call it once the parts are shown and coloured, since it also merges the body.
void CharacterCustomizer::Applied(std::vector<int> choices) {
  m_Choices = std::move(choices);
  if (m_Body) m_Body->Merge();
}

// The basic model.

void CharacterCustomize::Customize(const std::vector<int>& c) {
  charCustomize(At(c, 0), At(c, 1), At(c, 2), At(c, 3), At(c, 4), At(c, 5), At(c, 6));
}

// Looks up the list and the blinker on each call, so nothing has to be prepared beforehand.
// Without a MaterialsList it returns silently and the stored choices stay.
void CharacterCustomize::charCustomize(int face, int eye, int top, int bottom, int hairT, int hairC, int skinT) {
  materialsList = Object().Get<MaterialsList>();
  blinkScript = Object().Get<BlinkController>();
  if (!materialsList) return;
  MaterialsList& m = *materialsList;
  // One choice can index several lists. The face picks a shown object and a morph object, and the
  // hair colour indexes ten material lists, because the hidden hair pieces are coloured as well as
  // the shown one. Each list has its own entry, so the log names the one that is too short.
  if (!Within({{"faceType", face, m.faceType.size()},
               {"faceMorphObject", face, m.faceMorphObject.size()},
               {"eyeColors", eye, m.eyeColors.size()},
               {"TopMaterials", top, m.TopMaterials.size()},
               {"BottomMaterials", bottom, m.BottomMaterials.size()},
               {"hairMainObjects", hairT, m.hairMainObjects.size()},
               {"hairA_Materials", hairC, m.hairA_Materials.size()},
               {"hairA_FadeMaterials", hairC, m.hairA_FadeMaterials.size()},
               {"hairB_Materials", hairC, m.hairB_Materials.size()},
               {"hairB_FadeMaterials", hairC, m.hairB_FadeMaterials.size()},
               {"hairC_Materials", hairC, m.hairC_Materials.size()},
               {"hairC_FadeMaterials", hairC, m.hairC_FadeMaterials.size()},
               {"hairD_Materials", hairC, m.hairD_Materials.size()},
               {"hairD_FadeMaterials", hairC, m.hairD_FadeMaterials.size()},
               {"hairE_Materials", hairC, m.hairE_Materials.size()},
               {"hairE_FadeMaterials", hairC, m.hairE_FadeMaterials.size()},
               {"skin_Materials", skinT, m.skin_Materials.size()}})) {
    return;
  }
  // Each choice is kept twice, as a plain number and as the enumeration value of that number.
  faceType = static_cast<FaceType>(faceTyp = face);
  eyeColor = static_cast<EyeColor>(eyeCol = eye);
  topColors = static_cast<TopColors>(topCol = top);
  btmColors = static_cast<BottomColors>(btmCol = bottom);
  hairType = static_cast<HairType>(hairTyp = hairT);
  hairColor = static_cast<HairColor>(hairCol = hairC);
  skinType = static_cast<SkinType>(skinTyp = skinT);

  ShowOnly(m.faceType, U(face));
  // BlinkController's Start takes its renderer from this object if it has been given none.
  if (blinkScript) blinkScript->faceType = m.faceMorphObject[U(face)];
  ColourPart(Get(m.faceType[U(face)]), m.skin_Materials[U(skinT)]);

  // Ties each hair piece to its colours and to its fade overlay. The first number is the piece's
  // position in hairMainObjects.
  const struct {
    size_t piece;
    const CharacterMaterials& colours;
    const CharacterMaterials& fades;
    const Ref<SceneObject>& fade;
  } pieces[] = {{0, m.hairA_Materials, m.hairA_FadeMaterials, m.HairA_FadeObject},
                {1, m.hairB_Materials, m.hairB_FadeMaterials, m.HairB_FadeObject},
                {2, m.hairC_Materials, m.hairC_FadeMaterials, m.HairC_FadeObject},
                {3, m.hairD_Materials, m.hairD_FadeMaterials, m.HairD_FadeObject},
                {4, m.hairE_Materials, m.hairE_FadeMaterials, m.HairE_FadeObject}};
  for (const auto& piece : pieces) {
    // A model may have fewer than the five pieces: with three, the loop ends before piece 3.
    if (piece.piece >= m.hairMainObjects.size()) break;
    // Piece B is optional; the others are taken as set.
    if (piece.piece == 1 && !m.hairMainObjects[1]) continue;
    ColourPart(Get(m.hairMainObjects[piece.piece]), piece.colours[U(hairC)]);
    SetRenderer(Get(piece.fade), piece.fades[U(hairC)]);
  }
  ShowOnly(m.hairMainObjects, U(hairT));

  ColourPart(Get(m.TopObject), m.TopMaterials[U(top)]);
  ColourPart(Get(m.BottomObject), m.BottomMaterials[U(bottom)]);
  ColourPart(Get(m.eyes_Object), m.eyeColors[U(eye)]);
  Applied({face, eye, top, bottom, hairT, hairC, skinT});
}

// The woman with skirt or pants.

void BWomanCustomise::Customize(const std::vector<int>& c) {
  charCustomize(At(c, 0), At(c, 1), At(c, 2), At(c, 3), At(c, 4), At(c, 5), At(c, 6), At(c, 7), At(c, 8), At(c, 9),
                At(c, 10), At(c, 11));
}

// False until charCustomize has found the assets list. After that it follows the legs object,
// which charCustomize shows for bottom type 0 and hides for the others.
bool BWomanCustomise::LegsShown() const {
  return materialsList && materialsList->legsObject && materialsList->legsObject->ActiveSelf();
}

// Colours both tops and both bottoms, worn or not. A colour index must therefore be valid even
// when the chosen types hide its garment: a bad pants colour is refused under a skirt too.
void BWomanCustomise::charCustomize(int face, int eye, int topType, int bottomType, int hairT, int hairC, int skin,
                                    int jacket, int shirt, int skirt, int pants, int shoes) {
  materialsList = Object().Get<BWomanMaterialsList>();
  blinkScript = Object().Get<BlinkController>();
  if (!materialsList) return;
  BWomanMaterialsList& m = *materialsList;
  // The hair colour is checked once, against the shortest of the eight lists it indexes: if one
  // has 8 entries and the rest 10, index 8 is refused. The log then says hairA_Materials,
  // whichever list is the short one.
  if (!Within({{"faceType", face, m.faceType.size()},
               {"faceMorphObject", face, m.faceMorphObject.size()},
               {"eyeColors", eye, m.eyeColors.size()},
               {"TopObjects", topType, m.TopObjects.size()},
               {"BottomObjects", bottomType, m.BottomObjects.size()},
               {"hairMainObjects", hairT, m.hairMainObjects.size()},
               {"hairA_Materials", hairC,
                std::min({m.hairA_Materials.size(), m.hairA_FadeMaterials.size(), m.hairB_Materials.size(),
                          m.hairB_FadeMaterials.size(), m.hairC_Materials.size(), m.hairC_FadeMaterials.size(),
                          m.hairD_Materials.size(), m.hairD_FadeMaterials.size()})},
               {"body_Materials", skin, m.body_Materials.size()},
               {"face_Materials", skin, m.face_Materials.size()},
               {"JacketMaterials", jacket, m.JacketMaterials.size()},
               {"ShirtMaterials", shirt, m.ShirtMaterials.size()},
               {"SkirtMaterials", skirt, m.SkirtMaterials.size()},
               {"PantsMaterials", pants, m.PantsMaterials.size()},
               {"ShoesMaterials", shoes, m.ShoesMaterials.size()}})) {
    return;
  }
  ShowOnly(m.faceType, U(face));
  if (blinkScript) blinkScript->faceType = m.faceMorphObject[U(face)];
  ColourPart(Get(m.faceType[U(face)]), m.face_Materials[U(skin)]);
  ColourPart(Get(m.bodyObject), m.body_Materials[U(skin)]);
  ColourPart(Get(m.legsObject), m.body_Materials[U(skin)]);
  ColourPart(Get(m.eyes_Object), m.eyeColors[U(eye)]);

  ShowOnly(m.TopObjects, U(topType));
  const CharacterMaterial& shirtColour = m.ShirtMaterials[U(shirt)];
  // Entry 0 exists here, since topType could not have passed the check on an empty list. The same
  // holds for BottomObjects below.
  ColourPart(Get(m.TopObjects[0]), shirtColour);
  if (m.TopObjects.size() > 1) {
    // This top has two material slots, the jacket's first and the shirt's second, so the shirt
    // colour counts for both tops.
    ColourPart(Get(m.TopObjects[1]), CharacterMaterials{m.JacketMaterials[U(jacket)], shirtColour});
  }
  // The legs go first, and come back only under a skirt.
  Show(Get(m.legsObject), false);
  ShowOnly(m.BottomObjects, U(bottomType));
  if (bottomType == 0) Show(Get(m.legsObject), true);
  ColourPart(Get(m.BottomObjects[0]), m.SkirtMaterials[U(skirt)]);
  if (m.BottomObjects.size() > 1) ColourPart(Get(m.BottomObjects[1]), m.PantsMaterials[U(pants)]);
  ColourPart(Get(m.shoesObject), m.ShoesMaterials[U(shoes)]);

  // Pieces 0 to 4 wear the pairs A, B, C, D and B; a child named "...0" wears the fade and the colour.
  const std::pair<const CharacterMaterials*, const CharacterMaterials*> pairs[] = {
      {&m.hairA_FadeMaterials, &m.hairA_Materials},
      {&m.hairB_FadeMaterials, &m.hairB_Materials},
      {&m.hairC_FadeMaterials, &m.hairC_Materials},
      {&m.hairD_FadeMaterials, &m.hairD_Materials},
      {&m.hairB_FadeMaterials, &m.hairB_Materials}};
  // Ends at the shorter of the model's pieces and the five pairs. A sixth piece would need a pair
  // of its own, or it would be left uncoloured.
  for (size_t piece = 0; piece < m.hairMainObjects.size() && piece < std::size(pairs); ++piece) {
    SceneObject* hair = Get(m.hairMainObjects[piece]);
    if (!hair) continue;
    const CharacterMaterial& fade = (*pairs[piece].first)[U(hairC)];
    const CharacterMaterial& colour = (*pairs[piece].second)[U(hairC)];
    for (SceneObject* child : hair->Children()) {
      auto* renderer = child->Get<PartRenderer>();
      if (!renderer) continue;
      if (child->Name().ends_with('0')) {
        renderer->SetMaterials({fade, colour});
      } else {
        renderer->SetMaterial(fade);
      }
    }
  }
  ShowOnly(m.hairMainObjects, U(hairT));
  Applied({face, eye, topType, bottomType, hairT, hairC, skin, jacket, shirt, skirt, pants, shoes});
}

// The suited man.

/// Shows the suited man's garments for the choices, which `charCustomize` has checked, and hides the others.
void DressSuitedMan(BmanAssetsList& m, int jacket, int waistcoat, int tie, int belt, int handkerchief) {
  // These numbers must match the choices that BmanCustomize receives. Yes is 0, so for belt,
  // waistcoat and handkerchief a 1 means not worn.
  enum { kOpen, kClosed, kNoJacket };
  enum { kTie, kButterfly, kNoTie };
  constexpr int kYes = 0;
  // Starting with all garments hidden keeps anything from the previous outfit from staying on
  // under the new one.
  for (const Ref<SceneObject>* outfit :
       {&m.BeltObj, &m.ButterflyTieObj, &m.ClosedJacketObj, &m.ClosedShirtObj, &m.ClosedTieObj, &m.ClosedWaistcoatObj,
        &m.OpenJacketObj, &m.OpenShirtObj, &m.OpenTieWObj, &m.OpenWaistcoatObj, &m.PantsLoopsObj, &m.ShirtObj,
        &m.ShirtWObj, &m.TieObj, &m.WaistcoatObj, &m.OpenHandkerchiefObj, &m.ClosedHandkerchiefObj}) {
    Show(Get(*outfit), false);
  }
  auto on = [](const Ref<SceneObject>& part) { Show(part.Get(), true); };
  auto off = [](const Ref<SceneObject>& part) { Show(part.Get(), false); };
  if (belt == kYes) on(m.BeltObj);
  bool tieDone = false;
  if (jacket == kNoJacket) {
    on(m.ShirtObj);
    on(m.PantsLoopsObj);
    if (tie == kTie) on(m.TieObj);
    // A waistcoat without a jacket replaces the plain outfit: belt, trouser loops and ShirtObj go
    // off again and ShirtWObj comes on. These lines must therefore follow the ones that switched
    // those parts on.
    if (waistcoat == kYes) {
      off(m.BeltObj);
      off(m.ShirtObj);
      on(m.ShirtWObj);
      on(m.WaistcoatObj);
      // Comes on whatever the tie choice is, and the tie block further down takes it off for a
      // butterfly or no tie. With jacket 2, waistcoat 0 and tie 2, only ShirtWObj and WaistcoatObj
      // remain on.
      on(m.OpenTieWObj);
      off(m.TieObj);
      off(m.PantsLoopsObj);
    }
  } else if (jacket == kClosed) {
    on(m.ClosedJacketObj);
    on(m.ClosedShirtObj);
    on(m.ClosedHandkerchiefObj);
    // Takes back the belt that was switched on before the branches, so a closed jacket shows none
    // even when one is chosen.
    off(m.BeltObj);
    if (tie == kTie) {
      off(m.TieObj);
      // The closed jacket uses OpenTieWObj with or without a waistcoat. ClosedTieObj belongs to
      // the open jacket over a waistcoat, so the names are no guide to which jacket a tie goes
      // with.
      on(m.OpenTieWObj);
    }
    if (waistcoat == kYes) on(m.ClosedWaistcoatObj);
  } else {
    on(m.OpenJacketObj);
    on(m.OpenShirtObj);
    on(m.OpenHandkerchiefObj);
    if (tie == kTie) on(m.TieObj);
    if (waistcoat == kYes) {
      on(m.OpenWaistcoatObj);
      off(m.BeltObj);
      // With jacket, waistcoat, tie and belt all 0, what remains is OpenJacketObj, OpenShirtObj,
      // OpenWaistcoatObj and ClosedTieObj, besides the handkerchief if that is chosen.
      if (tie == kTie) {
        off(m.TieObj);
        on(m.ClosedTieObj);
        tieDone = true;
      }
    }
  }
  if (!tieDone) {
    // The butterfly is one object for all outfits, so it is handled once, after the branches, and
    // replaces the long tie that a waistcoat may have brought.
    if (tie == kButterfly) {
      on(m.ButterflyTieObj);
      off(m.OpenTieWObj);
    } else if (tie == kNoTie) {
      off(m.ButterflyTieObj);
      off(m.OpenTieWObj);
    }
  }
  // Each jacket branch shows its handkerchief unasked, so this has to come last to take it off.
  // Without a jacket neither was shown, and a chosen handkerchief stays unseen.
  if (handkerchief != kYes) {
    off(m.OpenHandkerchiefObj);
    off(m.ClosedHandkerchiefObj);
  }
}

void BmanCustomize::Customize(const std::vector<int>& c) {
  charCustomize(At(c, 0), At(c, 1), At(c, 2), At(c, 3), At(c, 4), At(c, 5), At(c, 6), At(c, 7), At(c, 8), At(c, 9),
                At(c, 10), At(c, 11), At(c, 12), At(c, 13), At(c, 14), At(c, 15), At(c, 16), At(c, 17));
}

// The arguments follow the order of ChoiceCounts and of the list given to Applied. They are all
// plain numbers, so the compiler would not notice two that are swapped.
void BmanCustomize::charCustomize(int face, int skin, int eye, int glasses, int hair, int hairColor, int jacket,
                                  int waistcoat, int tie, int belt, int handkerchief, int jacketColor, int shirtColor,
                                  int waistcoatColor, int tieColor, int pantsColor, int shoesColor,
                                  int handkerchiefColor) {
  materialsList = Object().Get<BmanAssetsList>();
  if (!materialsList) return;
  BmanAssetsList& m = *materialsList;
  const CharacterMaterials* hairs[] = {&m.HairA_Materials, &m.HairB_Materials, &m.HairC_Materials,
                                       &m.HairD_Materials, &m.HairE_Materials, &m.HairF_Materials,
                                       &m.HairG_Materials, &m.HairH_Materials, &m.HairI_Materials};
  // Finds the shortest colour list among the hair pieces that the model has, as all of those are
  // coloured below. With no hair objects it stays SIZE_MAX, but then the HairObjects entry refuses
  // the choice.
  size_t hairColours = SIZE_MAX;
  for (size_t k = 0; k < m.HairObjects.size() && k < std::size(hairs); ++k) {
    hairColours = std::min(hairColours, hairs[k]->size());
  }
  // GlassesObjects is indexed by face, not by glasses: each face has its own pair, and with
  // glasses 0 none is needed, so that entry has no bound. The garments are checked against fixed
  // counts because DressSuitedMan tells them apart by branches, not by lists.
  if (!Within({{"FaceObjects", face, m.FaceObjects.size()},
               {"GlassesObjects", glasses == 0 ? 0 : face, glasses == 0 ? SIZE_MAX : m.GlassesObjects.size()},
               {"Skin_Materials", skin, m.Skin_Materials.size()},
               {"Eye_Materials", eye, m.Eye_Materials.size()},
               {"Glass_Materials", glasses, m.Glass_Materials.size()},
               {"HairObjects", hair, std::min(m.HairObjects.size(), std::size(hairs))},
               {"Hair_Materials", hairColor, hairColours},
               {"Jacket", jacket, 3},
               {"Waistcoat", waistcoat, 2},
               {"Tie", tie, 3},
               {"Belt", belt, 2},
               {"Handkerchief", handkerchief, 2},
               {"JacketMaterials", jacketColor, m.JacketMaterials.size()},
               {"ShirtMaterials", shirtColor, m.ShirtMaterials.size()},
               {"WaistcoatMaterials", waistcoatColor, m.WaistcoatMaterials.size()},
               {"TieMaterials", tieColor, m.TieMaterials.size()},
               {"PantsMaterials", pantsColor, m.PantsMaterials.size()},
               {"ShoesMaterials", shoesColor, m.ShoesMaterials.size()},
               {"HandkerchiefMaterials", handkerchiefColor, m.HandkerchiefMaterials.size()}})) {
    return;
  }
  ShowOnly(m.HairObjects, U(hair));
  // No entry has the index SIZE_MAX, so this hides the pairs of all faces before one may be shown.
  ShowOnly(m.GlassesObjects, SIZE_MAX);
  if (glasses != 0) {
    SceneObject* worn = Get(m.GlassesObjects[U(face)]);
    Show(worn, true);
    // The first slot gets material 0 whatever the choice is, and the second gets the chosen one:
    // glasses 2 on face 3 puts materials 0 and 2 on object 3.
    ColourPart(worn, CharacterMaterials{m.Glass_Materials[0], m.Glass_Materials[U(glasses)]});
  }
  ShowOnly(m.FaceObjects, U(face));
  if (SceneObject* chosen = Get(m.FaceObjects[U(face)])) {
    for (SceneObject* child : chosen->Children()) {
      auto* renderer = child->Get<PartRenderer>();
      // The name decides which children take the skin. One that does not start with 'F' keeps the
      // material it has.
      if (renderer && child->Name().starts_with('F')) renderer->SetMaterial(m.Skin_Materials[U(skin)]);
    }
  }

  DressSuitedMan(m, jacket, waistcoat, tie, belt, handkerchief);

  ColourPart(Get(m.EyeObj), m.Eye_Materials[U(eye)]);
  // All variants of a garment get the chosen colour, hidden ones too, so the colouring need not
  // know which of them DressSuitedMan has shown.
  for (const Ref<SceneObject>* jacketPart : {&m.OpenJacketObj, &m.ClosedJacketObj}) {
    ColourPart(Get(*jacketPart), m.JacketMaterials[U(jacketColor)]);
  }
  for (const Ref<SceneObject>* shirtPart : {&m.ClosedShirtObj, &m.OpenShirtObj, &m.ShirtObj, &m.ShirtWObj}) {
    ColourPart(Get(*shirtPart), m.ShirtMaterials[U(shirtColor)]);
  }
  for (const Ref<SceneObject>* waistcoatPart : {&m.WaistcoatObj, &m.ClosedWaistcoatObj, &m.OpenWaistcoatObj}) {
    ColourPart(Get(*waistcoatPart), m.WaistcoatMaterials[U(waistcoatColor)]);
  }
  for (const Ref<SceneObject>* tiePart : {&m.ButterflyTieObj, &m.TieObj, &m.ClosedTieObj, &m.OpenTieWObj}) {
    ColourPart(Get(*tiePart), m.TieMaterials[U(tieColor)]);
  }
  ColourPart(Get(m.PantsObj), m.PantsMaterials[U(pantsColor)]);
  ColourPart(Get(m.PantsLoopsObj), m.PantsMaterials[U(pantsColor)]);
  ColourPart(Get(m.ShoesObj), m.ShoesMaterials[U(shoesColor)]);
  ColourPart(Get(m.OpenHandkerchiefObj), m.HandkerchiefMaterials[U(handkerchiefColor)]);
  ColourPart(Get(m.ClosedHandkerchiefObj), m.HandkerchiefMaterials[U(handkerchiefColor)]);
  for (size_t k = 0; k < m.HairObjects.size() && k < std::size(hairs); ++k) {
    // Cannot run past a list: hairColor was checked against the shortest of these same lists,
    // found by a loop with the same bounds.
    ColourPart(Get(m.HairObjects[k]), (*hairs[k])[U(hairColor)]);
  }
  Applied({face, skin, eye, glasses, hair, hairColor, jacket, waistcoat, tie, belt, handkerchief, jacketColor,
           shirtColor, waistcoatColor, tieColor, pantsColor, shoesColor, handkerchiefColor});
}

// The big man.

void BigGuy_CharCustomize::Customize(const std::vector<int>& c) { charCustomize(At(c, 0), At(c, 1), At(c, 2)); }

void BigGuy_CharCustomize::charCustomize(int body, int shirt, int shorts) {
  constexpr int kNoShirt = 2;
  materialsList = Object().Get<BigGuy_AssetsList>();
  if (!materialsList) return;
  BigGuy_AssetsList& m = *materialsList;
  // Shirt 2 means none and looks up no material, so its entry is given no bound. Shirts 0 and 1
  // and the shorts all index the one ClothesMaterials list.
  if (!Within({{"SkinMaterials", body, m.SkinMaterials.size()},
               {"ShirtType", shirt, 3},
               {"ClothesMaterials", shirt == kNoShirt ? 0 : shirt,
                shirt == kNoShirt ? SIZE_MAX : m.ClothesMaterials.size()},
               {"ClothesMaterials", shorts, m.ClothesMaterials.size()}})) {
    return;
  }
  // The shorts are not a part of their own but the second material of the body, so they cannot be
  // hidden as the shirt can.
  ColourPart(Get(m.BodyObject), CharacterMaterials{m.SkinMaterials[U(body)], m.ClothesMaterials[U(shorts)]});
  Show(Get(m.ShirtObject), shirt != kNoShirt);
  if (shirt != kNoShirt) ColourPart(Get(m.ShirtObject), m.ClothesMaterials[U(shirt)]);
  Applied({body, shirt, shorts});
  // Blend shape 0 of every figure is the blink's, so the mouth has none.
  if (skinnedMeshRenderer) {
    skinnedMeshRenderer->SetBlendShapeWeight(1, closeLeftEyeBS);
    skinnedMeshRenderer->SetBlendShapeWeight(2, closeRightEyeBS);
    // Written for the other bodies as well, so that a change from body 1 to body 0 clears the
    // shape again.
    skinnedMeshRenderer->SetBlendShapeWeight(3, body == 1 ? 100.f : 0.f);
  }
}

// The giant.

void GiantMan_CharacterCustomize::Customize(const std::vector<int>& c) {
  // Entry 5 is passed over, as nothing reads that parameter. The 0 keeps its place, so that
  // sneakers and legs stay at 6 and 7.
  charCustomize(At(c, 0), At(c, 1), At(c, 2), At(c, 3), At(c, 4), 0, At(c, 6), At(c, 7));
}

void GiantMan_CharacterCustomize::charCustomize(int body, int trousers, int tank, int tshirt, int head,
                                                long long /*unused*/, int sneakers, int legs) {
  materialsList = Object().Get<GiantMan_AssetsList>();
  if (!materialsList) return;
  GiantMan_AssetsList& m = *materialsList;
  SceneObject& model = Object();
  SceneObject* tshirtPart = model.Find("Giant_GRP/Tshirt");
  SceneObject* tankPart = model.Find("Giant_GRP/TankTop");
  SceneObject* trousersPart = model.Find("Giant_GRP/Trousers");
  SceneObject* torso = model.Find("Giant_GRP/Giant_Body_Sections/Torso");
  SceneObject* arms = model.Find("Giant_GRP/Giant_Body_Sections/Arms");
  SceneObject* legsPart = model.Find("Giant_GRP/Giant_Body_Sections/Legs");
  SceneObject* sneakerL = model.Find("Giant_GRP/Sneakers_L");
  SceneObject* sneakerR = model.Find("Giant_GRP/Sneakers_R");
  SceneObject* footL = model.Find("Giant_GRP/Giant_Body_Sections/Foot_L");
  SceneObject* footR = model.Find("Giant_GRP/Giant_Body_Sections/Foot_R");
  const PartGroup HeadTypes{model.Find("Giant_GRP/Giant_Body_Sections/V1/Head_V1"),
                            model.Find("Giant_GRP/Giant_Body_Sections/V2/Head_V2")};
  // A garment's number is one higher than its material index: tank top 1 uses TankTopMaterials[0],
  // and with four materials 4 is the last valid number. None looks up nothing and so has no bound.
  // Trousers and sneakers draw from the same list, LowerBodyMaterials.
  if (!Within({{"BodyMaterials", body, m.BodyMaterials.size()},
               {"LowerBodyMaterials", trousers, m.LowerBodyMaterials.size()},
               {"TankTopMaterials", tank - 1, tank == None ? SIZE_MAX : m.TankTopMaterials.size()},
               {"TshirtMaterials", tshirt - 1, tshirt == None ? SIZE_MAX : m.TshirtMaterials.size()},
               {"HeadTypes", head, HeadTypes.size()},
               {"LowerBodyMaterials", sneakers, m.LowerBodyMaterials.size()},
               {"LegsMaterials", legs, m.LegsMaterials.size()}})) {
    return;
  }
  tankTop = tank;
  tShirt = tshirt;
  // A garment chosen as none is not worn; with neither, the torso is bare.
  Show(tshirtPart, tShirt != None);
  Show(tankPart, tankTop != None);
  Show(torso, true);
  // T-shirt and tank top exclude each other, and tanktopOld settles which wins when both are
  // chosen. If it is false, the T-shirt goes on here and the tank top block then replaces it. If a
  // tank top has set it, the T-shirt wins and clears it. Both chosen twice in a row thus gives
  // first the tank top, then the T-shirt.
  if (tShirt != None) {
    Show(tshirtPart, true);
    Show(torso, false);
    ColourPart(tshirtPart, m.TshirtMaterials[U(tShirt - 1)]);
    if (tanktopOld) {
      Show(tankPart, false);
      tankTop = None;
      tanktopOld = false;
    }
  }
  // Skipped when the T-shirt has just set tankTop to None. The torso is shown again because it is
  // drawn under a tank top but not under a T-shirt.
  if (tankTop != None) {
    Show(tankPart, true);
    Show(torso, true);
    ColourPart(tankPart, m.TankTopMaterials[U(tankTop - 1)]);
    tanktopOld = true;
    Show(tshirtPart, false);
    tShirt = None;
  }
  ShowOnly(HeadTypes, U(head));
  // Both heads take the skin, the hidden one too, so head, arms and torso match whichever head is
  // shown.
  for (SceneObject* skin : {HeadTypes[0].Get(), HeadTypes[1].Get(), arms, torso}) {
    ColourPart(skin, m.BodyMaterials[U(body)]);
  }
  // Legs and trousers are never shown together. The visibility flags for trousers and sneakers are
  // not part of the choices: set them before the call, as CharacterSpawner does, or the values
  // already there are used.
  Show(trousersPart, trousersVisible);
  Show(legsPart, !trousersVisible);
  ColourPart(trousersPart, m.LowerBodyMaterials[U(trousers)]);
  for (SceneObject* bare : {legsPart, footL, footR}) ColourPart(bare, m.LegsMaterials[U(legs)]);
  Show(sneakerL, sneakerLeftVisible);
  Show(sneakerR, sneakerRightVisible);
  // A foot in a sneaker is not drawn.
  Show(footL, !sneakerLeftVisible);
  Show(footR, !sneakerRightVisible);
  if (sneakerLeftVisible) ColourPart(sneakerL, m.LowerBodyMaterials[U(sneakers)]);
  if (sneakerRightVisible) ColourPart(sneakerR, m.LowerBodyMaterials[U(sneakers)]);
  // Passes the members tankTop and tShirt instead of the arguments, so that the stored choices
  // name what is worn: of two garments asked for, one is stored as None.
  Applied({body, trousers, tankTop, tShirt, head, 0, sneakers, legs});
}

// The urban man.

void UrbanGuy_CharacterCustomize::Customize(const std::vector<int>& c) {
  // A list of up to five entries leaves the flip as it stands. A sixth entry overrides it, with 0
  // for the plain hat and any other number for the flipped one.
  charCustomize(At(c, 0), At(c, 1), At(c, 2), At(c, 3), At(c, 4), c.size() > 5 ? c[5] != 0 : hatFlip);
}

void UrbanGuy_CharacterCustomize::charCustomize(int body, int trousers, int tank, int hood, int hat, bool flip) {
  materialsList = Object().Get<UrbanGuy_AssetsList>();
  if (!materialsList) return;
  UrbanGuy_AssetsList& m = *materialsList;
  SceneObject& model = Object();
  SceneObject* hoodiePart = model.Find("Geo/Hoodie");
  SceneObject* tankPart = model.Find("Geo/TankTop");
  SceneObject* hidden = model.Find("Geo/Body_ToHide");
  SceneObject* hatPart = model.Find("Geo/BaseballHat");
  SceneObject* flippedPart = model.Find("Geo/BaseballHat_Flipped");
  SceneObject* exposed = model.Find("Geo/Body_B_Exposed");
  // Tank top, hoodie and hat count from 1, as the giant's garments do: hat 3 uses HatMaterials[2],
  // and None needs no material.
  if (!Within({{"BodyMaterials", body, m.BodyMaterials.size()},
               {"TrousersMaterials", trousers, m.TrousersMaterials.size()},
               {"TankTopMaterials", tank - 1, tank == None ? SIZE_MAX : m.TankTopMaterials.size()},
               {"HoodieMaterials", hood - 1, hood == None ? SIZE_MAX : m.HoodieMaterials.size()},
               {"HatMaterials", hat - 1, hat == None ? SIZE_MAX : m.HatMaterials.size()}})) {
    return;
  }
  /// Colours each level of detail of a part: its children named `prefix` and 0 to 3.
  auto colourLevels = [](SceneObject* part, const std::string& prefix, const CharacterMaterials& materials) {
    if (!part) return;
    for (int level = 0; level < 4; ++level) {
      // A level that the part lacks is skipped, so a part with only levels 0 and 1 is still
      // coloured.
      if (SceneObject* lod = part->Find(prefix + std::to_string(level))) {
        if (auto* renderer = lod->Get<PartRenderer>()) renderer->SetMaterials(materials);
      }
    }
  };
  hatFlip = flip;
  Show(flippedPart, flip);
  Show(hatPart, !flip);
  Log::Info(flip ? "hatFlipYes" : "hatFlipNo", ' ', hatFlip);
  // Undoes the choice between the two hats made just above. The flip is stored all the same, so it
  // holds for a later hat whose list does not give one.
  if (hat == None) {
    Show(hatPart, false);
    Show(flippedPart, false);
  } else if (hatFlip) {
    colourLevels(flippedPart, "BaseballHat_Flipped_LOD", {m.HatMaterials[U(hat - 1)]});
  } else {
    colourLevels(hatPart, "BaseballHat_LOD", {m.HatMaterials[U(hat - 1)]});
  }
  // The trousers are the second material of the body here, so both body parts, the exposed one and
  // the one a hoodie hides, must get the same pair.
  const CharacterMaterials bodyMaterials{m.BodyMaterials[U(body)], m.TrousersMaterials[U(trousers)]};
  colourLevels(exposed, "Body_Exposed_B_LOD", bodyMaterials);
  if (hidden) {
    for (int level = 0; level < 4; ++level) {
      // Found from the model, as the torso's path is.
      SceneObject* lod = model.Find("Geo/Body_ToHide/Body_ToHide_LOD" + std::to_string(level));
      if (auto* renderer = lod ? lod->Get<PartRenderer>() : nullptr) renderer->SetMaterials(bodyMaterials);
    }
  }
  tankTop = tank;
  hoodie = hood;
  Show(hoodiePart, hoodie != None);
  Show(tankPart, tankTop != None);
  Show(hidden, true);
  // The giant's rule again, with the hoodie in the T-shirt's place and Body_ToHide in the torso's.
  // Hoodie 2 without a tank top shows the hoodie in HoodieMaterials[1] and hides that part of the
  // body.
  if (hoodie != None) {
    Show(hoodiePart, true);
    Show(hidden, false);
    colourLevels(hoodiePart, "Hoodie_LOD", {m.HoodieMaterials[U(hoodie - 1)]});
    if (tanktopOld) {
      Show(tankPart, false);
      tankTop = None;
      tanktopOld = false;
    }
  }
  // A tank top that is still chosen here beats the hoodie, brings the hidden body back, and sets
  // tanktopOld, so that a hoodie in the next call can replace it.
  if (tankTop != None) {
    Show(tankPart, true);
    Show(hidden, true);
    colourLevels(tankPart, "TankTop_LOD", {m.TankTopMaterials[U(tankTop - 1)]});
    tanktopOld = true;
    Show(hoodiePart, false);
    hoodie = None;
  }
  // Holds the garments as worn and the flip as 0 or 1. Given back to Customize, this list leads to
  // the same clothes, since at most one of tank top and hoodie is left in it.
  Applied({body, trousers, tankTop, hoodie, hat, flip ? 1 : 0});
}

// The first enabling only sets the flag, so the looks given at creation stay. Each later one, as
// when a pooled figure returns, asks m_NextChoices for a new list. Without that callback or a
// customizer below the object, the looks stay.
void CharacterRedress::OnEnable() {
  if (!m_Dressed) {
    m_Dressed = true;
    return;
  }
  auto* customizer = Object().ComponentBelow<CharacterCustomizer>();
  if (customizer && m_NextChoices) customizer->Customize(m_NextChoices());
}

// Puts a copy of the template at the spawner's own position and rotation and dresses it. A copy
// without a customizer is still kept in m_Spawned, just not dressed.
void CharacterSpawner::Start() {
  if (!prefabObject) return;
  SceneObject& copy = prefabObject.Instantiate(Object().Position(), Object().Rotation());
  m_Spawned = &copy;
  auto* customizer = copy.ComponentBelow<CharacterCustomizer>();
  if (!customizer) return;
  // The flags have to be set before Customize, which reads them while it dresses the figure. The
  // urban man's hatFlip counts only if m_Choices has no sixth entry.
  if (auto* giant = dynamic_cast<GiantMan_CharacterCustomize*>(customizer)) {
    giant->trousersVisible = trousersVisible;
    giant->sneakerLeftVisible = sneakerLeftVisible;
    giant->sneakerRightVisible = sneakerRightVisible;
  }
  if (auto* urban = dynamic_cast<UrbanGuy_CharacterCustomize*>(customizer)) urban->hatFlip = hatFlip;
  customizer->Customize(m_Choices);
}

}  // namespace aisle
