#pragma once

namespace aisle {

struct Catalogue;

/// The pieces of furniture that only decorate, after those of the other kinds.
void ReadDecorativePieces(Catalogue& catalogue);

}  // namespace aisle
