/*
 * Works out the size and place of UI rectangles on demand. Setters that affect sizes mark the
 * rectangle and its ancestors stale, and `Invalidate` also clears their cached measurements. A
 * getter such as `Size` calls `Resolve`, which climbs to the root and arranges downwards from
 * there. `Arrange` lets the elements place the children, then places by anchors those that got no
 * slot. `ToParent` and `ToCanvas` turn the stored sizes into matrices, so the layout must be
 * resolved before they are used.
 */
#include "platform/ui/ui_rect.h"

#include "platform/application.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/walk.h"

namespace aisle {

template <class T>
UiRect& UiRect::Change(T& field, const T& value) {
  if (std::exchange(field, value) != value) Invalidate();
  return *this;
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) { return Change(m_AnchorMin, min).Change(m_AnchorMax, max); }

UiRect& UiRect::SetPivot(Vec2 pivot) { return Change(m_Pivot, pivot); }

Vec2 UiRect::AnchoredPosition() {
  Resolve();
  return m_Slot ? Vec2(m_Slot->x, -m_Slot->y - m_Size.y) + m_Pivot * m_Size : m_Position;
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(m_Position, position) != position) Repaint();
  return *this;
}

UiRect& UiRect::Pin(Vec2 point, Vec2 offset) {
  // On a stretched axis the fixed value is an addition to the span, not a size, so it is dropped.
  // This must come before `SetAnchors`, after which `Stretches` is false.
  for (const int axis : {0, 1}) {
    if (Stretches(axis)) SetFixed(axis, {});
  }
  return SetIgnoreLayout().SetAnchors(point, point).SetPivot(point).SetAnchoredPosition(offset);
}

UiRect& UiRect::Stretch(Insets insets) {
  SetIgnoreLayout().SetAnchors({0, 0}, {1, 1});
  return SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

// With insets of 10 in a parent 200 wide, the size is -10 - 10 = -20, which gives a width of 180.
// With a centred pivot the position is 10 - 20 * 0.5 = 0, so the edges lie at 10 and 190.
UiRect& UiRect::SetOffsets(Vec2 min, Vec2 max) {
  return SetSize(max - min).SetAnchoredPosition(min + (max - min) * m_Pivot);
}

Vec2 UiRect::Size() {
  Resolve();
  return m_Size;
}

UiRect& UiRect::SetFixed(int axis, std::optional<float> size) { return Change(m_Fixed[axis], size); }

UiRect& UiRect::SetMinSize(Vec2 size) { return Change(m_MinSize, size); }

UiRect& UiRect::SetMaxSize(Vec2 size) { return Change(m_MaxSize, size); }

UiRect& UiRect::SetGrow(float weight) { return Change(m_Grow, weight); }

UiRect& UiRect::SetAlignSelf(Align align) { return Change(m_AlignSelf, std::optional(align)); }

UiRect& UiRect::SetIgnoreLayout(bool ignore) { return Change(m_IgnoreLayout, ignore); }

UiRect& UiRect::SetOnTop(bool onTop) { return Change(m_OnTop, onTop); }

UiRect& UiRect::SetBlocksTouches(bool blocks) {
  m_BlocksTouches = blocks;
  return *this;
}

UiRect& UiRect::SetIgnoresTouches(bool ignores) {
  m_IgnoresTouches = ignores;
  return *this;
}

UiRect& UiRect::SetTouchMargin(float margin) {
  m_TouchMargin = margin;
  return *this;
}

// `InvalidateBelow` marks the descendants and `Invalidate` the ancestors. Without the second, an
// unchanged parent would return early from `Arrange` and never get here.
void UiRect::Relayout() {
  InvalidateBelow();
  Invalidate();
  Resolve();
}

Rect UiRect::LocalRect() {
  Resolve();
  return Bounds();
}

Rect UiRect::ScreenRect() {
  Canvas* canvas = GetCanvas();
  if (!canvas) return {};
  const Rect local = LocalRect();
  const Affine toCanvas = ToCanvas();
  Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
  for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const auto point = canvas->ToScreen(Apply(toCanvas, corner));
    if (!point) return {};
    bounds = {glm::min(bounds.min, *point), glm::max(bounds.max, *point)};
  }
  return bounds;
}

