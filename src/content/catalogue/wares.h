#pragma once

// The readers of what the store sells, in the order in which they must run.

namespace aisle {

struct Catalogue;

void ReadBoxes(Catalogue& catalogue);
void ReadProducts(Catalogue& catalogue);
/// The first licence is the one that a new game owns.
void ReadLicences(Catalogue& catalogue);
/// The displays and racks, after the products, whose slots they must hold.
void ReadFixtures(Catalogue& catalogue);

}  // namespace aisle
