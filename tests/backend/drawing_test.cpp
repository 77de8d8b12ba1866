/*
 * Draws small scenes and checks the colours of chosen pixels, the triangles and draw calls
 * counted, and what reaches the window. The Drawn fixture owns the screen, a camera at the origin
 * and a black environment; tests add objects through it, change them and look again. Most read a
 * picture through At, which finds the pixel by projecting a point with the camera as it stands at
 * that moment. Tests about reused frames and the window go through Play instead, which steps the
 * application once and reads the window back. Triangle counts are compared with a count taken
 * without the object in question, so the rest of the scene cancels out.
 */
#include <optional>

#include "backend/gles/screen.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "platform/ui/drawing/ui_drawing.h"
#include "support/test_screen.h"

namespace aisle {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
const Vec2i kSize{640, 360};

/// A square that faces -Z.
MeshData Square(float side) {
  // The vertices below run clockwise from the top left, with uv (0, 0) at the top. The cross
  // product of the first triangle's sides then points to -Z, in agreement with the normal, so the
  // square vanishes from behind unless its material is double-sided.
  MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    data.vertices.push_back({Vec3(uv.x - 0.5f, 0.5f - uv.y, 0) * side, -kForward, uv});
  }
  return data;
}

MeshData Cube(float side) {
  MeshData data;
  for (const Vec3 turn : {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(270, 0, 0)}) {
    const MeshData face = Square(side);
    // The offset is the number of vertices before this face is added, so the indices have to go in
    // first: 0 for the first face, 4 for the second, 20 for the last.
    for (const uint32_t index : face.indices) data.indices.push_back(index + data.vertices.size());
    for (const Vertex& v : face.vertices) {
      // Pushes the face half a side out along its normal and then turns it about the origin.
      // Position and normal take the same turn, so the normals keep pointing outwards.
      data.vertices.push_back({Euler(turn) * (v.position + v.normal * side / 2.f), Euler(turn) * v.normal, v.uv});
    }
  }
  return data;
}

// Unlit, so that a test can expect the very colour it gave, whatever lights there are.
MaterialPtr Flat(Color color) { return MakeMaterial({.color = color, .unlit = true}); }

// One colour throughout, so it makes no difference where or at which size the texture is sampled.
TexturePtr Plain(Color color) {
  return MakeTexture({8, 8}, [=] { return Bitmap(8, 8, color); });
}

class Drawn : public testing::Test {
 protected:
  // The members below are initialised before this body runs, so the screen is ready when the stage
  // is set.
  Drawn() { SetStage(); }

  /// A camera at the origin, under a black sky.
  void SetStage() {
    // Tests start at the lowest quality, and those that depend on another one set it themselves.
    App().SetQualityLevel(0);
    camera = Add({}).Add<Camera>();
    environment = Add({}).Add<Environment>();
    // With both sky and fog black, a pixel that nothing covers reads as black, which is how tests
    // tell that something is hidden.
    environment->m_Sky = Flat(kBlack);
    environment->m_FogColor = kBlack;
  }
  SceneObject& Add(Vec3 position) { return screen.Run().Add("Thing", position); }
  Renderer& Show(MeshData mesh, MaterialPtr material, Vec3 position) {
    return Add(position).Add<Renderer>(MakeMesh(std::move(mesh)), std::move(material));
  }
  Renderer& ShowFloor(Color color) {
    Renderer& floor = Show(Square(60), MakeMaterial({.color = color}), {});
    // A quarter turn about X lays the square, which faces -Z, face up. The camera is then raised
    // to 2.5 m and tilted down, so points on the ground a few metres ahead come into view.
    floor.Object().SetLocalEuler({90, 0, 0});
    camera->Object().SetPose({0, 2.5f, 0}, Euler(35, 0, 0));
    return floor;
  }
  // Gives the pixel that shows a point in the world, moved by an offset in pixels. Screen
  // coordinates count up from the bottom and bitmap rows down from the top, hence the flip: with a
  // height of 360, a screen y of 100 is row 259. The point must be in view, as nothing here clamps
  // the pixel.
  Color32 At(Vec3 point, Vec2 offset = {}) {
    const Vec2i pixel(Vec2(camera->WorldToScreen(point)) + offset);
    return screen.Picture().At(pixel.x, kSize.y - 1 - pixel.y);
  }

  TestScreen screen{kSize};
  Ref<Camera> camera;
  Ref<Environment> environment;
};

TEST_F(Drawn, ThePictureFollowsEveryChangeOfAGroupedRenderer) {
  const Vec3 left(-1, 0.5f, 4);
  const Vec3 right(1, 0.5f, 4);
  SceneObject& shelf = Add(left);
  shelf.Add<DrawGroup>();
  const MaterialPtr material = Flat(kRed);
  auto& unit = shelf.AddChild("Unit").Add<Renderer>(MakeMesh(Square(0.5f)), material);
  EXPECT_TRUE(Looks(At(left), kRed));

  // White comes first so that the green of the base map is shown as it is. Tinted by the earlier
  // red, it would come out black.
  material->SetColor(kWhite);
  material->SetTexture("_BaseMap", Plain(kGreen));
  EXPECT_TRUE(Looks(At(left), kGreen));
  shelf.SetPosition(right);
  EXPECT_TRUE(Looks(At(left), kBlack));
  EXPECT_TRUE(Looks(At(right), kGreen));

  // The group moves while its unit is switched off, so the unit must stay hidden even though its
  // place is in view again.
  unit.SetEnabled(false);
  shelf.SetPosition(left);
  EXPECT_TRUE(Looks(At(left), kBlack));
  unit.SetEnabled(true);
  // The unit is detached before its shelf is destroyed, which would otherwise take the child
  // along. It must stay where it was in the world, now without a group.
  unit.Object().SetParent(nullptr);
  shelf.DestroyNow();
  EXPECT_TRUE(Looks(At(left), kGreen));

  // Turned round, the single-sided square shows its back and disappears. Making the material
  // double-sided must bring it back with no other change.
  unit.Object().Rotate({0, 180, 0});
  EXPECT_TRUE(Looks(At(left), kBlack));
  material->Edit().doubleSided = true;
  EXPECT_TRUE(Looks(At(left), kGreen));
}

