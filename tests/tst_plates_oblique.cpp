// The plates of the oblique plane with the plane parallel to the ground line, the vertically
// and horizontally projecting planes, the horizontal, frontal and profile planes and the plane
// through the ground line, read as data: their texts, their marks, where their traces leave the
// ground line and at what angle, the points where the traces meet, the projections of i through
// them, the labels beside what they name and the 3-D view's planes and line of i. The plates are
// computed from their planes: each row's numbers are the values its planes were given.
#include <QtTest>

#include "familytest.h"
#include "planefacts.h"

using namespace planefacts;

namespace {

void addRows()
{
    // The 3-D view is the live scene seen through the picture's camera: its regions are the
    // planes cut to the first quarter and split along i, so a row checks their colours and that i
    // runs where they are split, not how many corners a region has. Every point a step cites is
    // labelled, so the label lists name the points too; a label is checked beside what it names,
    // never at a pixel.
    QTest::newRow("Plate12 with the plane parallel to the ground line")
        << 12 << QStringList{"Interseccion de", "Plano Oblicuo con", "Paralelo a l.t."}
        << QStringList{"P`", "P", "Q`", "Q", "v`", "v", "h`", "h", "i`", "i"} << QList<int>{14, 14, 14, 14}
        << QList<Fact>{
               traceLevel("P`", 81),
               traceLevel("P", -85),
               traceAt("Q`", 39, 34.7),
               traceAt("Q", 39, 180 - 62.63),
               pointOn("v`", {"P`", "Q`"}),
               pointAt("v`", 156, 81),
               groundPointOf("v", "v`"),
               pointOn("h", {"P", "Q"}),
               pointAt("h", 83, -85),
               groundPointOf("h`", "h"),
               projectionThrough(On::V, {"v`", "h`"}),
               projectionThrough(On::H, {"v", "h"}),
               projector("v`", "v"),
               projector("h`", "h"),
               labelsBesideWhatTheyName(),
               view3d(),
           };

    QTest::newRow("Plate13 with the vertically projecting plane")
        << 13 << QStringList{"Interseccion de ", "Plano Oblicuo con", "Proy. Vertical"}
        << QStringList{"P`", "P", "Q`", "Q", "v`", "v", "h`", "h", "i`", "i"} << QList<int>{14, 14, 14, 14}
        << QList<Fact>{
               traceAt("P`", 50, 45),
               traceUpright("P", 50),
               traceAt("Q`", 184, 135),
               traceAt("Q", 184, 180 - 143.27),
               pointOn("v`", {"P`", "Q`"}),
               pointAt("v`", 117, 67),
               groundPointOf("v", "v`"),
               pointOn("h", {"P", "Q"}),
               pointAt("h", 50, -100),
               groundPointOf("h`", "h"),
               // The plane stands square to V: i` lies over P`.
               projectionThrough(On::V, {"v`", "h`"}),
               projectionAlong(On::V, {50, kGroundY}, 45, "i` over P`"),
               projectionOver(On::V, "P`"),
               projectionThrough(On::H, {"v", "h"}),
               projector("v`", "v"),
               projector("h`", "h"),
               labelsBesideWhatTheyName(),
               view3d(),
           };

    QTest::newRow("Plate14 with the horizontally projecting plane")
        << 14 << QStringList{"Interseccion de", "Plano Oblicuo con", "Proy. Horizontal"}
        << QStringList{"P`", "P", "Q`", "Q", "v`", "v", "h`", "h", "i`", "i"} << QList<int>{14, 14, 14, 14}
        << QList<Fact>{
               traceAt("P`", 45, 45),
               traceAt("P", 45, 180 - 63.1),
               traceUpright("Q`", 149),
               traceAt("Q", 149, 45),
               pointOn("v`", {"P`", "Q`"}),
               pointAt("v`", 149, 104),
               groundPointOf("v", "v`"),
               pointOn("h", {"P", "Q"}),
               pointAt("h", 80, -69),
               groundPointOf("h`", "h"),
               projectionThrough(On::V, {"v`", "h`"}),
               projectionThrough(On::H, {"v", "h"}),
               // The plane stands square to H: i lies over Q.
               projectionAlong(On::H, {149, kGroundY}, 45, "i over Q"),
               projectionOver(On::H, "Q"),
               projector("v`", "v"),
               projector("h`", "h"),
               {"the caption lines come before the labels",
                [](const PlateDrawing &d) {
                    return d.texts.size() > 3 && d.texts[0].caption && d.texts[1].caption &&
                           d.texts[2].caption && !d.texts[3].caption;
                }},
               labelsBesideWhatTheyName(),
               view3d(),
           };

    QTest::newRow("Plate15 with the horizontal plane")
        << 15 << QStringList{"Intersección de ", "Horizontal con", "Plano Oblicuo"}
        << QStringList{"P`", "P", "Q`", "v`", "v", "i`", "i"} << QList<int>{14, 14}
        << QList<Fact>{
               traceAt("P`", 58, 45),
               traceAt("P", 58, 135),
               traceLevel("Q`", 49),
               noTrace("Q"),
               pointOn("v`", {"P`", "Q`"}),
               pointAt("v`", 107, 49),
               groundPointOf("v", "v`"),
               // A horizontal line: i` over Q`, i parallel to P through v.
               projectionAlong(On::V, {100, kGroundY - 49}, 0, "i` over Q`"),
               projectionOver(On::V, "Q`"),
               projectionAlong(On::H, {107, kGroundY}, 135, "i through v parallel to P"),
               projector("v`", "v"),
               labelsBesideWhatTheyName(),
               view3d(),
           };

    QTest::newRow("Plate16 with the frontal plane")
        << 16 << QStringList{"Interseccion de", "Plano Oblicuo ", "con Frontal"}
        << QStringList{"P`", "P", "Q", "h`", "h", "i`", "i"} << QList<int>{14, 14}
        << QList<Fact>{
               traceAt("P`", 57, 45),
               traceAt("P", 57, 135),
               traceLevel("Q", -49),
               noTrace("Q`"),
               pointOn("h", {"P", "Q"}),
               pointAt("h", 106, -49),
               groundPointOf("h`", "h"),
               // A frontal line: i over Q, i` parallel to P` through h`.
               projectionAlong(On::H, {100, kGroundY + 49}, 0, "i over Q"),
               projectionOver(On::H, "Q"),
               projectionAlong(On::V, {106, kGroundY}, 45, "i` through h` parallel to P`"),
               projector("h`", "h"),
               labelsBesideWhatTheyName(),
               view3d(),
           };

    QTest::newRow("Plate17 with the profile plane")
        << 17 << QStringList{"Interseccion de", "Plano Oblicuo con", "Plano de Perfil"}
        << QStringList{"P`", "P", "Q`", "Q", "v`", "v", "h`", "h", "i`", "i", "v``", "h``", "i``"}
        << QList<int>{14, 14, 14, 14, 14, 14}
        << QList<Fact>{
               traceAt("P`", 45, 45),
               traceAt("P", 45, 135),
               traceUpright("Q`", 133),
               traceUpright("Q", 133),
               pointOn("v`", {"P`", "Q`"}),
               pointAt("v`", 133, 88),
               pointOn("h", {"P", "Q"}),
               pointAt("h", 133, -88),
               // A profile line: both projections over Q's traces.
               projectionAlong(On::V, {133, kGroundY}, 90, "i` over Q`"),
               projectionOver(On::V, "Q`"),
               projectionAlong(On::H, {133, kGroundY}, 90, "i over Q"),
               projectionOver(On::H, "Q"),
               projector("v`", "v"),
               projector("h`", "h"),
               // The profile view stands on Q itself: h`` is h carried 88 to the left by its arc.
               pointAt("h``", 45, 0),
               projectionThrough(On::Profile, {"v``", "h``"}),
               profileView(133, -1),
               // v`` shares the top of the profile view with v` and i`: its label stands off it.
               labelsBesideWhatTheyName(10, 26),
               view3d(),
           };

    QTest::newRow("Plate18 with the plane through the ground line")
        << 18
        << QStringList{"Interseccion de", "p. que pasa por ", "l.t. con oblicuo"}
        // A frontal plane R through Q's point b gives i's second point c. Before, a profile view
        // stood here, and c``, c` and c found no room in it.
        << QStringList{"P`", "P",   "Q`",  "Q",  "b`", "b",  "v`=h`", "v=h",
                       "R",  "r1`", "r2`", "c`", "c",  "i`", "i"}
        << QList<int>{14, 14, 14, 14, 14}
        << QList<Fact>{
               traceAt("P`", 62, 45),
               traceAt("P", 62, 135),
               traceLevel("Q`", 0),
               traceLevel("Q", 0),
               projector("b`", "b"),
               pointAt("v`=v=h=h`", 62, 0),
               levelWith("c", "b"),
               projector("c`", "c"),
               projectionThrough(On::V, {"v`=v=h=h`", "c`"}),
               projectionThrough(On::H, {"v`=v=h=h`", "c"}),
               // v`=h` and v=h keep clear of the five lines through the ground-line point, as far
               // off it as the engine lets such a label stand.
               labelsBesideWhatTheyName(10, 30),
               view3d(),
           };
}

}  // namespace

const familytest::Family familytest::kFamily{addRows, nullptr, dump};
