/*
 * Draws a dome of directions around the eye, just inside the far plane, so that under the caller's
 * depth test it shows only where nothing nearer was drawn. Its colour is a tint, multiplied by a
 * panorama if the sky's material has one, and fades into the fog's colour towards the horizon. The
 * dome is sent once; the panorama is sent again only when another one takes its place.
 */
#include "backend/gles/sky_pass.h"

#include "platform/application.h"

namespace aisle::gles {
namespace {

constexpr int kMeridians = 24;
/// The rings' v, closer together at the horizon, where the haze ends.
constexpr float kRings[] = {0, 0.12f, 0.22f, 0.3f, 0.37f, 0.43f, 0.475f, 0.5f, 0.7f, 1};
constexpr Color kPlainSky = Color::Hex(0x6FB0EA);

// `uv.y` runs from 0 straight up, through 0.5 at the horizon, to 1 straight down. A direction with
// w = 0 is not moved by the eye's position, and copying w into z puts it at the far plane, from
// which the small factor draws it back. With a panorama, the haze is 0 at the ring at 0.475 and 1
// at 0.5, and is blended between them.
constexpr char kVertex[] = R"(
layout(location = 0) in vec2 uv;
uniform mat4 viewProjection;
out vec2 vUv;
out float vHaze;

void main() {
  vec2 angles = uv * vec2(6.2831853, 3.1415927);
  vec3 direction = vec3(sin(angles.x) * sin(angles.y), cos(angles.y), cos(angles.x) * sin(angles.y));
  gl_Position = (viewProjection * vec4(direction, 0.0)).xyww;
  gl_Position.z *= 0.9999999;
  vUv = uv;
#ifdef PANORAMA
  vHaze = step(0.49, uv.y);
#else
  vHaze = pow(1.0 - clamp(direction.y, 0.0, 0.999), 3.0);
#endif
}
)";

constexpr char kFragment[] = R"(
uniform sampler2D panorama;
uniform vec3 tint;
uniform vec3 haze;
uniform float upperShare;
in vec2 vUv;
in float vHaze;
out vec4 fragment;

void main() {
  vec3 color = tint;
#ifdef PANORAMA
  // Below the horizon (v over one half) the haze covers it all.
  color *= textureLod(panorama, vec2(vUv.x, clamp(vUv.y, 0.01, 0.5) / upperShare), 0.0).rgb;
#endif
  fragment = vec4(mix(color, haze, vHaze), 0.0);
}
)";

// Two triangles for each cell: 24 meridians by 9 bands make 432 triangles, or 1296 corners.
std::vector<Vec2> Dome() {
  std::vector<Vec2> corners;
  for (size_t ring = 0; ring + 1 < std::size(kRings); ++ring) {
    for (int meridian = 0; meridian < kMeridians; ++meridian) {
      const Vec2 a(static_cast<float>(meridian) / kMeridians, kRings[ring]);
      // At the last meridian this reaches 1 instead of returning to 0, which would squeeze the
      // whole panorama backwards into one strip.
      const Vec2 b(static_cast<float>(meridian + 1) / kMeridians, kRings[ring + 1]);
      corners.insert(corners.end(), {a, {b.x, a.y}, b, a, b, {a.x, b.y}});
    }
  }
  return corners;
}

Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

SkyPass::SkyPass(Device& device)
    : m_Device(device), m_Gradient(kVertex, kFragment), m_Panorama(kVertex, kFragment, "#define PANORAMA\n") {
  const std::vector<Vec2> dome = Dome();
  m_VertexCount = static_cast<GLsizei>(dome.size());
  glBindVertexArray(m_Layout);
  glBindBuffer(GL_ARRAY_BUFFER, m_Dome);
  glBufferData(GL_ARRAY_BUFFER, std::span(dome).size_bytes(), dome.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
}

void SkyPass::Draw(const View& view, const Environment& environment) {
  const Material* sky = environment.m_Sky.get();
  const Texture* panorama = sky ? sky->Look().baseMap.get() : nullptr;
  const Program& program = panorama ? m_Panorama : m_Gradient;
  program.Use();
  // The sky is turned through the matrix, so the dome's buffer never changes.
  program.Set("viewProjection", view.ViewProjection() * Compose({}, Euler(0, sky ? sky->GetFloat("_Rotation") : 0, 0)));
  program.Set("tint", Channels(sky ? sky->GetColor() : kPlainSky));
  program.Set("haze", Channels(environment.m_FogColor));
  if (panorama) {
    BindPanorama(*panorama);
    program.Set("upperShare", m_UpperShare);
  }

  // Stays off after the pass.
  glDepthMask(GL_FALSE);
  glBindVertexArray(m_Layout);
  glDrawArrays(GL_TRIANGLES, 0, m_VertexCount);
  glBindVertexArray(0);
  m_Device.Count(m_VertexCount / 3);
}

void SkyPass::BindPanorama(const Texture& panorama) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m_Upper);
  // The texture is bound before this check, since the caller needs it bound either way.
  if (m_Sent.Get() == &panorama) return;
  m_Sent = &panorama;
  ++App().State<TextureUploads>().count;
  Bitmap pixels = panorama.TakePixels();
  // A single white pixel leaves the tint as it is.
  if (pixels.pixels.empty()) pixels = Bitmap(1, 1, kWhite);
  // Down to the row below the middle, which smooth sampling reads at the horizon. Its shader reads only the largest
  // level.
  const int rows = std::min(pixels.height, pixels.height / 2 + 2);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
  SetSampling(GL_TEXTURE_2D, GL_LINEAR, panorama.Wrapping());
  // The shader divides v by this to find its place in the shortened picture. Of 1024 rows, 514 are
  // sent, so the share is about 0.502 and the horizon's 0.5 falls on row 512.
  m_UpperShare = static_cast<float>(rows) / static_cast<float>(pixels.height);
}

}  // namespace aisle::gles
