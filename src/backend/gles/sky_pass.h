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
  /// Binds the panorama's rows down to the horizon, sending them on first use: below it only the haze shows, so the
  /// lower half is never sent.
  void BindPanorama(const Texture& panorama);

  Device& m_Device;
  Program m_Gradient;
  Program m_Panorama;
  Buffer m_Dome;
  VertexArray m_Layout;
  GLsizei m_VertexCount = 0;
  Ref<const Texture> m_Sent;  ///< The panorama that `m_Upper` holds the upper rows of.
  TextureObject m_Upper;
  float m_UpperShare = 1;  ///< Of the panorama's height.
};

}  // namespace aisle::gles