TEST_F(Drawn, ReliefAndOcclusionMapsShowOnlyAtTheQualitiesThatAffordThem) {
  const Vec3 at(0, 0, 3);
  const Color grey{0.5f, 0.5f, 0.5f};
  Material& material = Show(Square(1), Flat(grey), at).OwnMaterial();
  material.SetTexture("_OcclusionMap", Plain(Color{0.25f, 0.25f, 0.25f}));
  // The expected results, not the map's own values: an occlusion of 0.25 takes the grey from 0.5
  // to 0.25, thus to half, and the leaning relief lifts it by a quarter, to 0.625.
  const Color32 occluded = Color{0.25f, 0.25f, 0.25f};
  const Color32 raised = Color{0.625f, 0.625f, 0.625f};
  for (int level : {0, 1, 2}) {
    // A level that can't be drawn here is passed over, so the test may succeed without having
    // looked at it.
    if (!Drawable(level)) continue;
    App().SetQualityLevel(level);
    EXPECT_TRUE(Looks(At(at), level == 0 ? grey : occluded, 6)) << level;
  }
  material.SetTexture("_OcclusionMap", nullptr);
  // Leaning towards +u, which here is +X: the light comes from above and from that side.
  material.SetTexture("_BumpMap", Plain(Color{1, 0.5f, 0.5f}));
  for (int level : {0, 1, 2}) {
    if (!Drawable(level)) continue;
    App().SetQualityLevel(level);
    EXPECT_TRUE(Looks(At(at), level == 2 ? raised : grey, 6)) << level;
  }
  // In a normal map 0.5 stands for zero, so this one points straight out of the surface and must
  // leave the grey as it was. It is checked at the last level that the loop could draw.
  material.SetTexture("_BumpMap", Plain(Color{0.5f, 0.5f, 1}));
  EXPECT_TRUE(Looks(At(at), grey, 6));
}

TEST_F(Drawn, AHologramShowsWhatIsBehindIt) {
  Material& hologram = Show(Square(1), Flat(kWhite), {0, 0, 3}).OwnMaterial();
  Show(Square(1), Flat(kRed), {0, 0, 4});
  // Still opaque at this point, the white square hides the red one. This shows that the settings
  // below are what lets the red through.
  EXPECT_TRUE(Looks(At({0, 0, 3}), kWhite));
  hologram.SetColor(kGreen.WithAlpha(0.5f));
  hologram.SetFloat("_Mode", 3);
  hologram.SetInt("_SrcBlend", 5);
  hologram.SetInt("_DstBlend", 10);
  hologram.SetInt("_ZWrite", 0);
  hologram.SetKeyword("_ALPHATEST_ON", false);
  hologram.SetKeyword("_ALPHABLEND_ON", true);
  hologram.SetKeyword("_ALPHAPREMULTIPLY_ON", false);
  hologram.SetRenderQueue(3000);
  // Half of green over half of red: 0.5 * (0, 1, 0) + 0.5 * (1, 0, 0).
  EXPECT_TRUE(Looks(At({0, 0, 3}), Color{0.5f, 0.5f, 0}));
}

TEST_F(Drawn, ARoomIsDimWithoutItsLampsWhateverTheSunDoes) {
  const Color paint = Color::Hex(0xC08040);
  const Vec3 inside(-2.5f, 0, 4);
  const Vec3 outside(2.5f, 0, 4);
  ShowFloor(paint);
  Add({}).SetLocalEuler({55, 0, 0}).Add<Light>(Light::Kind::Sun);
  // Measured about its object's position, the volume reaches from x -6 to 0 and from the floor to
  // 3.4 m. The point at x -2.5 is therefore inside it, and the one at 2.5 is out in the sun.
  Add({-3, 1.7f, 4}).Add<IndoorVolume>(Vec3(6, 3.4f, 8));
  EXPECT_TRUE(Looks(At(outside), paint, 14));
  // The paint's red is 0xC0, or 192, so a value below 120 is clearly darker than the lit floor,
  // which has to come within 14 of the paint.
  EXPECT_LT(At(inside).r, 120);

  // At 3.3 m the lamp hangs just below the top of the volume, right over the point that is
  // measured.
  auto& lamp = Add(inside + kUp * 3.3f).Add<Light>();
  EXPECT_TRUE(Looks(At(inside), paint, 14));
  lamp.SetEnabled(false);
  EXPECT_LT(At(inside).r, 120);
}

TEST_F(Drawn, AShadowStaysOnTheGroundAndALineFollowsItsPoints) {
  ShowFloor(kWhite);
  const Vec3 spot(0, 0, 3);
  const Color32 bare = At(spot);
  SceneObject& box = Add(spot);
  box.Add<ContactShadow>(ContactShadow::Shape::Box);
  // The shade is deepest while the box rests on the floor, weaker but still visible at 0.4 m, and
  // gone at 1 m.
  const int resting = At(spot).r;
  box.SetPosition(spot + kUp * 0.4f);
  EXPECT_LT(resting, At(spot).r);
  EXPECT_LT(At(spot).r, bare.r - 10);
  box.SetPosition(spot + kUp);
  EXPECT_TRUE(Looks(At(spot), bare));

  auto& line = Add({}).Add<LineRenderer>();
  line.m_Color = kRed;
  // The repeated point makes a segment of no length, which has no direction of its own. The legs
  // before and after it must be drawn all the same.
  line.SetPoints({{-1, 0, 2}, {-1, 0, 4}, {-1, 0, 4}, {1, 0, 4}});
  EXPECT_TRUE(Looks(At({-1, 0, 3}), kRed));
  EXPECT_TRUE(Looks(At({0, 0, 4}), kRed));
  // The line turns the corner at (-1, 0, 4) and passes beside the spot, which must stay bare.
  EXPECT_TRUE(Looks(At(spot), bare));
}

TEST_F(Drawn, TheLowestQualityDrawsContactShadowsWithFewerTrianglesAndTheSameShade) {
  ShowFloor(kWhite);
  const Vec3 spot(0, 0, 3);
  const Color32 bare = At(spot);
  for (const auto shape : {ContactShadow::Shape::Box, ContactShadow::Shape::Round}) {
    SceneObject& thing = Add(spot);
    std::array<int, 2> triangles{};
    std::array<int, 2> middle{};
    for (const int quality : {0, 1}) {
      App().SetQualityLevel(quality);
      // The count without the shadow is taken anew at either quality, so the difference is what
      // the shadow alone adds. The component is added in the first pass and reused in the second.
      thing.SetActive(false);
      const int empty = screen.Stats().triangles;
      thing.SetActive(true);
      if (!thing.Get<ContactShadow>()) thing.Add<ContactShadow>(shape);
      triangles[quality] = screen.Stats().triangles - empty;
      middle[quality] = At(spot).r;
      EXPECT_LT(middle[quality], bare.r - 10) << quality;
      // Well clear of its soft edge the floor is bare.
      EXPECT_TRUE(Looks(At(spot + Vec3(1.2f, 0, 0)), bare)) << quality;
    }
    EXPECT_LT(triangles[0], triangles[1]);
    EXPECT_NEAR(middle[0], middle[1], 4);
    // Hidden before the next shape takes the same place, since two shadows together would spoil
    // both the shade and the count.
    thing.SetActive(false);
  }
}

