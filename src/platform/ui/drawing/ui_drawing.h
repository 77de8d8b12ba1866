#pragma once

#include <functional>

#include "platform/ui/drawing/atlas.h"
#include "platform/ui/drawing/ui_mesh.h"

namespace aisle {

class Canvas;

/// Gathers what a drawn frame shows of the canvases, and paints again only those that changed.
class UiDrawing {
 public:
  using Visibility = std::function<bool(const Bounds&)>;

  /// In pixels. Valid until the overlays are asked for again.
  const UiMesh& Overlays();
  /// In metres, from far to near. Valid until the world's canvases are asked for again, and only while the atlas's
  /// generation stays the same.
  const UiMesh& World(const Mat4& viewProjection, Vec3 eye, const Visibility& isVisible);
  /// Its patches must reach the texture before a mesh is drawn.
  UiAtlas& Atlas() { return m_Atlas; }

 private:
  struct Shown {
    Canvas* canvas = nullptr;
    float pixelsPerUnit = 1;
    float distance = 0;
  };

  const UiMesh& Gather(const std::vector<Shown>& shown, UiMesh& into);
  const UiMesh& MeshOf(Canvas& canvas, float pixelsPerUnit);

  UiAtlas m_Atlas;
  UiMesh m_Overlays;
  UiMesh m_World;
};

}  // namespace aisle
