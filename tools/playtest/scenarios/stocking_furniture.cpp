/*
 * Takes three decorative pieces through moving, turning, cancelling, boxing, selling, throwing,
 * binning and unboxing, and checks the progression's two lists after the steps: one for standing
 * pieces, one for furniture boxes. A piece being moved is in neither list, and a boxed one is
 * recorded as a box until that box is opened, sold or binned. The steps must run in the given
 * order, since the box counts assume that earlier boxes are gone and the last step expects the
 * sold and binned pieces to stay away. That last step lets the day's save fall while the tree is
 * in hand, then restarts.
 */
#include "core/day/day_cycle_manager.h"
#include "core/layers.h"
#include "core/save/save_manager.h"
#include "goods/furniture/furniture.h"
#include "goods/furniture/furniture_box.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "player/carrying/throwable.h"
#include "playtest/shopper/ground.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

constexpr int kFigTree = 51;
constexpr int kChalkboard = 53;
constexpr int kGumballMachine = 54;
constexpr float kGumballCost = 150;
constexpr LayerMask kBoxTargets{layers::kGround, layers::kWall, layers::kFurniture, layers::kInteractable};

ProgressionContainer& Progress() { return *SaveManager::Find()->Progression; }

// Finds the piece by ID on every call, so it also works after a restart or an unboxing, when an
// older reference may no longer fit. Fail has to end the run, as there is nothing to return after
// the loop.
Furniture& PieceOf(Driver& play, int id) {
  for (const auto& piece : FurnitureManager::Instance()->Pieces()) {
    if (piece->ID() == id) return *piece;
  }
  play.Fail("no decorative piece ", id, " stands in the store");
}

FurnitureBoxInteraction& Carrying() { return *Scenes::FindFirst<FurnitureBoxInteraction>(Include::Inactive); }

// False both for a missing record and for a doubled one.
bool Listed(Furniture& piece) { return std::ranges::count(Progress().FurnitureDatas, piece.Data()) == 1; }

/// Looks at the floor there, waits for the hologram to settle, and sets the piece down.
void SetDownAt(Driver& play, Shopper& me, Vec3 spot) {
  me.AimAt(spot);
  auto* mode = FurniturePlacer::Instance()->MovedPlacingMode();
  play.Expect(mode != nullptr, "a piece is being moved");
  // Use is pressed only once the position is accepted, because a press on a refused spot leaves
  // the piece in hand, as the entrance check in BoxAndUnbox shows.
  play.WaitUntil(
      "the hologram turns green at " + Describe(spot), [&] { return mode->AvailablePosition(); }, 3);
  me.Press(InputActionID::USE);
  play.Expect(!FurniturePlacer::Instance()->MovedFurniture(), "the piece stands");
}

void MoveAndTurn(Driver& play, Shopper& me) {
  play.Say("move the fig tree, and turn it");
  Furniture& fig = PieceOf(play, kFigTree);
  // Kept to show that a move updates the same record: it leaves the saved list at pickup and comes
  // back at set-down with a new position.
  const auto record = fig.Data();
  me.WalkTo({6.2f, 0, 5.2f});
  me.HoldUse(fig);
  play.Expect(!Listed(fig), "a piece that is being moved is not saved where it stands");
  SetDownAt(play, me, {7.9f, 0, 4.6f});
  play.Expect(fig.Data() == record && Listed(fig), "the piece keeps its record");
  play.Expect(FlatDistance(record->Transform.Position, {7.9f, 0, 4.6f}) < 0.4f, "the record holds the new place");

  const float yaw = fig.Object().LocalEuler().y;
  me.HoldUse(fig);
  me.Press(InputActionID::SCROLLRIGHT);
  play.Wait(0.2f);
  // Aims at the tree's own place, so that the turn is the only real change.
  SetDownAt(play, me, fig.Object().Position());
  // One scroll step turns the piece by 90 degrees. The difference is taken around the circle: from
  // 300 to 30 it is 90, not -270.
  play.ExpectNear(DeltaAngle(yaw, fig.Object().LocalEuler().y), 90, 0.5, "the turn");

  const Vec3 stood = fig.Object().Position();
  me.HoldUse(fig);
  // Moves the hologram away first; otherwise Cancel would have nothing to undo, and the check on
  // the old position would prove little.
  me.AimAt({6.4f, 0, 3.6f});
  play.Wait(0.5f);
  me.Press(InputActionID::CANCEL);
  play.Expect(me.IsFree() && glm::distance(fig.Object().Position(), stood) < 0.001f && Listed(fig),
              "Cancel puts the tree back");
  play.Photograph("furniture-moved");
}

