// The plates of the oblique plane with the plane parallel to the ground line, the vertically
// and horizontally projecting planes, the horizontal, frontal and profile planes and the plane
// through the ground line, read as data: their texts, their marks, the geometry of their traces,
// projections and constructions, and how their regions stand in the 3-D view.
#include <QtTest>

#include "platecheck.h"

using namespace platecheck;

namespace {

// The k-th wide panel line of a palette: traces in their plane's palette, projections of i in
// 13. A missing line comes back far off the panel, so that no fact about it holds.
const Line kMissing{-1, 0, 1, {-1000, -1000}, {-1000, -999}};
Line wide(const PlateDrawing &d, int palette, int k)
{
    return PanelLines(d, palette, 3).value(k, kMissing);
}

// Projectors and construction lines of the panel: thin, dotted or solid.
QList<Line> thinPanelLines(const PlateDrawing &d, int palette, int style)
{
    QList<Line> out;
    for (const Line &l : PanelLines(d, palette, 1))
        if (l.style == style) out.append(l);
    return out;
}

QPointF mark(const PlateDrawing &d, int k)
{
    return d.marks.value(k).centre;
}

bool onGround(QPointF p)
{
    return std::fabs(HeightOverGround(p)) <= 2.5;
}

// A trace leaves the ground line at x: one of its ends lies on the ground line there.
bool leavesGroundAt(const Line &l, double x)
{
    for (QPointF end : {l.a, l.b})
        if (onGround(end) && std::fabs(end.x() - x) <= 1.5) return true;
    return false;
}

bool straightOver(QPointF p, QPointF q)
{
    return std::fabs(p.x() - q.x()) <= 1.5;
}

// Within 1.5 units of a given height above (or, negative, below) the ground line.
bool atHeight(QPointF p, double height)
{
    return std::fabs(HeightOverGround(p) - height) <= 1.5;
}

QPointF top(const Line &l)
{
    return l.a.y() < l.b.y() ? l.a : l.b;
}
QPointF bottom(const Line &l)
{
    return l.a.y() < l.b.y() ? l.b : l.a;
}
QPointF middle(const Line &l)
{
    return (l.a + l.b) / 2;
}

// Labels: the centre of a label's box, and where it stands from a line.
QPointF centre(const PlateDrawing &d, const QString &text)
{
    const std::optional<Text> t = d.label(text);
    return t ? TextBox(*t).center() : QPointF(-1000, -1000);
}

// A label stands beside a line when its box comes within `gap` units of it.
bool beside(const PlateDrawing &d, const QString &text, const Line &l, double gap = 12)
{
    const std::optional<Text> t = d.label(text);
    if (!t) return false;
    const QRectF box = TextBox(*t);
    const int steps = qMax(2, int(Length(l)));
    for (int k = 0; k <= steps; ++k) {
        const QPointF p = l.a + (l.b - l.a) * (double(k) / steps);
        const double dx = qMax(0.0, qMax(box.left() - p.x(), p.x() - box.right()));
        const double dy = qMax(0.0, qMax(box.top() - p.y(), p.y() - box.bottom()));
        if (std::hypot(dx, dy) <= gap) return true;
    }
    return false;
}

bool leftOf(QPointF p, const Line &l)
{
    const double t = (p.y() - l.a.y()) / (l.b.y() - l.a.y());
    return p.x() < l.a.x() + t * (l.b.x() - l.a.x());
}

bool above(QPointF p, const Line &l)
{
    const double t = (p.x() - l.a.x()) / (l.b.x() - l.a.x());
    return p.y() < l.a.y() + t * (l.b.y() - l.a.y());
}

bool besideLeft(const PlateDrawing &d, const QString &text, const Line &l)
{
    return beside(d, text, l) && leftOf(centre(d, text), l);
}

bool besideRight(const PlateDrawing &d, const QString &text, const Line &l)
{
    return beside(d, text, l) && !leftOf(centre(d, text), l);
}

// Above a line and near its middle.
bool overMiddle(const PlateDrawing &d, const QString &text, const Line &l)
{
    const QPointF c = centre(d, text);
    return beside(d, text, l) && above(c, l) && std::fabs(c.x() - middle(l).x()) <= 30;
}

// The 3-D view: its ground edge, and the regions' corners and sides.
const Line kGroundEdge{-1, 0, 1, {246, 256}, {461, 214}};

bool onGroundEdge(QPointF p)
{
    return OnLine(p, kGroundEdge, 2.5);
}

// A region's corners, each once: a corner given twice, or as good as twice, counts once.
QList<QPointF> corners(const Region &r)
{
    QList<QPointF> out;
    for (const QPointF &p : r.points)
        if (out.isEmpty() || !Near(out.last(), p, 2.0)) out.append(p);
    if (out.size() > 1 && Near(out.first(), out.last(), 2.0)) out.removeLast();
    return out;
}

QList<Line> sides(const Region &r)
{
    const QList<QPointF> c = corners(r);
    QList<Line> out;
    for (int i = 0; i < c.size(); ++i) out.append(Line{r.palette, 0, 1, c[i], c[(i + 1) % c.size()]});
    return out;
}

bool onSide(QPointF p, const Region &r)
{
    for (const Line &s : sides(r))
        if (OnLine(p, s, 2.0)) return true;
    return false;
}

bool alongSide(const Line &l, const Region &r)
{
    for (const Line &s : sides(r))
        if (LiesOn(l, s, 2.5)) return true;
    return false;
}

int cornersOnGroundEdge(const Region &r)
{
    int n = 0;
    for (const QPointF &p : corners(r)) n += onGroundEdge(p);
    return n;
}

int cornersOnSidesOf(const Region &r, const Region &other)
{
    int n = 0;
    for (const QPointF &p : corners(r)) n += onSide(p, other);
    return n;
}

int verticalSides(const Region &r)
{
    int n = 0;
    for (const Line &s : sides(r)) n += PerpendicularToGround(s);
    return n;
}

// The regions in drawing order, each as its palette and the number of points it was drawn with.
bool regionsAre(const PlateDrawing &d, const QList<QPair<int, int>> &expected)
{
    QList<QPair<int, int>> drawn;
    for (const Region &r : d.regions) drawn.append({r.palette, int(r.points.size())});
    return drawn == expected;
}

// The wide intersection line of the 3-D view runs along a side of the region that covers, and
// each of its ends lies on a side of the region covered: it goes from where the two planes'
// sides meet on one projection plane to where they meet on the other.
bool runsWhereSidesMeet(const PlateDrawing &d, int palette, int covering, int covered)
{
    const QList<Line> lines = ViewLines(d, palette, 3);
    if (lines.size() != 1) return false;
    const Line &l = lines[0];
    const Region under = d.regions.value(covered);
    return alongSide(l, d.regions.value(covering)) && onSide(l.a, under) && onSide(l.b, under);
}

// The thin yellow line over the wide one, drawn after it.
bool yellowOnIt(const PlateDrawing &d, int palette = 13)
{
    const QList<Line> wideLines = ViewLines(d, palette, 3), thin = ViewLines(d, 14, 1);
    return wideLines.size() == 1 && thin.size() == 1 && LiesOn(thin[0], wideLines[0], 2.5) &&
           thin[0].order > wideLines[0].order && Length(thin[0]) > Length(wideLines[0]) - 3;
}

}  // namespace

