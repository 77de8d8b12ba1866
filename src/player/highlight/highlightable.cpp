/*
 * Keeps an object's list of renderers and its `Outline` component in step. The managers show, hide
 * and edit the outline, while content changes come in through the renderer list and reach the
 * outline only while the object is highlighted. Despawning goes back through the managers so that
 * they forget the object too.
 */
#include "player/highlight/highlightable.h"

#include "platform/rendering/effects.h"
#include "player/highlight/highlight_manager.h"

namespace aisle {
namespace {

void RemoveFirstTarget(Outline& outline, const Renderer* renderer) {
  const auto& targets = outline.Targets();
  const auto first = std::ranges::find_if(targets, [&](const auto& target) { return target.renderer == renderer; });
  // The target is copied first, because the found one lives inside the list that the removal
  // changes.
  if (first != targets.end()) outline.RemoveTarget(OutlineTarget(*first));
}

}  // namespace

void Highlightable::AddOrRemoveRenderer(const Renderers& renderers, bool add) {
  Log::Info("Add");
  Renderers changed;
  for (const auto& renderer : renderers) {
    const auto listed = std::ranges::find(m_RenderersToHighlight, renderer.Get(), &Ref<Renderer>::Get);
    // Adding a renderer that is listed, or removing one that is not, changes nothing and is
    // skipped.
    if (add == (listed != m_RenderersToHighlight.end())) continue;
    if (add) {
      m_RenderersToHighlight.push_back(renderer);
    } else {
      m_RenderersToHighlight.erase(listed);
    }
    // Only real changes are passed on, so a repeated call does not edit the outline twice.
    if (m_Highlighted) changed.push_back(renderer);
  }
  if (m_Highlighted) EditOutline(changed, add);
}

void Highlightable::OnDespawn() {
  // Each manager hides the outline as it lets go. The single one is asked only if this object is
  // its current target, or another object would lose its highlight.
  if (auto* single = HighlightManager::Find(); single && single->Current() == this) single->SetHighlight(nullptr);
  if (auto* set = HighlightManager2::Find()) set->RemoveHighlight(this);
  m_Highlighted = false;
}

void Highlightable::ShowOutline(Color color) {
  // An outline that is already there is reused, so a second call recolours it.
  auto& outline = Object().GetOrAdd<Outline>();
  outline.SetColor(color);
  for (const auto& renderer : m_RenderersToHighlight) {
    if (renderer) outline.AddTargets(*renderer);
  }
  m_Highlighted = true;
}

void Highlightable::HideOutline() {
  // Destroyed at once, so that showing the object again in the same frame starts from a fresh
  // outline.
  if (auto* outline = Object().Get<Outline>()) outline->DestroyNow();
  m_Highlighted = false;
}

bool Highlightable::EditOutline(const Renderers& renderers, bool add) {
  auto* outline = Object().Get<Outline>();
  if (!outline) return false;
  for (const auto& renderer : renderers) {
    if (!add) {
      RemoveFirstTarget(*outline, renderer);
    } else if (renderer && !outline->Uses(*renderer)) {
      outline->AddTargets(*renderer);
    }
  }
  return true;
}

}  // namespace aisle
