/*
 * Finds the live components of an object that implement a handler interface, and so tells whether
 * the object takes touches.
 */
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/pointer.h"

namespace aisle {

template <class Handler>
Component& AsComponent(Handler& handler) {
  // Casts across from the interface; a handler that is no Component makes this throw
  // std::bad_cast.
  return dynamic_cast<Component&>(handler);
}

/// The live components of one object that implement `Handler`.
template <class Handler>
std::vector<Ref<Handler>> LiveHandlers(const SceneObject& object) {
  auto handlers = object.Components<Handler>();
  std::erase_if(handlers, [](const Ref<Handler>& handler) { return !AsComponent(*handler).Live(); });
  return handlers;
}

inline bool TakesTouches(const SceneObject& object) {
  return !LiveHandlers<PointerHandler>(object).empty() || !LiveHandlers<DragHandler>(object).empty();
}

}  // namespace aisle