void BoxAndSell(Driver& play, Shopper& me) {
  play.Say("box the gumball machine, and sell its box");
  Furniture& machine = PieceOf(play, kGumballMachine);
  me.HoldUse(machine);
  me.Press(InputActionID::CLOSE);
  play.WaitUntil(
      "the player carries the machine's box", [] { return Carrying().Box() != nullptr; }, 2);
  // This is the first box of the run, so the list must hold exactly one.
  play.Expect(Progress().FurnitureBoxDatas.size() == 1, "the box is saved");
  play.Photograph("furniture-box-carried");
  const float money = Progress().Money;
  // Selling needs the button held down. The hold ends when the carrying mode switches off.
  me.HoldUntil(
      InputActionID::SELL, "the box is sold", [] { return !Carrying().Enabled(); }, 3);
  // The piece cost 150, so the sale must bring 75.
  play.ExpectNear(Progress().Money - money, kGumballCost / 2, 0.001, "half the machine's cost comes back");
  play.Expect(Progress().FurnitureBoxDatas.empty(), "a sold box is gone from the save");
  play.Expect(std::ranges::none_of(Progress().FurnitureDatas, [](const auto& r) { return r->FurnitureID == 54; }),
              "so is the machine");
}

void SetDownThrowAndBin(Driver& play, Shopper& me) {
  play.Say("box the chalkboard; set its box down, throw it, and bin it");
  Furniture& sign = PieceOf(play, kChalkboard);
  me.HoldUse(sign);
  me.Press(InputActionID::CLOSE);
  play.WaitUntil(
      "the player carries the sign's box", [] { return Carrying().Box() != nullptr; }, 2);
  // Keeps its own handle, because Carrying() lets go of the box when it is set down or thrown,
  // while the checks below still need it.
  Ref<FurnitureBox> box = Carrying().Box();

  // Drop only starts the placing of the box; Use confirms it after the aim has settled.
  me.Press(InputActionID::DROP);
  const Vec3 spot{5.2f, 0, 2.2f};
  me.AimAt(spot);
  play.Wait(0.6f);
  me.Press(InputActionID::USE);
  play.Expect(!Carrying().Enabled() && FlatDistance(box->Object().Position(), spot) < 0.3f, "the box stands there");
  play.Photograph("furniture-box-set-down");

  me.Use(*box);
  play.Expect(Carrying().Box() == box.Get(), "the box is picked up again");
  me.Face(me.Yaw(), -10);
  me.Press(InputActionID::THROW);
  // The box is picked up again next, so it must first have stopped moving.
  play.WaitUntil(
      "the box comes to rest", [&] { return box->Object().Get<RigidBody>()->IsSleeping(); }, 6);
  play.Expect(std::ranges::count(Progress().FurnitureBoxDatas, box->Data()) == 1, "a thrown box stays saved");

  me.Use(*box);
  const float money = Progress().Money;
  me.Approach(play.Find<TrashBin>(), kBoxTargets);
  // Use acts on the current target, so the press has to wait for the bin.
  play.WaitUntil(
      "the bin is the target", [] { return Carrying().CurrentTrashBin() != nullptr; }, 2);
  me.Press(InputActionID::USE);
  // The whole list can be expected empty because the machine's box was sold before.
  play.Expect(!Carrying().Enabled() && Progress().FurnitureBoxDatas.empty(), "the box is thrown away");
  play.Expect(Progress().Money == money, "nothing is paid for a binned box");
}

