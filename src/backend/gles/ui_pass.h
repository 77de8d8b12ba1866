#pragma once

#include <functional>

#include "backend/gles/gl.h"

namespace aisle {
struct UiMesh;
}

namespace aisle::gles {

/// Draws the canvases.
class UiPass {
 public:
  explicit UiPass(Device& device);

  /// What the shader compiler said; empty if all is well.
  std::string Failure() const { return m_Textured.Failure() + m_Straight.Failure() + m_Plain.Failure(); }

  /// Those in the world, against the depth that is there.
  void DrawWorld(const Mat4& viewProjection, Vec3 cameraPosition, const std::function<bool(const Bounds&)>& isVisible);
  void DrawOverlays(Vec2i screenSize);

 private:
  void Draw(const UiMesh& mesh, const Mat4& toClip);
  void UpdateAtlas();

  Device& m_Device;
  Program m_Textured;
  Program m_Straight;  ///< For textures whose alpha is not premultiplied.
  Program m_Plain;
  VertexArray m_Layout;
  Buffer m_Vertices;
  TextureObject m_Atlas;
};

}  // namespace aisle::gles
