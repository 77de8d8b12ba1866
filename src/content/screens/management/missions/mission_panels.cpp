#include "content/screens/management/missions/mission_panels.h"

#include "content/screens/kit/widget.h"
#include "management/missions/mission_system.h"

namespace aisle {

using namespace theme;

Ref<MissionSystem> BuildMissionPanels(SceneObject& leftColumn) {
  const auto holder = ui::Node(leftColumn).Column(kGap).Named("Missions").IgnoreTouches();
  auto& missions = holder.Add<MissionSystem>();
  const auto panel = [&](std::string_view icon, std::string goal, std::string hint) {
    const auto card = holder.Plate().Named(goal).AsRow(kPad).Padding({kPad, kGap}).Width(40 * kGap).Hidden();
    card.Medallion(icon, 5 * kGap, kWhite, kAccent);
    const auto words = card.Column(0).Grow();
    words.Label(kCaption.In(kGoodOnGlass), "MISSION");
    words.Label(kStrong.In(kWhite), std::move(goal)).Fitted();
    words.Label(kCaption.In(kWhite.WithAlpha(0.75f)), std::move(hint)).Fitted();
    const auto counter = card.Label(kHeading.In(kWhite));
    return std::pair<Ref<SceneObject>, Ref<Text>>{card.Object(), counter};
  };
  missions.m_CheckoutObjectiveGoal = 10;
  std::tie(missions.m_CheckoutObjectiveCanvas, missions.m_CheckoutObjectiveCounter) =
      panel("point_of_sale", "Serve 10 customers", "At a checkout counter");
  missions.m_LicenseObjectiveGoal = 1;
  std::tie(missions.m_LicenseObjectiveCanvas, missions.m_LicenseObjectiveCounter) =
      panel("verified", "Buy a licence", "In the Licences app");
  missions.m_ShelfObjectiveGoal = 1;
  std::tie(missions.m_ShelfObjectiveCanvas, missions.m_ShelfObjectiveCounter) =
      panel("view_module", "Order a new display", "From the market's furniture");
  missions.m_SecitonObjectiveGoal = 1;
  std::tie(missions.m_SecitonObjectiveCanvas, missions.m_SecitonObjectiveCounter) =
      panel("open_with", "Grow the store", "Buy a section on the computer");
  missions.m_CompletedObjectiveTextColor = kGoodOnGlass;
  missions.m_CompletedObjectiveLifetime = 2.5f;
  return missions;
}

}  // namespace aisle
