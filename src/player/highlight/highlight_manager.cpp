/*
 * Drives the outlines of `Highlightable` objects in two ways. One manager holds a single target
 * and hides its outline before it shows the next; the other keeps a list that callers add to and
 * take from one object at a time. Neither touches renderers itself: both go through the object's
 * own show, hide and edit calls.
 */
#include "player/highlight/highlight_manager.h"

namespace aisle {

void HighlightManager::SetHighlight(Highlightable* highlightable) {
  Log::Info("Set highlight");
  if (highlightable == m_CurrentHighligtedObject.Get()) return;
  // The old object must lose its outline before the reference is overwritten, since nothing else
  // here remembers it.
  if (m_CurrentHighligtedObject) m_CurrentHighligtedObject->HideOutline();
  m_CurrentHighligtedObject = highlightable;
  if (highlightable) highlightable->ShowOutline(m_OutlineColor);
}

void HighlightManager::AddOrRemoveRenderer(const Highlightable::Renderers& renderers, bool add) {
  if (m_CurrentHighligtedObject && m_CurrentHighligtedObject->EditOutline(renderers, add)) return;
  Log::Error("Current highlighted doesn't have outline component");
}

void HighlightManager2::SetHighlight(Highlightable* highlightable) {
  Log::Info("Set highlight");
  // An object already listed keeps its outline and its single entry, so one removal is enough.
  if (!highlightable || Lists(highlightable)) return;
  // Entries whose object is gone are dropped on the next addition, which keeps the list from
  // filling with dead references.
  std::erase_if(m_HighlightedObjects, [](const auto& listed) { return !listed; });
  m_HighlightedObjects.emplace_back(highlightable);
  highlightable->ShowOutline(m_OutlineColor);
}

void HighlightManager2::RemoveHighlight(Highlightable* highlightable) {
  if (!highlightable || !Lists(highlightable)) return;
  highlightable->HideOutline();
  std::erase_if(m_HighlightedObjects, [&](const auto& listed) { return listed.Get() == highlightable; });
}

void HighlightManager2::AddOrRemoveRenderer(const Highlightable::Renderers& renderers, bool add) {
  for (const auto& listed : m_HighlightedObjects) {
    if (listed && !listed->EditOutline(renderers, add)) {
      Log::Error("Current highlighted object doesn't have outline component");
    }
  }
}

bool HighlightManager2::Lists(const Highlightable* highlightable) const {
  return std::ranges::any_of(m_HighlightedObjects, [&](const auto& listed) { return listed.Get() == highlightable; });
}

}  // namespace aisle
