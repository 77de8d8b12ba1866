#pragma once

#include "platform/scene.h"

namespace aisle {

class Renderer;

/// Says which renderers make up an object's outline. An object that goes back to its pool loses its outline.
class Highlightable : public Component {
 public:
  using Renderers = std::vector<Ref<Renderer>>;

  // Set by the scene.
  Renderers m_RenderersToHighlight;

  const Renderers& RenderersToHighlight() const { return m_RenderersToHighlight; }
  /// Follows the object's content; an outline that is showing changes at once.
  void AddOrRemoveRenderer(const Renderers& renderers, bool add);

  bool Highlighted() const { return m_Highlighted; }
  void SetHighlighted(bool highlighted) { m_Highlighted = highlighted; }

 private:
  friend class HighlightManager;
  friend class HighlightManager2;

  void OnDespawn() override;

  /// The object has one outline, whichever manager asks for it.
  void ShowOutline(Color color);
  void HideOutline();
  /// False when there is no outline.
  bool EditOutline(const Renderers& renderers, bool add);

  bool m_Highlighted = false;
};

}  // namespace aisle
