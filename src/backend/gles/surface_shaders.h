/*
 * Lights, textures, mirrors and fogs a surface in GLSL, with the work split between the vertices
 * and the pixels by the features defined. Both stages use uniforms and functions of the common
 * text, so it has to come before each of them, and so does a definition of BRIGHTEST. Without
 * PER_PIXEL the vertex stage hands on a colour that is already lit; with it, daylight and a place
 * on the light map are handed on and the fragment stage does the lighting. Varyings of features
 * that are off stay unwritten, and are not read either.
 */
#pragma once

// The one pair of shaders that draws all surfaces; the features of a call come as definitions.
// Light is added up linearly, and its square root multiplies the colours as they are stored. That is the same as
// decoding them and encoding the result, without the cost for each pixel.

namespace aisle::gles {

inline constexpr char kSurfaceCommon[] = R"(
uniform sampler2D lightMap;
uniform mediump samplerCube surroundings;
uniform vec3 eye;
uniform vec3 fogColor;
uniform vec2 storey;
uniform float reflectivity;

// The lamps' and the rooms' share; above a room's ceiling is outdoors.
vec4 Lamps(vec2 at, float height) {
  vec4 lamps = textureLod(lightMap, at, 0.0);
  return lamps * mix(clamp(2.0 - height * 0.25, 0.0, 1.0), step(height, storey.y), lamps.a);
}

float Mirroring(vec3 toEye, vec3 normal) {
  float grazing = 1.0 - abs(dot(toEye, normal));
  return min(reflectivity * (0.75 + 1.5 * grazing * grazing * grazing), 1.0);
}
)";

// The sign of `normalAndGloss.w` is a flag: a negative value marks a surface seen from both sides,
// whose normal is turned to the eye before anything is lit, and the highlight takes the absolute
// value as its strength. The highlight is the eighth power of `glint`, by repeated squaring. The
// layer arrives as a fraction of 255 and is rounded back to a whole number. Fog leaves here
// unclamped, and the fragment stage limits it after interpolation.
inline constexpr char kSurfaceVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGloss;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 glowAndLayer;

uniform mat4 viewProjection;
uniform vec4 lightMapping;
uniform vec3 toSun;
uniform vec3 sunLight;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec2 fogRamp;

out vec4 vColor;
// The texture coordinates, the layer of the page and the share of fog: one varying in place of three, since the
// rasteriser on the processor keeps every varying's slopes with each triangle that it has yet to fill.
out vec4 vUv;
out vec4 vDaylight;
out vec4 vLampSpot;
out vec3 vNormal;
out vec3 vToEye;
out vec4 vMirror;

// A surface takes its light from a little way off, so that a wall's two faces are lit apart.
const float kStandOff = 0.3;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  vec3 toEye = eye - position;
  vec3 normal = normalAndGloss.xyz;
  if (normalAndGloss.w < 0.0 && dot(normal, toEye) < 0.0) normal = -normal;

  vec3 spot = position + normal * kStandOff;
  vec2 lampSpot = spot.xz * lightMapping.xy + lightMapping.zw;
  vec3 daylight = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) + sunLight * max(dot(normal, toSun), 0.0);
  vUv = vec4(uv, floor(glowAndLayer.a * 255.0 + 0.5), gl_Position.w * fogRamp.x + fogRamp.y);
  vNormal = normal;
  vToEye = toEye;

#ifdef PER_PIXEL
  vColor = color;
  vDaylight = vec4(daylight, BRIGHTEST * (0.9 + dot(normal, vec3(0.03, 0.07, 0.0))));
  vLampSpot = vec4(lampSpot, spot.y, 0.22 - 0.22 * abs(normal.y));
#else
  vec4 lamps = Lamps(lampSpot, spot.y);
  // Even lamplight would leave things flat: their sides darken as they turn away, and so do their feet.
  float facing = mix(max(dot(normal, normalize(toEye)), 0.0), 1.0, max(normal.y, 0.0));
  float feet = min(0.8 + 0.4 * max(spot.y - storey.x, 0.0), 1.0);
  float lampShare = BRIGHTEST * feet * (0.56 + 0.38 * facing + dot(normal, vec3(0.06, 0.08, -0.03)));
  vec3 light = sqrt(lamps.rgb * lampShare + daylight * (1.0 - lamps.a));
  vColor = vec4(color.rgb * light + glowAndLayer.rgb, color.a);
