// The plates' look for paper: the background picture drawn again as light outlines on white,
// and the colours that pens and fills take in place of the screen palette's. The models and
// their drawing stay the same; only what they are drawn over and in changes.
#pragma once

#include <QPainter>

#include "delgraph/delgraph.h"

namespace plateprint {

// The paper picture over the paint box (its top-left corner at the painter's origin, in the
// paint box's pixels): white ground, the 2-D panel and the caption box as light frames, the
// ground line dark, and the two projection planes of the 3-D view as light outlines. Drawn as
// vectors, so it stays sharp at any scale.
void PaintPaperPicture(QPainter *painter);

// Dark inks for pens and texts, from the palette the plate is drawn with: traces in a deep
// shade of their plane's colour, the line i and the texts black.
delgraph::PaletteRecord PaperInk(const delgraph::PaletteRecord &palette);
// Light tints of the same colours for the regions of the planes; entry 0, the ground the
// drawing is cleared to, is white.
delgraph::PaletteRecord PaperTint(const delgraph::PaletteRecord &palette);

}  // namespace plateprint
