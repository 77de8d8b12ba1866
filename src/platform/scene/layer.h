#pragma once

#include <cstdint>
#include <initializer_list>

namespace aisle {

/// One of 32 groups of objects, by which casts, collisions and cameras choose. The game names its own.
enum class Layer : uint8_t { Default, IgnoreRaycast, FirstGameLayer };

constexpr Layer GameLayer(int index) { return static_cast<Layer>(static_cast<int>(Layer::FirstGameLayer) + index); }

class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(Layer layer) : m_Bits(1U << static_cast<int>(layer)) {}
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) m_Bits |= LayerMask(layer).m_Bits;
  }

  static constexpr LayerMask All() { return FromBits(~0U); }
  /// What a cast hits unless told otherwise.
  static constexpr LayerMask Castable() { return All().Without(Layer::IgnoreRaycast); }

  constexpr bool Has(Layer layer) const { return (m_Bits & LayerMask(layer).m_Bits) != 0; }
  constexpr LayerMask With(LayerMask other) const { return FromBits(m_Bits | other.m_Bits); }
  constexpr LayerMask Without(LayerMask other) const { return FromBits(m_Bits & ~other.m_Bits); }
  constexpr uint32_t Bits() const { return m_Bits; }

 private:
  static constexpr LayerMask FromBits(uint32_t bits) {
    LayerMask mask;
    mask.m_Bits = bits;
    return mask;
  }

  uint32_t m_Bits = 0;
};

}  // namespace aisle
