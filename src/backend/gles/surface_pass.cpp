/*
 * Draws the batches with one shader program for each combination of features in use. For every
 * draw state that the batches hand over, `Prepare` works out the feature bits from the state and
 * the quality, has `ProgramFor` find or build the program, and binds the state's own maps. What
 * holds for the whole pass is bound once by `BindSetting`, or set by `SetUniforms` whenever the
 * program changes.
 */
#include "backend/gles/surface_pass.h"

#include "backend/gles/surface_shaders.h"
#include "platform/scene/scene_object.h"

namespace aisle::gles {
namespace {

// Each bit's position is also the index of its name in `kFeatureNames`, so the two must be changed
// together.
enum Feature : uint32_t {
  kTextured = 1 << 0,
  kPerPixel = 1 << 1,
  kHighlights = 1 << 2,
  kNormalMap = 1 << 3,
  kOcclusionMap = 1 << 4,
  kHeightMap = 1 << 5,
  kCutout = 1 << 6,
  kBlended = 1 << 7,
  kAdditive = 1 << 8,
  kSoftMirror = 1 << 9,
  kSharpMirror = 1 << 10,
};

constexpr const char* kFeatureNames[] = {"TEXTURED",      "PER_PIXEL",   "HIGHLIGHTS",  "NORMAL_MAP",
                                         "OCCLUSION_MAP", "HEIGHT_MAP",  "CUTOUT",      "BLENDED",
                                         "ADDITIVE",      "SOFT_MIRROR", "SHARP_MIRROR"};

// `ProgramFor` gives these numbers to the samplers, and the textures are bound to the same units.
enum Unit { kBaseUnit, kLightUnit, kSurroundingsUnit, kNormalUnit, kOcclusionUnit, kHeightUnit };

/// With the default ambient light, this brings a surface in the sun to its own colour.
constexpr float kSunShare = 0.55f;

// A textured cutout without anything else gives 1 + 64 = 65. Additive surfaces count as blended
// too, and a mirror is either soft or sharp, never both.
uint32_t FeaturesOf(const DrawState& state, const Setting& setting) {
  const Quality& quality = setting.quality;
  const bool mirrors = state.reflectivity > 0 && setting.surroundings != 0;
  const std::pair<Feature, bool> wanted[] = {
      {kTextured, state.page != 0},
      {kPerPixel, state.litPerPixel},
      {kHighlights, quality.highlights && !state.litPerPixel},
      {kNormalMap, quality.relief && state.normalMap},
      {kOcclusionMap, quality.occlusionMaps && state.occlusionMap},
      {kHeightMap, quality.relief && state.heightMap},
      {kCutout, state.blend == Blend::Cutout},
      {kBlended, state.blend == Blend::Alpha || state.blend == Blend::Additive},
      {kAdditive, state.blend == Blend::Additive},
      {kSoftMirror, mirrors && !quality.sharpReflections},
      {kSharpMirror, mirrors && quality.sharpReflections},
  };
  uint32_t features = 0;
  for (const auto& [feature, on] : wanted) {
    if (on) features |= feature;
  }
  return features;
}

// The text put before both shaders: for 65 it defines `TEXTURED` and `CUTOUT`, after the
// brightness limit and ahead of the common code.
std::string Definitions(uint32_t features) {
  std::string text = Concat("#define BRIGHTEST float(", LightMap::kBrightest, ")\n");
  for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
    if (features >> bit & 1) text += Concat("#define ", kFeatureNames[bit], '\n');
  }
  return text + kSurfaceCommon;
}

// The last sun in the list wins; null if there is none.
const Light* Sun() {
  const Light* sun = nullptr;
  for (const Light* light : Light::All()) {
    if (light->m_Kind == Light::Kind::Sun) sun = light;
  }
  return sun;
}

void SetUniforms(const Program& program, const Setting& setting) {
  const Environment& environment = setting.environment;
  const Light* sun = Sun();
  const Color fog = environment.m_FogColor;
  // The lower limit avoids a division by zero where the fog starts and ends at the same distance.
  const float fogSlope = 1 / std::max(environment.m_Fog.max - environment.m_Fog.min, 1e-3f);
  program.Set("viewProjection", setting.view.ViewProjection());
  program.Set("eye", setting.view.Eye());
  // A light's forward is the way it shines, hence the minus. Without a sun the direction is still
  // a valid one, but its light is 0.
  program.Set("toSun", sun ? -sun->Object().Forward() : kUp);
  program.Set("sunLight", sun ? ToLight(sun->m_Color) * (sun->m_Intensity * kSunShare) : Vec3(0));
  program.Set("skyLight", ToLight(environment.m_SkyAmbient));
  program.Set("groundLight", ToLight(environment.m_GroundAmbient));
  program.Set("fogColor", Vec3(fog.r, fog.g, fog.b));
  // Slope and offset of a line that is 0 where the fog starts and 1 where it is full. From 10 to
  // 60 they are 0.02 and -0.2, which gives 0.5 at 35.
  program.Set("fogRamp", Vec2(fogSlope, -environment.m_Fog.min * fogSlope));
  program.Set("lightMapping", setting.lightMap.Mapping());
  program.Set("storey", setting.lightMap.Storey());
}

void BindSetting(const Setting& setting) {
  glActiveTexture(GL_TEXTURE0 + kLightUnit);
  glBindTexture(GL_TEXTURE_2D, setting.lightMap.Picture());
  glActiveTexture(GL_TEXTURE0 + kSurroundingsUnit);
  glBindTexture(GL_TEXTURE_CUBE_MAP, setting.surroundings);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
}

}  // namespace

