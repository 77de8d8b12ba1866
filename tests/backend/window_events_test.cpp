/*
 * Feeds hand-made SDL events to TranslateEvent and checks the result: positions go from window
 * points to pixels with y turned to point up, and keys are mostly chosen by where they sit on the
 * keyboard.
 */
#include "backend/sdl/events.h"
#include "support/test_app.h"

namespace aisle {
namespace {

const WindowSize kDenseWindow{.points = {800, 400}, .pixels = {1600, 800}};

TEST(WindowEvents, PointsBecomePixelsFromTheBottomLeft) {
  const SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = -1, .x = 0.25f, .y = 0.25f}};
  const auto finger = std::get<FingerEvent>(TranslateEvent(touch, kDenseWindow).value());
  // Touches come as fractions from the top: 0.25 * 1600 = 400 and 0.75 * 800 = 600.
  EXPECT_EQ(finger.position, Vec2(400, 600));
  EXPECT_GE(finger.finger, 0);

  const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 399, .xrel = 3, .yrel = 4}};
  const auto move = std::get<MouseMoveEvent>(TranslateEvent(motion, kDenseWindow).value());
  // Row 399 is the last of 400, so it becomes 0.
  EXPECT_EQ(move.position, Vec2(20, 0));
  EXPECT_EQ(move.delta, Vec2(6, -8));
}

TEST(WindowEvents, KeysGoByPlaceAndDecimalSignsByMeaning) {
  // The first case goes by scancode, the second by the comma it types.
  const std::pair<SDL_Keysym, Key> cases[] = {
      {{SDL_SCANCODE_W, SDLK_z}, Key::W},          {{SDL_SCANCODE_M, SDLK_COMMA}, Key::Comma},
      {{SDL_SCANCODE_9, SDLK_9}, Key::Digit9},     {{SDL_SCANCODE_0, SDLK_0}, Key::Digit0},
      {{SDL_SCANCODE_KP_1, SDLK_KP_1}, Key::Keypad1}, {{SDL_SCANCODE_F7, SDLK_F7}, Key::Other},
  };
  for (const auto& [symbol, key] : cases) {
    const SDL_Event press{.key = {.type = SDL_KEYDOWN, .keysym = symbol}};
    EXPECT_EQ(std::get<KeyEvent>(TranslateEvent(press, kDenseWindow).value()).key, key) << symbol.scancode;
  }
}

}  // namespace
}  // namespace aisle