#ifdef HIGHLIGHTS
  vec3 toLight = mix(toSun, vec3(0.3, 0.8, -0.2), lamps.a);
  float glint = max(dot(normalize(normalize(toEye) + toLight), normal), 0.0);
  glint *= glint;
  glint *= glint;
  vColor.rgb += light * (glint * glint * abs(normalAndGloss.w) * 0.3);
#endif
#ifndef TEXTURED
  vColor.rgb = min(vColor.rgb, 1.0);
#endif
#endif

#ifdef SOFT_MIRROR
  vMirror = vec4(textureLod(surroundings, reflect(-toEye, normal), 0.0).rgb, Mirroring(normalize(toEye), normal));
#endif
}
)";

// The order of steps matters: the height map shifts `uv` before the other maps are read, by at
// most 0.004, and the cutout test needs the texture's alpha. The axes of u and v come from screen
// derivatives, so vertices carry no tangents. Walls darken within 0.8 of floor or ceiling: at 0.4,
// `fromEdge` is -0.5 and a quarter of the full darkening applies. Blended colours are
// premultiplied, hence fog times alpha; additive ones fade to black and write alpha 0, so that
// they add without covering.
inline constexpr char kSurfaceFragment[] = R"(
uniform mediump sampler2DArray baseMaps;
uniform sampler2D normalMap;
uniform sampler2D occlusionMap;
uniform sampler2D heightMap;

in vec4 vColor;
in vec4 vUv;
in vec4 vDaylight;
in vec4 vLampSpot;
in vec3 vNormal;
in vec3 vToEye;
in vec4 vMirror;
out vec4 fragment;

void main() {
  vec4 color = vColor;
  vec2 uv = vUv.xy;
  // The same at every corner of a triangle, so it comes out whole.
  float layer = vUv.z;
  float fog = clamp(vUv.w, 0.0, 1.0);

#if defined(NORMAL_MAP) || defined(HEIGHT_MAP)
  // The directions in which u and v grow, in the world.
  vec3 across = cross(dFdy(vToEye), vNormal);
  vec3 along = cross(vNormal, dFdx(vToEye));
  float handed = -sign(dot(dFdx(vToEye), across));
  vec3 uAxis = normalize(across * dFdx(uv.x) + along * dFdy(uv.x) + 1e-20) * handed;
  vec3 vAxis = normalize(across * dFdx(uv.y) + along * dFdy(uv.y) + 1e-20) * handed;
#endif
#ifdef HEIGHT_MAP
  vec3 sight = normalize(vToEye);
  uv += vec2(dot(sight, uAxis), dot(sight, vAxis)) * (texture(heightMap, uv).r - 0.5) * 0.008;
#endif

#ifdef PER_PIXEL
  vec4 lamps = Lamps(vLampSpot.xy, vLampSpot.z);
  float fromEdge = clamp(min(vLampSpot.z - storey.x, storey.y - vLampSpot.z) * 1.25, 0.0, 1.0) - 1.0;
  float share = vDaylight.a * (1.0 - fromEdge * fromEdge * vLampSpot.w * lamps.a);
  color.rgb *= sqrt(lamps.rgb * share + vDaylight.rgb * (1.0 - lamps.a));
#endif
#ifdef NORMAL_MAP
  vec2 tilt = texture(normalMap, uv).rg * 2.0 - 1.0;
  color.rgb *= 1.0 + dot(uAxis * tilt.x - vAxis * tilt.y, vec3(0.25, 0.45, -0.25));
#endif
#ifdef TEXTURED
  color *= texture(baseMaps, vec3(uv, layer));
#endif
#ifdef OCCLUSION_MAP
  color.rgb *= sqrt(texture(occlusionMap, uv).r);
#endif

#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
#ifdef BLENDED
  color.rgb *= color.a;
#endif

#ifdef SHARP_MIRROR
  vec3 mirrored = textureLod(surroundings, reflect(-vToEye, vNormal), 0.0).rgb;
  color = mix(color, vec4(mirrored, 1.0), Mirroring(normalize(vToEye), vNormal));
#endif
#ifdef SOFT_MIRROR
  color = mix(color, vec4(vMirror.rgb, 1.0), vMirror.a);
#endif

#ifdef ADDITIVE
  fragment = vec4(color.rgb * (1.0 - fog), 0.0);
#elif defined(BLENDED)
  fragment = vec4(mix(color.rgb, fogColor * color.a, fog), color.a);
#else
  fragment = vec4(mix(color.rgb, fogColor, fog), 0.0);
#endif
}
)";

}  // namespace aisle::gles
