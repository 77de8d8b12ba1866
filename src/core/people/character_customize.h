#pragma once

// The customizers of the six models of person: each takes its model's choices, in the order of its parameters, and
// dresses the figure on its object. How choices become a body is the content's, through `materialsList`.

#include <functional>
#include <vector>

#include "platform/rendering/mesh.h"
#include "platform/scene.h"
#include "platform/scene/template.h"

namespace aisle {

class BlinkController;
class SkinnedRenderer;

/// What the six customizers share.
class CharacterCustomizer : public Component {
 public:
  enum class Model { Basic, Woman, SuitedMan, BigGuy, Giant, UrbanGuy };
  /// The dressed body, and the same with fewer facets for far away.
  using MaterialsList = std::function<std::pair<MeshPtr, MeshPtr>(Model model, const std::vector<int>& choices)>;

  // Set by the template.
  MaterialsList materialsList;
  Ref<SkinnedRenderer> skinnedMeshRenderer;
  Ref<BlinkController> blinkScript;
  float m_FarFrom = 7;  ///< Metres.

  virtual Model Kind() const = 0;
  /// The number of values of each of the model's enumerations, in the order of its parameters.
  static std::vector<int> ChoiceCounts(Model model);
  /// Its `charCustomize` with these arguments; missing ones count as 0.
  virtual void Customize(const std::vector<int>& choices) {
    if (Accepts(choices)) Apply(choices);
  }
  const std::vector<int>& Choices() const { return m_Choices; }

 protected:
  void Apply(std::vector<int> choices);
  /// Every index within its enumeration; otherwise logs an error, and the caller changes nothing.
  bool Accepts(const std::vector<int>& choices) const;

  std::vector<int> m_Choices;
};

class CharacterCustomize : public CharacterCustomizer {
 public:
  int hairCol = 0, hairTyp = 0, faceTyp = 0, eyeCol = 0, topCol = 0, btmCol = 0, skinTyp = 0;

  Model Kind() const override { return Model::Basic; }
  void Customize(const std::vector<int>& choices) override;
  void charCustomize(int face, int eye, int top, int bottom, int hairT, int hairC, int skinT);
};

class BWomanCustomise : public CharacterCustomizer {
 public:
  Model Kind() const override { return Model::Woman; }
  void charCustomize(int face, int eye, int topType, int bottomType, int hairT, int hairC, int skin, int jacket,
                     int shirt, int skirt, int pants, int shoes);
  /// The legs show only under a skirt.
  bool LegsShown() const { return m_Choices.size() > 3 && m_Choices[3] == 0; }
};

class BmanCustomize : public CharacterCustomizer {
 public:
  Model Kind() const override { return Model::SuitedMan; }
  /// Face, skin, eye, glasses, hair, hair colour, jacket, waistcoat, tie, belt, handkerchief, then the colours of
  /// jacket, shirt, waistcoat, tie, pants, shoes and handkerchief.
  void charCustomize(const std::vector<int>& choices) {
    if (Accepts(choices)) Apply(choices);
  }
};

class BigGuy_CharCustomize : public CharacterCustomizer {
 public:
  Model Kind() const override { return Model::BigGuy; }
  void charCustomize(int body, int shirt, int shorts) {
    if (Accepts({body, shirt, shorts})) Apply({body, shirt, shorts});
  }
};

/// Of a t-shirt and a tank top it keeps the one that was not worn before.
class GiantMan_CharacterCustomize : public CharacterCustomizer {
 public:
  static constexpr int None = 0;
  int tankTop = None;  ///< The editor's choices, which a garment's change may reset.
  int tShirt = None;
  bool tanktopOld = false;
  bool trousersVisible = true, sneakerLeftVisible = true, sneakerRightVisible = true;  ///< Read at each application.

  Model Kind() const override { return Model::Giant; }
  void Customize(const std::vector<int>& choices) override;
  void charCustomize(int body, int trousers, int tank, int tshirt, int head, long long unused, int sneakers, int legs);
};

/// Of a hoodie and a tank top it keeps one, as the giant does.
class UrbanGuy_CharacterCustomize : public CharacterCustomizer {
 public:
  static constexpr int None = 0;
  int tankTop = None;
  int hoodie = None;
  bool hatFlip = false;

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
