// The plates of the plane parallel to the ground line: one row per plate with its captions,
// labels, point-mark colours and the geometry a teacher checks in it (traces and their
// distances from the ground line, where the traces cross, the projections of i over the traces
// they lie on, the profile views that find i, and the regions of the 3-D view).
#include <QtTest>

#include "delgraph/canvas.h"
#include "delgraph/recordingcanvas.h"
#include "platecheck.h"

using namespace platecheck;

namespace {

using Facts = QList<Fact>;
using Drawing = const PlateDrawing &;
using LinePick = std::function<Line(Drawing)>;

// Lines of the 2-D panel in one palette, width and line kind, in drawing order.
QList<Line> panel(Drawing d, int palette, int width = 3, int style = 0)
{
    QList<Line> out;
    for (const Line &l : d.lines)
        if (l.palette == palette && l.width == width && l.style == style && InPanel(l.a, 12) &&
            InPanel(l.b, 12))
            out.append(l);
    return out;
}

LinePick wide(int palette, int index)
{
    return [=](Drawing d) { return panel(d, palette).value(index); };
}

// A line parallel to the ground line at `height` above it (negative: below).
bool parallelAt(const Line &l, double height)
{
    return ParallelToGround(l) && std::fabs(HeightOverGround(l.a) - height) <= 1.5;
}

bool onGround(QPointF p)
{
    return std::fabs(HeightOverGround(p)) <= 2;
}

QPointF lower(const Line &l)
{
    return l.a.y() > l.b.y() ? l.a : l.b;
}
QPointF upper(const Line &l)
{
    return l.a.y() > l.b.y() ? l.b : l.a;
}
QPointF left(const Line &l)
{
    return l.a.x() < l.b.x() ? l.a : l.b;
}
QPointF right(const Line &l)
{
    return l.a.x() < l.b.x() ? l.b : l.a;
}

// Two points on one projector: straight above one another.
bool stacked(QPointF p, QPointF q)
{
    return std::fabs(p.x() - q.x()) <= 1;
}

// The traces of a plane parallel to the ground line: its first two wide lines of `palette`,
// the vertical trace `high` above the ground line, then the horizontal one `deep` below it.
Fact parallelPlane(int palette, double high, double deep)
{
    return {QStringLiteral("traces of palette %1 %2 above and %3 below").arg(palette).arg(high).arg(deep),
            [=](Drawing d) {
                const QList<Line> l = panel(d, palette);
                return l.size() >= 2 && parallelAt(l[0], high) && parallelAt(l[1], -deep);
            }};
}

// The regions of the 3-D view in drawing order: palette and number of corners of each, and
// the width of their outlines.
Fact regions(QList<QPair<int, int>> paletteCorners, int outline = 1)
{
    return {QStringLiteral("regions"), [=](Drawing d) {
                if (d.regions.size() != paletteCorners.size()) return false;
                for (int i = 0; i < d.regions.size(); ++i)
                    if (d.regions[i].palette != paletteCorners[i].first ||
                        d.regions[i].points.size() != paletteCorners[i].second + 1 ||
                        d.regions[i].outlineWidth != outline || d.regions[i].outlineStyle != 0)
                        return false;
                return true;
            }};
}

// The intersection line of the 3-D view: a wide line in `palette`, the thin yellow line drawn
// next over it, their ends within 2 units of each other but for one end `off` units away along
// the line. The wide line runs between two corners of the regions drawn after the first one,
// where the regions' sides meet.
Fact spaceLine(int palette = 13, double off = 0)
{
    return {QStringLiteral("intersection line of the 3-D view"), [=](Drawing d) {
                int w = -1;
                for (int i = 0; i < d.lines.size() && w < 0; ++i)
                    if (d.lines[i].palette == palette && d.lines[i].width == 3 && InView3D(d.lines[i].a) &&
                        InView3D(d.lines[i].b))
                        w = i;
                if (w < 0 || w + 1 >= d.lines.size()) return false;
                const Line &wideLine = d.lines[w], &thin = d.lines[w + 1];
                if (thin.palette != 14 || thin.width != 1 || !LiesOn(thin, wideLine)) return false;
                const bool swapped = Distance(thin.a, wideLine.a) > Distance(thin.a, wideLine.b);
                QList<double> gaps = {Distance(swapped ? thin.b : thin.a, wideLine.a),
                                      Distance(swapped ? thin.a : thin.b, wideLine.b)};
                std::sort(gaps.begin(), gaps.end());
                const bool endsMatch =
                    off == 0 ? gaps[1] <= 2 : gaps[0] <= 2 && std::fabs(gaps[1] - off) <= 1;
                auto isCorner = [&](QPointF p) {
                    for (int r = 1; r < d.regions.size(); ++r)
                        for (const QPointF &c : d.regions[r].points)
                            if (Near(p, c, 2)) return true;
                    return false;
                };
                return endsMatch && isCorner(wideLine.a) && isCorner(wideLine.b) && Length(wideLine) > 40;
            }};
}

// Each label stands within `gap` units of the line it names.
Fact labelsBeside(QList<QPair<QString, LinePick>> named, double gap = 10)
{
    return {QStringLiteral("labels beside their lines"), [=](Drawing d) {
                for (const auto &[text, pick] : named) {
                    const std::optional<Text> t = d.label(text);
                    if (!t) return false;
                    const QRectF box = TextBox(*t);
                    const Line l = pick(d);
                    double nearest = 1e9;
                    for (int k = 0; k <= 100; ++k) {
                        const QPointF p = l.a + (l.b - l.a) * (k / 100.0);
                        const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
                        const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
                        nearest = std::min(nearest, std::hypot(dx, dy));
                    }
                    if (nearest > gap) {
                        qWarning("%s is %.1f units from its line", qPrintable(text), nearest);
                        return false;
                    }
                }
                return true;
            }};
}

// Point marks at `points`, in this order from the first mark on.
bool marksAt(Drawing d, QList<QPointF> points, int first = 0)
{
    if (d.marks.size() < first + points.size()) return false;
    for (int i = 0; i < points.size(); ++i)
        if (!Near(d.marks[first + i].centre, points[i], 1.5)) return false;
    return true;
}

// Dotted yellow projectors joining i' and i at both ends of the two projections.
bool projectorsAtEnds(Drawing d, const Line &vi, const Line &hi)
{
    const QList<Line> dotted = panel(d, 14, 1, 2);
    auto joined = [&](QPointF top, QPointF bottom) {
        for (const Line &p : dotted)
            if (PerpendicularToGround(p) && Near(upper(p), top, 2.5) && Near(lower(p), bottom, 2.5))
                return true;
        return false;
    };
    return joined(left(vi), left(hi)) && joined(right(vi), right(hi));
}

// The plate's `index`-th dotted arc in `palette`.
std::optional<Arc> arcOf(Drawing d, int palette, int index)
{
    int seen = 0;
    for (const Arc &a : d.arcs)
        if (a.palette == palette && seen++ == index) return a;
    return std::nullopt;
}

// An arc centred where the profile line x crosses the ground line, of the given radius.
bool arcCarries(const std::optional<Arc> &a, double x, double radius)
{
    return a && std::fabs(a->centre.x() - x) <= 1 && std::fabs(HeightOverGround(a->centre)) <= 1.5 &&
           std::fabs(a->radius - radius) <= 1;
}

// The profile trace of a plane parallel to the ground line, on the profile line x: from its
// depth carried onto the ground line up to its height on the profile line.
bool profileTrace(const Line &l, double x, double high, double deep)
{
    return Near(lower(l), {x + deep, kGroundY}, 2) && Near(upper(l), {x, kGroundY - high}, 2);
}

}  // namespace

