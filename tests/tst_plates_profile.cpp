// The plates of the frontal, profile and ground-line planes with the profile and ground-line
// planes: each plate's captions, labels and point marks, and the geometry a teacher checks on it
// (traces and where they lie, the 3-D regions shaped around each other, the profile view whose
// arcs carry distances over and back, the line through a that finds the second point of i).
#include <QtTest>

#include "platecheck.h"

using namespace platecheck;

namespace {

using Lines = QList<Line>;

// The one line of a palette and width in the panel; an empty line (which holds no fact) when
// there is none or more than one.
Line only(const Lines &lines)
{
    return lines.size() == 1 ? lines.first() : Line{};
}

bool onGround(QPointF p, double tolerance = 2)
{
    return std::fabs(HeightOverGround(p)) <= tolerance;
}
// A line of two traces on one line perpendicular to the ground line: it crosses it.
bool crossesGround(const Line &l)
{
    return PerpendicularToGround(l) && TopY(l) < kGroundY - 20 && BottomY(l) > kGroundY + 20;
}
// A line that lies over the ground line.
bool overGround(const Line &l, double tolerance = 2)
{
    return onGround(l.a, tolerance) && onGround(l.b, tolerance);
}

bool nearOne(QPointF p, const QList<QPointF> &points, double tolerance = 1.5)
{
    for (const QPointF &c : points)
        if (Near(p, c, tolerance)) return true;
    return false;
}
bool isCornerOf(QPointF p, const Region &r, double tolerance = 1.5)
{
    return nearOne(p, r.points, tolerance);
}
// Corners of a region, its repeated and near-repeated points counted once.
int corners(const Region &r)
{
    QList<QPointF> distinct;
    for (const QPointF &p : r.points) {
        bool seen = false;
        for (const QPointF &q : distinct) seen = seen || Near(p, q, 2.0);
        if (!seen) distinct.append(p);
    }
    return int(distinct.size());
}
// The regions in drawing order, each with its palette and the number of points passed.
bool regionsAre(const PlateDrawing &d, const QList<QPair<int, int>> &paletteAndPoints)
{
    if (d.regions.size() != paletteAndPoints.size()) return false;
    for (int i = 0; i < d.regions.size(); ++i)
        if (d.regions[i].palette != paletteAndPoints[i].first ||
            d.regions[i].points.size() != paletteAndPoints[i].second)
            return false;
    return true;
}
bool outlinedThick(const PlateDrawing &d)
{
    for (const Region &r : d.regions)
        if (r.outlineWidth != 3 || r.outlineStyle != 0) return false;
    return true;
}

QRectF box(const PlateDrawing &d, const QString &text)
{
    const std::optional<Text> t = d.label(text);
    return t ? TextBox(*t) : QRectF();
}
int firstLabelOrder(const PlateDrawing &d)
{
    for (const Text &t : d.texts)
        if (!t.caption) return t.order;
    return -1;
}
int firstCaptionOrder(const PlateDrawing &d)
{
    for (const Text &t : d.texts)
        if (t.caption) return t.order;
    return -1;
}

QPointF mark(const PlateDrawing &d, int i)
{
    return d.marks.value(i).centre;
}

// The wide near-white line of the 3-D view with the thin yellow one over it.
bool spaceLineWithThinLine(const PlateDrawing &d)
{
    const Lines white = ViewLines(d, 13, 3), yellow = ViewLines(d, 14, 1);
    return white.size() == 1 && yellow.size() == 1 && yellow[0].order > white[0].order &&
           LiesOn(yellow[0], white[0], 1.5) && std::fabs(Length(yellow[0]) - Length(white[0])) <= 2;
}

}  // namespace

class TestProfilePlates : public QObject {
    Q_OBJECT

private slots:
    void plate_data();
    void plate();
    // The same rows catch each plate broken on purpose.
    void brokenPlateFails_data() { plate_data(); }
    void brokenPlateFails() { CheckBrokenRowFails(); }
};

