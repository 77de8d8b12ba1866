#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input.h"

namespace aisle {

/// A window's size in the points that the mouse counts in, and in pixels; they differ on a dense display.
struct WindowSize {
  Vec2 points{1};
  Vec2 pixels{1};
};

/// Nothing for an event that is not input.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, WindowSize size);

}  // namespace aisle
