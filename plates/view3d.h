// The 3-D view of the background picture: where a point of space, given as the panel gives it
// (x along the ground line, depth in front of the vertical projection plane, height over the
// horizontal one, all in panel units), lands in the picture. Three mappings, kept apart because
// the plates' stored coordinates were placed with each and would move a pixel under another:
// - FlatView: the horizontal plane's quadrilateral between its ground and front edges, in
//   proportion along both; a point stands straight above its foot, as high as it would stand on
//   the vertical plane at that x. Lines of space bend slightly. The oblique, parallel and
//   horizontally projecting families.
// - WideningView: FlatView's floor, with heights that grow by a fifth from the ground edge to the
//   front edge, as things nearer the viewer do. The families placed through SpacePoint.
// - PerspectiveView: one perspective camera whose horizon is the top edge; straight lines of space
//   stay straight. The vertically projecting family.
#pragma once

#include "plates/elements.h"

namespace plates {

WPoint FlatView(double x, double depth, double height);
// FlatView with x given as the distance along the ground edge from its left end, in pixels.
WPoint FlatViewAlongEdge(double along, double depth, double height);
WPoint WideningView(double x, double depth, double height);
WPoint PerspectiveView(double x, double depth, double height);

}  // namespace plates
