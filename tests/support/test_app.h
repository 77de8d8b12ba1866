#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"
#include "platform/scene.h"

namespace aisle {

/// A folder that lasts as long as this object.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "aisle-one-test-XXXXXX").string();
    m_Path = mkdtemp(pattern.data());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
  }

  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

/// A run with an empty scene and no backends. The test fails if it leaves an error line that it did not take.
class TestApp : public Referable {
 public:
  static constexpr float kFrame = 0.02f;

  explicit TestApp(std::filesystem::path dataFolder = {}, uint64_t seed = 1)
      : m_App(std::make_unique<Application>(
            AppOptions{.dataFolder = std::move(dataFolder),
                       .seed = seed,
                       .logWatcher = [this](LogLevel level, std::string_view line) {
                         (level == LogLevel::Error ? m_Errors : m_OtherLines).emplace_back(line);
                       }})) {}
  ~TestApp() override {
    m_App.reset();
    for (const auto& line : m_Errors) ADD_FAILURE() << "unexpected error line: " << line;
  }

  SceneObject& Add(std::string name, Vec3 position = {}) { return Scenes::Root().AddChild(std::move(name), position); }
  SceneObject& Build(const Builder& builder) { return Scenes::Root().Build("Test", builder); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) m_App->Step(kFrame);
  }
  void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }
  /// False when the time ran out first.
  bool RunUntil(const std::function<bool()>& done, float seconds = 30) {
    for (float left = seconds; left > 0 && !done(); left -= kFrame) Step();
    return done();
  }

  std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }
  /// How often an information or warning line was logged.
  int Logged(std::string_view line) const { return static_cast<int>(std::ranges::count(m_OtherLines, line)); }
  /// How many information or warning lines held that text.
  int LoggedContaining(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(m_OtherLines, [part](const std::string& line) {
      return line.find(part) != std::string::npos;
    }));
  }

 private:
  std::vector<std::string> m_Errors;
  std::vector<std::string> m_OtherLines;
  std::unique_ptr<Application> m_App;
};

/// `EXPECT_TRUE(Near(a, b))`
inline testing::AssertionResult Near(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  if (glm::distance(a, b) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Concat('(', a.x, ", ", a.y, ", ", a.z, ") is not near (", b.x, ", ", b.y, ", ",
                                               b.z, ')');
}

}  // namespace aisle
