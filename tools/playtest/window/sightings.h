#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "playtest/driver/driver.h"
#include "playtest/window/desktop.h"

namespace aisle::playtest {

/// As the program opens it.
inline const Vec2i kWindowSize = GameOptions().size;
/// Pixels to each side of a button's middle by which it is recognised.
inline constexpr Vec2i kSurroundings{40, 12};
/// A share of the pixels below which two pictures are the same.
inline constexpr float kSame = 0.04f;

/// A button of the real window, as a rehearsal in this program saw it.
struct Sighting {
  std::string name;
  Vec2i point;  ///< From the top left.
  Bitmap picture;
};

/// The share of an area's pixels that clearly differ.
float Difference(const Bitmap& a, const Bitmap& b, Vec2i from = {}, Vec2i to = kWindowSize);
/// Whether the picture shows the button as it was seen.
bool Shows(const Bitmap& picture, const Sighting& button);
void Click(const Desktop& desktop, const Sighting& button);

/// From now on, every button that the story reaches, with the window's picture then.
std::shared_ptr<std::vector<Sighting>> RecordSightings(Driver& play);
/// Taps the caption, once whatever fades in has done so, and gives its sighting.
Sighting TapAndSight(Driver& play, const std::vector<Sighting>& seen, std::string_view caption);

/// The first error line that a run of the program wrote, but the one every new game writes; empty when none.
std::string FirstErrorLine(const std::filesystem::path& output);

}  // namespace aisle::playtest
