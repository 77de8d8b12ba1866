#pragma once

#include <cstdint>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/math.h"

namespace aisle {

/// A sound device. Without one, sources keep time and stay silent.
class AudioOutput {
 public:
  /// One sounding clip. 0 is none.
  using Voice = uint32_t;

  struct Settings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    std::optional<Vec3> position;  ///< As the listener sees it.
  };

  virtual ~AudioOutput() = default;

  /// The clip is ready. Gives 0 when no voice is free.
  virtual Voice Start(const AudioClipPtr& clip, const Settings& settings) = 0;
  virtual void Adjust(Voice voice, const Settings& settings) = 0;
  virtual bool Sounding(Voice voice) const = 0;
  /// Stops the voice and frees it.
  virtual void Release(Voice voice) = 0;
};

}  // namespace aisle