TEST_F(Drawn, AnOutlineRunsAroundItsTargetsAndNotBetweenThem) {
  auto& outline = Add({}).Add<Outline>();
  outline.SetColor(kGreen);
  // The cubes are 1 m wide and meet at x 0, so together they reach from -1 to 1 with their front
  // at z 3.5. The outline belongs at x 1, not at the seam.
  outline.AddTargets(Show(Cube(1), Flat(kRed), {-0.5f, 0, 4}));
  outline.AddTargets(Show(Cube(1), Flat(kRed), {0.5f, 0, 4}));
  EXPECT_TRUE(Looks(At({1, 0, 3.5f}, {1, 0}), kGreen));
  // One pixel out is green and four pixels out is black, which keeps the outline thinner than four
  // pixels; one pixel in is the cube itself.
  EXPECT_TRUE(Looks(At({1, 0, 3.5f}, {4, 0}), kBlack));
  EXPECT_TRUE(Looks(At({1, 0, 3.5f}, {-1, 0}), kRed));
  EXPECT_TRUE(Looks(At({0, 0, 3.5f}), kRed));
  // Destroys an object that the outline still lists as a target. The next picture must do without
  // it, and no green may remain at its old edge.
  outline.Targets().back().renderer->Object().DestroyNow();
  EXPECT_TRUE(Looks(At({1, 0, 3.5f}, {1, 0}), kBlack));
}

TEST_F(Drawn, ASkinFollowsItsBoneAndItsBlendShape) {
  SceneObject& person = Add({0, 0, 4});
  SceneObject& bone = person.AddChild("Bone", {0, -1, 0});
  person.Add<Skeleton>().SetBones({bone});
  MeshData mesh = Square(0.3f);
  mesh.skin.resize(4);
  mesh.blendShapes = {BlendShape{{0, 1, 2, 3}, std::vector<Vec3>(4, kUp)}};
  auto& skin = person.AddChild("Skin").Add<SkinnedRenderer>(MakeMesh(mesh), Flat(kRed));
  EXPECT_TRUE(Looks(At({0, 0, 4}), kRed));
  // The bone moves 0.5 m from where the skeleton was set up, and a weight of 50 out of 100 applies
  // half of the 1 m lift. The square, only 0.3 m wide, ends up at (0.5, 0.5, 4) and leaves its old
  // place empty.
  bone.SetLocalPosition({0.5f, -1, 0});
  skin.SetBlendShapeWeight(0, 50);
  EXPECT_TRUE(Looks(At({0, 0, 4}), kBlack));
  EXPECT_TRUE(Looks(At({0.5f, 0.5f, 4}), kRed));
}

TEST_F(Drawn, ABlendShapeMovesOnlyTheVerticesThatItNames) {
  // Two squares side by side, each its own submesh; the shape lifts the right one's corners alone.
  SceneObject& person = Add({0, 0, 4});
  MeshData mesh;
  for (const float x : {-0.5f, 0.5f}) {
    // Written before the square's indices are added, so the submeshes start at 0 and 6.
    mesh.submeshes.push_back({static_cast<uint32_t>(mesh.indices.size()), 6});
    for (const uint32_t index : Square(0.3f).indices) mesh.indices.push_back(index + mesh.vertices.size());
    for (Vertex vertex : Square(0.3f).vertices) {
      vertex.position.x += x;
      mesh.vertices.push_back(vertex);
    }
  }
  // The right square owns vertices 4 to 7. Naming them out of order checks that an offset goes to
  // the vertex named beside it, not to one at the same place in the list.
  mesh.blendShapes = {BlendShape{{6, 4, 7, 5}, std::vector<Vec3>(4, kUp * 0.5f)}};
  auto& skin = person.Add<SkinnedRenderer>(MakeMesh(mesh), Flat(kRed));
  for (const float weight : {0.f, 100.f, 0.f}) {
    skin.SetBlendShapeWeight(0, weight);
    // The shape lifts by 0.5 m at weight 100, so weight / 200 is the lift in metres. The last
    // weight of 0 checks that the square comes back down.
    const float lift = weight / 200;
    EXPECT_TRUE(Looks(At({-0.5f, 0, 4}), kRed)) << weight;
    EXPECT_TRUE(Looks(At({-0.5f, 0.5f, 4}), kBlack)) << weight;
    EXPECT_TRUE(Looks(At({0.5f, lift, 4}), kRed)) << weight;
    EXPECT_TRUE(Looks(At({0.5f, 0.5f - lift, 4}), kBlack)) << weight;
  }
}

TEST_F(Drawn, ColouringsOfOneShapeHoldItOnceAndEachShowsItsOwnColours) {
  MeshData square = Square(0.3f);
  for (Vertex& vertex : square.vertices) vertex.color = kBlue;
  const MeshPtr blue = MakeMesh(std::move(square));
  const MeshPtr red = MakeMesh(blue, std::vector<Color32>(4, kRed));
  const MeshPtr green = MakeMesh(red, std::vector<Color32>(4, kGreen));
  // The very same data object is shared, and its vertices keep the blue they were made with. The
  // colours of a colouring must therefore be taken from the colouring and not from the data.
  EXPECT_EQ(&red->Data(), &blue->Data());
  EXPECT_EQ(&green->Shape(), blue.get()) << "a colouring of a colouring colours the shape itself";
  EXPECT_EQ(green->LocalBounds().max, blue->LocalBounds().max);
  // Still ones are baked once and kept, skinned ones each frame: both take the colouring's colours.
  const MaterialPtr white = Flat(kWhite);
  Add({-0.5f, 0, 4}).Add<Renderer>(blue, white);
  Add({0, 0, 4}).Add<Renderer>(red, white);
  auto& skin = Add({0.5f, 0, 4}).Add<SkinnedRenderer>(green, white);
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_TRUE(Looks(At({-0.5f, 0, 4}), kBlue)) << frame;
    EXPECT_TRUE(Looks(At({0, 0, 4}), kRed)) << frame;
    EXPECT_TRUE(Looks(At({0.5f, 0, 4}), kGreen)) << frame;
    // Touching the weight and moving the skin by a millimetre changes it between the frames,
    // though not enough for the pixel to differ.
    skin.SetBlendShapeWeight(0, 0);
    skin.Object().SetLocalPosition({0.5f, 0, 4.001f});
  }
}

