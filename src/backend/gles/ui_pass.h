#pragma once

#include <array>
#include <functional>
#include <optional>

#include "backend/gles/gl.h"
#include "platform/ui/drawing/ui_mesh.h"

namespace aisle::gles {

/// Draws the canvases.
class UiPass {
 public:
  explicit UiPass(Device& device);

  /// What the shader compiler said; empty if all is well.
  std::string Failure() const { return m_Textured.Failure() + m_Straight.Failure() + m_Plain.Failure(); }

  /// Sends the glyphs and pictures painted since; true if there were any.
  bool UpdateAtlas();
  enum class Layer { World, Overlays };

  /// The canvases in the world. Valid until they are asked for again, while the atlas's generation stays the same.
  const UiMesh& World(const Mat4& viewProjection, Vec3 cameraPosition,
                      const std::function<bool(const Bounds&)>& isVisible);
  /// Valid until they are asked for again. Their glyphs may start the atlas again, and then the world's canvases
  /// must be gathered anew.
  const UiMesh& Overlays();
  uint32_t AtlasGeneration() const;
  /// Sends a mesh, and the pictures that it shows, to be drawn as that layer. Everything is sent before a frame is
  /// drawn: where the driver takes the calls on a thread of its own, sending waits for it to catch up.
  void Send(const UiMesh& mesh, Layer layer);
  /// The canvases sent, against the depth that is there.
  void DrawWorld(const Mat4& viewProjection);
  void DrawOverlays(Vec2i screenSize);

  /// Adds what is drawn of the mesh. The pictures that it shows are kept in `shown`, so that none can be freed and
  /// another made in its place unnoticed.
  static void AddTo(Fingerprint& print, const UiMesh& mesh, std::vector<Sprite>& shown);

 private:
  struct Stream {
    VertexArray layout;
    Buffer vertices;
    size_t bytes = 0;  ///< The buffer's size.
    std::vector<UiMesh::Batch> batches;
  };

  void Draw(const Stream& stream, const Mat4& toClip);
  /// To hold at least that many rows.
  void GrowAtlas(int rows);

  Device& m_Device;
  Program m_Textured;
  Program m_Straight;  ///< For textures whose alpha is not premultiplied.
  Program m_Plain;
  std::array<Stream, 2> m_Streams;
  std::optional<TextureObject> m_Atlas;
  int m_AtlasRows = 0;
};

}  // namespace aisle::gles
