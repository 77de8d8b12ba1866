/*
 * Follows one box from the player's hands to the floor, into a throw or back into the hands. The
 * fixture builds the box, has the holder take it and waits until it has arrived, so a test begins
 * with full hands. From there the holder either previews a spot, which is accepted or refused by
 * the box's surroundings, or throws the box. A last case checks how angles snap.
 */
#include "player/carrying/placing_mode.h"
#include "player/carrying/snapping.h"
#include "player/carrying/throwable.h"
#include "player/player_fixture.h"

namespace aisle {
namespace {

// Adds nothing, so the tests exercise the placing rules as the base class gives them.
class PlainPlacing : public IPlacingMode {};

class Carrying : public PlayerTest {
 protected:
  Carrying() {
    box = app.Build([this](SceneObject& object) {
      object.SetLayer(layers::kBox).SetPosition({3, 0, 0});
      collider = object.Add<BoxCollider>(Vec3(0.4f), kUp * 0.2f);
      rigidBody = object.Add<RigidBody>(2);
      renderer = AddRenderer(object);
      auto& placing = object.Add<PlainPlacing>();
      placing.m_Renderers = {renderer};
      placing.m_ExcludeTag = {"Floor", tags::kPlayer};
      object.Add<Throwable>().m_ForceForwards = 10;
    });
    // Noted before the box is picked up, since placing swaps the material for a hologram and Loose
    // compares with this one.
    cardboard = renderer->GetMaterial();
    holder->HoldObject(*box, {0, 0.1f, 0}, {});
    app.Run(0.4f);
  }

  // Measured from the holder's present place, so it also holds while the hands are drawn in.
  bool InHands() const { return Near(box->Position(), holder->m_ObjectHolder->ToWorld({0, 0.1f, 0})); }
  // Everything that holding and placing may alter has to be back: parent, layer, solid collider,
  // moving body and material.
  bool Loose() const {
    return !box->Parent() && box->GetLayer() == layers::kBox && !collider->IsTrigger() && !rigidBody->IsKinematic() &&
           renderer->GetMaterial() == cardboard;
  }
  // Leaves the preview time to travel to the point; checked earlier, it could still be on its way.
  void PlaceAt(Vec3 point) {
    holder->StartPlacingMode();
    LookAt(point);
    app.Run(0.6f);
  }
  Color Hologram() const { return renderer->GetMaterial()->GetColor(); }