TEST_F(Drawn, AFigureIsDrawnOnlyWhereItWalksToAndCoarserFurtherAway) {
  App().SetQualityLevel(1);
  // Counted before the figure exists, so what it adds can be told exactly.
  const int empty = screen.Stats().triangles;
  // Born out of view, as a customer is at the door while the player looks down an aisle.
  SceneObject& person = Add({20, 0, 4});
  SceneObject& model = person.AddChild("Model");
  model.Add<Skeleton>().SetBones({&model.AddChild("Hips")});
  // The copies lie in the same place and add two triangles each. Colour and count together tell
  // which mesh was drawn: red with 6, green with 4, blue with 2.
  const auto tinted = [](Color color, int copies) {
    MeshData mesh;
    for (int copy = 0; copy < copies; ++copy) {
      for (const uint32_t index : Square(1).indices) mesh.indices.push_back(index + mesh.vertices.size());
      for (Vertex vertex : Square(1).vertices) {
        vertex.color = color;
        mesh.vertices.push_back(vertex);
      }
    }
    mesh.skin.resize(mesh.vertices.size());
    return MakeMesh(std::move(mesh));
  };
  auto& body = model.AddChild("Body").Add<SkinnedRenderer>(tinted(kRed, 3), Flat(kWhite));
  body.AddFarMesh(tinted(kGreen, 2), 8).AddFarMesh(tinted(kBlue, 1), 16);
  // The figure stands far to the side and has not been in view yet, so it must add nothing.
  EXPECT_EQ(screen.Stats().triangles, empty);

  // The far meshes take over at 8 m and 16 m, so depths of 4, 12 and 30 m show the three in turn.
  // Then the figure goes behind the camera and out to the side, and the last step brings the near
  // mesh back.
  const struct {
    Vec3 at;
    std::optional<Color> seen;  ///< The mesh's colour; none when it is out of view.
    int triangles;
  } walk[] = {{{0, 0, 4}, kRed, 6}, {{1, 0, 12}, kGreen, 4}, {{-2, 0, 30}, kBlue, 2},
              {{0, 0, -4}, {}, 0},  {{60, 0, 30}, {}, 0},    {{0, 0, 5}, kRed, 6}};
  for (const auto& step : walk) {
    person.SetPosition(step.at);
    EXPECT_EQ(screen.Stats().triangles - empty, step.triangles) << step.at.x << ' ' << step.at.z;
    if (step.seen) {
      EXPECT_TRUE(Looks(At(step.at), *step.seen, 40)) << step.at.x << ' ' << step.at.z;
    }
  }
}

/// Copies of a unit square, one behind the other: skinned to the first bone when `skinned`.
MeshPtr Squares(int copies, bool skinned) {
  MeshData mesh;
  // The copies coincide, so the picture is the same for any number of them and the triangle count
  // tells which mesh was taken.
  for (int copy = 0; copy < copies; ++copy) {
    for (const uint32_t index : Square(1).indices) mesh.indices.push_back(index + mesh.vertices.size());
    for (const Vertex& vertex : Square(1).vertices) mesh.vertices.push_back(vertex);
  }
  if (skinned) mesh.skin.resize(mesh.vertices.size());
  return MakeMesh(std::move(mesh));
}

TEST_F(Drawn, AtTheLowestQualityFiguresTakeTheirCoarserMeshesMuchNearerThanOtherThings) {
  // A figure and a thing with the same meshes: 3 squares near, 2 from 8 m on and 1 from 16 m on. A figure's distance
  // is measured to the bounds of all its reach, which here begin 0.6 m before it.
  SceneObject& person = Add({0, 0, -10});
  SceneObject& model = person.AddChild("Model");
  model.Add<Skeleton>().SetBones({&model.AddChild("Hips")});
  auto& body = model.AddChild("Body").Add<SkinnedRenderer>(Squares(3, true), Flat(kWhite));
  body.AddFarMesh(Squares(2, true), 8).AddFarMesh(Squares(1, true), 16);
  Renderer& thing = Add({0, 0, -10}).Add<Renderer>(Squares(3, false), Flat(kWhite));
  thing.AddFarMesh(Squares(2, false), 8).AddFarMesh(Squares(1, false), 16);

  // At the lowest quality a figure changes meshes at 2 m and 4 m, other things at 3.6 m and 7.2 m.
  // With 3.2 m ahead the figure's bounds begin at 2.6 m, so it takes its second mesh while the
  // other keeps its first. At the highest quality the limits are 14.4 m and 28.8 m.
  const struct {
    int quality;
    float ahead;  ///< Metres.
    int figure;   ///< Triangles.
    int other;
  } cases[] = {
      // The lowest quality's factor for figures is 0.25, for everything else 0.45.
      {0, 2, 6, 6},  {0, 3.2f, 4, 6}, {0, 6, 2, 4},  {0, 10, 2, 2},
      // The default quality goes by the meshes' own distances, for both alike; the highest by 1.8 times those.
      {1, 6, 6, 6},  {1, 10, 4, 4},   {1, 20, 2, 2}, {2, 10, 6, 6}, {2, 20, 4, 4},
  };
  for (const auto& c : cases) {
    if (!Drawable(c.quality)) continue;
    App().SetQualityLevel(c.quality);
    for (SceneObject* shown : {&person, &thing.Object()}) {
      // The one that is not being measured waits behind the camera, where it adds no triangles.
      person.SetPosition({0, 0, shown == &person ? c.ahead : -10});
      thing.Object().SetPosition({0, 0, shown == &thing.Object() ? c.ahead : -10});
      // Counts with the measured object switched off and then switches it on again, so the later
      // count differs by that object alone.
      const int empty = [&] {
        shown->SetActive(false);
        const int triangles = screen.Stats().triangles;
        shown->SetActive(true);
        return triangles;
      }();
      EXPECT_EQ(screen.Stats().triangles - empty, shown == &person ? c.figure : c.other)
          << "quality " << c.quality << ", " << c.ahead << " m, " << shown->Name();
    }
  }
}

TEST_F(Drawn, AFigureBehindAWallIsHiddenByWhereItsPoseTakesItNotByAllItMightReach) {
  // A wall 0.54 m wide, 3 m ahead, and a small figure 3 m behind it, whose bounds for any pose would show past the wall.
  Add({0, 0, 3}).Add<Occluder>(Vec2(0.54f, 1));
  const int empty = screen.Stats().triangles;
  SceneObject& person = Add({0, 0, 6});
  SceneObject& model = person.AddChild("Model");
  SceneObject& hips = model.AddChild("Hips");
  SceneObject& hand = model.AddChild("Hand");
  // The order of this list gives the bone numbers used in the skin below: 0 for the hips and 1 for
  // the hand.
  model.Add<Skeleton>().SetBones({&hips, &hand});
  // One small square on the hips and one on the hand.
  MeshData mesh;
  for (const uint8_t bone : {0, 1}) {
    for (const uint32_t index : Square(0.2f).indices) mesh.indices.push_back(index + mesh.vertices.size());
    for (const Vertex& vertex : Square(0.2f).vertices) {
      mesh.vertices.push_back(vertex);
      // Both slots name the same bone, so it makes no difference how the weight is divided between
      // them.
      mesh.skin.push_back({.bones = {bone, bone}});
    }
  }
  model.AddChild("Body").Add<SkinnedRenderer>(MakeMesh(std::move(mesh)), Flat(kRed));
  // Seen from the eye, a wall reaching 0.27 m to either side at 3 m covers 0.54 m to either side
  // at 6 m. A hand at 0.2 m ends at 0.3 m and stays hidden; at 1.3 m it shows, and the whole mesh
  // of 4 triangles is drawn, hips included.
  const struct {
    float hand;  ///< How far the hand reaches out to the side.
    bool drawn;
  } reaches[] = {{0, false}, {1.3f, true}, {0.2f, false}, {-1.3f, true}, {0, false}};
  for (const auto& reach : reaches) {
    hand.SetLocalPosition({reach.hand, 0, 0});
    EXPECT_EQ(screen.Stats().triangles - empty, reach.drawn ? 4 : 0) << reach.hand;
    if (reach.drawn) {
      EXPECT_TRUE(Looks(At({reach.hand, 0, 6}), kRed)) << reach.hand;
    }
  }
}

