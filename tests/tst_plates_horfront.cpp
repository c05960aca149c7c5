// The plates of the horizontal and frontal planes with the planes after them: each plate's
// captions, labels and point marks, and the geometry a teacher checks on it (where the traces
// lie for the planes' heights and depths, the projections of i over the traces they coincide
// with, the 3-D regions, and the profile view whose arcs carry a depth over to the ground line
// and back).
#include <QtTest>

#include "familytest.h"
#include "familyfacts.h"

using namespace familyfacts;

namespace {

using Facts = QList<Fact>;

Facts with(Facts facts)
{
    return shared() + Facts{captionsFirst()} + facts;
}

// A region of a plane parallel to the vertical plane, seen as the picture shows it: two
// upright sides.
bool uprightSides(const Region &r)
{
    const QList<QPointF> c = r.points.mid(0, r.points.size() - 1);
    int upright = 0;
    for (int i = 0; i < c.size(); ++i)
        upright += SameX(c[i], c[(i + 1) % c.size()]) && !SameY(c[i], c[(i + 1) % c.size()]);
    return upright == 2;
}

// Nothing of the panel on one side of the ground line.
Fact nothingBeyond(bool below)
{
    return {below ? "nothing drawn below the ground line" : "nothing drawn above the ground line",
            [below](Drawing d) {
                for (const Line &l : d.lines)
                    if (LineInPanel(l) && (below ? BottomY(l) > kGroundY + 1 : TopY(l) < kGroundY - 1))
                        return false;
                return true;
            }};
}

// i` and i over the traces they coincide with (i parallel to the ground line where no
// horizontal trace is given), through the points carried back.
Fact iOver(const QString &vTrace, const QString &hTrace = {})
{
    return {"i` over " + vTrace + " through c`, i " + (hTrace.isEmpty() ? "parallel" : "over " + hTrace) +
                " through c, both across the panel",
            [=](Drawing d) {
                const auto iv = joined(projections(d, On::V)), ih = joined(projections(d, On::H));
                const auto v = trace(d, vTrace.left(1), On::V);
                const auto h = hTrace.isEmpty() ? ih : trace(d, hTrace.left(1), On::H);
                const auto c = point(d, "c`"), ch = point(d, "c");
                return iv && ih && v && h && c && ch && LiesOn(*iv, *v, 1) && LiesOn(*ih, *h, 1) &&
                       ParallelToGround(*ih, 0.3) &&
                       OnLine(c->centre, *iv, 1) && OnLine(ch->centre, *ih, 1) && Length(*iv) > 170 &&
                       std::fabs(LeftX(*iv) - LeftX(*ih)) <= 1 && std::fabs(RightX(*iv) - RightX(*ih)) <= 1;
            }};
}

void addRows()
{
    const QString de = "Interseccion de";
    // P is the higher plane and red, Q the lower and green, as on every plate now.
    QTest::newRow("Plate55 two horizontal planes")
        << 55 << QStringList{"Son paralelos"} << QStringList{"P`", "Q`"} << QList<int>{}
        << with({
               horizontal("P", kRed, 95),
               horizontal("Q", kGreen, 45),
               noIntersection(),
               nothingBeyond(true),
               splitAlongI(1, 1),
               {"in the 3-D view P lies over Q: each corner of P straight above Q's",
                [](Drawing d) {
                    const QList<Region> p = regionsOf(d, "P"), q = regionsOf(d, "Q");
                    if (p.size() != 1 || q.size() != 1 || p[0].points.size() != q[0].points.size()) return false;
                    for (int i = 0; i < p[0].points.size(); ++i)
                        if (!SameX(p[0].points[i], q[0].points[i]) || p[0].points[i].y() > q[0].points[i].y() - 30)
                            return false;
                    return true;
                }},
           });
    // P is the frontal plane nearer the vertical plane, Q the one in front.
    QTest::newRow("Plate66 two frontal planes")
        << 66 << QStringList{"Son Paralelos"} << QStringList{"P", "Q"} << QList<int>{}
        << with({
               frontal("P", kRed, 40),
               frontal("Q", kGreen, 90),
               noIntersection(),
               nothingBeyond(false),
               splitAlongI(1, 1),
               {"in the 3-D view both upright, Q moved forward: each corner right of and below P's",
                [](Drawing d) {
                    const QList<Region> p = regionsOf(d, "P"), q = regionsOf(d, "Q");
                    if (p.size() != 1 || q.size() != 1 || p[0].points.size() != q[0].points.size() ||
                        !uprightSides(p[0]) || !uprightSides(q[0]))
                        return false;
                    for (int i = 0; i < p[0].points.size(); ++i)
                        if (q[0].points[i].x() < p[0].points[i].x() + 10 || q[0].points[i].y() <= p[0].points[i].y())
                            return false;
                    return true;
                }},
           });
    // i, parallel to the ground line, is found in a profile view at x 50: i`` where P`` and Q``
    // cross, carried back to c` and c.
    QTest::newRow("Plate56 horizontal and frontal")
        << 56 << QStringList{de, "Horizontal con", "Frontal"}
        << QStringList{"P`", "Q", "P``", "Q``", "i``", "c`", "c", "i`", "i"} << QList<int>{13, 14, 14}
        << with({
               horizontal("P", kRed, 70),
               frontal("Q", kGreen, 50),
               arcsAbout(50, 2),
               levelProfileTrace("P"),
               uprightProfileTrace("Q", 100),
               profilePointOfI({"i``"}),
               carriedBack("i``", 50),
               iOver("P`", "Q"),
               splitAlongI(2, 2),
               lineBetweenPlanes(),
           });
    // P, the profile plane, is red; Q the horizontal one, green. i is perpendicular to V: i` is
    // the point v`.
    QTest::newRow("Plate57 horizontal and profile")
        << 57 << QStringList{de, "Horizontal y", "Plano de Perfil"}
        << QStringList{"P`", "P", "Q`", "v`", "v", "i`", "i"} << QList<int>{14, 14, 13}
        << with({
               profile("P", kRed, 100),
               horizontal("Q", kGreen, 80),
               {"v` where the vertical traces cross, v below it on the ground line; i` the point v`",
                [](Drawing d) {
                    const auto v = tracesMeet(d, On::V);
                    const auto i = point(d, "i");
                    return v && i && pointAt(d, "v`", v) && pointAt(d, "v", onGroundAt(v->x())) &&
                           projectedPair(d, "v`", "v") && i->palette == kWhite && Near(i->centre, *v, 1.5) &&
                           projections(d, On::V).isEmpty();
                }},
               {"i perpendicular to the ground line from v, over P's horizontal trace",
                [](Drawing d) {
                    const auto ih = joined(projections(d, On::H)), p = trace(d, "P", On::H);
                    const auto v = point(d, "v");
                    return ih && p && v && LiesOn(*ih, *p, 1) && OnLine(v->centre, *ih, 1) &&
                           HeightOverGround(lowEnd(*ih)) < -50;
                }},
               splitAlongI(2, 2),
               lineBetweenPlanes(),
           });
    // Q through the ground line is given by its point b; the profile view at x 50 finds i's depth.
    QTest::newRow("Plate58 horizontal and through the ground line")
        << 58 << QStringList{de, "Horizontal con", "p.q.pasa por l.t."}
        << QStringList{"P`", "Q`", "Q", "b`", "b", "P``", "Q``", "i``", "c`", "c", "i`", "i"}
        << QList<int>{14, 14, 13, 14, 14}
        << with({
               horizontal("P", kRed, 60),
               throughGround("Q", kGreen),
               arcsAbout(50, 1),
               levelProfileTrace("P"),
               profileTraceThrough("Q", 50, "b`", "b"),
               profilePointOfI({"i``"}),
               carriedBack("i``", 50),
               iOver("P`"),
               // This row once read "b, at P's height, lies on i": b then sat on i` and i, its
               // labels crowded against i's. It now stands at a cota of its own, off i.
               {"b stands off i: by 20 or more in one view", [](Drawing d) {
                    const auto ih = joined(projections(d, On::H)), iv = joined(projections(d, On::V));
                    const auto b = point(d, "b"), bv = point(d, "b`");
                    if (!ih || !iv || !b || !bv) return false;
                    const double v = DistanceToLine(bv->centre, *iv), h = DistanceToLine(b->centre, *ih);
                    return std::max(v, h) >= 20 && std::min(v, h) >= 8;
                }},
               splitAlongI(2, 2),
               lineBetweenPlanes(),
           });
}

// What every plate of the family holds besides its row.
void alsoHolds(const PlateDrawing &d)
{
    for (const Mark &m : d.marks) QVERIFY(m.style == 0 && m.width == 1);
}

}  // namespace

const familytest::Family familytest::kFamily{addRows, alsoHolds, nullptr};
