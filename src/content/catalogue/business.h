#pragma once

// The readers of what the management apps offer.

namespace aisle {

struct Catalogue;

void ReadLoans(Catalogue& catalogue);
/// Of the store and of the storage room.
void ReadSections(Catalogue& catalogue);
void ReadStaff(Catalogue& catalogue);

}  // namespace aisle