TEST_F(Drawn, TheSkyTurns) {
  const auto halves = [] {
    Bitmap sky(16, 4);
    // The remainder is the column, so columns 0 to 7 are red and 8 to 15 are blue, each half of
    // the way round. A turn of 180 degrees thus swaps the colours.
    for (int i = 0; i < 64; ++i) sky.pixels[i] = i % 16 < 8 ? kRed : kBlue;
    return sky;
  };
  environment->m_Sky = MakeMaterial({.baseMap = MakeTexture({16, 4}, halves, Wrap::Repeat)});
  EXPECT_TRUE(Looks(At({3, 2, 5}), kRed));
  environment->m_Sky->SetFloat("_Rotation", 180);
  EXPECT_TRUE(Looks(At({3, 2, 5}), kBlue));
}

TEST_F(Drawn, TheSkyShowsItsPanoramaDownToTheHorizonAndTheHazeBelow) {
  // Red high up, blue from 14 degrees down to the horizon, green below it, where the haze covers all.
  const auto bands = [] {
    Bitmap sky(16, 100);
    // A hundred rows cover 180 degrees from top to bottom, 1.8 degrees each. Row 42 lies at 90 -
    // 75.6 = 14.4 degrees and row 50 at the horizon.
    for (int row = 0; row < 100; ++row) {
      std::fill_n(&sky.At(0, row), 16, Color32(row < 42 ? kRed : row < 50 ? kBlue : kGreen));
    }
    return sky;
  };
  environment->m_Sky = MakeMaterial({.baseMap = MakeTexture({16, 100}, bands, Wrap::Repeat)});
  // A point 10 m ahead at the given angle above the camera, which is at the origin: 19 degrees
  // gives a height of about 3.4 m.
  const auto towards = [](float elevation) { return Vec3(0, std::tan(glm::radians(elevation)) * 10, 10); };
  EXPECT_TRUE(Looks(At(towards(19)), kRed));
  EXPECT_TRUE(Looks(At(towards(6)), kBlue));
  // The panorama is green here, but the haze has the fog's colour, which the stage sets to black.
  EXPECT_TRUE(Looks(At(towards(-10)), kBlack));
}

TEST_F(Drawn, AMirrorShowsTheProbesLastPictureTheRightWayRound) {
  App().SetQualityLevel(1);
  Show(Square(4), MakeMaterial({.color = kBlack, .reflectivity = 2}), {0, 0, 4});
  const MaterialPtr sign = Show(Cube(4), Flat(kRed), {3, 3, -10}).GetMaterial();
  auto& probe = Add({}).Add<ReflectionProbe>();
  // The mirror faces the camera, so a look towards (1.2, 1.2, 4) is thrown back along (1.2, 1.2,
  // -4). From the probe that direction passes (2.4, 2.4, -8), on the front of the cube, which
  // spans 1 to 5 in x and y. With x or y negated it misses, so a flipped picture would be noticed.
  const Vec3 image(1.2f, 1.2f, 4);
  // A new probe fills a face a frame.
  for (int frame = 0; frame < 6; ++frame) screen.Picture();
  EXPECT_TRUE(Looks(At(image), kRed));
  EXPECT_TRUE(Looks(At(image * Vec3(-1, 1, 1)), kBlack));
  EXPECT_TRUE(Looks(At(image * Vec3(1, -1, 1)), kBlack));

  // The probe keeps its last picture, so the sign still looks red in the mirror until Render asks
  // for a new one, which again takes six frames to fill.
  sign->SetColor(kGreen);
  EXPECT_TRUE(Looks(At(image), kRed));
  probe.Render();
  for (int frame = 0; frame < 6; ++frame) screen.Picture();
  EXPECT_TRUE(Looks(At(image), kGreen));
}

TEST_F(Drawn, AMirrorLeavesOutWhoeverWalksSinceItsPictureIsKeptForLong) {
  App().SetQualityLevel(1);
  Show(Square(4), MakeMaterial({.color = kBlack, .reflectivity = 2}), {0, 0, 4});
  SceneObject& walker = Add({3, 3, -10});
  // The same cube in the same place as the sign of the test above, but drawn by a skinned
  // renderer, and that alone must keep it out of the mirror.
  walker.Add<SkinnedRenderer>(MakeMesh(Cube(4)), Flat(kRed));
  Add({}).Add<ReflectionProbe>();
  const Vec3 image(1.2f, 1.2f, 4);
  for (int frame = 0; frame < 6; ++frame) screen.Picture();
  EXPECT_TRUE(Looks(At(image), kBlack));
  // Switched off so that any red in the mirror can come from the still cube alone, which takes its
  // place for a new probe.
  walker.Get<SkinnedRenderer>()->SetEnabled(false);
  Show(Cube(4), Flat(kRed), {3, 3, -10});
  Add({}).Add<ReflectionProbe>();
  for (int frame = 0; frame < 6; ++frame) screen.Picture();
  EXPECT_TRUE(Looks(At(image), kRed)) << "what stands still is in the picture";
}

TEST_F(Drawn, OnlyTheUpperQualitiesSmoothEdges) {
  // Tilted by 20 degrees, the edges cut across rows and columns of pixels. Upright edges could
  // fall between pixels and show no greys even when smoothed.
  Show(Square(2), Flat(kWhite), {0, 0, 4}).Object().SetLocalEuler({0, 0, 20});
  for (int level = 0; level < Application::kQualityLevels; ++level) {
    if (!Drawable(level)) continue;
    App().SetQualityLevel(level);
    // Black and white are the sole colours in the scene, so values between 31 and 224 come from
    // smoothed edges.
    const auto greys = std::ranges::count_if(screen.Picture().pixels, [](Color32 p) { return p.r > 30 && p.r < 225; });
    EXPECT_EQ(greys > 100, level > 0) << level;
  }
}

TEST_F(Drawn, OccludersHideTogetherButOnlyWhatIsWhollyBehindThem) {
  const int empty = screen.Stats().triangles;
  Add({-0.5f, 0, 3}).Add<Occluder>();
  // Turned about, so that an occluder must hide from its back as well as from its front.
  Add({0.5f, 0, 3}).SetLocalEuler({0, 180, 0}).Add<Occluder>();
  SceneObject& thing = Show(Square(1), Flat(kRed), {}).Object();
  // The first case sits across the seam, where neither occluder covers it alone. Raised by 0.6 m,
  // the square's top at 1.1 m appears at 0.55 m in the occluders' plane, just above them; at x 1.6
  // its side appears at 1.05 m, just past them. The last case is behind the camera.
  const struct {
    Vec3 position;
    bool drawn;
  } cases[] = {{{0, 0, 6}, false}, {{0, 0, 3}, true}, {{0, 0.6f, 6}, true}, {{1.6f, 0, 6}, true}, {{0, 0, -6}, false}};
  for (const auto& c : cases) {
    thing.SetPosition(c.position);
    EXPECT_EQ(screen.Stats().triangles > empty, c.drawn) << c.position.x << ' ' << c.position.y << ' ' << c.position.z;
  }
}

