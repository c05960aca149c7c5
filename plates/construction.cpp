// The construction of where two planes meet, chosen as a teacher chooses it and computed in space.
//
// Every point of i the construction names is computed on the line MeetPlanes gives (where it
// crosses a projection plane, an auxiliary plane or the profile plane), so the points agree with
// the line to the rounding of one division; the traces and auxiliary lines come from the planes'
// equations. Auxiliary planes and the profile plane sit at multiples of 10 (or of 5) world units,
// as a teacher picks them, where the point they give falls well inside the sheet.
#include "plates/construction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "plates/picture.h"
#include "plates/catalogue.h"

namespace plates {

namespace {

constexpr double kGround = picture::kGroundY;
constexpr double kLeft = picture::kPanelLeft, kRight = picture::kPanelRight;
constexpr double kTop = picture::kPanelTop, kBottom = picture::kPanelBottom;
// Below this, relative to the point's coordinates, a coordinate is on its projection plane: a
// point drawn on the ground line is seen, whatever the rounding of the line it was taken on.
constexpr double kOnPlane = 1e-9;
// The points that fix i stand at least this far apart, so that the line through them is sure.
constexpr double kApart = 20;

Vec3 add(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.depth + b.depth, a.height + b.height};
}
Vec3 mul(Vec3 a, double k)
{
    return {a.x * k, a.depth * k, a.height * k};
}
double distance(Vec3 a, Vec3 b)
{
    return std::hypot(a.x - b.x, a.depth - b.depth, a.height - b.height);
}
Vec3 unit(Vec3 a)
{
    return mul(a, 1 / std::hypot(a.x, a.depth, a.height));
}

struct Line {
    Vec3 point, direction;
    Vec3 at(double t) const { return add(point, mul(direction, t)); }
};

// Where a projection puts a point on the panel.
std::pair<double, double> onSheet(const Vec3 &p, Projection projection, const ConstructionProfile *profile)
{
    switch (projection) {
        case Projection::Vertical:
            return {p.x, kGround - p.height};
        case Projection::Horizontal:
            return {p.x, kGround + p.depth};
        case Projection::Profile:
            return {profile->x + profile->side * p.depth, kGround - p.height};
    }
    return {};
}

// How far inside the panel's edges a projected point lies (negative outside).
double inset(const Vec3 &p, Projection projection, const ConstructionProfile *profile)
{
    const auto [u, w] = onSheet(p, projection, profile);
    return std::min({u - kLeft, kRight - u, w - kTop, kBottom - w});
}

// Both projections, vertical and horizontal.
double insetBoth(const Vec3 &p)
{
    return std::min(inset(p, Projection::Vertical, nullptr), inset(p, Projection::Horizontal, nullptr));
}

bool hidden(const Vec3 &p)
{
    const double onPlane = kOnPlane * (1 + std::fabs(p.x) + std::fabs(p.depth) + std::fabs(p.height));
    return p.depth < -onPlane || p.height < -onPlane;
}

std::optional<Line> verticalTrace(const std::array<double, 4> &e)
{
    const double a = e[0], c = e[2], d = e[3], n = a * a + c * c;
    if (n == 0) return std::nullopt;
    return Line{{a * d / n, 0, c * d / n}, unit({c, 0, -a})};
}

std::optional<Line> horizontalTrace(const std::array<double, 4> &e)
{
    const double a = e[0], b = e[1], d = e[3], n = a * a + b * b;
    if (n == 0) return std::nullopt;
    return Line{{a * d / n, b * d / n, 0}, unit({b, -a, 0})};
}

// Where the plane cuts the profile plane at x; none for a plane parallel to it.
std::optional<Line> profileTrace(const std::array<double, 4> &e, double x)
{
    const double b = e[1], c = e[2], rest = e[3] - e[0] * x, n = b * b + c * c;
    if (n == 0) return std::nullopt;
    return Line{{x, b * rest / n, c * rest / n}, unit({0, c, -b})};
}

std::optional<Line> meetingLine(const std::array<double, 4> &p, const std::array<double, 4> &q)
{
    const PlaneMeeting m = MeetPlanes(p, q);
    if (m.kind != PlaneMeeting::Line) return std::nullopt;
    return Line{m.line.point, m.line.direction};
}

// The step size of a round value: 10 where it can be, else 5.
bool tens(double value)
{
    return std::fmod(std::fabs(value), 10) == 0;
}

class Builder {
public:
    Builder(Construction &c) : m_c(c) {}

