// The plates of the frontal, profile and ground-line planes with the profile and ground-line
// planes: each plate's captions, labels and point marks, and the geometry a teacher checks on it
// (traces where the planes' values put them, the profile view whose traces rise at the angle of
// the point given for a plane through the ground line and whose arcs carry distances over and
// back, the 3-D regions split along i).
#include <QtTest>

#include "familytest.h"
#include "familyfacts.h"

using namespace familyfacts;

namespace {

using Facts = QList<Fact>;

Facts with(Facts facts, const QStringList &crowded = {})
{
    return shared(crowded) + Facts{captionsFirst()} + facts;
}

// Both projections of i over the two traces of one plane.
Fact iOverTraces(const QString &plane)
{
    return {"i` over " + plane + "`, i over " + plane, [=](Drawing d) {
                const auto iv = joined(projections(d, On::V)), ih = joined(projections(d, On::H));
                const auto v = trace(d, plane, On::V), h = trace(d, plane, On::H);
                return iv && ih && v && h && LiesOn(*iv, *v, 1) && LiesOn(*ih, *h, 1) && Length(*iv) > 100 &&
                       Length(*ih) > 100;
            }};
}

void addRows()
{
    // P, the profile plane, is red and Q, the frontal one, green; the labels name each trace and
    // point apart, no longer "P`=i`" and "P=" read as one.
    QTest::newRow("Plate67 frontal with profile: a vertical line")
        << 67 << QStringList{"Interseccion de", "Plano Frontal con", "Plano de Perfil"}
        << QStringList{"P`", "P", "Q", "h`", "h", "i`", "i"} << QList<int>{14, 14, 13}
        << with({
               profile("P", kRed, 80),
               frontal("Q", kGreen, 56),
               verticalI(),
               {"i` over P`",
                [](Drawing d) {
                    const auto iv = joined(projections(d, On::V)), p = trace(d, "P", On::V);
                    return iv && p && LiesOn(*iv, *p, 1);
                }},
               splitAlongI(2, 2),
               lineBetweenPlanes(),
               {"the 3-D view's i is upright",
                [](Drawing d) {
                    const Lines white = ViewLines(d, kWhite, 3);
                    return white.size() == 1 && PerpendicularToGround(white[0], 0.5);
                }},
           });

    // P through the ground line is given by its point a; the profile view at x 50 finds i's
    // height where P`` meets Q``. The caption's lines all start at one x now, as on every
    // computed plate.
    QTest::newRow("Plate68 frontal with a plane through the ground line: a profile view")
        << 68 << QStringList{"Interseccion de", "Frontal con plano", "que pasa por l.t."}
        << QStringList{"P`", "P", "a`", "a", "Q", "P``", "Q``", "i``", "c`", "c", "i`", "i"}
        << QList<int>{14, 14, 13, 14, 14}
        << with({
               throughGround("P", kRed),
               frontal("Q", kGreen, 56),
               arcsAbout(50, 2),
               profileTraceThrough("P", 50, "a`", "a"),
               uprightProfileTrace("Q", 106),
               profilePointOfI({"i``"}),
               carriedBack("i``", 50),
               {"i` parallel to the ground line through c`; i over Q through c, with the same ends",
                [](Drawing d) {
                    const auto iv = joined(projections(d, On::V)), ih = joined(projections(d, On::H));
                    const auto q = trace(d, "Q", On::H);
                    const auto c = point(d, "c`"), ch = point(d, "c");
                    return iv && ih && q && c && ch && ParallelToGround(*iv, 0.3) && OnLine(c->centre, *iv, 1) &&
                           LiesOn(*ih, *q, 1) && OnLine(ch->centre, *ih, 1) &&
                           std::fabs(LeftX(*iv) - LeftX(*ih)) <= 1 && std::fabs(RightX(*iv) - RightX(*ih)) <= 1;
                }},
               splitAlongI(2, 2),
               lineBetweenPlanes(),
           });

    // The caption comes first now, as on every computed plate.
    QTest::newRow("Plate77 two profile planes: parallel")
        << 77 << QStringList{"Son Paralelos"} << QStringList{"P`", "P", "Q`", "Q"} << QList<int>{}
        << with({
               profile("P", kRed, 70),
               profile("Q", kGreen, 150),
               noIntersection(),
               {"no profile view: no arc", [](Drawing d) { return d.arcs.isEmpty(); }},
               splitAlongI(1, 1),
               {"in the 3-D view P's region left of Q's, both with upright near and far edges",
                [](Drawing d) {
                    const QList<Region> p = regionsOf(d, "P"), q = regionsOf(d, "Q");
                    if (p.size() != 1 || q.size() != 1) return false;
                    const auto upright = [](const Region &r) {
                        const QList<QPointF> c = r.points.mid(0, r.points.size() - 1);  // last given twice
                        int n = 0;
                        for (int k = 0; k < c.size(); ++k)
                            n += SameX(c[k], c[(k + 1) % c.size()]) && !SameY(c[k], c[(k + 1) % c.size()]);
                        return n == 2;
                    };
                    double pLeft = 1e9, qLeft = 1e9;
                    for (const QPointF &c : p[0].points) pLeft = qMin(pLeft, c.x());
                    for (const QPointF &c : q[0].points) qLeft = qMin(qLeft, c.x());
                    return upright(p[0]) && upright(q[0]) && pLeft < qLeft - 30;
                }},
           });

    // Q through the ground line is given by its point b. The profile view is P itself, turned
    // to the left about P's foot: Q`` and i`` lie over one another there. The long label
    // v`=v=h=h` of the ground-line point finds no room: the point is labelled v`=h` above the
    // ground line and v=h below it.
    QTest::newRow("Plate78 profile with a plane through the ground line: the line through b")
        << 78 << QStringList{"Interseccion de", "p.de perfil con p.", "que pasa por l.t."}
        << QStringList{"P`", "P", "Q`", "Q", "b`", "b", "v`=v=h=h`", "Q``", "i``", "i`", "i"}
        << QList<int>{14, 14, 14}
        << with({
               profile("P", kRed, 130),
               throughGround("Q", kGreen),
               profileTraceThrough("Q", 130, "b`", "b", -1),
               {"v`=v=h=h` where P meets the ground line",
                [](Drawing d) {
                    const auto p = trace(d, "P", On::V);
                    return p && pointAt(d, "v`=v=h=h`", onGroundAt(p->a.x()));
                }},
               {"i`` over Q``, through v`=v=h=h`",
                [](Drawing d) {
                    const auto i = joined(projections(d, On::Profile)), q = joined(traces(d, "Q", On::Profile));
                    const auto g = point(d, "v`=v=h=h`");
                    return i && q && g && LiesOn(*i, *q, 1) && OnLine(g->centre, *i, 1) && Length(*i) > 100;
                }},
               iOverTraces("P"),
               {"no arc: the profile view is P's own plane", [](Drawing d) { return d.arcs.isEmpty(); }},
               splitAlongI(2, 2),
               lineBetweenPlanes(),
           });

    // The profile construction folds onto one point of the ground line: i``, which is also c` and
    // c. Both planes are given by a point, a for P and b for Q.
    QTest::newRow("Plate88 two planes through the ground line: the ground line itself")
        << 88 << QStringList{"Interseccion de", "p.q.pasa por l.t y", "p.q.pasa por l.t."}
        << QStringList{"P`", "P", "a`", "a", "Q`", "Q", "b`", "b", "P``", "Q``", "i``", "c`", "c", "i`", "i"}
        << QList<int>{14, 14, 14, 14, 13, 14, 14}
        << with({
               throughGround("P", kRed),
               throughGround("Q", kGreen),
               profileTraceThrough("P", 50, "a`", "a"),
               profileTraceThrough("Q", 50, "b`", "b"),
               {"P`` steeper than Q``, as a stands steeper over its depth than b",
                [](Drawing d) {
                    const auto p = joined(traces(d, "P", On::Profile)), q = joined(traces(d, "Q", On::Profile));
                    return p && q && AngleToGround(*p) > AngleToGround(*q) + 20;
                }},
               profilePointOfI({"i``"}),
               {"i``, c` and c all on the ground line at the profile line's foot",
                [](Drawing d) {
                    const QPointF foot = onGroundAt(50);
                    return pointAt(d, "c`", foot) && pointAt(d, "c", foot) && d.label("c`") && d.arcs.isEmpty();
                }},
               {"i` and i over the ground line, across the panel",
                [](Drawing d) {
                    const auto iv = joined(projections(d, On::V)), ih = joined(projections(d, On::H));
                    return iv && ih && onGround(iv->a, 1) && onGround(iv->b, 1) && onGround(ih->a, 1) &&
                           onGround(ih->b, 1) && Length(*iv) > 170 && Length(*ih) > 170;
                }},
               splitAlongI(1, 1),
               lineBetweenPlanes(),
           },
           // c` and c share one point with i`` on the ground line: their labels stand off it.
           {"i``", "c`", "c"});
}

// What every plate of the family holds besides its row.
void alsoHolds(const PlateDrawing &d)
{
    for (const Mark &m : d.marks) QCOMPARE(m.width, 1);
    // The plate ends in the solid, thin pen of its texts.
    QCOMPARE(d.elements.last().pen.width, 1);
    QCOMPARE(d.elements.last().pen.style, 0);
}

}  // namespace

const familytest::Family familytest::kFamily{addRows, alsoHolds, nullptr};
