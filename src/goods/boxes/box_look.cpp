/*
 * Switches the shell and the open parts as opposites, skipping those that are not set.
 */
#include "goods/boxes/box_look.h"

#include "platform/rendering/renderer.h"

namespace aisle {

void BoxLook::ShowShut(bool shut) {
  m_Shut = shut;
  if (m_Shell) m_Shell->SetEnabled(shut);
  for (const auto& part : m_OpenParts) {
    if (part) part->SetEnabled(!shut);
  }
}

}  // namespace aisle
