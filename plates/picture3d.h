// The fixed picture's 3-D view of a plate: the live scene at rest, as the live view's first
// frame shows it, turned into the model's elements in world units, so that the picture and the
// live view are one drawing until the view is turned.
#pragma once

#include <QList>

#include "plates/model.h"

namespace plates {

struct PictureSpace {
    // The two planes cut to the first quarter, as Role::Region3d elements in their planes'
    // colours, in the order that paints them back to front: each plane in its halves either
    // side of i, the nearer half last.
    QList<Element> planes;
    // i in space: a wide near-white Role::Line3d, then a thin yellow one along it; empty when
    // the planes do not meet inside the quarter.
    QList<Element> line;
};

// The fixed 3-D view of P and Q: BuildLiveScene(P, Q) seen through PictureCamera().
PictureSpace PictureSpaceView(const Plane &P, const Plane &Q);

}  // namespace plates