class TestParallelPlates : public QObject {
    Q_OBJECT

private slots:
    void plate_data();
    void plate();
    // The same rows catch each plate broken on purpose.
    void brokenPlateFails_data() { plate_data(); }
    void brokenPlateFails() { CheckBrokenRowFails(); }
};

void TestParallelPlates::plate_data()
{
    // The columns CheckPlateRow reads, with the pen the plate leaves before the facts.
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("markPalettes");
    QTest::addColumn<int>("penLeft");  // line kind the plate leaves: 0 solid, 2 dotted
    QTest::addColumn<Facts>("facts");

    const QList<int> yellow4 = {14, 14, 14, 14};

    // P high and shallow (89 above, 47 below), Q low and deep (41 above, 99 below): the
    // profile view finds where they meet.
    QTest::newRow("Plate22 two planes parallel to the ground line")
        << 22 << QStringList{"Interseccion de ", "Paralelo a l.t.con", "Paralelo a l.t."}
        << QStringList{"P`", "P", "Q`", "Q", "i`", "i", "Q``", "P``", "i``"} << QList<int>(7, 14) << 0
        << Facts{
               regions({{12, 4}, {10, 6}}),
               spaceLine(),
               parallelPlane(12, 89, 47),
               parallelPlane(10, 41, 99),
               {"the profile line: thin, perpendicular, from above P` to below Q",
                [](Drawing d) {
                    const Line p = panel(d, 1, 1).value(0);
                    return PerpendicularToGround(p, 0.5) && HeightOverGround(upper(p)) > 89 &&
                           HeightOverGround(lower(p)) < -99;
                }},
               {"the arcs carry the depths of P and Q over to the ground line",
                [](Drawing d) {
                    const double x = panel(d, 1, 1).value(0).a.x();
                    return arcCarries(arcOf(d, 1, 0), x, 47) && arcCarries(arcOf(d, 1, 1), x, 99);
                }},
               {"the profile traces join those arcs' ends to the heights of P` and Q`",
                [](Drawing d) {
                    const double x = panel(d, 1, 1).value(0).a.x();
                    return profileTrace(panel(d, 12).value(2), x, 89, 47) &&
                           profileTrace(panel(d, 10).value(2), x, 41, 99);
                }},
               {"i' at the height of the profile point, continuous through it",
                [](Drawing d) {
                    const double x = panel(d, 1, 1).value(0).a.x();
                    const QPointF pi = *Crossing(panel(d, 12)[2], panel(d, 10)[2]);
                    const QList<Line> w = panel(d, 13);
                    return pi.x() > x && HeightOverGround(pi) > 0 && w.size() == 3 &&
                           parallelAt(w[0], HeightOverGround(pi)) && parallelAt(w[1], HeightOverGround(pi)) &&
                           std::fabs(right(w[0]).x() - pi.x()) <= 1.5 &&
                           std::fabs(left(w[1]).x() - pi.x()) <= 1.5;
                }},
               {"the dotted lines run from the profile point down and across to the profile line",
                [](Drawing d) {
                    const double x = panel(d, 1, 1).value(0).a.x();
                    const QPointF pi = *Crossing(panel(d, 12)[2], panel(d, 10)[2]);
                    const QList<Line> dots = panel(d, 14, 1, 2);
                    return dots.size() >= 2 && PerpendicularToGround(dots[0]) &&
                           Near(upper(dots[0]), pi, 1.5) && onGround(lower(dots[0])) &&
                           ParallelToGround(dots[1]) && Near(right(dots[1]), pi, 1.5) &&
                           std::fabs(left(dots[1]).x() - x) <= 1 &&
                           marksAt(d, {pi, {pi.x(), kGroundY}, left(dots[1])});
                }},
               {"the arc of i carries the profile point's depth back; i lies at that depth",
                [](Drawing d) {
                    const double x = panel(d, 1, 1).value(0).a.x();
                    const QPointF pi = *Crossing(panel(d, 12)[2], panel(d, 10)[2]);
                    const Line i = panel(d, 13).value(2);
                    return arcCarries(arcOf(d, 1, 2), x, pi.x() - x) && parallelAt(i, -(pi.x() - x)) &&
                           left(i).x() < 40 && Near(left(i), {left(panel(d, 13)[0]).x(), left(i).y()}, 1) &&
                           Near(right(i), {right(panel(d, 13)[1]).x(), right(i).y()}, 1);
                }},
               {"marks and projectors at the four ends of i' and i",
                [](Drawing d) {
                    const QList<Line> w = panel(d, 13);
                    const Line vi{13, 0, 3, left(w[0]), right(w[1])};
                    return marksAt(d, {left(vi), right(vi), left(w[2]), right(w[2])}, 3) &&
                           projectorsAtEnds(d, vi, w[2]);
                }},
               labelsBeside({{"P`", wide(12, 0)},
                             {"P", wide(12, 1)},
                             {"Q`", wide(10, 0)},
                             {"Q", wide(10, 1)},
                             {"i`", wide(13, 0)},
                             {"i", wide(13, 2)},
                             {"P``", wide(12, 2)},
                             {"Q``", wide(10, 2)}}),
               {"i`` right beside the profile point",
                [](Drawing d) {
                    const QPointF pi = *Crossing(panel(d, 12)[2], panel(d, 10)[2]);
                    return Distance(TextBox(*d.label("i``")).center(), pi) < 16;
                }},
           };

    // The vertically projecting plane: i' lies on P's vertical trace.
    QTest::newRow("Plate23 vertically projecting plane")
        << 23 << QStringList{"Interseccion de", "Proy.Vertical con", "Paralelo a l.t."}
        << QStringList{"P`=i`", "P", "i", "Q`", "Q"} << yellow4 << 0
        << Facts{
               regions({{12, 4}, {10, 4}, {10, 3}}),
               spaceLine(),
               {"P`: 45 degrees rising to the right; P perpendicular, from the same ground point",
                [](Drawing d) {
                    const QList<Line> p = panel(d, 12);
                    return p.size() == 2 && AtAngle(p[0], 45, 1) && PerpendicularToGround(p[1], 0.5) &&
                           onGround(left(p[0])) && Near(left(p[0]), upper(p[1]), 1.5) && left(p[0]).x() < 116;
                }},
               {"Q's traces 80 above and 85 below",
                [](Drawing d) {
                    const QList<Line> q = panel(d, 10);
                    return q.size() == 2 && parallelAt(q[0], 80) && parallelAt(q[1], -85);
                }},
               {"i' over P` from P's ground point to V; i from H to V's foot",
                [](Drawing d) {
                    const QList<Line> p = panel(d, 12), q = panel(d, 10), w = panel(d, 13);
                    const QPointF V = *Crossing(p[0], q[0]), H = *Crossing(p[1], q[1]);
                    return w.size() == 2 && LiesOn(w[0], p[0]) && Near(upper(w[0]), V, 1.5) &&
                           Near(lower(w[0]), upper(p[1]), 2) && Near(lower(w[1]), H, 2) &&
                           Near(upper(w[1]), {V.x(), kGroundY}, 2) && Length(p[0]) > Length(w[0]) + 10;
                }},
               {"marks at V, its foot, H and P's ground point; projectors from V and along P",
                [](Drawing d) {
                    const QList<Line> p = panel(d, 12), q = panel(d, 10);
                    const QPointF V = *Crossing(p[0], q[0]), H = *Crossing(p[1], q[1]);
                    const QList<Line> dots = panel(d, 14, 1, 2);
                    return marksAt(d, {V, {V.x(), kGroundY}, H, upper(p[1])}) && dots.size() == 2 &&
                           stacked(dots[0].a, V) && stacked(dots[0].b, V) && Near(upper(dots[0]), V, 2) &&
                           onGround(lower(dots[0])) && LiesOn(dots[1], p[1]) && Near(lower(dots[1]), H, 2) &&
                           onGround(upper(dots[1]));
                }},
               labelsBeside({{"P`=i`", wide(12, 0)},
                             {"P", wide(12, 1)},
                             {"i", wide(13, 1)},
                             {"Q`", wide(10, 0)},
                             {"Q", wide(10, 1)}}),
           };

    // The horizontally projecting plane: i lies on P's horizontal trace.
    QTest::newRow("Plate24 horizontally projecting plane")
        << 24 << QStringList{"Interseccion de", "Proy. Horizontal", "y Paralelo a l.t."}
        << QStringList{"P`", "P=i", "Q`", "Q", "i`"} << yellow4 << 0
        << Facts{
               regions({{12, 4}, {10, 5}, {10, 3}}),
               spaceLine(),
               {"Q's traces 79 above and 82 below",
                [](Drawing d) {
                    const QList<Line> q = panel(d, 12);
                    return q.size() == 2 && parallelAt(q[0], 79) && parallelAt(q[1], -82);
                }},
               {"P` perpendicular; P falling to the right at 45 degrees from the same ground point",
                [](Drawing d) {
                    const QList<Line> p = panel(d, 10);
                    return p.size() == 2 && PerpendicularToGround(p[0], 0.5) && AtAngle(p[1], 135, 1) &&
                           onGround(lower(p[0])) && Near(lower(p[0]), left(p[1]), 1.5) &&
                           left(p[1]).x() < 116;
                }},
               {"i over P from P's ground point to H; i' from H's foot to V",
                [](Drawing d) {
                    const QList<Line> p = panel(d, 10), q = panel(d, 12), w = panel(d, 13);
                    const QPointF V = *Crossing(p[0], q[0]), H = *Crossing(p[1], q[1]);
                    return w.size() == 2 && Near(upper(w[0]), V, 2) &&
                           Near(lower(w[0]), {H.x(), kGroundY}, 2) && LiesOn(w[1], p[1]) &&
                           Near(lower(w[1]), H, 1.5) && Near(upper(w[1]), lower(p[0]), 2) &&
                           Length(p[1]) > Length(w[1]) + 10;
                }},
               {"marks at H's foot, H, V and P's ground point; projectors along P` and from H",
                [](Drawing d) {
                    const QList<Line> p = panel(d, 10), q = panel(d, 12);
                    const QPointF V = *Crossing(p[0], q[0]), H = *Crossing(p[1], q[1]);
                    const QList<Line> dots = panel(d, 14, 1, 2);
                    return marksAt(d, {{H.x(), kGroundY}, H, V, lower(p[0])}) && dots.size() == 2 &&
                           LiesOn(dots[0], p[0]) && Near(upper(dots[0]), V, 2) && onGround(lower(dots[0])) &&
                           stacked(dots[1].a, H) && stacked(dots[1].b, H) && Near(lower(dots[1]), H, 2) &&
                           onGround(upper(dots[1]));
                }},
               labelsBeside({{"P`", wide(10, 0)},
                             {"P=i", wide(10, 1)},
                             {"Q`", wide(12, 0)},
                             {"Q", wide(12, 1)},
                             {"i`", wide(13, 0)}}),
           };

    // The horizontal plane at 42 meets P (94 above, 88 below) where P is 42 high.
    QTest::newRow("Plate25 horizontal plane")
        << 25 << QStringList{"Intersección de", "Horizontal con ", "Paralelo a L.T."}
        << QStringList{"P`", "P", "Q`=i`", "i"} << yellow4 << 2
        << Facts{
               regions({{10, 4}, {12, 6}}, 3),
               spaceLine(),
               {"Q` in Q's palette 12, 42 above; P's traces in P's palette 10, 94 above and 88 below",
                [](Drawing d) {
                    const QList<Line> q = panel(d, 12), p = panel(d, 10);
                    return q.size() == 1 && parallelAt(q[0], 42) && p.size() == 2 && parallelAt(p[0], 94) &&
                           parallelAt(p[1], -88);
                }},
               {"i' over Q` on a shorter stretch; i at the depth where P is 42 high",
                [](Drawing d) {
                    const QList<Line> w = panel(d, 13);
                    const double depth = 88.0 * (94 - 42) / 94;
                    return w.size() == 2 && LiesOn(w[0], panel(d, 12)[0]) &&
                           Length(w[0]) < Length(panel(d, 12)[0]) - 20 && parallelAt(w[1], -depth) &&
                           stacked(left(w[0]), left(w[1])) && stacked(right(w[0]), right(w[1]));
                }},
               {"projectors at both ends, then the marks, solid",
                [](Drawing d) {
                    const QList<Line> w = panel(d, 13), dots = panel(d, 14, 1, 2);
                    if (!projectorsAtEnds(d, w[0], w[1]) || d.marks.size() != 4) return false;
                    for (const Mark &m : d.marks)
                        if (m.style != 0 || m.order < dots.last().order) return false;
                    return marksAt(d, {left(w[0]), right(w[0]), left(w[1]), right(w[1])});
                }},
               labelsBeside(
                   {{"P`", wide(10, 0)}, {"P", wide(10, 1)}, {"Q`=i`", wide(13, 0)}, {"i", wide(13, 1)}}),
           };

    // The frontal plane at 54 meets P (89 above, 96 below) where P is 54 deep.
    QTest::newRow("Plate26 frontal plane")
        << 26 << QStringList{"Interseccion de", "Plano Frontal con", "Paralelo a l.t."}
        << QStringList{"P`", "P", "i`", "Q=i"} << yellow4 << 0
        << Facts{
               regions({{12, 4}, {10, 9}}, 3),
               spaceLine(),
               {"Q 54 below; P's traces 89 above and 96 below",
                [](Drawing d) {
                    const QList<Line> q = panel(d, 12), p = panel(d, 10);
                    return q.size() == 1 && parallelAt(q[0], -54) && p.size() == 2 && parallelAt(p[0], 89) &&
                           parallelAt(p[1], -96);
                }},
               {"i over Q on a shorter stretch; i' at the height P has 54 deep",
                [](Drawing d) {
                    const QList<Line> w = panel(d, 13);
                    const double height = 89.0 * (96 - 54) / 96;
                    return w.size() == 2 && parallelAt(w[0], height) && LiesOn(w[1], panel(d, 12)[0]) &&
                           Length(w[1]) < Length(panel(d, 12)[0]) - 20 && stacked(left(w[0]), left(w[1])) &&
                           stacked(right(w[0]), right(w[1]));
                }},
               {"marks at the four ends, then projectors",
                [](Drawing d) {
                    const QList<Line> w = panel(d, 13);
                    return marksAt(d, {left(w[0]), right(w[0]), left(w[1]), right(w[1])}) &&
                           projectorsAtEnds(d, w[0], w[1]) &&
                           d.marks.last().order < panel(d, 14, 1, 2).first().order;
                }},
               labelsBeside(
                   {{"P`", wide(10, 0)}, {"P", wide(10, 1)}, {"i`", wide(13, 0)}, {"Q=i", wide(13, 1)}}),
           };

    // The profile plane: its traces and both projections of i on one perpendicular line.
    QTest::newRow("Plate27 profile plane")
        << 27 << QStringList{"Interseccion de", "Plano de Perfil", "y Paralelo a l.t."}
        << QStringList{"P`", "P", "Q`=Q=i`=i"} << QList<int>{14, 14, 14} << 0
        << Facts{
               regions({{12, 4}, {10, 5}}),
               spaceLine(),
               {"P's traces 90 above and 100 below",
                [](Drawing d) {
                    const QList<Line> p = panel(d, 12);
                    return p.size() == 2 && parallelAt(p[0], 90) && parallelAt(p[1], -100);
                }},
               {"Q's line perpendicular near the middle, reaching beyond both of P's traces",
                [](Drawing d) {
                    const Line q = panel(d, 10).value(0);
                    return panel(d, 10).size() == 1 && PerpendicularToGround(q, 0.5) && q.a.x() > 80 &&
                           q.a.x() < 150 && HeightOverGround(upper(q)) > 95 &&
                           HeightOverGround(lower(q)) < -105;
                }},
               {"both projections of i over Q's line, from P` to P, marks at its crossings",
                [](Drawing d) {
                    const Line q = panel(d, 10)[0], w = panel(d, 13).value(0);
                    const QList<Line> p = panel(d, 12);
                    const QPointF top = *Crossing(q, p[0]), bottom = *Crossing(q, p[1]);
                    return panel(d, 13).size() == 1 && LiesOn(w, q, 0.5) && Near(upper(w), top, 1.5) &&
                           Near(lower(w), bottom, 1.5) && marksAt(d, {top, {q.a.x(), kGroundY}, bottom});
                }},
               {"no projectors", [](Drawing d) { return panel(d, 14, 1, 2).isEmpty(); }},
               {"caption lines before the labels",
                [](Drawing d) {
                    return d.texts.size() == 6 && d.texts[0].caption && d.texts[1].caption &&
                           d.texts[2].caption;
                }},
               labelsBeside({{"P`", wide(12, 0)}, {"P", wide(12, 1)}, {"Q`=Q=i`=i", wide(13, 0)}}),
           };

    // The plane through the ground line, fixed by a (102 above, 78 below): the profile view
    // on a's projector finds i with P (87 above, 55 below).
    QTest::newRow("Plate28 plane through the ground line")
        << 28 << QStringList{"Interseccion de", "p.q.pasa por l.t.", "y paralelo a l.t."}
        << QStringList{"P`", "P", "Q=Q`", "a`", "a", "i`", "i"} << QList<int>{12, 12, 12, 14, 14, 14, 14} << 0
        << Facts{
               regions({{12, 4}, {10, 9}}, 3),
               spaceLine(),
               parallelPlane(10, 87, 55),
               {"Q's traces over the ground line, across most of the panel",
                [](Drawing d) {
                    const Line q = panel(d, 12).value(0);
                    return parallelAt(q, 0) && Length(q) > 150;
                }},
               {"a 78 below and a' 102 above on one projector, which is the profile line",
                [](Drawing d) {
                    const Line pro = panel(d, 12, 1, 2).value(0);
                    return marksAt(d, {{pro.a.x(), kGroundY + 78}, {pro.a.x(), kGroundY - 102}}) &&
                           PerpendicularToGround(pro, 0.5) &&
                           std::fabs(HeightOverGround(upper(pro)) - 102) <= 1.5 &&
                           std::fabs(HeightOverGround(lower(pro)) + 78) <= 1.5;
                }},
               {"the arc of a and the dotted lines find a's profile projection; Q's profile "
                "trace runs through it from the profile line's foot",
                [](Drawing d) {
                    const QList<Line> dots = panel(d, 12, 1, 2);
                    const double x = dots.value(0).a.x();
                    const QPointF a2{x + 78, kGroundY - 102};
                    const Line q2 = panel(d, 12).value(1);
                    return dots.size() == 3 && arcCarries(arcOf(d, 12, 0), x, 78) &&
                           PerpendicularToGround(dots[1]) && Near(lower(dots[1]), {x + 78, kGroundY}, 1.5) &&
                           Near(upper(dots[1]), a2, 1.5) && ParallelToGround(dots[2]) &&
                           Near(right(dots[2]), a2, 1.5) && std::fabs(left(dots[2]).x() - x) <= 1 &&
                           Near(lower(q2), {x, kGroundY}, 1.5) && OnLine(a2, q2, 1) &&
                           Distance(upper(q2), a2) > 5 && Distance(upper(q2), a2) < 30 &&
                           d.marks.size() > 2 && Near(d.marks[2].centre, a2, 1.5);
                }},
               {"the arc of P carries its depth; P's profile trace joins it to P's height",
                [](Drawing d) {
                    const double x = panel(d, 12, 1, 2).value(0).a.x();
                    return arcCarries(arcOf(d, 12, 1), x, 55) &&
                           profileTrace(panel(d, 10).value(2), x, 87, 55);
                }},
               {"i' through the profile point; the arc of i carries its depth onto i",
                [](Drawing d) {
                    const double x = panel(d, 12, 1, 2).value(0).a.x();
                    const QPointF pi = *Crossing(panel(d, 12)[1], panel(d, 10)[2]);
                    const QList<Line> w = panel(d, 13);
                    const Line up = panel(d, 10, 1, 2).value(0);
                    return w.size() == 2 && OnLine(pi, w[0], 1) && parallelAt(w[0], HeightOverGround(pi)) &&
                           std::fabs(HeightOverGround(pi) - 39) <= 1 &&
                           arcCarries(arcOf(d, 10, 0), x, pi.x() - x) && parallelAt(w[1], -(pi.x() - x)) &&
                           PerpendicularToGround(up) && Near(upper(up), pi, 1.5) && onGround(lower(up)) &&
                           stacked(left(w[0]), left(w[1])) && stacked(right(w[0]), right(w[1]));
                }},
               {"marks and projectors at the four ends of i' and i",
                [](Drawing d) {
                    const QList<Line> w = panel(d, 13);
                    return marksAt(d, {left(w[0]), right(w[0]), left(w[1]), right(w[1])}, 3) &&
                           projectorsAtEnds(d, w[0], w[1]);
                }},
               {"a and a' labelled beside their marks",
                [](Drawing d) {
                    return Distance(TextBox(*d.label("a")).center(), d.marks[0].centre) < 16 &&
                           Distance(TextBox(*d.label("a`")).center(), d.marks[1].centre) < 16;
                }},
               labelsBeside({{"P`", wide(10, 0)},
                             {"P", wide(10, 1)},
                             {"Q=Q`", wide(12, 0)},
                             {"i`", wide(13, 0)},
                             {"i", wide(13, 1)}}),
           };
}

void TestParallelPlates::plate()
{
    QFETCH(int, penLeft);
    PlateDrawing d;
    CheckPlateRow(&d);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(d.elements.last().pen.style, penLeft);
    QCOMPARE(d.elements.last().pen.width, 1);
}

QTEST_MAIN(TestParallelPlates)
#include "tst_plates_parallel.moc"
