#pragma once

#include <array>

#include "platform/application.h"

namespace aisle::gles {

enum class Smoothing { None, EdgeFilter, Multisample };

struct Quality {
  Smoothing smoothing;
  float detail;  ///< Scales every distance at which something is simplified or dropped.
  bool highlights;
  bool occlusionMaps;
  bool relief;  ///< Normal and height maps.
  bool sharpReflections;
};

inline constexpr std::array<Quality, Application::kQualityLevels> kQualities{{
    {.smoothing = Smoothing::None, .detail = 0.45f},
    {.smoothing = Smoothing::EdgeFilter,
     .detail = 1,
     .highlights = true,
     .occlusionMaps = true,
     .sharpReflections = true},
    {.smoothing = Smoothing::Multisample,
     .detail = 1.8f,
     .highlights = true,
     .occlusionMaps = true,
     .relief = true,
     .sharpReflections = true},
}};

}  // namespace aisle::gles
