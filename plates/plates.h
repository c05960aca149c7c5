// The plates, one for each unordered pair of plane kinds, named after the smaller pair code:
// construction models (ModelNN), or procedures that still draw their plate (PlateNN).
#pragma once

#include "delgraph/context.h"

namespace plates {

// With the oblique plane (oblique.cpp).
struct PlateModel;
const PlateModel &Model11();
const PlateModel &Model12();
const PlateModel &Model13();
const PlateModel &Model14();
const PlateModel &Model15();
const PlateModel &Model16();
const PlateModel &Model17();
const PlateModel &Model18();

// With the plane parallel to the ground line (parallel.cpp).
void Plate22(delgraph::DrawingContext &dc);
void Plate23(delgraph::DrawingContext &dc);
void Plate24(delgraph::DrawingContext &dc);
void Plate25(delgraph::DrawingContext &dc);
void Plate26(delgraph::DrawingContext &dc);
void Plate27(delgraph::DrawingContext &dc);
void Plate28(delgraph::DrawingContext &dc);

// With the vertically projecting plane (vproj.cpp).
void Plate33(delgraph::DrawingContext &dc);
void Plate34(delgraph::DrawingContext &dc);
void Plate35(delgraph::DrawingContext &dc);
void Plate36(delgraph::DrawingContext &dc);
void Plate37(delgraph::DrawingContext &dc);
void Plate38(delgraph::DrawingContext &dc);

// With the horizontally projecting plane (hproj.cpp).
void Plate44(delgraph::DrawingContext &dc);
void Plate45(delgraph::DrawingContext &dc);
void Plate46(delgraph::DrawingContext &dc);
void Plate47(delgraph::DrawingContext &dc);
void Plate48(delgraph::DrawingContext &dc);

// With the horizontal and frontal planes (horfront.cpp).
const PlateModel &Model55();
const PlateModel &Model56();
const PlateModel &Model57();
const PlateModel &Model58();
const PlateModel &Model66();

// With the profile and ground-line planes (profile.cpp).
void Plate67(delgraph::DrawingContext &dc);
void Plate68(delgraph::DrawingContext &dc);
void Plate77(delgraph::DrawingContext &dc);
void Plate78(delgraph::DrawingContext &dc);
void Plate88(delgraph::DrawingContext &dc);

}  // namespace plates
