#include "content/screens/hud/control_pointer.h"

#include "content/art/kit/painter.h"
#include "content/screens/kit/widget.h"
#include "platform/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "player/hints/interact_buttons.h"
#include "player/hints/interaction_hints_manager.h"

namespace aisle {
namespace {

using namespace theme;

constexpr Vec2 kArrowSize{8 * kGap, 11 * kGap};
constexpr float kAboveTheButton = kGap / 2;
constexpr float kBob = 1.5f * kGap;
constexpr float kBobSeconds = 0.6f;
constexpr Color kArrowColor = Color::Hex(0xF07F1C);  ///< The world's pointers' orange.
constexpr float kAskew = 45;  ///< Degrees, from the upright, of the arrow that points at the button's corner.
constexpr float kRim = 5;     ///< Pixels of white round it, so that it shows on an orange button.

/// A thick arrow pointing down, with a white rim and a soft shadow, as the pointers in the world look from the front.
Sprite PaintArrow() {
  constexpr Vec2i kPixels{96, 132};
  return art::Paint(kPixels, kWhite.WithAlpha(0), [](art::Painter& painter) {
    const Vec2 size = painter.Size();
    const auto arrow = [&](Vec2 shift, float grow, Color color) {
      const float shaft = size.x * 0.2f + grow;
      const float headTop = size.y * 0.45f;
      painter.Fill({{size.x / 2 - shaft + shift.x, size.y * 0.04f - grow + shift.y},
                    {size.x / 2 + shaft + shift.x, headTop + 1 + shift.y}},
                   color, shaft * 0.3f);
      painter.Polygon({{size.x * 0.08f - grow + shift.x, headTop + shift.y},
                       {size.x * 0.92f + grow + shift.x, headTop + shift.y},
                       {size.x / 2 + shift.x, size.y * 0.94f + grow + shift.y}},
                      color);
    };
    arrow({0, 4}, kRim + 2, kInk.WithAlpha(0.25f));
    arrow({}, kRim, kWhite);
    arrow({}, 0, kArrowColor);
  });
}

}  // namespace

std::optional<Rect> ControlPointer::Target() const {
  const auto* hints = InteractionHintsManager::Instance();
  const HintInteractionButton* button = hints ? hints->ButtonOf(m_Action) : nullptr;
  if (!button || !button->Object().IsActive()) return std::nullopt;
  if (!m_Label.empty() && (!button->m_Label || button->m_Label->GetText() != m_Label)) return std::nullopt;
  return button->Object().Get<UiRect>()->ScreenRect();
}

void ControlPointer::LateUpdate() {
  const std::optional<Rect> target = Target();
  m_Arrow->SetActive(target.has_value());
  const Canvas* screen = Object().ComponentAbove<Canvas>();
  if (!target || !screen) return;
  const float scale = screen->ScaleFactor();
  // Above the button, pointing down; where other buttons stand above it, at its top left corner from above and left of
  // it, clear of them and of the banner beside the button.
  const Vec2 above = Vec2(target->Centre().x, target->max.y) / scale + Vec2(0, kAboveTheButton);
  const Rect wouldCover{(above - Vec2(kArrowSize.x / 2, 0)) * scale,
                        (above + Vec2(kArrowSize.x / 2, kArrowSize.y)) * scale};
  bool crowded = false;
  for (const auto& [action, button] : InteractionHintsManager::Instance()->Hints()) {
    if (action != m_Action && button && button->Object().IsActive()) {
      crowded = crowded || button->Object().Get<UiRect>()->ScreenRect().Overlaps(wouldCover);
    }
  }
  // Turned, the arrow's foot reaches out beside its tip by half its width.
  const float reach = kAboveTheButton + kArrowSize.x / 2 * std::sin(glm::radians(kAskew));
  const Vec2 corner = Vec2(target->min.x, target->max.y) / scale + Vec2(-reach, reach);
  const Vec2 spot = crowded ? corner : above;
  if (m_Placed && glm::distance(*m_Placed, spot) < 0.5f) return;
  m_Placed = spot;
  Object().Get<UiRect>()->Pin(anchor::kBottomLeft, spot).SetPivot(anchor::kBottom);
  Object().SetLocalEuler({0, 0, crowded ? kAskew : 0.f});
}

Ref<Canvas> BuildTutorialScreen(SceneObject& parent) {
  return ui::Screen(parent, "Tutorial pointers", Depth::Tutorial);
}

SceneObject& BuildControlPointer(Canvas& screen, std::string name, InputActionID action, std::string label) {
  const auto holder = ui::Node(screen.Object()).Group(std::move(name)).Size(kArrowSize.x, kArrowSize.y).IgnoreTouches();
  holder.Pin(anchor::kBottomLeft);
  const auto arrow = holder.Picture(kArrowSize, PaintArrow()).Named("Arrow").Stretch().IgnoreTouches();
  Tween::LocalMove(arrow.Object(), {0, kBob, 0}, kBobSeconds).Eased(Ease::InOutSine).AndBack().Looped();
  auto& pointer = holder.Add<ControlPointer>();
  pointer.m_Action = action;
  pointer.m_Label = std::move(label);
  pointer.m_Arrow = arrow.Object();
  holder.Object().SetActive(false);
  return holder.Object();
}

}  // namespace aisle
