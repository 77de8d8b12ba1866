/*
 * Lays out rects on a 1280x720 overlay or on canvases in the world and checks where they end up
 * and what is drawn of them. The layout cases compare screen rects through Covers, with y counted
 * upwards from the bottom left corner. The drawing cases ask a UiDrawing for its mesh after each
 * change and measure the mesh's area, so clipping, filling and culling show up as missing area.
 * Text sizes rest on the fixture's estimate of 0.56 em a letter.
 */
#include "platform/rendering/camera.h"
#include "platform/ui/drawing/ui_drawing.h"
#include "ui_test_app.h"

namespace aisle {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, TheReferenceSizeFitsOnEveryScreenAndAnchorsFollowItsEdges) {
  screen.Add<CanvasScaler>();
  UiRect& corner = At({}, {100, 50}).Pin(anchor::kTopRight, {-20, -20});
  App().SetScreenSize({640, 480});
  // The scale is the smaller of 640 / 1280 and 480 / 720, so 0.5. The rect becomes 50x25 and its
  // margin 10, which puts the corner at 640 - 10 - 50 = 580 and 480 - 10 - 25 = 445.
  EXPECT_TRUE(Covers(corner, {580, 445}, {50, 25}));
  App().SetScreenSize({3360, 1440});
  EXPECT_TRUE(Covers(corner, {3120, 1300}, {200, 100}));
  corner.Object().SetLocalScale(Vec3(0.5f));
  // Halving the object's scale leaves its top right corner at {3320, 1400}, because the pinned
  // corner is also the pivot.
  EXPECT_TRUE(Covers(corner, {3220, 1350}, {100, 50}));
}

TEST_F(UiLayout, ARowSharesWhatIsLeftAndMakesTextGiveWay) {
  UiRect& row = At({}, {440, 60});
  On<Layout>(row, LayoutKind::Row, 10.f, Insets(10));
  UiRect& fixed = Child(row).SetSize({100, 20});
  UiRect& one = Child(row).SetGrow(1).SetHeight(40);
  UiRect& two = Child(row).SetGrow(2).SetAlignSelf(Align::Stretch);
  // Of 440, the insets take 20, the gaps 20 and the fixed child 100. The remaining 300 is shared 1
  // to 2, giving 100 and 200.
  EXPECT_TRUE(Covers(fixed, {10, 20}, {100, 20}));
  EXPECT_TRUE(Covers(one, {120, 10}, {100, 40}));
  EXPECT_TRUE(Covers(two, {230, 10}, {200, 40}));

  one.Object().SetActive(false);
  Text& text = On<Text>(two.SetGrow(0)).SetText(std::string(60, 'x')).SetEllipsis();
  // The hidden child takes neither room nor a gap, so 420 - 100 - 10 = 310 is left. The text would
  // like 60 * 0.56 * 20 = 672 and has to shrink.
  EXPECT_TRUE(Covers(two, {120, 10}, {310, 40}));
  EXPECT_TRUE(text.Overflows());
  EXPECT_FALSE(text.SetShrinkToFit(5).Overflows());
  // The largest size that fits is 310 / (60 * 0.56), about 9.2.
  EXPECT_NEAR(text.ShownFontSize(), 9, 0.3f);
}

TEST_F(UiLayout, AColumnFollowsItsWrappedTextEvenWhileHidden) {
  constexpr float kLine = 24.2f;
  UiRect& column = At({}, {120, 0}).FitHeight();
  On<Layout>(column, LayoutKind::Column, 5.f);
  Text& text = On<Text>(Child(column)).SetWrap().SetText("aaaa bbbb cccc");
  UiRect& footer = Child(column).SetHeight(10);
  // "aaaa bbbb" is 9 * 11.2 = 100.8 wide and fits in 120, but the third word does not, so there
  // are two lines. The 15 is the gap of 5 and the footer of 10.
  EXPECT_NEAR(column.Size().y, 2 * kLine + 15, 0.01f);

  column.Object().SetActive(false);
  text.SetText("a\nb<br>c");
  EXPECT_NEAR(column.Size().y, 3 * kLine + 15, 0.01f);
  footer.Object().DestroyNow();
  column.Object().SetActive(true);
  EXPECT_NEAR(column.Size().y, 3 * kLine, 0.01f);
}

TEST_F(UiLayout, GridsAndWrapsBreakIntoLines) {
  UiRect& panel = At({}, {350, 0}).FitHeight();
  Layout& layout = On<Layout>(panel, LayoutKind::Grid, 10.f).SetCellSize({100, 0});
  std::vector<UiRect*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&Child(panel).SetMinSize({70, 30}));
  // Three columns of at least 100 fit into 350 and grow to (350 - 20) / 3 = 110. The fifth cell is
  // thus second in the lower row, at x = 120.
  EXPECT_TRUE(Covers(*cells[4], {120, 0}, {110, 30}));
  layout.SetKind(LayoutKind::Wrap);
  // Wrapping keeps the cells at 70: four take 310, and a fifth would need 390, so it starts a new
  // line.
  EXPECT_TRUE(Covers(*cells[3], {240, 40}, {70, 30}));
  EXPECT_TRUE(Covers(*cells[4], {0, 0}, {70, 30}));
}

