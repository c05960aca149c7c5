// The world windows' pure arithmetic. The windows themselves, the world-to-pixel mapping and the
// line, text and dotted-arc routines that draw in world coordinates belong to DrawingContext.
#pragma once

namespace delgraph {

double DegToRad(double degrees);

}  // namespace delgraph
