#pragma once

#include "core/singleton.h"
#include "player/highlight/highlightable.h"

namespace aisle {

/// Outlines the one object that the player aims at.
class HighlightManager : public Singleton<HighlightManager> {
 public:
  // Set by the scene.
  Color m_OutlineColor;

  /// Null takes the outline away.
  void SetHighlight(Highlightable* highlightable);
  void AddOrRemoveRenderer(const Highlightable::Renderers& renderers, bool add);
  Highlightable* Current() const { return m_CurrentHighligtedObject; }

 private:
  Ref<Highlightable> m_CurrentHighligtedObject;
};

/// Outlines any number of objects at once: what lies on a belt, a customer's money, the card reader.
class HighlightManager2 : public Singleton<HighlightManager2> {
 public:
  // Set by the scene.
  Color m_OutlineColor;

  void SetHighlight(Highlightable* highlightable);
  void RemoveHighlight(Highlightable* highlightable);
  void AddOrRemoveRenderer(const Highlightable::Renderers& renderers, bool add);
  bool Lists(const Highlightable* highlightable) const;

 private:
  std::vector<Ref<Highlightable>> m_HighlightedObjects;
};

}  // namespace aisle
