// The plates of the horizontal and frontal planes with the planes after them: each plate's
// captions, labels and point marks, and the geometry a teacher checks on it (where the traces
// lie, the projections of i over the traces they coincide with, the 3-D regions shaped around
// each other, and the profile view whose arcs carry a depth over to the ground line and back).
#include <QtTest>

#include "platecheck.h"

using namespace platecheck;

namespace {

using Lines = QList<Line>;
using Facts = QList<Fact>;

// The one line of a list; a line of no length far outside the frame, which holds no fact, when
// there is none or more than one.
Line only(const Lines &lines)
{
    return lines.size() == 1 ? lines.first() : Line{-1, 0, 0, {-999, -999}, {-999, -999}};
}

double middleX(const Line &l)
{
    return (l.a.x() + l.b.x()) / 2;
}

// A trace or projection parallel to the ground line, `height` units above it (below if negative).
bool levelAt(const Line &l, double height)
{
    return ParallelToGround(l, 0.5) && std::fabs(HeightOverGround(l.a) - height) <= 1.5;
}
bool sameEnds(const Line &l1, const Line &l2)
{
    return std::fabs(LeftX(l1) - LeftX(l2)) <= 1 && std::fabs(RightX(l1) - RightX(l2)) <= 1;
}
bool shorter(const Line &over, const Line &under)
{
    return LiesOn(over, under) && Length(over) < Length(under) - 10;
}

QRectF box(const PlateDrawing &d, const QString &text)
{
    const std::optional<Text> t = d.label(text);
    return t ? TextBox(*t) : QRectF();
}
// A label stands just above a level line, over its middle.
bool labelOverMiddle(const PlateDrawing &d, const QString &text, const Line &l)
{
    const QRectF b = box(d, text);
    return b.isValid() && b.bottom() < TopY(l) && TopY(l) - b.bottom() < 14 &&
           std::fabs(b.center().x() - middleX(l)) < 12;
}

// A region's corners, the repeated last one left out.
QList<QPointF> corners(const Region &r)
{
    return r.points.mid(0, r.points.size() - 1);
}
// A region of a plane parallel to the vertical plane, seen as the picture shows it: two
// upright sides.
bool uprightSides(const Region &r)
{
    const QList<QPointF> c = corners(r);
    int upright = 0;
    for (int i = 0; i < c.size(); ++i)
        upright += SameX(c[i], c[(i + 1) % c.size()]) && !SameY(c[i], c[(i + 1) % c.size()]);
    return upright == 2;
}

QList<int> regionPalettes(const PlateDrawing &d)
{
    QList<int> out;
    for (const Region &r : d.regions) out.append(r.palette);
    return out;
}
QList<int> regionPoints(const PlateDrawing &d)
{
    QList<int> out;
    for (const Region &r : d.regions) out.append(int(r.points.size()));
    return out;
}

// Parallel planes: nothing for an intersection line in either view.
bool noIntersection(const PlateDrawing &d)
{
    return d.linesOf(13).isEmpty() && d.linesOf(14).isEmpty();
}

bool captionsBeforeLabels(const PlateDrawing &d)
{
    int lastCaption = -1, firstLabel = int(d.elements.size());
    for (const Text &t : d.texts) {
        if (t.caption)
            lastCaption = qMax(lastCaption, t.order);
        else
            firstLabel = qMin(firstLabel, t.order);
    }
    return lastCaption < firstLabel;
}

Facts plate55()
{
    // P (palette 10) is the higher horizontal plane, Q (palette 12) the lower one.
    return {
        {"Q's region, then P's two",
         [](const PlateDrawing &d) {
             return regionPalettes(d) == QList<int>({12, 10, 10}) && regionPoints(d) == QList<int>({5, 5, 5});
         }},
        {"P's two quadrilaterals share three corners and differ a few units in the back-right one",
         [](const PlateDrawing &d) {
             const QList<QPointF> a = d.regions.value(1).points, b = d.regions.value(2).points;
             if (a.size() != 5 || b.size() != 5) return false;
             const double apart = Distance(a[1], b[1]);
             return Near(a[0], b[0], 1) && Near(a[2], b[2], 1) && Near(a[3], b[3], 1) && apart >= 2 &&
                    apart <= 8;
         }},
        {"P lies over Q on the screen: each corner of P straight above Q's",
         [](const PlateDrawing &d) {
             const QList<QPointF> p = d.regions.value(1).points, q = d.regions.value(0).points;
             for (int i = 0; i < qMin(p.size(), q.size()); ++i)
                 if (!SameX(p[i], q[i]) || p[i].y() > q[i].y() - 30) return false;
             return !p.isEmpty();
         }},
        {"vertical traces parallel to the ground line, P's higher, of equal length",
         [](const PlateDrawing &d) {
             const Line p = only(PanelLines(d, 10, 3)), q = only(PanelLines(d, 12, 3));
             return levelAt(p, HeightOverGround(p.a)) && levelAt(q, HeightOverGround(q.a)) &&
                    HeightOverGround(q.a) > 10 && HeightOverGround(p.a) > HeightOverGround(q.a) + 20 &&
                    std::fabs(Length(p) - Length(q)) <= 1;
         }},
        {"nothing drawn below the ground line",
         [](const PlateDrawing &d) {
             for (const Line &l : d.lines)
                 if (LineInPanel(l) && BottomY(l) > kGroundY - 5) return false;
             return true;
         }},
        {"no intersection drawn", noIntersection},
        {"caption before the labels", captionsBeforeLabels},
        {"each label above the middle of its trace",
         [](const PlateDrawing &d) {
             return labelOverMiddle(d, "P`", only(PanelLines(d, 10, 3))) &&
                    labelOverMiddle(d, "Q`", only(PanelLines(d, 12, 3)));
         }},
    };
}

Facts plate66()
{
    // P (palette 12) is the frontal plane nearer the vertical plane, Q (palette 10) the one in front.
    return {
        {"P's region, then Q's, both upright",
         [](const PlateDrawing &d) {
             return regionPalettes(d) == QList<int>({12, 10}) && regionPoints(d) == QList<int>({5, 5}) &&
                    uprightSides(d.regions[0]) && uprightSides(d.regions[1]);
         }},
        {"Q moved forward: each corner down and to the right of P's",
         [](const PlateDrawing &d) {
             const QList<QPointF> p = d.regions.value(0).points, q = d.regions.value(1).points;
             for (int i = 0; i < qMin(p.size(), q.size()); ++i)
                 if (q[i].x() < p[i].x() + 10 || q[i].y() < p[i].y() + 10) return false;
             return !p.isEmpty();
         }},
        {"horizontal traces parallel below the ground line, Q's first and further, of equal length",
         [](const PlateDrawing &d) {
             const Line p = only(PanelLines(d, 12, 3)), q = only(PanelLines(d, 10, 3));
             return ParallelToGround(p, 0.5) && ParallelToGround(q, 0.5) && HeightOverGround(p.a) < -10 &&
                    HeightOverGround(q.a) < HeightOverGround(p.a) - 20 && q.order < p.order &&
                    std::fabs(Length(p) - Length(q)) <= 1;
         }},
        {"nothing drawn above the ground line",
         [](const PlateDrawing &d) {
             for (const Line &l : d.lines)
                 if (LineInPanel(l) && TopY(l) < kGroundY + 5) return false;
             return true;
         }},
        {"no intersection drawn", noIntersection},
        {"caption before the labels", captionsBeforeLabels},
        {"P above its trace, Q between the two traces",
         [](const PlateDrawing &d) {
             const Line p = only(PanelLines(d, 12, 3)), q = only(PanelLines(d, 10, 3));
             return labelOverMiddle(d, "P", p) && labelOverMiddle(d, "Q", q) &&
                    box(d, "P").top() > kGroundY && box(d, "Q").top() > TopY(p);
         }},
    };
}

Facts plate56()
{
    // P horizontal: outline palette 1, visible parts and vertical trace palette 12. Q frontal,
    // palette 10. i, parallel to the ground line, in the near-white of every plate's i.
    return {
        {"P's outline first: four solid thin lines",
         [](const PlateDrawing &d) {
             for (const PlateDrawing &drawing : {d}) {
                 const Lines outline = ViewLines(drawing, 1, -1);
                 if (outline.size() != 4 || outline[0].order != 0) return false;
                 for (const Line &l : outline)
                     if (l.style != 0 || l.width != 1) return false;
             }
             return true;
         }},
        {"Q upright, then P's triangle and front part; its back-edge segment as an outline only",
         [](const PlateDrawing &d) {
             const Lines segment = ViewLines(d, 12, 1);
             return regionPalettes(d) == QList<int>({10, 12, 12}) &&
                    regionPoints(d) == QList<int>({5, 4, 5}) && uprightSides(d.regions[0]) &&
                    !segment.isEmpty() && LiesOn(segment[0], ViewLines(d, 1, -1).value(0)) &&
                    segment[0].order < d.regions[1].order;
         }},
        {"P's triangle runs along its back edge to Q's left edge, then down to i's left end",
         [](const PlateDrawing &d) {
             const QList<QPointF> t = d.regions.value(1).points;
             const Line back = ViewLines(d, 1, -1).value(0), i = only(ViewLines(d, 13, 3));
             const QPointF qLeft = d.regions[0].points[0];
             return t.size() == 4 && Near(t[0], back.a) && OnLine(t[1], back) && SameX(t[1], qLeft) &&
                    Near(t[2], i.a) && SameX(t[2], qLeft);
         }},
        {"P's front part starts at the 3-D intersection, drawn in palette 13 with yellow over it",
         [](const PlateDrawing &d) {
             const QList<QPointF> f = d.regions.value(2).points;
             const Line i = only(ViewLines(d, 13, 3)), thin = only(ViewLines(d, 14, 1));
             return f.size() == 5 && Joins(i, f[0], f[1]) && LiesOn(thin, i, 1) && thin.order > i.order;
         }},
        {"Q's trace below the ground line, P's above it, both nearly across the panel",
         [](const PlateDrawing &d) {
             const Line q = only(PanelLines(d, 10, 3)), p = only(PanelLines(d, 12, 3));
             return ParallelToGround(q, 0.5) && HeightOverGround(q.a) < -10 && ParallelToGround(p, 0.5) &&
                    HeightOverGround(p.a) > 10 && Length(q) > 170 && Length(p) > 170 && q.order < p.order;
         }},
        {"i' over P's vertical trace, i over Q's horizontal trace, shorter, same end abscissas",
         [](const PlateDrawing &d) {
             const Lines i = PanelLines(d, 13, 3);
             const Line p = only(PanelLines(d, 12, 3)), q = only(PanelLines(d, 10, 3));
             return i.size() == 2 && shorter(i[0], p) && shorter(i[1], q) && sameEnds(i[0], i[1]) &&
                    i[0].order > p.order && i[1].order > q.order;
         }},
        {"projectors join i to i' at both ends, marks at the four ends",
         [](const PlateDrawing &d) {
             const Lines i = PanelLines(d, 13, 3), projectors = PanelLines(d, 14, 1);
             if (i.size() != 2 || projectors.size() != 2 || d.marks.size() != 4) return false;
             for (const Line &pr : projectors)
                 if (pr.style != 2 || !PerpendicularToGround(pr) || pr.order > d.marks[0].order) return false;
             const bool ends = Joins(projectors[0], i[1].a, i[0].a) && Joins(projectors[1], i[1].b, i[0].b);
             int marked = 0;
             for (const QPointF &end : {i[0].a, i[0].b, i[1].a, i[1].b})
                 for (const Mark &m : d.marks) marked += Near(m.centre, end, 2.5);
             return ends && marked == 4;
         }},
        {"labels above the middle of i' and of i",
         [](const PlateDrawing &d) {
             const Lines i = PanelLines(d, 13, 3);
             return i.size() == 2 && labelOverMiddle(d, "P`=i`", i[0]) && labelOverMiddle(d, "Q=i", i[1]);
         }},
        {"labels, then captions 21 and 41 units apart",
         [](const PlateDrawing &d) {
             QList<Text> c;
             for (const Text &t : d.texts)
                 if (t.caption) c.append(t);
             return !captionsBeforeLabels(d) && c.size() == 3 &&
                    std::fabs(c[1].at.y() - c[0].at.y() - 21) <= 1 &&
                    std::fabs(c[2].at.y() - c[0].at.y() - 41) <= 1;
         }},
    };
}

Facts plate57()
{
    // P profile (palette 12); the horizontal plane (palette 11) is Q.
    return {
        {"the horizontal plane, then P above it and P below it",
         [](const PlateDrawing &d) {
             return regionPalettes(d) == QList<int>({11, 12, 12}) && regionPoints(d) == QList<int>({5, 5, 6});
         }},
        {"P below the plane shows under the plane's left and front edges",
         [](const PlateDrawing &d) {
             const QList<QPointF> h = d.regions[0].points, below = d.regions[2].points;
             const auto edge = [](QPointF a, QPointF b) { return Line{-1, 0, 1, a, b, 0}; };
             return OnLine(below[1], edge(h[0], h[3])) && Near(below[2], h[3]) &&
                    OnLine(below[3], edge(h[3], h[2])) && below[4].y() > below[3].y();
         }},
        {"the 3-D intersection along P's upper piece's lower edge, thin yellow over it, one unit off",
         [](const PlateDrawing &d) {
             const QList<QPointF> above = d.regions[1].points;
             const Line white = only(ViewLines(d, 13, -1)), yellow = only(ViewLines(d, 14, -1));
             return white.width == 3 && yellow.width == 1 && Joins(white, above[0], above[3]) &&
                    LiesOn(yellow, white, 1.5) && !LiesOn(yellow, white, 0.1) && yellow.order > white.order;
         }},
        {"the plane's trace parallel above the ground line; P's two traces on one perpendicular, the "
         "vertical one reaching above the plane's trace",
         [](const PlateDrawing &d) {
             const Line h = only(PanelLines(d, 11, 3));
             const Lines p = PanelLines(d, 12, 3);
             return ParallelToGround(h, 0.5) && HeightOverGround(h.a) > 20 && Length(h) > 170 &&
                    p.size() == 2 && PerpendicularToGround(p[0], 0.5) && PerpendicularToGround(p[1], 0.5) &&
                    SameX(p[0].a, p[1].a) && BottomY(p[0]) <= kGroundY + 1.5 && TopY(p[0]) < h.a.y() - 20 &&
                    TopY(p[1]) >= kGroundY - 1.5 && BottomY(p[1]) > kGroundY + 50;
         }},
        {"no line apart for i: no white line in the panel",
         [](const PlateDrawing &d) { return PanelLines(d, 13, -1).isEmpty(); }},
        {"i' marked where P's vertical trace crosses the plane's trace, with no projector",
         [](const PlateDrawing &d) {
             const Line h = only(PanelLines(d, 11, 3)), pv = PanelLines(d, 12, 3).value(0);
             const QPointF iV = d.marks.value(0).centre;
             return d.marks.size() == 1 && d.marks[0].width == 1 && OnLine(iV, h) && OnLine(iV, pv) &&
                    PanelLines(d, 14, -1).isEmpty();
         }},
        {"i` just above the mark to its right, P=P` higher, Q` over the plane's trace, i right of P's trace",
         [](const PlateDrawing &d) {
             const QPointF iV = d.marks.value(0).centre;
             const Line p = PanelLines(d, 12, 3).value(1), h = only(PanelLines(d, 11, 3));
             const QRectF v = box(d, "i`"), pp = box(d, "P=P`"), q = box(d, "Q`"), i = box(d, "i");
             return v.bottom() < iV.y() && iV.y() - v.bottom() < 10 && v.left() > iV.x() &&
                    v.left() - iV.x() < 10 && pp.left() > iV.x() && pp.bottom() < v.top() &&
                    iV.y() - pp.bottom() > 20 && q.bottom() < h.a.y() && h.a.y() - q.bottom() < 10 &&
                    q.left() > v.right() && i.left() > RightX(p) && i.left() - RightX(p) < 12 &&
                    i.top() > TopY(p) && i.bottom() < BottomY(p);
         }},
    };
}

Facts plate58()
{
    // P horizontal (palette 12); Q through the ground line (palette 10), fixed by a. Marks:
    // a, a', a'' (palette 10), then the profile point of i, the foot of its arc, and i's ends.
    return {
        {"P, then Q's outline closing on its first point, both outlined 3 wide",
         [](const PlateDrawing &d) {
             return regionPalettes(d) == QList<int>({12, 10}) && regionPoints(d).value(0) == 5 &&
                    Near(d.regions[1].points.first(), d.regions[1].points.last(), 1) &&
                    d.regions[0].outlineWidth == 3 && d.regions[1].outlineWidth == 3;
         }},
        {"the 3-D intersection along a side of Q's outline, yellow over white",
         [](const PlateDrawing &d) {
             const QList<QPointF> q = d.regions[1].points;
             const Line white = only(ViewLines(d, 13, 3)), yellow = only(ViewLines(d, 14, 1));
             bool side = false;
             for (int k = 0; k + 1 < q.size(); ++k) side = side || Joins(white, q[k], q[k + 1]);
             return side && LiesOn(yellow, white, 1) && yellow.order > white.order;
         }},
        {"P's vertical trace above the ground line, Q's traces over it",
         [](const PlateDrawing &d) {
             const Lines q = PanelLines(d, 10, 3);
             const Line p = only(PanelLines(d, 12, 3));
             return ParallelToGround(p, 0.5) && HeightOverGround(p.a) > 20 && !q.isEmpty() &&
                    std::fabs(HeightOverGround(q[0].a)) <= 1 && std::fabs(HeightOverGround(q[0].b)) <= 1 &&
                    Length(q[0]) > 170;
         }},
        {"a below the ground line and a' above P's trace, straight above it, joined by a dotted projector",
         [](const PlateDrawing &d) {
             const QPointF a = d.marks.value(0).centre, aV = d.marks.value(1).centre;
             const Line p = only(PanelLines(d, 12, 3));
             const Line projector = PanelLines(d, 10, 1).value(0);
             return HeightOverGround(a) < -10 && aV.y() < TopY(p) - 10 && SameX(a, aV) &&
                    projector.style == 2 && Joins(projector, a, aV);
         }},
        {"the arc of a carries a's depth to the ground line; a'' stands there at a's height",
         [](const PlateDrawing &d) {
             const QPointF a = d.marks.value(0).centre, aV = d.marks.value(1).centre,
                           aP = d.marks.value(2).centre;
             const Arc arc = d.arcs.value(0);
             return d.arcs.size() == 2 && arc.palette == 10 && arc.sweep == 90 &&
                    Near(arc.centre, QPointF(a.x(), kGroundY), 1.5) && std::fabs(arc.radius - 45) <= 1 &&
                    std::fabs(arc.radius + HeightOverGround(a)) <= 1.5 &&
                    SameX(aP, arc.centre + QPointF(arc.radius, 0)) && SameY(aP, aV);
         }},
        {"dotted lines from a' across and from the arc's end up meet at a''",
         [](const PlateDrawing &d) {
             const QPointF aV = d.marks.value(1).centre, aP = d.marks.value(2).centre;
             const Lines dotted = PanelLines(d, 10, 1);
             bool across = false, up = false;
             for (const Line &l : dotted) {
                 across = across || (l.style == 2 && Joins(l, aV, aP));
                 up = up || (l.style == 2 && Joins(l, QPointF(aP.x(), kGroundY), aP));
             }
             return across && up;
         }},
        {"Q's profile trace from the foot of the profile line through a'' and on beyond it",
         [](const PlateDrawing &d) {
             const QPointF aP = d.marks.value(2).centre;
             const Line q = only(PanelLines(d, 10, 3).mid(1));
             const QPointF foot(d.marks.value(0).centre.x(), kGroundY);
             return (Near(q.a, foot) || Near(q.b, foot)) && OnLine(aP, q, 1.5) && TopY(q) < aP.y() - 10;
         }},
        {"the profile point of i: on Q's profile trace at P's height, dropped to the ground line",
         [](const PlateDrawing &d) {
             const QPointF iP = d.marks.value(3).centre;
             const Line q = only(PanelLines(d, 10, 3).mid(1)), p = only(PanelLines(d, 12, 3));
             bool dropped = false;
             for (const Line &l : PanelLines(d, 10, 1))
                 dropped = dropped || (l.style == 2 && Joins(l, iP, QPointF(iP.x(), kGroundY)));
             return d.marks.value(3).palette == 14 && OnLine(iP, q, 1.5) && OnLine(iP, p, 1) && dropped;
         }},
        {"the arc of i carries that distance back to the profile line: i's depth",
         [](const PlateDrawing &d) {
             const QPointF iP = d.marks.value(3).centre, arcFoot = d.marks.value(4).centre;
             const Arc arc = d.arcs.value(1);
             const Lines i = PanelLines(d, 13, 3);
             return arc.palette == 10 && arc.sweep == 90 && Near(arc.centre, d.arcs.value(0).centre, 0.5) &&
                    std::fabs(arc.radius - 27) <= 1 && std::fabs(arc.centre.x() + arc.radius - iP.x()) <= 1 &&
                    SameX(arcFoot, arc.centre) && std::fabs(-HeightOverGround(arcFoot) - arc.radius) <= 1.5 &&
                    i.size() == 2 && OnLine(arcFoot, i[1], 1) && levelAt(i[1], HeightOverGround(arcFoot));
         }},
        {"i' over P's trace, shorter; i at the found depth with the same end abscissas, joined at both ends",
         [](const PlateDrawing &d) {
             const Lines i = PanelLines(d, 13, 3), projectors = PanelLines(d, 14, 1);
             const Line p = only(PanelLines(d, 12, 3));
             if (i.size() != 2 || projectors.size() != 2 || d.marks.size() != 9) return false;
             int marked = 0;
             for (const QPointF &end : {i[0].a, i[0].b, i[1].a, i[1].b})
                 for (int k = 5; k < 9; ++k) marked += Near(d.marks[k].centre, end, 2.5);
             return shorter(i[0], p) && ParallelToGround(i[1], 0.5) && sameEnds(i[0], i[1]) && marked == 4 &&
                    Joins(projectors[0], i[1].a, i[0].a) && Joins(projectors[1], i[1].b, i[0].b) &&
                    projectors[0].style == 2 && projectors[1].style == 2;
         }},
        {"labels beside the points of the construction",
         [](const PlateDrawing &d) {
             const QPointF a = d.marks.value(0).centre, aV = d.marks.value(1).centre,
                           aP = d.marks.value(2).centre;
             const Line q = only(PanelLines(d, 10, 3).mid(1)), i = PanelLines(d, 13, 3).value(1);
             const QRectF la = box(d, "a"), lv = box(d, "a`"), lp = box(d, "a``"), lq = box(d, "Q``"),
                          li = box(d, "i"), lg = box(d, "Q=Q`");
             const QPointF qTop = q.a.y() < q.b.y() ? q.a : q.b;
             return la.right() < a.x() && a.x() - la.right() < 10 &&
                    std::fabs(la.center().y() - a.y()) < 10 && lv.right() < aV.x() && lv.bottom() < aV.y() &&
                    Distance(lv.bottomRight(), aV) < 12 && lp.left() > aP.x() && lp.left() - aP.x() < 10 &&
                    std::fabs(lp.center().y() - aP.y()) < 10 && Distance(lq.center(), qTop) < 20 &&
                    li.top() > kGroundY && li.bottom() < i.a.y() && lg.bottom() < kGroundY && lg.left() < 40;
         }},
    };
}

}  // namespace

