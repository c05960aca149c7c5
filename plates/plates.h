// The plate procedures: each draws the fixed picture of one unordered pair of plane kinds,
// named after the smaller pair code.
#pragma once

namespace plates {

// With the oblique plane (oblique.cpp).
void Plate11();
void Plate12();
void Plate13();
void Plate14();
void Plate15();
void Plate16();
void Plate17();
void Plate18();

// With the plane parallel to the ground line (parallel.cpp).
void Plate22();
void Plate23();
void Plate24();
void Plate25();
void Plate26();
void Plate27();
void Plate28();

// With the vertically projecting plane (vproj.cpp).
void Plate33();
void Plate34();
void Plate35();
void Plate36();
void Plate37();
void Plate38();

// With the horizontally projecting plane (hproj.cpp).
void Plate44();
void Plate45();
void Plate46();
void Plate47();
void Plate48();

// With the horizontal and frontal planes (horfront.cpp).
void Plate55();
void Plate56();
void Plate57();
void Plate58();
void Plate66();

// With the profile and ground-line planes (profile.cpp).
void Plate67();
void Plate68();
void Plate77();
void Plate78();
void Plate88();

}  // namespace plates
