#pragma once

#include "backend/gles/gl.h"
#include "backend/gles/view.h"
#include "platform/rendering/lighting.h"

namespace aisle::gles {

/// Fills what nothing else has covered.
class SkyPass {
 public:
  explicit SkyPass(Device& device);

  void Draw(const View& view, const Environment& environment);

 private:
  Device& m_Device;
  Program m_Gradient;
  Program m_Panorama;
  Buffer m_Dome;
  VertexArray m_Layout;
  GLsizei m_VertexCount = 0;
};

}  // namespace aisle::gles
