#pragma once

#include "core/singleton.h"
#include "player/interaction/interaction.h"

namespace aisle {

class Camera;
class Display;

/// Picks the object under the crosshair, runs its actions, and switches between the modes on the player object.
class PlayerInteraction : public Singleton<PlayerInteraction> {
 public:
  // Set by the scene.
  LayerMask m_InteractableLayer = LayerMask::Castable();
  float m_InteractionDistance = 3;
  float m_InteractionRange = 0;  ///< Not read: the reach is `m_InteractionDistance`.
  float m_HoldingInteractionTime = 1;
  float m_MaxHoldingTimeForInstantInteraction = 0.3f;  ///< A release before this still runs the instant action.

  Event<bool> onUse;  ///< True on press, false on release; so too `onTake` and `onSell`.
  Event<bool> onTake;
  Event<> onApproveCheckout;
  Event<> onFinishDay;
  Event<> onDrop;
  Event<> onCancel;
  Event<> onThrow;
  Event<> onClose;
  Event<bool> onSell;
  Event<bool> onRotate;  ///< True for clockwise.
  Event<bool> onHoldingStateChanged;
  Event<float> onHolding;  ///< The hold's progress, from 0 to 1.
  Event<> onDisable;
  Event<Display*> onDisplayMoved;
  Event<bool> onStartedMovingFurniture;

  // What the buttons call. While paused, only `OnCancel` and `FinishDay` do anything.
  void OnUse(CallbackContext context);
  void OnTake(CallbackContext context);
  void OnSell(CallbackContext context);
  void OnDrop(CallbackContext context);
  void OnThrow(CallbackContext context);
  void OnClose(CallbackContext context);
  void OnApproveCheckout(CallbackContext context);
  void OnFinishDay(CallbackContext context);
  void OnCancel(CallbackContext context);
  /// Positive turns clockwise.
  void OnScroll(float value);
  void FinishDay() { onFinishDay(); }
  /// Uses what is under the mouse pointer, if the left button went down in this frame.
  void InteractWithClick();

  /// Runs the target's hold or instant action. To hand the player on to another object, set it as the target first.
  void Interact(bool holdInteraction);
  /// Enables the mode of that type on the target, and disables the others.
  void SetCurrentInteraction(InteractactableType type);
  void InteractionEnd(Interaction* mode);

  IInteractable* CurrentInteractable1() const { return m_CurrentInteractable; }
  /// Outlines the target and offers its Use button. Null takes both away.
  void SetCurrentInteractable(IInteractable* target);

  bool InInteraction() const { return m_InInteraction; }
  bool Use() const { return m_Use; }
  bool Holding() const { return m_Holding; }
  /// The running hold's progress: the seconds held over those that fire the hold action.
  float HoldingPercentage() const { return m_HoldingPercentage; }
  void SetHolding(bool holding);
  /// The input gate, set by the pause menu and the modal screens.
  bool Pause() const { return m_Paused; }
  void SetPause(bool paused) { m_Paused = paused; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override { onDisable(); }

  void Aim(const Ray& ray);
  void AdvanceHold();
  void PressUse();
  void ReleaseUse();
  void AddUseHint() const;
  void RaiseOnPress(const Event<>& event, CallbackContext context) const;

  Ref<Camera> m_MainCamera;
  std::vector<Ref<Interaction>> m_Interactions;
  Ref<IInteractable> m_CurrentInteractable;
  Ref<IInteractable> m_InteractableOnUseStarted;
  float m_HoldingTime = 0;
  float m_HoldingPercentage = 0;
  bool m_HasTarget = false;  ///< Still true when the target is destroyed, until its button has been taken away.
  bool m_Use = false;
  bool m_Holding = false;
  bool m_InInteraction = false;
  bool m_Paused = false;
};

}  // namespace aisle
