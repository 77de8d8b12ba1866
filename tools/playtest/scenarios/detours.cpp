// Tries the shopper itself: it must get round whatever a busy day leaves in its way, and say so when it cannot.

#include "content/art/store_plan.h"
#include "core/layers.h"
#include "platform/physics.h"
#include "playtest/shopper/ground.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

constexpr int kRounds = 12;
constexpr int kBoxesPerRound = 16;
constexpr int kPeoplePerRound = 4;
constexpr float kBoxMass = 4;
const Vec3 kBoxSize{0.55f, 0.4f, 0.4f};
const Vec3 kOutside{-4, 0, plan::kNearWalkZ};
const Vec3 kInside{3.2f, 0, 6};

SceneObject& AddBox(SceneObject& stage, Vec3 place, float yaw) {
  return stage.Build("Box", [&](SceneObject& box) {
    box.SetLayer(layers::kBox).SetPose(place, Euler(0, yaw, 0));
    box.Add<BoxCollider>(kBoxSize, kUp * kBoxSize.y / 2.f);
    box.Add<RigidBody>(kBoxMass);
  });
}

/// Strews boxes and bystanders along the way, and gives the box on top.
SceneObject& Clutter(Driver& play, SceneObject& stage, Vec3 feet) {
  const auto place = [&] {
    for (;;) {
      const Vec3 point(play.Dice().Range(0.5f, 5.f), 0, play.Dice().Range(-3.5f, 5.f));
      if (std::abs(point.z) > 0.7f && FlatDistance(point, feet) > 1) return point;
    }
  };
  for (int i = 0; i < kPeoplePerRound; ++i) {
    stage.AddChild("Bystander", place()).SetLayer(layers::kCharacter).Add<CapsuleCollider>(0.25f, 1.8f, kUp * 0.9f);
  }
  for (int i = 1; i < kBoxesPerRound; ++i) AddBox(stage, place() + kUp * 0.5f, play.Dice().Range(0.f, 90.f));
  return AddBox(stage, place() + kUp * 2.f, 0);
}

void PlayDetours(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  for (int round = 0; round < kRounds; ++round) {
    SceneObject& stage = Scenes::Root().AddChild("Clutter");
    SceneObject& box = Clutter(play, stage, me.Feet());
    play.Wait(1.5f);
    const double start = play.Elapsed();
    me.Approach(box);
    me.WalkTo(round % 2 == 0 ? kInside : kOutside);
    play.Say("through the clutter in ", RoundHalfEven(static_cast<float>(play.Elapsed() - start), 1), " s");
    stage.DestroyNow();
  }

  const Vec3 doorway((plan::kEntrance.min + plan::kEntrance.max) / 2, 1.5f, 0);
  Scenes::Root().AddChild("Barricade", doorway).SetLayer(layers::kFurniture).Add<BoxCollider>(Vec3(4, 3, 0.3f));
  const std::string trouble = me.TryWalkTo(kInside);
  play.Expect(trouble.find("Barricade") != std::string::npos, "a hopeless walk names its obstacle, not: ", trouble);
}

// Eight seeds: the clutter of several once closed the way in ways that one seed does not show.
const Register<Scenario> kDetours({.name = "detours",
                                   .summary = "walks through strewn boxes and bystanders",
                                   .play = PlayDetours,
                                   .seeds = 8});

}  // namespace
}  // namespace aisle::playtest
