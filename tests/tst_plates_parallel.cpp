// The plates of the plane parallel to the ground line: one row per plate with its captions,
// labels, point-mark colours and the geometry a teacher checks in it (the traces and their
// distances from the ground line, where the traces meet, the projections of i over the traces
// they lie on or level at the height and depth the profile view finds, and the 3-D view's planes
// and line of i). The plates are computed from their planes: each row's numbers are the values
// its planes were given, and the heights and depths of i follow from them.
#include <QtTest>

#include "familytest.h"
#include "planefacts.h"

using namespace planefacts;

namespace {

// i level in both projections: i` `height` above the ground line, i `depth` in front of it.
Fact levelLine(double height, double depth)
{
    const Fact v = projectionAlong(On::V, {100, kGroundY - height}, 0, {});
    const Fact h = projectionAlong(On::H, {100, kGroundY + depth}, 0, {});
    return {QStringLiteral("i` level %1 high, i level %2 deep").arg(height).arg(depth),
            [=](const PlateDrawing &d) { return v.holds(d) && h.holds(d); }};
}

void addRows()
{
    // The column of the pen a plate left set is gone: every element of a computed plate carries
    // its own pen, and the plate ends with its labels.
    // The 3-D view is the live scene seen through the picture's camera: its regions are the
    // planes cut to the first quarter and split along i, so a row checks their colours and that i
    // runs where they are split, not how many corners a region has. Every point a step cites is
    // labelled, so the label lists name the points too; a label is checked beside what it names,
    // never at a pixel.
    QTest::newRow("Plate22 two planes parallel to the ground line")
        << 22 << QStringList{"Interseccion de ", "Paralelo a l.t.con", "Paralelo a l.t."}
        << QStringList{"P`", "P", "Q`", "Q", "P``", "Q``", "i``", "c`", "c", "i`", "i"}
        << QList<int>{13, 14, 14}
        << QList<Fact>{
               traceLevel("P`", 89),
               traceLevel("P", -47),
               traceLevel("Q`", 41),
               traceLevel("Q", -99),
               // P: height 89 - 89/47 depth; Q: 41 - 41/99 depth; they meet 32.4 deep, 27.6 high.
               levelLine(27.57, 32.44),
               pointOn("i", {"P``", "Q``"}),
               levelWith("i", "c`"),
               projector("c`", "c"),
               projectionThrough(On::V, {"c`"}),
               projectionThrough(On::H, {"c"}),
               profileView(50, 1),
               labelsBesideWhatTheyName(),
               view3d(),
           };

    QTest::newRow("Plate23 vertically projecting plane")
        << 23 << QStringList{"Interseccion de", "Proy.Vertical con", "Paralelo a l.t."}
        << QStringList{"P`", "P", "Q`", "Q", "v`", "v", "h`", "h", "i`", "i"} << QList<int>{14, 14, 14, 14}
        << QList<Fact>{
               traceAt("P`", 50, 45),
               traceUpright("P", 50),
               traceLevel("Q`", 80),
               traceLevel("Q", -85),
               pointOn("v`", {"P`", "Q`"}),
               pointAt("v`", 130, 80),
               groundPointOf("v", "v`"),
               pointOn("h", {"P", "Q"}),
               pointAt("h", 50, -85),
               groundPointOf("h`", "h"),
               projectionThrough(On::V, {"v`", "h`"}),
               projectionAlong(On::V, {50, kGroundY}, 45, "i` over P`"),
               projectionOver(On::V, "P`"),
               projectionThrough(On::H, {"v", "h"}),
               projector("v`", "v"),
               projector("h`", "h"),
               labelsBesideWhatTheyName(),
               view3d(),
           };

    QTest::newRow("Plate24 horizontally projecting plane")
        << 24 << QStringList{"Interseccion de", "Proy. Horizontal", "y Paralelo a l.t."}
        << QStringList{"P`", "P", "Q`", "Q", "v`", "v", "h`", "h", "i`", "i"} << QList<int>{14, 14, 14, 14}
        << QList<Fact>{
               traceUpright("P`", 60),
               traceAt("P", 60, 135),
               traceLevel("Q`", 79),
               traceLevel("Q", -82),
               pointOn("v`", {"P`", "Q`"}),
               pointAt("v`", 60, 79),
               groundPointOf("v", "v`"),
               pointOn("h", {"P", "Q"}),
               pointAt("h", 142, -82),
               groundPointOf("h`", "h"),
               projectionThrough(On::V, {"v`", "h`"}),
               projectionThrough(On::H, {"v", "h"}),
               projectionAlong(On::H, {60, kGroundY}, 135, "i over P"),
               projectionOver(On::H, "P"),
               projector("v`", "v"),
               projector("h`", "h"),
               labelsBesideWhatTheyName(),
               view3d(),
           };

    QTest::newRow("Plate25 horizontal plane")
        << 25 << QStringList{"Intersección de", "Horizontal con ", "Paralelo a L.T."}
        << QStringList{"P`", "P", "Q`", "P``", "Q``", "i``", "c`", "c", "i`", "i"}
        << QList<int>{13, 14, 14}
        << QList<Fact>{
               traceLevel("P`", 94),
               traceLevel("P", -88),
               traceLevel("Q`", 42),
               noTrace("Q"),
               // P at height 42 is 88·52/94 = 48.7 deep.
               levelLine(42, 48.68),
               pointOn("i", {"P``", "Q``"}),
               levelWith("i", "c`"),
               projector("c`", "c"),
               projectionThrough(On::V, {"c`"}),
               projectionThrough(On::H, {"c"}),
               profileView(50, 1),
               labelsBesideWhatTheyName(),
               view3d(),
           };

    QTest::newRow("Plate26 frontal plane")
        << 26 << QStringList{"Interseccion de", "Plano Frontal con", "Paralelo a l.t."}
        << QStringList{"P`", "P", "Q", "P``", "Q``", "i``", "c`", "c", "i`", "i"}
        << QList<int>{13, 14, 14}
        << QList<Fact>{
               traceLevel("P`", 89),
               traceLevel("P", -96),
               traceLevel("Q", -54),
               noTrace("Q`"),
               // P at depth 54 is 89·42/96 = 38.9 high.
               levelLine(38.94, 54),
               pointOn("i", {"P``", "Q``"}),
               levelWith("i", "c`"),
               projector("c`", "c"),
               projectionThrough(On::V, {"c`"}),
               projectionThrough(On::H, {"c"}),
               profileView(50, 1),
               labelsBesideWhatTheyName(),
               view3d(),
           };

    QTest::newRow("Plate27 profile plane")
        << 27 << QStringList{"Interseccion de", "Plano de Perfil", "y Paralelo a l.t."}
        << QStringList{"P`", "P", "Q`", "Q", "v`", "v", "h`", "h", "i`", "i", "v``", "h``", "i``"}
        << QList<int>{14, 14, 14, 14, 14, 14}
        << QList<Fact>{
               traceLevel("P`", 90),
               traceLevel("P", -100),
               traceUpright("Q`", 116),
               traceUpright("Q", 116),
               pointOn("v`", {"P`", "Q`"}),
               pointAt("v`", 116, 90),
               pointOn("h", {"P", "Q"}),
               pointAt("h", 116, -100),
               projectionAlong(On::V, {116, kGroundY}, 90, "i` over Q`"),
               projectionOver(On::V, "Q`"),
               projectionAlong(On::H, {116, kGroundY}, 90, "i over Q"),
               projectionOver(On::H, "Q"),
               projector("v`", "v"),
               projector("h`", "h"),
               // The profile view stands on Q itself: h`` is h carried 100 to the right by its arc.
               pointAt("h``", 216, 0),
               projectionThrough(On::Profile, {"v``", "h``"}),
               profileView(116, 1),
               labelsBesideWhatTheyName(),
               view3d(),
           };

    QTest::newRow("Plate28 plane through the ground line")
        << 28 << QStringList{"Interseccion de", "p.q.pasa por l.t.", "y paralelo a l.t."}
        << QStringList{"P`", "P", "Q`", "Q", "b`", "b", "P``", "Q``", "i``", "c`", "c", "i`", "i"}
        << QList<int>{14, 14, 13, 14, 14}
        << QList<Fact>{
               traceLevel("P`", 87),
               traceLevel("P", -55),
               // Q rises tan 52.59° = 1.308 per unit of depth: it meets P 30.1 deep, 39.4 high.
               levelLine(39.37, 30.11),
               traceLevel("Q`", 0),
               traceLevel("Q", 0),
               projector("b`", "b"),
               pointOn("i", {"P``", "Q``"}),
               levelWith("i", "c`"),
               projector("c`", "c"),
               projectionThrough(On::V, {"c`"}),
               projectionThrough(On::H, {"c"}),
               profileView(50, 1),
               // i`` stands where P``, Q`` and i` cross, with P` above and the ground line below:
               // its label finds room 22 off, right of the crossing.
               labelsBesideWhatTheyName(10, 25),
               view3d(),
           };
}

}  // namespace

const familytest::Family familytest::kFamily{addRows, nullptr, dump};
