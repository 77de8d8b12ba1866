#pragma once

#include <vector>

#include "platform/ui/canvas.h"

namespace aisle {

/// The run's enabled canvases.
class CanvasList {
 public:
  /// Where a canvas stands, kept beside the list: the store has thousands of labels, and a frame looks at each of
  /// them to find the few that it draws.
  struct Spot {
    Vec3 position{};
    Vec3 forward{};
    float drawDistance = 0;
    bool world = false;
    bool stale = true;  ///< Its object has moved since `position` and `forward` were read.
  };

  static CanvasList& Get();

  uint64_t NextBirth() { return ++m_Births; }
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  /// Its mode or draw distance changed.
  void Update(const Canvas& canvas);
  void Moved(const Canvas& canvas);

  /// In no particular order.
  const std::vector<Canvas*>& All() const { return m_Canvases; }
  /// One for each of `All`, in its order, brought up to date.
  const std::vector<Spot>& Spots();
  /// From back to front.
  std::vector<Canvas*> Overlays() const;

 private:
  Spot& SpotOf(const Canvas& canvas);

  std::vector<Canvas*> m_Canvases;
  std::vector<Spot> m_Spots;
  bool m_AnyStale = false;
  uint64_t m_Births = 0;
};

}  // namespace aisle
