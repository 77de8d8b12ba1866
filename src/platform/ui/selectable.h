#pragma once

#include "platform/event.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_rect.h"

namespace aisle {

enum class NavigateDirection { Up, Down, Left, Right };

/// A control: it knows whether it is usable, pressed and selected, and leaves its looks to a listener.
/// One that is not usable still swallows touches.
class Selectable : public UiElement, public PointerHandler {
 public:
  /// Its own flag.
  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable);
  /// Interactable, enabled, and in no group that forbids it.
  bool Usable() const;
  bool Pressed() const { return m_Finger.has_value(); }
  /// A finger is over it.
  bool Hovered() const { return m_FingersOver > 0; }
  bool Selected() const;
  void Select();

  /// Where an arrow key takes the selection from here.
  Selectable* Neighbour(NavigateDirection direction) const { return m_Neighbours[static_cast<size_t>(direction)]; }
  void SetNeighbour(NavigateDirection direction, Selectable* neighbour);

  /// One of the states above may have changed. Also raised on being enabled.
  Event<> onStateChanged;

 protected:
  /// Overrides call these.
  void OnEnable() override;
  void OnDisable() override;

  /// Only the first finger on a usable control presses it. A release follows every press.
  virtual void OnPress(const PointerEvent&) {}
  virtual void OnRelease(const PointerEvent&) {}
  virtual void OnClick(const PointerEvent&) {}
  virtual void OnHover(bool /*hovered*/) {}
  bool PressedBy(int finger) const { return m_Finger == finger; }

 private:
  void OnPointerDown(const PointerEvent& event) final;
  void OnPointerUp(const PointerEvent& event) final;
  void OnPointerClick(const PointerEvent& event) final;
  void OnPointerEnter(const PointerEvent& event) final;
  void OnPointerLeave(const PointerEvent& event) final;

  std::array<Ref<Selectable>, 4> m_Neighbours;
  std::optional<int> m_Finger;
  std::optional<int> m_ReleasedFinger;
  int m_FingersOver = 0;
  bool m_Interactable = true;
};

/// The one selected UI object. Pressing a control selects it.
class UiSelection {
 public:
  /// Null when there is none, or it was destroyed.
  static SceneObject* Current();
  /// Null clears the selection.
  static void Select(SceneObject* object);
  /// To the selected control's neighbour, if it has a usable one.
  static void Move(NavigateDirection direction);

 private:
  Ref<SceneObject> m_Selected;
};

}  // namespace aisle
