#pragma once

#include "platform/scene/scene_object.h"

namespace aisle {

class PriceTag;

/// A price tag at a local pose of its parent, its printed face towards -Z, readable from a couple of metres; it is
/// `art::kPriceTagSize` large, centred on that point. Hand it to a display slot as `m_PriceTag`: it starts hidden, and
/// the slot shows and hides it.
Ref<PriceTag> BuildPriceTag(SceneObject& parent, Vec3 localPosition, Quat localRotation = {});

}  // namespace aisle
