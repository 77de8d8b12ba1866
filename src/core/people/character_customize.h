#pragma once

// The six models of person. Each has an asset list that holds its part objects and material lists, and a customizer
// that takes the model's choices, in the order of its parameters, and shows, hides and colours the parts. An index
// outside its list is logged as an error and changes nothing. After each change the figure draws its active parts
// as one mesh again.

#include <functional>
#include <vector>

#include "core/people/character_parts.h"
#include "platform/scene.h"
#include "platform/scene/template.h"

namespace aisle {

class BlinkController;
class SkinnedRenderer;

using PartGroup = std::vector<Ref<SceneObject>>;

// The asset lists, filled by the template.

/// Of `CharacterCustomize`. The hair pieces A to E each come with their colours, their fades and a fade overlay.
class MaterialsList : public Component {
 public:
  PartGroup faceType;         ///< The face objects.
  PartGroup faceMorphObject;  ///< The blinking object of each face.
  CharacterMaterials skin_Materials;
  Ref<SceneObject> eyes_Object;
  CharacterMaterials eyeColors;
  CharacterMaterials TopMaterials;
  Ref<SceneObject> TopObject;
  CharacterMaterials BottomMaterials;
  Ref<SceneObject> BottomObject;
  PartGroup hairMainObjects;  ///< A to E.
  CharacterMaterials hairA_Materials, hairA_FadeMaterials;
  Ref<SceneObject> HairA_FadeObject;
  CharacterMaterials hairB_Materials, hairB_FadeMaterials;
  Ref<SceneObject> HairB_FadeObject;
  CharacterMaterials hairC_Materials, hairC_FadeMaterials;
  Ref<SceneObject> HairC_FadeObject;
  CharacterMaterials hairD_Materials, hairD_FadeMaterials;
  Ref<SceneObject> HairD_FadeObject;
  CharacterMaterials hairE_Materials, hairE_FadeMaterials;
  Ref<SceneObject> HairE_FadeObject;
};

/// Of `BWomanCustomise`. Its hair comes in four pairs of fade and colour, A to D.
class BWomanMaterialsList : public Component {
 public:
  PartGroup faceType;
  PartGroup faceMorphObject;
  Ref<SceneObject> bodyObject;
  Ref<SceneObject> legsObject;  ///< Shown only under a skirt.
  Ref<SceneObject> eyes_Object;
  Ref<SceneObject> shoesObject;
  PartGroup TopObjects;     ///< Shirt, jacket.
  PartGroup BottomObjects;  ///< Skirt, pants.
  PartGroup hairMainObjects;
  CharacterMaterials body_Materials, face_Materials, eyeColors;
  CharacterMaterials JacketMaterials, ShirtMaterials, SkirtMaterials, PantsMaterials, ShoesMaterials;
  CharacterMaterials hairA_FadeMaterials, hairA_Materials, hairB_FadeMaterials, hairB_Materials;
  CharacterMaterials hairC_FadeMaterials, hairC_Materials, hairD_FadeMaterials, hairD_Materials;
};

/// Of `BmanCustomize`.
class BmanAssetsList : public Component {
 public:
  Ref<SceneObject> EyeObj, BeltObj, ButterflyTieObj, ClosedJacketObj, ClosedShirtObj, ClosedTieObj, ClosedWaistcoatObj,
      OpenJacketObj, OpenShirtObj, OpenTieWObj, OpenWaistcoatObj, PantsObj, PantsLoopsObj, ShirtObj, ShirtWObj,
      ShoesObj, TieObj, WaistcoatObj, OpenHandkerchiefObj, ClosedHandkerchiefObj;
  PartGroup FaceObjects, HairObjects;
  PartGroup GlassesObjects;  ///< One for each face.
  CharacterMaterials Eye_Materials, Skin_Materials;
  CharacterMaterials Glass_Materials;  ///< The frame, then the lenses of each kind of glasses.
  CharacterMaterials JacketMaterials, ShirtMaterials, WaistcoatMaterials, TieMaterials, PantsMaterials, ShoesMaterials,
      HandkerchiefMaterials;
  CharacterMaterials HairA_Materials, HairB_Materials, HairC_Materials, HairD_Materials, HairE_Materials,
      HairF_Materials, HairG_Materials, HairH_Materials, HairI_Materials;
};

/// Of `BigGuy_CharCustomize`.
class BigGuy_AssetsList : public Component {
 public:
  Ref<SceneObject> BodyObject;  ///< Skin and shorts, two materials.
  Ref<SceneObject> ShirtObject;
  CharacterMaterials SkinMaterials, ClothesMaterials;
};

/// Of `GiantMan_CharacterCustomize`; its parts are found by path under the model.
class GiantMan_AssetsList : public Component {
 public:
  CharacterMaterials BodyMaterials, LowerBodyMaterials, LegsMaterials, TshirtMaterials, TankTopMaterials;
};

/// Of `UrbanGuy_CharacterCustomize`; its parts are found by path under the model, each with four levels of detail.
class UrbanGuy_AssetsList : public Component {
 public:
  CharacterMaterials BodyMaterials, TrousersMaterials, TankTopMaterials, HoodieMaterials, HatMaterials;
};

/// What the six customizers share.
class CharacterCustomizer : public Component {
 public:
  enum class Model { Basic, Woman, SuitedMan, BigGuy, Giant, UrbanGuy };

