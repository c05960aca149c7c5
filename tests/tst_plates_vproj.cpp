// The plates of the vertically projecting plane with the vertically projecting, horizontally
// projecting, horizontal, frontal, profile and ground-line planes, read as data: their texts,
// their marks, and the geometry of their traces, projections, constructions and regions.
#include <QtTest>

#include "platecheck.h"

using namespace platecheck;

namespace {

constexpr double kPanelMiddle = 116.5;

bool found(const Line &l)
{
    return l.palette >= 0;
}

// The wide panel line of a palette on the vertical projection plane's side of the ground line
// (a vertical trace, or the vertical projection of i), and the one on the horizontal side.
// A missing line comes back with palette -1.
Line upper(const PlateDrawing &d, int palette)
{
    for (const Line &l : PanelLines(d, palette, 3))
        if (qMin(HeightOverGround(l.a), HeightOverGround(l.b)) > -2.5 &&
            qMax(HeightOverGround(l.a), HeightOverGround(l.b)) > 5)
            return l;
    return {};
}

Line lower(const PlateDrawing &d, int palette)
{
    for (const Line &l : PanelLines(d, palette, 3))
        if (qMax(HeightOverGround(l.a), HeightOverGround(l.b)) < 2.5 &&
            qMin(HeightOverGround(l.a), HeightOverGround(l.b)) < -5)
            return l;
    return {};
}

// The end of a line nearer the ground line, and the other one.
QPointF foot(const Line &l)
{
    return std::fabs(HeightOverGround(l.a)) <= std::fabs(HeightOverGround(l.b)) ? l.a : l.b;
}
QPointF tip(const Line &l)
{
    return foot(l) == l.a ? l.b : l.a;
}

bool onGround(QPointF p)
{
    return std::fabs(HeightOverGround(p)) <= 2;
}

QPointF cross(const Line &l1, const Line &l2)
{
    return Crossing(l1, l2).value_or(QPointF(-1e6, -1e6));
}

Line segment(QPointF a, QPointF b)
{
    return Line{0, 0, 1, a, b, 0};
}

// A vertically projecting plane: its vertical trace at 45 degrees to the ground line (rising
// to the right or to the left), its horizontal trace perpendicular to it, both from one point
// of the ground line.
bool verticallyProjecting(const PlateDrawing &d, int palette, bool risesRight)
{
    const Line v = upper(d, palette), h = lower(d, palette);
    return found(v) && found(h) && AtAngle(v, risesRight ? 45 : 135, 1.0) && PerpendicularToGround(h, 0.5) &&
           Near(foot(v), foot(h), 2.5) && onGround(foot(v));
}

// Palette and corner count of each region, in drawing order.
QList<QPair<int, int>> regionShapes(const PlateDrawing &d)
{
    QList<QPair<int, int>> out;
    for (const Region &r : d.regions) out.append({r.palette, int(r.points.size()) - 1});
    return out;
}

// The intersection line of the 3-D view: the wide near-white line with the thin yellow one
// over it, each end within two units.
Line spaceLine(const PlateDrawing &d)
{
    const QList<Line> wide = ViewLines(d, 13, 3), thin = ViewLines(d, 14, 1);
    if (wide.size() != 1 || thin.size() != 1 || thin[0].order < wide[0].order) return {};
    const bool sameWay = Near(thin[0].a, wide[0].a) && Near(thin[0].b, wide[0].b);
    const bool reversed = Near(thin[0].a, wide[0].b) && Near(thin[0].b, wide[0].a);
    return sameWay || reversed ? wide[0] : Line{};
}

// The line runs along one side of the region, the closing side included.
bool alongSide(const Line &l, const Region &r)
{
    for (int k = 0; k < r.points.size(); ++k)
        if (LiesOn(l, segment(r.points[k], r.points[(k + 1) % r.points.size()]), 2.5)) return true;
    return false;
}

// How many corners of `r` lie on the line through side k of `other` (as the picture shows it).
int cornersOnSideLine(const Region &r, const Region &other, int k)
{
    const QPointF a = other.points[k], b = other.points[k + 1];
    const double len = Distance(a, b);
    int n = 0;
    for (int i = 0; i + 1 < r.points.size(); ++i) {
        const QPointF p = r.points[i];
        const double off = std::fabs((b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x()));
        if (off / len <= 1.5) ++n;
    }
    return n;
}

QList<Line> projectors(const PlateDrawing &d)
{
    QList<Line> out;
    for (const Line &l : PanelLines(d, 14, 1))
        if (l.style == 2) out.append(l);
    return out;
}

// A dotted projector perpendicular to the ground line from `from` to `to`.
bool projectorJoins(const Line &l, QPointF from, QPointF to)
{
    return PerpendicularToGround(l, 1.0) &&
           ((Near(l.a, from, 2.5) && Near(l.b, to, 2.5)) || (Near(l.a, to, 2.5) && Near(l.b, from, 2.5)));
}

// A label stands beside its line: within 30 units of it, and no other wide line of the panel
// lies nearer to the label's middle (lines that carry the same one excepted).
bool besideLine(const PlateDrawing &d, const QString &text, const Line &line)
{
    const std::optional<Text> t = d.label(text);
    if (!t || !found(line)) return false;
    const QPointF c = TextBox(*t).center();
    const double own = DistanceToLine(c, line);
    if (own > 30) return false;
    for (const Line &l : d.wideLinesInPanel())
        if (DistanceToLine(c, l) < own - 1 && !LiesOn(l, line) && !LiesOn(line, l)) return false;
    return true;
}

bool besidePoint(const PlateDrawing &d, const QString &text, QPointF p, double within = 22)
{
    const std::optional<Text> t = d.label(text);
    return t && Distance(TextBox(*t).center(), p) <= within;
}

QPointF markAt(const PlateDrawing &d, int i)
{
    return i < d.marks.size() ? d.marks[i].centre : QPointF(-1e6, -1e6);
}

using Shapes = QList<QPair<int, int>>;

}  // namespace

