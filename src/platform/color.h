/*
 * Holds colours as floats for arithmetic and as bytes for storage; only the conversion to bytes
 * clamps, so sums and products may leave the range 0 to 1 until then.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace aisle {

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives red 1, green 128 / 255, about 0.502, and blue 0. Bits above the lowest 24 are
    // ignored, so alpha comes only from the second argument.
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1, lighter above; the alpha stays.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Unlike Shaded, this scales the alpha too, which a weighted sum of colours needs.
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour as textures and vertices store it.
struct Color32 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
  constexpr Color32(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}

  constexpr Color ToColor() const {
    return Color{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)} *
           (1.f / 255);
  }
  constexpr bool operator==(const Color32&) const = default;

 private:
  static constexpr uint8_t Byte(float channel) {
    // Rounds to the nearest byte, as channel * 255 + 0.5 would: 0.5 gives 256 / 2 = 128, and 1
    // gives 255.5, cut to 255. A byte that went through ToColor comes back unchanged.
    return static_cast<uint8_t>((std::clamp(channel, 0.f, 1.f) * 510 + 1) / 2);
  }
};

}  // namespace aisle