  // Set by the template.
  Ref<FigureBody> m_Body;                    ///< Draws the parts once they are dressed.
  Ref<SkinnedRenderer> skinnedMeshRenderer;  ///< What `m_Body` draws on, whose blend shapes the body's are.

  virtual Model Kind() const = 0;
  /// The number of values of each of the model's enumerations, in the order of its parameters.
  static std::vector<int> ChoiceCounts(Model model);
  /// Its `charCustomize` with these arguments; missing ones count as 0.
  virtual void Customize(const std::vector<int>& choices) = 0;
  /// As last applied.
  const std::vector<int>& Choices() const { return m_Choices; }

 protected:
  /// Each index within its list; otherwise logs an error naming the first that is not.
  struct Index {
    const char* list;
    int index;
    size_t size;
  };
  bool Within(std::initializer_list<Index> indices) const;
  /// Records the choices and draws the parts.
  void Applied(std::vector<int> choices);

  std::vector<int> m_Choices;
};

class CharacterCustomize : public CharacterCustomizer {
 public:
  enum class FaceType { FaceA, FaceB, FaceC, FaceD, FaceE };
  enum class EyeColor { Brown, Blue, Green, Black, DarkBlue, LightBrown };
  enum class TopColors { WhiteBlue, Blue, Grey, WhitePurple };
  enum class BottomColors { White, Gray, Blue, Purple };
  enum class HairType { Medium, PonyTail, FrenchRoll, Short, Bun };
  enum class HairColor { Blond, White, Dark, Red, Brown };
  enum class SkinType { Pale, Old, Tanned, White, Black, DarkBrown, DarkerOld };

  int hairCol = 0, hairTyp = 0, faceTyp = 0, eyeCol = 0, topCol = 0, btmCol = 0, skinTyp = 0;  ///< As applied.
  // The choices as the editor shows them.
  FaceType faceType = FaceType::FaceA;
  SkinType skinType = SkinType::Pale;
  EyeColor eyeColor = EyeColor::Brown;
  TopColors topColors = TopColors::WhiteBlue;
  BottomColors btmColors = BottomColors::White;
  HairType hairType = HairType::Medium;
  HairColor hairColor = HairColor::Blond;
  Ref<MaterialsList> materialsList;  ///< Taken at each application.
  Ref<BlinkController> blinkScript;