void TestProfilePlates::plate_data()
{
    AddPlateColumns();

    QTest::newRow("Plate67 frontal with profile: a vertical line")
        << 67 << QStringList{"Interseccion de", "Plano Frontal con", "Plano de Perfil"}
        << QStringList{"P`=i`", "P=", "i", "Q"} << QList<int>{14, 14}
        << QList<Fact>{
               {"P's region red like its traces, then Q's green outline of 8 corners closing on its "
                "first corner twice, both outlined 3 wide",
                [](const PlateDrawing &d) {
                    const Region q = d.regions.value(1);
                    return regionsAre(d, {{12, 5}, {10, 10}}) && outlinedThick(d) && corners(q) == 8 &&
                           Near(q.points[8], q.points[0], 0.5) && Near(q.points[9], q.points[0], 0.5);
                }},
               {"Q's outline starts down the vertical intersection edge and comes back along "
                "P's front and top edges, so P's front-top corner is one of its corners",
                [](const PlateDrawing &d) {
                    const Region p = d.regions.value(0), q = d.regions.value(1);
                    return SameX(q.points[0], q.points[1]) && q.points[1].y() > q.points[0].y() + 50 &&
                           isCornerOf(p.points[3], q) && Near(q.points[7], p.points[3], 1.5);
                }},
               {"the 3-D intersection is Q's first edge, near-white and wide with a thin yellow "
                "line over it",
                [](const PlateDrawing &d) {
                    const Region q = d.regions.value(1);
                    return spaceLineWithThinLine(d) &&
                           Joins(ViewLines(d, 13, 3)[0], q.points[0], q.points[1], 1.5);
                }},
               {"P's traces are one red line across the ground line, perpendicular to it",
                [](const PlateDrawing &d) {
                    return PanelLines(d, 12, 3).size() == 1 && crossesGround(only(PanelLines(d, 12, 3)));
                }},
               {"Q's horizontal trace is green, parallel to the ground line below it, across the "
                "panel",
                [](const PlateDrawing &d) {
                    const Line q = only(PanelLines(d, 10, 3));
                    return ParallelToGround(q) && HeightOverGround(q.a) < -20 && Length(q) > 190;
                }},
               {"i' lies over P's line from the ground line up to a little below its top",
                [](const PlateDrawing &d) {
                    const Line p = only(PanelLines(d, 12, 3)), iv = only(PanelLines(d, 13, 3));
                    return LiesOn(iv, p, 1) && iv.order > p.order && std::fabs(BottomY(iv) - kGroundY) <= 1 &&
                           TopY(iv) - TopY(p) >= 3 && TopY(iv) - TopY(p) <= 25;
                }},
               {"the foot of i' on the ground line and i's point where P's line crosses Q's "
                "trace, joined by a dotted projector",
                [](const PlateDrawing &d) {
                    const Line p = only(PanelLines(d, 12, 3)), q = only(PanelLines(d, 10, 3));
                    const std::optional<QPointF> h = Crossing(p, q);
                    const Lines projector = PanelLines(d, 14, 1);
                    return d.marks.size() == 2 && onGround(mark(d, 0)) && OnLine(mark(d, 0), p) && h &&
                           Near(mark(d, 1), *h, 1.5) && projector.size() == 1 && projector[0].style == 2 &&
                           Joins(projector[0], mark(d, 0), mark(d, 1));
                }},
               {"P= and P`=i` read across P's line as one label, above the ground line",
                [](const PlateDrawing &d) {
                    const double px = only(PanelLines(d, 12, 3)).a.x();
                    const QRectF l = box(d, "P="), r = box(d, "P`=i`");
                    return l.right() < px && r.left() > px && r.left() - l.right() < 16 &&
                           d.label("P=")->at.y() == d.label("P`=i`")->at.y() && r.bottom() < kGroundY;
                }},
               {"i stands right of i's point, Q under Q's trace left of P's line",
                [](const PlateDrawing &d) {
                    const Line q = only(PanelLines(d, 10, 3));
                    const QRectF i = box(d, "i"), qBox = box(d, "Q");
                    return i.left() > mark(d, 1).x() && std::fabs(i.center().y() - mark(d, 1).y()) < 20 &&
                           qBox.top() > q.a.y() && qBox.right() < mark(d, 1).x();
                }},
               {"captions come before the labels",
                [](const PlateDrawing &d) { return firstCaptionOrder(d) < firstLabelOrder(d); }},
           };

    QTest::newRow("Plate68 frontal with a plane through the ground line: a profile view")
        << 68 << QStringList{"Interseccion de", "Frontal con plano", "que pasa por l.t."}
        << QStringList{"P=P`", "Q=i", "i`", "a`", "a", "a``", "P``", "Q``"}
        << QList<int>{12, 12, 12, 14, 14, 14, 14}
        << QList<Fact>{
               {"P's region red with its first corner given three times, then Q's green outline "
                "of 8 corners closing on the first, both outlined 3 wide",
                [](const PlateDrawing &d) {
                    const Region p = d.regions.value(0), q = d.regions.value(1);
                    return regionsAre(d, {{12, 6}, {10, 10}}) && outlinedThick(d) && corners(p) == 4 &&
                           Near(p.points[4], p.points[0]) && Near(p.points[5], p.points[0]) &&
                           corners(q) == 8 && Near(q.points[8], q.points[0], 0.5);
                }},
               {"the 3-D intersection is one wide near-white line under a thin yellow one, along "
                "the lower side of the band left out of Q, drawn after the 2-D traces",
                [](const PlateDrawing &d) {
                    const Lines white = ViewLines(d, 13, 3), yellow = ViewLines(d, 14, 1);
                    const Region q = d.regions.value(1);
                    return white.size() == 1 && yellow.size() == 1 && LiesOn(yellow[0], white[0], 1.5) &&
                           yellow[0].order > white[0].order && isCornerOf(white[0].a, q) &&
                           isCornerOf(white[0].b, q) && white[0].order > only(PanelLines(d, 10, 3)).order &&
                           white[0].order > d.linesOf(12, 3).first().order;
                }},
               {"Q's horizontal trace is green, parallel to the ground line below it; P's traces "
                "are red over the ground line",
                [](const PlateDrawing &d) {
                    const Line q = d.linesOf(10, 3).value(0), p = d.linesOf(12, 3).value(0);
                    return ParallelToGround(q) && HeightOverGround(q.a) < -20 && overGround(p, 1) &&
                           Length(p) > 150;
                }},
               {"a's projections lie straight above one another near the middle of the panel, "
                "joined by its red projector",
                [](const PlateDrawing &d) {
                    const Lines red = PanelLines(d, 12, 1);
                    return SameX(mark(d, 0), mark(d, 1)) && HeightOverGround(mark(d, 0)) > 10 &&
                           HeightOverGround(mark(d, 1)) < -10 && mark(d, 0).x() > 70 &&
                           mark(d, 0).x() < 160 && !red.isEmpty() && Joins(red[0], mark(d, 0), mark(d, 1));
                }},
               {"the arc of a, red, turns a's distance below the ground line about the foot of "
                "the profile line; the arc of Q, green, turns Q's",
                [](const PlateDrawing &d) {
                    const QPointF foot(mark(d, 0).x(), kGroundY);
                    const double qDepth = -HeightOverGround(d.linesOf(10, 3).value(0).a);
                    return d.arcs.size() == 2 && d.arcs[0].palette == 12 && d.arcs[1].palette == 10 &&
                           Near(d.arcs[0].centre, foot, 1) && Near(d.arcs[1].centre, foot, 1) &&
                           std::fabs(d.arcs[0].radius + HeightOverGround(mark(d, 1))) <= 1 &&
                           std::fabs(d.arcs[1].radius - qDepth) <= 1 && d.arcs[0].sweep == 90 &&
                           d.arcs[1].sweep == 90;
                }},
               {"a'' stands at a's height, the arc's radius right of the profile line, where the "
                "dotted red lines from a' and from the arc's end meet",
                [](const PlateDrawing &d) {
                    const QPointF aProfile = mark(d, 2);
                    const QPointF arcEnd(mark(d, 0).x() + d.arcs.value(0).radius, kGroundY);
                    const Lines red = PanelLines(d, 12, 1);
                    return SameY(aProfile, mark(d, 0)) && SameX(aProfile, arcEnd) && red.size() == 3 &&
                           red[1].style == 2 && Joins(red[1], mark(d, 0), aProfile) && red[2].style == 2 &&
                           Joins(red[2], arcEnd, aProfile);
                }},
               {"P's profile trace runs from the foot of the profile line through a''",
                [](const PlateDrawing &d) {
                    const Line p = d.linesOf(12, 3).value(1);
                    const QPointF foot(mark(d, 0).x(), kGroundY);
                    return (Near(p.a, foot, 1.5) || Near(p.b, foot, 1.5)) && OnLine(mark(d, 2), p, 1.5);
                }},
               {"Q's profile trace rises perpendicular from the end of Q's arc and meets P's "
                "profile trace at its upper end, a little short of P's end",
                [](const PlateDrawing &d) {
                    const Line q = d.linesOf(10, 3).value(1), p = d.linesOf(12, 3).value(1);
                    const QPointF arcEnd(mark(d, 0).x() + d.arcs.value(1).radius, kGroundY);
                    const QPointF upper = q.a.y() < q.b.y() ? q.a : q.b;
                    return PerpendicularToGround(q) && (Near(q.a, arcEnd, 1.5) || Near(q.b, arcEnd, 1.5)) &&
                           OnLine(upper, p, 1.5) && TopY(p) < upper.y() && upper.y() - TopY(p) < 20;
                }},
               {"i' is parallel to the ground line through the profile point of i; i lies over "
                "Q's trace with the same end abscissas",
                [](const PlateDrawing &d) {
                    const Lines white = PanelLines(d, 13, 3);
                    const Line q = d.linesOf(10, 3).value(1), qTrace = d.linesOf(10, 3).value(0);
                    const QPointF profilePoint = q.a.y() < q.b.y() ? q.a : q.b;
                    return white.size() == 2 && ParallelToGround(white[0], 0.5) &&
                           SameY(white[0].a, profilePoint, 1.5) &&
                           std::fabs(RightX(white[0]) - profilePoint.x()) <= 1.5 &&
                           LiesOn(white[1], qTrace, 1) && std::fabs(LeftX(white[0]) - LeftX(white[1])) <= 1 &&
                           std::fabs(RightX(white[0]) - RightX(white[1])) <= 1;
                }},
               {"yellow marks at the four ends of i's projections, the right end of i' on the "
                "profile point; yellow projectors join them at both ends",
                [](const PlateDrawing &d) {
                    const Lines white = PanelLines(d, 13, 3), projectors = PanelLines(d, 14, 1);
                    if (white.size() != 2 || projectors.size() != 2) return false;
                    const QList<QPointF> yellow = {mark(d, 3), mark(d, 4), mark(d, 5), mark(d, 6)};
                    bool ends = true;
                    for (const Line &l : white) ends = ends && nearOne(l.a, yellow) && nearOne(l.b, yellow);
                    return ends && projectors[0].style == 2 && projectors[1].style == 2 &&
                           PerpendicularToGround(projectors[0]) && PerpendicularToGround(projectors[1]) &&
                           std::fabs(LeftX(projectors[0]) - LeftX(white[0])) <= 1 &&
                           std::fabs(LeftX(projectors[1]) - RightX(white[0])) <= 1;
                }},
               {"labels: P=P` just above the ground line left of the profile line's foot, Q=i over "
                "the left end of Q's trace, i` under i' near its middle, a` and a left of a",
                [](const PlateDrawing &d) {
                    const Line iv = PanelLines(d, 13, 3).value(0), q = d.linesOf(10, 3).value(0);
                    const QRectF pp = box(d, "P=P`"), qi = box(d, "Q=i"), iBox = box(d, "i`"),
                                 av = box(d, "a`"), ah = box(d, "a");
                    return pp.bottom() < kGroundY && pp.bottom() > kGroundY - 15 &&
                           pp.right() < mark(d, 0).x() && qi.bottom() < q.a.y() &&
                           qi.left() < LeftX(q) + 15 && iBox.top() > iv.a.y() && iBox.top() < iv.a.y() + 10 &&
                           std::fabs(iBox.center().x() - (LeftX(iv) + RightX(iv)) / 2) < 25 &&
                           av.right() < mark(d, 0).x() && av.bottom() < mark(d, 0).y() &&
                           ah.right() < mark(d, 1).x() && std::fabs(ah.center().y() - mark(d, 1).y()) < 8;
                }},
               {"the third caption line starts 3 units left of the first two, 41 below the first",
                [](const PlateDrawing &d) {
                    QList<Text> c;
                    for (const Text &t : d.texts)
                        if (t.caption) c.append(t);
                    return c.size() == 3 && c[1].at.x() == c[0].at.x() &&
                           std::fabs(c[0].at.x() - c[2].at.x() - 3) <= 0.5 &&
                           std::fabs(c[2].at.y() - c[0].at.y() - 41) <= 1;
                }},
           };

    QTest::newRow("Plate77 two profile planes: parallel")
        << 77 << QStringList{"Son Paralelos"} << QStringList{"P=P`", "Q=Q`"} << QList<int>{}
        << QList<Fact>{
               {"Q's region red, then P's green over it, quadrilaterals with vertical side edges "
                "that overlap on the picture",
                [](const PlateDrawing &d) {
                    const Region q = d.regions.value(0), p = d.regions.value(1);
                    return regionsAre(d, {{12, 5}, {10, 5}}) && SameX(p.points[0], p.points[1]) &&
                           SameX(p.points[2], p.points[3]) && SameX(q.points[0], q.points[1]) &&
                           SameX(q.points[2], q.points[3]) && p.points[2].x() > q.points[0].x() &&
                           p.points[0].x() < q.points[0].x();
                }},
               {"each plane's traces are one line across the ground line: P's green on the left, "
                "Q's red on the right, with the same extent",
                [](const PlateDrawing &d) {
                    const Line p = only(PanelLines(d, 10, 3)), q = only(PanelLines(d, 12, 3));
                    return crossesGround(p) && crossesGround(q) && p.a.x() < q.a.x() - 30 &&
                           TopY(p) == TopY(q) && BottomY(p) == BottomY(q) && p.order < q.order;
                }},
               {"nothing of an intersection: no near-white or yellow line, no arc",
                [](const PlateDrawing &d) {
                    return d.linesOf(13).isEmpty() && d.linesOf(14).isEmpty() && d.arcs.isEmpty();
                }},
               {"P=P` left of the upper end of P's line, Q=Q` right of Q's line below the ground "
                "line",
                [](const PlateDrawing &d) {
                    const Line p = only(PanelLines(d, 10, 3)), q = only(PanelLines(d, 12, 3));
                    const QRectF pp = box(d, "P=P`"), qq = box(d, "Q=Q`");
                    return pp.right() < p.a.x() && pp.right() > p.a.x() - 15 &&
                           std::fabs(pp.center().y() - TopY(p)) < 15 && qq.left() > q.a.x() &&
                           qq.left() < q.a.x() + 15 && qq.top() > kGroundY;
                }},
               {"the caption comes after the labels",
                [](const PlateDrawing &d) { return firstCaptionOrder(d) > firstLabelOrder(d); }},
           };

    QTest::newRow("Plate78 profile with a plane through the ground line: the line through a")
        << 78 << QStringList{"Interseccion de", "p.de perfil con p.", "que pasa por l.t."}
        << QStringList{"P=P`=i=i`", "Q=Q`", "a`", "a", "b`", "b"} << QList<int>{12, 12, 12, 12}
        << QList<Fact>{
               {"Q's region red, then P's green outline of 7 corners in 9 points closing on the "
                "first, both outlined 3 wide",
                [](const PlateDrawing &d) {
                    const Region p = d.regions.value(1);
                    return regionsAre(d, {{12, 5}, {10, 9}}) && outlinedThick(d) && corners(p) == 7 &&
                           Near(p.points[7], p.points[0], 0.5);
                }},
               {"Q's region has one side on the ground edge of the picture",
                [](const PlateDrawing &d) {
                    const Region q = d.regions.value(0);
                    // The ground edge runs from (246, 256) to (461, 214).
                    const Line groundEdge{-1, 0, 1, {246, 256 * 479.0 / 481}, {461, 214 * 479.0 / 481}};
                    return OnLine(q.points[0], groundEdge, 2) && OnLine(q.points[1], groundEdge, 2) &&
                           Distance(q.points[0], q.points[1]) > 80;
                }},
               {"the 3-D intersection rises from the ground edge up and back along the side of "
                "P's cut: wide near-white with a thin yellow line over it",
                [](const PlateDrawing &d) {
                    const Lines white = ViewLines(d, 13, 3);
                    const Region p = d.regions.value(1), q = d.regions.value(0);
                    if (!spaceLineWithThinLine(d)) return false;
                    const QPointF low = white[0].a.y() > white[0].b.y() ? white[0].a : white[0].b;
                    const QPointF high = white[0].a.y() > white[0].b.y() ? white[0].b : white[0].a;
                    const Line qGround{-1, 0, 1, q.points[0], q.points[1]};
                    return isCornerOf(low, p) && isCornerOf(high, p) && OnLine(low, qGround, 2) &&
                           high.x() > low.x() && high.y() < low.y() - 30;
                }},
               {"P's traces are one green line across the ground line; Q's are red over the "
                "ground line across the panel",
                [](const PlateDrawing &d) {
                    const Line q = only(PanelLines(d, 12, 3));
                    return crossesGround(only(PanelLines(d, 10, 3))) && overGround(q, 1) && Length(q) > 190;
                }},
               {"a' and a straight above one another left of P's line; b' and b on P's line at "
                "the same two heights",
                [](const PlateDrawing &d) {
                    const Line p = only(PanelLines(d, 10, 3));
                    return d.marks.size() == 4 && SameX(mark(d, 0), mark(d, 1)) &&
                           mark(d, 0).x() < p.a.x() - 20 && HeightOverGround(mark(d, 0)) > 10 &&
                           HeightOverGround(mark(d, 1)) < -10 && OnLine(mark(d, 2), p, 1) &&
                           OnLine(mark(d, 3), p, 1) && SameY(mark(d, 2), mark(d, 0)) &&
                           SameY(mark(d, 3), mark(d, 1));
                }},
               {"dotted yellow: a's projector, and the line of Q through a parallel to the ground "
                "line in both projections, from a' to b' and from a to b",
                [](const PlateDrawing &d) {
                    const Lines y = PanelLines(d, 14, 1);
                    return y.size() == 3 && y[0].style == 2 && y[1].style == 2 && y[2].style == 2 &&
                           Joins(y[0], mark(d, 0), mark(d, 1)) && ParallelToGround(y[1], 0.5) &&
                           Joins(y[1], mark(d, 0), mark(d, 2)) && ParallelToGround(y[2], 0.5) &&
                           Joins(y[2], mark(d, 1), mark(d, 3));
                }},
               {"both projections of i lie over P's line, from the ground line to b' and to b",
                [](const PlateDrawing &d) {
                    const Lines white = PanelLines(d, 13, 3);
                    const QPointF foot(only(PanelLines(d, 10, 3)).a.x(), kGroundY);
                    return white.size() == 2 && Joins(white[0], foot, mark(d, 2), 1.5) &&
                           Joins(white[1], foot, mark(d, 3), 1.5);
                }},
               {"labels: P=P`=i=i` right of P's line above the ground line, Q=Q` above it at the "
                "left, a` above and left of a', a left of a",
                [](const PlateDrawing &d) {
                    const double px = only(PanelLines(d, 10, 3)).a.x();
                    const QRectF all = box(d, "P=P`=i=i`"), q = box(d, "Q=Q`"), av = box(d, "a`"),
                                 ah = box(d, "a");
                    return all.left() > px && all.left() < px + 15 && all.bottom() < kGroundY &&
                           q.bottom() < kGroundY && q.bottom() > kGroundY - 15 && q.left() < 30 &&
                           av.right() < mark(d, 0).x() && av.bottom() < mark(d, 0).y() &&
                           ah.right() < mark(d, 1).x() && std::fabs(ah.center().y() - mark(d, 1).y()) < 8;
                }},
           };

    QTest::newRow("Plate88 two planes through the ground line: the ground line itself")
        << 88 << QStringList{"Interseccion de", "p.q.pasa por l.t y", "p.q.pasa por l.t."}
        << QStringList{"P=P`=Q=Q`=i=i`"} << QList<int>{}
        << QList<Fact>{
               {"P's region red, then Q's green on the same stretch of the ground edge, P leaning "
                "back more steeply",
                [](const PlateDrawing &d) {
                    const Region p = d.regions.value(0), q = d.regions.value(1);
                    return regionsAre(d, {{12, 5}, {10, 5}}) && Near(p.points[0], q.points[0], 0.5) &&
                           Near(p.points[1], q.points[1], 0.5) && p.points[2].y() < q.points[2].y() - 30 &&
                           q.points[2].y() < p.points[1].y() - 10;
                }},
               {"P's red traces one unit below the ground line and Q's green ones one unit above "
                "it, 3 wide and of the same length",
                [](const PlateDrawing &d) {
                    const Line p = only(PanelLines(d, 12, 3)), q = only(PanelLines(d, 10, 3));
                    return ParallelToGround(p, 0.2) && ParallelToGround(q, 0.2) &&
                           std::fabs(HeightOverGround(p.a) + 1) <= 0.5 &&
                           std::fabs(HeightOverGround(q.a) - 1) <= 0.5 && LeftX(p) == LeftX(q) &&
                           RightX(p) == RightX(q) && Length(p) > 150;
                }},
               {"no line apart for the intersection in the panel, and no arc; in the 3-D view i along the "
                "regions' common edge, wide near-white under thin yellow",
                [](const PlateDrawing &d) {
                    return d.linesOf(13).size() == 1 && d.linesOf(14).size() == 1 &&
                           ViewLines(d, 13, 3).size() == 1 && ViewLines(d, 14, 1).size() == 1 &&
                           d.arcs.isEmpty() && d.lines.size() == 4;
                }},
               {"the label stands above the ground line at the left",
                [](const PlateDrawing &d) {
                    const QRectF all = box(d, "P=P`=Q=Q`=i=i`");
                    return all.bottom() < kGroundY - 1 && all.bottom() > kGroundY - 15 && all.left() < 30;
                }},
           };
}

void TestProfilePlates::plate()
{
    PlateDrawing d;
    CheckPlateRow(&d);
    if (QTest::currentTestFailed()) return;
    for (const Mark &m : d.marks) QCOMPARE(m.width, 1);
    // The plate ends in the solid, thin pen of its texts.
    QCOMPARE(d.elements.last().pen.width, 1);
    QCOMPARE(d.elements.last().pen.style, 0);
}

QTEST_MAIN(TestProfilePlates)
#include "tst_plates_profile.moc"