Rect UiRect::VisibleScreenRect() {
  Rect visible = Intersection(ScreenRect(), {{}, Vec2(App().ScreenSize())});
  // A rectangle on top escapes the clips above it, so the climb ends there. The starting
  // rectangle's own clip does not count, since that cuts only what is below it.
  for (UiRect* rect = this; !rect->m_OnTop && rect->Parent();) {
    rect = rect->Parent();
    if (UiWalk::Clips(*rect)) visible = Intersection(visible, rect->ScreenRect());
  }
  return visible;
}

Vec2 UiRect::ScreenPosition() {
  Resolve();
  Canvas* canvas = GetCanvas();
  return canvas ? canvas->ToScreen(Apply(ToCanvas(), {})).value_or(Vec2()) : Vec2();
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) {
  Resolve();
  Canvas* canvas = GetCanvas();
  const auto onCanvas = canvas ? canvas->FromScreen(screenPoint) : std::nullopt;
  return onCanvas ? ApplyInverse(ToCanvas(), *onCanvas).value_or(Vec2()) : Vec2();
}

Canvas* UiRect::GetCanvas() { return Root().Object().Get<Canvas>(); }

UiRect* UiRect::Parent() { return Live() ? m_Parent.Get() : FindParent(); }

// Keeping track of changes. A rectangle that is not live hears of none, and is measured afresh whenever it is asked.

void UiRect::OnEnable() {
  m_ChildrenStale = true;
  OnReparented();
}

void UiRect::OnDisable() {
  if (m_Parent) m_Parent->OnChildrenChanged();
}

void UiRect::OnReparented() {
  // The old parent is told before the link is replaced. The new one needs only its flag set here,
  // because `Invalidate` climbs through it.
  if (m_Parent) m_Parent->OnChildrenChanged();
  m_Parent = FindParent();
  if (m_Parent) m_Parent->m_ChildrenStale = true;
  Invalidate();
}

void UiRect::OnChildrenChanged() {
  m_ChildrenStale = true;
  Invalidate();
}

void UiRect::Invalidate() {
  for (UiRect* rect = this; rect && rect->Live(); rect = rect->m_Parent) {
    rect->m_LayoutStale = true;
    rect->m_WidthNeed.reset();
    rect->m_HeightAtWidth.reset();
    if (rect->m_OwnCanvas) rect->m_OwnCanvas->m_MeshStale = true;
  }
}

void UiRect::InvalidateBelow() {
  m_ChildrenStale = m_LayoutStale = true;
  m_WidthNeed.reset();
  m_HeightAtWidth.reset();
  for (const auto& child : Children()) child->InvalidateBelow();
}

void UiRect::Repaint() {
  if (!Live()) return;
  if (Canvas* canvas = Root().m_OwnCanvas) canvas->m_MeshStale = true;
}

UiRect* UiRect::FindParent() const {
  const SceneObject* above = Object().Parent();
  return above && !Object().Get<Canvas>() ? above->ComponentAbove<UiRect>() : nullptr;
}

UiRect& UiRect::Root() {
  UiRect* parent = Parent();
  return parent ? parent->Root() : *this;
}

// Refreshes `m_Elements` along with the children, so code that reads the elements calls this
// first.
const std::vector<Ref<UiRect>>& UiRect::Children() {
  if (std::exchange(m_ChildrenStale, false)) {
    m_Children.clear();
    CollectChildren(Object());
    m_Elements = Object().Components<UiElement>();
    std::erase_if(m_Elements, [](const Ref<UiElement>& element) { return !element->Enabled(); });
  }
  return m_Children;
}

void UiRect::CollectChildren(const SceneObject& object) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = object.Child(i);
    // Under an inactive object the child's own switch decides, so that a hidden tree can still be
    // measured. A nested canvas is left out, as it is its own root.
    if (!(object.IsActive() ? child.IsActive() : child.ActiveSelf()) || child.Get<Canvas>()) continue;
    if (auto* rect = child.Get<UiRect>()) {
      rect->m_Parent = this;
      m_Children.emplace_back(rect);
    } else {
      // Objects without a rectangle are looked through, so the rectangles below them become
      // children here.
      CollectChildren(child);
    }
  }
}

// Layout: widths are measured first, then heights at those widths.

void UiRect::Resolve() {
  UiRect* parent = Parent();
  if (parent) parent->Resolve();
  // A live rectangle is in its parent's list, and so is a switched-on one under a parent that is
  // not live. The rest, such as a switched-off one under a live parent, were skipped and arrange
  // themselves.
  if (parent && (Live() || (!parent->Live() && Object().ActiveSelf()))) return;  // The parent has seen to it.
  if (!Live()) InvalidateBelow();
  const Canvas* canvas = Live() ? m_OwnCanvas.Get() : Object().Get<Canvas>();
  if (canvas && canvas->Mode() == CanvasMode::Overlay) {
    Arrange(Vec2(App().ScreenSize()) / canvas->ScaleFactor());
  } else {
    Arrange(SizeWithin(parent ? parent->m_Size : Vec2()));
  }
}

