#pragma once

#include <optional>
#include <vector>

#include "platform/color.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace aisle {

class Canvas;
class UiElement;
class UiPainter;

/// `Start` is the left or the top.
enum class Align : uint8_t { Start, Centre, End, Stretch };

struct Insets {
  constexpr Insets(float all = 0) : Insets(all, all) {}
  constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
  constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

  float left, top, right, bottom;
};

/// The width that something wants, and how far it can give way by wrapping, shrinking or cutting its text.
struct WidthNeed {
  float least = 0;
  float preferred = 0;
};

/// Points of a rectangle, as anchors and pivots.
namespace anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// The rectangle of a UI object, in canvas units with y up. Every other UI component adds one if there is none.
///
/// A new one sits at its parent's centre and is as large as its content: its text, its sprite, or the children of its
/// layout. A parent with a layout places it; any other parent leaves that to its anchors. The object's local scale and
/// its roll apply about the pivot, and its local position shifts it from its place; none of them moves its neighbours.
/// Later siblings are drawn on top. Layout is worked out when someone asks, so what is read here is never stale.
class UiRect final : public Component {
 public:
  // Place.

  Vec2 AnchorMin() const { return m_AnchorMin; }
  Vec2 AnchorMax() const { return m_AnchorMax; }
  /// Fractions of the parent. Where the two differ, the rectangle stretches with its parent.
  UiRect& SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return m_Pivot; }
  UiRect& SetPivot(Vec2 pivot);
  /// From the anchor to the pivot. In a layout it counts from the parent's top left corner, and cannot be set.
  Vec2 AnchoredPosition();
  UiRect& SetAnchoredPosition(Vec2 position);
  /// Anchor and pivot at one point, whatever layout the parent has: `Pin(anchor::kTopRight, {-16, -16})`.
  UiRect& Pin(Vec2 point, Vec2 offset = {});
  /// Covers the parent, less the insets, whatever layout the parent has.
  UiRect& Stretch(Insets insets = {});
  /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
  UiRect& SetOffsets(Vec2 min, Vec2 max);

  // Size.

  /// As laid out.
  Vec2 Size();
  /// On an axis whose anchors differ, this is added to the distance between them.
  UiRect& SetSize(Vec2 size) { return SetWidth(size.x).SetHeight(size.y); }
  UiRect& SetWidth(float width) { return SetFixed(0, width); }
  UiRect& SetHeight(float height) { return SetFixed(1, height); }
  /// Back to the size of the content.
  UiRect& FitWidth() { return SetFixed(0, {}); }
  UiRect& FitHeight() { return SetFixed(1, {}); }
  Vec2 MinSize() const { return m_MinSize; }
  UiRect& SetMinSize(Vec2 size);
  Vec2 MaxSize() const { return m_MaxSize; }
  /// 0 leaves an axis unlimited.
  UiRect& SetMaxSize(Vec2 size);

  // In a parent's layout.

  /// The growing children of a row or a column share, by weight, what the others leave.
  UiRect& SetGrow(float weight = 1);
  /// Across a row or a column; on both axes in a stack or a grid.
  UiRect& SetAlignSelf(Align align);
  /// Placed by its anchors, as if the parent had no layout.
  UiRect& SetIgnoreLayout(bool ignore = true);
  /// Measures and places everything below it afresh.
  void Relayout();

  // Touches and drawing. An object with a pointer handler takes touches; any other lets them through.

  /// Swallows touches although it has no handler: a panel, the veil behind a dialog.
  UiRect& SetBlocksTouches(bool blocks = true);
  /// Neither it nor anything below it is ever hit.
  UiRect& SetIgnoresTouches(bool ignores = true);
  /// Is hit this far outside its edges too.
  UiRect& SetTouchMargin(float margin);
  /// Drawn and hit above the rest of its canvas, and outside every clip.
  UiRect& SetOnTop(bool onTop = true);
  bool OnTop() const { return m_OnTop; }

  // Where it ends up.

  /// With the pivot at the origin.
  Rect LocalRect();
  /// Its bounds in pixels, also on a canvas in the world. Empty when it is on no canvas or behind the camera.
  Rect ScreenRect();
  /// The part of `ScreenRect` that the clips above it leave.
  Rect VisibleScreenRect();
  /// Where its pivot is, in pixels.
  Vec2 ScreenPosition();
  /// The point of `LocalRect`'s plane that lies under a pixel.
  Vec2 ScreenToLocal(Vec2 screenPoint);
  Canvas* GetCanvas();
  /// The nearest rectangle above it; null for that of a canvas.
  UiRect* Parent();

 private:
  friend class Canvas;
  friend class Layout;
  friend class UiElement;
  friend class UiWalk;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { Repaint(); }
  void OnReparented() override;
  void OnChildrenChanged() override;

  UiRect& SetFixed(int axis, std::optional<float> size);
  template <class T>
  UiRect& Change(T& field, const T& value);
  void Invalidate();
  void InvalidateBelow();
  void Repaint();
  UiRect* FindParent() const;
  UiRect& Root();
  const std::vector<Ref<UiRect>>& Children();
  void CollectChildren(const SceneObject& object);

  void Resolve();
  bool Stretches(int axis) const { return m_AnchorMin[axis] != m_AnchorMax[axis]; }
  float Limited(int axis, float size) const;
  WidthNeed MeasureWidth();
  float MeasureHeight(float width);
  Vec2 SizeWithin(Vec2 parentSize);
  void Arrange(Vec2 size);
  Rect Bounds() const { return {-m_Pivot * m_Size, (1.f - m_Pivot) * m_Size}; }
  glm::mat3 ToParent(const UiRect& parent) const;
  glm::mat3 ToCanvas();

  Vec2 m_AnchorMin{0.5f};
  Vec2 m_AnchorMax{0.5f};
  Vec2 m_Pivot{0.5f};
  Vec2 m_Position{};
  std::array<std::optional<float>, 2> m_Fixed;
  Vec2 m_MinSize{};
  Vec2 m_MaxSize{};
  float m_Grow = 0;
  float m_TouchMargin = 0;
  std::optional<Align> m_AlignSelf;
  bool m_IgnoreLayout = false;
  bool m_BlocksTouches = false;
  bool m_IgnoresTouches = false;
  bool m_OnTop = false;

  Ref<UiRect> m_Parent;
  Ref<Canvas> m_OwnCanvas;
  std::vector<Ref<UiRect>> m_Children;
  std::vector<Ref<UiElement>> m_Elements;
  Vec2 m_Size{};
  std::optional<Vec2> m_Slot;  ///< Its top left corner, right and down from the parent's, when a layout placed it.
  std::optional<WidthNeed> m_WidthNeed;
  std::optional<Vec2> m_HeightAtWidth;
  bool m_ChildrenStale = true;
  bool m_LayoutStale = true;
};

