// Plates of the vertically projecting plane with each plane kind after it.
#include "plates/elements.h"
#include "plates/plates.h"

namespace plates {

void Plate33() {}  // not drawn yet

void Plate34() {}  // not drawn yet

void Plate35() {}  // not drawn yet

void Plate36() {}  // not drawn yet

void Plate37() {}  // not drawn yet

void Plate38() {}  // not drawn yet

}  // namespace plates