/// A car on the road, seen from the pavement with the shop's front wall beside the eye and running on behind it: the
/// wall's occluder is cut at the eye, and must hide only what lies beyond it. The body sits on a child of the driven
/// object, as a pooled car's does, and shows its far mesh from a few metres on; it is drawn wherever it drives past.
TEST_F(Drawn, ACarDrivingPastTheEyeIsDrawnBesideTheWallItStandsAgainst) {
  camera->Object().SetPose({0, 1.6f, 0}, Euler(8, 0, 0));
  // The quarter turn makes the wall run along z, from 20 m behind the eye to 20 m ahead, 0.6 m to
  // its left and from the ground up to 4 m.
  Add({-0.6f, 2, 0}).SetLocalEuler({0, 90, 0}).Add<Occluder>(Vec2(40, 4));
  SceneObject& car = Add({});
  SceneObject& body = car.AddChild("Body", {0, 0.7f, 0});
  body.SetLocalScale({4.2f, 1.4f, 1.8f});
  // Near and far mesh are the same cube, so the change at 6 m can't alter the picture; it can only
  // go wrong by losing the car.
  body.Add<Renderer>(MakeMesh(Cube(1)), Flat(kRed)).AddFarMesh(MakeMesh(Cube(1)), 6);
  body.Add<ContactShadow>(ContactShadow::Shape::Box, Vec2(1.8f, 4.2f), 0.55f);
  for (const float z : {4.f, 9.f, 14.f}) {
    // From the edge of the picture to the wall's line.
    for (float x = z * 0.9f; x > 2.2f; x -= 0.7f) {
      car.SetPosition({x, 0, z});
      EXPECT_TRUE(Looks(At(body.Position()), kRed)) << x << ' ' << z;
    }
    // The car is 4.2 m long in x, so here it reaches from -6.1 to -1.9 and is wholly beyond the
    // wall at -0.6.
    car.SetPosition({-4, 0, z});
    EXPECT_FALSE(Looks(At(body.Position()), kRed)) << "behind the wall at " << z;
  }
}

TEST_F(Drawn, ManyProductsShareFewCallsAndGetSimplerWithDistance) {
  const DrawStats empty = screen.Stats();
  const MeshPtr carton = MakeMesh(Cube(0.1f));
  for (int product = 0; product < 60; ++product) {
    // The slots form ten columns and six rows. Number 35 has column 5 and row 3, which puts it at
    // the origin, and it is the one with the red label.
    SceneObject& slot = Add(Vec3(product % 10 - 5, product / 10 - 3, 0) * 0.4f);
    slot.Add<DrawGroup>();
    const MaterialPtr label = MakeMaterial({.baseMap = Plain(product == 35 ? kRed : kBlue)});
    for (int i = 0; i < 27; ++i) slot.AddChild("Unit", Vec3(i % 3, i / 3 % 3, i / 9) * 0.11f).Add<Renderer>(carton, label);
  }
  App().SetQualityLevel(2);
  // Starts from 60 groups of 27 cubes with 12 triangles, 19440 in all. The nearest view must stay
  // below three quarters of that, 14580, and the views after it below three quarters of the one
  // before.
  int before = 60 * 27 * 12;
  for (const float distance : {3.f, 10.f, 25.f}) {
    camera->Object().SetPosition({0, 0, -distance});
    const DrawStats stats = screen.Stats();
    EXPECT_LE(stats.drawCalls, empty.drawCalls + 4);
    EXPECT_LT(stats.triangles, before * 3 / 4) << distance;
    before = stats.triangles;
    // The middle unit in the front layer of the red group. It has to stay red among blue
    // neighbours even when the groups are drawn in simpler form.
    const Color32 pixel = At({0.11f, 0.11f, 0});
    EXPECT_GT(pixel.r, pixel.b + 100) << distance;
  }
}

TEST_F(Drawn, KeepsThePictureRightWhenItsVertexStoreFillsUp) {
  MeshData heavy = Square(1);
  // The added vertices are all alike, so their 30,000 triangles have no area: they take up room
  // but can't be seen. Indices run past 65,535 and need their full 32 bits.
  for (uint32_t i = 0; i < 90'000; ++i) {
    heavy.vertices.emplace_back();
    heavy.indices.push_back(4 + i);
  }
  const MaterialPtr changing = Show(heavy, Flat(kRed), {1, 0, 4}).GetMaterial();
  Show(Square(1), Flat(kBlue), {-1, 0, 4});
  // The colour alternates between green and red to keep the heavy mesh changing from frame to
  // frame. The blue square never changes and must survive whatever is done to make room.
  for (int frame = 0; frame < 12; ++frame) {
    changing->SetColor(frame % 2 ? kRed : kGreen);
    ASSERT_TRUE(Looks(At({1, 0, 4}), changing->GetColor())) << frame;
    ASSERT_TRUE(Looks(At({-1, 0, 4}), kBlue)) << frame;
  }
}

TEST_F(Drawn, AFrameHandedOverInPartsKeepsEveryTriangleInItsOneCall) {
  // Columns of small squares, red and green in turn: far more triangles than the rasteriser on the processor is
  // handed at once, so a part lost or sent twice at a seam would leave a hole or a wrong colour.
  constexpr int kColumns = 120;
  constexpr int kRows = 80;
  constexpr float kSide = 0.025f;
  MeshData grid;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      // Centres the grid on its object: column 0 lies at (0 - 60 + 0.5) * 0.025 = -1.4875 m, and
      // the whole is 3 m by 2 m.
      const Vec3 at((column - kColumns / 2 + 0.5f) * kSide, (row - kRows / 2 + 0.5f) * kSide, 0);
      for (const uint32_t index : Square(kSide).indices) grid.indices.push_back(index + grid.vertices.size());
      for (Vertex vertex : Square(kSide).vertices) {
        vertex.position += at;
        vertex.color = column % 2 ? kGreen : kRed;
        grid.vertices.push_back(vertex);
      }
    }
  }
  const size_t triangles = grid.indices.size() / 3;
  // Guards the test itself: the 19,200 triangles have to exceed two portions, or there would be no
  // seams to look at.
  ASSERT_GT(triangles, 2 * gles::Device::kHandOverEvery);
  const DrawStats empty = screen.Stats();
  Show(std::move(grid), Flat(kWhite), {0, 0, 2});
  const DrawStats stats = screen.Stats();
  EXPECT_EQ(stats.triangles - empty.triangles, static_cast<int>(triangles));
  EXPECT_EQ(stats.drawCalls - empty.drawCalls, 1);
  // Steps of 7 and 5 visit odd and even columns in turn, so both colours are checked without
  // looking at all 9,600 squares.
  for (int column = 1; column < kColumns; column += 7) {
    for (int row = 1; row < kRows; row += 5) {
      const Vec3 centre((column - kColumns / 2 + 0.5f) * kSide, (row - kRows / 2 + 0.5f) * kSide, 2);
      ASSERT_TRUE(Looks(At(centre), column % 2 ? kGreen : kRed)) << column << ", " << row;
    }
  }
}

