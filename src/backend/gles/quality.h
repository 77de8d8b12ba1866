#pragma once

#include <array>

#include "platform/application.h"

namespace aisle::gles {

enum class Smoothing { None, EdgeFilter, Multisample };

struct Quality {
  Smoothing smoothing;
  float detail;  ///< Scales every distance at which something is simplified or dropped.
  /// Scales the distances at which a figure takes its coarser meshes: its own, since a figure costs as many triangles
  /// as a shelf of goods, and its far meshes keep its shape and colours.
  float figureDetail;
  bool coarseShadows;  ///< Contact shadows with fewer points around their soft edges.
  bool highlights;
  bool occlusionMaps;
  bool relief;  ///< Normal and height maps.
  bool sharpReflections;
};

inline constexpr std::array<Quality, Application::kQualityLevels> kQualities{{
    {.smoothing = Smoothing::None, .detail = 0.45f, .figureDetail = 0.25f, .coarseShadows = true},
    {.smoothing = Smoothing::EdgeFilter,
     .detail = 1,
     .figureDetail = 1,
     .highlights = true,
     .occlusionMaps = true,
     .sharpReflections = true},
    {.smoothing = Smoothing::Multisample,
     .detail = 1.8f,
     .figureDetail = 1.8f,
     .highlights = true,
     .occlusionMaps = true,
     .relief = true,
     .sharpReflections = true},
}};

}  // namespace aisle::gles
