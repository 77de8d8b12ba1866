#pragma once

#include <vector>

#include "platform/rendering/texture.h"

namespace aisle {

struct UiVertex {
  Vec3 position{};
  Vec2 uv{};
  Color32 color;  ///< Premultiplied by its alpha.
};

/// How a run of triangles is shaded. All but the first are for large areas, and cost a draw call of their own.
enum class UiShading {
  Atlas,
  Picture,  ///< With a texture of its own.
  Tint,     ///< Without a texture.
  Solid     ///< Without a texture, and without blending.
};

/// Unindexed triangles, in the order in which they are drawn.
struct UiMesh {
  struct Batch {
    UiShading shading = UiShading::Atlas;
    Sprite picture{};
    size_t vertexCount = 0;
  };

  void Clear();
  /// Counts that many more vertices, into the last batch if it is shaded alike.
  void Extend(const Batch& batch);
  void Append(const UiMesh& other);

  std::vector<UiVertex> vertices;
  std::vector<Batch> batches;
};

/// What was last painted of a canvas, and for what.
struct CanvasMesh {
  UiMesh mesh;
  float pixelsPerUnit = 0;
  uint32_t atlasGeneration = 0;
};

}  // namespace aisle
