#pragma once

#include <memory>

#include "platform/ui/ui_rect.h"

namespace aisle {

struct CanvasMesh;

enum class CanvasMode { Overlay, World };

/// The root of a tree of UI objects; one that stands below another canvas is still a root of its own.
/// Disabled, it is neither drawn nor hit.
///
/// An overlay covers the screen and ignores its object's pose. In the world it has the size of its own rectangle, a
/// canvas unit is one unit of its object (so scale that by about 0.001), and it is read when looking along its +Z.
class Canvas final : public UiElement {
 public:
  explicit Canvas(CanvasMode mode = CanvasMode::Overlay, int sortOrder = 0);
  ~Canvas() override;

  CanvasMode Mode() const { return m_Mode; }
  void SetMode(CanvasMode mode);
  /// Higher overlays are on top; equal ones go as they were made.
  int SortOrder() const { return m_SortOrder; }
  void SetSortOrder(int order) { m_SortOrder = order; }
  /// Pixels to a canvas unit of an overlay: 1 without an enabled `CanvasScaler`, and in the world.
  float ScaleFactor() const;

  /// In the world, it takes touches from a camera within this many metres. At first 0: it is only looked at.
  float TouchReach() const { return m_TouchReach; }
  void SetTouchReach(float metres) { m_TouchReach = metres; }
  /// In the world, it is not drawn from further away, nor once it is only a few pixels large.
  float DrawDistance() const { return m_DrawDistance; }
  void SetDrawDistance(float metres);

  /// Nothing for a point behind the camera.
  std::optional<Vec2> ToScreen(Vec2 canvasPoint);
  /// Nothing when the pixel's ray misses the canvas's plane.
  std::optional<Vec2> FromScreen(Vec2 screenPoint);

 private:
  friend class CanvasList;
  friend class CanvasScaler;
  friend class UiDrawing;
  friend class UiRect;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  CanvasMode m_Mode;
  int m_SortOrder;
  float m_TouchReach = 0;
  float m_DrawDistance = 60;
  std::optional<Vec2> m_Reference;
  uint64_t m_Birth = 0;
  size_t m_ListIndex = 0;
  bool m_Listed = false;
  bool m_MeshStale = true;
  std::unique_ptr<CanvasMesh> m_Mesh;
};

/// Scales an overlay so that the reference size always fits on the screen; the other axis gets the room left over.
class CanvasScaler final : public UiElement {
 public:
  explicit CanvasScaler(Vec2 reference = {1280, 720}) : m_Reference(reference) {}

 private:
  friend class Canvas;

  void OnEnable() override;
  void OnDisable() override;

  Vec2 m_Reference;
};

/// Fades, disables or lets touches through everything on and below its object.
class CanvasGroup final : public UiElement {
 public:
  /// At 0 nothing is drawn, and nothing is hit.
  float Alpha() const { return m_Alpha; }
  void SetAlpha(float alpha) { ChangeLook(m_Alpha, Clamp01(alpha)); }
  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable);
  bool BlocksTouches() const { return m_BlocksTouches; }
  void SetBlocksTouches(bool blocks) { m_BlocksTouches = blocks; }

 private:
  void Affect(Influence& influence) const override;

  float m_Alpha = 1;
  bool m_Interactable = true;
  bool m_BlocksTouches = true;
};

/// What is below it is drawn and hit only inside its rectangle.
class Clip final : public UiElement {
  void Affect(Influence& influence) const override { influence.clips = true; }
};

}  // namespace aisle
