/*
 * Checks the camera's choice, blending and projection, the copying of shared materials, and the
 * removal of outlines when an object goes back to the pool. The tests work on computed values
 * alone; nothing is drawn.
 */
#include "platform/rendering.h"

#include "platform/pool.h"
#include "support/test_app.h"

namespace aisle {
namespace {

TEST(Camera, TheOneEnabledLastIsShownAndGlidesThereAndBack) {
  TestApp app;
  auto& eyes = app.Add("Eyes").SetTag("MainCamera").Add<Camera>();
  // Added inactive so that it does not take over from the first camera at once.
  auto& desk = app.Add("Desk", {4, 0, 0}).SetActive(false).Add<Camera>();
  desk.m_BlendSeconds = 0.4f;
  EXPECT_EQ(Camera::Current(), &eyes);

  desk.Object().SetActive(true);
  EXPECT_EQ(Camera::Current(), &desk);
  EXPECT_EQ(Camera::Main(), &eyes);
  app.Run(0.2f);
  // Half of the 0.4 seconds has passed, so the view is halfway between 0 and 4. The way back
  // starts from this shown point, not from the desk.
  EXPECT_TRUE(Near(desk.ShownViewpoint().pose.position, {2, 0, 0}));

  desk.Object().SetActive(false);
  EXPECT_TRUE(Near(eyes.ShownViewpoint().pose.position, {2, 0, 0}));
  app.Run(0.5f);
  EXPECT_TRUE(Near(eyes.ShownViewpoint().pose.position, {}));

  eyes.Object().SetActive(false);
  EXPECT_EQ(Camera::Current(), nullptr);
  // Main goes by the tag and still finds the inactive camera, while Current needs an enabled one.
  EXPECT_EQ(Camera::Main(), &eyes);
}

TEST(Camera, ARayThroughAPointsPixelHitsThatPoint) {
  TestApp app;
  auto& camera = app.Add("Eyes", {1, 2, 3}).SetLocalEuler({10, 80, 0}).Add<Camera>();
  const Vec3 point(6, 2.5f, 2);
  const Vec3 pixel = camera.WorldToScreen(point);
  EXPECT_GT(pixel.x, 640);
  EXPECT_GT(pixel.y, 360);
  const Ray ray = camera.ScreenPointToRay(Vec2(pixel));
  EXPECT_TRUE(Near(ray.At(glm::distance(ray.origin, point)), point));
  // A point behind the camera is recognised by its negative z.
  EXPECT_LT(camera.WorldToScreen({-6, 2, 3}).z, 0);
}

TEST(Renderer, CopiesASharedMaterialOnceBeforeChangingIt) {
  TestApp app;
  const MaterialPtr shared = MakeMaterial();
  auto& renderer = app.Add("Box").Add<Renderer>(nullptr, shared);
  // The first call makes the copy and later calls return the same one, so the white shared
  // material stays as it was.
  Material& own = renderer.OwnMaterial();
  own.SetColor(kBlack);
  EXPECT_EQ(shared->GetColor(), kWhite);
  EXPECT_EQ(&renderer.OwnMaterial(), &own);
}

TEST(Outline, DoesNotSurviveThePool) {
  TestApp app;
  const Template box("Box", [](SceneObject&) {});
  SceneObject& object = *Pool::Spawn(box);
  // Added after the spawn and not by the template, so despawning has to take it off again.
  object.Add<Outline>();
  Pool::Despawn(object);
  EXPECT_EQ(object.Get<Outline>(), nullptr);
}

}  // namespace
}  // namespace aisle