/// Base of the components that give a rectangle its looks, its content or its behaviour.
class UiElement : public Component {
 public:
  UiRect& GetRect();

 protected:
  /// What an element does to everything on and below its rectangle.
  struct Influence {
    float alpha = 1;
    bool clips = false;
    bool touchable = true;
  };

  /// Overrides call these.
  void OnEnable() override;
  void OnDisable() override;

  virtual WidthNeed ContentWidth() { return {}; }
  virtual float ContentHeight(float /*width*/) { return 0; }
  virtual void PlaceChildren(Vec2 /*size*/) {}
  virtual void Affect(Influence& /*influence*/) const {}
  virtual void Paint(UiPainter& /*painter*/, const Rect& /*area*/) {}

  void Invalidate() { GetRect().Invalidate(); }
  void Repaint() { GetRect().Repaint(); }
  /// Sets a field that affects sizes.
  template <class T>
  void ChangeLayout(T& field, const T& value) {
    if (std::exchange(field, value) != value) Invalidate();
  }
  /// Sets a field that affects only the picture.
  template <class T>
  void ChangeLook(T& field, const T& value) {
    if (std::exchange(field, value) != value) Repaint();
  }

 private:
  friend class UiRect;
  friend class UiWalk;

  Ref<UiRect> m_Rect;
};

/// An image or a text.
class Graphic : public UiElement {
 public:
  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { ChangeLook(m_Color, color); }
  float Alpha() const { return m_Color.a; }
  void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

 private:
  Color m_Color = kWhite;
};

/// None while its colour is clear.
struct Shadow {
  Color color = kClear;
  float blur = 0;
  Vec2 offset{};  ///< With y up, so a drop shadow's is negative.

  bool operator==(const Shadow&) const = default;
};

}  // namespace aisle
