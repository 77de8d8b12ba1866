/*
 * Plays gallery chapters one after another with the photo folder set to the first argument. The
 * chapters are the registered ones plus the scenarios marked for the gallery, which are wrapped to
 * look the same. Further arguments narrow the run to the chapters they name.
 */
#include "playtest/driver/playtest.h"

namespace aisle::playtest {
namespace {

std::vector<GalleryChapter> AllChapters() {
  auto chapters = Register<GalleryChapter>::All();
  for (const Scenario& scenario : Register<Scenario>::All()) {
    if (scenario.inGallery) chapters.push_back({scenario.name, scenario.play});
  }
  return chapters;
}

void RunGallery(Playtest& playtest) {
  if (playtest.Arguments().empty()) return playtest.Fail("gallery takes the folder for the pictures");
  const auto chapters = AllChapters();
  const auto chosen = playtest.Arguments().subspan(1);
  for (const std::string& name : chosen) {
    if (std::ranges::count(chapters, name, &GalleryChapter::name) == 0) playtest.Fail("no chapter is named " + name);
  }

  Options& settings = playtest.Settings();
  settings.photoFolder = playtest.Arguments()[0];
  // A copy, since the setting is overwritten for each chapter: a kept folder "out" gives out/a and
  // then out/b, not out/a/b.
  const auto keptData = settings.dataFolder;
  for (const GalleryChapter& chapter : chapters) {
    if (!chosen.empty() && std::ranges::count(chosen, chapter.name) == 0) continue;
    if (!keptData.empty()) settings.dataFolder = keptData / chapter.name;
    playtest.Play(chapter.name, chapter.play);
  }
}

const Register<Command> kGallery({.name = "gallery",
                                  .arguments = "DIR [CHAPTER...]",
                                  .summary = "writes a PNG of every screen and of the main views",
                                  .run = RunGallery});

}  // namespace
}  // namespace aisle::playtest
