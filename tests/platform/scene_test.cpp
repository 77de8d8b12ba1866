/*
 * Checks the life of scene objects: the order of their hooks, destruction, parenting, scene
 * loading, focus and pooling. Diarist writes each hook it receives into a diary shared by the
 * whole test, and most tests compare that diary with the exact sequence they expect. Diary() hands
 * over the lines and empties the list, so each comparison covers only what happened since the last
 * one.
 */
#include "platform/pool.h"
#include "support/test_app.h"

namespace aisle {
namespace {

using Lines = std::vector<std::string>;

/// Writes down every hook that reaches it.
class Diarist : public Component {
 public:
  Diarist(Lines& diary, std::string name, int order = 0) : m_Diary(diary), m_Name(std::move(name)), m_Order(order) {}

 private:
  void Note(const char* hook) { m_Diary.push_back(Concat(m_Name, ' ', hook)); }
  int WakeOrder() const override { return m_Order; }
  void Awake() override { Note("wakes"); }
  void OnEnable() override { Note("on"); }
  void Start() override { Note("starts"); }
  void Update() override { Note("updates"); }
  void OnDisable() override { Note("off"); }
  void OnDestroy() override { Note("ends"); }
  void OnFocus(bool focused) override { Note(focused ? "focused" : "unfocused"); }
  void OnDespawn() override { Note("despawns"); }

  Lines& m_Diary;
  std::string m_Name;
  int m_Order;
};

struct SceneTest : testing::Test {
  Lines Diary() { return std::exchange(diary, {}); }

