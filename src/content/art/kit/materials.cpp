#include "content/art/kit/materials.h"

#include "content/art/kit/cache.h"

namespace aisle::art {
namespace {

const MaterialPtr& Shared(std::string_view name, const Surface& surface) {
  return Cached(name, [&] { return MakeMaterial(surface); });
}

}  // namespace

const MaterialPtr& Matte() { return Shared("matte", {}); }

const MaterialPtr& Glossy() { return Shared("glossy", {.gloss = 0.5f}); }

const MaterialPtr& Glowing() { return Shared("glowing", {.unlit = true}); }

const MaterialPtr& ClearGlass() {
  return Shared("clear glass", {.color = Color::Hex(0xD8F0F8, 0.14f), .blend = Blend::Alpha, .gloss = 0.9f});
}

}  // namespace aisle::art
