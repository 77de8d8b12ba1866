#include "content/art/store_plan.h"
#include "content/scenes/store/store_parts.h"
#include "content/templates/goods/computer/computer_template.h"
#include "core/layers.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_interaction.h"
#include "goods/furniture/furniture_placer.h"

namespace aisle {

void BuildStoreComputer(SceneObject& root, StoreParts& parts) {
  // The computer is the first piece to be moved; the other furniture shares this placer.
  auto& placer = root.AddChild("Furniture placer").Add<FurniturePlacer>();
  placer.m_HologramMaterial = parts.player.hologram;
  // Its ray looks past the moved piece's own trigger, and past people, for the floor.
  placer.m_FurniturePlacingLayer =
      LayerMask::Castable().Without(layers::kPlacingTrigger).Without(layers::kPlayer).Without(layers::kCharacter);

  parts.player.body->Add<ComputerInteraction>().AD_Loading_Screen = parts.hud.adCover;
  ComputerParts computer = BuildComputer(root, {plan::kDesk.position, plan::kDesk.Rotation()});
  computer.computer->AD_Loading_Screen = parts.hud.adCover;
  BuildMarketApp(computer.desktop);
  BuildStoreNameApp(computer.desktop);
  parts.computer = computer.desktop;
}

}  // namespace aisle