  Model Kind() const override { return Model::Basic; }
  void Customize(const std::vector<int>& choices) override;
  void charCustomize(int face, int eye, int top, int bottom, int hairT, int hairC, int skinT);
};

class BWomanCustomise : public CharacterCustomizer {
 public:
  using FaceType = CharacterCustomize::FaceType;
  using EyeColor = CharacterCustomize::EyeColor;
  enum class TopType { Shirt, Jacket };
  enum class BottomType { Skirt, Pants };
  using HairType = CharacterCustomize::HairType;
  using HairColor = CharacterCustomize::HairColor;
  enum class SkinType { Pink, Black, White, Tanned, Pale, Brown };
  enum class JacketColor { Blue, Black, Gray, LightGray, Red, White };
  using SkirtColor = JacketColor;
  using PantsColor = JacketColor;
  using ShoesColor = JacketColor;
  enum class ShirtColor { Blue, Black, Gray, LightBlue, Red, White };

  Ref<BWomanMaterialsList> materialsList;
  Ref<BlinkController> blinkScript;

  Model Kind() const override { return Model::Woman; }
  void Customize(const std::vector<int>& choices) override;
  void charCustomize(int face, int eye, int topType, int bottomType, int hairT, int hairC, int skin, int jacket,
                     int shirt, int skirt, int pants, int shoes);
  bool LegsShown() const;
};

class BmanCustomize : public CharacterCustomizer {
 public:
  enum class FaceType { FaceA, FaceB, FaceC, FaceD, FaceE };
  enum class SkinType { SkinA, SkinB, SkinC, SkinD, SkinE };
  enum class EyeColor { Brown, Blue, Green, Black, Gray, LightBrown };
  enum class Glasses { No, Glasses, SunGlasses };
  enum class Hair { HairA, HairB, HairC, HairD, HairE, HairF, HairG, HairH, HairI };
  enum class HairColor { Blond, Brown, Gray, Brunete, Black };
  enum class Jacket { Open, Closed, No };
  enum class Waistcoat { Yes, No };
  enum class Tie { Tie, Butterfly, No };
  enum class Belt { Yes, No };
  enum class Handkerchief { Yes, No };
  enum class JacketColor { Black, Charcoal, Navy, Grey, LightGray, White, Vintage, Blue, Tan, Brown };
  using WaistcoatColor = JacketColor;
  using PantsColor = JacketColor;
  enum class ShirtColor { Black, Charcoal, Navy, Grey, LightGray, White, LightBlue, Blue };
  enum class TieColor { Black, White, Blue, RedBlue, Red, BlueB, Purple, LightBlue, Gray, Brown };
  enum class ShoesColor { Black, Brown, RedBrown, White };
  enum class HandkerchiefColor { Black, White, Gray, Purple, Red, Blue };

  Ref<BmanAssetsList> materialsList;

  Model Kind() const override { return Model::SuitedMan; }
  void Customize(const std::vector<int>& choices) override;
  /// Face, skin, eye, glasses, hair, hair colour, jacket, waistcoat, tie, belt, handkerchief, then the colours of
  /// jacket, shirt, waistcoat, tie, pants, shoes and handkerchief.
  void charCustomize(int face, int skin, int eye, int glasses, int hair, int hairColor, int jacket, int waistcoat,
                     int tie, int belt, int handkerchief, int jacketColor, int shirtColor, int waistcoatColor,
                     int tieColor, int pantsColor, int shoesColor, int handkerchiefColor);
};

class BigGuy_CharCustomize : public CharacterCustomizer {
 public:
  enum class BodyType { V1, V2 };
  enum class ShirtType { V1, V2, No };
  enum class ShortsType { V1, V2 };

  Ref<BigGuy_AssetsList> materialsList;
  /// Weights of blend shapes 1 and 2. The mouth has no shape, as shape 0 is the blink's on every figure.
  float openMouthBS = 0, closeLeftEyeBS = 0, closeRightEyeBS = 0;

