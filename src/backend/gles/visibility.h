#pragma once

#include "backend/gles/baker.h"

namespace aisle::gles {

/// Hands the baker every renderer that shows in the view, from near to far, at the detail that its distance needs.
void AddVisibleRenderers(const View& view, Baker& baker);

}  // namespace aisle::gles
