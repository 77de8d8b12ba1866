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
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Face);
  glViewport(0, 0, kSide, kSide);
  glClearColor(kUnfilled.r, kUnfilled.g, kUnfilled.b, 1);
  for (int face = 0; face < kFaces; ++face) {
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, m_CubeMap, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  m_NextFace = 0;
}

void ProbePicture::DrawNextFace(const std::function<void(const Viewpoint&)>& draw) {
  glBindFramebuffer(GL_FRAMEBUFFER, m_Scratch);
  glViewport(0, 0, kSide, kSide);
  draw({.pose = {m_Probe->Object().Position(), Euler(Vec3(kFaceAngles[m_NextFace], 0))}, .fieldOfView = 90});

  // A cube map's rows run from the top.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Face);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + m_NextFace, m_CubeMap, 0);
  glBlitFramebuffer(0, 0, kSide, kSide, 0, kSide, kSide, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  m_NextFace = (m_NextFace + 1) % kFaces;
  ++m_FacesDrawn;
  --m_FacesDue;
}

}  // namespace aisle::gles