// The minimum wins over the maximum: a size of 100 with a maximum of 30 and a minimum of 50
// becomes 30, then 50. The default minimum of 0 also keeps sizes from going negative.
float UiRect::Limited(int axis, float size) const {
  return std::max(m_MinSize[axis], m_MaxSize[axis] > 0 ? std::min(size, m_MaxSize[axis]) : size);
}

WidthNeed UiRect::MeasureWidth() {
  if (m_Fixed[0] && !Stretches(0)) return {Limited(0, *m_Fixed[0]), Limited(0, *m_Fixed[0])};
  if (!m_WidthNeed) {
    Children();
    WidthNeed need;
    for (const auto& element : m_Elements) {
      const WidthNeed content = element->ContentWidth();
      // Elements share the rectangle rather than sit side by side, so the largest need counts, not
      // the sum.
      need = {std::max(need.least, content.least), std::max(need.preferred, content.preferred)};
    }
    m_WidthNeed = {Limited(0, need.least), Limited(0, need.preferred)};
  }
  return *m_WidthNeed;
}

float UiRect::MeasureHeight(float width) {
  if (m_Fixed[1] && !Stretches(1)) return Limited(1, *m_Fixed[1]);
  if (!m_HeightAtWidth || m_HeightAtWidth->x != width) {
    Children();
    float height = 0;
    for (const auto& element : m_Elements) height = std::max(height, element->ContentHeight(width));
    m_HeightAtWidth = {width, Limited(1, height)};
  }
  return m_HeightAtWidth->y;
}

Vec2 UiRect::SizeWithin(Vec2 parentSize) {
  const Vec2 span = (m_AnchorMax - m_AnchorMin) * parentSize;
  const auto stretched = [&](int axis) { return Limited(axis, span[axis] + m_Fixed[axis].value_or(0)); };
  const float width = Stretches(0) ? stretched(0) : MeasureWidth().preferred;
  return {width, Stretches(1) ? stretched(1) : MeasureHeight(width)};
}

void UiRect::Arrange(Vec2 size) {
  // Skipping the whole subtree is right only because a change below marks the ancestors stale too.
  if (!m_LayoutStale && size == m_Size) return;
  m_LayoutStale = false;
  m_Size = size;
  if (m_OwnCanvas) m_OwnCanvas->m_MeshStale = true;
  // Old slots go first, so that a child which no element places now falls back to its anchors.
  for (const auto& child : Children()) child->m_Slot.reset();
  for (const auto& element : m_Elements) element->PlaceChildren(size);
  for (const auto& child : m_Children) {
    if (!child->m_Slot) child->Arrange(child->SizeWithin(size));
  }
}

Affine UiRect::ToParent(const UiRect& parent) const {
  const Rect frame = parent.Bounds();
  // A slot counts down from the top, while the frame has y up. In a centred parent of 200 by 100,
  // a centred child of 40 by 30 at slot (10, 20) has its bottom left corner at (-90, 0) and its
  // pivot at (-70, 15).
  const Vec2 place = m_Slot ? Vec2(frame.min.x + m_Slot->x, frame.max.y - m_Slot->y - m_Size.y) + m_Pivot * m_Size
                            : frame.min + glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot) * parent.m_Size + m_Position;
  const SceneObject& object = Object();
  const Vec2 right = Vec2(object.LocalRotation() * kRight) * object.LocalScale().x;
  const Vec2 up = Vec2(object.LocalRotation() * kUp) * object.LocalScale().y;
  return {Vec3(right, 0), Vec3(up, 0), Vec3(place + Vec2(object.LocalPosition()), 1)};
}

Affine UiRect::ToCanvas() {
  UiRect* parent = Parent();
  return parent ? parent->ToCanvas() * ToParent(*parent) : Affine(1);
}

UiRect& UiElement::GetRect() {
  if (!m_Rect) m_Rect = Object().GetOrAdd<UiRect>();
  return *m_Rect;
}

void UiElement::OnEnable() { GetRect().OnChildrenChanged(); }

void UiElement::OnDisable() {
  if (m_Rect) m_Rect->OnChildrenChanged();
}

}  // namespace aisle
