// The plates, one for each unordered pair of plane kinds, as construction models named after
// the smaller pair code.
#pragma once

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
const PlateModel &Model22();
const PlateModel &Model23();
const PlateModel &Model24();
const PlateModel &Model25();
const PlateModel &Model26();
const PlateModel &Model27();
const PlateModel &Model28();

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
const PlateModel &Model68();
const PlateModel &Model77();
const PlateModel &Model78();
const PlateModel &Model88();

}  // namespace plates
