/*
 * Turns the meshes of the interface into draw calls, in one stream for canvases in the world and
 * one for overlays. A mesh is gathered from the application's `UiDrawing`, sent to its stream's
 * buffer, and later drawn batch by batch with one of three programs. Drawing uses the batches
 * copied when the mesh was sent, so sending has to come first. Both streams share one atlas
 * texture, which is brought up to date before drawing and replaced by a taller one when new
 * patches do not fit.
 */
#include "backend/gles/ui_pass.h"

#include <bit>

#include "platform/application.h"
#include "platform/ui/drawing/ui_drawing.h"

namespace aisle::gles {
namespace {

/// The atlas fills from the top, and only as far as the game's glyphs and sprites need: the texture starts this
/// many rows high, and grows by whole steps as they need more. Doubling would leave up to half of it empty, and
/// hold both copies while it grows.
constexpr int kFirstAtlasRows = 256;
constexpr int kAtlasRowStep = 128;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
uniform vec2 uUvScale;
out highp vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv * uUvScale;
  vColor = aColor;
  gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

// All three variants give premultiplied colour, so that one blend function serves them. STRAIGHT
// multiplies the texel by its own alpha first: a red of 0.8 at alpha 0.5 becomes 0.4. The vertex
// colour is taken as premultiplied already.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uTexture;
in highp vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() {
#if defined(PLAIN)
  oColor = vColor;
#elif defined(STRAIGHT)
  vec4 texel = texture(uTexture, vUv);
  oColor = vec4(texel.rgb * texel.a, texel.a) * vColor;
#else
  oColor = texture(uTexture, vUv) * vColor;
#endif
}
)";

// Records the attribute in the bound vertex array, reading from the buffer bound at this moment,
// so both must be bound before the call. Types other than float are normalised: a colour byte of
// 255 reaches the shader as 1.0.
void Attribute(GLuint index, GLint size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

UiPass::UiPass(Device& device)
    : m_Device(device),
      m_Textured(kVertexShader, kFragmentShader),
      m_Straight(kVertexShader, kFragmentShader, "#define STRAIGHT\n"),
      m_Plain(kVertexShader, kFragmentShader, "#define PLAIN\n") {
  for (const Stream& stream : m_Streams) {
    glBindVertexArray(stream.layout);
    glBindBuffer(GL_ARRAY_BUFFER, stream.vertices);
    Attribute(0, 3, GL_FLOAT, offsetof(UiVertex, position));
    Attribute(1, 2, GL_FLOAT, offsetof(UiVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color));
  }
  glBindVertexArray(0);

  m_Atlas.emplace();
  m_AtlasRows = kFirstAtlasRows;
  glBindTexture(GL_TEXTURE_2D, *m_Atlas);
  // This storage cannot be resized once made, which is why growing needs a new texture and a copy.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, UiAtlas::kSize, m_AtlasRows);
  SetSampling(GL_TEXTURE_2D, GL_LINEAR, Wrap::Clamp);
  // The atlas belongs to the application's state and not to this pass, while the texture made here
  // is still empty, so the two have to start afresh together.
  App().State<UiDrawing>().Atlas().Restart();
}

const UiMesh& UiPass::World(const Mat4& viewProjection, Vec3 cameraPosition,
                            const std::function<bool(const Bounds&)>& isVisible) {
  return App().State<UiDrawing>().World(viewProjection, cameraPosition, isVisible);
}

void UiPass::Send(const UiMesh& mesh, Layer layer) {
  Stream& stream = m_Streams[static_cast<size_t>(layer)];
  // Copied even if there are no vertices, so that an empty mesh clears what the layer showed
  // before.
  stream.batches = mesh.batches;
  if (mesh.vertices.empty()) return;
  const auto data = std::as_bytes(std::span(mesh.vertices));
  glBindBuffer(GL_ARRAY_BUFFER, stream.vertices);
  // The buffer grows by halves and keeps its storage, as the batches' do.
  if (data.size() > stream.bytes) {
    // A buffer of 1000 bytes that must take 1100 grows to 1500; one that must take 2000 grows to
    // exactly that.
    stream.bytes = std::max(data.size(), stream.bytes + stream.bytes / 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.bytes), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(data.size()), data.data());
  glActiveTexture(GL_TEXTURE0);
  for (const UiMesh::Batch& batch : mesh.batches) {
    if (batch.shading == UiShading::Picture) m_Device.textures.Bind(*batch.picture);
  }
}

void UiPass::DrawWorld(const Mat4& viewProjection) {
  // Pulled a little towards the eye, so that a canvas can lie flat on a surface.
  glEnable(GL_DEPTH_TEST);
  // Canvases write no depth, so those in one plane do not hide each other and the later one paints
  // over the earlier.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -4);
  Draw(m_Streams[static_cast<size_t>(Layer::World)], viewProjection);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

const UiMesh& UiPass::Overlays() { return App().State<UiDrawing>().Overlays(); }

uint32_t UiPass::AtlasGeneration() const { return App().State<UiDrawing>().Atlas().Generation(); }

void UiPass::DrawOverlays(Vec2i screenSize) {
  glDisable(GL_DEPTH_TEST);
  // Maps pixels to clip space with the origin at the lower left: on a screen 1280 wide, x = 640
  // becomes 640 * 2 / 1280 - 1 = 0.
  Draw(m_Streams[static_cast<size_t>(Layer::Overlays)], Compose({-1, -1, 0}, {}, Vec3(2.f / Vec2(screenSize), 1)));
}

void UiPass::AddTo(Fingerprint& print, const UiMesh& mesh, std::vector<Sprite>& shown) {
  print.Add(mesh.vertices.size()).Add(std::span(mesh.vertices));
  // The batches count as well as the vertices, since the same triangles look different with
  // another picture or shading.
  for (const UiMesh::Batch& batch : mesh.batches) {
    print.Add(batch.shading).Add(batch.picture.get()).Add(batch.vertexCount);
    if (batch.picture) shown.push_back(batch.picture);
  }
}

void UiPass::Draw(const Stream& stream, const Mat4& toClip) {
  if (stream.batches.empty()) return;
  glActiveTexture(GL_TEXTURE0);
  // This must come before the uniforms are set: it may grow the atlas, and `uUvScale` depends on
  // the number of rows.
  UpdateAtlas();
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(stream.layout);
  for (const Program* program : {&m_Textured, &m_Straight, &m_Plain}) {
    program->Use();
    program->Set("uToClip", toClip);
    // The atlas's coordinates count over its whole size, of which the texture holds the top rows.
    program->Set("uUvScale", Vec2(1, program == &m_Textured ? static_cast<float>(UiAtlas::kSize) / m_AtlasRows : 1.f));
  }

  // The batches lie one after another in the buffer without gaps, so each starts where the counts
  // before it add up to.
  size_t first = 0;
  for (const UiMesh::Batch& batch : stream.batches) {
    if (batch.shading == UiShading::Atlas) {
      m_Textured.Use();
      glBindTexture(GL_TEXTURE_2D, *m_Atlas);
    } else if (batch.shading == UiShading::Picture) {
      m_Straight.Use();
      m_Device.textures.Bind(*batch.picture);
    } else {
      m_Plain.Use();
    }
    (batch.shading == UiShading::Solid ? glDisable : glEnable)(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(batch.vertexCount));
    m_Device.Count(batch.vertexCount / 3);
    first += batch.vertexCount;
  }
  glDisable(GL_BLEND);
  // The mask also governs `glClear`: if it stayed off, a later clear would leave the old depth
  // standing.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

bool UiPass::UpdateAtlas() {
  const auto patches = App().State<UiDrawing>().Atlas().TakePatches();
  if (patches.empty()) return false;
  glActiveTexture(GL_TEXTURE0);
  int rows = 0;
  // One row below each patch is counted too, since linear sampling at its lower edge can reach it.
  // A patch 55 rows high at y = 200 just fits in 256 rows; one of 56 makes the texture grow.
  for (const auto& [corner, patch] : patches) rows = std::max(rows, corner.y + patch.height + 1);
  if (rows > m_AtlasRows) GrowAtlas(rows);
  // Bound only now, because growing puts another texture in `m_Atlas`.
  glBindTexture(GL_TEXTURE_2D, *m_Atlas);
  for (const auto& [corner, patch] : patches) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.pixels.data());
  }
  return true;
}

void UiPass::GrowAtlas(int rows) {
  // Rounds up to a whole step, so 300 rows become 384, but never beyond the atlas's full height.
  const int grown = std::min((rows + kAtlasRowStep - 1) / kAtlasRowStep * kAtlasRowStep, UiAtlas::kSize);
  // The old texture is held until the function ends, since the copy below reads from it.
  std::optional<TextureObject> old = std::exchange(m_Atlas, std::nullopt);
  m_Atlas.emplace();
  glBindTexture(GL_TEXTURE_2D, *m_Atlas);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, UiAtlas::kSize, grown);
  SetSampling(GL_TEXTURE_2D, GL_LINEAR, Wrap::Clamp);

  // What it holds so far is copied over, and whatever was bound to be read from is bound again.
  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  const Framebuffer copy;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copy);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *old, 0);
  // Reads from the old texture through the framebuffer and writes to the new one, which is still
  // bound. `m_AtlasRows` must hold the old height here, so it is updated last.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, UiAtlas::kSize, m_AtlasRows);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  m_AtlasRows = grown;
}

}  // namespace aisle::gles
