/*
 * Forwards the static scene calls to the application's one Stage, which holds the recipes, both
 * roots and any pending load.
 */
#include "platform/scene/scenes.h"

#include "platform/scene/stage.h"

namespace aisle {

using detail::Stage;

void Scenes::Register(std::string name, SceneRecipe recipe) {
  Stage::Get().Register(std::move(name), std::move(recipe));
}

void Scenes::Load(std::string_view name) { Stage::Get().BeginLoad(name, /*background=*/false); }

// An index out of range becomes a text such as "number 7", which goes through the same lookup by
// name and error log as any other unknown scene.
void Scenes::Load(int index) { Load(Stage::Get().NameOf(index)); }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
  return Stage::Get().BeginLoad(name, /*background=*/true);
}

Event<>& Scenes::OnLoaded() { return Stage::Get().onLoaded; }

const std::string& Scenes::CurrentName() { return Root().Name(); }

SceneObject& Scenes::Root() { return Stage::Get().SceneRoot(); }

SceneObject& Scenes::LastingRoot() { return Stage::Get().LastingRoot(); }

int Scenes::ObjectCount() { return Stage::Get().ObjectCount(); }

SceneObject* Scenes::FindWithTag(std::string_view tag) {
  SceneObject* found = nullptr;
  for (const SceneObject* root : {&LastingRoot(), &Root()}) {
    root->Visit(Include::Active, [&](SceneObject& object) {
      // The callback cannot end the walk, so the test of found keeps later matches from replacing
      // the first. Lasting objects are searched before the scene's.
      if (!found && object.Tag() == tag) found = &object;
    });
  }
  return found;
}

}  // namespace aisle
