// Plates of the horizontal and frontal planes with the planes after them.
#include "plates/elements.h"
#include "plates/plates.h"

namespace plates {

void Plate55() {}  // not drawn yet

void Plate56() {}  // not drawn yet

void Plate57() {}  // not drawn yet

void Plate58() {}  // not drawn yet

void Plate66() {}  // not drawn yet

}  // namespace plates
