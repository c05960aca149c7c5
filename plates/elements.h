// What the plates are written in: world points of window 2, the ground line of the 2-D panel
// and the palette roles.
#pragma once

#include "plates/picture.h"

namespace plates {

// World y of the ground line of the 2-D panel.
inline constexpr int kGround = picture::kGroundY;

struct WPoint {
    int x = 0, y = 0;
};

// Palette roles.
enum Palette : int {
    kConstruction1 = 1,  // near-white construction lines and arcs
    kLightBlue = 9,
    kPlaneGreen = 10,
    kLightCyan = 11,
    kPlaneRed = 12,
    kLineWhite = 13,  // the intersection line
    kYellow = 14,     // thin line over it, point marks, projectors
    kAuxGrey = 7,     // auxiliary lines
    kText = 15,
};

}  // namespace plates
