#include "backend/gles/visibility.h"

#include <algorithm>

#include "platform/rendering/skeleton.h"
#include "platform/scene/scene_object.h"

namespace aisle::gles {
namespace {

// Sizes on the screen, in pixels, below which a thing is...
constexpr float kThinnedPixels = 34;  ///< left out if it stands behind its like;
constexpr float kBlockPixels = 13;    ///< drawn as a block, if it stands in a row;
constexpr float kMergedPixels = 7;    ///< drawn as one block with all its row;
constexpr float kDroppedPixels = 2;   ///< not drawn.

/// Seen from a lower slope than this, the tops of things in rows hardly show.
constexpr float kTopSlope = 0.2f;
/// A stack that fills less of its bounds than this would look wrong as one block.
constexpr float kMergedFill = 0.4f;
constexpr float kBlockWidth = 0.9f;
constexpr size_t kSmallestStack = 3;

/// A bit for each of the six directions along a group's axes.
using Sides = uint8_t;
constexpr Sides kAllSides = 0x3F;
constexpr Sides SideOf(int axis, float direction) { return static_cast<Sides>(1 << (2 * axis + (direction < 0))); }

/// A group's renderers that show the same mesh and material.
struct Stack {
  struct Unit {
    Renderer* renderer;
    Bounds box;  ///< In the group's space.
    Sides open = kAllSides;
  };

