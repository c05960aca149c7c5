// The plates of the vertically projecting plane with the other kinds: one row per plate with its
// captions, labels, point-mark colours and what a teacher checks in it: each trace where it
// leaves the ground line and at what angle or height, i` over the vertical trace of the plane
// that stands square to V (or a point where i stands square to V itself), the points where the
// traces meet, the projections of i through them, the labels beside what they name and the 3-D
// view's planes and line of i. The plates are computed from their planes: each row's numbers are
// the values its planes were given.
#include <QtTest>

#include "familytest.h"
#include "planefacts.h"

using namespace planefacts;

namespace {

// i stands square to V: i` is the one point of i on the sheet's vertical half, marked at
// (x, height), and i runs square to the ground line below it.
QList<Fact> squareToV(double x, double height)
{
    return {{QStringLiteral("i` a point at x %1, %2 high").arg(x).arg(height),
             [=](const PlateDrawing &d) {
                 for (const Mark &m : d.marks)
                     if (m.palette == kWhite && Near(m.centre, QPointF(x, kGroundY - height), 2.0))
                         return projection(d, On::V).isEmpty();
                 return false;
             }},
            projectionAlong(On::H, {x, kGroundY}, 90,
                            QStringLiteral("i square to the ground line at x %1").arg(x))};
}

void addRows()
{
    // The 3-D view is the live scene seen through the picture's camera: its regions are the
    // planes cut to the first quarter and split along i, so a row checks their colours and that i
    // runs where they are split, not how many corners a region has. Every point a step cites is
    // labelled, so the label lists name the points too; a label is checked beside what it names,
    // never at a pixel.
    QTest::newRow("Plate33 two vertically projecting planes")
        << 33 << QStringList{"Interseccion de", "Proy.Vertical con", "Proy.Vertical"}
        << QStringList{"P`", "P", "Q`", "Q", "v`", "v", "i`", "i"} << QList<int>{14, 14, 13}
        << QList<Fact>{
               traceAt("P`", 50, 45),  traceUpright("P", 50),       traceAt("Q`", 180, 135),
               traceUpright("Q", 180), pointOn("v`", {"P`", "Q`"}), groundPointOf("v", "v`"),
               projector("v`", "v"),
               // v` stands up the narrow angle between the four lines through it.
               labelsBesideWhatTheyName(10, 30), view3d(),
           } + squareToV(115, 65);

    QTest::newRow("Plate34 horizontally projecting P, vertically projecting Q")
        << 34 << QStringList{"Interseccion de ", "Proy.Vertical con", "Proy. Horizontal"}
        << QStringList{"P`", "P", "Q`", "Q", "v`", "v", "h`", "h", "i`", "i"} << QList<int>{14, 14, 14, 14}
        << QList<Fact>{
               traceUpright("P`", 150),
               traceAt("P", 150, 45),
               traceAt("Q`", 50, 45),
               traceUpright("Q", 50),
               pointOn("v`", {"P`", "Q`"}),
               pointAt("v`", 150, 100),
               groundPointOf("v", "v`"),
               pointOn("h", {"P", "Q"}),
               pointAt("h", 50, -100),
               groundPointOf("h`", "h"),
               projectionThrough(On::V, {"v`", "h`"}),
               projectionThrough(On::H, {"v", "h"}),
               projectionAlong(On::V, {50, kGroundY}, 45, "i` over Q`"),
               projectionOver(On::V, "Q`"),
               projectionAlong(On::H, {150, kGroundY}, 45, "i over P"),
               projectionOver(On::H, "P"),
               projector("v`", "v"),
               projector("h`", "h"),
               labelsBesideWhatTheyName(),
               view3d(),
           };

    QTest::newRow("Plate35 vertically projecting P, horizontal plane")
        << 35 << QStringList{"Interseccion de", "Horizontal con", "Proy. Vertical"}
        << QStringList{"P`", "P", "Q`", "v`", "v", "i`", "i"} << QList<int>{14, 14, 13}
        << QList<Fact>{
               traceAt("P`", 60, 45), traceUpright("P", 60),       traceLevel("Q`", 55),
               noTrace("Q"),          pointOn("v`", {"P`", "Q`"}), groundPointOf("v", "v`"),
               projector("v`", "v"),  labelsBesideWhatTheyName(),  view3d(),
           } + squareToV(115, 55);

    QTest::newRow("Plate36 vertically projecting P, frontal Q")
        << 36 << QStringList{"Interseccion de", "Plano Frontal con", "Proy. Vertical"}
        << QStringList{"P`", "P", "Q", "h`", "h", "i`", "i"} << QList<int>{14, 14}
        << QList<Fact>{
               traceAt("P`", 45, 45),
               traceUpright("P", 45),
               traceLevel("Q", -72),
               noTrace("Q`"),
               pointOn("h", {"P", "Q"}),
               pointAt("h", 45, -72),
               groundPointOf("h`", "h"),
               // A frontal line: i` over P`, i over Q.
               projectionAlong(On::V, {45, kGroundY}, 45, "i` over P`"),
               projectionOver(On::V, "P`"),
               projectionAlong(On::H, {100, kGroundY + 72}, 0, "i over Q"),
               projectionOver(On::H, "Q"),
               projector("h`", "h"),
               labelsBesideWhatTheyName(),
               view3d(),
           };

    QTest::newRow("Plate37 profile P, vertically projecting Q")
        << 37 << QStringList{"Interseccion de ", "Proy.Vertical con", "Plano de Perfil"}
        << QStringList{"P`", "P", "Q`", "Q", "v`", "v", "i`", "i"} << QList<int>{14, 14, 13}
        << QList<Fact>{
               traceUpright("P`", 125), traceUpright("P", 125),      traceAt("Q`", 50, 45),
               traceUpright("Q", 50),   pointOn("v`", {"P`", "Q`"}), groundPointOf("v", "v`"),
               projector("v`", "v"),    labelsBesideWhatTheyName(),  view3d(),
           } + squareToV(125, 75);

    QTest::newRow("Plate38 vertically projecting P, Q through the ground line")
        << 38
        << QStringList{"Interseccion de", "p.q.pasa por l.t.", "con proy.Vertical"}
        // A horizontal plane R through Q's point b gives i's second point c. Before, a profile
        // view stood here, and v`=v=h=h` found no room for its label.
        << QStringList{"P`", "P",  "Q`", "Q",  "b`", "b",  "v`=h`", "v=h",
                       "R`", "r1", "r2", "c`", "c",  "i`", "i"}
        << QList<int>{14, 14, 14, 14, 14}
        << QList<Fact>{
               traceAt("P`", 40, 45),
               traceUpright("P", 40),
               // i leaves the ground line where P does: i` over P`, and i falls at 180 - 52.24
               // degrees, Q rising tan 37.76° = 0.775 per unit of depth.
               projectionAlong(On::V, {40, kGroundY}, 45, "i` over P`"),
               projectionOver(On::V, "P`"),
               projectionAlong(On::H, {40, kGroundY}, 127.76, "i from P's foot"),
               traceLevel("Q`", 0),
               traceLevel("Q", 0),
               projector("b`", "b"),
               pointAt("v`=v=h=h`", 40, 0),
               levelWith("c`", "b`"),
               projector("c`", "c"),
               projectionThrough(On::V, {"v`=v=h=h`", "c`"}),
               projectionThrough(On::H, {"v`=v=h=h`", "c"}),
               // v`=h` keeps clear of P and P` through the ground-line point, as far off it as
               // the engine lets such a label stand.
               labelsBesideWhatTheyName(10, 30),
               view3d(),
           };
}

}  // namespace

const familytest::Family familytest::kFamily{addRows, nullptr, dump};
