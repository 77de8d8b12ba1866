#pragma once

#include <functional>
#include <optional>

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

  /// Sends the glyphs and pictures painted since; true if there were any.
  bool UpdateAtlas();
  /// The canvases in the world, as `DrawWorld` would draw them. Valid until the overlays are asked for.
  const UiMesh& World(const Mat4& viewProjection, Vec3 cameraPosition,
                      const std::function<bool(const Bounds&)>& isVisible);
  /// Those, against the depth that is there.
  void DrawWorld(const UiMesh& world, const Mat4& viewProjection);
  /// The overlays, as `DrawOverlays` would draw them.
  const UiMesh& Overlays();
  void DrawOverlays(const UiMesh& overlays, Vec2i screenSize);

  /// Adds what is drawn of the mesh. The pictures that it shows are kept in `shown`, so that none can be freed and
  /// another made in its place unnoticed.
  static void AddTo(Fingerprint& print, const UiMesh& mesh, std::vector<Sprite>& shown);

 private:
  void Draw(const UiMesh& mesh, const Mat4& toClip);
  /// To hold at least that many rows.
  void GrowAtlas(int rows);

  Device& m_Device;
  Program m_Textured;
  Program m_Straight;  ///< For textures whose alpha is not premultiplied.
  Program m_Plain;
  VertexArray m_Layout;
  Buffer m_Vertices;
  std::optional<TextureObject> m_Atlas;
  int m_AtlasRows = 0;
};

}  // namespace aisle::gles
