/*
 * Photographs three decorative pieces where a new store has them, then follows the fig tree
 * through being moved: lifted as a hologram, packed in a box, carried, set down and opened. The
 * second part is one chain of inputs, in which each step starts from the state the one before it
 * left.
 */
#include "goods/furniture/furniture.h"
#include "goods/furniture/furniture_box.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

// Returns the first piece with this ID; when there is none, the chapter fails with a message that
// names the ID.
Furniture& PieceOf(Driver& play, int id) {
  for (const auto& piece : FurnitureManager::Instance()->Pieces()) {
    if (piece->ID() == id) return *piece;
  }
  play.Fail("no decorative piece ", id, " stands in the store");
}

/// From a little in front of it, and above.
void Portray(Driver& play, Shopper& me, Furniture& piece, const char* name) {
  const SceneObject& object = piece.Object();
  // The front is on the side opposite to the object's forward direction: a piece at z 5 facing +z
  // is viewed from z 3.4.
  const Vec3 front = object.Position() - object.Forward() * 1.6f;
  me.WalkTo(front);
  me.AimAt(object.Position() + kUp * 0.7f);
  play.Wait(0.3f);
  play.Photograph(name);
}

void PhotographFurniture(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  Portray(play, me, PieceOf(play, 51), "furniture-fig-tree");
  Portray(play, me, PieceOf(play, 53), "furniture-chalkboard-sign");
  Portray(play, me, PieceOf(play, 54), "furniture-gumball-machine");

  Furniture& fig = PieceOf(play, 51);
  me.HoldUse(fig);
  me.AimAt({7.2f, 0, 4.2f});
  play.Wait(0.5f);
  play.Photograph("furniture-hologram-free");
  me.WalkTo({4.4f, 0, 2.8f});
  me.AimAt({3.2f, 0, 0.3f});
  play.Wait(0.5f);
  play.Photograph("furniture-hologram-in-the-doorway");
  me.Press(InputActionID::CLOSE);
  play.WaitUntil("the player carries the tree's box", [] {
    // The interaction may not be found yet, or may not hold its box yet, so both are checked
    // before going on.
    const auto* carrying = Scenes::FindFirst<FurnitureBoxInteraction>();
    return carrying && carrying->Box();
  });
  play.Wait(0.5f);
  play.Photograph("furniture-box-in-hands");
  me.Press(InputActionID::DROP);
  // An offset along the world's axes, whichever way the player faces: from about (4.4, 0, 2.8) the
  // box goes to (3.8, 0, 4.3).
  const Vec3 spot = me.Feet() + Vec3(-0.6f, 0, 1.5f);
  me.AimAt(spot);
  play.Wait(0.5f);
  me.Press(InputActionID::USE);
  me.AimAt(spot + kUp * 0.3f);
  play.Wait(0.5f);
  play.Photograph("furniture-box-on-the-floor");

  me.Use(play.Find<FurnitureBox>());
  me.Face(me.Yaw(), 30);
  me.Press(InputActionID::USE);
  play.Wait(0.3f);
  play.Photograph("furniture-box-opening");
}

const Register<GalleryChapter> kFurniture({.name = "furniture", .play = PhotographFurniture});

}  // namespace
}  // namespace aisle::playtest
