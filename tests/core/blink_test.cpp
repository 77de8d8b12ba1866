/*
 * Lets an app run frame by frame and reads the weight of a mesh's only blend shape, from 0 for
 * open eyes to 100 for shut ones, to follow what the blink controller does with it.
 */
#include "core/people/blink_controller.h"
#include "platform/rendering/skeleton.h"
#include "support/test_app.h"

namespace aisle {
namespace {

struct Face {
  explicit Face(TestApp& app) {
    app.Build([this](SceneObject& object) {
      MeshData data;
      data.vertices.resize(3);
      data.indices = {0, 1, 2};
      data.blendShapes = {BlendShape{{0, 1, 2}, std::vector<Vec3>(3, Vec3(0, -1, 0))}};
      skin = object.Add<SkinnedRenderer>(MakeMesh(std::move(data)), MakeMaterial());
      blink = object.Add<BlinkController>();
      blink->faceType = &object;
    });
  }
  float Weight() const { return skin->BlendShapeWeight(0); }

  Ref<SkinnedRenderer> skin;
  Ref<BlinkController> blink;
};

TEST(Blink, ClosesTheEyesStepByStepOpensThemAtOnceAndWaitsForTheNext) {
  TestApp app;
  Face face(app);
  ASSERT_TRUE(app.RunUntil([&] { return face.Weight() > 0; }, 3.5f));
  // RunUntil stops at the first frame with a weight above 0, so this is a single frame's step at
  // 700 a second.
  EXPECT_NEAR(face.Weight(), 700 * TestApp::kFrame, 1e-3f) << "the first step of the closing";
  // Holds the highest weight seen, since the weight itself is back at 0 when the loop ends.
  float closed = 0;
  ASSERT_TRUE(app.RunUntil(
      [&] {
        closed = std::max(closed, face.Weight());
        return face.Weight() == 0;
      },
      1));
  EXPECT_GE(closed, 98.f) << "the eyes shut all the way";
  app.Run(1);
  EXPECT_EQ(face.Weight(), 0) << "open while the next blink is set";
  EXPECT_GE(face.blink->timeBetweenBlinks, 1.5f) << "the next blink is due 2 to 4 s on";
  EXPECT_LE(face.blink->timeBetweenBlinks, 4.f);
}

TEST(Blink, KeepsTheEyesOfTheDeadShut) {
  TestApp app;
  Face face(app);
  face.blink->isDead = true;
  // Longer than the 3.5 s within which a living face starts to blink.
  app.Run(6);
  EXPECT_EQ(face.Weight(), 100);
}

}  // namespace
}  // namespace aisle
