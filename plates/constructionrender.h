// Draws the panel part of a construction (plates/construction.h) as the classroom draws it: the
// planes' traces in their colours, the auxiliary planes and lines in grey, projectors dotted, the
// projections of i near-white and wide, the points as small yellow marks, and every part outside
// the first quarter dashed. Labels and captions are placed by a later layer.
#pragma once

#include "delgraph/context.h"
#include "plates/construction.h"
#include "plates/view.h"

namespace plates {

// How the renderer draws, in world units: what a test or a label placer needs to agree with.
inline constexpr int kTraceWidth = 2;
inline constexpr int kLineWidth = 3;      // i`, i, i``: wider than the traces, as the plates draw i
inline constexpr double kDash = kDashLength;  // a hidden piece: dashes this long, kDashGap apart
inline constexpr double kPanelInset = 2;  // strokes keep this far inside the panel's edges
inline constexpr int kPointRadius = 2;

// Draws the elements of the first `upToStep` steps (all of them when negative) in the panel of
// `view`, clipped to it, over whatever the context holds. The context must have world window 2
// selected (plates::StartDrawing).
void RenderConstruction(delgraph::DrawingContext &dc, const Construction &c, const PanelView &view,
                        int upToStep = -1);

}  // namespace plates