  Ref<SceneObject> box;
  Ref<Collider> collider;
  Ref<RigidBody> rigidBody;
  Ref<Renderer> renderer;
  MaterialPtr cardboard;
};

TEST_F(Carrying, ABoxIsSetDownOnlyOnAFreeSpot) {
  EXPECT_TRUE(InHands());
  // The block reaches from 0.1 to 0.4 in x and overlaps the box, which is centred on 0.
  SceneObject& obstacle = AddBlock({0.25f, 0.2f, 2}, Vec3(0.3f));
  PlaceAt({0, 0, 2});
  EXPECT_TRUE(Near(box->Position(), {0, 0, 2}, 0.05f));
  EXPECT_EQ(Hologram(), (Color{1, 0, 0, 0.5f}));
  // A refused drop leaves placing mode on, which the checks below rely on.
  EXPECT_FALSE(holder->DropObject());

  obstacle.SetActive(false);
  // The test runs no frame after hiding the obstacle, so the colour must not depend on one.
  EXPECT_EQ(Hologram(), (Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(holder->m_HologramMaterial->GetColor(), kWhite) << "the shared material is left alone";
  holder->Rotate(true);
  EXPECT_TRUE(holder->DropObject());
  app.Run(1);
  EXPECT_TRUE(Loose());
  EXPECT_TRUE(Near(box->Position(), {0, 0, 2}, 0.05f));
  // One turn is 15 degrees, and it has to survive the fall to the floor.
  EXPECT_NEAR(box->LocalEuler().y, 15, 0.5f);
}

TEST_F(Carrying, ThePreviewStaysUprightOnAWallAndComesBackFromTheSky) {
  AddBlock({0, 1, 2.5f}, {4, 2, 1});
  // The wall's front face is at 2.5 - 0.5 = 2. The preview stops there but must not tilt to the
  // wall's slope.
  PlaceAt({0, kEyes, 2});
  EXPECT_NEAR(box->Position().z, 2, 0.01f);
  EXPECT_TRUE(Near(box->Up(), kUp));
  // Nothing is hit in this direction, so the preview has no spot and the box returns to the hands.
  PlaceAt({0, 9, 1});
  EXPECT_TRUE(InHands());
  PlaceAt({0, 0, 1});
  EXPECT_TRUE(Near(box->Up(), kUp));
  holder->CancelPlacingMode();
  app.Run(0.4f);
  EXPECT_TRUE(InHands());
  EXPECT_EQ(renderer->GetMaterial(), cardboard);
}

TEST_F(Carrying, ABoxInsideAWallCannotBeThrown) {
  std::vector<InteractionWarningType> warnings;
  WarningSystem::Instance()->onInteractionWarningRaised.Add(
      &app, [&](InteractionWarningType type, const WarningSystem::Arguments&) { warnings.push_back(type); });
  // The wall fills z from 1.1 to 1.3, where the box is being held.
  SceneObject& wall = AddBlock({0, 1, 1.2f}, {4, 2, 0.2f});
  app.Step(2);
  EXPECT_FALSE(holder->ThrowObject());
  EXPECT_EQ(warnings, std::vector{InteractionWarningType::CANT_THROW});

  wall.DestroyNow();
  EXPECT_TRUE(holder->ThrowObject());
  EXPECT_TRUE(Loose());
  app.Run(1);
  EXPECT_GT(box->Position().z, 3);
}

TEST_F(Carrying, ABoxInTheHandsComesInBeforeAWindowAndGoesBackOutWhenTheWayIsClear) {
  const Vec3 hands = holder->m_ObjectHolder->LocalPosition();
  const auto middle = [&] { return collider->WorldBounds().Centre(); };
  // Taken before the pane exists, as the direction to compare with once the box has been drawn in.
  const Vec3 seen = glm::normalize(middle() - eyes->Position());
  // A pane of glass a hand's breadth in front of the box's far side.
  SceneObject& pane = AddBlock({0, 1.5f, 1.05f}, {4, 3, 0.02f});
  app.Step(2);
  // The near face of the pane is at 1.05 - 0.01 = 1.04.
  EXPECT_LT(collider->WorldBounds().max.z, 1.04f) << "the box shows through the glass";
  EXPECT_GT(holder->PulledIn(), 0.1f);
  EXPECT_LT(glm::normalize(middle() - eyes->Position()).y, seen.y) << "held lower, rather than filling the view";
  EXPECT_GT(collider->WorldBounds().min.z, eyes->Position().z + 0.1f) << "clear of the eyes";

  // Only the picture changes: the eyes still aim and set down beyond the hands.
  std::vector<InteractionWarningType> warnings;
  WarningSystem::Instance()->onInteractionWarningRaised.Add(
      &app, [&](InteractionWarningType type, const WarningSystem::Arguments&) { warnings.push_back(type); });
  EXPECT_FALSE(holder->ThrowObject()) << "it would be thrown into the glass";
  EXPECT_EQ(warnings, std::vector{InteractionWarningType::CANT_THROW});
  // The spot lies on the near side of the pane, so the drawn-in hands must not keep the preview
  // from reaching it.
  PlaceAt({0, 0, 0.7f});
  EXPECT_TRUE(Near(box->Position(), {0, 0, 0.7f}, 0.05f));
  holder->CancelPlacingMode();
  LookAt({0, kEyes, 5});
  app.Run(0.4f);
  EXPECT_TRUE(InHands());
  EXPECT_GT(holder->PulledIn(), 0.1f) << "back in the hands, before the glass";

  pane.DestroyNow();
  app.Step(1);
  EXPECT_GT(holder->PulledIn(), 0) << "it goes back out gently";
  app.Run(1);
  // Compared exactly: the way back out has to finish at 0, not merely come close, and leave the
  // hands where they began.
  EXPECT_EQ(holder->PulledIn(), 0);
  EXPECT_TRUE(Near(holder->m_ObjectHolder->LocalPosition(), hands));
  EXPECT_TRUE(holder->ThrowObject());
}

TEST(Snapping, RoundsHalvesToEven) {
  // 45 / 90 is 0.5 and goes to 0, while 135 / 90 is 1.5 and goes to 2, so 180. Rounding halves up
  // would turn the first into 90.
  EXPECT_EQ(NearestSnapAngle(45, 90), 0);
  EXPECT_EQ(NearestSnapAngle(135, 90), 180);
}

}  // namespace
}  // namespace aisle
