/*
 * Assembles the people of the game from a look and a role. BuildFigure lays out the bones, hangs
 * one skinned mesh on them, dresses it through the wardrobe and adds the animator graph of the
 * role. The graphs are built once and shared, so what differs between two figures of a role comes
 * from the look. FigurePortrait builds a throwaway figure the same way and keeps only its bust.
 */
#include "content/templates/people/figure.h"

#include "content/art/kit/cache.h"
#include "content/art/kit/materials.h"
#include "content/art/kit/portrait.h"
#include "content/art/people/body.h"
#include "content/art/people/clips.h"
#include "content/templates/people/wardrobe.h"
#include "core/people/blink_controller.h"
#include "core/people/character_customize.h"
#include "platform/rendering/effects.h"
#include "platform/rendering/skeleton.h"
#include "platform/scene/template.h"
#include "platform/strings.h"

namespace aisle {
namespace {

using Transition = AnimatorGraph::Transition;
using Layer = AnimatorGraph::Layer;

/// Standing and walking, blended by speed; what every role shares.
Layer Moving() {
  // The other transitions come back to "Locomotion" by name, so renaming this state means changing
  // them too.
  Layer layer;
  layer.states.push_back(
      {.name = "Locomotion",
       .blendBy = "Speed",
       .blend = {{0, art::clips::Idle()}, {art::clips::kWalkPace, art::clips::Walk(), art::clips::kWalkPace}}});
  return layer;
}

// Plays a clip once on a trigger. The way in names no source state; the way back waits for the
// clip's end and leads to "Locomotion", so the layer must come from Moving().
void AddOnce(Layer& layer, std::string state, const AnimationClipPtr& clip, std::string trigger) {
  layer.states.push_back({.name = state, .clip = clip});
  layer.transitions.push_back({.to = state, .when = {when::Triggered(std::move(trigger))}});
  layer.transitions.push_back({.from = state, .to = "Locomotion", .exitTime = 1.f, .fade = 0.3f});
}

/// A pose for some limbs, held while a bool is on.
Layer Pose(std::string flag, const AnimationClipPtr& clip, std::vector<std::string> mask) {
  // "None" has no clip, so the limbs in the mask are left to the layers below while the flag is
  // off.
  Layer layer;
  layer.mask = std::move(mask);
  layer.states = {{.name = "None"}, {.name = "Pose", .clip = clip}};
  layer.transitions = {{.from = "None", .to = "Pose", .when = {when::On(flag)}, .fade = 0.25f},
                       {.from = "Pose", .to = "None", .when = {when::Off(flag)}, .fade = 0.25f}};
  return layer;
}

// Entries that ask for more come before those that ask for less. "PickUpProduct_Medium" alone also
// satisfies the entry to ReachMiddle, so the one that needs "Bend Down" as well, and those that
// start from a bent state, stand ahead of it. A low shelf thus goes BendReach, BentReach for each
// further product, StandUp, and back to Locomotion.
AnimatorGraphPtr CustomerGraph() {
  Layer body = Moving();
  // The states that walking breaks off, in the loop further down. A new reach has to be added here
  // as well as to the states; StandUp is left out, since it ends by itself.
  const std::vector<std::string> reaches{"ReachHigh", "ReachMiddle", "ReachLow", "BendReach", "BentReach"};
  body.states.push_back({.name = "ReachHigh", .clip = art::clips::ReachHigh()});
  body.states.push_back({.name = "ReachMiddle", .clip = art::clips::ReachMiddle()});
  body.states.push_back({.name = "ReachLow", .clip = art::clips::ReachLow()});
  body.states.push_back({.name = "BendReach", .clip = art::clips::BendReach()});
  body.states.push_back({.name = "BentReach", .clip = art::clips::BentReach()});
  body.states.push_back({.name = "StandUp", .clip = art::clips::StandUp()});
  auto& t = body.transitions;
  // A middle-low reach bends down first, and reaches again from there while it stays bent.
  t.push_back({.to = "BendReach", .when = {when::Triggered("PickUpProduct_Medium"), when::Triggered("Bend Down")}});
  for (const char* bent : {"BendReach", "BentReach"}) {
    t.push_back({.from = bent, .to = "BentReach", .when = {when::Triggered("PickUpProduct_Medium")}});
    t.push_back({.from = bent,
                 .to = "StandUp",
                 .when = {when::Triggered("Stand Up"), when::Triggered("Finish Animation")},
                 .fade = 0.1f});
  }
  t.push_back({.to = "ReachHigh", .when = {when::Triggered("PickUpProduct_High")}});
  t.push_back({.to = "ReachMiddle", .when = {when::Triggered("PickUpProduct_Medium")}});
  t.push_back({.to = "ReachLow", .when = {when::Triggered("PickUpProduct_Low")}});
  t.push_back(
      {.to = "Locomotion", .when = {when::Triggered("Stand Up"), when::Triggered("Finish Animation")}, .fade = 0.3f});
  t.push_back({.to = "Locomotion", .when = {when::Triggered("Finish Animation")}, .fade = 0.3f});
  t.push_back({.from = "StandUp", .to = "Locomotion", .exitTime = 1.f, .fade = 0.2f});
  // Whoever walks off in the middle of a reach walks upright.
  for (const std::string& reach : reaches) {
    t.push_back({.from = reach, .to = "Locomotion", .when = {when::Above("Speed", 0.3f)}, .fade = 0.3f});
  }
  AddOnce(body, "LookAround", art::clips::LookAround(), "Looking For Product");
  AddOnce(body, "Refuse", art::clips::Refuse(), "Expensive Product");
  // The two poses mask different shoulders, so a customer can hold out money while carrying the
  // bag, and the legs go on with the body layer.
  return MakeAnimatorGraph({std::move(body), Pose("Handing Money", art::clips::HandOver(), {"ShoulderR"}),
                            Pose("Shopping", art::clips::CarryBag(), {"ShoulderL"})});
}

// Each graph is a function static: built when its role is first asked for, then shared by all
// figures of that role.
AnimatorGraphPtr GraphFor(Role role) {
  switch (role) {
    case Role::Customer: {
      static const AnimatorGraphPtr graph = CustomerGraph();
      return graph;
    }
    case Role::Cashier: {
      static const AnimatorGraphPtr graph = [] {
        Layer body = Moving();
        AddOnce(body, "Scan", art::clips::Scan(), "Scan");
        AddOnce(body, "TakePayment", art::clips::TakePayment(), "Take Payment");
        return MakeAnimatorGraph({std::move(body)});
      }();
      return graph;
    }
    case Role::Restocker: {
      static const AnimatorGraphPtr graph =
          MakeAnimatorGraph({Moving(), Pose("Carrying Box", art::clips::CarryBox(), {"ShoulderL", "ShoulderR"})});
      return graph;
    }
    case Role::Pedestrian: {
      static const AnimatorGraphPtr graph = MakeAnimatorGraph({Moving()});
      return graph;
    }
  }
  // Reached only by a value outside the roles above.
  return nullptr;
}

constexpr Vec3 kFingerTips{0, -0.1f, 0.012f};  ///< From the wrist.
/// The arm's pitch when it holds out a payment, which the hand's own frame undoes, so that what it holds is level.
constexpr float kHandOverPitch = 66;
constexpr float kFarFrom = 7;       ///< Metres.
constexpr float kDistantFrom = 14;  ///< Metres: about the length of an aisle and a half.
constexpr Vec3 kBoxHolder{0, 1.02f, 0.42f};
constexpr Vec3 kBagHandle{0, -0.075f, 0.01f};  ///< From the left wrist.

/// A little taller or shorter than others of the model, by the look: at most 3 %.
float HeightOf(const art::Look& look) {
  // Weighting by position lets the same choices in another order give another height. Choices 2,
  // 1, 3 sum to 2 + 2 + 9 = 13, remainder 3, so the factor is 0.97 + 0.045 = 1.015. Without
  // choices it is 0.97.
  int sum = 0;
  for (size_t i = 0; i < look.choices.size(); ++i) sum += look.choices[i] * static_cast<int>(i + 1);
  return BuildOf(look.model).height * (0.97f + 0.015f * static_cast<float>(sum % 5));
}

}  // namespace

Figure BuildFigure(SceneObject& root, const art::Look& look, Role role, Dressing dressing) {
  const float height = HeightOf(look);
  SceneObject& model = root.AddChild("Model");
  model.SetLocalScale(Vec3(height));

  std::vector<Ref<SceneObject>> bones;
  // `at` is measured from the model's origin, so a bone's local position is the difference from
  // its parent: a bone at 1.4 under one at 1.0 sits 0.4 above it. A parent must come before its
  // children in the table, because it is looked up among the bones already made.
  for (const art::BoneSpot& spot : art::kSkeleton) {
    SceneObject& parent = spot.parent < 0 ? model : *bones[static_cast<size_t>(spot.parent)];
    const Vec3 from = spot.parent < 0 ? Vec3(0) : art::kSkeleton[static_cast<size_t>(spot.parent)].at;
    bones.emplace_back(&parent.AddChild(spot.name, spot.at - from));
  }
  model.Add<Skeleton>().SetBones(bones);
  // The parts are dressed below the model and drawn as one mesh on "Body".
  auto& skin = model.AddChild("Body").Add<SkinnedRenderer>(MeshPtr(), art::Matte());
  auto& body = model.Add<FigureBody>();
  body.m_Renderer = &skin;
  body.m_FarFrom = kFarFrom;
  body.m_DistantFrom = kDistantFrom;
  const bool big = look.model == art::Model::BigGuy;
  // Takes a plain bool, not `look`, which is a reference and may be gone when the stored function
  // runs.
  body.m_Finish = [big](MeshData& mesh) {
    art::AddBlink(mesh);
    if (big) art::AddBigBodyShapes(mesh);
  };

  auto& blink = model.Add<BlinkController>();
  blink.faceType = &skin.Object();
  blink.skinnedMeshRenderer = &skin;
  // The same look blinks in the same rhythm. The seed is the first choice plus 3, or 1 without
  // choices; the interval depends on how many choices there are, so six give 2.5 + 0.25 * 2 = 3.
  blink.m_Random = RandomSource(static_cast<uint64_t>(look.choices.empty() ? 1 : look.choices.front() + 3));
  blink.timeBetweenBlinks = 2.5f + 0.25f * static_cast<float>(look.choices.size() % 4);

  CharacterCustomizer& customizer = AddWardrobe(model, look.model, look.uniform, body);
  customizer.skinnedMeshRenderer = &skin;
  if (dressing == Dressing::Now) {
    customizer.Customize(look.choices);
    // Covers a dressing that left the skin without a mesh. FigurePortrait reads the mesh straight
    // after building.
    if (!skin.GetMesh()) body.Merge();
  }

  auto& animator = model.Add<Animator>(GraphFor(role));
  animator.SetPosedOnlyWhenDrawn(true);

  Figure figure;
  figure.model = &model;
  figure.animator = &animator;
  figure.rightHand = &bones[art::kHandR]->AddChild("RightHand", kFingerTips, Euler(kHandOverPitch, 0, 0));
  // Hangs on the model, not on a hand, so a carried box does not swing with the arms.
  figure.boxHolder = &model.AddChild("BoxHolder", kBoxHolder);
  // The hand and the box holder inherit the model's scale; this is a bare number, so it is scaled
  // here.
  figure.headHeight = art::kHeadTop * height;
  // For other roles `shoppingBag` stays unset. The bag starts hidden.
  if (role == Role::Customer) {
    SceneObject& bag = bones[art::kHandL]->AddChild("ShoppingBag", kBagHandle);
    bag.Add<Renderer>(art::ShoppingBagMesh(), art::Matte());
    bag.SetActive(false);
    figure.shoppingBag = &bag;
  }
  // On the root, outside the model's scale: its width follows the girth alone, 0.66 for a girth of
  // 1.2.
  root.Add<ContactShadow>(ContactShadow::Shape::Round, Vec2(0.55f * BuildOf(look.model).girth, 0.42f), 0.42f);
  return figure;
}

Sprite FigurePortrait(const art::Look& look) {
  return art::Portrait(
      128,
      [look] {
        // The key holds all that sets two busts apart. Model 2 in uniform with choices 4 and 0
        // gives "bust 2 u 4 0"; the spaces keep 1, 12 apart from 11, 2.
        std::string key = Concat("bust ", static_cast<int>(look.model), look.uniform ? " u" : "");
        for (int choice : look.choices) key += Concat(' ', choice);
        const MeshPtr& bust = art::Cached(key, [&look] {
          // Dressed as in the store, then only its head and shoulders kept.
          const Template sitter("Sitter", [&look](SceneObject& root) { BuildFigure(root, look, Role::Pedestrian); });
          SceneObject& copy = sitter.Instantiate(nullptr);
          // Keeps its own hold on the mesh, since the renderer goes with the figure on the next
          // line and the bust is still to be cut from it.
          const MeshPtr whole = copy.ComponentBelow<SkinnedRenderer>()->GetMesh();
          copy.DestroyNow();
          return MakeMesh(art::Bust(whole->Data()));
        });
        return std::vector<art::Sitter>{{.mesh = bust}};
      },
      200, 5);
}

}  // namespace aisle
