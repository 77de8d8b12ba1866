#pragma once

#include <vector>

#include "backend/gles/gl.h"
#include "backend/gles/mesh_parts.h"
#include "backend/gles/view.h"
#include "platform/rendering/effects.h"

namespace aisle::gles {

/// Draws a band along every silhouette edge of the outlined meshes, except over those meshes themselves. Unlike an
/// inflated copy, this keeps its width and has no gaps at hard edges.
class OutlinePass {
 public:
  explicit OutlinePass(Device& device);

  /// Finds the bands of what is outlined now.
  void Gather(const View& view, MeshParts& parts);
  void AddTo(Fingerprint& print) const;
  /// Sends them, before anything of the frame is drawn.
  void Send();
  /// Draws those bands.
  void Draw(const View& view);

 private:
  struct Corner {
    Vec3 position;
    Color32 color;
  };

  void Add(const OutlineTarget& target, Color32 color, const View& view, MeshParts& parts);
  void AddBand(Vec3 from, Vec3 to, Color32 color, const View& view);
  void DrawCorners(size_t first, size_t count);

  Device& m_Device;
  Program m_Program;
  Buffer m_Buffer;
  VertexArray m_Layout;
  std::vector<Corner> m_Mask;
  std::vector<Corner> m_Bands;
  size_t m_Bytes = 0;  ///< The buffer's size.
};

}  // namespace aisle::gles
