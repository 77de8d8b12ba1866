#pragma once

#include "backend/gles/baker.h"

namespace aisle::gles {

/// Who is drawn into a picture: everything, or, for one that is kept for a long while, only what stays put, since it
/// would show a walking figure standing where it was.
enum class Cast { Everyone, StillThings };

/// Hands the baker every renderer that shows in the view, from near to far, at the detail that its distance needs.
void AddVisibleRenderers(const View& view, Baker& baker, Cast cast = Cast::Everyone);

}  // namespace aisle::gles
