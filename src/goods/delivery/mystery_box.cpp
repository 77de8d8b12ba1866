/*
 * Spawns a column of filled boxes when the scene starts, unless the progression says that this has
 * been done before.
 */
#include "goods/delivery/mystery_box.h"

#include "core/save/save_manager.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_generator.h"

namespace aisle {

void MysteryBox::Start() {
  ProgressionContainer& progression = *SaveManager::Instance()->Progression;
  if (progression.MysteryBox) return;
  // Set before the product is checked, so starting without a product also uses up the one time.
  progression.MysteryBox = true;
  if (!m_Product) return;
  auto& generator = *BoxGenerator::Instance();
  for (int i = 0; i < m_Count; ++i) {
    Box* box = generator.SpawnBox(*m_Product, Object().Position() + kUp * static_cast<float>(i), Quat{}, &Object());
    if (box) box->Setup(m_Product->ID, true);
  }
}

}  // namespace aisle
