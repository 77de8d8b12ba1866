#pragma once

// What the drawing passes share. Private to this folder.

#include <GLES3/gl3.h>

#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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
  /// Looked up once: asking the context is a round trip where calls are handed to a thread of the driver's own.
  GLint Uniform(const char* name) const;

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
  mutable std::vector<std::pair<std::string, GLint>> m_Uniforms;
};

/// Adds up what a picture is made of, so that a frame that would come out as the last one did can be told apart.
class Fingerprint {
 public:
  /// The bytes of plain values: numbers, vectors, matrices and structs of those without gaps.
  template <class T>
  Fingerprint& Add(std::span<const T> values) {
    AddBytes(values.data(), values.size_bytes());
    return *this;
  }
  template <class T>
  Fingerprint& Add(const T& value) {
    return Add(std::span<const T>(&value, 1));
  }
  uint64_t Value() const { return m_Value ^ (m_Value >> 31); }

 private:
  void AddBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // A frame's vertices and triangles come to a megabyte or more: four lanes mix side by side, each waiting only on
    // its own multiplications, and are folded in at the end.
    if (size >= kLaneBytes) {
      std::array<uint64_t, kLanes> lanes{m_Value, m_Value + 1, m_Value + 2, m_Value + 3};
      for (; size >= kLaneBytes; size -= kLaneBytes, bytes += kLaneBytes) {
        for (size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = Mixed(lanes[lane], Word(bytes + lane * 8, 8));
      }
      for (const uint64_t lane : lanes) Mix(lane);
    }
    for (; size >= sizeof(uint64_t); size -= sizeof(uint64_t), bytes += sizeof(uint64_t)) Mix(Word(bytes, 8));
    if (size > 0) Mix(Word(bytes, size) ^ (uint64_t{size} << 56));
  }
  static uint64_t Word(const unsigned char* bytes, size_t size) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, size);
    return word;
  }
  static uint64_t Mixed(uint64_t value, uint64_t word) { return std::rotl((value ^ word) * 0x9E3779B97F4A7C15ull, 27); }
  void Mix(uint64_t word) { m_Value = Mixed(m_Value, word); }

  static constexpr size_t kLanes = 4;
  static constexpr size_t kLaneBytes = kLanes * sizeof(uint64_t);

  uint64_t m_Value = 0x84222325CBF29CE4ull;
};

/// Counts the pictures sent to the context, so that one taking the place of another shows as a change.
struct TextureUploads {
  uint64_t count = 0;
};

/// Sets the filters and the wrapping of the texture that is bound to `target`.
void SetSampling(GLenum target, GLint minFilter, Wrap wrap);

/// Gives the renderbuffer its memory, and attaches it to the bound framebuffer.
void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, Vec2i size, GLsizei samples = 0);

/// The context's copies of textures: mipmapped, with straight alpha, and sampled as stored (sRGB is not decoded).
class TextureCache {
 public:
  /// Binds it to GL_TEXTURE_2D of the active unit, uploading it on first use. One that is only ever sampled at its
  /// own size, as the sky is, is kept without smaller levels.
  void Bind(const Texture& texture, bool mipmapped = true);
  /// Frees the copies of textures that are gone; true if there were any.
  bool Sweep();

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
  /// A rasteriser on the processor fills no pixel until it is handed what was drawn, and then fills them on threads
  /// of its own while the game's thread waits. Handed the frame in parts, it fills one while the next is sent.
  /// A GPU that draws in tiles would pay for each hand-over instead, so it is left to its driver.
  static constexpr size_t kHandOverEvery = 4'000;

  Device();
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  TextureCache textures;
  DrawStats stats;
  /// Triangles; 0 where the driver decides when to draw.
  size_t handOverEvery = 0;

  /// To be called with every draw call.
  void Count(size_t triangles) {
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(triangles);
  }
  /// Sends the triangles from `first` (an index of the bound element buffer) on, in parts that are handed over as
  /// they fill, and counts them as one call.
  void DrawIndexed(size_t first, size_t indices);
  /// Hands over what was drawn so far, where parts are handed over at all: after a pass that covers much of the
  /// screen with few triangles, such as the sky.
  void HandOver();
  /// To be called before a frame is sent: marks the end of the frame sent last, and waits until the one before it is
  /// filled in. A window that takes its frames without waiting for them, as one drawn off the screen does, would
  /// let the game send frame after frame while the rasteriser falls behind, each of them held in memory until it is
  /// filled.
  void Pace();
  /// To be called once a frame's data is sent, before its calls: where parts are handed over, waits until the frame
  /// sent last is filled in as well. The rasteriser on the processor keeps each triangle that it has yet to fill,
  /// sorted into the picture's tiles, so a frame's triangles are held only while that frame is drawn.
  void AwaitLastFrame();

 private:
  size_t m_Unhanded = 0;
  void AwaitLastSent();

  GLsync m_LastSent = nullptr;  ///< Marks the end of the frame sent last, until it is waited for.
};

}  // namespace aisle::gles