TEST_F(Drawn, AFarBaseMapShowsTheMeanOfItsPixelsWhereTheyLie) {
  // Above, stripes one pixel wide, whose every smaller level is their mean; below, green.
  const TexturePtr map = MakeTexture({64, 64}, [] {
    Bitmap bitmap(64, 64);
    for (int y = 0; y < 64; ++y) {
      // Row 0 is at the top, so rows from 32 on are the green lower half. Above them, columns
      // alternate between blue and red.
      for (int x = 0; x < 64; ++x) bitmap.At(x, y) = y >= 32 ? kGreen : x % 2 ? kRed : kBlue;
    }
    return bitmap;
  });
  for (const float z : {25.f, 40.f}) {
    Show(Square(2), MakeMaterial({.baseMap = map, .unlit = true}), {z / 10, 0, z});
  }
  for (const float z : {25.f, 40.f}) {
    const Color32 above = At({z / 10, 0.5f, z});
    // Equal shares of red and blue average 127.5 in either channel. Hardly any green may show,
    // which would mean that the lower half had leaked into the upper.
    EXPECT_NEAR(above.r, 128, 24) << z;
    EXPECT_NEAR(above.b, 128, 24) << z;
    EXPECT_LT(above.g, 20) << z;
    EXPECT_TRUE(Looks(At({z / 10, -0.5f, z}), kGreen, 12)) << z;
  }
}

TEST_F(Drawn, ASecondRunDrawsOnTheSameContext) {
  const MaterialPtr material = MakeMaterial({.baseMap = Plain(kGreen), .unlit = true});
  for (int run = 0; run < 2; ++run) {
    Show(Square(1), material, {0, 0, 4});
    EXPECT_TRUE(Looks(At({0, 0, 4}), kGreen));
    // The material outlives the run while the scene does not, so the second pass draws an old
    // texture in a new scene. The stage must be set after the restart, since the camera and
    // environment belonged to the run that ended.
    screen.Restart();
    SetStage();
  }
}

/// Runs and draws one frame as the game's loop does, and tells what it drew.
struct Frame {
  DrawStats stats;
  Bitmap window;  ///< What the window holds afterwards.
};
// The step has to come first, as both the statistics and the window are read for the frame that it
// has just drawn.
Frame Play() {
  App().Step(Time::kFixedStep, Drawing::On);
  return {App().Find<Graphics>()->LastFrame(), gles::Screen::ReadWindow(App().ScreenSize())};
}

TEST_F(Drawn, AStillFrameIsNotDrawnAgainButEveryChangeIsAtOnce) {
  const Vec3 spot(0, 0, 4);
  SceneObject& square = Show(Square(1), Flat(kRed), spot).Object();
  auto& label =
      Add({}).Add<Canvas>().Object().AddChild("Label").Add<UiRect>().Pin(anchor::kBottomLeft, {}).SetSize({40, 40});
  Image& badge = label.Object().Add<Image>();
  badge.SetColor(kGreen);
  // Reads a window already captured, but projects with the camera as it is now, so it has to be
  // used before the camera moves again.
  const auto seen = [&](const Bitmap& window, Vec3 point) {
    const Vec2i pixel(camera->WorldToScreen(point));
    return window.At(pixel.x, kSize.y - 1 - pixel.y);
  };

  for (int quality = 0; quality < Application::kQualityLevels; ++quality) {
    if (!Drawable(quality)) continue;
    SCOPED_TRACE(Concat("quality ", quality));
    App().SetQualityLevel(quality);
    camera->Object().SetPose({}, Quat());
    square.SetPosition(spot);
    // Two frames let the picture settle after the changes above; the third is the one expected to
    // draw nothing.
    Play();
    Play();
    const Frame still = Play();
    EXPECT_FALSE(still.stats.worldDrawn);
    EXPECT_FALSE(still.stats.windowChanged) << "nothing changed, so the window keeps its picture";
    EXPECT_TRUE(Looks(seen(still.window, spot), kRed));

    badge.SetColor(kBlue);
    const Frame overlaid = Play();
    EXPECT_FALSE(overlaid.stats.worldDrawn) << "only an overlay changed";
    EXPECT_TRUE(overlaid.stats.windowChanged);
    EXPECT_TRUE(Looks(seen(overlaid.window, spot), kRed)) << "the world's picture is shown again";
    // The badge is pinned to the bottom left corner, and this pixel, 20 in from either side, falls
    // within it.
    EXPECT_TRUE(Looks(overlaid.window.At(20, kSize.y - 20), kBlue));
    badge.SetColor(kGreen);

    // The changes add up while the list runs. Colours are put back at the end of each quality's
    // turn, the positions at the start of the next.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move", [&] { square.SetPosition(spot + Vec3(0.3f, 0, 0)); }},
        {"a colour", [&] { square.Get<Renderer>()->GetMaterial()->SetColor(kWhite); }},
        {"a turn of the camera", [&] { camera->Object().SetLocalEuler({0, 4, 0}); }},
        {"the sky", [&] { environment->m_Sky->SetColor(Color{0.2f, 0.2f, 0.2f}); }},
    };
    for (const auto& [name, change] : changes) {
      // A frame before the change, so that there is a current picture which might wrongly be shown
      // again.
      Play();
      change();
      const Frame changed = Play();
      EXPECT_TRUE(changed.stats.worldDrawn) << name;
      EXPECT_TRUE(changed.stats.windowChanged) << name;
      // Compares the whole window with a complete drawing of the same scene, so a part left over
      // from the earlier picture would be found.
      EXPECT_EQ(changed.window.pixels, screen.Picture().pixels) << name << " shows as a frame drawn in full would";
    }
    square.Get<Renderer>()->GetMaterial()->SetColor(kRed);
    environment->m_Sky->SetColor(kBlack);
  }
}

TEST_F(Drawn, EveryFrameIsDrawnWhenPicturesAreNotToBeReused) {
  Show(Square(1), Flat(kRed), {0, 0, 4});
  App().Find<Graphics>()->SetReusingPictures(false);
  for (int frame = 0; frame < 3; ++frame) {
    const Frame drawn = Play();
    EXPECT_TRUE(drawn.stats.worldDrawn && drawn.stats.windowChanged) << frame;
  }
}

