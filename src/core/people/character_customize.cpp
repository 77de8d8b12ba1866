#include "core/people/character_customize.h"

#include "platform/log.h"
#include "platform/rendering/skeleton.h"
#include "platform/scene/scene_object.h"

namespace aisle {
namespace {

int At(const std::vector<int>& choices, size_t index) { return index < choices.size() ? choices[index] : 0; }

}  // namespace

std::vector<int> CharacterCustomizer::ChoiceCounts(Model model) {
  switch (model) {
    case Model::Basic:
      return {5, 6, 4, 4, 5, 5, 7};
    case Model::Woman:
      return {5, 6, 2, 2, 5, 5, 6, 6, 6, 6, 6, 6};
    case Model::SuitedMan:
      return {5, 5, 6, 3, 9, 5, 3, 2, 3, 2, 2, 10, 8, 10, 10, 10, 4, 6};
    case Model::BigGuy:
      return {2, 3, 2};
    case Model::Giant:
      return {2, 4, 5, 5, 2, 1, 4, 2};
    case Model::UrbanGuy:
      return {5, 5, 7, 7, 6, 2};
  }
  return {};
}

bool CharacterCustomizer::Accepts(const std::vector<int>& choices) const {
  const std::vector<int> counts = ChoiceCounts(Kind());
  for (size_t i = 0; i < choices.size() && i < counts.size(); ++i) {
    if (choices[i] < 0 || choices[i] >= counts[i]) {
      Log::Error(Object().Name(), ": choice ", i, " is ", choices[i], ", outside its ", counts[i], " values");
      return false;
    }
  }
  return true;
}

void CharacterCustomizer::Apply(std::vector<int> choices) {
  m_Choices = std::move(choices);
  if (!materialsList || !skinnedMeshRenderer) return;
  auto [near, far] = materialsList(Kind(), m_Choices);
  skinnedMeshRenderer->SetMesh(std::move(near));
  if (far) skinnedMeshRenderer->AddFarMesh(std::move(far), m_FarFrom);
}

void CharacterCustomize::Customize(const std::vector<int>& c) {
  charCustomize(At(c, 0), At(c, 1), At(c, 2), At(c, 3), At(c, 4), At(c, 5), At(c, 6));
}

void CharacterCustomize::charCustomize(int face, int eye, int top, int bottom, int hairT, int hairC, int skinT) {
  if (!Accepts({face, eye, top, bottom, hairT, hairC, skinT})) return;
  faceTyp = face;
  eyeCol = eye;
  topCol = top;
  btmCol = bottom;
  hairTyp = hairT;
  hairCol = hairC;
  skinTyp = skinT;
  Apply({face, eye, top, bottom, hairT, hairC, skinT});
}

void BWomanCustomise::charCustomize(int face, int eye, int topType, int bottomType, int hairT, int hairC, int skin,
                                    int jacket, int shirt, int skirt, int pants, int shoes) {
  if (!Accepts({face, eye, topType, bottomType, hairT, hairC, skin, jacket, shirt, skirt, pants, shoes})) return;
  Apply({face, eye, topType, bottomType, hairT, hairC, skin, jacket, shirt, skirt, pants, shoes});
}

void GiantMan_CharacterCustomize::Customize(const std::vector<int>& c) {
  charCustomize(At(c, 0), At(c, 1), At(c, 2), At(c, 3), At(c, 4), 0, At(c, 6), At(c, 7));
}

void GiantMan_CharacterCustomize::charCustomize(int body, int trousers, int tank, int tshirt, int head,
                                                long long /*unused*/, int sneakers, int legs) {
  if (!Accepts({body, trousers, tank, tshirt, head, 0, sneakers, legs})) return;
  tankTop = tank;
  tShirt = tshirt;
  if (tShirt != None && tanktopOld) {
    tanktopOld = false;
    tankTop = None;
  }
  if (tankTop != None) {
    tanktopOld = true;
    tShirt = None;
  }
  // What the three flags hide follows the choices, as 1 for hidden.
  Apply({body, trousers, tankTop, tShirt, head, 0, sneakers, legs, trousersVisible ? 0 : 1, sneakerLeftVisible ? 0 : 1,
         sneakerRightVisible ? 0 : 1});
}

void UrbanGuy_CharacterCustomize::Customize(const std::vector<int>& c) {
  charCustomize(At(c, 0), At(c, 1), At(c, 2), At(c, 3), At(c, 4), c.size() > 5 ? c[5] != 0 : hatFlip);
}

void UrbanGuy_CharacterCustomize::charCustomize(int body, int trousers, int tank, int hood, int hat, bool flip) {
  if (!Accepts({body, trousers, tank, hood, hat, flip ? 1 : 0})) return;
  tankTop = tank;
  hoodie = hood;
  hatFlip = flip;
  Log::Info(flip ? "hatFlipYes" : "hatFlipNo", ' ', hatFlip);
  // The hoodie goes on first; a tank top then takes its place unless it was already worn.
  if (hoodie != None && tankTop != None) {
    if (m_Choices.size() > 2 && m_Choices[2] != None) {
      tankTop = None;
    } else {
      hoodie = None;
    }
  }
  Apply({body, trousers, tankTop, hoodie, hat, flip ? 1 : 0});
}

void CharacterRedress::OnEnable() {
  if (!m_Dressed) {
    m_Dressed = true;
    return;
  }
  auto* customizer = Object().ComponentBelow<CharacterCustomizer>();
  if (customizer && m_NextChoices) customizer->Customize(m_NextChoices());
}

void CharacterSpawner::Start() {
  if (!prefabObject) return;
  SceneObject& copy = prefabObject.Instantiate(Object().Position(), Object().Rotation());
  m_Spawned = &copy;
  auto* customizer = copy.ComponentBelow<CharacterCustomizer>();
  if (!customizer) return;
  if (auto* giant = dynamic_cast<GiantMan_CharacterCustomize*>(customizer)) {
    giant->trousersVisible = trousersVisible;
    giant->sneakerLeftVisible = sneakerLeftVisible;
    giant->sneakerRightVisible = sneakerRightVisible;
  }
  if (auto* urban = dynamic_cast<UrbanGuy_CharacterCustomize*>(customizer)) urban->hatFlip = hatFlip;
  customizer->Customize(m_Choices);
}

}  // namespace aisle
