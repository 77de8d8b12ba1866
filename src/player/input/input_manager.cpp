/*
 * Merges the input sources into shared state: movement offers are settled frame by frame, and each
 * button call raises an event and sets a flag.
 */
#include "player/input/input_manager.h"

#include "core/layers.h"
#include "platform/application.h"

namespace aisle {

InputManager* InputManager::FindTagged() {
  const SceneObject* object = Scenes::FindWithTag(tags::kInputManager);
  return object ? object->Get<InputManager>() : nullptr;
}

void InputManager::OfferMove(Vec2 move) {
  // The first offer in a frame always replaces the last frame's value, even with zero; later ones
  // count only if they are not zero. A stick at (1, 0) followed by idle keys stays (1, 0). An
  // offer of (1, 1) is cut to about (0.71, 0.71).
  const bool first = std::exchange(m_MoveFrame, Time::Frame()) != Time::Frame();
  if (first || move != Vec2()) moveInput = glm::length(move) > 1 ? Normalized(move) : move;
}

void InputManager::Switch(const Event<>& event, bool& flag, bool down) {
  // Listeners run before the flag changes, so they still read its old value.
  event();
  flag = down;
}

EventManager& EventManager::Get() { return App().State<EventManager>(); }

}  // namespace aisle