class TestVerticallyProjectingPlates : public QObject {
    Q_OBJECT

private slots:
    void plate_data();
    void plate();
    // The same rows catch each plate broken on purpose.
    void brokenPlateFails_data() { plate_data(); }
    void brokenPlateFails() { CheckBrokenRowFails(); }
};

void TestVerticallyProjectingPlates::plate_data()
{
    AddPlateColumns();

    QTest::newRow("Plate33 two vertically projecting planes")
        << 33 << QStringList{"Interseccion de", "Proy.Vertical con", "Proy.Vertical"}
        << QStringList{"P`", "P", "Q`", "Q", "i`", "i"} << QList<int>{14, 14}
        << QList<Fact>{
               {"P a quadrilateral, Q a quadrilateral and a triangle",
                [](const PlateDrawing &d) {
                    return regionShapes(d) == Shapes{{12, 4}, {10, 4}, {10, 3}};
                }},
               {"i of the 3-D view runs along a side of Q's quadrilateral",
                [](const PlateDrawing &d) {
                    return found(spaceLine(d)) && alongSide(spaceLine(d), d.regions[1]);
                }},
               {"Q's triangle comes out from behind P's front side",
                [](const PlateDrawing &d) { return cornersOnSideLine(d.regions[2], d.regions[0], 2) == 2; }},
               {"P vertically projecting from the left part, Q from the right part, rising towards each "
                "other",
                [](const PlateDrawing &d) {
                    return verticallyProjecting(d, 12, true) && verticallyProjecting(d, 10, false) &&
                           foot(upper(d, 12)).x() < kPanelMiddle && foot(upper(d, 10)).x() > kPanelMiddle;
                }},
               {"the vertical traces cross above the ground line midway between their feet",
                [](const PlateDrawing &d) {
                    const QPointF c = cross(upper(d, 12), upper(d, 10));
                    return HeightOverGround(c) > 20 && OnLine(c, upper(d, 12)) && OnLine(c, upper(d, 10)) &&
                           std::fabs(c.x() - (foot(upper(d, 12)).x() + foot(upper(d, 10)).x()) / 2) <= 1;
                }},
               {"the crossing (i') is marked, and so is its foot on the ground line",
                [](const PlateDrawing &d) {
                    const QPointF c = cross(upper(d, 12), upper(d, 10));
                    return d.marks.size() == 2 && Near(markAt(d, 0), c, 1.5) && onGround(markAt(d, 1)) &&
                           std::fabs(markAt(d, 1).x() - c.x()) <= 1;
                }},
               {"i' is a point: no line above the ground line",
                [](const PlateDrawing &d) { return !found(upper(d, 13)); }},
               {"i perpendicular from the ground line down below the crossing, as long as the horizontal "
                "traces",
                [](const PlateDrawing &d) {
                    const Line i = lower(d, 13), p = lower(d, 12);
                    const QPointF c = cross(upper(d, 12), upper(d, 10));
                    return found(i) && PerpendicularToGround(i, 0.5) && onGround(foot(i)) &&
                           std::fabs(foot(i).x() - c.x()) <= 1 &&
                           std::fabs(Length(i) - Length(p)) <= 0.15 * Length(p);
                }},
               {"a projector rises from the ground line to the crossing",
                [](const PlateDrawing &d) {
                    const QPointF c = cross(upper(d, 12), upper(d, 10));
                    return projectors(d).size() == 1 &&
                           projectorJoins(projectors(d)[0], QPointF(c.x(), kGroundY), c);
                }},
               {"labels beside their traces, i' by the crossing",
                [](const PlateDrawing &d) {
                    return besideLine(d, "P`", upper(d, 12)) && besideLine(d, "P", lower(d, 12)) &&
                           besideLine(d, "Q`", upper(d, 10)) && besideLine(d, "Q", lower(d, 10)) &&
                           besidePoint(d, "i`", cross(upper(d, 12), upper(d, 10))) &&
                           besideLine(d, "i", lower(d, 13));
                }},
           };

    QTest::newRow("Plate34 horizontally projecting P, vertically projecting Q")
        << 34 << QStringList{"Interseccion de ", "Proy.Vertical con", "Proy. Horizontal"}
        << QStringList{"P`", "P=i", "Q", "Q`=i`"} << QList<int>{14, 14, 14, 14}
        << QList<Fact>{
               {"P a quadrilateral, Q a pentagon and a triangle",
                [](const PlateDrawing &d) {
                    return regionShapes(d) == Shapes{{12, 4}, {10, 5}, {10, 3}};
                }},
               {"i of the 3-D view runs along a side of Q's pentagon",
                [](const PlateDrawing &d) {
                    return found(spaceLine(d)) && alongSide(spaceLine(d), d.regions[1]);
                }},
               {"Q's triangle has a side along P's left side",
                [](const PlateDrawing &d) { return cornersOnSideLine(d.regions[2], d.regions[0], 2) == 2; }},
               {"P horizontally projecting: vertical trace perpendicular, horizontal trace falling to the "
                "left at 45 degrees, from the right part",
                [](const PlateDrawing &d) {
                    const Line v = upper(d, 12), h = lower(d, 12);
                    return found(v) && found(h) && PerpendicularToGround(v, 0.5) && AtAngle(h, 45, 1.0) &&
                           Near(foot(v), foot(h), 2.5) && onGround(foot(v)) && foot(v).x() > kPanelMiddle &&
                           tip(h).x() < foot(h).x();
                }},
               {"Q vertically projecting from the left part",
                [](const PlateDrawing &d) {
                    return verticallyProjecting(d, 10, true) && foot(upper(d, 10)).x() < kPanelMiddle;
                }},
               {"V lies on both vertical traces straight above P's foot, H on both horizontal traces "
                "straight below Q's",
                [](const PlateDrawing &d) {
                    const QPointF V = cross(upper(d, 12), upper(d, 10)),
                                  H = cross(lower(d, 12), lower(d, 10));
                    return OnLine(V, upper(d, 12)) && OnLine(V, upper(d, 10)) && OnLine(H, lower(d, 12)) &&
                           OnLine(H, lower(d, 10)) && std::fabs(V.x() - foot(upper(d, 12)).x()) <= 1 &&
                           std::fabs(H.x() - foot(upper(d, 10)).x()) <= 1;
                }},
               {"i' over Q's vertical trace from Q's foot to V, the trace showing beyond",
                [](const PlateDrawing &d) {
                    const Line i = upper(d, 13), q = upper(d, 10);
                    const QPointF V = cross(upper(d, 12), q);
                    return found(i) && LiesOn(i, q) && Near(foot(i), foot(q), 2.5) && Near(tip(i), V, 2.5) &&
                           Length(q) > Length(i) + 5;
                }},
               {"i over P's horizontal trace from H to P's foot, the trace showing beyond",
                [](const PlateDrawing &d) {
                    const Line i = lower(d, 13), p = lower(d, 12);
                    const QPointF H = cross(p, lower(d, 10));
                    return found(i) && LiesOn(i, p) && Near(foot(i), foot(p), 2.5) && Near(tip(i), H, 2.5) &&
                           Length(p) > Length(i) + 5;
                }},
               {"marks at P's foot, V, H and Q's foot",
                [](const PlateDrawing &d) {
                    return d.marks.size() == 4 && Near(markAt(d, 0), foot(upper(d, 12)), 1.5) &&
                           Near(markAt(d, 1), cross(upper(d, 12), upper(d, 10)), 1.5) &&
                           Near(markAt(d, 2), cross(lower(d, 12), lower(d, 10)), 1.5) &&
                           Near(markAt(d, 3), foot(upper(d, 10)), 1.5);
                }},
               {"projectors along Q's horizontal trace from H and along P's vertical trace up to V",
                [](const PlateDrawing &d) {
                    const QList<Line> p = projectors(d);
                    const QPointF V = cross(upper(d, 12), upper(d, 10)),
                                  H = cross(lower(d, 12), lower(d, 10));
                    return p.size() == 2 && projectorJoins(p[0], H, QPointF(H.x(), kGroundY)) &&
                           LiesOn(p[0], lower(d, 10)) && projectorJoins(p[1], QPointF(V.x(), kGroundY), V) &&
                           LiesOn(p[1], upper(d, 12));
                }},
               {"labels beside their traces",
                [](const PlateDrawing &d) {
                    return besideLine(d, "P`", upper(d, 12)) && besideLine(d, "P=i", lower(d, 12)) &&
                           besideLine(d, "Q", lower(d, 10)) && besideLine(d, "Q`=i`", upper(d, 10));
                }},
           };

    QTest::newRow("Plate35 vertically projecting P, horizontal plane")
        << 35 << QStringList{"Interseccion de", "Horizontal con", "Proy. Vertical"}
        << QStringList{"P`", "P", "Q`", "i`", "i"} << QList<int>{14}
        << QList<Fact>{
               {"the horizontal plane a quadrilateral first, then P a quadrilateral and a pentagon",
                [](const PlateDrawing &d) {
                    return regionShapes(d) == Shapes{{10, 4}, {12, 4}, {12, 5}};
                }},
               {"i of the 3-D view runs along a side of P's quadrilateral",
                [](const PlateDrawing &d) {
                    return found(spaceLine(d)) && alongSide(spaceLine(d), d.regions[1]);
                }},
               {"P's pentagon shows below the sheet's two front sides, round its corner",
                [](const PlateDrawing &d) {
                    for (const QPointF &p : d.regions[2].points)
                        if (Near(p, d.regions[0].points[3], 1.5)) return true;
                    return false;
                }},
               {"P vertically projecting from the left part",
                [](const PlateDrawing &d) {
                    return verticallyProjecting(d, 12, true) && foot(upper(d, 12)).x() < kPanelMiddle;
                }},
               {"the horizontal plane has one trace, parallel to the ground line and 55 above it",
                [](const PlateDrawing &d) {
                    const QList<Line> g = PanelLines(d, 10, 3);
                    return g.size() == 1 && ParallelToGround(g[0], 0.5) &&
                           std::fabs(HeightOverGround(g[0].a) - 55) <= 1.5;
                }},
               {"i' is a marked point where P's vertical trace meets the horizontal plane's trace; no mark "
                "on the ground line",
                [](const PlateDrawing &d) {
                    const QPointF c = cross(upper(d, 12), PanelLines(d, 10, 3).value(0));
                    return !found(upper(d, 13)) && d.marks.size() == 1 && Near(markAt(d, 0), c, 1.5) &&
                           OnLine(c, upper(d, 12));
                }},
               {"i perpendicular from the ground line down, straight below i'",
                [](const PlateDrawing &d) {
                    const Line i = lower(d, 13);
                    return found(i) && PerpendicularToGround(i, 0.5) && onGround(foot(i)) &&
                           std::fabs(foot(i).x() - markAt(d, 0).x()) <= 1;
                }},
               {"a projector rises from the ground line to i'",
                [](const PlateDrawing &d) {
                    const QPointF v = markAt(d, 0);
                    return projectors(d).size() == 1 &&
                           projectorJoins(projectors(d)[0], QPointF(v.x(), kGroundY), v);
                }},
               {"labels come after the captions, and the plate leaves the dotted line kind",
                [](const PlateDrawing &d) {
                    int lastCaption = -1, firstLabel = d.elements.size();
                    for (const Text &t : d.texts) {
                        if (t.caption)
                            lastCaption = qMax(lastCaption, t.order);
                        else
                            firstLabel = qMin(firstLabel, t.order);
                    }
                    return lastCaption < firstLabel && d.elements.last().pen.style == 2;
                }},
               {"labels beside P's traces and i'",
                [](const PlateDrawing &d) {
                    return besideLine(d, "P`", upper(d, 12)) && besideLine(d, "P", lower(d, 12)) &&
                           besidePoint(d, "i`", markAt(d, 0));
                }},
           };

    QTest::newRow("Plate36 vertically projecting P, frontal Q")
        << 36 << QStringList{"Interseccion de", "Plano Frontal con", "Proy. Vertical"}
        << QStringList{"P`=i`", "P", "Q=i"} << QList<int>{14, 14, 14, 14}
        << QList<Fact>{
               {"P a quadrilateral, Q a quadrilateral and a triangle",
                [](const PlateDrawing &d) {
                    return regionShapes(d) == Shapes{{12, 4}, {10, 4}, {10, 3}};
                }},
               {"Q's quadrilateral stands upright on a vertical left side, i along another of its sides",
                [](const PlateDrawing &d) {
                    const Region &q = d.regions[1];
                    return std::fabs(q.points[0].x() - q.points[1].x()) <= 1 && found(spaceLine(d)) &&
                           alongSide(spaceLine(d), q);
                }},
               {"Q's triangle comes out from behind P's front side",
                [](const PlateDrawing &d) { return cornersOnSideLine(d.regions[2], d.regions[0], 2) == 2; }},
               {"P vertically projecting from the left part",
                [](const PlateDrawing &d) {
                    return verticallyProjecting(d, 12, true) && foot(upper(d, 12)).x() < kPanelMiddle;
                }},
               {"Q has one trace, parallel to the ground line and 72 below it",
                [](const PlateDrawing &d) {
                    const QList<Line> q = PanelLines(d, 10, 3);
                    return q.size() == 1 && ParallelToGround(q[0], 0.5) &&
                           std::fabs(HeightOverGround(q[0].a) + 72) <= 1.5;
                }},
               {"i over Q's trace from P's horizontal trace to the right, shorter than it",
                [](const PlateDrawing &d) {
                    const Line i = lower(d, 13), q = PanelLines(d, 10, 3).value(0);
                    const QPointF left = i.a.x() < i.b.x() ? i.a : i.b;
                    return found(i) && LiesOn(i, q) && OnLine(left, lower(d, 12)) &&
                           Length(i) + 20 < Length(q);
                }},
               {"i' over P's vertical trace from its foot up to straight above i's right end",
                [](const PlateDrawing &d) {
                    const Line v = upper(d, 13), i = lower(d, 13), p = upper(d, 12);
                    return found(v) && LiesOn(v, p) && Near(foot(v), foot(p), 2.5) &&
                           std::fabs(tip(v).x() - qMax(i.a.x(), i.b.x())) <= 1 && Length(p) > Length(v) + 5;
                }},
               {"marks at P's foot, where P's horizontal trace meets Q's, and at the ends of i and i'",
                [](const PlateDrawing &d) {
                    const Line i = lower(d, 13), v = upper(d, 13);
                    return d.marks.size() == 4 && Near(markAt(d, 0), foot(upper(d, 12)), 1.5) &&
                           Near(markAt(d, 1), cross(lower(d, 12), PanelLines(d, 10, 3).value(0)), 1.5) &&
                           Near(markAt(d, 2), i.a.x() > i.b.x() ? i.a : i.b, 2) &&
                           Near(markAt(d, 3), tip(v), 2);
                }},
               {"projectors along P's horizontal trace, and from i's right end across the ground line to "
                "i''s end",
                [](const PlateDrawing &d) {
                    const QList<Line> p = projectors(d);
                    return p.size() == 2 &&
                           projectorJoins(p[0], markAt(d, 1), QPointF(markAt(d, 1).x(), kGroundY)) &&
                           LiesOn(p[0], lower(d, 12)) && projectorJoins(p[1], markAt(d, 2), markAt(d, 3));
                }},
               {"labels beside their lines",
                [](const PlateDrawing &d) {
                    return besideLine(d, "P`=i`", upper(d, 12)) && besideLine(d, "P", lower(d, 12)) &&
                           besideLine(d, "Q=i", PanelLines(d, 10, 3).value(0));
                }},
           };

    QTest::newRow("Plate37 profile P, vertically projecting Q")
        << 37 << QStringList{"Interseccion de ", "Proy.Vertical con", "Plano de Perfil"}
        << QStringList{"P=P`", "Q`", "Q", "i`", "i"} << QList<int>{14}
        << QList<Fact>{
               {"P a quadrilateral, Q a pentagon and a quadrilateral",
                [](const PlateDrawing &d) {
                    return regionShapes(d) == Shapes{{12, 4}, {10, 5}, {10, 4}};
                }},
               {"i of the 3-D view runs along the side where Q's quadrilateral meets P's sheet",
                [](const PlateDrawing &d) {
                    return found(spaceLine(d)) && alongSide(spaceLine(d), d.regions[2]);
                }},
               {"Q's quadrilateral meets P's sheet along a side from its back upright side to its front one",
                [](const PlateDrawing &d) {
                    return cornersOnSideLine(d.regions[2], d.regions[0], 0) == 1 &&
                           cornersOnSideLine(d.regions[2], d.regions[0], 2) == 1;
                }},
               {"P's line perpendicular to the ground line, crossing it a little right of the middle",
                [](const PlateDrawing &d) {
                    const QList<Line> p = PanelLines(d, 12, 3);
                    return p.size() == 1 && PerpendicularToGround(p[0], 0.5) &&
                           HeightOverGround(p[0].a) * HeightOverGround(p[0].b) < 0 &&
                           p[0].a.x() > kPanelMiddle && p[0].a.x() < kPanelMiddle + 40;
                }},
               {"Q vertically projecting from the left part, its vertical trace crossing P's line",
                [](const PlateDrawing &d) {
                    const QPointF c = cross(upper(d, 10), PanelLines(d, 12, 3).value(0));
                    return verticallyProjecting(d, 10, true) && foot(upper(d, 10)).x() < kPanelMiddle &&
                           OnLine(c, upper(d, 10)) && HeightOverGround(c) > 20;
                }},
               {"i' is a marked point at that crossing, with no line",
                [](const PlateDrawing &d) {
                    return !found(upper(d, 13)) && d.marks.size() == 1 &&
                           Near(markAt(d, 0), cross(upper(d, 10), PanelLines(d, 12, 3).value(0)), 1.5);
                }},
               {"i over P's line from the ground line down, shorter than it",
                [](const PlateDrawing &d) {
                    const Line i = lower(d, 13), p = PanelLines(d, 12, 3).value(0);
                    const double pBelow = -qMin(HeightOverGround(p.a), HeightOverGround(p.b));
                    return found(i) && LiesOn(i, p) && onGround(foot(i)) && Length(i) + 10 < pBelow;
                }},
               {"no projector over P's line, which itself joins i' to the ground line",
                [](const PlateDrawing &d) {
                    return projectors(d).isEmpty() && OnLine(markAt(d, 0), PanelLines(d, 12, 3).value(0));
                }},
               {"\"P=P`\" at the upper end of P's line, the others beside their lines and i'",
                [](const PlateDrawing &d) {
                    const Line p = PanelLines(d, 12, 3).value(0);
                    const QPointF top = HeightOverGround(p.a) > HeightOverGround(p.b) ? p.a : p.b;
                    return besidePoint(d, "P=P`", top, 20) && besideLine(d, "Q`", upper(d, 10)) &&
                           besideLine(d, "Q", lower(d, 10)) && besidePoint(d, "i`", markAt(d, 0));
                }},
           };

    QTest::newRow("Plate38 vertically projecting P, Q through the ground line")
        << 38 << QStringList{"Interseccion de", "p.q.pasa por l.t.", "con proy.Vertical"}
        << QStringList{"P`=i`", "P", "Q=Q`", "a`", "a", "i"} << QList<int>{12, 12, 14, 14}
        << QList<Fact>{
               {"Q a quadrilateral, then P two quadrilaterals",
                [](const PlateDrawing &d) {
                    return regionShapes(d) == Shapes{{12, 4}, {10, 4}, {10, 4}};
                }},
               {"Q's quadrilateral has a side on the ground edge",
                [](const PlateDrawing &d) {
                    Region edge;
                    edge.points = {QPointF(246, 256), QPointF(461, 214)};
                    return cornersOnSideLine(d.regions[0], edge, 0) == 2;
                }},
               {"i of the 3-D view leaves the ground edge to the right, nearly level, along P's upper "
                "quadrilateral",
                [](const PlateDrawing &d) {
                    const Line s = spaceLine(d);
                    const Line edge = segment(QPointF(246, 256), QPointF(461, 214));
                    return found(s) && (OnLine(s.a, edge) || OnLine(s.b, edge)) && AtAngle(s, 0, 12) &&
                           Length(s) > 60 && alongSide(s, d.regions[1]);
                }},
               {"P vertically projecting from the left part",
                [](const PlateDrawing &d) {
                    return verticallyProjecting(d, 10, true) && foot(upper(d, 10)).x() < kPanelMiddle;
                }},
               {"Q's traces over the ground line across most of the panel",
                [](const PlateDrawing &d) {
                    const QList<Line> q = PanelLines(d, 12, 3);
                    return q.size() == 1 && onGround(q[0].a) && onGround(q[0].b) && Length(q[0]) > 150;
                }},
               {"a' 55 above the ground line and a 71 below, straight above one another in the right part, "
                "joined by a red projector",
                [](const PlateDrawing &d) {
                    const QPointF a1 = markAt(d, 0), a = markAt(d, 1);
                    const QList<Line> red = PanelLines(d, 12, 1);
                    return std::fabs(HeightOverGround(a1) - 55) <= 1 &&
                           std::fabs(HeightOverGround(a) + 71) <= 1 && std::fabs(a1.x() - a.x()) <= 0.5 &&
                           a.x() > kPanelMiddle && red.size() == 1 && red[0].style == 2 &&
                           projectorJoins(red[0], a1, a);
                }},
               {"grey lines parallel to the ground line through a' and a, then a perpendicular below the "
                "ground line "
                "through where P's vertical trace meets the upper one, past the lower one",
                [](const PlateDrawing &d) {
                    const QList<Line> grey = PanelLines(d, 7, 1);
                    if (grey.size() != 3) return false;
                    const QPointF c = cross(upper(d, 10), grey[0]);
                    const double lowest = -qMin(HeightOverGround(grey[2].a), HeightOverGround(grey[2].b));
                    return ParallelToGround(grey[0], 0.5) && OnLine(markAt(d, 0), grey[0]) &&
                           ParallelToGround(grey[1], 0.5) && OnLine(markAt(d, 1), grey[1]) &&
                           PerpendicularToGround(grey[2], 0.5) && std::fabs(grey[2].a.x() - c.x()) <= 1 &&
                           onGround(foot(grey[2])) && lowest > -HeightOverGround(markAt(d, 1)) + 5;
                }},
               {"the two points found are marked, straight above one another on the grey lines",
                [](const PlateDrawing &d) {
                    const QList<Line> grey = PanelLines(d, 7, 1);
                    const QPointF upperPoint = cross(upper(d, 10), grey.value(0));
                    return d.marks.size() == 4 && Near(markAt(d, 2), upperPoint, 1.5) &&
                           Near(markAt(d, 3), cross(grey.value(2), grey.value(1)), 1.5);
                }},
               {"i' over P's vertical trace from its foot through the upper point and beyond, the trace "
                "showing past it",
                [](const PlateDrawing &d) {
                    const Line v = upper(d, 13), p = upper(d, 10);
                    return found(v) && LiesOn(v, p) && Near(foot(v), foot(p), 2.5) &&
                           OnLine(markAt(d, 2), v) && Distance(tip(v), markAt(d, 2)) > 10 &&
                           Length(p) > Length(v) + 10;
                }},
               {"i from P's foot through the lower point and beyond",
                [](const PlateDrawing &d) {
                    const Line i = lower(d, 13);
                    return found(i) && Near(foot(i), foot(upper(d, 10)), 2.5) &&
                           OnLine(markAt(d, 3), i, 1.0) && Distance(tip(i), markAt(d, 3)) > 10;
                }},
               {"a projector from the ground line up to the upper point",
                [](const PlateDrawing &d) {
                    const QPointF v = markAt(d, 2);
                    return projectors(d).size() == 1 &&
                           projectorJoins(projectors(d)[0], QPointF(v.x(), kGroundY), v);
                }},
               {"labels beside their lines and marks",
                [](const PlateDrawing &d) {
                    return besideLine(d, "P`=i`", upper(d, 10)) && besideLine(d, "P", lower(d, 10)) &&
                           besideLine(d, "Q=Q`", PanelLines(d, 12, 3).value(0)) &&
                           besidePoint(d, "a`", markAt(d, 0)) && besidePoint(d, "a", markAt(d, 1)) &&
                           besideLine(d, "i", lower(d, 13));
                }},
           };
}

void TestVerticallyProjectingPlates::plate()
{
    PlateDrawing d;
    CheckPlateRow(&d);
    if (QTest::currentTestFailed()) return;
}

QTEST_MAIN(TestVerticallyProjectingPlates)
#include "tst_plates_vproj.moc"