void BoxAndUnbox(Driver& play, Shopper& me) {
  play.Say("box the fig tree, and unbox it somewhere else");
  Furniture& fig = PieceOf(play, kFigTree);
  me.HoldUse(fig);
  me.Press(InputActionID::CLOSE);
  play.WaitUntil(
      "the player carries the tree's box", [] { return Carrying().Box() != nullptr; }, 2);
  me.WalkTo({2.4f, 0, 4.2f});
  me.Face(0, 35);
  me.Press(InputActionID::USE);
  play.WaitUntil(
      "the tree comes out of its box", [] { return FurniturePlacer::Instance()->MovedFurniture(); }, 2);
  // The box's record goes as soon as it is opened, before the tree has been set down.
  play.Expect(Progress().FurnitureBoxDatas.empty(), "the opened box is no longer saved");

  play.Say("try to set it down in the entrance");
  me.WalkTo({3.2f, 0, 2.8f});
  me.AimAt({3.2f, 0, 0.3f});
  play.Wait(0.5f);
  FurniturePlacingMode& mode = *FurniturePlacer::Instance()->MovedPlacingMode();
  play.Expect(!mode.AvailablePosition(), "the entrance is kept clear");
  play.Photograph("furniture-refused-in-the-entrance");
  me.Press(InputActionID::USE);
  // The same mode object as before the press shows that Use was refused, not that the tree was set
  // down and picked up again.
  play.Expect(FurniturePlacer::Instance()->MovedPlacingMode() == &mode, "the tree is still being moved");
  SetDownAt(play, me, {2.4f, 0, 5.6f});
  play.Expect(Listed(PieceOf(play, kFigTree)), "the unboxed tree is saved where it stands");
  play.Photograph("furniture-unboxed");
}

void SaveInTheMiddleOfAMove(Driver& play, Shopper& me) {
  play.Say("let the day run out while the tree is being moved");
  me.SetStoreOpen(true);
  Furniture& fig = PieceOf(play, kFigTree);
  // Copied before the pickup; the carried tree must come back here, not at the spot aimed at
  // below.
  const Vec3 stood = fig.Object().Position();
  me.HoldUse(fig);
  me.AimAt({4.2f, 0, 4.4f});
  me.WaitForClosingTime();
  play.WaitForText("09:00");
  play.Wait(1);  // The clock saves a frame after it has struck the hour.
  play.Expect(FurniturePlacer::Instance()->MovedFurniture() == &fig.Object(), "the tree is still being moved");

  play.Say("restart without saving again, and find the tree where it stood");
  // No save is asked for here, so what loads must come from the one at closing time.
  me.Restart();
  me.WaitUntilFree();
  Furniture& again = PieceOf(play, kFigTree);
  play.Expect(FlatDistance(again.Object().Position(), stood) < 0.01f, "the tree stands where it last stood");
  const auto& pieces = FurnitureManager::Instance()->Pieces();
  // A new game starts with both pieces, as the earlier steps found them, so their absence also
  // shows that the save was loaded.
  play.Expect(
      std::ranges::none_of(
          pieces, [](const auto& piece) { return piece->ID() == kChalkboard || piece->ID() == kGumballMachine; }),
      "the sold and binned pieces stay gone");
}

void PlayFurniture(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  MoveAndTurn(play, me);
  BoxAndSell(play, me);
  SetDownThrowAndBin(play, me);
  BoxAndUnbox(play, me);
  SaveInTheMiddleOfAMove(play, me);
}

const Register<Scenario> kFurniture({.name = "stocking_furniture",
                                     .summary = "move, turn, box, sell, bin and unbox furniture; save mid-move",
                                     .play = PlayFurniture,
                                     .inGallery = true});

}  // namespace
}  // namespace aisle::playtest