  Model Kind() const override { return Model::BigGuy; }
  void Customize(const std::vector<int>& choices) override;
  void charCustomize(int body, int shirt, int shorts);
};

/// Of a t-shirt and a tank top it keeps the one that was not worn before.
class GiantMan_CharacterCustomize : public CharacterCustomizer {
 public:
  enum class BodySkin { BodyV1, BodyV2 };
  enum class TrousersSkin { TrousersV1, TrousersV2, TrousersV3, TrousersV4 };
  enum class TankTopSkin { None, TankTopV1, TankTopV2, TankTopV3, TankTopV4 };
  enum class TshirtSkin { None, TshirtV1, TshirtV2, TshirtV3, TshirtV4 };
  enum class FaceType { FaceV1, FaceV2 };
  enum class SneakersSkin { SneakersV1, SneakersV2, SneakersV3, SneakersV4 };
  enum class LegsSkin { LegsV1, LegsV2 };

  static constexpr int None = 0;
  int tankTop = None;  ///< The editor's choices, which a garment's change may reset.
  int tShirt = None;
  bool tanktopOld = false;
  bool trousersVisible = true, sneakerLeftVisible = true, sneakerRightVisible = true;  ///< Read at each application.
  Ref<GiantMan_AssetsList> materialsList;

  Model Kind() const override { return Model::Giant; }
  void Customize(const std::vector<int>& choices) override;
  void charCustomize(int body, int trousers, int tank, int tshirt, int head, long long unused, int sneakers, int legs);
};

/// Of a hoodie and a tank top it keeps one, as the giant does.
class UrbanGuy_CharacterCustomize : public CharacterCustomizer {
 public:
  enum class BodySkin { V1, V2, V3, V4, V5 };
  enum class TrousersSkin { V1, V2, V3, V4, V5 };
  enum class TankTopSkin { None, V1, V2, V3, V4, V5, V6 };
  enum class HoodieSkin { None, V1, V2, V3, V4, V5, V6 };
  enum class HatSkin { None, V1, V2, V3, V4, V5 };

  static constexpr int None = 0;
  int tankTop = None;
  int hoodie = None;
  bool hatFlip = false;
  bool tanktopOld = false;
  Ref<UrbanGuy_AssetsList> materialsList;

  Model Kind() const override { return Model::UrbanGuy; }
  void Customize(const std::vector<int>& choices) override;
  void charCustomize(int body, int trousers, int tank, int hood, int hat, bool flip);
};

/// Dresses a pooled person anew each time it comes out again, so that one template out twice shows two people.
class CharacterRedress : public Component {
 public:
  // Set by the template.
  std::function<std::vector<int>()> m_NextChoices;  ///< For the customizer of the model below.

 private:
  void OnEnable() override;

  bool m_Dressed = false;  ///< The first life wears what the template gave it.
};

/// Places a copy of a model with chosen looks where it stands, when it starts.
class CharacterSpawner : public Component {
 public:
  // Set by the scene.
  Template prefabObject;  ///< Carries a customizer of the model.
  std::vector<int> m_Choices;
  /// Copied onto a giant's customizer before it dresses.
  bool trousersVisible = true, sneakerLeftVisible = true, sneakerRightVisible = true;
  bool hatFlip = false;  ///< Copied onto an urban man's customizer.

  SceneObject* Spawned() const { return m_Spawned; }

 private:
  void Start() override;

  Ref<SceneObject> m_Spawned;
};

}  // namespace aisle

namespace aisle {

// Each model's spawner; one implementation serves all six.
using InstantiateCode = CharacterSpawner;
using BWomanInstantiate = CharacterSpawner;
using BmanInstantiate = CharacterSpawner;
using BigGuy_Char_Instantiate = CharacterSpawner;
using GiantMan_Char_Instantiate = CharacterSpawner;
using UrbanGuy_Char_Instantiate = CharacterSpawner;

}  // namespace aisle
