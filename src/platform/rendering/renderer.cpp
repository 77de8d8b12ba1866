/*
 * Sorts live renderers into sets whose revisions show when something in them changed. Enabling or
 * reparenting a renderer puts it in the unsorted set, and `Ungrouped` later empties that, moving
 * each to its nearest live group or else to the ungrouped set. So `Ungrouped` has to run before a
 * group's members are read. `MoveTo` makes all these moves, and keeps a renderer in one set at
 * most.
 */
#include "platform/rendering/renderer.h"

#include "platform/scene/scene_object.h"

namespace aisle {
namespace {

struct RendererSets {
  RendererSet unsorted;  ///< Their groups are looked for only when a frame is drawn.
  RendererSet ungrouped;
};

DrawGroup* LiveGroupAbove(const SceneObject* object) {
  // Begins at the object itself, and passes over a group that is not live to one further up.
  for (; object; object = object->Parent()) {
    auto* group = object->Get<DrawGroup>();
    if (group && group->Live()) return group;
  }
  return nullptr;
}

}  // namespace

Renderer::Renderer(MeshPtr mesh, MaterialPtr material) : m_Mesh(std::move(mesh)), m_Materials{std::move(material)} {}

Renderer::Renderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
    : m_Mesh(std::move(mesh)), m_Materials(std::move(materials)) {}

void Renderer::SetMesh(MeshPtr mesh) {
  m_Mesh = std::move(mesh);
  m_FarMeshes.clear();
  Changed();
}

MaterialPtr Renderer::GetMaterial(int submesh) const {
  if (m_Materials.empty()) return nullptr;
  return m_Materials[std::min(static_cast<size_t>(submesh), m_Materials.size() - 1)];
}

void Renderer::SetMaterial(MaterialPtr material, int submesh) {
  // The entries in between take the material that served them so far: {a} with b put at 2 becomes
  // {a, a, b}.
  if (submesh >= std::ssize(m_Materials)) m_Materials.resize(submesh + 1, GetMaterial(submesh));
  m_Materials[submesh] = std::move(material);
  Changed();
}

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) {
  m_Materials = std::move(materials);
  Changed();
}

Material& Renderer::OwnMaterial(int submesh) {
  // A material that fills two entries of this list counts as shared too.
  if (submesh >= std::ssize(m_Materials) || m_Materials[submesh].use_count() != 1) {
    const MaterialPtr shared = GetMaterial(submesh);
    SetMaterial(shared ? shared->Clone() : MakeMaterial(), submesh);
  }
  return *m_Materials[submesh];
}

Renderer& Renderer::AddFarMesh(MeshPtr mesh, float distance) {
  m_FarMeshes.push_back({std::move(mesh), distance});
  Changed();
  return *this;
}

Renderer& Renderer::SetDrawDistance(float metres) {
  m_DrawDistance = metres;
  Changed();
  return *this;
}

Bounds Renderer::WorldBounds() const {
  const Mat4& matrix = Object().Matrix();
  return m_Mesh && !m_Mesh->LocalBounds().Empty() ? m_Mesh->LocalBounds().Transformed(matrix) : Bounds();
}

const RendererSet& Renderer::Ungrouped() {
  auto& sets = App().State<RendererSets>();
  while (!sets.unsorted.members.empty()) {
    Renderer& renderer = *sets.unsorted.members.back();
    DrawGroup* group = LiveGroupAbove(&renderer.Object());
    renderer.MoveTo(group ? &group->m_Renderers : &sets.ungrouped);
  }
  return sets.ungrouped;
}

void Renderer::Changed() {
  ++m_Revision;
  if (m_Set) ++m_Set->revision;
}

void Renderer::Regroup() { MoveTo(&App().State<RendererSets>().unsorted); }

void Renderer::MoveTo(RendererSet* set) {
  if (m_Set) {
    Renderer* last = m_Set->members.back();
    // The last member fills the gap, so that leaving needs no search or shifting: {a, b, c}
    // without a becomes {c, b}.
    m_Set->members[m_Slot] = last;
    last->m_Slot = m_Slot;
    m_Set->members.pop_back();
    ++m_Set->revision;
  }
  m_Set = set;
  if (m_Set) {
    m_Slot = static_cast<uint32_t>(m_Set->members.size());
    m_Set->members.push_back(this);
  }
  // Also moves on the new set's revision; the old set's went up above.
  Changed();
}

void DrawGroup::OnEnable() {
  Listed::OnEnable();
  for (const auto& renderer : Object().ComponentsBelow<Renderer>()) {
    // A renderer without a set is not enabled, and gets sorted once it is.
    if (renderer->m_Set) renderer->Regroup();
  }
}

// The members go back to the unsorted set, so that a group further up can take them. Each
// `Regroup` removes one from the list, which ends the loop.
void DrawGroup::OnDisable() {
  Listed::OnDisable();
  while (!m_Renderers.members.empty()) m_Renderers.members.back()->Regroup();
}

}  // namespace aisle
