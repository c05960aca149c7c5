// The plates of the horizontally projecting plane: one row per plate with its captions, labels,
// point-mark colours and the geometry a teacher checks in it (traces, where they cross, the
// projections of i, the construction of Plate48 and how the regions of the 3-D view are shaped
// around each other).
#include <QPolygonF>
#include <QtTest>

#include "platecheck.h"

using namespace platecheck;

namespace {

using Facts = QList<Fact>;
using Drawing = const PlateDrawing &;

constexpr int kAux = 7;  // the grey of construction lines

// Lines of the 2-D panel in one palette, line kind and width, in drawing order.
QList<Line> panel(Drawing d, int palette, int width = 3, int style = 0)
{
    QList<Line> out;
    for (const Line &l : d.lines)
        if (l.palette == palette && l.width == width && l.style == style && InPanel(l.a, 12) &&
            InPanel(l.b, 12))
            out.append(l);
    return out;
}

QList<Line> projectors(Drawing d, int palette)
{
    return panel(d, palette, 1, 2);
}

// The intersection line of the 3-D view: the wide near-white line and the thin yellow one.
Line spaceLine(Drawing d, int palette = 13, int width = 3)
{
    for (const Line &l : d.lines)
        if (l.palette == palette && l.width == width && InView3D(l.a) && InView3D(l.b)) return l;
    return {};
}

bool onGround(QPointF p)
{
    return std::fabs(HeightOverGround(p)) <= 2.5;
}

QPointF groundEnd(const Line &l)
{
    return std::fabs(HeightOverGround(l.a)) <= std::fabs(HeightOverGround(l.b)) ? l.a : l.b;
}

QPointF freeEnd(const Line &l)
{
    return groundEnd(l) == l.a ? l.b : l.a;
}
QPointF middle(const Line &l)
{
    return (l.a + l.b) / 2;
}
QPointF topEnd(const Line &l)
{
    return l.a.y() < l.b.y() ? l.a : l.b;
}
QPointF rightEnd(const Line &l)
{
    return l.a.x() > l.b.x() ? l.a : l.b;
}
QPointF foot(QPointF p)
{
    return {p.x(), kGroundY};
}

// Distance from p to the whole straight line through l.
double offLine(QPointF p, const Line &l)
{
    const QPointF d = l.b - l.a;
    const double len = std::hypot(d.x(), d.y());
    if (len == 0) return Distance(p, l.a);
    return std::fabs(d.x() * (p.y() - l.a.y()) - d.y() * (p.x() - l.a.x())) / len;
}

// The traces of a horizontally projecting plane: the vertical one perpendicular to the ground
// line and rising from it, then the horizontal one leaving the same point at `angle`, below it.
bool projectingTraces(Drawing d, int palette, double angle)
{
    const QList<Line> t = panel(d, palette);
    if (t.size() < 2) return false;
    const Line &v = t[0], &h = t[1];
    return PerpendicularToGround(v, 0.5) && onGround(groundEnd(v)) && HeightOverGround(freeEnd(v)) > 50 &&
           AtAngle(h, angle, 0.5) && Near(groundEnd(h), groundEnd(v), 2.5) &&
           HeightOverGround(freeEnd(h)) < -50;
}

QPointF mark(Drawing d, int i)
{
    return d.marks.value(i).centre;
}

// A vertical i: marks on the foot of i` and on i, joined by a yellow projector.
bool marksOfVerticalLine(Drawing d, QPointF h)
{
    return d.marks.size() == 2 && Near(mark(d, 0), foot(h), 2.5) && Near(mark(d, 1), h, 2.5) &&
           Joins(projectors(d, 14).value(0), mark(d, 0), mark(d, 1), 4);
}

enum Side { Left, Right, Above, Below, Anywhere };

// A label on one side of a point, its box within `reach` units of it.
bool labelAt(Drawing d, const QString &text, QPointF p, Side side, double reach = 20)
{
    const std::optional<Text> t = d.label(text);
    if (!t) return false;
    const QRectF box = TextBox(*t);
    const bool sideHolds = side == Left    ? box.right() <= p.x() + 1
                           : side == Right ? box.left() >= p.x() - 1
                           : side == Above ? box.bottom() <= p.y() + 1
                           : side == Below ? box.top() >= p.y() - 1
                                           : true;
    const double dx = qMax(0.0, qMax(box.left() - p.x(), p.x() - box.right()));
    const double dy = qMax(0.0, qMax(box.top() - p.y(), p.y() - box.bottom()));
    return sideHolds && std::hypot(dx, dy) <= reach;
}

QRectF labelBox(Drawing d, const QString &text)
{
    const std::optional<Text> t = d.label(text);
    return t ? TextBox(*t) : QRectF();
}

// Regions of the 3-D view.
using Shapes = QList<QPair<int, int>>;  // palette, points passed to DrawPolygon

Shapes shapes(Drawing d)
{
    Shapes out;
    for (const Region &r : d.regions) out.append({r.palette, int(r.points.size())});
    return out;
}

bool thickOutlines(Drawing d)
{
    for (const Region &r : d.regions)
        if (r.outlineWidth != 3 || r.outlineStyle != 0) return false;
    return !d.regions.isEmpty();
}

Region region(Drawing d, int i)
{
    return d.regions.value(i);
}

// The sides of a region's outline, the closing one included, repeated corners skipped.
QList<Line> sides(const Region &r)
{
    QList<Line> out;
    const int n = int(r.points.size());
    for (int i = 0; i < n; ++i) {
        const QPointF a = r.points[i], b = r.points[(i + 1) % n];
        if (!Near(a, b, 1)) out.append(Line{r.palette, 0, 1, a, b, 0});
    }
    return out;
}

bool isVertical(const Line &l)
{
    return std::fabs(l.a.x() - l.b.x()) <= 1 && Length(l) > 10;
}

// The x of the region's vertical sides, left to right.
QList<double> verticalXs(const Region &r)
{
    QList<double> out;
    for (const Line &s : sides(r))
        if (isVertical(s)) out.append(s.a.x());
    std::sort(out.begin(), out.end());
    return out;
}

bool alongSide(const Region &r, const Line &l)
{
    for (const Line &s : sides(r))
        if (LiesOn(l, s, 1.5)) return true;
    return false;
}

bool onOutline(const Region &r, QPointF p)
{
    for (const Line &s : sides(r))
        if (OnLine(p, s, 2)) return true;
    return false;
}

bool atCorner(const Region &r, QPointF p)
{
    for (const QPointF &c : r.points)
        if (Near(c, p, 2)) return true;
    return false;
}

bool inside(const Region &r, QPointF p)
{
    return QPolygonF(r.points).containsPoint(p, Qt::OddEvenFill) || onOutline(r, p);
}

bool closesOnFirst(const Region &r, int repeats)
{
    const int n = int(r.points.size());
    for (int k = 1; k <= repeats; ++k)
        if (n - k <= 0 || !Near(r.points[n - k], r.points[0], 1)) return false;
    return true;
}

// No two sides of the outline cross, other than neighbours at their common corner.
bool simpleOutline(const Region &r)
{
    const QList<Line> s = sides(r);
    const int n = int(s.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            const auto c = Crossing(s[i], s[j]);
            if (c && OnLine(*c, s[i], 0.01) && OnLine(*c, s[j], 0.01)) return false;
        }
    return true;
}

// Each non-vertical side of `piece` lies on the straight line of a side of `whole`.
bool continues(const Region &piece, const Region &whole)
{
    for (const Line &s : sides(piece)) {
        if (isVertical(s)) continue;
        bool found = false;
        for (const Line &w : sides(whole))
            if (!isVertical(w) && offLine(s.a, w) <= 2 && offLine(s.b, w) <= 2) found = true;
        if (!found) return false;
    }
    return true;
}

const Line kGroundEdge{-1, 0, 1, {246, 256}, {461, 214}, 0};

// What every plate of the family holds besides its own facts.
Facts withShared(int code, Facts facts)
{
    facts << Fact{"drawn twice in a row, it gives the same picture",
                  [code](Drawing) { return RenderPlate(code, code) == RenderPlate(code); }}
          << Fact{"the plate's last element takes a solid pen of width 1",
                  [](Drawing d) {
                      return !d.elements.isEmpty() && d.elements.last().pen.style == 0 &&
                             d.elements.last().pen.width == 1;
                  }}
          << Fact{"no label touches a trace or a projection of i, narrow letters included",
                  [](Drawing d) {
                      for (const Text &t : d.texts)
                          if (!t.caption && !LinesThroughText(d, t, 0.5).isEmpty()) return false;
                      return true;
                  }}
          << Fact{"every region is a simple outline, none crossing itself",
                  [](Drawing d) {
                      for (const Region &r : d.regions)
                          if (!simpleOutline(r)) return false;
                      return true;
                  }}
          << Fact{"the 3-D intersection: wide near-white line with a thin yellow one along it",
                  [](Drawing d) {
                      const Line white = spaceLine(d), yellow = spaceLine(d, 14, 1);
                      return Length(white) > 30 && LiesOn(yellow, white, 1.5) &&
                             std::fabs(Length(yellow) - Length(white)) <= 2 && white.order < yellow.order;
                  }};
    return facts;
}

}  // namespace

