/*
 * Connects the advertising and service panels to the boot, menu and store scenes. The store's step
 * needs the HUD and the player in its parts, and it links a banner to the player's controller.
 */
#include "content/scenes/services_step.h"

#include "content/scenes/store/store_parts.h"
#include "content/screens/ads/ad_panels.h"
#include "core/menus/escape_menu_manager.h"
#include "platform/ui/canvas.h"
#include "player/controller/first_person_controller.h"
#include "services/ads/ad_placements.h"

namespace aisle {

void BuildBootServices(SceneObject& root) { BuildAppServices(root); }

void BuildMenuServices(SceneObject& root) { BuildMenuAds(root.AddChild("Menu ads")); }

void BuildStoreServices(SceneObject& root, StoreParts& parts) {
  // The search includes inactive objects, so a closed pause menu is found too. If there is none,
  // or it has no menu object, null is passed on.
  auto* pause = root.ComponentBelow<EscapeMenuManager>(Include::Inactive);
  BuildStoreAds(parts.hud.status->Object(), *parts.hud.rightColumn,
                pause && pause->m_Menu ? pause->m_Menu.Get() : nullptr);
  // The banner at the foot of the screen gives way while the player works a register.
  auto* body = parts.player.body->Get<FirstPersonController>();
  // Looked up after BuildStoreAds so that a banner added there under the status object is found.
  // Without a banner or a controller the link is left out.
  auto* banner = parts.hud.status->Object().ComponentBelow<ShowSmallBannerGamePlay>(Include::Inactive);
  if (body && banner) body->baner_small = banner->Object();
}

}  // namespace aisle
