#pragma once

#include "core/catalogue/definitions.h"
#include "core/save/element_records.h"
#include "platform/scene.h"
#include "player/interaction/interactable.h"

namespace aisle {

class BoxLook;
class ClipPlayer;
class Image;
class Product;
class Renderer;

/// A cardboard box of one of seven sizes that holds units of one product. It opens and closes, hands its units out
/// last in, first out, takes units back, and stands loose, in the player's hands or in a rack slot.
class Box : public Component, public IInteractable {
 public:
  static constexpr float m_ClosingBoxTime = 0.7f;  ///< Seconds, unscaled.
  static constexpr float m_AnimationTransitionTime = 0.7f;

  // Set by the template.
  int m_ID = kNoID;  ///< Of its `BoxSO`.
  Ref<Image> m_ProductIconImage;
  std::vector<Ref<Image>> m_OtherIconImages;  ///< The same icon on the other printed sides, below `m_IconCanvas`.
  Ref<SceneObject> m_IconCanvas;
  Ref<ClipPlayer> m_Animation;  ///< "Open" and "Close"; the default clip ends open.
  Ref<SceneObject> m_ProductsParent;
  std::vector<Ref<Renderer>> m_RenderersToHighlight;  ///< Both its looks; only the one that shows is drawn.
  Ref<BoxLook> m_Look;                                ///< Shut while it is closed and its flaps are down.

  int BoxID() const { return m_ID; }
  /// The size of its box type.
  BoxSize Size() const;
  const BoxSO* BoxType() const { return m_BoxSO; }
  bool IsOpen() const { return m_Data->IsOpen; }
  bool InAnimationTransition() const { return m_InAnimationTransition; }
  /// Null when empty.
  const ProductSO* Product() const { return m_Data->Product(); }
  /// It holds as many units as its product's box layout takes.
  bool Full() const;
  bool HasProducts() const { return m_Data->ProductCount > 0; }
  bool Racked() const { return m_Racked; }
  /// Tags the box, and closes an open box at once.
  void SetRacked(bool racked);
  const std::shared_ptr<BoxData>& Data() const { return m_Data; }
  /// Binds a record, which the box then shows: pose, icon, open state and units.
  void SetData(std::shared_ptr<BoxData> data);
  const std::vector<Ref<Renderer>>& RenderersToHighlight() const { return m_RenderersToHighlight; }
  const std::vector<Ref<aisle::Product>>& Products() const { return m_Products; }

  /// A new box joins the inventory's loose boxes, full with the product's purchase amount.
  void Setup(int productID, bool newBox);
  void OpenBox();
  void CloseBox(bool force);
  void PickUp();
  /// Null when it has none.
  aisle::Product* GetProductFromBox();
  void AddProduct(int productID, aisle::Product* item);
  /// Before it goes back to its pool.
  void ResetBox();
  void SpawnProducts(bool spawn = true);
  void DespawnProducts();
  void SetIdle();
  void SetInAnimationTransition();

  InteractactableType Type() const override { return InteractactableType::BOX; }
  bool ContinousInteraction() const override { return true; }
  aisle::InteractionType InteractionType() const override { return aisle::InteractionType::INSTANT; }
  std::string InstantInteractionHint() const override { return "_pickUp"; }
  bool InstantInteract() override;

 private:
  void Start() override;
  /// Keeps the record's pose current. A box at rest costs nothing.
  void OnMoved() override { RecordPose(); }
  void OnEnable() override { RecordPose(); }
  void OnDespawn() override;

  void Initialize();
  /// Reading the pose also asks for the next move to be told.
  void RecordPose();
  void ShowProductIcon(const ProductSO& product);
  void ShowShut(bool shut);

  const BoxSO* m_BoxSO = nullptr;
  std::vector<Ref<aisle::Product>> m_Products;  ///< In grid order, the last placed last.
  std::shared_ptr<BoxData> m_Data = std::make_shared<BoxData>();
  bool m_SpawnedProducts = false;
  bool m_InAnimationTransition = false;
  bool m_Racked = false;
};

}  // namespace aisle
