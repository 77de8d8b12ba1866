#include "core/people/character_customize.h"

#include "platform/rendering/skeleton.h"
#include "platform/scene/scene_object.h"

namespace aisle {
namespace {

int At(const std::vector<int>& choices, size_t index) { return index < choices.size() ? choices[index] : 0; }

}  // namespace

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
  Apply({face, eye, topType, bottomType, hairT, hairC, skin, jacket, shirt, skirt, pants, shoes});
}

void GiantMan_CharacterCustomize::Customize(const std::vector<int>& c) {
  charCustomize(At(c, 0), At(c, 1), At(c, 2), At(c, 3), At(c, 4), 0, At(c, 6), At(c, 7));
}

void GiantMan_CharacterCustomize::charCustomize(int body, int trousers, int tank, int tshirt, int head,
                                                long long /*unused*/, int sneakers, int legs) {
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
  Apply({body, trousers, tankTop, tShirt, head, 0, sneakers, legs});
}

void UrbanGuy_CharacterCustomize::Customize(const std::vector<int>& c) {
  charCustomize(At(c, 0), At(c, 1), At(c, 2), At(c, 3), At(c, 4), At(c, 5) != 0);
}

void UrbanGuy_CharacterCustomize::charCustomize(int body, int trousers, int tank, int hood, int hat, bool flip) {
  tankTop = tank;
  hoodie = hood;
  hatFlip = flip;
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

void CharacterSpawner::Start() {
  if (!prefabObject) return;
  SceneObject& copy = prefabObject.Instantiate(Object().Position(), Object().Rotation());
  m_Spawned = &copy;
  if (auto* customizer = copy.ComponentBelow<CharacterCustomizer>()) customizer->Customize(m_Choices);
}

}  // namespace aisle
