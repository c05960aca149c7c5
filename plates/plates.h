// The catalogue's plates, one for each unordered pair of plane kinds, under the smaller pair
// code, each computed from its two planes (plates/catalogueplates.cpp).
#pragma once

#include "plates/platebuild.h"

namespace plates {

// The plate of a catalogue code, for the catalogue's table.
template <int Code>
const PlateModel &CatalogueModel()
{
    return *CataloguePlate(Code);
}

}  // namespace plates