class TestHorFrontPlates : public QObject {
    Q_OBJECT

private slots:
    void plate_data();
    void plate();
    // The same rows catch each plate broken on purpose.
    void brokenPlateFails_data() { plate_data(); }
    void brokenPlateFails() { CheckBrokenRowFails(); }
};

void TestHorFrontPlates::plate_data()
{
    AddPlateColumns();

    const QString de = "Interseccion de";
    QTest::newRow("Plate55 two horizontal planes")
        << 55 << QStringList{"Son paralelos"} << QStringList{"P`", "Q`"} << QList<int>{} << plate55();
    QTest::newRow("Plate66 two frontal planes")
        << 66 << QStringList{"Son Paralelos"} << QStringList{"P", "Q"} << QList<int>{} << plate66();
    QTest::newRow("Plate56 horizontal and frontal")
        << 56 << QStringList{de, "Horizontal con", "Frontal"} << QStringList{"P`=i`", "Q=i"}
        << QList<int>{14, 14, 14, 14} << plate56();
    QTest::newRow("Plate57 horizontal and profile")
        << 57 << QStringList{de, "Horizontal y", "Plano de Perfil"} << QStringList{"P=P`", "Q`", "i`", "i"}
        << QList<int>{14} << plate57();
    QTest::newRow("Plate58 horizontal and through the ground line")
        << 58 << QStringList{de, "Horizontal con", "p.q.pasa por l.t."}
        << QStringList{"P`=i`", "Q=Q`", "a`", "a", "a``", "Q``", "i"}
        << QList<int>{10, 10, 10, 14, 14, 14, 14, 14, 14} << plate58();
}

void TestHorFrontPlates::plate()
{
    PlateDrawing d;
    CheckPlateRow(&d);
    if (QTest::currentTestFailed()) return;
    for (const Mark &m : d.marks) QVERIFY(m.style == 0 && m.width == 1);
}

QTEST_MAIN(TestHorFrontPlates)
#include "tst_plates_horfront.moc"