class TestHprojPlates : public QObject {
    Q_OBJECT

private slots:
    void plate_data();
    void plate();
    // The same rows catch each plate broken on purpose.
    void brokenPlateFails_data() { plate_data(); }
    void brokenPlateFails() { CheckBrokenRowFails(); }
};

void TestHprojPlates::plate_data()
{
    AddPlateColumns();

    QTest::newRow("Plate44: two horizontally projecting planes")
        << 44 << QStringList{"Interseccion de ", "Proy.Horizontal y", "Proy. Horizontal"}
        << QStringList{"P`", "P", "Q`", "Q", "i`", "i"} << QList<int>{14, 14}
        << withShared(
               44, {
                       {"regions: P's quadrilateral, then Q's outline of 8 corners, both 3 wide",
                        [](Drawing d) {
                            return shapes(d) == Shapes{{12, 5}, {10, 10}} && thickOutlines(d) &&
                                   closesOnFirst(region(d, 1), 2);
                        }},
                       {"P's region stands on vertical left and right edges",
                        [](Drawing d) { return verticalXs(region(d, 0)).size() == 2; }},
                       {"the 3-D intersection runs down Q's first edge, vertical, up to P's top edge",
                        [](Drawing d) {
                            const Region q = region(d, 1);
                            const Line white = spaceLine(d);
                            return PerpendicularToGround(white) && !sides(q).isEmpty() &&
                                   LiesOn(white, sides(q)[0], 1.5) && onOutline(region(d, 0), topEnd(white));
                        }},
                       {"behind the intersection Q's outline comes back along P's near and top edges",
                        [](Drawing d) {
                            const Region p = region(d, 0), q = region(d, 1);
                            const double nearX = verticalXs(p).value(1);
                            return std::fabs(q.points.value(6).x() - nearX) <= 1 &&
                                   atCorner(p, q.points.value(7)) && onOutline(p, q.points.value(0)) &&
                                   verticalXs(q).last() > nearX + 5;
                        }},
                       {"P`, P: perpendicular, then falling to the right at 45 degrees",
                        [](Drawing d) { return projectingTraces(d, 12, 135); }},
                       {"Q`, Q: perpendicular, then falling to the left at 45 degrees, right of P",
                        [](Drawing d) {
                            return projectingTraces(d, 10, 45) &&
                                   groundEnd(panel(d, 10)[0]).x() > groundEnd(panel(d, 12)[0]).x() + 50;
                        }},
                       {"i` rises from the ground line above the crossing of the horizontal traces to "
                        "the height of the vertical traces",
                        [](Drawing d) {
                            const QList<Line> p = panel(d, 12), q = panel(d, 10), i = panel(d, 13);
                            const auto h = Crossing(p.value(1), q.value(1));
                            return h && HeightOverGround(*h) < -20 && i.size() == 1 &&
                                   PerpendicularToGround(i[0]) && Near(groundEnd(i[0]), foot(*h), 2.5) &&
                                   std::fabs(freeEnd(i[0]).y() - freeEnd(p[0]).y()) <= 2 &&
                                   std::fabs(freeEnd(q[0]).y() - freeEnd(p[0]).y()) <= 2;
                        }},
                       {"marks on i`'s foot and on i, joined by a projector",
                        [](Drawing d) {
                            const auto h = Crossing(panel(d, 12).value(1), panel(d, 10).value(1));
                            return h && marksOfVerticalLine(d, *h);
                        }},
                       {"labels beside the traces' ends and the projections of i",
                        [](Drawing d) {
                            const QList<Line> p = panel(d, 12), q = panel(d, 10), i = panel(d, 13);
                            return p.size() == 2 && q.size() == 2 && i.size() == 1 &&
                                   labelAt(d, "P`", freeEnd(p[0]), Left) &&
                                   labelAt(d, "P", freeEnd(p[1]), Anywhere) &&
                                   labelAt(d, "Q`", freeEnd(q[0]), Right) &&
                                   labelAt(d, "Q", freeEnd(q[1]), Anywhere) &&
                                   labelAt(d, "i`", middle(i[0]), Right) &&
                                   labelAt(d, "i", mark(d, 1), Below, 10);
                        }},
                       {"no construction lines", [](Drawing d) { return d.linesOf(kAux).isEmpty(); }},
                   });

    QTest::newRow("Plate45: horizontal plane and horizontally projecting plane")
        << 45 << QStringList{"Intersección de ", "Horizontal con", "Proy. Horizontal"}
        << QStringList{"P`=i`", "Q`", "i", "=Q"} << QList<int>{14, 14, 14, 14}
        << withShared(
               45, {
                       {"regions: P, then Q above P and Q below P",
                        [](Drawing d) {
                            return shapes(d) == Shapes{{10, 5}, {12, 5}, {12, 6}};
                        }},
                       {"the 3-D intersection is the lower edge of Q's upper piece, lying on P",
                        [](Drawing d) {
                            const Line white = spaceLine(d);
                            const QList<Line> upper = sides(region(d, 1));
                            return !upper.isEmpty() && LiesOn(white, upper[0], 1.5) &&
                                   inside(region(d, 0), white.a) && inside(region(d, 0), white.b);
                        }},
                       {"Q's lower piece ends above on P's near edges, round P's near corner",
                        [](Drawing d) {
                            const Region p = region(d, 0), lower = region(d, 2);
                            return atCorner(p, lower.points.value(3)) &&
                                   onOutline(p, lower.points.value(2)) &&
                                   onOutline(p, lower.points.value(4)) && !inside(p, lower.points.value(0)) &&
                                   !inside(p, lower.points.value(1));
                        }},
                       {"Q's two pieces share Q's vertical edges",
                        [](Drawing d) {
                            const QList<double> upper = verticalXs(region(d, 1)),
                                                lower = verticalXs(region(d, 2));
                            return upper.size() == 2 && lower.size() == 2 &&
                                   std::fabs(upper[0] - lower[0]) <= 1 && std::fabs(upper[1] - lower[1]) <= 1;
                        }},
                       {"P`: one trace in P's green, parallel to the ground line, above it, nearly across",
                        [](Drawing d) {
                            const QList<Line> p = panel(d, 10);
                            return p.size() == 1 && ParallelToGround(p[0], 0.5) &&
                                   HeightOverGround(p[0].a) > 20 && Length(p[0]) > 170;
                        }},
                       {"Q`, Q: perpendicular, then falling to the right at 45 degrees",
                        [](Drawing d) { return projectingTraces(d, 12, 135); }},
                       {"i` lies on P` from Q` to the right; i on Q from the ground line to straight "
                        "below i`'s far end",
                        [](Drawing d) {
                            const QList<Line> i = panel(d, 13), q = panel(d, 12);
                            const Line p = panel(d, 10).value(0);
                            if (i.size() != 2 || q.size() != 2) return false;
                            const QPointF left = rightEnd(i[0]) == i[0].a ? i[0].b : i[0].a;
                            return LiesOn(i[0], p, 2) && OnLine(left, q[0], 2) && LiesOn(i[1], q[1], 2) &&
                                   Near(groundEnd(i[1]), groundEnd(q[1]), 2.5) &&
                                   std::fabs(freeEnd(i[1]).x() - rightEnd(i[0]).x()) <= 1.5 &&
                                   i[0].order > q[1].order && i[0].order > p.order;
                        }},
                       {"yellow marks at both ends of i` and of i, to show on its near-white",
                        [](Drawing d) {
                            const QList<Line> i = panel(d, 13);
                            if (i.size() != 2) return false;
                            const QList<QPointF> ends = {i[0].a, i[0].b, i[1].a, i[1].b};
                            for (const QPointF &e : ends) {
                                bool marked = false;
                                for (const Mark &m : d.marks)
                                    marked = marked || (Near(m.centre, e, 2.5) && m.palette == 14);
                                if (!marked) return false;
                            }
                            return true;
                        }},
                       {"yellow projectors: i's far end up to i`'s, and over Q`, where V and v stand, from "
                        "just above the ground line up to i`",
                        [](Drawing d) {
                            const QList<Line> pr = projectors(d, 14), i = panel(d, 13), q = panel(d, 12);
                            if (pr.size() != 2 || i.size() != 2 || q.size() != 2) return false;
                            const double off = std::fabs(pr[1].a.x() - q[0].a.x());
                            const double low = qMax(pr[1].a.y(), pr[1].b.y());
                            return Joins(pr[0], freeEnd(i[1]), rightEnd(i[0]), 4) &&
                                   PerpendicularToGround(pr[1]) && off <= 0.5 && low >= kGroundY - 4 &&
                                   low <= kGroundY &&
                                   std::fabs(qMin(pr[1].a.y(), pr[1].b.y()) - i[0].a.y()) <= 4;
                        }},
                       {"labels: P`=i` over i`, Q` left of Q`'s top, \"i\" and \"=Q\" reading as one "
                        "beside i",
                        [](Drawing d) {
                            const QList<Line> i = panel(d, 13), q = panel(d, 12);
                            const std::optional<Text> ih = d.label("i"), eq = d.label("=Q");
                            if (i.size() != 2 || q.size() != 2 || !ih || !eq) return false;
                            const double gap = TextBox(*eq).left() - TextBox(*ih).right();
                            return labelAt(d, "P`=i`", middle(i[0]), Above, 8) &&
                                   labelAt(d, "Q`", freeEnd(q[0]), Left) &&
                                   labelAt(d, "i", middle(i[1]), Anywhere) &&
                                   std::fabs(eq->at.y() - ih->at.y() - 2) <= 0.6 && gap >= -0.5 && gap <= 4;
                        }},
                       {"no construction lines", [](Drawing d) { return d.linesOf(kAux).isEmpty(); }},
                   });

    QTest::newRow("Plate46: horizontally projecting and frontal planes")
        << 46 << QStringList{"Interseccion de", "Frontal con", "Proy. Horizontal"}
        << QStringList{"P`", "i`", "i", "P", "Q"} << QList<int>{14, 14}
        << withShared(46, {
                              {"regions: P, then Q in front of P and Q beyond P's near edge",
                               [](Drawing d) {
                                   return shapes(d) == Shapes{{12, 5}, {10, 5}, {10, 6}} &&
                                          closesOnFirst(region(d, 2), 2) &&
                                          verticalXs(region(d, 0)).size() == 2;
                               }},
                              {"the 3-D intersection is the vertical right edge of Q's front piece",
                               [](Drawing d) {
                                   const Line white = spaceLine(d);
                                   return PerpendicularToGround(white) && alongSide(region(d, 1), white) &&
                                          std::fabs(verticalXs(region(d, 1)).last() - white.a.x()) <= 1;
                               }},
                              {"Q's far piece starts at P's near edge and carries on Q's plane",
                               [](Drawing d) {
                                   const Region p = region(d, 0), front = region(d, 1), far = region(d, 2);
                                   return std::fabs(verticalXs(far).value(0) - verticalXs(p).value(1)) <= 1 &&
                                          continues(far, front);
                               }},
                              {"P`, P: perpendicular, then falling to the right at 45 degrees",
                               [](Drawing d) { return projectingTraces(d, 12, 135); }},
                              {"Q: one trace, parallel to the ground line, below it, nearly across",
                               [](Drawing d) {
                                   const QList<Line> q = panel(d, 10);
                                   return q.size() == 1 && ParallelToGround(q[0], 0.5) &&
                                          HeightOverGround(q[0].a) < -20 && Length(q[0]) > 170;
                               }},
                              {"i` rises from the ground line straight above where the horizontal traces "
                               "cross, marked and joined to it",
                               [](Drawing d) {
                                   const QList<Line> i = panel(d, 13);
                                   const auto h = Crossing(panel(d, 12).value(1), panel(d, 10).value(0));
                                   return h && i.size() == 1 && PerpendicularToGround(i[0]) &&
                                          Near(groundEnd(i[0]), foot(*h), 2.5) &&
                                          HeightOverGround(freeEnd(i[0])) > 50 && marksOfVerticalLine(d, *h);
                               }},
                              {"labels beside P`'s top, i`'s top, i, the lower part of P and above Q",
                               [](Drawing d) {
                                   const QList<Line> p = panel(d, 12), q = panel(d, 10), i = panel(d, 13);
                                   if (p.size() != 2 || q.size() != 1 || i.size() != 1) return false;
                                   const QPointF h = mark(d, 1);
                                   const QPointF lowerP = p[1].a + (p[1].b - p[1].a) * 0.75;
                                   const QRectF qBox = labelBox(d, "Q");
                                   return labelAt(d, "P`", freeEnd(p[0]), Right) &&
                                          labelAt(d, "i`", freeEnd(i[0]), Right) &&
                                          labelAt(d, "i", h, Left, 14) && labelAt(d, "P", lowerP, Anywhere) &&
                                          qBox.bottom() <= q[0].a.y() && qBox.bottom() >= q[0].a.y() - 10 &&
                                          qBox.left() >= h.x();
                               }},
                              {"no construction lines", [](Drawing d) { return d.linesOf(kAux).isEmpty(); }},
                          });

    QTest::newRow("Plate47: horizontally projecting and profile planes")
        << 47 << QStringList{"Interseccion de ", "Proy. Horizontal", "y Plano de Perfil"}
        << QStringList{"P`", "P", "Q=Q`=i`", "i"} << QList<int>{14}
        << withShared(47, {
                              {"regions: Q, then P left of the intersection and P beyond Q",
                               [](Drawing d) {
                                   return shapes(d) == Shapes{{12, 5}, {10, 5}, {10, 6}} &&
                                          verticalXs(region(d, 0)).size() == 2;
                               }},
                              {"the 3-D intersection is the vertical right edge of P's left piece",
                               [](Drawing d) {
                                   const Line white = spaceLine(d);
                                   return PerpendicularToGround(white) && alongSide(region(d, 1), white) &&
                                          std::fabs(verticalXs(region(d, 1)).last() - white.a.x()) <= 1;
                               }},
                              {"P's far piece shows from the intersection's top over Q's top edge and "
                               "beyond Q's near edge",
                               [](Drawing d) {
                                   const Region q = region(d, 0), far = region(d, 2);
                                   const QPointF top = topEnd(spaceLine(d));
                                   return atCorner(far, top) && atCorner(far, q.points.value(2)) &&
                                          verticalXs(far).last() > verticalXs(q).last() + 10;
                               }},
                              {"Q=Q`: one line perpendicular to the ground line, across it",
                               [](Drawing d) {
                                   const QList<Line> q = panel(d, 12);
                                   return q.size() == 1 && PerpendicularToGround(q[0]) &&
                                          qMax(HeightOverGround(q[0].a), HeightOverGround(q[0].b)) > 50 &&
                                          qMin(HeightOverGround(q[0].a), HeightOverGround(q[0].b)) < -50;
                               }},
                              {"P`, P: perpendicular left of Q, then falling to the right 0.6 per unit",
                               [](Drawing d) {
                                   return projectingTraces(d, 10, 180 - qRadiansToDegrees(std::atan(0.6))) &&
                                          groundEnd(panel(d, 10)[0]).x() < panel(d, 12).value(0).a.x() - 50;
                               }},
                              {"i` lies over Q's line from the ground line to a little below its top",
                               [](Drawing d) {
                                   const QList<Line> i = panel(d, 13);
                                   const Line q = panel(d, 12).value(0);
                                   const double below = freeEnd(i.value(0)).y() - topEnd(q).y();
                                   return i.size() == 1 && LiesOn(i[0], q, 1.5) &&
                                          onGround(groundEnd(i[0])) && below >= 3 && below <= 20;
                               }},
                              {"one mark, at i where P's horizontal trace crosses Q's line, projected up to "
                               "the ground line",
                               [](Drawing d) {
                                   const auto h = Crossing(panel(d, 10).value(1), panel(d, 12).value(0));
                                   return h && HeightOverGround(*h) < -20 && d.marks.size() == 1 &&
                                          Near(mark(d, 0), *h, 2.5) &&
                                          Joins(projectors(d, 14).value(0), *h, foot(*h), 4);
                               }},
                              {"labels beside P`'s top, P's end, Q's line on its left above the ground "
                               "line, and right of i",
                               [](Drawing d) {
                                   const QList<Line> p = panel(d, 10), i = panel(d, 13);
                                   if (p.size() != 2 || i.size() != 1) return false;
                                   const QRectF qBox = labelBox(d, "Q=Q`=i`");
                                   return labelAt(d, "P`", freeEnd(p[0]), Right) &&
                                          labelAt(d, "P", freeEnd(p[1]), Anywhere) &&
                                          labelAt(d, "Q=Q`=i`", middle(i[0]), Left, 12) &&
                                          qBox.bottom() < kGroundY - 10 &&
                                          labelAt(d, "i", mark(d, 0), Right, 10);
                               }},
                              {"no construction lines", [](Drawing d) { return d.linesOf(kAux).isEmpty(); }},
                          });

    QTest::newRow("Plate48: horizontally projecting plane and plane through the ground line")
        << 48 << QStringList{"Interseccion de", "Proy.Horizontal y", "p.q.pasa por l.t."}
        << QStringList{"P`", "P=i", "Q=Q`", "a`", "a", "i`"} << QList<int>{12, 12, 14, 14}
        << withShared(
               48, {
                       {"regions: Q's quadrilateral, then P's outline of 7 corners, both 3 wide",
                        [](Drawing d) {
                            return shapes(d) == Shapes{{12, 5}, {10, 9}} && thickOutlines(d) &&
                                   closesOnFirst(region(d, 1), 2);
                        }},
                       {"Q stands on the ground edge",
                        [](Drawing d) {
                            for (const Line &s : sides(region(d, 0)))
                                if (offLine(s.a, kGroundEdge) <= 2 && offLine(s.b, kGroundEdge) <= 2 &&
                                    Length(s) > 100)
                                    return true;
                            return false;
                        }},
                       {"the 3-D intersection is a side of P's notch, from the ground edge up, the "
                        "yellow line on the same end points",
                        [](Drawing d) {
                            const Line white = spaceLine(d), yellow = spaceLine(d, 14, 1);
                            const QPointF low = topEnd(white) == white.a ? white.b : white.a;
                            const QList<double> p = verticalXs(region(d, 1));
                            return alongSide(region(d, 1), white) && offLine(low, kGroundEdge) <= 2 &&
                                   p.size() == 2 && topEnd(white).x() < p[1] - 5 &&
                                   topEnd(white).y() < low.y() - 50 &&
                                   ((Near(yellow.a, white.a, 0.5) && Near(yellow.b, white.b, 0.5)) ||
                                    (Near(yellow.a, white.b, 0.5) && Near(yellow.b, white.a, 0.5)));
                        }},
                       {"Q shows through P's notch: P's outline runs round a corner of Q",
                        [](Drawing d) {
                            const Region q = region(d, 0), p = region(d, 1);
                            for (const QPointF &c : q.points)
                                if (atCorner(p, c) && offLine(c, kGroundEdge) > 10) return true;
                            return false;
                        }},
                       {"P`, P: perpendicular, then falling to the right at 45 degrees",
                        [](Drawing d) { return projectingTraces(d, 10, 135); }},
                       {"Q=Q`: over the ground line across most of the panel",
                        [](Drawing d) {
                            const QList<Line> q = panel(d, 12);
                            return q.size() == 1 && onGround(q[0].a) && onGround(q[0].b) &&
                                   Length(q[0]) > 150;
                        }},
                       {"a` above and a below the ground line, straight above each other right of "
                        "P`, joined by a red projector",
                        [](Drawing d) {
                            const QPointF av = mark(d, 0), ah = mark(d, 1);
                            return HeightOverGround(av) > 20 && HeightOverGround(ah) < -20 &&
                                   std::fabs(av.x() - ah.x()) <= 1 &&
                                   av.x() > groundEnd(panel(d, 10).value(0)).x() + 20 &&
                                   Joins(projectors(d, 12).value(0), av, ah, 4);
                        }},
                       {"grey lines: through a` and a parallel to the ground line, and over P's "
                        "horizontal trace nearly to its end",
                        [](Drawing d) {
                            const QList<Line> aux = panel(d, kAux, 1);
                            const Line p = panel(d, 10).value(1);
                            return aux.size() == 3 && d.linesOf(kAux).size() == 3 &&
                                   ParallelToGround(aux[0], 0.5) && OnLine(mark(d, 0), aux[0], 1) &&
                                   ParallelToGround(aux[1], 0.5) && OnLine(mark(d, 1), aux[1], 1) &&
                                   LiesOn(aux[2], p, 1.5) && onGround(groundEnd(aux[2])) &&
                                   Length(aux[2]) >= 0.8 * Length(p) && Length(aux[2]) < Length(p) - 3;
                        }},
                       {"b on P's horizontal trace and a's line, b` straight above on a`'s line, "
                        "joined by a projector",
                        [](Drawing d) {
                            const QList<Line> aux = panel(d, kAux, 1);
                            const auto b = Crossing(aux.value(1), panel(d, 10).value(1));
                            const QPointF bh = mark(d, 2), bv = mark(d, 3);
                            return b && Near(bh, *b, 2.5) && std::fabs(bv.x() - bh.x()) <= 1 &&
                                   OnLine(bv, aux.value(0), 1.5) && Joins(projectors(d, 14).value(0), bh, bv, 4);
                        }},
                       {"i` from P's foot through b` on beyond a`'s line; i over P's horizontal "
                        "trace from the ground line past b",
                        [](Drawing d) {
                            const QList<Line> i = panel(d, 13), p = panel(d, 10);
                            if (i.size() != 2 || p.size() != 2) return false;
                            return Near(groundEnd(i[0]), groundEnd(p[0]), 2.5) &&
                                   OnLine(mark(d, 3), i[0], 1.5) && freeEnd(i[0]).y() < mark(d, 0).y() - 10 &&
                                   LiesOn(i[1], p[1], 1.5) && Near(groundEnd(i[1]), groundEnd(p[1]), 2.5) &&
                                   freeEnd(i[1]).y() > mark(d, 2).y() + 5 &&
                                   i[0].order > d.linesOf(kAux).last().order;
                        }},
                       {"labels: P` left of its top, P=i right of P's middle, Q=Q` just over the "
                        "ground line between b and a, a`, a, and i` left of its end",
                        [](Drawing d) {
                            const QList<Line> p = panel(d, 10), i = panel(d, 13);
                            if (p.size() != 2 || i.size() != 2) return false;
                            const QRectF q = labelBox(d, "Q=Q`");
                            return labelAt(d, "P`", freeEnd(p[0]), Left) &&
                                   labelAt(d, "P=i", middle(p[1]), Right, 25) && q.left() >= mark(d, 2).x() &&
                                   q.right() <= mark(d, 0).x() && q.bottom() <= kGroundY &&
                                   q.bottom() >= kGroundY - 8 && labelAt(d, "a`", mark(d, 0), Above, 10) &&
                                   labelAt(d, "a", mark(d, 1), Right, 10) &&
                                   labelAt(d, "i`", freeEnd(i[0]), Left);
                        }},
                   });
}

void TestHprojPlates::plate()
{
    PlateDrawing d;
    CheckPlateRow(&d);
    if (QTest::currentTestFailed()) return;
}

QTEST_MAIN(TestHprojPlates)
#include "tst_plates_hproj.moc"
