#pragma once

#include <functional>
#include <vector>

#include "platform/rendering/mesh.h"
#include "platform/rendering/texture.h"

namespace aisle::art {

/// One mesh of a thing that sits for its portrait. See-through parts go last.
struct Sitter {
  MeshPtr mesh;
  TexturePtr texture{};
  Color color = kWhite;
  Mat4 pose{};
  int submesh = -1;  ///< -1 for all.
};

/// A square icon that shows the thing itself from the front, a little from the side and from above, filling the
/// picture on a clear background. `model` is called when the icon is first shown. It needs no graphics backend.
Sprite Portrait(int size, std::function<std::vector<Sitter>()> model, float yaw = 25, float pitch = 15);

}  // namespace aisle::art
