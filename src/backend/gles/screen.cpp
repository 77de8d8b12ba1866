/*
 * Leads the world's picture to the window, either directly or by way of an off-screen target.
 * `Begin` binds one or the other, `End` resolves the samples if there are any, and `Show` draws
 * the picture over the window with one triangle, plainly or through the edge filter. A target
 * counts as finished only between `End` and the next `Begin`, and `Holds` and `Show` accept no
 * other.
 */
#include "backend/gles/screen.h"

#include <algorithm>
#include <chrono>

namespace aisle::gles {
namespace {

constexpr GLsizei kSamples = 4;
// Odd, so that the sorted times have a middle one: index 10, with ten on either side.
constexpr int kTimedPasses = 21;
constexpr int kTimedTextureSide = 512;

// Needs no vertex data: the indices 0, 1 and 2 give the positions (-1, -1), (3, -1) and (-1, 3).
// That one triangle covers the whole window, over which `vUv` runs from 0 to 1.
constexpr char kCoverVertex[] = R"(
out vec2 vUv;

void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr char kCopyFragment[] = R"(
uniform sampler2D picture;
in vec2 vUv;
out vec4 fragment;

void main() { fragment = texture(picture, vUv); }
)";

// Finds an edge's direction from the brightness at the pixel's four corners, and blurs along it.
constexpr char kEdgeFilterFragment[] = R"(
uniform sampler2D picture;
uniform vec2 pixel;
in vec2 vUv;
out vec4 fragment;

vec4 At(vec2 offset) { return textureLod(picture, vUv + offset * pixel, 0.0); }

void main() {
  const vec3 kBrightness = vec3(0.3, 0.55, 0.15);
  vec4 a = At(vec2(0.5, 0.5));
  vec4 b = At(vec2(-0.5, -0.5));
  vec4 c = At(vec2(0.5, -0.5));
  vec4 d = At(vec2(-0.5, 0.5));
  float rising = dot(a.rgb - b.rgb, kBrightness);
  float falling = dot(c.rgb - d.rgb, kBrightness);
  vec2 along = vec2(rising - falling, -rising - falling);
  float contrast = max(abs(along.x), abs(along.y));
  float canvas = min(min(a.a, b.a), min(c.a, d.a));
  along *= (1.0 - canvas) * smoothstep(0.02, 0.1, contrast) * 0.75 / (contrast + 1e-4);
  vec3 near = (At(along).rgb + At(-along).rgb) * 0.5;

  // A shallow edge has long steps and needs a longer blur, as far as that stays on the edge.
  vec2 axis = along * step(0.45, abs(along)) * 3.3;
  vec3 far = (At(axis).rgb + At(-axis).rgb) * 0.5;
  float strayed = dot(abs(far - near), kBrightness) / (contrast + 1e-4);
  fragment = vec4(mix(near, far, 0.6 - 0.6 * smoothstep(0.45, 0.65, strayed)), 1.0);
}
)";

}  // namespace

Screen::Target::Target(Vec2i pixels, Smoothing kind) : size(pixels), smoothing(kind) {
  glBindTexture(GL_TEXTURE_2D, picture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  // The edge filter samples between pixels and past the border, hence linear sampling and
  // clamping.
  SetSampling(GL_TEXTURE_2D, GL_LINEAR, Wrap::Clamp);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
  const GLsizei count = smoothing == Smoothing::Multisample ? kSamples : 0;
  if (count > 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
    AttachStorage(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, count);
  }
  // Goes to the framebuffer bound last: the multisampled one if there is one, otherwise the
  // picture's own. Its sample count must equal that of the colour beside it, or the framebuffer is
  // incomplete.
  AttachStorage(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, count);
}

Screen::Screen(Device& device)
    : m_Device(device), m_Copy(kCoverVertex, kCopyFragment), m_EdgeFilter(kCoverVertex, kEdgeFilterFragment) {}

void Screen::Begin(Vec2i size, Smoothing smoothing, bool kept) {
  glViewport(0, 0, size.x, size.y);
  if (smoothing == Smoothing::None && !kept) {
    // Without a target, `End` and `Show` do nothing and `Holds` is false.
    m_Target.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  if (!m_Target || m_Target->size != size || m_Target->smoothing != smoothing) m_Target.emplace(size, smoothing);
  m_Target->finished = false;
  glBindFramebuffer(GL_FRAMEBUFFER,
                    smoothing == Smoothing::Multisample ? m_Target->multisampled : m_Target->framebuffer);
}

void Screen::End() {
  if (!m_Target) return;
  if (m_Target->smoothing == Smoothing::Multisample) {
    // Samples can only be resolved into the same format, which the window's need not be.
    const Vec2i size = m_Target->size;
    // Only the drawing side is rebound. The blit reads from the multisampled framebuffer that
    // `Begin` bound, so that must still be bound for reading here.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Target->framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  m_Target->finished = true;
  Show();
}

bool Screen::Holds(Vec2i size, Smoothing smoothing) const {
  return m_Target && m_Target->finished && m_Target->size == size && m_Target->smoothing == smoothing;
}

void Screen::Show() {
  if (!m_Target || !m_Target->finished) return;
  // Set again here, because `Show` can be called without a `Begin` before it.
  glViewport(0, 0, m_Target->size.x, m_Target->size.y);
  const bool filtered = m_Target->smoothing == Smoothing::EdgeFilter;
  if (filtered) {
    m_EdgeFilter.Use();
    // The size of one pixel in texture coordinates, 1/1280 across for a width of 1280.
    m_EdgeFilter.Set("pixel", 1.f / Vec2(m_Target->size));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Cover(filtered ? m_EdgeFilter : m_Copy, m_Target->picture);
  m_Device.Count(1);
}

// Leaves the depth test, blending and culling off, so whatever is drawn next must turn on what it
// needs. The `picture` sampler is never set and so keeps its initial value 0, which is why the
// texture goes to unit 0.
void Screen::Cover(const Program& program, GLuint picture) const {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  program.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture);
  glBindVertexArray(m_NoVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

// Reads whichever framebuffer is bound, so the window must be; `End` and `Show` leave it so when
// they have shown a target.
Bitmap Screen::ReadWindow(Vec2i size) {
  Bitmap bitmap(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL gives the bottom row first. Of five rows, 0 and 4 change places, then 1 and 3, and the
  // middle one stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
  }
  // Surfaces leave alpha at 0, which would make them transparent in the bitmap.
  for (Color32& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

double Screen::TimeTexturedPass(Vec2i size) {
  const Bitmap grey(kTimedTextureSide, kTimedTextureSide, Color::Hex(0x808080));
  const TextureObject texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, grey.width, grey.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, grey.pixels.data());
  SetSampling(GL_TEXTURE_2D, GL_LINEAR, Wrap::Repeat);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
  // Neither what is still being drawn nor the texture's first use is the pass's.
  Cover(m_Copy, texture);
  glFinish();

  std::array<double, kTimedPasses> times{};
  for (double& time : times) {
    const auto start = std::chrono::steady_clock::now();
    Cover(m_Copy, texture);
    // Without waiting here, the clock would measure little more than the handing over of the
    // commands.
    glFinish();
    time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  // The median keeps a few passes that were held up from changing the result.
  std::ranges::sort(times);
  return times[kTimedPasses / 2];
}

}  // namespace aisle::gles