  // Declared before the app so that it is destroyed after it; components that end with the app
  // still write here.
  Lines diary;
  TestApp app;
};

TEST_F(SceneTest, EverythingWakesInOrderBeforeAnythingStarts) {
  Ref<Diarist> disabled;
  Ref<SceneObject> hidden;
  app.Build([&](SceneObject& root) {
    root.AddChild("A").Add<Diarist>(diary, "a");
    disabled = root.Add<Diarist>(diary, "b");
    // A disabled component wakes but is neither enabled nor started. One on an inactive object
    // does not even wake until the object is switched on.
    disabled->SetEnabled(false);
    hidden = root.AddChild("C").SetActive(false);
    hidden->Add<Diarist>(diary, "c");
    root.Add<Diarist>(diary, "first", -1);
    EXPECT_TRUE(diary.empty());
  });
  app.Step();
  EXPECT_EQ(Diary(), (Lines{"first wakes", "first on", "a wakes", "a on", "b wakes", "first starts", "a starts",
                            "first updates", "a updates"}));
  disabled->SetEnabled(true);
  hidden->SetActive(true);
  app.Step();
  EXPECT_EQ(Diary(), (Lines{"b on", "c wakes", "c on", "b starts", "c starts", "first updates", "a updates",
                            "b updates", "c updates"}));
}

TEST_F(SceneTest, ReferencesGoNullWhenTheFrameOfTheDestructionEnds) {
  const int before = Scenes::ObjectCount();
  const Ref<SceneObject> parent = app.Add("Parent");
  const Ref<Diarist> component = parent->AddChild("Child").Add<Diarist>(diary, "a");
  // Destruction waits for the end of the frame, so the component still starts and updates once
  // before it ends.
  parent->Destroy();
  EXPECT_TRUE(component);
  app.Step();
  EXPECT_FALSE(parent || component);
  EXPECT_EQ(Diary(), (Lines{"a wakes", "a on", "a starts", "a updates", "a off", "a ends"}));
  EXPECT_EQ(Scenes::ObjectCount(), before);
}

TEST_F(SceneTest, PosesFollowTheParentAndSurviveANewOne) {
  auto& parent = app.Add("Parent", {1, 0, 0}).SetLocalEuler({0, 90, 0}).SetLocalScale(Vec3(2));
  auto& child = parent.AddChild("Child", {0, 0, 1});
  // The local offset is doubled by the scale and turned from forward to right, so the child stands
  // at 1 + 2 = 3.
  EXPECT_TRUE(Near(child.Position(), {3, 0, 0}));
  parent.SetPosition({0, 1, 0});
  child.SetParent(nullptr);
  EXPECT_EQ(child.Parent(), nullptr);
  EXPECT_TRUE(Near(child.LocalPosition(), {2, 1, 0}));
  EXPECT_TRUE(Near(child.Forward(), kRight));
  EXPECT_TRUE(Near(child.LocalScale(), Vec3(2)));

  child.SetParent(&parent);
  // This would make a loop of parents, so it is refused with an error.
  parent.SetParent(&child);
  EXPECT_EQ(app.TakeErrors().size(), 1U);
}

TEST_F(SceneTest, ABackgroundLoadReportsProgressAndWaitsToBeAllowed) {
  Scenes::Register("Store", [&] {
    const Builder step = [&](SceneObject& root) { root.AddChild("Thing").Add<Diarist>(diary, "new"); };
    return std::vector{step, step, step};
  });
  const Ref<SceneObject> old = app.Add("Old");
  const Ref<SceneObject> kept = app.Add("Kept");
  kept->KeepAcrossScenes();

  const auto load = Scenes::LoadInBackground("Store");
  // The scene is built in steps over several frames, then held at kBuilt. Until activation its
  // components neither wake nor can be found, and the old scene stays alive.
  load->allowActivation = false;
  app.Step();
  EXPECT_FLOAT_EQ(load->progress, 0.3f);
  app.Step(10);
  EXPECT_EQ(load->progress, SceneLoad::kBuilt);
  EXPECT_TRUE(old && diary.empty() && !Scenes::FindFirst<Diarist>());

  load->allowActivation = true;
  app.Step();
  EXPECT_TRUE(load->done && kept && !old);
  EXPECT_EQ(Scenes::CurrentName(), "Store");
  EXPECT_EQ(Scenes::FindAll<Diarist>().size(), 3U);

  Scenes::Load(7);
  EXPECT_EQ(app.TakeErrors().size(), 1U);
}

TEST_F(SceneTest, AnIndexIsTheOrderOfRegistration) {
  for (const char* name : {"Boot", "Menu"}) {
    Scenes::Register(name, [&, name] {
      // The name is captured by value at both levels, because the builder runs long after the loop
      // variable is gone.
      const Builder step = [&, name](SceneObject& root) { root.AddChild(name).Add<Diarist>(diary, name); };
      return std::vector{step};
    });
  }
  Scenes::Load(1);
  app.Step();
  EXPECT_EQ(Scenes::CurrentName(), "Menu");
  Scenes::Load(0);
  app.Step();
  EXPECT_EQ(Scenes::CurrentName(), "Boot");
  // The switch comes after a frame's updates: the first step only starts Menu, the second updates
  // it once and then swaps in Boot, which has therefore not updated yet.
  EXPECT_EQ(Diary(), (Lines{"Menu wakes", "Menu on", "Menu starts", "Menu updates", "Menu off", "Menu ends",
                            "Boot wakes", "Boot on", "Boot starts"}));
}

TEST_F(SceneTest, FocusChangesReachLiveComponentsOnce) {
  app.Add("A").Add<Diarist>(diary, "a");
  Diary();
  // Only real changes are passed on: the first true and the second false alter nothing.
  for (const bool focused : {true, false, false, true}) App().SetFocused(focused);
  EXPECT_EQ(Diary(), (Lines{"a unfocused", "a focused"}));
}

TEST_F(SceneTest, APooledObjectComesBackWithNothingOfItsLastLife) {
  const Template box("Box", [&](SceneObject& root) { root.Add<Diarist>(diary, "box"); });
  const Template unit("Unit", [](SceneObject&) {});
  auto* first = Pool::Spawn<Diarist>(box, Vec3(1, 2, 3), Quat());
  // Content from another template sits inside the box. When the box is despawned it must go back
  // to its own pool and not stay as a child.
  SceneObject* content = Pool::Spawn(unit, &first->Object());
  first->Object().SetLocalScale(Vec3(0));
  first->CallAfter(0.1f, [&] { diary.emplace_back("stale call"); });
  const Lease life = first->ThisLife();
  app.Step();
  Diary();

  Pool::Despawn(*first);
  // The second call must do nothing, so the diary shows a single despawn.
  Pool::Despawn(*first);
  EXPECT_TRUE(Pool::IsWaiting(*content));
  // A lease covers one life, so it stays invalid even when the same object is spawned again.
  EXPECT_FALSE(life.Valid());
  EXPECT_EQ(Pool::Spawn<Diarist>(box), first);
  EXPECT_EQ(first->Object().ChildCount(), 0);
  EXPECT_TRUE(Near(first->Object().Scale(), Vec3(1)));
  app.Run(0.2f);
  // The number of updates depends on the number of frames, so they are taken out before the
  // comparison. What is left shows that a reused object neither wakes nor starts again, and that
  // the old delayed call is gone.
  std::erase(diary, "box updates");
  EXPECT_EQ(Diary(), (Lines{"box despawns", "box off", "box on"}));
  // The only pooled box is in use, so a new one has to be made.
  EXPECT_NE(Pool::Spawn<Diarist>(box), first);
}

}  // namespace
}  // namespace aisle
