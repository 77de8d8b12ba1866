/*
 * Builds the goal cards in the HUD's left column and binds them to the one mission system that
 * drives them. The system sits on the cards' holder and not on a card, since each card starts
 * hidden. A local helper makes a card and hands back its object and its count text, which are
 * stored in the system beside the goal taken from the tuning.
 */
#include "content/screens/management/missions/mission_panels.h"

#include "content/screens/kit/widget.h"
#include "content/screens/management/finance/finance_tuning.h"
#include "management/missions/mission_system.h"
#include "platform/strings.h"

namespace aisle {

using namespace theme;

Ref<MissionSystem> BuildMissionPanels(SceneObject& leftColumn, const FinanceTuning& tuning) {
  const auto holder = ui::Node(leftColumn).Column(kGap).Named("Missions").IgnoreTouches();
  auto& missions = holder.Add<MissionSystem>();
  // The count's label is made empty and returned with the card, for the mission system to fill.
  // The goal also names the card, so that use has to come before the string is moved into the
  // paragraph.
  const auto panel = [&](std::string_view icon, std::string goal, std::string hint) {
    const auto card = holder.Plate().Named(goal).AsRow(1.5f * kGap).Padding({kPad, kGap}).Hidden();
    card.Medallion(icon, 5 * kGap, kWhite, kAccent);
    // The count stands beside the heading, so that the goal has the card's width: the column under the level is narrow.
    const auto words = card.Column(0).Grow();
    const auto heading = words.Row(kGap).AlignSelf(Align::Stretch);
    heading.Label(kCaption.In(kGoodOnGlass), "MISSION").Grow();
    const auto counter = heading.Label(kStrong.In(kWhite));
    words.Paragraph(kStrong.In(kWhite), std::move(goal));
    words.Paragraph(kCaption.In(kWhite.WithAlpha(0.75f)), std::move(hint));
    return std::pair<Ref<SceneObject>, Ref<Text>>{card.Object(), counter};
  };
  // Each panel names its goal as the tuning sets it.
  const auto many = [](int goal, std::string_view one, std::string_view several) {
    // A goal of 1 gives "a customer", so the card reads "Serve a customer"; a goal of 5 gives
    // "Serve 5 customers".
    return goal == 1 ? std::string(one) : Concat(goal, " ", several);
  };
  missions.m_CheckoutObjectiveGoal = tuning.checkoutGoal;
  std::tie(missions.m_CheckoutObjectiveCanvas, missions.m_CheckoutObjectiveCounter) =
      panel("point_of_sale", Concat("Serve ", many(tuning.checkoutGoal, "a customer", "customers")),
            "At a checkout");
  missions.m_LicenseObjectiveGoal = tuning.licenceGoal;
  std::tie(missions.m_LicenseObjectiveCanvas, missions.m_LicenseObjectiveCounter) =
      panel("verified", Concat("Buy ", many(tuning.licenceGoal, "a licence", "licences")), "In the Licences app");
  missions.m_ShelfObjectiveGoal = tuning.displayGoal;
  std::tie(missions.m_ShelfObjectiveCanvas, missions.m_ShelfObjectiveCounter) =
      panel("view_module", "Order a new display", "In the Market app");
  missions.m_SecitonObjectiveGoal = tuning.sectionGoal;
  std::tie(missions.m_SecitonObjectiveCanvas, missions.m_SecitonObjectiveCounter) =
      panel("open_with", Concat("Buy ", many(tuning.sectionGoal, "a section", "sections")), "In the Growth app");
  missions.m_CompletedObjectiveTextColor = kGoodOnGlass;
  missions.m_CompletedObjectiveLifetime = tuning.goalMetSeconds;
  // The reference becomes a Ref to the component on the holder; the scene owns it, not the caller.
  return missions;
}

}  // namespace aisle
