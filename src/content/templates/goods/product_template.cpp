#include "content/templates/goods/product_template.h"

#include "core/layers.h"
#include "goods/products/product.h"
#include "platform/physics.h"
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
            // Outlined on a checkout's belt, where its collider takes the taps that scan it. Everywhere else the
            // collider is off, so the unit is not in the physics world and costs nothing.
            unit.Add<Highlightable>();
            const Bounds bounds = model.mesh->LocalBounds();
            unit.Add<BoxCollider>(bounds.Size(), bounds.Centre()).SetEnabled(false);
            unit.Add<Product>();
          }};
}

}  // namespace aisle
