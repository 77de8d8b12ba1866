/*
 * Turns renderers, blocks and decals into world-space vertices and triangle lists for one view.
 * `Begin` sets the view and must come before anything is added. Rigid meshes are baked into
 * vertices that can be kept from picture to picture, and only their triangle lists are made anew;
 * skinned meshes, blocks and decals are baked for the picture at hand and marked as passing. The
 * cache held by each renderer ties the steps together: it records the chosen mesh, the baked
 * pieces and the picture it was last posed for.
 */
#include "backend/gles/baker.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace aisle::gles {
namespace {

/// Light is worked out at the vertices, unless they are further apart than this.
constexpr float kLongestEvenlyLitEdge = 2.6f;
/// The runs of a mesh larger than this are culled one by one.
constexpr float kLargeMesh = 3;
/// What changes twice within so many frames is taken to be on the move, and is not kept.
constexpr uint64_t kRestlessFrames = 10;
// Blend shape weights run from 0 to 100.
constexpr float kFullWeight = 100;
// A normal's component of 1 in a signed byte.
constexpr float kByteUnit = 127;
/// Detail that looks smaller than this, in pixels, is melted away.
constexpr float kMeltedPixels = 1;

float LongestSide(Vec3 size) { return std::max({size.x, size.y, size.z}); }

// Adding 255 before the shift makes white neutral: 255 * 255 + 255 = 65280, and shifted by 8 that
// is 255 again. Zero still gives 0.
Color32 Times(Color32 a, Color32 b) {
  const auto times = [](int x, int y) { return static_cast<uint8_t>((x * y + 255) >> 8); };
  return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

// Writes only the position and three components of the normal; the fourth holds the gloss from
// `Brush::Paint`. The tiny term under the root keeps a normal of length zero from dividing by
// zero.
void Place(BakedVertex& vertex, Vec3 position, Vec3 normal) {
  normal *= kByteUnit / std::sqrt(glm::dot(normal, normal) + 1e-20f);
  vertex.position = position;
  for (int axis = 0; axis < 3; ++axis) vertex.normal[axis] = static_cast<int8_t>(normal[axis]);
}

/// Works a material into vertices.
class Brush {
 public:
  // An unlit look moves its colour into the glow and leaves only its alpha in the colour that
  // takes light.
  Brush(const Surface& look, uint8_t layer)
      : m_Color(look.unlit ? kClear.WithAlpha(look.color.a) : look.color),
        m_Glow(look.unlit ? look.color + look.emission : look.emission),
        m_Tiling(look.tiling),
        m_Offset(look.offset),
        m_Layer(layer) {
    const float gloss = look.unlit ? 0 : Clamp01(look.gloss) * kByteUnit;
    // The sign carries double-sidedness, so a double-sided surface needs a gloss of at least 1: a
    // gloss of 0 becomes -1, and 0.5 becomes -63, or 63 when single-sided.
    m_Gloss = static_cast<int8_t>(look.doubleSided ? -std::max(gloss, 1.f) : gloss);
  }

  void Paint(const Vertex& from, BakedVertex& to) const {
    to.normal[3] = m_Gloss;
    to.uv = from.uv * m_Tiling + m_Offset;
    to.color = Times(from.color, m_Color);
    to.glow = Times(from.color, m_Glow);
    // The glow has no use for its alpha, so the texture layer travels there. This must follow the
    // line that sets the glow, which would overwrite it.
    to.glow.a = m_Layer;
  }

 private:
  Color32 m_Color;
  Color32 m_Glow;
  Vec2 m_Tiling;
  Vec2 m_Offset;
  uint8_t m_Layer;
  int8_t m_Gloss;
};

// Submeshes beyond the last material share it: with two materials, the third submesh takes the
// second. No materials, or a null one, gives the fallback.
const Material& MaterialOf(const Renderer& renderer, size_t submesh, const Material& fallback) {
  const auto& materials = renderer.Materials();
  const Material* material = materials.empty() ? nullptr : materials[std::min(submesh, materials.size() - 1)].get();
  return material ? *material : fallback;
}

void Append(std::vector<uint32_t>& list, const MeshPart::Triangle& triangle, uint32_t firstVertex) {
  for (const uint32_t corner : triangle.corners) list.push_back(firstVertex + corner);
}

// Takes the nearest texel, held within the edges: in a bitmap 8 wide, 0.5 reads column 4, and 1
// would read column 8 but is held to 7.
Color Sample(const Bitmap& bitmap, Vec2 uv) {
  const Vec2i size(bitmap.width, bitmap.height);
  const Vec2i at = glm::clamp(Vec2i(uv * Vec2(size)), Vec2i(0), size - 1);
  return bitmap.At(at.x, at.y).ToColor();
}

}  // namespace

RendererCache& RendererCache::Of(Renderer& renderer) {
  auto& held = renderer.Cache();
  if (!held) {
    auto made = std::make_unique<RendererCache>();
    made->skinned = dynamic_cast<const SkinnedRenderer*>(&renderer);
    held = std::move(made);
  }
  auto& cache = static_cast<RendererCache&>(*held);
  if (cache.revision == renderer.Revision()) return cache;
  cache.revision = renderer.Revision();
  cache.bounds = renderer.WorldBounds();
  cache.scale = LongestSide(glm::abs(renderer.Object().Scale()));
  // Empty bounds are tested first, so the mesh is not touched for a renderer that has none to
  // show.
  cache.size = cache.bounds.Empty() ? 0 : LongestSide(renderer.GetMesh()->LocalBounds().Size()) * cache.scale;
  // Forgetting the mesh makes `Choose` start over, with fresh pieces and a fresh inverse matrix,
  // after any change to the renderer.
  cache.mesh = nullptr;
  return cache;
}

// The view is kept by address and must outlive the calls that add to this picture. Counting up
// makes every earlier `posedFor` stale, and clearing the poses has each skeleton's matrices worked
// out again.
void Baker::Begin(const View& view) {
  m_View = &view;
  m_Poses.clear();
  ++m_Pictures;
}

void Baker::Sweep() {
  m_Parts.Sweep();
  m_Pages.Sweep();
  m_Coarse.Sweep();
}

uint8_t Baker::LayerOf(const Surface& look) { return look.baseMap ? m_Pages.Find(*look.baseMap).layer : 0; }

// Opaque materials write depth in any case, blended ones only if `_ZWrite` is not 0. An edge of 3
// units asks for light per pixel on an opaque surface that does not shine; callers that pass 0 get
// it only through a normal or height map.
DrawState Baker::StateFor(const Material& material, float longestEdge) {
  const Surface& look = material.Look();
  const bool mapped = look.normalMap || look.heightMap;
  // The alpha of the emission is set to 1 before comparing, so that only its colour decides.
  const bool shines = look.unlit || look.emission.WithAlpha(1) != kBlack;
  return {.page = look.baseMap ? m_Pages.Find(*look.baseMap).page : 0,
          .normalMap = look.normalMap.get(),
          .occlusionMap = look.occlusionMap.get(),
          .heightMap = look.heightMap.get(),
          .reflectivity = look.reflectivity,
          .blend = look.blend,
          .depthWrite = !material.Blended() || material.GetFloat("_ZWrite") != 0,
          .litPerPixel = !shines && (mapped || (longestEdge > kLongestEvenlyLitEdge && !material.Blended()))};
}

std::vector<uint32_t>& Baker::ListFor(const DrawState& state, const Material& material, const Bounds& bounds) {
  if (!material.Blended()) return m_Batches.Opaque(state);
  return m_Batches.Blended(state, material.RenderQueue(), glm::distance(bounds.Centre(), m_View->Eye()));
}

void Baker::Paint(const Material& material, const MeshData& mesh, const MeshPart& part, std::span<BakedVertex> out) {
  const Brush brush(material.Look(), LayerOf(material.Look()));
  for (size_t i = 0; i < out.size(); ++i) brush.Paint(part.Painted(mesh, i), out[i]);
}

const Mesh& Baker::MeshAt(const Renderer& renderer, const RendererCache& cache, float distance) {
  const Mesh* mesh = renderer.GetMesh().get();
  for (const FarMesh& far : renderer.FarMeshes()) {
    // The last mesh whose distance is reached wins, so the list must run from near to far: with 10
    // and 30, a distance of 40 takes the second.
    if (far.mesh && distance >= far.distance) mesh = far.mesh.get();
  }
  // What has no coarser meshes of its own is given them, by how small its detail looks.
  if (!renderer.FarMeshes().empty() || cache.skinned) return *mesh;
  size_t step = 0;
  // Goes on while a cell looks smaller than a pixel. Cells that look 0.3, 0.7 and 1.4 pixels wide
  // end at step 2; step 0 means that even the first is large enough to see.
  while (step < CoarseMeshes::kCells.size() &&
         m_View->Pixels(CoarseMeshes::kCells[step] * cache.scale, distance) < kMeltedPixels) {
    ++step;
  }
  return m_Coarse.At(*mesh, step);
}

void Baker::Choose(Renderer& renderer, RendererCache& cache, float detailDistance) {
  const Mesh& mesh = MeshAt(renderer, cache, detailDistance);
  if (cache.mesh != &mesh) {
    cache.mesh = &mesh;
    cache.parts = &m_Parts.Of(mesh);
    cache.pieces.assign(cache.parts->size(), {});
    cache.toLocal = glm::inverse(renderer.Object().Matrix());
    // Compared before `lastChange` is overwritten. Changes at frames 100 and 107 are restless, at
    // 100 and 120 they are not, and a first change never is.
    cache.restless = cache.lastChange && Time::Frame() - *cache.lastChange <= kRestlessFrames;
    cache.lastChange = Time::Frame();
  } else {
    // Once nothing has changed for a picture, the next bake may be kept.
    cache.restless = false;
  }
}

// A figure's skin is the dearest thing to bake, and is baked anew for every picture; each is posed on its own, so
// they are posed side by side. What they share (the parts of meshes, the texture pages, the skeletons' matrices) is
// made here, before the threads start.
void Baker::Pose(Renderer& renderer, RendererCache& cache) {
  cache.posedFor = m_Pictures;
  // Sized before the jobs are made, since each job writes to its own element and the elements must
  // not move meanwhile.
  cache.posed.resize(cache.pieces.size());
  const std::vector<Mat4>* bones = SkinMatrices(cache);
  const Mat4 whole = renderer.Object().Matrix();
  for (size_t submesh = 0; submesh < cache.pieces.size(); ++submesh) {
    const Material& material = MaterialOf(renderer, submesh, m_Plain);
    // The job refers to the cache and to matrices in `m_Poses`, so it must run before `Begin`
    // clears them. The brush is made here and copied in, because finding its layer uses the shared
    // pages.
    m_Posing.emplace_back([&cache, submesh, bones, whole, brush = Brush(material.Look(), LayerOf(material.Look()))] {
      const MeshPart& part = (*cache.parts)[submesh];
      const MeshData& mesh = cache.mesh->Data();
      std::vector<BakedVertex>& out = cache.posed[submesh];
      out.resize(part.vertices.size());
      for (size_t i = 0; i < out.size(); ++i) brush.Paint(part.Painted(mesh, i), out[i]);

      for (size_t i = 0; i < out.size(); ++i) out[i].position = mesh.vertices[part.vertices[i]].position;
      // Shapes are added before the bones move anything, as their offsets belong to the mesh at
      // rest. A weight of 50 adds half of each offset; vertices that this part does not use are
      // passed over.
      for (int shape = 0; shape < std::ssize(mesh.blendShapes); ++shape) {
        const float weight = Clamp01(cache.skinned->BlendShapeWeight(shape) / kFullWeight);
        if (weight == 0) continue;
        const BlendShape& moves = mesh.blendShapes[shape];
        for (size_t k = 0; k < moves.vertices.size() && k < moves.offsets.size(); ++k) {
          if (const auto local = part.Local(moves.vertices[k])) out[*local].position += moves.offsets[k] * weight;
        }
      }

      const auto bone = [&](size_t index) -> const Mat4& { return (*bones)[std::min(index, bones->size() - 1)]; };
      for (size_t i = 0; i < out.size(); ++i) {
        const SkinWeight skin = bones ? mesh.skin[part.vertices[i]] : SkinWeight();
        const Mat4& main = bones ? bone(skin.bones[0]) : whole;
        const Vec4 rest(out[i].position, 1);
        Vec4 position = main * rest;
        // A weight of 0.75 takes three quarters from the first bone and the rest from the second.
        // The normal is not blended but follows the heavier bone.
        if (skin.weight < 1) position = glm::mix(bone(skin.bones[1]) * rest, position, skin.weight);
        const Mat4& turn = skin.weight < 0.5f ? bone(skin.bones[1]) : main;
        Place(out[i], Vec3(position), glm::mat3(turn) * mesh.vertices[part.vertices[i]].normal);
      }
    });
  }
}

void Baker::AddRenderers(std::span<const Shown> shown) {
  m_Posing.clear();
  // Everything shared is touched in this loop, on the calling thread. The batches are filled only
  // after all jobs are done, again one renderer at a time.
  for (const Shown& item : shown) {
    RendererCache& cache = RendererCache::Of(*item.renderer);
    if (!cache.skinned) continue;
    Choose(*item.renderer, cache, item.detailDistance);
    Pose(*item.renderer, cache);
  }
  m_Workers.Run(m_Posing.size(), [this](size_t job) { m_Posing[job](); });
  m_Posing.clear();
  for (const Shown& item : shown) AddRenderer(*item.renderer, item.detailDistance);
}

void Baker::AddRenderer(Renderer& renderer, float detailDistance) {
  RendererCache& cache = RendererCache::Of(renderer);
  // A figure already posed for this picture must keep its mesh: another choice could leave `posed`
  // out of step with the parts.
  if (!cache.skinned || cache.posedFor != m_Pictures) Choose(renderer, cache, detailDistance);
  // A figure added on its own, outside `AddRenderers`, is posed here on the calling thread.
  if (cache.skinned && cache.posedFor != m_Pictures) {
    m_Posing.clear();
    Pose(renderer, cache);
    for (const auto& job : m_Posing) job();
    m_Posing.clear();
  }
  for (size_t submesh = 0; submesh < cache.pieces.size(); ++submesh) {
    const Material& material = MaterialOf(renderer, submesh, m_Plain);
    if (cache.skinned) {
      AddSkinned(cache, submesh, material);
    } else {
      AddRigid(renderer, cache, submesh, material);
    }
  }
}

void Baker::Bake(Renderer& renderer, RendererCache& cache, size_t submesh, const Material& material) {
  const MeshPart& part = (*cache.parts)[submesh];
  const MeshData& mesh = cache.mesh->Data();
  // A mesh on the move, or one for which there is no room to keep, is baked for this picture only.
  const bool passing = cache.restless || !m_Batches.CanKeep(part.vertices.size());
  const Batches::Room room = m_Batches.Take(part.vertices.size(), passing);
  const Mat4& toWorld = renderer.Object().Matrix();
  // Normals turn by the transposed inverse, which keeps them upright on their surface under uneven
  // scaling: where x is doubled, their x is halved.
  const glm::mat3 turn = glm::transpose(glm::mat3(cache.toLocal));
  Paint(material, mesh, part, room.vertices);
  for (size_t i = 0; i < part.vertices.size(); ++i) {
    const Vertex& vertex = mesh.vertices[part.vertices[i]];
    Place(room.vertices[i], Vec3(toWorld * Vec4(vertex.position, 1)), turn * vertex.normal);
  }
  RendererCache::Piece& piece = cache.pieces[submesh];
  // Epoch 0 instead of the current one marks a passing piece as not kept, so that `AddRigid` bakes
  // it again.
  piece = {&material, material.Revision(), passing ? 0 : m_Batches.Epoch(), room.first,
           StateFor(material, part.longestEdge * cache.scale)};
  piece.state.passing = passing;
}

void Baker::AddRigid(Renderer& renderer, RendererCache& cache, size_t submesh, const Material& material) {
  const RendererCache::Piece& piece = cache.pieces[submesh];
  // Baked vertices hold the material's colours, so they are stale when the material is another or
  // has changed, as well as when the batches have moved to a new epoch. `Bake` overwrites the
  // piece in place, and the reference then reads the new values.
  if (piece.epoch != m_Batches.Epoch() || piece.material != &material ||
      piece.materialRevision != material.Revision()) {
    Bake(renderer, cache, submesh, material);
  }
  const MeshPart& part = (*cache.parts)[submesh];
  // The planes are in the mesh's own space. Bringing the eye there once spares transforming every
  // plane.
  const Vec3 eye(cache.toLocal * Vec4(m_View->Eye(), 1));
  const bool bothSides = material.Look().doubleSided;
  const bool byRuns = cache.size > kLargeMesh && part.runs.size() > 1;
  auto& list = ListFor(piece.state, material, cache.bounds);
  const auto& planes = part.Planes(cache.mesh->Data());
  for (const MeshPart::Run& run : part.runs) {
    if (byRuns && !m_View->Sees(run.bounds.Transformed(renderer.Object().Matrix()))) continue;
    for (uint32_t t = run.first; t < run.end; ++t) {
      if (bothSides || planes[t].Faces(eye)) Append(list, part.triangles[t], piece.firstVertex);
    }
  }
}

// Null means that the mesh moves as a whole: it has no skeleton, no bones or no weights. Renderers
// that share a skeleton share its matrices, which are worked out at the first request in a
// picture.
const std::vector<Mat4>* Baker::SkinMatrices(const RendererCache& cache) {
  const Skeleton* skeleton = cache.skinned->GetSkeleton();
  if (!skeleton || skeleton->Bones().empty() || cache.mesh->Data().skin.empty()) return nullptr;
  auto& matrices = m_Poses[skeleton];
  if (matrices.empty()) skeleton->SkinMatrices(matrices);
  return &matrices;
}

void Baker::AddSkinned(RendererCache& cache, size_t submesh, const Material& material) {
  const MeshPart& part = (*cache.parts)[submesh];
  const std::vector<BakedVertex>& posed = cache.posed[submesh];
  const auto [out, first] = m_Batches.Take(posed.size(), /*passing=*/true);
  std::ranges::copy(posed, out.begin());

  DrawState state = StateFor(material, 0);
  state.passing = true;
  auto& list = ListFor(state, material, cache.bounds);
  for (const MeshPart::Triangle& triangle : part.triangles) {
    const Vec3 a = out[triangle.corners[0]].position;
    // Facing is judged from the posed corners, since the mesh's planes describe it at rest. A
    // triangle without area gives 0 and is dropped unless the material is double-sided.
    const Vec3 normal = glm::cross(out[triangle.corners[1]].position - a, out[triangle.corners[2]].position - a);
    if (material.Look().doubleSided || glm::dot(normal, m_View->Eye() - a) > 0) Append(list, triangle, first);
  }
}

void Baker::AddBlock(const Mat4& toWorld, const Bounds& box, Color32 color) {
  const Vec3 centre(toWorld * Vec4(box.Centre(), 1));
  const Vec3 half = box.Size() / 2.f;
  const Vec3 axes[] = {Vec3(toWorld[0]) * half.x, Vec3(toWorld[1]) * half.y, Vec3(toWorld[2]) * half.z};
  const Vec3 toEye = m_View->Eye() - centre;
  auto& list = m_Batches.Opaque({.passing = true});
  for (int axis = 0; axis < 3; ++axis) {
    // Of two opposite faces only the one towards the eye can be seen.
    const Vec3 out = glm::dot(axes[axis], toEye) < 0 ? -axes[axis] : axes[axis];
    // The eye must also lie beyond that face. With a half-width of 1, an eye 3 away gives 1 * (3 -
    // 1) = 2 and the face is drawn; at 0.5 the result is negative. At most three faces remain.
    if (glm::dot(out, toEye - out) <= 0) continue;
    const Vec3 u = axes[(axis + 1) % 3];
    const Vec3 v = axes[(axis + 2) % 3];
    const Vec3 corners[] = {-u - v, u - v, u + v, v - u};
    const auto [vertices, first] = m_Batches.Take(4, /*passing=*/true);
    for (int i = 0; i < 4; ++i) {
      vertices[i] = {.color = color, .glow = kClear};
      Place(vertices[i], centre + out + corners[i], out);
    }
    list.insert(list.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

void Baker::AddDecal(const Material& material, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  if (indices.empty()) return;
  const Brush brush(material.Look(), LayerOf(material.Look()));
  const auto [out, first] = m_Batches.Take(vertices.size(), /*passing=*/true);
  for (size_t i = 0; i < out.size(); ++i) {
    brush.Paint(vertices[i], out[i]);
    // The vertices come in world space already, so no matrix is applied.
    Place(out[i], vertices[i].position, vertices[i].normal);
  }
  DrawState state = StateFor(material, 0);
  state.passing = true;
  // Decals are entered at distance 0, not a measured one.
  auto& list = m_Batches.Blended(state, material.RenderQueue(), 0);
  for (const uint32_t index : indices) list.push_back(first + index);
}

Color32 Baker::AverageColor(const Renderer& renderer) {
  const MeshData& mesh = renderer.GetMesh()->Data();
  const auto& parts = m_Parts.Of(*renderer.GetMesh());
  Color sum = kClear;
  // Starts just above 0, so that a mesh without any weight gives black and no division by zero.
  float area = 1e-12f;
  for (size_t submesh = 0; submesh < parts.size(); ++submesh) {
    const Surface& look = MaterialOf(renderer, submesh, m_Plain).Look();
    const Bitmap* picture = look.baseMap ? &m_Pages.Find(*look.baseMap).thumbnail : nullptr;
    const auto& planes = parts[submesh].Planes(mesh);
    for (size_t t = 0; t < parts[submesh].triangles.size(); ++t) {
      const MeshPart::Triangle& triangle = parts[submesh].triangles[t];
      const auto corner = [&](int i) -> const Vertex& {
        return mesh.vertices[parts[submesh].vertices[triangle.corners[i]]];
      };
      // Weighs by the level part of the plane's normal, so walls count and floors do not: (0, 1,
      // 0) weighs 0, and (0.6, 0.8, 0) weighs 0.6.
      const float weight = glm::length(Vec2(planes[t].equation.x, planes[t].equation.z));
      const Vec2 middle = (corner(0).uv + corner(1).uv + corner(2).uv) / 3.f;
      for (int i = 0; i < 3; ++i) {
        // Reads three points inside the triangle, each 60% of the way from the middle to a corner:
        // from 0.5 towards 1 that is 0.8.
        const Color texel = picture ? Sample(*picture, glm::mix(middle, corner(i).uv, 0.6f)) : kWhite;
        sum = sum + corner(i).color.ToColor() * look.color * texel * weight;
        area += weight;
      }
    }
  }
  return (sum * (1 / area)).WithAlpha(1);
}

}  // namespace aisle::gles
