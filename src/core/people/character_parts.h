#pragma once

// A person's figure is a hierarchy of part objects: faces, hair pieces, garments, each with the materials that its
// renderer wears. Customizers switch the parts on and off and swap their materials; the figure then draws every
// active part as one skinned mesh, so that a crowd costs a draw call a person however each is dressed.

#include <functional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/rendering/mesh.h"
#include "platform/scene.h"

namespace aisle {

class SkinnedRenderer;

/// How finely a figure is cut: near; far, with about half the facets, from across an aisle; distant, with about a
/// third, from across the store. The colours and the parts stay, so that a figure keeps its look at a glance.
enum class FigureDetail { Near, Far, Distant };
inline constexpr int kFigureDetails = 3;

/// What a part wears: a name, for whoever reads the log, and a colour.
struct CharacterMaterial {
  std::string name;
  Color color;

  bool operator==(const CharacterMaterial&) const = default;
};
using CharacterMaterials = std::vector<CharacterMaterial>;

/// The renderer of one part, with its material slots. It draws nothing itself: the figure's `FigureBody` draws every
/// active part below it as one mesh.
class PartRenderer : public Component {
 public:
  /// The part's mesh in these materials, skinned to the figure's skeleton, at that detail.
  using Build = std::function<MeshData(const CharacterMaterials& materials, FigureDetail detail)>;

  // Set by the template.
  std::string m_Geometry;  ///< One name for each distinct shape, which with the materials keys the meshes.
  Build m_Build;
  /// Of a part that comes in levels of detail: 0 is drawn near, 1 far, 2 distant (each a `FigureDetail`), and the
  /// coarser ones not at all. -1, for a part that has none, is drawn at every distance.
  int m_Level = -1;

  const CharacterMaterials& Materials() const { return m_Materials; }
  /// Its only material, as a renderer with one slot has.
  void SetMaterial(const CharacterMaterial& material) { m_Materials.assign(1, material); }
  void SetMaterials(CharacterMaterials materials) { m_Materials = std::move(materials); }
  /// Names the geometry and the materials.
  std::string Key() const;
  /// Made once for the run for each key.
  const MeshData& Piece(FigureDetail detail) const;

 private:
  CharacterMaterials m_Materials;
};

/// Draws the active parts below its object as one skinned mesh, made once for the run for each combination of parts
/// and materials.
class FigureBody : public Component {
 public:
  // Set by the template.
  Ref<SkinnedRenderer> m_Renderer;
  float m_FarFrom = 7;                      ///< Metres, from which the far mesh is drawn.
  float m_DistantFrom = 14;                 ///< Metres, from which the distant one is.
  std::function<void(MeshData&)> m_Finish;  ///< Adds what a whole body has, such as the eyes' blend shape.

  /// Draws the parts as they are now; a customizer calls it after each change.
  void Merge();
  /// The parts that are drawn, in the order of the hierarchy.
  std::vector<Ref<PartRenderer>> ActiveParts() const;
  /// Of what is drawn.
  const std::string& Key() const { return m_Key; }

 private:
  std::string m_Key;
};

/// The meshes kept for the run of the parts and of the bodies that they make up; idle ones are worn by nobody.
struct KeptFigureMeshes {
  size_t pieces = 0;
  size_t bodies = 0;
  size_t idleBodies = 0;
};
KeptFigureMeshes CountKeptFigureMeshes();

/// Colours a part as a customizer does: the renderer of each direct child of `part` gets `material`.
void ColourPart(SceneObject* part, const CharacterMaterial& material);
/// The same with several material slots.
void ColourPart(SceneObject* part, const CharacterMaterials& materials);
/// Shows exactly the chosen one of a group of parts.
void ShowOnly(const std::vector<Ref<SceneObject>>& group, size_t chosen);
void Show(SceneObject* part, bool shown);

}  // namespace aisle
