#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rendering/texture.h"

namespace aisle {

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// How a surface looks: `MakeMaterial({.color = kGlass, .blend = Blend::Alpha, .reflectivity = 0.3f})`.
struct Surface {
  Color color = kWhite;  ///< Multiplies the vertex colour and the base map.
  TexturePtr baseMap{};
  Color emission = kBlack;  ///< Shines whatever the light; multiplied by the vertex colour and the base map.
  bool unlit = false;       ///< Comes out exactly as authored, day or night.
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  float gloss = 0;         ///< From 0 to 1: the strength of highlights.
  float reflectivity = 0;  ///< From 0 to 1: how much of the reflection probe's picture shows.
  Vec2 tiling{1, 1};
  Vec2 offset{};
  TexturePtr normalMap{};     ///< Red along +u, green up the picture. Shows at the highest quality.
  TexturePtr occlusionMap{};  ///< Red darkens. Shows at the upper two qualities.
  TexturePtr heightMap{};     ///< Red is the height. Shows at the highest quality.
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A surface that renderers share: a change shows on all of them.
/// Materials that differ only in colour, emission, gloss or a base map of the same size are drawn together.
class Material {
 public:
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  explicit Material(Surface surface = {}) : m_Surface(std::move(surface)) {}

  MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

  const Surface& Look() const { return m_Surface; }
  /// For a change made at once: `material.Edit().gloss = 1`. Do not keep the reference.
  Surface& Edit();
  Color GetColor() const { return m_Surface.color; }
  void SetColor(Color color);

  /// "_BaseMap", "_BumpMap", "_OcclusionMap" or "_ParallaxMap"; any other name logs an error.
  void SetTexture(std::string_view name, TexturePtr texture);
  TexturePtr GetTexture(std::string_view name) const;
  /// Any name is kept. These have an effect: "_Rotation" turns a sky, in degrees; "_Mode" is 0 for opaque, 1 for
  /// cut-out and above for blended; "_DstBlend" is 0 for opaque, 1 for additive and otherwise blended; "_ZWrite"
  /// says whether a blended surface hides what is drawn after it.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  /// "_ALPHATEST_ON" switches cutting out, and "_ALPHABLEND_ON" blending.
  void SetKeyword(std::string_view name, bool on);
  bool HasKeyword(std::string_view name) const { return GetFloat(name) != 0; }

  /// Blended surfaces are drawn by rising queue, and within one from far to near.
  int RenderQueue() const { return m_Queue.value_or(Blended() ? kTransparentQueue : kOpaqueQueue); }
  void SetRenderQueue(int queue);

  bool Blended() const { return m_Surface.blend == Blend::Alpha || m_Surface.blend == Blend::Additive; }
  /// Moves on with every change.
  uint32_t Revision() const { return m_Revision; }

 private:
  /// False when it had that value already.
  bool Store(std::string_view name, float value);

  Surface m_Surface;
  std::map<std::string, float, std::less<>> m_Numbers;
  std::optional<int> m_Queue;
  uint32_t m_Revision = 0;
};

inline MaterialPtr MakeMaterial(Surface surface = {}) { return std::make_shared<Material>(std::move(surface)); }

}  // namespace aisle
