/*
 * Keeps an outline's targets in a flat list, in the order in which they were added and without
 * equals.
 */
#include "platform/rendering/effects.h"

#include <algorithm>

namespace aisle {

void Outline::AddTarget(const OutlineTarget& target) {
  if (std::ranges::find(m_Targets, target) == m_Targets.end()) m_Targets.push_back(target);
}

void Outline::AddTargets(Renderer& renderer) {
  // A renderer without a mesh has no submeshes, so it adds nothing.
  for (int submesh = 0; submesh < renderer.SubmeshCount(); ++submesh) AddTarget({renderer, submesh});
}

void Outline::RemoveTarget(const OutlineTarget& target) {
  const auto at = std::ranges::find(m_Targets, target);
  // One erase is enough, as `AddTarget` lets in no equals.
  if (at != m_Targets.end()) m_Targets.erase(at);
}

void Outline::RemoveTargets(const Renderer& renderer) {
  std::erase_if(m_Targets, [&](const OutlineTarget& target) { return target.renderer == &renderer; });
}

bool Outline::Uses(const Renderer& renderer) const {
  return std::ranges::any_of(m_Targets, [&](const OutlineTarget& target) { return target.renderer == &renderer; });
}

}  // namespace aisle