TEST_F(Drawn, AFrameReachesTheWindowOnceAndJustBeforeTheNextIsDrawnThere) {
  const Vec3 spot(0, 0, 4);
  SceneObject& square = Show(Square(1), Flat(kRed), spot).Object();
  const auto seen = [&](const Bitmap& window, Vec3 point) {
    const Vec2i pixel(camera->WorldToScreen(point));
    return window.At(pixel.x, kSize.y - 1 - pixel.y);
  };
  // What the window would show: the picture as it stands when it is brought there.
  std::vector<Bitmap> shown;
  // The presenter keeps a reference to the local list above, so it is taken away again at the end
  // of the test, before the list is gone.
  App().Find<Graphics>()->SetPresenter([&] { shown.push_back(gles::Screen::ReadWindow(kSize)); });
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // The renderer's name may be null, which has to be ruled out before it is searched.
  const bool software = renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;

  Play();
  square.SetPosition(spot + Vec3(0.4f, 0, 0));
  Play();
  // On the software rasteriser the first frame is brought to the window as the second is drawn, not before.
  ASSERT_EQ(shown.size(), software ? 1u : 2u);
  EXPECT_TRUE(Looks(seen(shown[0], spot), kRed)) << "the first frame shows the square where it stood";
  // The square is 1 m wide and moves by 0.4 m, from -0.5..0.5 to -0.1..0.9. A point at 0.55 is
  // covered only after the move and one at -0.3 only before it, so the two tell the frames apart.
  EXPECT_FALSE(Looks(seen(shown[0], spot + Vec3(0.55f, 0, 0)), kRed));

  // Once the picture settles, a frame that draws nothing brings the one before it to the window at once; every
  // frame drawn reaches it once.
  size_t drawn = 2;
  // Counts the frames that still change the window. The limit of five keeps the test from running
  // on if the picture never settles; the assertion after the loop then fails.
  for (int frame = 0; frame < 5 && App().Find<Graphics>()->LastFrame().windowChanged; ++frame) {
    if (Play().stats.windowChanged) ++drawn;
  }
  ASSERT_FALSE(App().Find<Graphics>()->LastFrame().windowChanged) << "the picture settles";
  ASSERT_EQ(shown.size(), drawn);
  EXPECT_TRUE(Looks(seen(shown.back(), spot + Vec3(0.55f, 0, 0)), kRed)) << "the last frame shows where it went";
  EXPECT_FALSE(Looks(seen(shown.back(), spot - Vec3(0.3f, 0, 0)), kRed));
  Play();
  EXPECT_EQ(shown.size(), drawn) << "nothing more is brought to the window";
  App().Find<Graphics>()->SetPresenter({});
}

TEST_F(Drawn, ACanvasInTheWorldStaysRightWhenTheOverlaysStartTheAtlasAgain) {
  // A red picture on a canvas 4 m ahead, and overlay pictures in a heap at the bottom left, each new one stored in
  // the atlas, until it is full and starts again with the overlays: the world's canvas must be stored again then,
  // not read from where it was.
  SceneObject& tag = Add({0, 0, 4}).SetLocalScale(Vec3(0.01f));
  // At a scale of 0.01, the 100 units of the canvas come to 1 m in the world.
  tag.Add<Canvas>(CanvasMode::World).GetRect().SetSize({100, 100});
  const Sprite red = MakeTexture(Vec2i(64), [] { return Bitmap(64, 64, kRed); });
  tag.AddChild("Picture").Add<UiRect>().SetSize({100, 100}).Object().Add<Image>().SetSprite(red);
  constexpr int kHeap = 8;
  constexpr int kSide = 150;  // In pixels: small enough to be kept in the atlas.
  SceneObject& overlay = Add({}).Add<Canvas>().Object();
  std::vector<Image*> heap;
  for (int i = 0; i < kHeap; ++i) {
    auto& place = overlay.AddChild("Picture").Add<UiRect>().Pin(anchor::kBottomLeft, {});
    // Divided by the canvas's scale factor, so that a picture takes up 150 real pixels whatever
    // the size of the screen.
    place.SetSize(Vec2(kSide) / overlay.Get<Canvas>()->ScaleFactor());
    heap.push_back(&place.Object().Add<Image>());
  }
  std::vector<Sprite> sprites;
  // The world is drawn every frame, as it would be with anything moving in it.
  App().Find<Graphics>()->SetReusingPictures(false);
  const uint32_t generation = App().State<UiDrawing>().Atlas().Generation();
  // Ends as soon as the atlas has started again. Forty rounds of eight pictures, 320 in all, are
  // the most that it tries.
  for (int round = 0; round < 40 && App().State<UiDrawing>().Atlas().Generation() == generation; ++round) {
    // The green rises by 0.02 a round and reaches 0.98 in the fortieth, so it stays in range
    // without clamping.
    const Color colour{0, 0.2f + 0.02f * static_cast<float>(round), 1};
    for (Image* image : heap) {
      sprites.push_back(MakeTexture(Vec2i(kSide), [=] { return Bitmap(kSide, kSide, colour); }));
      image->SetSprite(sprites.back());
    }
    const Frame drawn = Play();
    ASSERT_TRUE(Looks(drawn.window.At(10, kSize.y - 10), colour, 6)) << "the overlays, round " << round;
    const Vec2i spot(camera->WorldToScreen({0, 0, 4}));
    ASSERT_TRUE(Looks(drawn.window.At(spot.x, kSize.y - 1 - spot.y), kRed, 6)) << "the world's canvas, round " << round;
  }
  // If the loop merely ran out of rounds, the atlas never started again and the checks above
  // proved nothing about it.
  EXPECT_NE(App().State<UiDrawing>().Atlas().Generation(), generation) << "the atlas started again";
}

TEST_F(Drawn, SpritesStayRightAsTheAtlasGrowsToHoldThem) {
  // Each is stored at the size at which it is shown, so forty of them fill more rows than the atlas starts with.
  constexpr int kSprites = 40;
  constexpr int kSide = 150;
  // A single image shows the sprites one after another, so those stored earlier are out of sight
  // while the atlas grows.
  auto& frame = Add({}).Add<Canvas>().Object().AddChild("Frame").Add<UiRect>().SetSize(Vec2(kSide));
  Image& image = frame.Object().Add<Image>();
  std::vector<Sprite> sprites;
  const auto colour = [](int i) {
    return Color{static_cast<float>(i) / kSprites, 1 - static_cast<float>(i) / kSprites, 0.5f};
  };
  for (int i = 0; i < kSprites; ++i) {
    sprites.push_back(MakeTexture(Vec2i(kSide), [=] { return Bitmap(kSide, kSide, colour(i)); }));
    image.SetSprite(sprites.back());
    ASSERT_TRUE(Looks(screen.Picture().At(kSize.x / 2, kSize.y / 2), colour(i), 6)) << "sprite " << i;
  }
  // Goes back to the first sprite after 39 others have been stored, when the atlas has grown
  // beneath it.
  image.SetSprite(sprites.front());
  EXPECT_TRUE(Looks(screen.Picture().At(kSize.x / 2, kSize.y / 2), colour(0), 6)) << "what was stored first is kept";
}

}  // namespace
}  // namespace aisle
