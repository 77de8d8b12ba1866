/*
 * Carries an indoor volume's local box into the world by its object's matrix.
 */
#include "platform/rendering/lighting.h"

#include "platform/scene/scene_object.h"

namespace aisle {

Bounds IndoorVolume::WorldBounds() const { return Bounds::Around(m_Centre, m_Size).Transformed(Object().Matrix()); }

}  // namespace aisle
