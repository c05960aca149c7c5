// Plates of the frontal, profile and ground-line planes with the profile and ground-line planes.
#include "plates/elements.h"
#include "plates/plates.h"

namespace plates {

void Plate67() {}  // not drawn yet

void Plate68() {}  // not drawn yet

void Plate77() {}  // not drawn yet

void Plate78() {}  // not drawn yet

void Plate88() {}  // not drawn yet

}  // namespace plates