    void step(StepKind kind, QStringList names = {}) { m_c.steps.append({kind, {}, names}); }
    void cite(const QStringList &names) { m_c.steps.last().names << names; }

    int element(ConstructionElement e)
    {
        m_c.elements.append(e);
        m_c.steps.last().elements.append(int(m_c.elements.size() - 1));
        return int(m_c.elements.size() - 1);
    }

    void point(ConstructionElement::Role role, const QString &plane, Projection projection, const Vec3 &at,
               const QStringList &names)
    {
        ConstructionElement e;
        e.shape = ConstructionElement::Point;
        e.role = role;
        e.plane = plane;
        e.projection = projection;
        e.a = e.b = at;
        e.names = names;
        e.hidden = hidden(at);
        element(e);
    }

    void projector(const QString &plane, const Vec3 &at, Projection from = Projection::Vertical)
    {
        ConstructionElement e;
        e.shape = ConstructionElement::Segment;
        e.role = ConstructionElement::Projector;
        e.plane = plane;
        e.projection = from;
        e.a = e.b = at;
        e.hidden = hidden(at);
        element(e);
    }

    void arc(const QString &plane, const Vec3 &at)
    {
        if (std::fabs(at.depth) <= kOnPlane) return;
        ConstructionElement e;
        e.shape = ConstructionElement::Arc;
        e.role = ConstructionElement::DepthArc;
        e.plane = plane;
        e.projection = Projection::Profile;
        e.a = e.b = at;
        element(e);
        m_c.profile->radii.append(std::fabs(at.depth));
    }

