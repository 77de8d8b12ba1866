#include "content/templates/goods/product_template.h"

#include "platform/rendering.h"

namespace aisle {
namespace {

constexpr float kFarMeshDistance = 3.5f;

}  // namespace

Template ProductTemplate(std::string name, const art::ProductModel& model) {
  return {std::move(name), [model](SceneObject& unit) {
            auto& renderer = unit.Add<Renderer>(model.mesh, model.material);
            if (model.farMesh) renderer.AddFarMesh(model.farMesh, kFarMeshDistance);
          }};
}

}  // namespace aisle
