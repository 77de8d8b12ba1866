/*
 * Swaps an object's materials for a tinted hologram while it is being placed, and puts them back
 * afterwards. Trigger events keep a list of the colliders in the way; that list and the subclass's
 * verdict choose the colour. The default materials must be recorded before the hologram is first
 * worn, since they are what is restored.
 */
#include "player/carrying/placing_mode.h"

#include "platform/rendering/renderer.h"

namespace aisle {
namespace {

constexpr float kHologramAlpha = 0.5f;
constexpr float kTransparentMode = 3;
constexpr int kSourceAlpha = 5;
constexpr int kOneMinusSourceAlpha = 10;

void MakeTranslucent(Material& material, Color color) {
  material.SetColor(color.WithAlpha(kHologramAlpha));
  material.SetFloat("_Mode", kTransparentMode);
  material.SetInt("_SrcBlend", kSourceAlpha);
  material.SetInt("_DstBlend", kOneMinusSourceAlpha);
  material.SetInt("_ZWrite", 0);
  material.SetKeyword("_ALPHATEST_ON", false);
  material.SetKeyword("_ALPHABLEND_ON", true);
  material.SetKeyword("_ALPHAPREMULTIPLY_ON", false);
  material.SetRenderQueue(Material::kTransparentQueue);
}

}  // namespace

void IPlacingMode::PlacingMode(bool value, const MaterialPtr& hologramMaterial) {
  RecordDefaultMaterials();
  PurgeTriggers();
  // A repeated call with the same value keeps the current hologram, even if it brings another
  // material.
  if (value == m_PlacingMode) return;
  m_PlacingMode = value;
  // Without a material the mode still switches on, but the object keeps its default look.
  m_Hologram = value && hologramMaterial ? hologramMaterial->Clone() : nullptr;
  WearMaterials();
  Recolour();
}

bool IPlacingMode::AvailablePosition() {
  PurgeTriggers();
  return m_Triggers.empty();
}

void IPlacingMode::OnTriggerEnter(Collider& other) {
  if (Excluded(other)) return;
  m_Triggers.emplace_back(other);
  Recolour();
}

// An object with several colliders lists what it overlaps once for each of them.
void IPlacingMode::OnTriggerLeave(Collider& other) {
  const auto listed = std::ranges::find(m_Triggers, &other, &Ref<Collider>::Get);
  // Removes a single entry: after two of its colliders met the same obstacle, one leaving still
  // keeps the spot blocked.
  if (listed != m_Triggers.end()) m_Triggers.erase(listed);
  Recolour();
}

void IPlacingMode::SetOverrideAvailability(bool available) {
  if (std::exchange(m_OverrideAvailability, available) != available) Recolour();
}

void IPlacingMode::SetHologramColor(Color color) {
  if (m_Hologram) MakeTranslucent(*m_Hologram, color);
}

void IPlacingMode::OnDisable() {
  m_Triggers.clear();
  m_PlacingMode = false;
  m_OverrideAvailability = true;
  // The hologram is cleared before `WearMaterials`, which picks the defaults only when there is
  // none.
  if (std::exchange(m_Hologram, nullptr)) WearMaterials();
}

// The qualified call runs this class's version even if a subclass overrides `OnDisable`.
void IPlacingMode::OnDespawn() { IPlacingMode::OnDisable(); }

void IPlacingMode::RecordDefaultMaterials() {
  if (!m_DefaultMaterials.empty()) return;
  for (const auto& renderer : m_Renderers) m_DefaultMaterials.push_back(renderer->Materials());
}

void IPlacingMode::WearMaterials() {
  for (size_t i = 0; i < m_DefaultMaterials.size(); ++i) {
    if (m_Renderers[i]) m_Renderers[i]->SetMaterials(m_Hologram ? std::vector{m_Hologram} : m_DefaultMaterials[i]);
  }
}

// Drops colliders that are gone or inactive, which would otherwise keep blocking the spot if no
// leave event came for them.
void IPlacingMode::PurgeTriggers() {
  std::erase_if(m_Triggers, [](const auto& collider) { return !collider || !collider->Object().IsActive(); });
}

void IPlacingMode::Recolour() {
  SetHologramColor(m_Triggers.empty() && m_OverrideAvailability ? kFreeColor : kBlockedColor);
}

bool IPlacingMode::Excluded(const Collider& collider) const {
  return std::ranges::find(m_ExcludeTag, collider.Object().Tag()) != m_ExcludeTag.end();
}

}  // namespace aisle
