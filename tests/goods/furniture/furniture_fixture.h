/*
 * Builds the scene that the furniture tests share. Definitions and saved records go in first, then
 * the placer, the generators and the registry are built around two standing pieces. A test starts
 * a move with HoldUseOn, or gets a box in hand with CarryBox, and ends the move by pressing one of
 * the player's events. Listed and Solid then tell whether the piece is back in the saved list and
 * in the way again.
 */
#pragma once

#include "content/templates/goods/furniture/furniture_templates.h"
#include "goods/boxes/box_generator.h"
#include "goods/furniture/furniture.h"
#include "goods/furniture/furniture_box.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "platform/navigation.h"
#include "platform/pool.h"
#include "player/carrying/throwable.h"
#include "player/player_fixture.h"

namespace aisle {

/// The player on a floor tagged "Floor", with the placer, the generator, the box generator and the registry of
/// decorative pieces. A fig tree stands 3 m ahead of the player, and a bench 3 m to the right.
class FurnitureTest : public PlayerTest {
 protected:
  static constexpr int kFig = 51;
  static constexpr int kBench = 52;
  static constexpr float kFigCost = 70;

  explicit FurnitureTest(const std::vector<FurnitureData>& saved = {}) : PlayerTest(AddModes) {
    // These must be registered before the scene is built, because Prefab looks the templates up by
    // ID inside the build.
    core.ids->m_Furnitures = {Definition(kFig, "Fig Tree", art::Decoration::FigTree, BoxSize::_30x20x20, kFigCost),
                              Definition(kBench, "Shop Bench", art::Decoration::Bench, BoxSize::_40x26x26, 120)};
    for (const FurnitureData& record : saved) {
      // Each record gets a shared_ptr of its own and goes in before the registry exists, which
      // finds the list already filled when it starts.
      core.Progress().FurnitureDatas.push_back(std::make_shared<FurnitureData>(record));
    }
    moving = body->Get<FurnitureInteraction>();
    carrying = body->Get<FurnitureBoxInteraction>();
    app.Build([this](SceneObject& root) {
      placer = root.Add<FurniturePlacer>();
      placer->m_HologramMaterial = MakeMaterial();
      // With a share of 1 a piece reaches its target in one frame, so the tests don't have to wait
      // out a glide.
      placer->m_MovingObjectSmoothness = 1;
      placer->m_FurniturePlacingLayer = LayerMask{layers::kGround, layers::kWall, layers::kFurniture};
      root.Add<FurnitureGenerator>();
      root.Add<BoxGenerator>().m_ShelfBoxPrefabs = FurnitureBoxTemplates();
      SceneObject& pieces = root.AddChild("Decorative pieces");
      manager = pieces.Add<FurnitureManager>();
      // Without saved records the fig tree is Piece(0) and the bench Piece(1).
      Prefab(kFig).Instantiate({0, 0, 3}, {}, &pieces);
      Prefab(kBench).Instantiate({3, 0, 0}, Euler(0, 90, 0), &pieces);
    });
    app.Run(0.2f);
  }

  static const Template& Prefab(int id) { return IDManager::Instance()->FurnitureSO(id)->FurniturePrefab; }
  const RecordList<FurnitureData>& Saved() const { return core.Progress().FurnitureDatas; }
  const RecordList<FurnitureBoxData>& SavedBoxes() const { return core.Progress().FurnitureBoxDatas; }
  Furniture& Piece(int index) const { return *manager->Pieces().at(index); }
  // Compares pointers, so an equal copy doesn't count, and a record that is listed twice fails
  // just like a missing one.
  bool Listed(Furniture& piece) const { return std::ranges::count(Saved(), piece.Data()) == 1; }
  static bool Solid(const MovablePiece& piece) {
    const auto& colliders = piece.PlacingMode()->PhysicalColliders();
    // all_of also holds for an empty list; the answer then rests on the navigation obstacle alone.
    return std::ranges::all_of(colliders, [](const auto& collider) { return collider->Enabled(); }) &&
           piece.Object().Get<NavObstacle>()->Enabled();
  }

  /// As a long press on it does.
  void HoldUseOn(IInteractable& target) {
    player->SetCurrentInteractable(&target);
    player->Interact(/*holdInteraction=*/true);
    app.Step();
  }
  void Press(Event<bool>& button) {
    // Press and release get a frame each, so code that looks at the button once per frame sees
    // both states.
    button(true);
    app.Step();
    button(false);
    app.Step();
  }
  void Press(Event<>& button) {
    button();
    app.Step();
  }
  /// Leaves the player carrying a new box of that piece, `metres` ahead.
  FurnitureBox& CarryBox(int id, float metres = 1.5f) {
    // The box is dereferenced at once, so BoxGenerator must hold a template of the size in the
    // definition.
    FurnitureBox& box = *SpawnFurnitureBox(IDManager::Instance()->FurnitureSO(id), {0, 0, metres}, {});
    box.Setup(id, /*newBox=*/true);
    player->SetCurrentInteractable(&box);
    player->Interact(/*holdInteraction=*/false);
    app.Run(0.4f);
    return box;
  }

  Ref<FurniturePlacer> placer;
  Ref<FurnitureManager> manager;
  Ref<FurnitureInteraction> moving;
  Ref<FurnitureBoxInteraction> carrying;

 private:
  // PlayerTest gets this function from the constructor above, which can then fetch both modes from
  // the finished body.
  static void AddModes(SceneObject& body) {
    body.Add<FurnitureInteraction>();
    body.Add<FurnitureBoxInteraction>();
  }
  static const FurnitureSO* Definition(int id, std::string name, art::Decoration look, BoxSize box, float cost) {
    FurnitureSO piece;
    piece.ID = id;
    piece.ItemName = name;
    piece.BoxSize = box;
    piece.Cost = cost;
    // The name is moved away here, so ItemName has to take its copy first.
    piece.FurniturePrefab = DecorativePieceTemplate(std::move(name), look, id);
    return Define(piece);
  }
};

}  // namespace aisle
