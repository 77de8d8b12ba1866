#pragma once

#include <map>
#include <string>

#include "backend/gles/batches.h"
#include "backend/gles/light_map.h"
#include "backend/gles/quality.h"
#include "backend/gles/view.h"
#include "platform/rendering/lighting.h"

namespace aisle::gles {

/// What surfaces are lit by and seen from, for one picture.
struct Setting {
  const View& view;
  const Quality& quality;
  const Environment& environment;
  const LightMap& lightMap;
  GLuint surroundings = 0;  ///< The probe's cube map, if there is one.
};

/// Draws batches, each with the cheapest shaders that can.
class SurfacePass {
 public:
  explicit SurfacePass(Device& device) : m_Device(device) {}

  /// Builds the plainest shaders; what the compiler said, if that fails.
  const std::string& Failure() { return ProgramFor(0).Failure(); }

  void DrawOpaque(const Batches& batches, const Setting& setting);
  void DrawBlended(const Batches& batches, const Setting& setting);

 private:
  const Program& ProgramFor(uint32_t features);
  void Prepare(const DrawState& state, const Setting& setting);

  Device& m_Device;
  std::map<uint32_t, Program> m_Programs;
  const Program* m_InUse = nullptr;
};

}  // namespace aisle::gles
