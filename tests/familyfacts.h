// What the tables of the horizontally projecting, horizontal and frontal, and profile families
// ask of a computed plate, read through the plate's own roles: a plane's traces on V, H or the
// profile plane, the projections of i, the named points, the labels and the regions of the 3-D
// view. Each plate's row states its planes' values (where its traces leave the ground line, at
// what angle, at what height or depth), so that a trace drawn anywhere else fails the row.
#pragma once

#include <QPolygonF>
#include <QtMath>
#include <cmath>
#include <optional>

#include "platecheck.h"

namespace familyfacts {

using namespace platecheck;
using plates::On;
using plates::Role;
using Lines = QList<Line>;
using Drawing = const PlateDrawing &;

inline constexpr int kRed = 12, kGreen = 10, kWhite = 13, kYellow = 14, kGrey = 7;

inline QString planeOf(Drawing d, int order)
{
    return d.elements.value(order).plane;
}

// The pieces of one plane's trace on one projection plane, solid and dashed, in drawing order.
inline Lines traces(Drawing d, const QString &plane, On on)
{
    Lines out;
    for (const Line &l : d.lines)
        if (l.role == Role::Trace && l.plane == plane && l.on == on) out.append(l);
    return out;
}

// The projections of i on one projection plane.
inline Lines projections(Drawing d, On on)
{
    Lines out;
    for (const Line &l : d.lines)
        if (l.role == Role::Projection && l.on == on) out.append(l);
    return out;
}

inline Lines ofRole(Drawing d, Role role)
{
    Lines out;
    for (const Line &l : d.lines)
        if (l.role == role) out.append(l);
    return out;
}

// The pieces of a line taken as one: from the end furthest one way to the end furthest the other.
inline std::optional<Line> joined(const Lines &pieces)
{
    if (pieces.isEmpty()) return std::nullopt;
    QList<QPointF> ends;
    for (const Line &l : pieces) ends << l.a << l.b;
    Line out = pieces.first();
    double longest = -1;
    for (const QPointF &p : ends)
        for (const QPointF &q : ends)
            if (Distance(p, q) > longest) {
                longest = Distance(p, q);
                out.a = p;
                out.b = q;
            }
    // Every piece lies along the one line.
    for (const Line &l : pieces)
        if (!LiesOn(l, out, 1.5)) return std::nullopt;
    return out;
}

inline std::optional<Line> trace(Drawing d, const QString &plane, On on)
{
    return joined(traces(d, plane, on));
}

inline std::optional<Mark> point(Drawing d, const QString &name)
{
    for (const Mark &m : d.marks)
        if (m.name == name) return m;
    return std::nullopt;
}

inline double groundY()
{
    return kGroundY;
}

inline bool onGround(QPointF p, double tolerance = 1.5)
{
    return std::fabs(HeightOverGround(p)) <= tolerance;
}

inline QPointF lowEnd(const Line &l)
{
    return l.a.y() > l.b.y() ? l.a : l.b;
}
inline QPointF highEnd(const Line &l)
{
    return l.a.y() > l.b.y() ? l.b : l.a;
}
inline QPointF groundEnd(const Line &l)
{
    return std::fabs(HeightOverGround(l.a)) <= std::fabs(HeightOverGround(l.b)) ? l.a : l.b;
}
inline QPointF freeEnd(const Line &l)
{
    return groundEnd(l) == l.a ? l.b : l.a;
}

// The world x where a line, taken as infinite, crosses the ground line.
inline std::optional<double> footX(const Line &l)
{
    const auto c = Crossing(l, Line{-1, 0, 1, {0, kGroundY}, {100, kGroundY}});
    if (!c) return std::nullopt;
    return c->x();
}

// Trace facts, by the plane's kind. Angles as the catalogue gives them: a vertical trace along
// (cos α, 0, sin α), a horizontal one along (cos β, sin β, 0).

// Standing square to H: its vertical trace perpendicular to the ground line at x0 and above it,
// its horizontal trace from the same foot at β, in front of V.
inline Fact horizontallyProjecting(const QString &plane, int palette, double x0, double beta)
{
    return {plane + "`, " + plane + ": perpendicular at x " + QString::number(x0) + ", then at " +
                QString::number(beta) + " degrees",
            [=](Drawing d) {
                const auto v = trace(d, plane, On::V), h = trace(d, plane, On::H);
                const auto foot = h ? footX(*h) : std::nullopt;
                return v && h && foot && v->palette == palette && h->palette == palette &&
                       PerpendicularToGround(*v, 0.3) && std::fabs(v->a.x() - x0) <= 1 &&
                       HeightOverGround(highEnd(*v)) > 50 && AtAngle(*h, 180 - beta, 0.6) &&
                       std::fabs(*foot - x0) <= 1 && HeightOverGround(lowEnd(*h)) < -50;
            }};
}

// Horizontal: one trace, on V, parallel to the ground line `height` above it, nearly across.
inline Fact horizontal(const QString &plane, int palette, double height)
{
    return {plane + "`: parallel to the ground line " + QString::number(height) + " above it, no trace on H",
            [=](Drawing d) {
                const auto v = trace(d, plane, On::V);
                return v && v->palette == palette && ParallelToGround(*v, 0.3) &&
                       std::fabs(HeightOverGround(v->a) - height) <= 1 && Length(*v) > 170 &&
                       traces(d, plane, On::H).isEmpty();
            }};
}

// Frontal: one trace, on H, parallel to the ground line `depth` below it, nearly across.
inline Fact frontal(const QString &plane, int palette, double depth)
{
    return {plane + ": parallel to the ground line " + QString::number(depth) + " below it, no trace on V",
            [=](Drawing d) {
                const auto h = trace(d, plane, On::H);
                return h && h->palette == palette && ParallelToGround(*h, 0.3) &&
                       std::fabs(-HeightOverGround(h->a) - depth) <= 1 && Length(*h) > 170 &&
                       traces(d, plane, On::V).isEmpty();
            }};
}

// Profile: both traces on the one perpendicular at x, the vertical above the ground line, the
// horizontal below it.
inline Fact profile(const QString &plane, int palette, double x)
{
    return {plane + "`, " + plane + ": one perpendicular to the ground line at x " + QString::number(x),
            [=](Drawing d) {
                const auto v = trace(d, plane, On::V), h = trace(d, plane, On::H);
                return v && h && v->palette == palette && h->palette == palette &&
                       PerpendicularToGround(*v, 0.3) && PerpendicularToGround(*h, 0.3) &&
                       std::fabs(v->a.x() - x) <= 1 && std::fabs(h->a.x() - x) <= 1 &&
                       HeightOverGround(highEnd(*v)) > 50 && HeightOverGround(lowEnd(*h)) < -50;
            }};
}

// Through the ground line: both traces over it, nearly across the panel.
inline Fact throughGround(const QString &plane, int palette)
{
    return {plane + "`, " + plane + ": over the ground line, nearly across the panel",
            [=](Drawing d) {
                const auto v = trace(d, plane, On::V), h = trace(d, plane, On::H);
                const auto over = [&](const std::optional<Line> &l) {
                    return l && l->palette == palette && onGround(l->a, 1) && onGround(l->b, 1) && Length(*l) > 150;
                };
                return over(v) || over(h);
            }};
}

// The profile trace of a plane, seen in the profile view about the foot at `footX`: from the
// foot, at `degrees` to the ground line.
inline Fact profileTrace(const QString &plane, int palette, double foot, double degrees)
{
    return {plane + "``: from the profile line's foot at " + QString::number(degrees) + " degrees",
            [=](Drawing d) {
                const auto p = trace(d, plane, On::Profile);
                return p && p->palette == palette && Near(groundEnd(*p), QPointF(foot, kGroundY), 1.5) &&
                       AtAngle(*p, degrees, 1.0) && Length(*p) > 30;
            }};
}

// A named point's mark at a place given by a rule of the drawing.
inline bool pointAt(Drawing d, const QString &name, std::optional<QPointF> at, double tolerance = 1.5)
{
    const auto m = point(d, name);
    return m && at && Near(m->centre, *at, tolerance);
}

// Two named points straight above each other, joined by a dotted yellow projector.
inline bool projectedPair(Drawing d, const QString &upper, const QString &lower)
{
    const auto u = point(d, upper), l = point(d, lower);
    if (!u || !l || !SameX(u->centre, l->centre, 1) || u->centre.y() >= l->centre.y()) return false;
    for (const Line &pr : ofRole(d, Role::Projector))
        if (pr.palette == kYellow && pr.style == 2 && PerpendicularToGround(pr, 1) &&
            OnLine(u->centre, pr, 2) && OnLine(l->centre, pr, 2))
            return true;
    return false;
}

// Where the traces of two planes on one projection plane cross.
inline std::optional<QPointF> tracesMeet(Drawing d, On on)
{
    const auto p = trace(d, "P", on), q = trace(d, "Q", on);
    if (!p || !q) return std::nullopt;
    return Crossing(*p, *q);
}

// The box of a label lies within `reach` of some element it names.
inline bool labelNear(Drawing d, const Text &t, double reach)
{
    const QRectF box = TextBox(t);
    for (int k : t.names) {
        const plates::Element &e = d.elements.value(k);
        QList<QPointF> samples;
        if (e.points.size() == 1) samples << QPointF(e.points[0].x, e.points[0].y);
        if (e.points.size() >= 2) {
            const QPointF a(e.points[0].x, e.points[0].y), b(e.points[1].x, e.points[1].y);
            for (int s = 0; s <= 50; ++s) samples << a + (b - a) * (s / 50.0);
        }
        for (const QPointF &p : samples) {
            const double dx = qMax(0.0, qMax(box.left() - p.x(), p.x() - box.right()));
            const double dy = qMax(0.0, qMax(box.top() - p.y(), p.y() - box.bottom()));
            if (std::hypot(dx, dy) <= reach) return true;
        }
    }
    return false;
}

// What every plate of these families holds. A label in `crowded` found room only a little
// further from what it names.
inline QList<Fact> shared(const QStringList &crowded = {}, double crowdedReach = 25)
{
    return {
        {"P's traces red, Q's green, 2 wide; projections of i near-white, 3 wide; points, projectors "
         "yellow; auxiliary lines grey",
         [](Drawing d) {
             for (const Line &l : d.lines) {
                 const bool ok = l.role == Role::Trace
                                     ? l.width == 2 && l.palette == (l.plane == "P" ? kRed : kGreen)
                                 : l.role == Role::Projection ? l.width == 3 && l.palette == kWhite
                                 : l.role == Role::Projector  ? l.palette == kYellow && l.style == 2
                                 : l.role == Role::Auxiliary  ? l.palette == kGrey
                                                              : true;
                 if (!ok) return false;
             }
             for (const Mark &m : d.marks)
                 if (m.palette != kYellow && m.palette != kWhite) return false;
             return true;
         }},
        {"a trace or projection is dashed just where it lies outside the first quarter",
         [](Drawing d) {
             for (const Line &l : d.lines) {
                 if (l.role != Role::Trace && l.role != Role::Projection) continue;
                 const QList<plates::Vec3> s = d.elements.value(l.order).space;
                 if (s.size() < 2) continue;
                 const double depth = (s[0].depth + s[1].depth) / 2, height = (s[0].height + s[1].height) / 2;
                 const bool hidden = depth < -0.5 || height < -0.5;
                 if ((l.style == 1) != hidden) return false;
             }
             return true;
         }},
        {QStringLiteral("every label stands within 14 units of what it names (%1 for a crowded one)")
             .arg(crowdedReach),
         [crowded, crowdedReach](Drawing d) {
             for (const Text &t : d.texts)
                 if (!t.caption &&
                     (t.names.isEmpty() || !labelNear(d, t, crowded.contains(t.text) ? crowdedReach : 14)))
                     return false;
             return true;
         }},
        {"every label and mark of the panel inside the panel",
         [](Drawing d) {
             for (const Text &t : d.texts)
                 if (!t.caption && !InPanel(t.at, 2)) return false;
             for (const Mark &m : d.marks)
                 if (!InPanel(m.centre)) return false;
             return true;
         }},
        {"the 3-D view: regions inside it, each in its plane's colour",
         [](Drawing d) {
             for (const Region &r : d.regions) {
                 const QString plane = planeOf(d, r.order);
                 if (r.palette != (plane == "P" ? kRed : kGreen)) return false;
                 for (const QPointF &c : r.points)
                     if (!InView3D(c, 2)) return false;
             }
             return !d.regions.isEmpty();
         }},
    };
}

// Regions of the 3-D view of one plane.
inline QList<Region> regionsOf(Drawing d, const QString &plane)
{
    QList<Region> out;
    for (const Region &r : d.regions)
        if (planeOf(d, r.order) == plane) out.append(r);
    return out;
}

inline bool regionCorner(const Region &r, QPointF p, double tolerance = 2)
{
    for (const QPointF &c : r.points)
        if (Near(c, p, tolerance)) return true;
    return false;
}

inline bool onOutline(const Region &r, QPointF p, double tolerance = 2)
{
    for (int k = 0; k + 1 < r.points.size(); ++k)
        if (OnLine(p, Line{-1, 0, 1, r.points[k], r.points[k + 1]}, tolerance)) return true;
    return !r.points.isEmpty() && OnLine(p, Line{-1, 0, 1, r.points.last(), r.points.first()}, tolerance);
}

// The 3-D view's i: a wide near-white line with a thin yellow one over it, both ends on the
// outline of a region of P and of a region of Q: the planes are split along it.
inline Fact lineBetweenPlanes()
{
    return {"3-D i: wide near-white under thin yellow, on the outlines of both planes' regions",
            [](Drawing d) {
                const Lines white = ViewLines(d, kWhite, 3), yellow = ViewLines(d, kYellow, 1);
                if (white.size() != 1 || yellow.size() != 1 || !LiesOn(yellow[0], white[0], 1.5) ||
                    yellow[0].order < white[0].order || Length(white[0]) < 20)
                    return false;
                for (const QString plane : {"P", "Q"}) {
                    bool found = false;
                    for (const Region &r : regionsOf(d, plane))
                        found = found || (onOutline(r, white[0].a, 2.5) && onOutline(r, white[0].b, 2.5));
                    if (!found) return false;
                }
                return true;
            }};
}

inline Fact noIntersection()
{
    return {"parallel planes: no projection of i, no i in the 3-D view, no point of i",
            [](Drawing d) {
                return d.linesOf(kWhite).isEmpty() && ViewLines(d, kYellow, -1).isEmpty() && d.marks.isEmpty();
            }};
}

// Every region of the 3-D view belongs to P or Q; each plane in `pieces` pieces, and a plane in
// two has i along both: the planes are cut to the first quarter and split along i.
inline Fact splitAlongI(int piecesP, int piecesQ)
{
    return {"3-D view: P in " + QString::number(piecesP) + " piece(s), Q in " + QString::number(piecesQ) +
                ", a plane in two split along i",
            [=](Drawing d) {
                const QList<Region> p = regionsOf(d, "P"), q = regionsOf(d, "Q");
                if (p.size() != piecesP || q.size() != piecesQ || p.size() + q.size() != d.regions.size())
                    return false;
                const Lines white = ViewLines(d, kWhite, 3);
                for (const QList<Region> &pieces : {p, q}) {
                    if (pieces.size() < 2) continue;
                    if (white.size() != 1) return false;
                    for (const Region &r : pieces)
                        if (!onOutline(r, white[0].a, 2.5) || !onOutline(r, white[0].b, 2.5)) return false;
                }
                return true;
            }};
}

inline QPointF onGroundAt(double x)
{
    return {x, kGroundY};
}

// The point a label names (its first element's first point).
inline std::optional<QPointF> labelled(Drawing d, const QString &text)
{
    const std::optional<Text> t = d.label(text);
    if (!t || t->names.isEmpty()) return std::nullopt;
    const plates::Element &e = d.elements.value(t->names.first());
    if (e.points.isEmpty()) return std::nullopt;
    // A point's mark: the drawing's own, which a broken plate moves.
    for (const Mark &m : d.marks)
        if (m.order == t->names.first()) return m.centre;
    return QPointF(e.points[0].x, e.points[0].y);
}

// A line perpendicular to H: h where the horizontal traces cross, h` straight above it on the
// ground line, i` perpendicular to the ground line through h`, i the point h itself.
inline Fact verticalI()
{
    return {"h where the horizontal traces cross, h` above it on the ground line; i` perpendicular "
            "through h`, i the point h",
            [](Drawing d) {
                const auto h = tracesMeet(d, On::H);
                const auto iv = joined(projections(d, On::V));
                const auto i = point(d, "i");
                return h && iv && i && pointAt(d, "h", h) && pointAt(d, "h`", onGroundAt(h->x())) &&
                       projectedPair(d, "h`", "h") && PerpendicularToGround(*iv, 0.3) &&
                       std::fabs(iv->a.x() - h->x()) <= 1 && HeightOverGround(highEnd(*iv)) > 50 &&
                       i->palette == kWhite && Near(i->centre, *h, 1.5) && projections(d, On::H).isEmpty();
            }};
}

// The profile view about the profile line at `foot`: its arcs centred on the ground line there,
// each a quarter turn; every profile trace and projection drawn about the same line.
inline Fact arcsAbout(double foot, int arcs)
{
    return {"profile view: " + QString::number(arcs) + " dotted quarter arc(s) centred on the ground line at x " +
                QString::number(foot),
            [=](Drawing d) {
                if (d.arcs.size() != arcs) return false;
                for (const Arc &a : d.arcs)
                    if (!Near(a.centre, onGroundAt(foot), 0.5) || a.sweep != 90 || a.radius < 5) return false;
                return true;
            }};
}

// A point carried back from the profile view: c` at c``'s height on the profile line, c below
// the ground line as far as c`` stands from the profile line, an arc of that radius about the
// foot joining the two.
inline Fact carriedBack(const QString &profileName, double foot)
{
    return {"c` at " + profileName + "'s height on the profile line, c as far below the ground line as " +
                profileName + " stands from it, with the arc between",
            [=](Drawing d) {
                const auto pp = labelled(d, profileName);
                const auto cv = point(d, "c`"), ch = point(d, "c");
                if (!pp || !cv || !ch) return false;
                const double depth = std::fabs(pp->x() - foot);
                bool arc = false;
                for (const Arc &a : d.arcs)
                    arc = arc || (Near(a.centre, onGroundAt(foot), 0.5) && std::fabs(a.radius - depth) <= 1);
                return Near(cv->centre, QPointF(foot, pp->y()), 1.5) &&
                       Near(ch->centre, QPointF(foot, kGroundY + depth), 1.5) && arc && projectedPair(d, "c`", "c");
            }};
}

// The profile trace of a plane through the ground line: from the profile line's foot, rising at
// the angle of the plane's point given by its projections (its height over its depth), to the
// right of the foot or, for a view turned the other way (`side` -1), to its left.
inline Fact profileTraceThrough(const QString &plane, double foot, const QString &upper, const QString &lower,
                                int side = 1)
{
    return {plane + "`` from the profile line's foot at " + upper + "'s height over " + lower + "'s depth",
            [=](Drawing d) {
                const auto u = point(d, upper), l = point(d, lower);
                const auto t = joined(traces(d, plane, On::Profile));
                if (!u || !l || !t) return false;
                const double rise =
                    qRadiansToDegrees(std::atan2(HeightOverGround(u->centre), -HeightOverGround(l->centre)));
                const double degrees = side > 0 ? rise : 180 - rise;
                return projectedPair(d, upper, lower) && OnLine(onGroundAt(foot), *t, 1.5) &&
                       AtAngle(*t, degrees, 1.0) && Length(*t) > 40;
            }};
}

// A horizontal plane's profile trace: parallel to the ground line at the plane's height, over
// its vertical trace.
inline Fact levelProfileTrace(const QString &plane)
{
    return {plane + "`` parallel to the ground line over " + plane + "`", [=](Drawing d) {
                const auto t = joined(traces(d, plane, On::Profile)), v = trace(d, plane, On::V);
                return t && v && ParallelToGround(*t, 0.3) && LiesOn(*t, *v, 1);
            }};
}

// A profile trace perpendicular to the ground line at x.
inline Fact uprightProfileTrace(const QString &plane, double x)
{
    return {plane + "`` perpendicular to the ground line at x " + QString::number(x), [=](Drawing d) {
                const auto t = joined(traces(d, plane, On::Profile));
                return t && PerpendicularToGround(*t, 0.3) && std::fabs(t->a.x() - x) <= 1 &&
                       HeightOverGround(highEnd(*t)) > 50;
            }};
}

// The profile point of i where the two profile traces cross, named by its labels.
inline Fact profilePointOfI(const QStringList &labels)
{
    return {labels.join(", ") + " where P`` and Q`` cross", [=](Drawing d) {
                const auto p = joined(traces(d, "P", On::Profile)), q = joined(traces(d, "Q", On::Profile));
                const auto at = p && q ? Crossing(*p, *q) : std::nullopt;
                if (!at) return false;
                for (const QString &l : labels) {
                    const auto named = labelled(d, l);
                    if (!named || !Near(*named, *at, 1.5)) return false;
                }
                return true;
            }};
}

inline Fact captionsFirst()
{
    return {"the caption before the labels", [](Drawing d) {
                int lastCaption = -1, firstLabel = int(d.elements.size());
                for (const Text &t : d.texts)
                    if (t.caption)
                        lastCaption = qMax(lastCaption, t.order);
                    else
                        firstLabel = qMin(firstLabel, t.order);
                return lastCaption >= 0 && lastCaption < firstLabel;
            }};
}

}  // namespace familyfacts
