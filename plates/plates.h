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
const PlateModel &Model23();
const PlateModel &Model24();
const PlateModel &Model25();
const PlateModel &Model26();
const PlateModel &Model27();
void Plate28(delgraph::DrawingContext &dc);

// With the vertically projecting plane (vproj.cpp).
const PlateModel &Model33();
const PlateModel &Model34();
const PlateModel &Model35();
const PlateModel &Model36();
const PlateModel &Model37();
const PlateModel &Model38();

// With the horizontally projecting plane (hproj.cpp).
const PlateModel &Model44();
const PlateModel &Model45();
const PlateModel &Model46();
const PlateModel &Model47();
const PlateModel &Model48();

// With the horizontal and frontal planes (horfront.cpp).
const PlateModel &Model55();
const PlateModel &Model56();
const PlateModel &Model57();
const PlateModel &Model58();
const PlateModel &Model66();

// With the profile and ground-line planes (profile.cpp).
const PlateModel &Model67();
void Plate68(delgraph::DrawingContext &dc);
void Plate77(delgraph::DrawingContext &dc);
void Plate78(delgraph::DrawingContext &dc);
void Plate88(delgraph::DrawingContext &dc);

}  // namespace plates
