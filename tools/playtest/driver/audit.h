#pragma once

#include <memory>
#include <optional>

#include "platform/ref.h"
#include "platform/strings.h"

namespace aisle::playtest {

/// Watches a whole story, across scene changes and restarts. It reads the game and never acts on it.
class Audit : public Referable {
 public:
  /// Seconds between two checks; 0 is every frame.
  virtual float Interval() const { return 0.5f; }
  /// Between frames, in whatever scene is running; also before each shutdown.
  virtual void Check() = 0;
  /// A new scene has woken, and has not started yet: the moment to subscribe to its events.
  virtual void OnSceneLoaded() {}
  /// The application is about to be shut down.
  virtual void OnShutdown() {}

  const std::optional<std::string>& Violation() const { return m_Violation; }

 protected:
  /// The story fails at the end of the frame, so this is safe to call from a listener.
  template <class... Pieces>
  void Require(bool holds, const Pieces&... whatIsWrong) {
    if (!holds && !m_Violation) m_Violation = Concat(whatIsWrong...);
  }

 private:
  std::optional<std::string> m_Violation;
};

template <class T>
std::unique_ptr<Audit> MakeAudit() {
  return std::make_unique<T>();
}

}  // namespace aisle::playtest