// `m_InUse` keeps the address of a program while others are added, so the map must not move its
// entries as it grows.
const Program& SurfacePass::ProgramFor(uint32_t features) {
  if (const auto found = m_Programs.find(features); found != m_Programs.end()) return found->second;
  const Program& program =
      m_Programs.try_emplace(features, kSurfaceVertex, kSurfaceFragment, Definitions(features)).first->second;
  // A program that failed stays in the map, so it is neither built nor reported again at the next
  // draw.
  if (!program.Failure().empty()) {
    if (features != 0) Log::Error("Drawing: ", program.Failure());
    return program;
  }
  // Sampler units stay with the program, so setting them once, when it is built, is enough.
  program.Use();
  program.Set("baseMaps", kBaseUnit);
  program.Set("lightMap", kLightUnit);
  program.Set("surroundings", kSurroundingsUnit);
  program.Set("normalMap", kNormalUnit);
  program.Set("occlusionMap", kOcclusionUnit);
  program.Set("heightMap", kHeightUnit);
  return program;
}

void SurfacePass::Prepare(const DrawState& state, const Setting& setting) {
  const uint32_t features = FeaturesOf(state, setting);
  const Program& program = ProgramFor(features);
  // States in a row with the same features skip this, and share the uniforms already set.
  if (std::exchange(m_InUse, &program) != &program) {
    program.Use();
    SetUniforms(program, setting);
  }
  // Belongs to the state, not to the pass, so it is set even when the program stays the same.
  if (features & (kSoftMirror | kSharpMirror)) program.Set("reflectivity", state.reflectivity);

  // A map's feature bit is only set if the state has that map, so the pointer is not null past the
  // check.
  const auto bind = [&](Feature feature, Unit unit, const Texture* map) {
    if (!(features & feature)) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    m_Device.textures.Bind(*map);
  };
  bind(kNormalMap, kNormalUnit, state.normalMap);
  bind(kOcclusionMap, kOcclusionUnit, state.occlusionMap);
  bind(kHeightMap, kHeightUnit, state.heightMap);
  glActiveTexture(GL_TEXTURE0 + kBaseUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, state.page);
  // Set for every state, which also undoes what an earlier pass left.
  glDepthMask(state.depthWrite);
}

void SurfacePass::DrawOpaque(const Batches& batches, const Setting& setting) {
  // Forgetting the program makes the first `Prepare` set everything anew, as other passes may have
  // changed the current program and the setting may differ.
  m_InUse = nullptr;
  BindSetting(setting);
  glDisable(GL_BLEND);
  batches.DrawOpaque(m_Device, [&](const DrawState& state) { Prepare(state, setting); });
}

void SurfacePass::DrawBlended(const Batches& batches, const Setting& setting) {
  m_InUse = nullptr;
  BindSetting(setting);
  glEnable(GL_BLEND);
  // Expects colours already multiplied by their alpha: 0.3 at alpha 0.5 over 0.8 gives 0.3 + 0.4 =
  // 0.7, and alpha 0 simply adds. The picture's own alpha is kept, since the edge filter reads it
  // to tell canvases from surfaces.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  batches.DrawBlended(m_Device, [&](const DrawState& state) { Prepare(state, setting); });
}

}  // namespace aisle::gles
