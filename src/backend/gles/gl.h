#pragma once

// What the drawing passes share. Private to this folder.

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/rendering/graphics.h"

namespace aisle::gles {

/// Owns one object of the context, from its making to its deletion.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() { Make(1, &m_Id); }
  Handle(Handle&& other) noexcept : m_Id(std::exchange(other.m_Id, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(m_Id, other.m_Id);
    return *this;
  }
  ~Handle() { Delete(1, &m_Id); }

  operator GLuint() const { return m_Id; }

 private:
  GLuint m_Id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureObject = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A linked pair of shaders. The sources come without the version and precision lines; `defines` goes before both.
class Program {
 public:
  Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(m_Id); }

  /// What the compiler said; empty if it was built.
  const std::string& Failure() const { return m_Failure; }
  void Use() const { glUseProgram(m_Id); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(m_Id, name); }

  // The program must be in use.
  void Set(const char* name, int value) const { glUniform1i(Uniform(name), value); }
  void Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
  void Set(const char* name, Vec2 value) const { glUniform2fv(Uniform(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) const { glUniform3fv(Uniform(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) const { glUniform4fv(Uniform(name), 1, &value.x); }
  void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &value[0].x); }

 private:
  void Attach(GLenum stage, std::string_view defines, std::string_view source);

  GLuint m_Id;
  std::string m_Failure;
};

/// Sets the filters and the wrapping of the texture that is bound to `target`.
void SetSampling(GLenum target, GLint minFilter, Wrap wrap);

/// Gives the renderbuffer its memory, and attaches it to the bound framebuffer.
void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, Vec2i size, GLsizei samples = 0);

/// The context's copies of textures: mipmapped, with straight alpha, and sampled as stored (sRGB is not decoded).
class TextureCache {
 public:
  /// Binds it to GL_TEXTURE_2D of the active unit, uploading it on first use.
  void Bind(const Texture& texture);
  /// Frees the copies of textures that are gone.
  void Sweep();

 private:
  struct Entry {
    Ref<const Texture> source;
    TextureObject copy;
  };

  std::unordered_map<const Texture*, Entry> m_Entries;
};

/// One for each run, handed to every pass. A pass sets all the state that it relies on, leaves the scissor and
/// stencil tests off, and does not change the framebuffer or the viewport.
struct Device {
  TextureCache textures;
  DrawStats stats;

  /// To be called with every draw call.
  void Count(size_t triangles) {
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(triangles);
  }
};

}  // namespace aisle::gles
