// Plates of the plane parallel to the ground line with each plane kind after it.
#include "plates/elements.h"
#include "plates/plates.h"

namespace plates {

void Plate22() {}  // not drawn yet

void Plate23() {}  // not drawn yet

void Plate24() {}  // not drawn yet

void Plate25() {}  // not drawn yet

void Plate26() {}  // not drawn yet

void Plate27() {}  // not drawn yet

void Plate28() {}  // not drawn yet

}  // namespace plates