  std::vector<Unit> units;
  Bounds box;
  float unitSize = 0;
  bool solid = false;
  std::optional<Color32> color;
};

struct GroupCache : DrawCache {
  std::optional<uint32_t> revision;
  Bounds bounds;
  bool sorted = false;
  Mat4 toLocal;
  std::vector<Renderer*> singles;
  std::vector<Stack> stacks;
};

float Volume(const Bounds& box) { return box.Size().x * box.Size().y * box.Size().z; }

/// The side of `box` that `other` stands squarely against, if any.
Sides CoveredSide(const Bounds& box, const Bounds& other) {
  const Vec3 step = (other.Centre() - box.Centre()) / (box.Size() + 1e-4f);
  const Vec3 steps = glm::abs(step);
  for (int axis = 0; axis < 3; ++axis) {
    const bool inLine = steps[(axis + 1) % 3] < 0.3f && steps[(axis + 2) % 3] < 0.3f;
    if (inLine && steps[axis] > 0.5f && steps[axis] < 1.8f) return SideOf(axis, step[axis]);
  }
  return 0;
}

void Measure(Stack& stack, const Mat4& toLocal) {
  float filled = 0;
  for (Stack::Unit& unit : stack.units) {
    unit.box = unit.renderer->GetMesh()->LocalBounds().Transformed(toLocal * unit.renderer->Object().Matrix());
    stack.box.Add(unit.box);
    stack.unitSize = std::max(stack.unitSize, RendererCache::Of(*unit.renderer).size);
    filled += Volume(unit.box);
  }
  stack.solid = filled > kMergedFill * Volume(stack.box);
  for (Stack::Unit& unit : stack.units) {
    for (const Stack::Unit& other : stack.units) unit.open &= ~CoveredSide(unit.box, other.box);
  }
}

bool Stackable(Renderer& renderer) {
  const RendererCache& cache = RendererCache::Of(renderer);
  const MaterialPtr material = renderer.GetMaterial();
  return !cache.skinned && cache.size > 0 && material && material->Look().blend == Blend::Opaque;
}

void SortIntoStacks(const DrawGroup& group, GroupCache& cache) {
  cache.sorted = true;
  cache.toLocal = glm::inverse(group.Object().Matrix());
  cache.singles.clear();
  cache.stacks.clear();
  for (Renderer* renderer : group.Renderers().members) {
    if (!Stackable(*renderer)) {
      cache.singles.push_back(renderer);
      continue;
    }
    const auto like = std::ranges::find_if(cache.stacks, [&](const Stack& stack) {
      const Renderer& first = *stack.units.front().renderer;
      return first.GetMesh() == renderer->GetMesh() && first.Materials() == renderer->Materials();
    });
    (like != cache.stacks.end() ? *like : cache.stacks.emplace_back()).units.push_back({renderer});
  }
  std::erase_if(cache.stacks, [&](const Stack& stack) {
    if (stack.units.size() >= kSmallestStack) return false;
    for (const Stack::Unit& unit : stack.units) cache.singles.push_back(unit.renderer);
    return true;
  });
  for (Stack& stack : cache.stacks) Measure(stack, cache.toLocal);
}

GroupCache& CacheOf(DrawGroup& group) {
  if (!group.Cache()) group.Cache() = std::make_unique<GroupCache>();
  auto& cache = static_cast<GroupCache&>(*group.Cache());
  if (cache.revision == group.Renderers().revision) return cache;
  cache.revision = group.Renderers().revision;
  cache.sorted = false;
  cache.bounds = {};
  for (Renderer* renderer : group.Renderers().members) {
    const Bounds& bounds = RendererCache::Of(*renderer).bounds;
    if (!bounds.Empty()) cache.bounds.Add(bounds);
  }
  return cache;
}

void MeasureBones(const SkinnedRenderer& skin, RendererCache& cache) {
  cache.boneBoxes.clear();
  cache.boneBoxesOf = skin.GetMesh();
  cache.boneBoxesFarMeshes = skin.FarMeshes().size();
  const auto measure = [&](const MeshPtr& mesh) {
    if (!mesh) return;
    const MeshData& data = mesh->Data();
    // How far the blend shapes together can move each vertex, either way along each axis, at weights up to full.
    std::vector<Bounds> moves(data.vertices.size(), Bounds{Vec3(0), Vec3(0)});
    for (const BlendShape& shape : data.blendShapes) {
      for (size_t k = 0; k < shape.vertices.size() && k < shape.offsets.size(); ++k) {
        if (shape.vertices[k] >= moves.size()) continue;
        Bounds& move = moves[shape.vertices[k]];
        move.min += glm::min(shape.offsets[k], Vec3(0));
        move.max += glm::max(shape.offsets[k], Vec3(0));
      }
    }
    for (size_t v = 0; v < data.vertices.size() && v < data.skin.size(); ++v) {
      const SkinWeight& weight = data.skin[v];
      for (size_t k = 0; k < (weight.weight < 1 ? 2u : 1u); ++k) {
        const size_t bone = weight.bones[k];
        if (cache.boneBoxes.size() <= bone) cache.boneBoxes.resize(bone + 1);
        cache.boneBoxes[bone].Add(data.vertices[v].position + moves[v].min);
        cache.boneBoxes[bone].Add(data.vertices[v].position + moves[v].max);
      }
    }
  };
  measure(skin.GetMesh());
  for (const FarMesh& far : skin.FarMeshes()) measure(far.mesh);
}

/// Where a skinned figure is in this frame's pose: each bone's box of vertices, moved as the skin moves them. A vertex
/// between two bones lies between the places that each would put it, and so within the boxes of both. The renderer's
/// own bounds allow for any pose and reach, a box too loose to be hidden behind a shelf; its distance is still measured
/// to them, so that its meshes change where they did.
Bounds PosedBounds(RendererCache& cache, std::vector<Mat4>& matrices) {
  const SkinnedRenderer& skin = *cache.skinned;
  const Skeleton* skeleton = skin.GetSkeleton();
  if (!skeleton || skeleton->Bones().empty() || !skin.GetMesh() || skin.GetMesh()->Data().skin.empty()) {
    return cache.bounds;
  }
  if (cache.boneBoxesOf.lock() != skin.GetMesh() || cache.boneBoxesFarMeshes != skin.FarMeshes().size()) {
    MeasureBones(skin, cache);
  }
  skeleton->SkinMatrices(matrices);
  Bounds posed;
  for (size_t bone = 0; bone < cache.boneBoxes.size(); ++bone) {
    const Bounds& box = cache.boneBoxes[bone];
    if (!box.Empty()) posed.Add(box.Transformed(matrices[std::min(bone, matrices.size() - 1)]));
  }
  return posed.Empty() ? cache.bounds : posed;
}

Sides SidesFacing(const Bounds& box, Vec3 eye) {
  const Vec3 to = eye - box.Centre();
  const bool steep = std::abs(to.y) > kTopSlope * glm::length(Vec2(to.x, to.z));
  return SideOf(0, to.x) | SideOf(2, to.z) | (steep ? SideOf(1, to.y) : 0);
}

class Gatherer {
 public:
  Gatherer(const View& view, Baker& baker, Cast cast) : m_View(view), m_Baker(baker), m_Cast(cast) {}

