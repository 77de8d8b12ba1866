/*
 * Sets up the store's computer: the player's mode for using it, the desk from the store plan, and
 * the market and store name apps on its desktop. It reads the player, the HUD and the managers
 * from the parts, so the steps that fill those must run first.
 */
#include "content/art/store_plan.h"
#include "content/scenes/store/store_parts.h"
#include "content/templates/goods/computer/computer_template.h"
#include "core/layers.h"
#include "core/tutorial/onboarding_manager.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_interaction.h"
#include "goods/furniture/furniture_placer.h"

namespace aisle {

void BuildStoreComputer(SceneObject& root, StoreParts& parts) {
  // The desk moves with the placer that the furniture uses; a store without other furniture gets one of its own.
  if (root.ComponentsBelow<FurniturePlacer>(Include::Inactive).empty()) {
    auto& placer = root.AddChild("Furniture placer").Add<FurniturePlacer>();
    placer.m_HologramMaterial = parts.player.hologram;
    // Applies to a placer made here; one that already exists keeps its own layers.
    placer.m_FurniturePlacingLayer = {layers::kGround, layers::kWall, layers::kFurniture, layers::kBox};
  }

  parts.player.body->Add<ComputerInteraction>().AD_Loading_Screen = parts.hud.adCover;
  ComputerParts computer = BuildComputer(root, {plan::kDesk.position, plan::kDesk.Rotation()});
  computer.computer->AD_Loading_Screen = parts.hud.adCover;
  // The tutorial is used without a null check, so BuildStoreCore must have run.
  parts.managers.tutorial->m_OrderGoodsStep.emplace_back(computer.pointer);
  BuildMarketApp(computer.desktop);
  BuildStoreNameApp(computer.desktop);
  // Published for steps that run later and need the desktop.
  parts.computer = computer.desktop;
}

}  // namespace aisle
