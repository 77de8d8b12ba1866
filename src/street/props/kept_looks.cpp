#include "street/props/kept_looks.h"

#include <map>
#include <string>

#include "core/people/character_parts.h"
#include "platform/application.h"
#include "platform/rendering/skeleton.h"
#include "platform/scene/scene_object.h"

namespace aisle {
namespace {

/// By what the figure draws, so that a look found again takes no second place.
struct Kept {
  std::map<std::string, MeshPtr, std::less<>> meshes;
};

}  // namespace

size_t KeptLooks::Count() {
  const Kept* kept = App().Find<Kept>();
  return kept ? kept->meshes.size() : 0;
}

// Once every spawner has placed its figure, which it does when it starts.
void KeptLooks::Update() {
  std::vector<const FigureBody*> bodies;
  for (const Ref<CharacterSpawner>& spawner : m_Spawners) {
    if (!spawner) continue;
    const SceneObject* figure = spawner->Spawned();
    if (!figure) return;
    if (const auto* body = figure->ComponentBelow<FigureBody>(); body && body->m_Renderer) bodies.push_back(body);
  }
  auto& kept = App().State<Kept>().meshes;
  for (const FigureBody* body : bodies) {
    if (const MeshPtr& mesh = body->m_Renderer->GetMesh()) kept.insert_or_assign(body->Key(), mesh);
  }
  SetEnabled(false);
}

}  // namespace aisle