    // The line's projection across the panel, split where it crosses a projection plane; a point
    // where the projection is one. The names go on the longest seen piece.
    void line(ConstructionElement::Role role, const QString &plane, Projection projection, const Line &l,
              const QStringList &names)
    {
        const ConstructionProfile *profile = m_c.profile ? &*m_c.profile : nullptr;
        const auto [u0, w0] = onSheet(l.point, projection, profile);
        const auto [u1, w1] = onSheet(l.at(1), projection, profile);
        const double du = u1 - u0, dw = w1 - w0;
        if (std::hypot(du, dw) < 1e-9) {
            // Seen end on: a point, dashed only where the projection shows it in another quarter.
            point(role, plane, projection, l.point, names);
            ConstructionElement &e = m_c.elements.last();
            e.hidden = projection == Projection::Vertical     ? l.point.height < -kOnPlane
                       : projection == Projection::Horizontal ? l.point.depth < -kOnPlane
                                                              : hidden(l.point);
            return;
        }
        // Liang–Barsky against the panel.
        double t0 = -1e300, t1 = 1e300;
        const auto clip = [&](double p, double q) {
            if (p == 0) return q >= 0;
            const double t = q / p;
            if (p < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            return true;
        };
        const bool through = clip(-du, u0 - kLeft) && clip(du, kRight - u0) && clip(-dw, w0 - kTop) &&
                             clip(dw, kBottom - w0) && t0 < t1;
        if (!through) {
            // Off the sheet: a panel's width of it where it comes nearest the panel's middle.
            const double cu = (kLeft + kRight) / 2 - u0, cw = (kTop + kBottom) / 2 - w0;
            const double length = std::hypot(du, dw);
            const double mid = (cu * du + cw * dw) / (length * length);
            t0 = mid - (kRight - kLeft) / 2 / length;
            t1 = mid + (kRight - kLeft) / 2 / length;
        }
        QList<double> cuts{t0, t1};
        if (l.direction.depth != 0) cuts << -l.point.depth / l.direction.depth;
        if (l.direction.height != 0) cuts << -l.point.height / l.direction.height;
        std::sort(cuts.begin(), cuts.end());
        QList<ConstructionElement> pieces;
        for (int k = 0; k + 1 < cuts.size(); ++k) {
            const double a = std::max(cuts[k], t0), b = std::min(cuts[k + 1], t1);
            if (b - a <= 1e-9 * (1 + std::fabs(a))) continue;
            ConstructionElement e;
            e.shape = ConstructionElement::Segment;
            e.role = role;
            e.plane = plane;
            e.projection = projection;
            e.a = l.at(a);
            e.b = l.at(b);
            e.hidden = hidden(l.at((a + b) / 2));
            pieces.append(e);
        }
        // An auxiliary plane's lines are drawn where they serve: in the first quarter, where they
        // are seen there.
        if (role == ConstructionElement::AuxiliaryLine &&
            std::any_of(pieces.begin(), pieces.end(), [](const ConstructionElement &e) { return !e.hidden; }))
            pieces.removeIf([](const ConstructionElement &e) { return e.hidden; });
        const auto longer = [](const ConstructionElement &x, const ConstructionElement &y) {
            return std::tuple(!x.hidden, distance(x.a, x.b)) < std::tuple(!y.hidden, distance(y.a, y.b));
        };
        std::max_element(pieces.begin(), pieces.end(), longer)->names = names;
        for (const ConstructionElement &e : pieces) element(e);
    }

    // A point of i with its vertical and horizontal projections and their projector.
    void linePoint(const QString &name, const Vec3 &at, const QString &auxiliary = {})
    {
        m_c.points.append({name, at, QStringLiteral("i"), auxiliary});
        point(ConstructionElement::LinePoint, QStringLiteral("i"), Projection::Vertical, at,
              {name + QLatin1Char('`')});
        point(ConstructionElement::LinePoint, QStringLiteral("i"), Projection::Horizontal, at, {name});
        projector(QStringLiteral("i"), at);
    }

private:
    Construction &m_c;
};

struct Found {
    QString name;
    Vec3 at;
};

// A horizontal or frontal plane at a round value whose point of i lies well inside the sheet and
// apart from the points already found; the nearest one to the sheet when i misses it.
struct AuxiliaryChoice {
    bool horizontal = true;
    double value = 0;
    Vec3 point;
};

AuxiliaryChoice chooseAuxiliary(const Line &i, const QList<Found> &found)
{
    std::optional<AuxiliaryChoice> best;
    std::tuple<bool, bool, bool, bool, double, double, double> bestScore;
    for (const bool horizontal : {true, false}) {
        const double along = horizontal ? i.direction.height : i.direction.depth;
        if (along == 0) continue;
        for (int v = -150; v <= 150; v += 5) {
            if (v == 0) continue;  // the projection plane itself
            const double from = horizontal ? i.point.height : i.point.depth;
            const Vec3 c = i.at((v - from) / along);
            double apart = 1e300;
            for (const Found &f : found) apart = std::min(apart, distance(f.at, c));
            const double margin = insetBoth(c);
            const auto score =
                std::tuple(apart >= kApart, margin >= kConstructionMargin, c.depth > 0 && c.height > 0,
                           tens(v), std::min(margin, 20.0), std::min(apart, 60.0), -std::fabs(double(v)));
            if (!best || score > bestScore) {
                best = AuxiliaryChoice{horizontal, double(v), c};
                bestScore = score;
            }
        }
    }
    return *best;
}

// An auxiliary plane through the point of a plane through the ground line, and that point.
struct PointAuxiliary {
    AuxiliaryChoice choice;
    Vec3 through;  // the plane's point
};

SpacePlane auxiliaryPlane(bool horizontal, double value, const QString &name)
{
    PlaneValues v;
    v.kind = horizontal ? HOR : FRO;
    (horizontal ? v.height : v.depth) = value;
    return *SpacePlane::fromValues(v, name).plane;
}

// How far, on the panel, the lines an auxiliary plane draws stand from a point g of the ground
// line: its trace, the seen pieces of its lines in P and Q, and the projector of the point they
// give.
double roomRound(const Vec3 &g, bool horizontal, double value, const Vec3 &point,
                 const std::array<const SpacePlane *, 2> &planes)
{
    const QPointF at(g.x, kGround);
    const auto toSegment = [&](QPointF a, QPointF b) {
        const QPointF d = b - a;
        const double n = QPointF::dotProduct(d, d);
        const double t = n > 0 ? std::clamp(QPointF::dotProduct(at - a, d) / n, 0.0, 1.0) : 0;
        const QPointF off = a + d * t - at;
        return std::hypot(off.x(), off.y());
    };
    double room = std::min(std::fabs(value), std::fabs(point.x - g.x));
    const SpacePlane R = auxiliaryPlane(horizontal, value, QStringLiteral("R"));
    for (const SpacePlane *other : planes) {
        const auto l = meetingLine(R.equation(), other->equation());
        if (!l) continue;
        // Seen on the projection plane R does not stand on, from the point to the ground line.
        const double across = horizontal ? l->direction.depth : l->direction.height;
        const double off = horizontal ? point.depth : point.height;
        const auto onPanel = [&](const Vec3 &p) {
            return horizontal ? QPointF(p.x, kGround + p.depth) : QPointF(p.x, kGround - p.height);
        };
        const Vec3 end = std::fabs(across) > 1e-9 ? add(point, mul(l->direction, -off / across))
                                                  : add(point, mul(l->direction, 1000));
        const Vec3 otherEnd = std::fabs(across) > 1e-9 ? point : add(point, mul(l->direction, -1000));
        room = std::min(room, toSegment(onPanel(end), onPanel(otherEnd)));
    }
    return room;
}

// For a plane through the ground line given by its angle, a point of its own at a round cota or
// alejamiento, and the auxiliary plane through it; for one given by a point, that point. The
// point of i the auxiliary plane gives falls well inside the sheet, apart from `first` and from
// the plane's point, where the auxiliary plane's lines leave the most room round `first`.
std::optional<PointAuxiliary> choosePointAuxiliary(const SpacePlane &plane, double x, const Line &i,
                                                   const Vec3 &first,
                                                   const std::array<const SpacePlane *, 2> &planes)
{
    const auto &e = plane.equation();
    // The direction (0, -c, b) lies in the plane.
    const double depthPer = -e[2], heightPer = e[1];
    // The points tried, each with the auxiliary planes through it: where the point is the
    // engine's own, only the plane at its round value.
    struct Tried {
        Vec3 at;
        QList<bool> horizontal;
    };
    QList<Tried> points;
    if (const auto &p = plane.values().point) {
        points.append(Tried{{(*p)[0], (*p)[1], (*p)[2]}, {true, false}});
    } else {
        for (const double v : {60.0, 75.0, 90.0, 45.0, 105.0, 120.0, 30.0, 135.0})
            for (const double sign : {1.0, -1.0}) {
                if (std::fabs(heightPer) > 1e-9)
                    points.append(Tried{{x, depthPer / heightPer * sign * v, sign * v}, {true}});
                if (std::fabs(depthPer) > 1e-9)
                    points.append(Tried{{x, sign * v, heightPer / depthPer * sign * v}, {false}});
            }
    }
    std::optional<PointAuxiliary> best;
    std::tuple<bool, bool, double, double, double> bestScore;
    for (const Tried &tried : points)
        for (const bool horizontal : tried.horizontal) {
            const Vec3 &at = tried.at;
            const double along = horizontal ? i.direction.height : i.direction.depth;
            const double value = horizontal ? at.height : at.depth;
            if (std::fabs(along) < 1e-9 || std::fabs(value) < kOnPlane) continue;
            const Vec3 point = i.at((value - (horizontal ? i.point.height : i.point.depth)) / along);
            const double margin = std::min(insetBoth(point), insetBoth(at));
            const double apart = std::min(distance(point, first), distance(point, at));
            const double room = std::round(roomRound(first, horizontal, value, point, planes));
            const auto score = std::tuple(apart >= kApart && margin >= kConstructionMargin,
                                          at.depth > 0 && at.height > 0, std::min(margin, 20.0),
                                          std::min(room, 100.0), std::min(distance(point, at), 25.0));
            if (!best || score > bestScore) {
                best = PointAuxiliary{{horizontal, value, point}, at};
                bestScore = score;
            }
        }
    if (!best || !std::get<0>(bestScore)) return std::nullopt;
    return best;
}

// A point showing a plane through the ground line: the one it was given by, or one at a round
// distance along its angle, away from where i crosses the same line of the plane (a point on i
// would stand on i` and i, its label with no room).
Vec3 planePoint(const SpacePlane &plane, double x, const std::optional<Line> &i)
{
    if (plane.values().point) {
        const auto &p = *plane.values().point;
        return {p[0], p[1], p[2]};
    }
    const auto &e = plane.equation();
    // The direction (0, -c, b) lies in the plane; turned into the first or second quarter.
    Vec3 d{0, -e[2], e[1]};
    if (d.height < 0) d = mul(d, -1);
    const double unit = 1 / std::max(std::fabs(d.depth), std::fabs(d.height));
    // Where i crosses the profile plane at x, as a distance along d: the point keeps 20 off it.
    std::optional<double> onI;
    if (i && std::fabs(i->direction.x) > 1e-9) {
        const Vec3 at = i->at((x - i->point.x) / i->direction.x);
        onI = (at.depth * d.depth + at.height * d.height) / (d.depth * d.depth + d.height * d.height) / unit;
    }
    double best = 60;
    for (const double t : {60.0, 45.0, 75.0, 90.0, 30.0}) {
        if (!onI || std::fabs(t - *onI) >= 20) {
            best = t;
            break;
        }
        if (std::fabs(t - *onI) > std::fabs(best - *onI)) best = t;
    }
    return {x, d.depth * unit * best, d.height * unit * best};
}

}  // namespace

const NamedPoint *Construction::point(const QString &name) const
{
    for (const NamedPoint &p : points)
        if (p.name == name) return &p;
    return nullptr;
}

bool OnPanel(const Vec3 &p, Projection projection, const ConstructionProfile *profile)
{
    return inset(p, projection, profile) >= kConstructionMargin;
}

Construction Construct(const SpacePlane &P, const SpacePlane &Q)
{
    Construction c;
    c.P = P;
    c.Q = Q;
    c.meeting = MeetPlanes(P, Q);
    Builder b(c);
    const PlaneMeeting &m = c.meeting;
    const Line i{m.line.point, m.line.direction};

    // Step 1: the planes by their traces.
    const bool parallel = m.kind == PlaneMeeting::Parallel, same = m.kind == PlaneMeeting::SamePlane;
    const bool alongGround = i.direction.depth == 0 && i.direction.height == 0;
    const bool throughGround = P.kind() == PLT || Q.kind() == PLT;
    const std::optional<double> crossing =
        m.groundCrossing && !alongGround ? m.groundCrossing : std::optional<double>();
    const Vec3 g{crossing.value_or(0), 0, 0};
    const bool groundOnSheet = crossing && insetBoth(g) >= kConstructionMargin;
    const bool inProfile = !alongGround && i.direction.x == 0;
    b.step(parallel ? StepKind::ParallelPlanes : same ? StepKind::SamePlane : StepKind::PlanesAndTraces);
    const SpacePlane *pointPlane = nullptr;
    std::optional<PointAuxiliary> pointAuxiliary;
    const auto traces = [&](const SpacePlane &plane, const QString &name, const QString &pointName,
                            double pointX) {
        if (const auto t = verticalTrace(plane.equation())) {
            b.line(ConstructionElement::Trace, name, Projection::Vertical, *t, {name + QLatin1Char('`')});
            b.cite({name + QLatin1Char('`')});
        }
        if (const auto t = horizontalTrace(plane.equation())) {
            b.line(ConstructionElement::Trace, name, Projection::Horizontal, *t, {name});
            b.cite({name});
        }
        if (plane.kind() != PLT || same) return;
        const Vec3 a =
            &plane == pointPlane
                ? pointAuxiliary->through
                : planePoint(plane, pointX, parallel || same ? std::nullopt : std::optional<Line>(i));
        c.points.append({pointName, a, name, {}});
        b.point(ConstructionElement::PlanePoint, name, Projection::Vertical, a,
                {pointName + QLatin1Char('`')});
        b.point(ConstructionElement::PlanePoint, name, Projection::Horizontal, a, {pointName});
        b.projector(name, a);
        b.cite({pointName + QLatin1Char('`'), pointName});
    };
    // The point that shows a plane through the ground line stands at its own x, well away from
    // where the other plane and i meet the ground line, for their labels and its own to have room.
    const auto pointX = [&](double preferred, const SpacePlane &other) {
        QList<double> busy;
        if (m.groundCrossing) busy.append(*m.groundCrossing);
        const auto &e = other.equation();
        if (std::fabs(e[0]) > 1e-9) busy.append(e[3] / e[0]);
        const auto room = [&](double x) {
            double r = std::numeric_limits<double>::infinity();
            for (const double b : busy) r = std::min(r, std::fabs(x - b));
            return r;
        };
        double best = preferred;
        for (const double x : {preferred, 200.0, 150.0, 110.0, 70.0, 40.0}) {
            if (room(x) >= 50) return x;
            if (room(x) > room(best)) best = x;
        }
        return best;
    };
    // A plane through the ground line that the other plane meets at one point of it on the sheet:
    // an auxiliary horizontal or frontal plane through the plane's own point cuts it in a line
    // parallel to the ground line through that point, and the other plane in a line that meets it
    // in i's second point. The point stands where that second one falls well inside the sheet and
    // far from the first, for the first one's label to have room.
    const double xP = pointX(190, Q), xQ = pointX(170, P);
    if (!parallel && !same && throughGround && groundOnSheet && !inProfile) {
        const bool ofP = P.kind() == PLT;
        pointAuxiliary = choosePointAuxiliary(ofP ? P : Q, ofP ? xP : xQ, i, g, {&P, &Q});
        if (pointAuxiliary) pointPlane = ofP ? &P : &Q;
    }
    traces(P, QStringLiteral("P"), QStringLiteral("a"), xP);
    if (!same) traces(Q, QStringLiteral("Q"), QStringLiteral("b"), xQ);
    if (parallel) {
        c.kind = ConstructionCase::ParallelPlanes;
        return c;
    }
    if (same) {
        c.kind = ConstructionCase::SamePlane;
        return c;
    }

    const auto groundStep = [&] {
        b.step(StepKind::GroundPointMeet);
        c.points.append({QStringLiteral("g"), g, QStringLiteral("i"), {}});
        const QString label = kGroundPointName;
        b.point(ConstructionElement::LinePoint, QStringLiteral("i"), Projection::Vertical, g, {label});
        b.cite({label});
    };

    if (alongGround || (throughGround && !pointPlane)) {
        c.kind = ConstructionCase::ProfileView;
        QList<Found> found;
        if (crossing) {
            groundStep();
            found.append({QStringLiteral("g"), g});
        }
        // The profile plane: a profiled plane's own, else where i`` falls well inside the sheet.
        const SpacePlane *profiled = P.kind() == PER ? &P : Q.kind() == PER ? &Q : nullptr;
        ConstructionProfile view;
        if (inProfile) {
            view.x = i.point.x;
            view.side = view.x < (kLeft + kRight) / 2 ? 1 : -1;
        } else {
            std::optional<std::tuple<bool, double, double>> best;
            for (int x = 30; x <= 200; x += 10)
                for (const int side : {1, -1}) {
                    const ConstructionProfile v{double(x), side, {}};
                    const Vec3 point = alongGround ? Vec3{double(x), i.point.depth, i.point.height}
                                                   : i.at((x - i.point.x) / i.direction.x);
                    double apart = 1e300;
                    for (const Found &f : found) apart = std::min(apart, distance(f.at, point));
                    double margin = std::min({insetBoth(point), inset(point, Projection::Profile, &v),
                                              inset({double(x), 0, 0}, Projection::Profile, &v)});
                    // The arcs that carry the traces' depths over, and the profile traces' ends,
                    // on the sheet too: an arc's quarter circle lies between its two ends.
                    for (const SpacePlane *plane : {&P, &Q}) {
                        if (plane == profiled) continue;
                        const auto &e = plane->equation();
                        if (std::fabs(e[1]) > 1e-9) {
                            const Vec3 foot{double(x), (e[3] - e[0] * x) / e[1], 0};
                            margin = std::min({margin, inset(foot, Projection::Horizontal, nullptr),
                                               inset(foot, Projection::Profile, &v)});
                        }
                        if (std::fabs(e[2]) > 1e-9) {
                            const Vec3 top{double(x), 0, (e[3] - e[0] * x) / e[2]};
                            margin = std::min({margin, inset(top, Projection::Vertical, nullptr)});
                        }
                    }
                    const auto score = std::tuple(apart >= kApart && margin >= kConstructionMargin,
                                                  std::min(margin, 30.0), std::min(apart, 60.0));
                    if (!best || score > *best) {
                        best = score;
                        view = v;
                    }
                }
        }
        c.profile = view;
        const double x = view.x;

        // The depths of the traces carried over, then the profile traces.
        const auto carried = [&](const SpacePlane &plane) -> std::optional<Vec3> {
            if (&plane == profiled) return std::nullopt;
            const auto &e = plane.equation();
            if (e[1] == 0) return std::nullopt;
            const Vec3 at{x, (e[3] - e[0] * x) / e[1], 0};
            if (std::fabs(at.depth) <= kOnPlane) return std::nullopt;
            return at;
        };
        if (carried(P) || carried(Q)) {
            b.step(StepKind::CarryDepth);
            for (const auto &[plane, name] :
                 {std::pair(&P, QStringLiteral("P")), std::pair(&Q, QStringLiteral("Q"))})
                if (const auto at = carried(*plane)) {
                    b.arc(name, *at);
                    b.cite({name});
                }
        }
        b.step(StepKind::ProfileTraces);
        for (const auto &[plane, name] :
             {std::pair(&P, QStringLiteral("P")), std::pair(&Q, QStringLiteral("Q"))})
            if (const auto t = profileTrace(plane->equation(), x); t && plane != profiled) {
                b.line(ConstructionElement::ProfileTrace, name, Projection::Profile, *t,
                       {name + QStringLiteral("``")});
                b.cite({name + QStringLiteral("``")});
            }

        b.step(StepKind::ProfileOfLine);
        if (inProfile) {
            // i lies in the profile plane: i`` is the other plane's profile trace, and i` and i
            // stand on the ground line at g.
            b.line(ConstructionElement::LineProjection, QStringLiteral("i"), Projection::Profile, i,
                   {QStringLiteral("i``")});
            b.cite({QStringLiteral("i``")});
            b.step(StepKind::ParallelThroughPoint, {kGroundPointName});
        } else {
            const Vec3 at =
                alongGround ? Vec3{x, i.point.depth, i.point.height} : i.at((x - i.point.x) / i.direction.x);
            const QString name = QStringLiteral("c");
            // A line along the ground line shows in the profile view as one point, i``: the point
            // carried back is that point, with no name of its own there.
            const QString profileName = alongGround ? QStringLiteral("i``") : QStringLiteral("c``");
            b.point(alongGround ? ConstructionElement::LineProjection : ConstructionElement::LinePoint,
                    QStringLiteral("i"), Projection::Profile, at, {profileName});
            b.cite({profileName});
            b.step(StepKind::CarryBack, {profileName, QStringLiteral("c`"), QStringLiteral("c")});
            b.arc(QStringLiteral("i"), at);
            b.linePoint(name, at);
            b.step(alongGround ? StepKind::ParallelThroughPoint : StepKind::JoinProjections,
                   {QStringLiteral("c`"), QStringLiteral("c")});
            if (crossing) b.cite({kGroundPointName});
        }
        b.line(ConstructionElement::LineProjection, QStringLiteral("i"), Projection::Vertical, i,
               {QStringLiteral("i`")});
        b.line(ConstructionElement::LineProjection, QStringLiteral("i"), Projection::Horizontal, i,
               {QStringLiteral("i")});
        b.cite({QStringLiteral("i`"), QStringLiteral("i")});
        return c;
    }

    // Points of i from the traces, then from auxiliary planes until two points (or one and the
    // direction, for a line parallel to a projection plane) fix it.
    const bool meetsV = i.direction.depth != 0, meetsH = i.direction.height != 0;
    const int needed = meetsV && meetsH ? 2 : 1;
    const bool profileLine = m.classes.contains(7);
    QList<Found> found;
    if (crossing && groundOnSheet) {
        groundStep();
        found.append({QStringLiteral("g"), g});
    } else if (!crossing) {
        if (meetsV) {
            const Vec3 v = i.at(-i.point.depth / i.direction.depth);
            if (insetBoth(v) >= kConstructionMargin) {
                b.step(StepKind::VerticalTracesMeet, {QStringLiteral("P`"), QStringLiteral("Q`")});
                b.linePoint(QStringLiteral("v"), v);
                b.cite({QStringLiteral("v`"), QStringLiteral("v")});
                found.append({QStringLiteral("v"), v});
            }
        }
        if (meetsH) {
            const Vec3 h = i.at(-i.point.height / i.direction.height);
            if (insetBoth(h) >= kConstructionMargin) {
                b.step(StepKind::HorizontalTracesMeet, {QStringLiteral("P"), QStringLiteral("Q")});
                b.linePoint(QStringLiteral("h"), h);
                b.cite({QStringLiteral("h"), QStringLiteral("h`")});
                found.append({QStringLiteral("h"), h});
            }
        }
    }
    const int direct = int(found.size());
    const QString auxNames[] = {QStringLiteral("R"), QStringLiteral("S")};
    const QString pointNames[] = {QStringLiteral("c"), QStringLiteral("d")};
    const QString lineNames[] = {QStringLiteral("r"), QStringLiteral("s")};
    for (int k = 0; found.size() < needed; ++k) {
        const AuxiliaryChoice choice =
            k == 0 && pointPlane ? pointAuxiliary->choice : chooseAuxiliary(i, found);
        const QString &R = auxNames[k];
        const SpacePlane plane = auxiliaryPlane(choice.horizontal, choice.value, R);
        const QString through = k > 0 || !pointPlane ? QString()
                                : pointPlane == &P   ? QStringLiteral("a")
                                                     : QStringLiteral("b");
        c.auxiliary.push_back({R, plane, pointNames[k], through});
        b.step(StepKind::AuxiliaryPlane);
        const QString trace = choice.horizontal ? R + QLatin1Char('`') : R;
        const Line traceLine =
            choice.horizontal ? Line{{0, 0, choice.value}, {1, 0, 0}} : Line{{0, choice.value, 0}, {1, 0, 0}};
        b.line(ConstructionElement::AuxiliaryTrace, R,
               choice.horizontal ? Projection::Vertical : Projection::Horizontal, traceLine, {trace});
        b.cite({trace});
        // Its lines in P and Q, seen where they are not on R's own trace.
        const Projection seen = choice.horizontal ? Projection::Horizontal : Projection::Vertical;
        const QString mark = choice.horizontal ? QString() : QStringLiteral("`");
        QStringList cut;
        for (int n = 0; n < 2; ++n) {
            const SpacePlane &other = n == 0 ? P : Q;
            const QString lineName = lineNames[k] + QString::number(n + 1) + mark;
            if (const auto l = meetingLine(plane.equation(), other.equation())) {
                b.line(ConstructionElement::AuxiliaryLine, R, seen, *l, {lineName});
                cut << lineName;
            }
        }
        b.cite(cut);
        if (!through.isEmpty()) b.cite({through + QLatin1Char('`'), through});
        b.step(StepKind::AuxiliaryLinesMeet, cut);
        b.linePoint(pointNames[k], choice.point, R);
        b.cite({pointNames[k] + QLatin1Char('`'), pointNames[k]});
        found.append({pointNames[k], choice.point});
    }

    if (profileLine)
        c.kind = ConstructionCase::ProfileLine;
    else if (crossing && groundOnSheet)
        c.kind = ConstructionCase::GroundPoint;
    else if (direct == needed)
        c.kind = needed == 2 ? ConstructionCase::Direct : ConstructionCase::ParallelTraces;
    else
        c.kind = ConstructionCase::Auxiliary;

    const auto cited = [](const Found &f) {
        return f.name == QLatin1String("g") ? QStringList{kGroundPointName}
                                            : QStringList{f.name + QLatin1Char('`'), f.name};
    };
    b.step(needed == 2 ? StepKind::JoinProjections : StepKind::ParallelThroughPoint);
    for (const Found &f : found) b.cite(cited(f));
    b.line(ConstructionElement::LineProjection, QStringLiteral("i"), Projection::Vertical, i,
           {QStringLiteral("i`")});
    b.line(ConstructionElement::LineProjection, QStringLiteral("i"), Projection::Horizontal, i,
           {QStringLiteral("i")});
    b.cite({QStringLiteral("i`"), QStringLiteral("i")});

    if (profileLine) {
        // The profile view in i's own profile plane: the depths of its points carried over.
        ConstructionProfile view;
        view.x = i.point.x;
        view.side = view.x < (kLeft + kRight) / 2 ? 1 : -1;
        c.profile = view;
        b.step(StepKind::CarryDepth);
        for (const Found &f : found) {
            b.arc(QStringLiteral("i"), f.at);
            const QString name =
                f.name == QLatin1String("g") ? QStringLiteral("g``") : f.name + QStringLiteral("``");
            b.point(ConstructionElement::LinePoint, QStringLiteral("i"), Projection::Profile, f.at, {name});
            b.cite({name});
        }
        b.step(StepKind::ProfileOfLine, c.steps.last().names);
        b.line(ConstructionElement::LineProjection, QStringLiteral("i"), Projection::Profile, i,
               {QStringLiteral("i``")});
        b.cite({QStringLiteral("i``")});
    }
    return c;
}

}  // namespace plates
