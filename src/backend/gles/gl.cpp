/*
 * Sends triangles to the context in parts, holds frames back with fences, builds shader programs
 * and uploads textures. `DrawIndexed` and `HandOver` share a count of the triangles sent since the
 * last flush, while `Pace` and `AwaitLastFrame` share one fence, which whichever comes first waits
 * for and clears. The context must be current throughout, from the constructors to the
 * destructors.
 */
#include "backend/gles/gl.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/strings.h"

namespace aisle::gles {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr GLsizei kLongestReport = 512;

/// Mesa's rasteriser on the processor, which hands its work to threads of its own.
bool DrawsOnThreads() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
}

}  // namespace

Device::Device() : handOverEvery(DrawsOnThreads() ? kHandOverEvery : 0) {}

void Device::DrawIndexed(size_t first, size_t indices) {
  for (size_t sent = 0; sent < indices;) {
    // `m_Unhanded` stays below `handOverEvery` between draws, so there is room for at least one
    // triangle and the loop ends. With 3,000 of 4,000 triangles unhanded, a call of 6,000 indices
    // sends 3,000, flushes, then sends the other 3,000 and leaves 1,000 unhanded.
    const size_t room = handOverEvery > 0 ? (handOverEvery - m_Unhanded) * 3 : indices - sent;
    const size_t count = std::min(indices - sent, room);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>((first + sent) * sizeof(uint32_t)));
    sent += count;
    if (handOverEvery == 0) continue;
    m_Unhanded += count / 3;
    if (m_Unhanded >= handOverEvery) {
      glFlush();
      m_Unhanded = 0;
    }
  }
  Count(indices / 3);
}

Device::~Device() {
  if (m_LastSent) glDeleteSync(m_LastSent);
}

void Device::Pace() {
  // The new fence is kept aside until the older one has been waited for; stored first, it would
  // make the game wait for the frame just sent.
  GLsync sent = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  AwaitLastSent();
  m_LastSent = sent;
}

void Device::AwaitLastFrame() {
  if (handOverEvery > 0) AwaitLastSent();
}

void Device::AwaitLastSent() {
  constexpr GLuint64 kLongestWait = 1'000'000'000;  // In nanoseconds: a lost frame is not waited for for ever.
  if (!m_LastSent) return;
  // The result is not looked at: after a second the fence is dropped, whether or not it was
  // reached.
  glClientWaitSync(m_LastSent, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait);
  glDeleteSync(std::exchange(m_LastSent, nullptr));
}

void Device::HandOver() {
  if (handOverEvery == 0) return;
  glFlush();
  m_Unhanded = 0;
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : m_Id(glCreateProgram()) {
  Attach(GL_VERTEX_SHADER, defines, vertexSource);
  Attach(GL_FRAGMENT_SHADER, defines, fragmentSource);
  glLinkProgram(m_Id);
  GLint linked = GL_FALSE;
  glGetProgramiv(m_Id, GL_LINK_STATUS, &linked);
  // A compile report from `Attach` is kept, since the link error that follows from it would say
  // less.
  if (linked || !m_Failure.empty()) return;
  char report[kLongestReport] = "";
  glGetProgramInfoLog(m_Id, kLongestReport, nullptr, report);
  m_Failure = Concat("shaders did not link: ", report);
}

GLint Program::Uniform(const char* name) const {
  const auto known = std::ranges::find(m_Uniforms, std::string_view(name),
                                       [](const auto& entry) { return std::string_view(entry.first); });
  if (known != m_Uniforms.end()) return known->second;
  // A name that the program lacks is remembered too, as -1, which glUniform calls ignore.
  return m_Uniforms.emplace_back(name, glGetUniformLocation(m_Id, name)).second;
}

void Program::Attach(GLenum stage, std::string_view defines, std::string_view source) {
  // The version line must come first in a GLSL ES 3.00 source, so the defines follow it.
  const std::string text = Concat(kPreamble, defines, source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char report[kLongestReport] = "";
    glGetShaderInfoLog(shader, kLongestReport, nullptr, report);
    m_Failure = Concat("a shader did not compile: ", report);
  }
  glAttachShader(m_Id, shader);
  // Only marks the shader: it lives on while attached, and goes with the program.
  glDeleteShader(shader);
}

void SetSampling(GLenum target, GLint minFilter, Wrap wrap) {
  const GLint mode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, mode);
}

void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, Vec2i size, GLsizei samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void TextureCache::Bind(const Texture& texture, bool mipmapped) {
  Entry& entry = m_Entries[&texture];
  glBindTexture(GL_TEXTURE_2D, entry.copy);
  // An entry without a source is new, or its texture is gone and another now has its address; both
  // need an upload. Later binds keep the first one's sampling, whatever `mipmapped` says.
  if (entry.source) return;
  entry.source = &texture;
  ++App().State<TextureUploads>().count;
  const Bitmap& bitmap = texture.Pixels();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  // Without smaller levels the filter must not ask for them, or the texture would be incomplete
  // and sample as black.
  SetSampling(GL_TEXTURE_2D, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, texture.Wrapping());
  texture.ForgetPixels();
}

bool TextureCache::Sweep() {
  return std::erase_if(m_Entries, [](const auto& entry) { return !entry.second.source; }) > 0;
}

}  // namespace aisle::gles
