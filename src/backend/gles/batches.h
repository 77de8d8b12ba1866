#pragma once

#include <span>
#include <vector>

#include "backend/gles/gl.h"
#include "platform/rendering/material.h"

namespace aisle::gles {

/// A vertex in the world, with its material's colours worked in.
struct BakedVertex {
  Vec3 position{};
  std::array<int8_t, 4> normal{};  ///< The fourth is the gloss, negative on a double-sided surface.
  Vec2 uv{};
  Color32 color{};  ///< What the light falls on.
  Color32 glow{};   ///< What shines by itself; its alpha is the base map's layer.
};

/// All that must be equal for triangles to be drawn in one call.
struct DrawState {
  GLuint page = 0;
  const Texture* normalMap = nullptr;
  const Texture* occlusionMap = nullptr;
  const Texture* heightMap = nullptr;
  float reflectivity = 0;
  Blend blend = Blend::Opaque;
  bool depthWrite = true;
  bool litPerPixel = false;
  bool passing = false;  ///< Its vertices last for this picture only.

  bool operator==(const DrawState&) const = default;
};

/// The triangles of one picture, gathered into as few calls as their states allow. The vertices of what stands
/// still are kept from picture to picture; only the list of triangles is made anew.
class Batches {
 public:
  struct Room {
    std::span<BakedVertex> vertices;  ///< Valid until more room is taken.
    uint32_t first = 0;               ///< The index of the first.
  };
  using Prepare = std::function<void(const DrawState&)>;

  Batches();

  /// Starts a picture. When the store of lasting vertices is nearly full it is emptied, and the epoch moves on.
  void Begin();
  uint32_t Epoch() const { return m_Epoch; }
  bool CanKeep(size_t vertices) const;
  Room Take(size_t vertices, bool passing);

  /// The list to append indices to, valid until the next is asked for. Opaque things should come from near to far.
  std::vector<uint32_t>& Opaque(const DrawState& state);
  std::vector<uint32_t>& Blended(const DrawState& state, int queue, float distance);

  /// Puts the lists in their drawing order and joins them into calls, once all are in.
  void Order();
  /// After `Order`: sends the vertices and the calls' triangles, before anything of the picture is drawn.
  void Upload();
  /// After `Order`: adds the calls, their triangles and the vertices sent for them.
  void AddTo(Fingerprint& print) const;
  void DrawOpaque(Device& device, const Prepare& prepare) const { Draw(m_OpaqueCalls, device, prepare); }
  void DrawBlended(Device& device, const Prepare& prepare) const { Draw(m_BlendedCalls, device, prepare); }

 private:
  struct Batch {
    DrawState state;
    int queue = 0;
    float distance = 0;
    std::vector<uint32_t> indices{};
  };
  struct Call {
    DrawState state;
    size_t first = 0;
    size_t count = 0;
  };
  struct Store {
    Buffer buffer;
    VertexArray layout;
    std::vector<BakedVertex> fresh;
    size_t bytes = 0;  ///< The buffer's size.
  };

  void Describe(const Store& store) const;
  void Join(const std::vector<Batch>& batches, std::vector<Call>& calls);
  void Draw(const std::vector<Call>& calls, Device& device, const Prepare& prepare) const;

  Store m_Lasting;
  Store m_Passing;
  Buffer m_IndexBuffer;
  size_t m_IndexBytes = 0;  ///< The index buffer's size.
  size_t m_Kept = 0;
  uint32_t m_Epoch = 1;
  uint32_t m_EpochSent = 0;  ///< The epoch of the lasting vertices last sent.
  std::vector<Batch> m_Opaque;
  std::vector<Batch> m_Blended;
  std::vector<uint32_t> m_Indices;
  std::vector<Call> m_OpaqueCalls;
  std::vector<Call> m_BlendedCalls;
};

}  // namespace aisle::gles
