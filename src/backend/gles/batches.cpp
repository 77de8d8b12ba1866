#include "backend/gles/batches.h"

#include <algorithm>
#include <cstring>

namespace aisle::gles {
namespace {

/// The vertices of still things kept from picture to picture. The rasteriser holds all of a buffer's storage from the
/// start, so it is no larger than needed: the busiest view of the full store keeps well under nine tenths of it, and
/// a walk through every part of that store fills it twice.
constexpr size_t kCapacity = 320'000;
constexpr size_t kNearlyFull = kCapacity * 9 / 10;

void Attribute(GLuint index, GLint size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(BakedVertex), reinterpret_cast<void*>(offset));
}

/// Puts `data` at the start of the buffer bound to `target`, which grows by halves and never shrinks: storage made
/// anew each frame costs the software rasteriser a fresh mapping of pages, and a fault for each of them.
void Refill(GLenum target, std::span<const std::byte> data, size_t& bytes) {
  if (data.size() > bytes) {
    bytes = std::max(data.size(), bytes + bytes / 2);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
  }
  if (!data.empty()) glBufferSubData(target, 0, static_cast<GLsizeiptr>(data.size()), data.data());
}

}  // namespace

Batches::Batches() {
  Describe(m_Passing);
  Describe(m_Lasting);
  glBufferData(GL_ARRAY_BUFFER, kCapacity * sizeof(BakedVertex), nullptr, GL_DYNAMIC_DRAW);
}

void Batches::Describe(const Store& store) const {
  glBindVertexArray(store.layout);
  glBindBuffer(GL_ARRAY_BUFFER, store.buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
  Attribute(0, 3, GL_FLOAT, offsetof(BakedVertex, position));
  Attribute(1, 4, GL_BYTE, offsetof(BakedVertex, normal));
  Attribute(2, 2, GL_FLOAT, offsetof(BakedVertex, uv));
  Attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(BakedVertex, color));
  Attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(BakedVertex, glow));
  glBindVertexArray(0);
}

void Batches::Begin() {
  if (m_Kept > kNearlyFull) {
    m_Kept = 0;
    ++m_Epoch;
  }
  m_Passing.fresh.clear();
  m_Opaque.clear();
  m_Blended.clear();
}

bool Batches::CanKeep(size_t vertices) const { return m_Kept + m_Lasting.fresh.size() + vertices <= kCapacity; }

Batches::Room Batches::Take(size_t vertices, bool passing) {
  auto& fresh = (passing ? m_Passing : m_Lasting).fresh;
  const size_t start = fresh.size();
  fresh.resize(start + vertices);
  return {std::span(fresh).subspan(start), static_cast<uint32_t>(start + (passing ? 0 : m_Kept))};
}

std::vector<uint32_t>& Batches::Opaque(const DrawState& state) {
  const auto found = std::ranges::find(m_Opaque, state, &Batch::state);
  return found != m_Opaque.end() ? found->indices : m_Opaque.emplace_back(Batch{state}).indices;
}

std::vector<uint32_t>& Batches::Blended(const DrawState& state, int queue, float distance) {
  return m_Blended.emplace_back(Batch{state, queue, distance}).indices;
}

void Batches::Order() {
  // Large surfaces are the dearest to shade and the most covered, so they go last.
  std::ranges::stable_sort(m_Opaque, {}, [](const Batch& batch) { return batch.state.litPerPixel; });
  std::ranges::stable_sort(m_Blended, {}, [](const Batch& batch) { return std::pair(batch.queue, -batch.distance); });
  m_Indices.clear();
  Join(m_Opaque, m_OpaqueCalls);
  Join(m_Blended, m_BlendedCalls);
}

void Batches::Upload() {
  glBindVertexArray(m_Lasting.layout);
  Refill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(m_Indices)), m_IndexBytes);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, m_Passing.buffer);
  Refill(GL_ARRAY_BUFFER, std::as_bytes(std::span(m_Passing.fresh)), m_Passing.bytes);
  if (m_Lasting.fresh.empty()) return;
  const auto fresh = std::as_bytes(std::span(m_Lasting.fresh));
  const auto offset = static_cast<GLintptr>(m_Kept * sizeof(BakedVertex));
  glBindBuffer(GL_ARRAY_BUFFER, m_Lasting.buffer);
  // No picture drawn since the epoch began uses what lies past the kept vertices, so the rasteriser need not finish
  // those pictures first; once the store starts again from its beginning, it must.
  const GLbitfield unsynchronized = m_EpochSent == m_Epoch ? GL_MAP_UNSYNCHRONIZED_BIT : 0;
  void* room = glMapBufferRange(GL_ARRAY_BUFFER, offset, static_cast<GLsizeiptr>(fresh.size()),
                                GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | unsynchronized);
  if (room) {
    std::memcpy(room, fresh.data(), fresh.size());
    glUnmapBuffer(GL_ARRAY_BUFFER);
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, offset, static_cast<GLsizeiptr>(fresh.size()), fresh.data());
  }
  m_EpochSent = m_Epoch;
  m_Kept += std::exchange(m_Lasting.fresh, {}).size();
}

void Batches::Join(const std::vector<Batch>& batches, std::vector<Call>& calls) {
  calls.clear();
  for (const Batch& batch : batches) {
    if (batch.indices.empty()) continue;
    if (calls.empty() || calls.back().state != batch.state) calls.push_back({batch.state, m_Indices.size()});
    calls.back().count += batch.indices.size();
    m_Indices.insert(m_Indices.end(), batch.indices.begin(), batch.indices.end());
  }
}

void Batches::Draw(const std::vector<Call>& calls, Device& device, const Prepare& prepare) const {
  for (const Call& call : calls) {
    prepare(call.state);
    glBindVertexArray((call.state.passing ? m_Passing : m_Lasting).layout);
    device.DrawIndexed(call.first, call.count);
  }
  glBindVertexArray(0);
}

void Batches::AddTo(Fingerprint& print) const {
  print.Add(m_Epoch).Add(m_Kept + m_Lasting.fresh.size()).Add(m_Indices.size()).Add(std::span(m_Indices));
  print.Add(std::span(m_Passing.fresh));
  for (const auto* calls : {&m_OpaqueCalls, &m_BlendedCalls}) {
    print.Add(calls->size());
    for (const Call& call : *calls) {
      const DrawState& state = call.state;
      print.Add(call.first).Add(call.count).Add(state.page).Add(state.normalMap).Add(state.occlusionMap);
      print.Add(state.heightMap).Add(state.reflectivity).Add(state.blend).Add(state.depthWrite);
      print.Add(state.litPerPixel).Add(state.passing);
    }
  }
}

}  // namespace aisle::gles
