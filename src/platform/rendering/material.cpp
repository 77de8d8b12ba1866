/*
 * Translates named textures, numbers and keywords into the fields of a `Surface`, and counts
 * changes in a revision. Numbers and keywords share one map through `Store`, which tells whether
 * anything changed. Several names set the one blend mode, so the order of calls matters.
 */
#include "platform/rendering/material.h"

#include "platform/log.h"

namespace aisle {
namespace {

TexturePtr Surface::*MapNamed(std::string_view name) {
  if (name == "_BaseMap") return &Surface::baseMap;
  if (name == "_BumpMap") return &Surface::normalMap;
  if (name == "_OcclusionMap") return &Surface::occlusionMap;
  if (name == "_ParallaxMap") return &Surface::heightMap;
  Log::Error("A material has no texture named ", name);
  return nullptr;
}

/// 0 is opaque, 1 is `one`, and anything else is blended.
Blend BlendNumbered(float number, Blend one) {
  if (number == 0) return Blend::Opaque;
  return number == 1 ? one : Blend::Alpha;
}

}  // namespace

Surface& Material::Edit() {
  // Counted up front, as the caller writes through the reference after this returns.
  ++m_Revision;
  return m_Surface;
}

void Material::SetColor(Color color) {
  if (color != m_Surface.color) Edit().color = color;
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
  if (const auto map = MapNamed(name)) Edit().*map = std::move(texture);
}

TexturePtr Material::GetTexture(std::string_view name) const {
  const auto map = MapNamed(name);
  return map ? m_Surface.*map : nullptr;
}

bool Material::Store(std::string_view name, float value) {
  const auto [at, added] = m_Numbers.try_emplace(std::string(name), value);
  // A new name counts as a change even at 0. Only `added` tells, since `try_emplace` has already
  // put the value in.
  if (std::exchange(at->second, value) == value && !added) return false;
  ++m_Revision;
  return true;
}

void Material::SetFloat(std::string_view name, float value) {
  if (!Store(name, value)) return;
  if (name == "_Mode") m_Surface.blend = BlendNumbered(value, Blend::Cutout);
  if (name == "_DstBlend") m_Surface.blend = BlendNumbered(value, Blend::Additive);
}

float Material::GetFloat(std::string_view name) const {
  const auto at = m_Numbers.find(name);
  return at == m_Numbers.end() ? 0 : at->second;
}

void Material::SetKeyword(std::string_view name, bool on) {
  if (!Store(name, on ? 1 : 0) || (name != "_ALPHATEST_ON" && name != "_ALPHABLEND_ON")) return;
  const Blend switched = name == "_ALPHATEST_ON" ? Blend::Cutout : Blend::Alpha;
  // Switching off undoes only its own mode: with "_ALPHATEST_ON" and then "_ALPHABLEND_ON"
  // switched on, taking the first off leaves `Alpha`.
  if (on) {
    m_Surface.blend = switched;
  } else if (m_Surface.blend == switched) {
    m_Surface.blend = Blend::Opaque;
  }
}

void Material::SetRenderQueue(int queue) {
  // The first queue set counts as a change even if it equals the default.
  if (std::exchange(m_Queue, queue) != queue) ++m_Revision;
}

}  // namespace aisle