TEST_F(UiLayout, RichTextReadsItsTagsAndShowsOthersAsWritten) {
  const struct {
    const char* text;
    const char* plain;
    float ems;
  } cases[] = {
      {"09:05<size=10>AM", "09:05AM", 6},
      {"<size=50%>ab</size>c</size>", "abc", 2},
      {"<color=#FF0000><b>a", "a", 1},
      {"a < b <i>", "a < b <i>", 9},
      {"<size=nan><color=#F>", "<size=nan><color=#F>", 20},
  };
  Text& text = On<Text>(At({}, {}).FitWidth());
  for (const auto& c : cases) {
    EXPECT_EQ(text.SetText(c.text).PlainText(), c.plain);
    EXPECT_NEAR(text.GetRect().Size().x, c.ems * 0.56f * 20, 0.01f) << c.text;
  }
  EXPECT_EQ(text.SetRich(false).SetText("<b>").PlainText(), "<b>");
}

// The mesh is a plain list of triangles, three vertices each; half the length of the cross product
// of two sides is a triangle's area.
float AreaOf(const UiMesh& mesh) {
  float area = 0;
  for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
    const Vec3 first = mesh.vertices[i].position;
    area += glm::length(glm::cross(mesh.vertices[i + 1].position - first, mesh.vertices[i + 2].position - first)) / 2;
  }
  return area;
}

TEST_F(UiLayout, ThePictureFollowsFillsClipsAndEveryMove) {
  UiDrawing drawing;
  UiRect& window = At({100, 100}, {100, 100});
  On<Clip>(window);
  Image& image = On<Image>(Child(window).Stretch());
  EXPECT_NEAR(AreaOf(drawing.Overlays()), 10000, 1);
  image.SetFillMode(FillMode::Radial).SetFillAmount(0.75f);
  EXPECT_NEAR(AreaOf(drawing.Overlays()), 7500, 1);
  image.Object().SetLocalPosition({50, 0, 0});
  // The left half of the image is still inside the window, and the empty quarter lies in that
  // half: 5000 - 2500 = 2500. Moved the other way, the full right half shows.
  EXPECT_NEAR(AreaOf(drawing.Overlays()), 2500, 1);
  image.Object().SetLocalPosition({-50, 0, 0});
  EXPECT_NEAR(AreaOf(drawing.Overlays()), 5000, 1);
  On<CanvasGroup>(window).SetAlpha(0);
  EXPECT_TRUE(drawing.Overlays().vertices.empty());
}

TEST_F(UiLayout, CanvasesInTheWorldShareABatchFollowTheirCarrierAndAreCulled) {
  SceneObject& carrier = app.Add("Carrier");
  const auto tag = [&](Vec3 position, float yaw) -> Canvas& {
    SceneObject& object = carrier.AddChild("Tag", position, Euler(0, yaw, 0)).SetLocalScale(Vec3(0.001f));
    Canvas& canvas = object.Add<Canvas>(CanvasMode::World);
    On<Image>(canvas.GetRect().SetSize({100, 50}));
    return canvas;
  };
  Canvas& near = tag({0, 0, 2}, 0);
  tag({1, 0, 3}, 0);
  tag({0, 0, 2}, 180);
  tag({9, 0, 2}, 0);
  tag({0, 0, 40}, 0);

  UiDrawing drawing;
  const Mat4 view = Viewpoint().ViewProjection(16.f / 9);
  const UiMesh& mesh = drawing.World(view, {}, {});
  EXPECT_EQ(mesh.batches.size(), 1U);
  // Two of five tags remain, each 0.1 x 0.05. The others face away, stand outside the view or are
  // too far off.
  EXPECT_NEAR(AreaOf(mesh), 2 * 0.1f * 0.05f, 1e-4f);
  // The farther tag comes first in the mesh, so that nearer ones are drawn over it.
  EXPECT_FLOAT_EQ(mesh.vertices.front().position.z, 3);
  carrier.SetPosition({0, 0, 0.01f});
  EXPECT_FLOAT_EQ(drawing.World(view, {}, {}).vertices.front().position.z, 3.01f);
  EXPECT_TRUE(drawing.World(view, {}, [](const Bounds&) { return false; }).vertices.empty());

  // Where a canvas stands, how far it is drawn and whether it is in the world are read anew whenever they change.
  const auto tagsShown = [&] { return AreaOf(drawing.World(view, {}, {})) / (0.1f * 0.05f); };
  near.SetDrawDistance(1);
  EXPECT_NEAR(tagsShown(), 1, 1e-2f);
  near.SetDrawDistance(60);
  near.Object().SetLocalRotation(Euler(0, 180, 0));
  EXPECT_NEAR(tagsShown(), 1, 1e-2f);
  near.Object().SetLocalRotation(Euler(0, 0, 0));
  EXPECT_NEAR(tagsShown(), 2, 1e-2f);
  near.SetMode(CanvasMode::Overlay);
  EXPECT_NEAR(tagsShown(), 1, 1e-2f);
  near.SetMode(CanvasMode::World);
  near.Object().SetActive(false);
  EXPECT_NEAR(tagsShown(), 1, 1e-2f);
  near.Object().SetActive(true);
  EXPECT_NEAR(tagsShown(), 2, 1e-2f);
}

}  // namespace
}  // namespace aisle
