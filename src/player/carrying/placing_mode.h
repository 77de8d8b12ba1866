#pragma once

#include "platform/physics/collider.h"
#include "platform/rendering/material.h"
#include "platform/scene.h"

namespace aisle {

class Renderer;

/// The base of everything that can be carried or moved: it wears the hologram, and knows whether its spot is free.
class IPlacingMode : public Component, public TriggerListener {
 public:
  static constexpr Color kFreeColor{0, 1, 0};
  static constexpr Color kBlockedColor{1, 0, 0};

  // Set by the template.
  std::vector<Ref<Renderer>> m_Renderers;
  std::vector<std::string> m_ExcludeTag;  ///< Colliders with these tags are never in the way.

  bool furniturePlacingMode = false;  ///< Set by the furniture placing mode, on the pieces that it moves.

  /// Nothing overlaps it.
  virtual bool AvailablePosition();
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;
  /// The hologram is a copy of the given material, so each object has its own colour.
  virtual void PlacingMode(bool value, const MaterialPtr& hologramMaterial);

  bool Placing() const { return m_PlacingMode; }
  /// Always half transparent, whatever the colour's alpha.
  void SetHologramColor(Color color);

 protected:
  IPlacingMode() = default;

  void Start() override { RecordDefaultMaterials(); }
  void OnDisable() override;
  void OnDespawn() override;

  /// A subclass's own verdict on the spot: false turns the hologram red.
  void SetOverrideAvailability(bool available);

 private:
  void RecordDefaultMaterials();
  void WearMaterials();
  void PurgeTriggers();
  void Recolour();
  bool Excluded(const Collider& collider) const;

  std::vector<std::vector<MaterialPtr>> m_DefaultMaterials;  ///< For each renderer, one for each submesh.
  std::vector<Ref<Collider>> m_Triggers;
  MaterialPtr m_Hologram;  ///< Set while it is worn.
  bool m_PlacingMode = false;
  bool m_OverrideAvailability = true;
};

}  // namespace aisle