class TestObliquePlates : public QObject {
    Q_OBJECT

private slots:
    void plates_data();
    void plates();
    // The same rows catch each plate broken on purpose.
    void brokenPlateFails_data() { plates_data(); }
    void brokenPlateFails() { CheckBrokenRowFails(); }
};

void TestObliquePlates::plates_data()
{
    AddPlateColumns();

    const QList<int> yellow4 = {14, 14, 14, 14};

    QTest::newRow("Plate12 with the plane parallel to the ground line")
        << 12 << QStringList{"Interseccion de", "Plano Oblicuo con", "Paralelo a l.t."}
        << QStringList{"P`", "P", "Q`", "Q", "i`", "i"} << yellow4
        << QList<Fact>{
               {"P's quadrilateral, then Q's pentagon and Q's triangle",
                [](const PlateDrawing &d) {
                    return regionsAre(d, {{12, 5}, {10, 6}, {10, 5}});
                }},
               {"Q's triangle: two near pairs of points, two corners on P's side, one on the ground edge",
                [](const PlateDrawing &d) {
                    const Region t = d.regions.value(2);
                    return corners(t).size() == 3 && t.points.size() - corners(t).size() == 2 &&
                           cornersOnSidesOf(t, d.regions.value(0)) == 2 && cornersOnGroundEdge(t) == 1;
                }},
               {"the 3-D intersection line runs along Q's pentagon where the sides meet",
                [](const PlateDrawing &d) { return runsWhereSidesMeet(d, 13, 1, 0) && yellowOnIt(d); }},
               {"P's traces parallel to the ground line, 81 above and 85 below, from x 42 to 187",
                [](const PlateDrawing &d) {
                    const Line v = wide(d, 12, 0), h = wide(d, 12, 1);
                    return ParallelToGround(v, 0.5) && ParallelToGround(h, 0.5) && atHeight(v.a, 81) &&
                           atHeight(h.a, -85) && std::fabs(qMin(v.a.x(), v.b.x()) - 42) <= 1.5 &&
                           std::fabs(qMax(h.a.x(), h.b.x()) - 187) <= 1.5;
                }},
               {"Q's vertical trace from x 39 at about 35 degrees to the top right of the panel",
                [](const PlateDrawing &d) {
                    const Line q = wide(d, 10, 0);
                    return leavesGroundAt(q, 39) && AtAngle(q, 35, 1.5) && top(q).x() > 195 &&
                           HeightOverGround(top(q)) > 100;
                }},
               {"Q's horizontal trace from x 40 falling right at about 64 degrees",
                [](const PlateDrawing &d) {
                    return leavesGroundAt(wide(d, 10, 1), 40) && AtAngle(wide(d, 10, 1), 180 - 64, 1.5);
                }},
               {"V on both vertical traces at x 156, V' straight below it",
                [](const PlateDrawing &d) {
                    return OnLine(mark(d, 0), wide(d, 12, 0)) && OnLine(mark(d, 0), wide(d, 10, 0)) &&
                           std::fabs(mark(d, 0).x() - 156) <= 1.5 && onGround(mark(d, 1)) &&
                           straightOver(mark(d, 0), mark(d, 1));
                }},
               {"H on both horizontal traces at x 83, H' straight above it",
                [](const PlateDrawing &d) {
                    return OnLine(mark(d, 2), wide(d, 12, 1)) && OnLine(mark(d, 2), wide(d, 10, 1)) &&
                           std::fabs(mark(d, 2).x() - 83) <= 1.5 && onGround(mark(d, 3)) &&
                           straightOver(mark(d, 2), mark(d, 3));
                }},
               {"i' joins H' to V and i joins H to V', at about 47 and 48 degrees",
                [](const PlateDrawing &d) {
                    const Line iv = wide(d, 13, 0), ih = wide(d, 13, 1);
                    return Joins(iv, mark(d, 3), mark(d, 0)) && Joins(ih, mark(d, 2), mark(d, 1)) &&
                           AtAngle(iv, 47, 2) && AtAngle(ih, 48, 2);
                }},
               {"projectors from H up to the ground line and from V' up to V",
                [](const PlateDrawing &d) {
                    const QList<Line> p = thinPanelLines(d, 14, 2);
                    return p.size() == 2 && Joins(p[0], mark(d, 2), mark(d, 3)) &&
                           Joins(p[1], mark(d, 1), mark(d, 0));
                }},
               {"labels beside their lines; P` over the left end of P`, Q` over the top of Q`",
                [](const PlateDrawing &d) {
                    const Line pv = wide(d, 12, 0), qv = wide(d, 10, 0);
                    const QPointF q = centre(d, "Q`");
                    return beside(d, "P`", pv) && above(centre(d, "P`"), pv) && centre(d, "P`").x() < 80 &&
                           beside(d, "P", wide(d, 12, 1)) && beside(d, "Q`", qv) && above(q, qv) &&
                           q.x() > 150 && besideLeft(d, "Q", wide(d, 10, 1)) &&
                           beside(d, "i`", wide(d, 13, 0)) && overMiddle(d, "i", wide(d, 13, 1));
                }},
           };

    QTest::newRow("Plate13 with the vertically projecting plane")
        << 13 << QStringList{"Interseccion de ", "Plano Oblicuo con", "Proy. Vertical"}
        << QStringList{"P`", "P", "Q`", "Q", "i`", "i"} << yellow4
        << QList<Fact>{
               {"P's quadrilateral with a corner on the ground edge, then Q's pentagon",
                [](const PlateDrawing &d) {
                    return regionsAre(d, {{12, 5}, {10, 6}}) && cornersOnGroundEdge(d.regions[0]) == 1;
                }},
               {"the 3-D intersection line runs along Q's pentagon where the sides meet",
                [](const PlateDrawing &d) { return runsWhereSidesMeet(d, 13, 1, 0) && yellowOnIt(d); }},
               {"P's vertical trace from x 50 at 45 degrees, its horizontal trace perpendicular, 130 long",
                [](const PlateDrawing &d) {
                    const Line v = wide(d, 12, 0), h = wide(d, 12, 1);
                    return leavesGroundAt(v, 50) && AtAngle(v, 45, 1) && leavesGroundAt(h, 50) &&
                           PerpendicularToGround(h, 0.5) && atHeight(bottom(h), -130);
                }},
               {"Q's vertical trace from x 184 rising left at 45, its horizontal one from 183 at about 37",
                [](const PlateDrawing &d) {
                    return leavesGroundAt(wide(d, 10, 0), 184) && AtAngle(wide(d, 10, 0), 135, 1) &&
                           leavesGroundAt(wide(d, 10, 1), 183) && AtAngle(wide(d, 10, 1), 37, 1.5);
                }},
               {"V where the vertical traces cross, at x 118, V' straight below",
                [](const PlateDrawing &d) {
                    const std::optional<QPointF> v = Crossing(wide(d, 12, 0), wide(d, 10, 0));
                    return v && Near(mark(d, 0), *v) && std::fabs(v->x() - 118) <= 1.5 &&
                           onGround(mark(d, 1)) && straightOver(mark(d, 0), mark(d, 1));
                }},
               {"H where the horizontal traces cross, 100 below; H' is the ground-line point of P",
                [](const PlateDrawing &d) {
                    return OnLine(mark(d, 3), wide(d, 12, 1)) && OnLine(mark(d, 3), wide(d, 10, 1)) &&
                           atHeight(mark(d, 3), -100) && leavesGroundAt(wide(d, 12, 0), mark(d, 2).x()) &&
                           onGround(mark(d, 2)) && straightOver(mark(d, 2), mark(d, 3));
                }},
               {"i' covers P's vertical trace from the ground line to V; the trace goes on above V",
                [](const PlateDrawing &d) {
                    const Line pv = wide(d, 12, 0), iv = wide(d, 13, 0);
                    return Joins(iv, mark(d, 2), mark(d, 0)) && LiesOn(iv, pv) && iv.order > pv.order &&
                           HeightOverGround(top(pv)) > HeightOverGround(mark(d, 0)) + 20;
                }},
               {"i joins H to V'",
                [](const PlateDrawing &d) { return Joins(wide(d, 13, 1), mark(d, 3), mark(d, 1)); }},
               {"projectors from just below the ground line up to V, and from H up over P's trace",
                [](const PlateDrawing &d) {
                    const QList<Line> p = thinPanelLines(d, 14, 2);
                    return p.size() == 2 && PerpendicularToGround(p[0], 0.5) &&
                           straightOver(p[0].a, mark(d, 0)) && HeightOverGround(bottom(p[0])) < 0 &&
                           HeightOverGround(bottom(p[0])) > -3 && Near(top(p[0]), mark(d, 0)) &&
                           Joins(p[1], mark(d, 3), mark(d, 2)) && LiesOn(p[1], wide(d, 12, 1));
                }},
               {"labels: P` at the top of P's trace, Q` left of Q's, i` right of i', i right of V'",
                [](const PlateDrawing &d) {
                    const Line qh = wide(d, 10, 1);
                    const QPointF q = centre(d, "Q"), i = centre(d, "i");
                    return Near(centre(d, "P`"), top(wide(d, 12, 0)), 16) &&
                           besideLeft(d, "P", wide(d, 12, 1)) &&
                           Near(centre(d, "Q`"), top(wide(d, 10, 0)), 16) &&
                           centre(d, "Q`").x() < top(wide(d, 10, 0)).x() && beside(d, "Q", qh) &&
                           !above(q, qh) && std::fabs(q.x() - middle(qh).x()) <= 20 &&
                           besideRight(d, "i`", wide(d, 13, 0)) && i.x() > mark(d, 1).x() &&
                           Near(i, mark(d, 1), 20);
                }},
           };

    QTest::newRow("Plate14 with the horizontally projecting plane")
        << 14 << QStringList{"Interseccion de", "Plano Oblicuo con", "Proy. Horizontal"}
        << QStringList{"P`", "P", "Q=i", "Q`", "i`"} << yellow4
        << QList<Fact>{
               {"Q's quadrilateral, then P's pentagon and P's triangle",
                [](const PlateDrawing &d) {
                    return regionsAre(d, {{10, 5}, {12, 6}, {12, 4}});
                }},
               {"Q stands upright with a corner on the ground edge",
                [](const PlateDrawing &d) {
                    return verticalSides(d.regions.value(0)) == 2 &&
                           cornersOnGroundEdge(d.regions.value(0)) == 1;
                }},
               {"P's triangle left of Q: two corners on Q's side, one on the ground edge",
                [](const PlateDrawing &d) {
                    const Region t = d.regions.value(2);
                    return corners(t).size() == 3 && cornersOnSidesOf(t, d.regions.value(0)) == 2 &&
                           cornersOnGroundEdge(t) == 1;
                }},
               {"the 3-D intersection line along P's pentagon, the yellow one with the same ends",
                [](const PlateDrawing &d) {
                    const QList<Line> w = ViewLines(d, 13, 3), y = ViewLines(d, 14, 1);
                    return runsWhereSidesMeet(d, 13, 1, 0) && y.size() == 1 && y[0].a == w[0].a &&
                           y[0].b == w[0].b;
                }},
               {"P's vertical trace from x 44 at 45 degrees, its horizontal one from 45 at about 64",
                [](const PlateDrawing &d) {
                    return leavesGroundAt(wide(d, 12, 0), 44) && AtAngle(wide(d, 12, 0), 45, 1) &&
                           leavesGroundAt(wide(d, 12, 1), 45) && AtAngle(wide(d, 12, 1), 180 - 64, 1.5);
                }},
               {"Q's vertical trace upright at x 148, 122 high; its horizontal one from 150 at 45",
                [](const PlateDrawing &d) {
                    const Line v = wide(d, 10, 0), h = wide(d, 10, 1);
                    return leavesGroundAt(v, 148) && PerpendicularToGround(v, 0.5) && atHeight(top(v), 122) &&
                           leavesGroundAt(h, 150) && AtAngle(h, 45, 1);
                }},
               {"V on both vertical traces at x 148, V' straight below",
                [](const PlateDrawing &d) {
                    return OnLine(mark(d, 0), wide(d, 12, 0)) && OnLine(mark(d, 0), wide(d, 10, 0)) &&
                           std::fabs(mark(d, 0).x() - 148) <= 1.5 && onGround(mark(d, 1)) &&
                           straightOver(mark(d, 0), mark(d, 1));
                }},
               {"H on both horizontal traces at x 80, 69 below, H' straight above",
                [](const PlateDrawing &d) {
                    return OnLine(mark(d, 2), wide(d, 12, 1)) && OnLine(mark(d, 2), wide(d, 10, 1)) &&
                           std::fabs(mark(d, 2).x() - 80) <= 1.5 && atHeight(mark(d, 2), -69) &&
                           onGround(mark(d, 3)) && straightOver(mark(d, 2), mark(d, 3));
                }},
               {"i lies on Q's horizontal trace from V' down to H; i' joins V to H'",
                [](const PlateDrawing &d) {
                    const Line ih = wide(d, 13, 0);
                    return Joins(ih, mark(d, 1), mark(d, 2)) && LiesOn(ih, wide(d, 10, 1)) &&
                           ih.order > wide(d, 10, 1).order && Joins(wide(d, 13, 1), mark(d, 0), mark(d, 3));
                }},
               {"projectors from V' up to V over Q's vertical trace, and from H up to the ground line",
                [](const PlateDrawing &d) {
                    const QList<Line> p = thinPanelLines(d, 14, 2);
                    return p.size() == 2 && Joins(p[0], mark(d, 1), mark(d, 0)) &&
                           LiesOn(p[0], wide(d, 10, 0)) && Joins(p[1], mark(d, 2), mark(d, 3));
                }},
               {"the caption lines come before the labels",
                [](const PlateDrawing &d) {
                    return d.texts.size() == 8 && d.texts[0].caption && d.texts[1].caption &&
                           d.texts[2].caption;
                }},
               {"labels: P` left of P's trace above its middle, P right of its lower part, Q` and i` right",
                [](const PlateDrawing &d) {
                    const Line pv = wide(d, 12, 0), ph = wide(d, 12, 1);
                    return besideLeft(d, "P`", pv) && centre(d, "P`").y() < middle(pv).y() &&
                           besideRight(d, "P", ph) && centre(d, "P").y() > middle(ph).y() &&
                           beside(d, "Q=i", wide(d, 13, 0)) &&
                           Near(centre(d, "Q=i"), middle(wide(d, 13, 0)), 30) &&
                           besideRight(d, "Q`", wide(d, 10, 0)) && besideRight(d, "i`", wide(d, 13, 1)) &&
                           Near(centre(d, "i`"), middle(wide(d, 13, 1)), 25);
                }},
           };

    QTest::newRow("Plate15 with the horizontal plane")
        << 15 << QStringList{"Intersección de ", "Horizontal con", "Plano Oblicuo"}
        << QStringList{"P`", "P", "Q`=i`", "i"} << yellow4
        << QList<Fact>{
               {"Q's quadrilateral, then P above Q and P below it with a corner on the ground edge",
                [](const PlateDrawing &d) {
                    return regionsAre(d, {{10, 5}, {12, 5}, {12, 6}}) &&
                           cornersOnGroundEdge(d.regions[2]) == 1;
                }},
               {"P's lower piece follows Q's two front sides",
                [](const PlateDrawing &d) {
                    int along = 0;
                    for (const Line &s : sides(d.regions.value(2))) along += alongSide(s, d.regions.value(0));
                    return along == 2;
                }},
               {"the 3-D intersection line in palette 13, the lower side of P's upper piece",
                [](const PlateDrawing &d) { return runsWhereSidesMeet(d, 13, 1, 0) && yellowOnIt(d, 13); }},
               {"the 3-D intersection line comes after P's traces and before Q's",
                [](const PlateDrawing &d) {
                    const QList<Line> w = ViewLines(d, 13, 3);
                    return w.size() == 1 && w[0].order > wide(d, 12, 1).order &&
                           w[0].order < wide(d, 10, 0).order;
                }},
               {"P's traces from x 58 at 45 degrees, mirror images",
                [](const PlateDrawing &d) {
                    return leavesGroundAt(wide(d, 12, 0), 58) && AtAngle(wide(d, 12, 0), 45, 1) &&
                           leavesGroundAt(wide(d, 12, 1), 58) && AtAngle(wide(d, 12, 1), 135, 1);
                }},
               {"Q's only trace: parallel to the ground line, 49 above, from x 66 to 212, inside the panel",
                [](const PlateDrawing &d) {
                    const Line q = wide(d, 10, 0);
                    return PanelLines(d, 10, 3).size() == 1 && ParallelToGround(q, 0.5) &&
                           atHeight(q.a, 49) && std::fabs(qMin(q.a.x(), q.b.x()) - 66) <= 1.5 &&
                           std::fabs(qMax(q.a.x(), q.b.x()) - 212) <= 1.5;
                }},
               {"V on both vertical traces at x 106",
                [](const PlateDrawing &d) {
                    return OnLine(mark(d, 0), wide(d, 12, 0)) && OnLine(mark(d, 0), wide(d, 10, 0)) &&
                           std::fabs(mark(d, 0).x() - 106) <= 1.5;
                }},
               {"i' lies on Q's trace from V to x 187",
                [](const PlateDrawing &d) {
                    const Line iv = wide(d, 13, 0);
                    return LiesOn(iv, wide(d, 10, 0)) && Joins(iv, mark(d, 0), mark(d, 2)) &&
                           std::fabs(mark(d, 2).x() - 187) <= 1.5;
                }},
               {"i runs from under V, parallel to P's horizontal trace, to under the end of i'",
                [](const PlateDrawing &d) {
                    const Line ih = wide(d, 13, 1);
                    return Joins(ih, mark(d, 1), mark(d, 3)) && straightOver(mark(d, 1), mark(d, 0)) &&
                           HeightOverGround(mark(d, 1)) <= 0 && onGround(mark(d, 1)) &&
                           AtAngle(ih, AngleToGround(wide(d, 12, 1)), 1) &&
                           straightOver(mark(d, 3), mark(d, 2));
                }},
               {"projectors from the ends of i up to the ends of i'",
                [](const PlateDrawing &d) {
                    const QList<Line> p = thinPanelLines(d, 14, 2);
                    return p.size() == 2 && Joins(p[0], mark(d, 1), mark(d, 0)) &&
                           Joins(p[1], mark(d, 3), mark(d, 2));
                }},
               {"labels: P` left of P's trace above its middle, P under its upper end, the rest above i",
                [](const PlateDrawing &d) {
                    const Line pv = wide(d, 12, 0);
                    const QPointF p = centre(d, "P");
                    // 20 units from the trace's end as drawn at 1x, which lies 0.8 units lower.
                    return besideLeft(d, "P`", pv) && centre(d, "P`").y() < middle(pv).y() &&
                           Near(p, top(wide(d, 12, 1)), 20.8) && HeightOverGround(p) < 0 &&
                           overMiddle(d, "Q`=i`", wide(d, 13, 0)) && overMiddle(d, "i", wide(d, 13, 1));
                }},
           };

    QTest::newRow("Plate16 with the frontal plane")
        << 16 << QStringList{"Interseccion de", "Plano Oblicuo ", "con Frontal"}
        << QStringList{"P`", "i`", "Q=i", "P"} << yellow4
        << QList<Fact>{
               {"P's quadrilateral with a corner on the ground edge, then Q's",
                [](const PlateDrawing &d) {
                    return regionsAre(d, {{12, 5}, {10, 5}}) && cornersOnGroundEdge(d.regions[0]) == 1;
                }},
               {"Q's left side upright and its top side level",
                [](const PlateDrawing &d) {
                    const Region q = d.regions.value(1);
                    double left = 1e9, high = 1e9;
                    for (const QPointF &p : corners(q)) left = qMin(left, p.x()), high = qMin(high, p.y());
                    bool upright = false, level = false;
                    for (const Line &s : sides(q)) {
                        upright |= PerpendicularToGround(s, 0.5) && std::fabs(s.a.x() - left) <= 1;
                        level |= ParallelToGround(s, 0.5) && std::fabs(s.a.y() - high) <= 1;
                    }
                    return upright && level;
                }},
               {"the 3-D intersection line is Q's right side, from a side of P",
                [](const PlateDrawing &d) {
                    const QList<Line> w = ViewLines(d, 13, 3);
                    const Region q = d.regions.value(1);
                    double right = -1e9;
                    for (const QPointF &p : corners(q)) right = qMax(right, p.x());
                    return w.size() == 1 && alongSide(w[0], q) && qMax(w[0].a.x(), w[0].b.x()) >= right - 2 &&
                           onSide(bottom(w[0]), d.regions.value(0)) && yellowOnIt(d);
                }},
               {"P's traces from x 57 at 45 degrees, mirror images",
                [](const PlateDrawing &d) {
                    return leavesGroundAt(wide(d, 12, 0), 57) && AtAngle(wide(d, 12, 0), 45, 1) &&
                           leavesGroundAt(wide(d, 12, 1), 57) && AtAngle(wide(d, 12, 1), 135, 1);
                }},
               {"Q's only trace: parallel to the ground line, 49 below, from x 29 to 208",
                [](const PlateDrawing &d) {
                    const Line q = wide(d, 10, 0);
                    return PanelLines(d, 10, 3).size() == 1 && ParallelToGround(q, 0.5) &&
                           atHeight(q.a, -49) && std::fabs(qMin(q.a.x(), q.b.x()) - 29) <= 1.5 &&
                           std::fabs(qMax(q.a.x(), q.b.x()) - 208) <= 1.5;
                }},
               {"H on both horizontal traces at x 106, H' straight above",
                [](const PlateDrawing &d) {
                    return OnLine(mark(d, 1), wide(d, 12, 1)) && OnLine(mark(d, 1), wide(d, 10, 0)) &&
                           std::fabs(mark(d, 1).x() - 106) <= 1.5 && onGround(mark(d, 0)) &&
                           straightOver(mark(d, 0), mark(d, 1));
                }},
               {"i lies on Q's trace from H to x 190",
                [](const PlateDrawing &d) {
                    const Line ih = wide(d, 13, 0);
                    return LiesOn(ih, wide(d, 10, 0)) && Joins(ih, mark(d, 1), mark(d, 2)) &&
                           std::fabs(mark(d, 2).x() - 190) <= 1.5;
                }},
               {"i' from H' parallel to P's vertical trace, to straight above the end of i",
                [](const PlateDrawing &d) {
                    const Line iv = wide(d, 13, 1);
                    return Joins(iv, mark(d, 0), mark(d, 3)) &&
                           AtAngle(iv, AngleToGround(wide(d, 12, 0)), 1) &&
                           straightOver(mark(d, 3), mark(d, 2));
                }},
               {"projectors from H up to the ground line and from the end of i up to the end of i'",
                [](const PlateDrawing &d) {
                    const QList<Line> p = thinPanelLines(d, 14, 2);
                    return p.size() == 2 && Joins(p[0], mark(d, 1), mark(d, 0)) &&
                           Joins(p[1], mark(d, 2), mark(d, 3));
                }},
               {"labels: P` left of P's trace, i` between it and i', Q=i above i on Q's trace, P right of "
                "P's lower part",
                [](const PlateDrawing &d) {
                    const Line ph = wide(d, 12, 1);
                    return besideLeft(d, "P`", wide(d, 12, 0)) && !leftOf(centre(d, "i`"), wide(d, 12, 0)) &&
                           leftOf(centre(d, "i`"), wide(d, 13, 1)) && overMiddle(d, "Q=i", wide(d, 13, 0)) &&
                           beside(d, "Q=i", wide(d, 10, 0)) && besideRight(d, "P", ph) &&
                           centre(d, "P").y() > middle(ph).y();
                }},
           };

    QTest::newRow("Plate17 with the profile plane")
        << 17 << QStringList{"Interseccion de", "Plano Oblicuo con", "Plano de Perfil"}
        << QStringList{"P`", "P", "Q=Q`=i=i`"} << QList<int>{14, 14, 14}
        << QList<Fact>{
               {"P's quadrilateral with a corner on the ground edge, then Q's pentagon with two upright "
                "sides",
                [](const PlateDrawing &d) {
                    return regionsAre(d, {{12, 5}, {10, 6}}) && cornersOnGroundEdge(d.regions[0]) == 1 &&
                           verticalSides(d.regions[1]) == 2;
                }},
               {"the 3-D intersection line runs down from Q's left upright side where the sides meet",
                [](const PlateDrawing &d) {
                    const QList<Line> w = ViewLines(d, 13, 3);
                    bool fromUpright = false;
                    for (const Line &s : sides(d.regions.value(1)))
                        fromUpright |= PerpendicularToGround(s) && !w.isEmpty() && OnLine(top(w[0]), s);
                    return runsWhereSidesMeet(d, 13, 1, 0) && fromUpright && yellowOnIt(d);
                }},
               {"P's traces from x 45 and 46 at 45 degrees, mirror images",
                [](const PlateDrawing &d) {
                    return leavesGroundAt(wide(d, 12, 0), 45) && AtAngle(wide(d, 12, 0), 45, 1) &&
                           leavesGroundAt(wide(d, 12, 1), 46) && AtAngle(wide(d, 12, 1), 135, 1);
                }},
               {"Q's traces: one line perpendicular to the ground line at x 133, 114 up to 122 down",
                [](const PlateDrawing &d) {
                    const Line q = wide(d, 10, 0);
                    return PanelLines(d, 10, 3).size() == 1 && PerpendicularToGround(q, 0.5) &&
                           std::fabs(q.a.x() - 133) <= 1.5 && atHeight(top(q), 114) &&
                           atHeight(bottom(q), -122);
                }},
               {"V on P's vertical trace 88 up, H on its horizontal trace 89 down, both on Q's line",
                [](const PlateDrawing &d) {
                    const Line q = wide(d, 10, 0);
                    return OnLine(mark(d, 0), wide(d, 12, 0)) && atHeight(mark(d, 0), 88) &&
                           OnLine(mark(d, 2), wide(d, 12, 1)) && atHeight(mark(d, 2), -89) &&
                           OnLine(mark(d, 0), q) && OnLine(mark(d, 1), q) && OnLine(mark(d, 2), q) &&
                           onGround(mark(d, 1));
                }},
               {"one projection of i over Q's line from V to H; Q's line shows beyond both ends",
                [](const PlateDrawing &d) {
                    const Line i = wide(d, 13, 0), q = wide(d, 10, 0);
                    return PanelLines(d, 13, 3).size() == 1 && LiesOn(i, q) &&
                           Joins(i, mark(d, 0), mark(d, 2)) && i.order > q.order &&
                           HeightOverGround(top(q)) > HeightOverGround(top(i)) + 10 &&
                           HeightOverGround(bottom(q)) < HeightOverGround(bottom(i)) - 10;
                }},
               {"no projectors",
                [](const PlateDrawing &d) {
                    for (const Line &l : d.lines)
                        if (l.style != 0) return false;
                    return true;
                }},
               {"labels left of P's traces and left of the common line, above the ground line",
                [](const PlateDrawing &d) {
                    return besideLeft(d, "P`", wide(d, 12, 0)) && besideLeft(d, "P", wide(d, 12, 1)) &&
                           besideLeft(d, "Q=Q`=i=i`", wide(d, 10, 0)) &&
                           HeightOverGround(centre(d, "Q=Q`=i=i`")) > 0;
                }},
           };

    QTest::newRow("Plate18 with the plane through the ground line")
        << 18 << QStringList{"Interseccion de", "p. que pasa por ", "l.t. con oblicuo"}
        << QStringList{"P`", "P", "Q=Q`", "a`", "a", "i`", "i", "h", "b", "b`"}
        << QList<int>{12, 12, 7, 7, 7, 7}
        << QList<Fact>{
               {"Q's quadrilateral on the ground edge, then P's region of 6 corners",
                [](const PlateDrawing &d) {
                    const Region q = d.regions.value(0), p = d.regions.value(1);
                    bool onEdge = false;
                    for (const Line &s : sides(q)) onEdge |= LiesOn(s, kGroundEdge, 2.5);
                    return regionsAre(d, {{12, 5}, {10, 7}}) && cornersOnGroundEdge(q) == 2 && onEdge &&
                           corners(p).size() == 6 && Near(p.points[6], p.points[5], 1.0);
                }},
               {"the 3-D intersection line: wide near-white under thin yellow, from P's corner on the ground "
                "edge up to the right",
                [](const PlateDrawing &d) {
                    const QList<Line> w = ViewLines(d, 13, 3);
                    return runsWhereSidesMeet(d, 13, 1, 0) && onGroundEdge(bottom(w[0])) &&
                           top(w[0]).x() > bottom(w[0]).x() && yellowOnIt(d);
                }},
               {"Q's traces: one line on the ground line from x 39 to 191, drawn before P's traces",
                [](const PlateDrawing &d) {
                    const Line q = wide(d, 12, 0);
                    return onGround(q.a) && onGround(q.b) && std::fabs(qMin(q.a.x(), q.b.x()) - 39) <= 1.5 &&
                           std::fabs(qMax(q.a.x(), q.b.x()) - 191) <= 1.5 && q.order < wide(d, 10, 0).order;
                }},
               {"P's traces from x 61 and 63 at 45 degrees, mirror images",
                [](const PlateDrawing &d) {
                    return leavesGroundAt(wide(d, 10, 0), 61) && AtAngle(wide(d, 10, 0), 45, 1) &&
                           leavesGroundAt(wide(d, 10, 1), 63) && AtAngle(wide(d, 10, 1), 135, 1);
                }},
               {"a' 54 above and a 74 below the ground line at x 53",
                [](const PlateDrawing &d) {
                    return atHeight(mark(d, 0), 54) && atHeight(mark(d, 1), -74) &&
                           std::fabs(mark(d, 0).x() - 53) <= 1.5 && straightOver(mark(d, 0), mark(d, 1));
                }},
               {"the lines of Q through a' and a: level, from just right of them to past b",
                [](const PlateDrawing &d) {
                    for (int k : {0, 1}) {
                        double from = 1e9, to = -1e9;
                        for (const Line &l : thinPanelLines(d, 7, 0))
                            if (ParallelToGround(l, 0.5) && std::fabs(l.a.y() - mark(d, k).y()) <= 1) {
                                from = qMin(from, qMin(l.a.x(), l.b.x()));
                                to = qMax(to, qMax(l.a.x(), l.b.x()));
                            }
                        if (from < mark(d, k).x() || from > mark(d, k).x() + 6 || to < 206) return false;
                    }
                    return true;
                }},
               {"h's vertical trace on P's vertical trace at a's height, x 116, its foot below",
                [](const PlateDrawing &d) {
                    return OnLine(mark(d, 2), wide(d, 10, 0)) &&
                           std::fabs(mark(d, 2).y() - mark(d, 0).y()) <= 1 &&
                           std::fabs(mark(d, 2).x() - 116) <= 1.5 && onGround(mark(d, 3)) &&
                           straightOver(mark(d, 2), mark(d, 3));
                }},
               {"b where h, parallel to P's horizontal trace from h's foot, crosses the line through a",
                [](const PlateDrawing &d) {
                    for (const Line &h : thinPanelLines(d, 7, 0)) {
                        if (!AtAngle(h, AngleToGround(wide(d, 10, 1)), 1) || !Near(top(h), mark(d, 3), 2.5))
                            continue;
                        const Line throughA{7, 0, 1, mark(d, 1), mark(d, 1) + QPointF(100, 0)};
                        const std::optional<QPointF> b = Crossing(h, throughA);
                        return b && OnLine(*b, h) && Near(mark(d, 4), *b) && std::fabs(b->x() - 189) <= 1.5 &&
                               straightOver(mark(d, 5), mark(d, 4)) &&
                               std::fabs(mark(d, 5).y() - mark(d, 0).y()) <= 1;
                    }
                    return false;
                }},
               {"grey dotted projectors: up to h's vertical trace, from a to a', from b to b'",
                [](const PlateDrawing &d) {
                    const QList<Line> p = thinPanelLines(d, 7, 2);
                    return p.size() == 3 && PerpendicularToGround(p[0], 0.5) &&
                           straightOver(p[0].a, mark(d, 2)) && Near(top(p[0]), mark(d, 2)) &&
                           std::fabs(HeightOverGround(bottom(p[0]))) <= 3 &&
                           Joins(p[1], mark(d, 1), mark(d, 0)) && Joins(p[2], mark(d, 4), mark(d, 5));
                }},
               {"i' from P's foot to b' at about 23 degrees, i to b at about 30, after the construction",
                [](const PlateDrawing &d) {
                    const Line iv = wide(d, 13, 0), ih = wide(d, 13, 1);
                    const QPointF foot(qMin(wide(d, 10, 0).a.x(), wide(d, 10, 0).b.x()), kGroundY);
                    int last = 0;
                    for (const Line &l : d.linesOf(7)) last = qMax(last, l.order);
                    return Joins(iv, foot, mark(d, 5)) && AtAngle(iv, 23, 1.5) &&
                           Joins(ih, foot, mark(d, 4)) && AtAngle(ih, 180 - 30, 1.5) && iv.order > last;
                }},
               {"in the 3-D view, grey lines from the left and from the lower right meet on i",
                [](const PlateDrawing &d) {
                    const QList<Line> g = ViewLines(d, 7, 1), w = ViewLines(d, 13, 3);
                    if (g.size() != 2 || w.size() != 1) return false;
                    const QPointF meet = g[0].b;
                    return Near(g[1].b, meet) && OnLine(meet, w[0]) && g[0].a.x() < meet.x() &&
                           g[1].a.x() > meet.x() && g[1].a.y() > meet.y();
                }},
               {"labels beside their lines and points",
                [](const PlateDrawing &d) {
                    const QPointF q = centre(d, "Q=Q`"), a1 = centre(d, "a`"), a = centre(d, "a");
                    return besideLeft(d, "P`", wide(d, 10, 0)) &&
                           Near(centre(d, "P`"), top(wide(d, 10, 0)), 30) &&
                           Near(centre(d, "P"), bottom(wide(d, 10, 1)), 16) && q.x() > 116 &&
                           HeightOverGround(q) > 0 && HeightOverGround(q) < 16 && a1.x() < mark(d, 0).x() &&
                           a1.y() < mark(d, 0).y() && Near(a1, mark(d, 0), 20) && a.x() < mark(d, 1).x() &&
                           a.y() < mark(d, 1).y() && Near(a, mark(d, 1), 20) &&
                           overMiddle(d, "i`", wide(d, 13, 0)) && overMiddle(d, "i", wide(d, 13, 1));
                }},
               {"the construction named: h beside the horizontal from vh to b, b and b` at their points",
                [](const PlateDrawing &d) {
                    const Line h{7, 0, 1, mark(d, 3), mark(d, 4)};
                    return beside(d, "h", h) && above(centre(d, "h"), h) &&
                           Near(centre(d, "b"), mark(d, 4), 16) && Near(centre(d, "b`"), mark(d, 5), 16);
                }},
           };
}

void TestObliquePlates::plates()
{
    PlateDrawing d;
    CheckPlateRow(&d);
    if (QTest::currentTestFailed()) return;
    for (const Mark &m : d.marks) QVERIFY(m.style == 0 && m.width == 1);
}

QTEST_MAIN(TestObliquePlates)
#include "tst_plates_oblique.moc"
