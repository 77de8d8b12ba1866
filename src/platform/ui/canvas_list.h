#pragma once

#include <vector>

#include "platform/ui/canvas.h"

namespace aisle {

/// The run's enabled canvases.
class CanvasList {
 public:
  static CanvasList& Get();

  uint64_t NextBirth() { return ++m_Births; }
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  /// In no particular order.
  const std::vector<Canvas*>& All() const { return m_Canvases; }
  /// From back to front.
  std::vector<Canvas*> Overlays() const;

 private:
  std::vector<Canvas*> m_Canvases;
  uint64_t m_Births = 0;
};

}  // namespace aisle
