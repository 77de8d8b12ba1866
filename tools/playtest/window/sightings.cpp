/*
 * Records where a rehearsed story's buttons are and how they look, then finds them again in
 * pictures of the real window. Recording must begin before the first tap, because sightings come
 * from the driver's callback, and a tap's own sighting is the newest entry in the shared vector.
 * Pixels are compared in place, so both windows need the same size.
 */
#include "playtest/window/sightings.h"

#include <fstream>

#include "platform/rendering/graphics.h"
#include "platform/strings.h"
#include "playtest/driver/log_watch.h"

namespace aisle::playtest {

float Difference(const Bitmap& a, const Bitmap& b, Vec2i from, Vec2i to) {
  constexpr int kNoticeable = 30;
  from = glm::max(from, Vec2i(0));
  to = glm::min(to, kWindowSize);
  int differing = 0;
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const Color32 p = a.At(x, y), q = b.At(x, y);
      // The channels' differences are summed: 10 + 10 + 10 makes 30 and still passes as equal,
      // while 31 counts.
      differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > kNoticeable;
    }
  }
  return static_cast<float>(differing) / static_cast<float>((to.x - from.x) * (to.y - from.y));
}

bool Shows(const Bitmap& picture, const Sighting& button) {
  // Away from the edges the area is 80 by 24, or 1920 pixels: 76 differing ones still match, 77 do
  // not.
  return Difference(picture, button.picture, button.point - kSurroundings, button.point + kSurroundings) < kSame;
}

void Click(const Desktop& desktop, const Sighting& button) {
  desktop.Do(Concat("mousemove ", button.point.x, ' ', button.point.y, " click 1"));
}

std::shared_ptr<std::vector<Sighting>> RecordSightings(Driver& play) {
  auto seen = std::make_shared<std::vector<Sighting>>();
  // A story that starts the game again draws in each start.
  play.onReached.Add(&play, [seen, &play](const std::string& name, Vec2 point) {
    play.Expect(play.GetGame().StartDrawing(), "frames can be drawn");
    // The reported point has y counted from the bottom, so it is flipped here.
    seen->push_back({name, {point.x, kWindowSize.y - point.y}, App().Find<Graphics>()->Capture()});
  });
  return seen;
}

Sighting TapAndSight(Driver& play, const std::vector<Sighting>& seen, std::string_view caption) {
  play.Wait(1);  // Whatever fades in has done so.
  play.TapText(caption);
  return seen.back();
}

std::string FirstErrorLine(const std::filesystem::path& output) {
  std::ifstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("error: ") && !line.ends_with(kNewGameLine)) return line;
  }
  return {};
}

}  // namespace aisle::playtest
