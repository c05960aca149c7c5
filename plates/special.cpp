// Plates of the horizontal, frontal, profile and ground-line planes among themselves.
#include "plates/elements.h"
#include "plates/plates.h"

namespace plates {

void Plate55() {}  // not drawn yet

void Plate56() {}  // not drawn yet

void Plate57() {}  // not drawn yet

void Plate58() {}  // not drawn yet

void Plate66() {}  // not drawn yet

void Plate67() {}  // not drawn yet

void Plate68() {}  // not drawn yet

void Plate77() {}  // not drawn yet

void Plate78() {}  // not drawn yet

void Plate88() {}  // not drawn yet

}  // namespace plates
