#pragma once

#include "backend/gles/gl.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/lighting.h"

namespace aisle::gles {

/// The reflection probe's cube map.
class ProbePicture {
 public:
  ProbePicture();

  /// Has `draw` fill the next face that is due, one a frame; a new probe's faces show a plain grey until drawn.
  /// It leaves its own framebuffer bound.
  void Refresh(const std::function<void(const Viewpoint&)>& draw);
  /// 0 without a probe.
  GLuint CubeMap() const { return m_Probe ? static_cast<GLuint>(m_CubeMap) : 0; }
  /// Moves on with every face drawn.
  uint64_t FacesDrawn() const { return m_FacesDrawn; }

 private:
  void DrawNextFace(const std::function<void(const Viewpoint&)>& draw);
  void ClearFaces();

  TextureObject m_CubeMap;
  Framebuffer m_Scratch;
  Renderbuffer m_Color;
  Renderbuffer m_Depth;
  Ref<ReflectionProbe> m_Probe;
  int m_RenderCount = 0;
  int m_FacesDue = 0;
  int m_NextFace = 0;
  uint64_t m_FacesDrawn = 0;
};

}  // namespace aisle::gles
