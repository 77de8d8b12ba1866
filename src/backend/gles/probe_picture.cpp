#include "backend/gles/probe_picture.h"

#include "platform/scene/scene_object.h"

namespace aisle::gles {
namespace {

constexpr GLsizei kSide = 128;
constexpr int kFaces = 6;
/// What a face shows until it is first drawn: a soft grey, like an overcast sky in the glass.
constexpr Color kUnfilled = Color::Hex(0xB8C0C8);

/// Pitch and yaw, in the order of a cube map's faces.
const Vec2 kFaceAngles[kFaces] = {{0, 90}, {0, -90}, {-90, 0}, {90, 0}, {0, 0}, {0, 180}};

}  // namespace

ProbePicture::ProbePicture() {
  glBindTexture(GL_TEXTURE_CUBE_MAP, m_CubeMap);
  glTexStorage2D(GL_TEXTURE_CUBE_MAP, 1, GL_RGBA8, kSide, kSide);
  SetSampling(GL_TEXTURE_CUBE_MAP, GL_LINEAR, Wrap::Clamp);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, m_Scratch);
  AttachStorage(m_Color, GL_COLOR_ATTACHMENT0, GL_RGBA8, Vec2i(kSide));
  AttachStorage(m_Depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, Vec2i(kSide));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ProbePicture::Refresh(const std::function<void(const Viewpoint&)>& draw) {
  ReflectionProbe* probe = ReflectionProbe::All().empty() ? nullptr : ReflectionProbe::All().back();
  const bool fresh = probe != m_Probe;
  m_Probe = probe;
  if (!probe) return;
  if (std::exchange(m_RenderCount, probe->RenderCount()) != probe->RenderCount() || fresh) m_FacesDue = kFaces;
  // A new probe starts from a plain grey and fills in a face a frame, like any refresh: drawing all six at once made
  // the first frame of a store cost as much as two.
  if (fresh) ClearFaces();
  if (m_FacesDue > 0) DrawNextFace(draw);
}

void ProbePicture::ClearFaces() {
  const std::vector<Color32> pixels(static_cast<size_t>(kSide) * kSide, Color32(kUnfilled));
  glBindTexture(GL_TEXTURE_CUBE_MAP, m_CubeMap);
  for (int face = 0; face < kFaces; ++face) {
    glTexSubImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, 0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
  }
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  m_NextFace = 0;
}

void ProbePicture::DrawNextFace(const std::function<void(const Viewpoint&)>& draw) {
  glBindFramebuffer(GL_FRAMEBUFFER, m_Scratch);
  glViewport(0, 0, kSide, kSide);
  draw({.pose = {m_Probe->Object().Position(), Euler(Vec3(kFaceAngles[m_NextFace], 0))}, .fieldOfView = 90});

  // The face is read back and sent as a picture. A texture that has been drawn into makes the software rasteriser
  // wait for everything drawn before it, at every frame that reads it; one sent from memory does not.
  std::vector<Color32> pixels(static_cast<size_t>(kSide) * kSide);
  glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // A cube map's rows run from the top.
  for (int row = 0; row < kSide / 2; ++row) {
    std::swap_ranges(pixels.begin() + row * kSide, pixels.begin() + (row + 1) * kSide,
                     pixels.begin() + (kSide - 1 - row) * kSide);
  }
  glBindTexture(GL_TEXTURE_CUBE_MAP, m_CubeMap);
  glTexSubImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + m_NextFace, 0, 0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.data());
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  m_NextFace = (m_NextFace + 1) % kFaces;
  ++m_FacesDrawn;
  --m_FacesDue;
}

}  // namespace aisle::gles
