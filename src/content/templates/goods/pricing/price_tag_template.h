#pragma once

#include "platform/scene/scene_object.h"

namespace aisle {

class PriceTag;

/// A price tag at a local pose of its parent, its printed face towards -Z, readable from across an aisle; it is
/// `art::kPriceTagSize` large, centred on that point. `lean` tilts the card back, face up, by that many degrees, as a
/// holder on a low rail does; its collider stays upright, so that it takes no more of the aim at the slot above it. Hand
/// it to a display slot as `m_PriceTag`: it starts hidden, and the slot shows and hides it.
Ref<PriceTag> BuildPriceTag(SceneObject& parent, Vec3 localPosition, Quat localRotation = {}, float lean = 0);

}  // namespace aisle
