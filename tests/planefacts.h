// What a teacher checks on a computed plate, as facts over its drawing: each plane's traces by
// its letter and projection plane (where they leave the ground line, at what angle or height,
// their hidden parts dashed), the named points on the traces that make them, the projections of
// i through those points, the labels beside what they name, and the 3-D view's regions and line
// of i. The facts read the values the plate was given (x along the ground line, angles and
// heights), never a pixel a label or a corner happened to land on.
#pragma once

#include <QHash>
#include <QtTest>
#include <cmath>
#include <optional>

#include "platecheck.h"
#include "plates/model.h"

namespace planefacts {

using namespace platecheck;
using plates::On;
using plates::Role;

inline constexpr int kRed = 12, kGreen = 10, kWhite = 13, kYellow = 14;

inline int colourOf(const QString &plane)
{
    return plane == QLatin1String("P") ? kRed : kGreen;
}

// A trace named as the sheet names it: "P`" the vertical trace of P, "P" the horizontal one,
// "P``" the profile one.
struct TraceName {
    QString plane;
    On on = On::V;
};

inline TraceName traceName(const QString &label)
{
    const int ticks = int(label.count(QLatin1Char('`')));
    return {label.left(1), ticks == 0 ? On::H : ticks == 1 ? On::V : On::Profile};
}

// The pieces of a trace (a trace split where it leaves the first quarter is several lines).
inline QList<Line> trace(const PlateDrawing &d, const QString &label)
{
    const TraceName t = traceName(label);
    QList<Line> out;
    for (const Line &l : d.lines)
        if (l.role == Role::Trace && l.plane == t.plane && l.on == t.on && LineInPanel(l)) out.append(l);
    return out;
}

// The pieces of the projection of i on one projection plane.
inline QList<Line> projection(const PlateDrawing &d, On on)
{
    QList<Line> out;
    for (const Line &l : d.lines)
        if (l.role == Role::Projection && l.on == on && LineInPanel(l)) out.append(l);
    return out;
}

inline std::optional<QPointF> point(const PlateDrawing &d, const QString &name)
{
    for (const Mark &m : d.marks)
        if (m.name == name) return m.centre;
    return std::nullopt;
}

// The sheet line through `at` at `degrees` to the ground line, as a line of platecheck.
inline Line through(QPointF at, double degrees)
{
    const double r = qDegreesToRadians(degrees);
    return Line{-1, 0, 1, at - 400 * QPointF(std::cos(r), -std::sin(r)),
                at + 400 * QPointF(std::cos(r), -std::sin(r))};
}

inline double distanceToInfinite(QPointF p, const Line &l)
{
    const QPointF d = l.b - l.a;
    const double len = std::hypot(d.x(), d.y());
    if (len == 0) return Distance(p, l.a);
    return std::fabs(d.x() * (p.y() - l.a.y()) - d.y() * (p.x() - l.a.x())) / len;
}

// Every piece lies along the sheet line `line`.
inline bool piecesAlong(const QList<Line> &pieces, const Line &line, double tolerance = 1.5)
{
    if (pieces.isEmpty()) return false;
    for (const Line &l : pieces)
        if (distanceToInfinite(l.a, line) > tolerance || distanceToInfinite(l.b, line) > tolerance)
            return false;
    return true;
}

// A trace is dashed where it leaves the first quarter and solid elsewhere: above the ground line
// for a horizontal trace, below it for a vertical one. Its colour and width are the plane's.
inline bool drawnAsTrace(const QList<Line> &pieces, const QString &label)
{
    const TraceName t = traceName(label);
    for (const Line &l : pieces) {
        if (l.palette != colourOf(t.plane) || l.width != 2) return false;
        const double h = HeightOverGround((l.a + l.b) / 2);
        if (t.on == On::Profile || std::fabs(h) < 1) continue;
        const bool hidden = t.on == On::V ? h < 0 : h > 0;
        if (l.style != (hidden ? 1 : 0)) return false;
    }
    return true;
}

// A trace that leaves the ground line at x at `degrees` to it.
inline Fact traceAt(const QString &label, double x, double degrees)
{
    return {QStringLiteral("%1 leaves the ground line at x %2 at %3 degrees").arg(label).arg(x).arg(degrees),
            [=](const PlateDrawing &d) {
                const QList<Line> t = trace(d, label);
                return drawnAsTrace(t, label) && piecesAlong(t, through(QPointF(x, kGroundY), degrees));
            }};
}

// A trace parallel to the ground line, `height` units above it (negative: below).
inline Fact traceLevel(const QString &label, double height)
{
    return {QStringLiteral("%1 parallel to the ground line, %2 from it").arg(label).arg(height),
            [=](const PlateDrawing &d) {
                const QList<Line> t = trace(d, label);
                return drawnAsTrace(t, label) && piecesAlong(t, through(QPointF(100, kGroundY - height), 0));
            }};
}

// A trace square to the ground line at x.
inline Fact traceUpright(const QString &label, double x)
{
    return traceAt(label, x, 90);
}

// A plane has no trace on that projection plane.
inline Fact noTrace(const QString &label)
{
    return {QStringLiteral("no %1").arg(label),
            [=](const PlateDrawing &d) { return trace(d, label).isEmpty(); }};
}

// A named point lies on each of the traces (taken as whole lines).
inline Fact pointOn(const QString &name, const QStringList &traces)
{
    return {QStringLiteral("%1 on %2").arg(name, traces.join(QStringLiteral(", "))),
            [=](const PlateDrawing &d) {
                const std::optional<QPointF> p = point(d, name);
                if (!p) return false;
                for (const QString &t : traces) {
                    const QList<Line> pieces = trace(d, t);
                    bool on = false;
                    for (const Line &l : pieces) on = on || OnLine(*p, l, 2.0);
                    if (!on) return false;
                }
                return true;
            }};
}

// A named point on the ground line, straight below (or above) another.
inline Fact groundPointOf(const QString &name, const QString &over)
{
    return {QStringLiteral("%1 on the ground line straight across from %2").arg(name, over),
            [=](const PlateDrawing &d) {
                const std::optional<QPointF> p = point(d, name), q = point(d, over);
                return p && q && std::fabs(HeightOverGround(*p)) <= 1.5 && SameX(*p, *q, 1.5);
            }};
}

// A named point at x, `height` from the ground line.
inline Fact pointAt(const QString &name, double x, double height)
{
    return {QStringLiteral("%1 at x %2, %3 from the ground line").arg(name).arg(x).arg(height),
            [=](const PlateDrawing &d) {
                const std::optional<QPointF> p = point(d, name);
                return p && Near(*p, QPointF(x, kGroundY - height), 2.0);
            }};
}

// The projection of i on `on` is one straight line, wide and in i's colour, through the points.
inline Fact projectionThrough(On on, const QStringList &names)
{
    const QString which = on == On::V   ? QStringLiteral("i`")
                          : on == On::H ? QStringLiteral("i")
                                        : QStringLiteral("i``");
    return {QStringLiteral("%1 through %2").arg(which, names.join(QStringLiteral(", "))),
            [=](const PlateDrawing &d) {
                const QList<Line> pieces = projection(d, on);
                if (pieces.isEmpty()) return false;
                Line longest = pieces[0];
                for (const Line &l : pieces) {
                    if (l.palette != kWhite || l.width != 3) return false;
                    if (Length(l) > Length(longest)) longest = l;
                }
                if (!piecesAlong(pieces, longest, 2.0)) return false;
                for (const QString &n : names) {
                    const std::optional<QPointF> p = point(d, n);
                    if (!p || distanceToInfinite(*p, longest) > 2.0) return false;
                }
                return true;
            }};
}

// The projection of i on `on` along a sheet line: over a trace, parallel to one, or level.
inline Fact projectionAlong(On on, QPointF at, double degrees, const QString &what)
{
    return {what,
            [=](const PlateDrawing &d) { return piecesAlong(projection(d, on), through(at, degrees), 2.0); }};
}

// The projection of i lies over a trace of one of the planes and is drawn after it, for the line
// a student looks for to show on top.
inline Fact projectionOver(On on, const QString &label)
{
    return {QStringLiteral("i drawn over %1").arg(label), [=](const PlateDrawing &d) {
                const QList<Line> pieces = projection(d, on), t = trace(d, label);
                if (pieces.isEmpty() || t.isEmpty()) return false;
                // Seen over seen and dashed over dashed: the parts beyond a projection plane
                // are all painted first, under every seen line.
                Line longest = t[0];
                QHash<int, int> last;  // pen style -> the trace's last piece of that style
                for (const Line &l : t) {
                    if (Length(l) > Length(longest)) longest = l;
                    last[l.style] = qMax(last.value(l.style), l.order);
                }
                for (const Line &l : pieces)
                    if (l.order < last.value(l.style)) return false;
                return piecesAlong(pieces, longest, 2.0);
            }};
}

// A dotted projector joins the two named points.
inline Fact projector(const QString &from, const QString &to)
{
    return {QStringLiteral("a projector from %1 to %2").arg(from, to), [=](const PlateDrawing &d) {
                const std::optional<QPointF> p = point(d, from), q = point(d, to);
                if (!p || !q) return false;
                for (const Line &l : d.lines)
                    if (l.role == Role::Projector && l.style == 2 && Joins(l, *p, *q, 2.5)) return true;
                return false;
            }};
}

// How far a label's box stands from the nearest element it names.
inline double labelGap(const PlateDrawing &d, const Text &t)
{
    const QRectF box = TextBox(t);
    const auto gapTo = [&](QPointF p) {
        const double dx = qMax(0.0, qMax(box.left() - p.x(), p.x() - box.right()));
        const double dy = qMax(0.0, qMax(box.top() - p.y(), p.y() - box.bottom()));
        return std::hypot(dx, dy);
    };
    double best = 1e9;
    for (const int k : t.names) {
        for (const Line &l : d.lines)
            if (l.order == k) {
                const int steps = qMax(2, int(Length(l)));
                for (int s = 0; s <= steps; ++s)
                    best = qMin(best, gapTo(l.a + (l.b - l.a) * (double(s) / steps)));
            }
        for (const Mark &m : d.marks)
            if (m.order == k) best = qMin(best, gapTo(m.centre));
    }
    return best;
}

// Every label names something and stands beside it: a line's label within `lineGap` units of
// the line, a point's within `pointGap` of the point (a point's label keeps clear of the lines
// through it, so it may stand a little further off).
inline bool namesAPoint(const PlateDrawing &d, const Text &t)
{
    for (const Mark &m : d.marks)
        if (t.names.contains(m.order)) return true;
    return false;
}

inline Fact labelsBesideWhatTheyName(double lineGap = 10, double pointGap = 20)
{
    return {QStringLiteral("every label beside what it names"), [=](const PlateDrawing &d) {
                for (const Text &t : d.texts)
                    if (!t.caption &&
                        (t.names.isEmpty() || labelGap(d, t) > (namesAPoint(d, t) ? pointGap : lineGap)))
                        return false;
                return true;
            }};
}

// Two named points at one height: a depth carried level from one view to the other.
inline Fact levelWith(const QString &name, const QString &other)
{
    return {QStringLiteral("%1 level with %2").arg(name, other), [=](const PlateDrawing &d) {
                const std::optional<QPointF> p = point(d, name), q = point(d, other);
                return p && q && SameY(*p, *q, 1.5) && !SameX(*p, *q, 3);
            }};
}

// The 3-D view: the planes' regions in their colours, and the line of i (wide near-white, the thin
// yellow one along it) along a side of a region of each plane, where the planes are split.
inline bool alongASide(const Line &l, const Region &r)
{
    QList<QPointF> c;
    for (const QPointF &p : r.points)
        if (c.isEmpty() || !Near(c.last(), p, 0.5)) c.append(p);
    for (int k = 0; k < c.size(); ++k) {
        const Line side{r.palette, 0, 1, c[k], c[(k + 1) % c.size()]};
        if (Length(side) > 2 && distanceToInfinite(l.a, side) <= 2.5 &&
            distanceToInfinite(l.b, side) <= 2.5 && std::fabs(AngleToGround(side) - AngleToGround(l)) < 3)
            return true;
    }
    return false;
}

inline Fact view3d()
{
    return {QStringLiteral("the 3-D view: both planes in their colours, i where they are split"),
            [](const PlateDrawing &d) {
                bool red = false, green = false;
                for (const Region &r : d.regions) {
                    if (r.palette != kRed && r.palette != kGreen) return false;
                    for (const QPointF &p : r.points)
                        if (!InView3D(p, 1)) return false;
                    (r.palette == kRed ? red : green) = true;
                }
                QList<Line> wide, thin;
                for (const Line &l : d.lines)
                    if (l.role == Role::Line3d) (l.width == 3 && l.palette == kWhite ? wide : thin).append(l);
                if (!red || !green || wide.size() != 1 || thin.size() != 1) return false;
                if (thin[0].palette != kYellow || !LiesOn(thin[0], wide[0], 1.5) ||
                    thin[0].order < wide[0].order || Length(wide[0]) < 10)
                    return false;
                bool alongRed = false, alongGreen = false;
                for (const Region &r : d.regions)
                    (r.palette == kRed ? alongRed : alongGreen) |= alongASide(wide[0], r);
                // i ends where the planes leave the quarter: at corners of the regions.
                const auto corner = [&](QPointF p) {
                    for (const Region &r : d.regions)
                        for (const QPointF &c : r.points)
                            if (Near(p, c, 2.5)) return true;
                    return false;
                };
                return alongRed && alongGreen && corner(wide[0].a) && corner(wide[0].b);
            }};
}

// The profile view at x, its depths carried to the right (side 1) or to the left (-1): its
// traces and i`` dashed exactly where they leave the first quarter, below the ground line or
// behind the line of the vertical plane.
inline Fact profileView(double x, int side)
{
    return {QStringLiteral("the profile view at x %1 dashed outside the first quarter").arg(x),
            [=](const PlateDrawing &d) {
                int pieces = 0;
                for (const Line &l : d.lines) {
                    if (l.on != On::Profile || (l.role != Role::Trace && l.role != Role::Projection) ||
                        !LineInPanel(l))
                        continue;
                    ++pieces;
                    const QPointF mid = (l.a + l.b) / 2;
                    const double height = HeightOverGround(mid), depth = side * (mid.x() - x);
                    if (std::fabs(height) < 1 || std::fabs(depth) < 1) continue;
                    if (l.style != (height < 0 || depth < 0 ? 1 : 0)) return false;
                }
                return pieces > 0;
            }};
}

// Prints a plate's drawing, for reading a failing row.
inline void dump(const PlateDrawing &d)
{
    for (const Line &l : d.lines)
        qInfo("line role %d plane %s on %d pal %d w %d st %d (%g,%g)-(%g,%g) angle %.2f", int(l.role),
              qPrintable(l.plane), int(l.on), l.palette, l.width, l.style, l.a.x(), l.a.y(), l.b.x(), l.b.y(),
              AngleToGround(l));
    for (const Mark &m : d.marks)
        qInfo("mark %s pal %d (%g,%g) h %g", qPrintable(m.name), m.palette, m.centre.x(), m.centre.y(),
              HeightOverGround(m.centre));
    for (const Text &t : d.texts)
        if (!t.caption) qInfo("label %s gap %.1f", qPrintable(t.text), labelGap(d, t));
    qInfo() << "labels" << d.labels() << "marks" << d.markPalettes() << "regions" << d.regions.size();
}

}  // namespace planefacts
