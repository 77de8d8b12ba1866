#include "content/templates/goods/product_template.h"

#include "core/layers.h"
#include "goods/products/product.h"
#include "platform/rendering.h"
#include "player/highlight/highlightable.h"

namespace aisle {
namespace {

constexpr float kFarMeshDistance = 3.5f;

}  // namespace

Template ProductTemplate(std::string name, const art::ProductModel& model) {
  return {std::move(name), [model](SceneObject& unit) {
            unit.SetLayer(layers::kProduct);
            auto& renderer = unit.Add<Renderer>(model.mesh, model.material);
            if (model.farMesh) renderer.AddFarMesh(model.farMesh, kFarMeshDistance);
            // Outlined on a checkout's belt. A unit has no collider of its own, so on a shelf it costs nothing.
            unit.Add<Highlightable>();
            unit.Add<Product>();
          }};
}

}  // namespace aisle