  /// `inFrustum` when it lies within bounds that are wholly in the frustum, such as those of its group.
  void Consider(Renderer& renderer, bool inFrustum = false) {
    RendererCache& cache = RendererCache::Of(renderer);
    if (cache.skinned && m_Cast == Cast::StillThings) return;
    inFrustum = inFrustum && !cache.skinned;
    if (!inFrustum && !m_View.InFrustum(cache.bounds)) return;
    const Bounds shown = cache.skinned ? PosedBounds(cache, m_Matrices) : cache.bounds;
    if (cache.skinned && !m_View.InFrustum(shown)) return;
    const float distance = m_View.DetailDistance(cache.bounds);
    if (Beyond(renderer.DrawDistance(), distance) || m_View.Pixels(cache.size, distance) < kDroppedPixels) return;
    if (inFrustum ? m_View.Hides(shown) : !m_View.Sees(shown)) return;
    // A figure's coarser meshes go by a distance of their own, which the lowest quality shortens the most.
    m_Found.push_back({distance, &renderer, cache.skinned ? m_View.FigureDistance(cache.bounds) : distance});
  }

  void Consider(DrawGroup& group) {
    GroupCache& cache = CacheOf(group);
    if (!m_View.Sees(cache.bounds)) return;
    const float distance = m_View.DetailDistance(cache.bounds);
    if (Beyond(group.m_DrawDistance, distance)) return;
    if (!cache.sorted) SortIntoStacks(group, cache);
    const bool inFrustum = m_View.WhollyInFrustum(cache.bounds);
    for (Renderer* renderer : cache.singles) Consider(*renderer, inFrustum);
    const Vec3 eye(cache.toLocal * Vec4(m_View.Eye(), 1));
    for (Stack& stack : cache.stacks) Consider(stack, group.Object().Matrix(), eye, distance, inFrustum);
  }

  void Finish() {
    std::ranges::stable_sort(m_Found, {}, &Found::distance);
    m_Shown.clear();
    for (const auto& [distance, renderer, meshDistance] : m_Found) m_Shown.push_back({renderer, meshDistance});
    m_Baker.AddRenderers(m_Shown);
  }

 private:
  struct Found {
    float distance;
    Renderer* renderer;
    float meshDistance;  ///< By which its near or far mesh is chosen.
  };

  static bool Beyond(float limit, float distance) { return limit > 0 && distance > limit; }

  void Consider(Stack& stack, const Mat4& toWorld, Vec3 localEye, float distance, bool inFrustum) {
    const Renderer& first = *stack.units.front().renderer;
    if (Beyond(first.DrawDistance(), distance)) return;
    const float pixels = m_View.Pixels(stack.unitSize, distance);
    if (pixels < kBlockPixels && !stack.color) stack.color = m_Baker.AverageColor(first);
    if (pixels < kMergedPixels && stack.solid) {
      m_Baker.AddBlock(toWorld, stack.box, *stack.color);
      return;
    }
    const Sides shown = SidesFacing(stack.box, localEye);
    for (const Stack::Unit& unit : stack.units) {
      if (pixels < kThinnedPixels && !(unit.open & shown)) continue;
      if (pixels >= kBlockPixels) {
        Consider(*unit.renderer, inFrustum);
      } else if (pixels >= kDroppedPixels) {
        const Vec3 size = unit.box.Size() * Vec3(kBlockWidth, 1, kBlockWidth);
        m_Baker.AddBlock(toWorld, Bounds::Around(unit.box.Centre(), size), *stack.color);
      }
    }
  }

  const View& m_View;
  Baker& m_Baker;
  Cast m_Cast;
  std::vector<Found> m_Found;
  std::vector<Baker::Shown> m_Shown;
  std::vector<Mat4> m_Matrices;  ///< Of the skeleton last posed, kept to spare their allocation.
};

}  // namespace

void AddVisibleRenderers(const View& view, Baker& baker, Cast cast) {
  Gatherer gatherer(view, baker, cast);
  for (Renderer* renderer : Renderer::Ungrouped().members) gatherer.Consider(*renderer);
  for (DrawGroup* group : DrawGroup::All()) gatherer.Consider(*group);
  gatherer.Finish();
}

}  // namespace aisle::gles
