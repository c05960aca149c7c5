// Plates of the horizontally projecting plane with each plane kind after it.
#include "plates/elements.h"
#include "plates/plates.h"

namespace plates {

void Plate44() {}  // not drawn yet

void Plate45() {}  // not drawn yet

void Plate46() {}  // not drawn yet

void Plate47() {}  // not drawn yet

void Plate48() {}  // not drawn yet

}  // namespace plates
