// The construction of where two planes meet: for random pairs of every combination of kinds, for
// the 36 catalogue plates and for textbook exercises worked by hand, its points lie where they
// must, its elements on their planes, its case is the one the traces call for and its steps draw
// nothing before it is found.
//
// The random pairs replay: MERLADO_SEED sets the seed (printed on every run),
// MERLADO_CONSTRUCTION_PAIRS their number.
#include <QtMath>
#include <QtTest>
#include <cmath>

#include "plates/picture.h"
#include "plates/catalogue.h"
#include "plates/construction.h"
#include "plates/model.h"
#include "plates/platebuild.h"
#include "tests/planedraw.h"

using namespace plates;
using namespace testplanes;

Q_DECLARE_METATYPE(plates::ConstructionCase)
Q_DECLARE_METATYPE(plates::PlaneValues)
Q_DECLARE_METATYPE(plates::Vec3)

namespace {

const char *caseName(ConstructionCase c)
{
    switch (c) {
        case ConstructionCase::Direct:
            return "Direct";
        case ConstructionCase::ParallelTraces:
            return "ParallelTraces";
        case ConstructionCase::Auxiliary:
            return "Auxiliary";
        case ConstructionCase::GroundPoint:
            return "GroundPoint";
        case ConstructionCase::ProfileView:
            return "ProfileView";
        case ConstructionCase::ProfileLine:
            return "ProfileLine";
        case ConstructionCase::ParallelPlanes:
            return "ParallelPlanes";
        case ConstructionCase::SamePlane:
            return "SamePlane";
    }
    return "?";
}

QString str(const Vec3 &p)
{
    return QStringLiteral("(%1, %2, %3)")
        .arg(p.x, 0, 'g', 12)
        .arg(p.depth, 0, 'g', 12)
        .arg(p.height, 0, 'g', 12);
}

double residual(const Equation &e, const Vec3 &p)
{
    return e[0] * p.x + e[1] * p.depth + e[2] * p.height - e[3];
}

// On the plane to a millionth of the magnitudes involved.
bool onPlane(const Equation &e, const Vec3 &p)
{
    const double scale = 1 + std::fabs(e[3]) + std::fabs(p.x) + std::fabs(p.depth) + std::fabs(p.height);
    return std::fabs(residual(e, p)) <= 1e-6 * scale;
}

bool near(double a, double b, double tolerance = 1e-6)
{
    return std::fabs(a - b) <= tolerance * (1 + std::fabs(a) + std::fabs(b));
}

bool finite(const Vec3 &p)
{
    return std::isfinite(p.x) && std::isfinite(p.depth) && std::isfinite(p.height);
}

// The panel the construction must keep its points on, written out here rather than read back
// from the construction: both projections at least 5 units inside the edges. `slack` widens
// (positive) or narrows it.
double insetOf(const Vec3 &p)
{
    using namespace picture;
    return std::min({p.x - kPanelLeft, kPanelRight - p.x, kPanelHeight - p.height, kPanelDepth + p.height,
                     kPanelHeight + p.depth, kPanelDepth - p.depth});
}

// The case the traces call for, found from the planes' equations by solving each pair of traces.
// Empty where a crossing falls within a hair of the margin, where either answer is right.
std::optional<ConstructionCase> expectedCase(const SpacePlane &P, const SpacePlane &Q, const PlaneMeeting &m)
{
    if (m.kind == PlaneMeeting::SamePlane) return ConstructionCase::SamePlane;
    if (m.kind == PlaneMeeting::Parallel) return ConstructionCase::ParallelPlanes;
    const Equation &p = P.equation(), &q = Q.equation();
    if (P.kind() == PLT || Q.kind() == PLT) {
        // Met at one point of the ground line on the sheet by a line out of the profile planes:
        // an auxiliary plane through the plane's own point gives i's second point, where a
        // round one puts it on the sheet; otherwise, and for any other plane through the ground
        // line, the profile view. Which of the two, the engine's choice of that point decides.
        const Vec3 d = m.line.direction;
        if (m.groundCrossing && d.x != 0 && (d.depth != 0 || d.height != 0) &&
            insetOf({*m.groundCrossing, 0, 0}) > kConstructionMargin - 1e-6)
            return std::nullopt;
        return ConstructionCase::ProfileView;
    }
    if (p[0] == 0 && q[0] == 0) return ConstructionCase::ProfileView;
    if (m.classes.contains(7)) return ConstructionCase::ProfileLine;
    const auto on = [](const Vec3 &at) -> std::optional<bool> {
        const double inset = insetOf(at) - kConstructionMargin;
        if (std::fabs(inset) < 1e-6) return std::nullopt;
        return inset > 0;
    };
    if (m.groundCrossing) {
        const auto g = on({*m.groundCrossing, 0, 0});
        if (!g) return std::nullopt;
        return *g ? ConstructionCase::GroundPoint : ConstructionCase::Auxiliary;
    }
    // Vertical traces a·x + c·z = d meet at v, horizontal ones a·x + b·y = d at h, where i
    // crosses the projection plane at all.
    std::optional<bool> vOn, hOn;
    if (m.line.direction.depth != 0) {
        const double det = p[0] * q[2] - p[2] * q[0];
        vOn = on({(p[3] * q[2] - p[2] * q[3]) / det, 0, (p[0] * q[3] - p[3] * q[0]) / det});
        if (!vOn) return std::nullopt;
    }
    if (m.line.direction.height != 0) {
        const double det = p[0] * q[1] - p[1] * q[0];
        hOn = on({(p[3] * q[1] - p[1] * q[3]) / det, (p[0] * q[3] - p[3] * q[0]) / det, 0});
        if (!hOn) return std::nullopt;
    }
    if (vOn && hOn) return *vOn && *hOn ? ConstructionCase::Direct : ConstructionCase::Auxiliary;
    return (vOn ? *vOn : *hOn) ? ConstructionCase::ParallelTraces : ConstructionCase::Auxiliary;
}

// How far along i it stays well inside the panel (15 units in), in height and in depth: where
// that is 30 units or more, a round auxiliary plane has room to give a point on the sheet.
std::pair<double, double> roomAlong(const Line3 &i)
{
    using namespace picture;
    double t0 = -1e300, t1 = 1e300;
    const auto keep = [&](double from, double along, double lo, double hi) {
        if (along == 0) {
            if (from < lo || from > hi) t0 = 1, t1 = 0;
            return;
        }
        double a = (lo - from) / along, b = (hi - from) / along;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    };
    const double m = 15;
    keep(i.point.x, i.direction.x, kPanelLeft + m, kPanelRight - m);
    keep(i.point.height, i.direction.height, -kPanelDepth + m, kPanelHeight - m);
    keep(i.point.depth, i.direction.depth, -kPanelHeight + m, kPanelDepth - m);
    if (t0 >= t1) return {0, 0};
    return {std::fabs(i.direction.height) * (t1 - t0), std::fabs(i.direction.depth) * (t1 - t0)};
}

// Every invariant of a construction; an empty string when all hold.
QString check(const Construction &c, std::optional<ConstructionCase> expected)
{
    QStringList faults;
    const auto fault = [&](const QString &what) { faults << what; };
    const SpacePlane &P = *c.P, &Q = *c.Q;
    const Equation &p = P.equation(), &q = Q.equation();
    const PlaneMeeting &m = c.meeting;
    const auto equationOf = [&](const QString &name) -> std::optional<Equation> {
        if (name == QLatin1String("P")) return p;
        if (name == QLatin1String("Q")) return q;
        for (const AuxiliaryPlane &a : c.auxiliary)
            if (a.name == name) return a.plane.equation();
        return std::nullopt;
    };

    if (expected && c.kind != *expected)
        fault(QStringLiteral("case %1, expected %2").arg(caseName(c.kind), caseName(*expected)));

    // Points.
    for (const NamedPoint &n : c.points) {
        if (!finite(n.at)) fault(QStringLiteral("point %1 is not finite").arg(n.name));
        if (n.plane == QLatin1String("i")) {
            if (!onPlane(p, n.at) || !onPlane(q, n.at))
                fault(QStringLiteral("%1 %2 is not on both planes").arg(n.name, str(n.at)));
        } else if (!onPlane(*equationOf(n.plane), n.at)) {
            fault(QStringLiteral("%1 is not on %2").arg(n.name, n.plane));
        }
        if (n.name == QLatin1String("v") && !near(n.at.depth, 0)) fault(QStringLiteral("v is not on V"));
        if (n.name == QLatin1String("h") && !near(n.at.height, 0)) fault(QStringLiteral("h is not on H"));
        if (n.name == QLatin1String("g") && (!near(n.at.height, 0) || !near(n.at.depth, 0)))
            fault(QStringLiteral("g is not on the ground line"));
        if (!n.auxiliary.isEmpty() && !onPlane(*equationOf(n.auxiliary), n.at))
            fault(QStringLiteral("%1 is not on %2").arg(n.name, n.auxiliary));
    }

    // Elements.
    const auto onI = [&](const Vec3 &at) { return onPlane(p, at) && onPlane(q, at); };
    for (const ConstructionElement &e : c.elements) {
        if (!finite(e.a) || !finite(e.b)) {
            fault(QStringLiteral("an element is not finite"));
            continue;
        }
        const QString what = QStringLiteral("%1 %2").arg(e.names.join(QLatin1Char('/')), e.plane);
        const auto onOwn = [&](const Vec3 &at) {
            if (e.plane == QLatin1String("i")) return onI(at);
            return onPlane(*equationOf(e.plane), at);
        };
        switch (e.role) {
            case ConstructionElement::Trace:
                for (const Vec3 &at : {e.a, e.b})
                    if (!onOwn(at) || !near(e.projection == Projection::Vertical ? at.depth : at.height, 0))
                        fault(QStringLiteral("trace %1 is not on its plane's trace").arg(what));
                break;
            case ConstructionElement::ProfileTrace:
                for (const Vec3 &at : {e.a, e.b})
                    if (!onOwn(at) || !c.profile || !near(at.x, c.profile->x))
                        fault(QStringLiteral("profile trace %1 is off its plane or the profile plane")
                                  .arg(what));
                break;
            case ConstructionElement::LineProjection:
            case ConstructionElement::LinePoint:
                if (!onI(e.a) || !onI(e.b)) fault(QStringLiteral("%1 is not on i").arg(what));
                break;
            case ConstructionElement::AuxiliaryLine:
                for (const Vec3 &at : {e.a, e.b})
                    if (!onOwn(at) || !(onPlane(p, at) || onPlane(q, at)))
                        fault(QStringLiteral("%1 is not where its plane cuts P or Q").arg(what));
                break;
            case ConstructionElement::AuxiliaryTrace:
                for (const Vec3 &at : {e.a, e.b})
                    if (!onOwn(at) || !near(e.projection == Projection::Vertical ? at.depth : at.height, 0))
                        fault(QStringLiteral("%1 is not on its trace").arg(what));
                break;
            case ConstructionElement::DepthArc:
                if (!c.profile || !near(e.a.x, c.profile->x) ||
                    !c.profile->radii.contains(std::fabs(e.a.depth)))
                    fault(QStringLiteral("an arc is not centred on the profile plane"));
                break;
            default:
                break;
        }
        if (e.shape == ConstructionElement::Segment && e.role != ConstructionElement::Projector) {
            // Split at the projection planes: no piece passes from one quarter to another, and a
            // piece is hidden exactly where it leaves the first quarter.
            const auto crosses = [](double a, double b) {
                return (a < -1e-6 && b > 1e-6) || (a > 1e-6 && b < -1e-6);
            };
            if (crosses(e.a.depth, e.b.depth) || crosses(e.a.height, e.b.height))
                fault(QStringLiteral("%1 crosses a projection plane unsplit").arg(what));
            const Vec3 mid{(e.a.x + e.b.x) / 2, (e.a.depth + e.b.depth) / 2, (e.a.height + e.b.height) / 2};
            const double hair = 1e-7 * (1 + std::fabs(mid.x) + std::fabs(mid.depth) + std::fabs(mid.height));
            const bool clearlyHidden = mid.depth < -hair || mid.height < -hair;
            const bool clearlySeen = mid.depth > -hair / 1000 && mid.height > -hair / 1000;
            if ((e.hidden && clearlySeen) || (!e.hidden && clearlyHidden))
                fault(QStringLiteral("%1 is %2 hidden").arg(what, e.hidden ? "wrongly" : "not"));
        }
    }
    // Each point of i has its two projections and one projector, all at the point (so at its x).
    for (const NamedPoint &n : c.points) {
        int vertical = 0, horizontal = 0, projectors = 0;
        for (const ConstructionElement &e : c.elements) {
            if (e.a.x != n.at.x || e.a.depth != n.at.depth || e.a.height != n.at.height) continue;
            if (e.role == ConstructionElement::Projector) ++projectors;
            if (e.shape != ConstructionElement::Point) continue;
            if (e.names.contains(n.name + QLatin1Char('`')) && e.projection == Projection::Vertical)
                ++vertical;
            if (e.names.contains(n.name) && e.projection == Projection::Horizontal) ++horizontal;
        }
        if (n.name != QLatin1String("g") && (vertical != 1 || horizontal != 1 || projectors != 1))
            fault(QStringLiteral("%1 lacks a projection or its projector").arg(n.name));
    }

    // The points that fix i: two apart, or one and the direction of a line parallel to a
    // projection plane, or the profile view for a line parallel to the ground line.
    if (m.kind == PlaneMeeting::Line) {
        QList<Vec3> ofI;
        for (const NamedPoint &n : c.points)
            if (n.plane == QLatin1String("i")) ofI << n.at;
        const Vec3 d = m.line.direction;
        // A line in the profile plane of its profile view is fixed by its point and i``.
        const bool ofProfile = d.x == 0 && c.kind == ConstructionCase::ProfileView;
        if (d.depth != 0 && d.height != 0 && !ofProfile) {
            if (ofI.size() != 2)
                fault(QStringLiteral("%1 points of i, not 2").arg(ofI.size()));
            else {
                const Vec3 a = ofI[0], b = ofI[1];
                const Vec3 ab{b.x - a.x, b.depth - a.depth, b.height - a.height};
                const double length = std::hypot(ab.x, ab.depth, ab.height);
                const double off =
                    std::hypot(ab.depth * d.height - ab.height * d.depth, ab.height * d.x - ab.x * d.height,
                               ab.x * d.depth - ab.depth * d.x);
                if (!(length > 1e-6) || off > 1e-6 * length)
                    fault(QStringLiteral("the two points found do not give i"));
            }
        } else if (ofI.size() != 1) {
            fault(QStringLiteral("%1 points of i, not 1").arg(ofI.size()));
        }
        const auto [heightRoom, depthRoom] = roomAlong(m.line);
        if (heightRoom >= 30 || depthRoom >= 30)
            for (const AuxiliaryPlane &a : c.auxiliary) {
                const NamedPoint *n = c.point(a.point);
                if (!n || insetOf(n->at) < kConstructionMargin - 1e-9)
                    fault(QStringLiteral("%1 gives a point off the sheet").arg(a.name));
            }
    }
    for (const AuxiliaryPlane &a : c.auxiliary) {
        const PlaneValues &v = a.plane.values();
        const double value = a.plane.kind() == HOR ? *v.height : a.plane.kind() == FRO ? *v.depth : NAN;
        // Through a point a file gives, at that point's own value.
        const bool given =
            !a.through.isEmpty() && (a.through == QLatin1String("a") ? c.P : c.Q)->values().point;
        if (std::isnan(value) || value == 0 || (std::fmod(value, 5) != 0 && !given))
            fault(QStringLiteral("%1 is not horizontal or frontal at a round value").arg(a.name));
        // Its lines in P and Q, as drawn, meet at its point.
        QList<const ConstructionElement *> lines;
        for (const ConstructionElement &e : c.elements)
            if (e.role == ConstructionElement::AuxiliaryLine && e.plane == a.name && !e.names.isEmpty())
                lines << &e;
        const NamedPoint *n = c.point(a.point);
        if (lines.size() != 2 || !n) {
            fault(QStringLiteral("%1 does not cut P and Q in two lines").arg(a.name));
            continue;
        }
        for (const ConstructionElement *e : lines) {
            // The point lies on the line through the element's ends.
            const Vec3 u{e->b.x - e->a.x, e->b.depth - e->a.depth, e->b.height - e->a.height};
            const Vec3 w{n->at.x - e->a.x, n->at.depth - e->a.depth, n->at.height - e->a.height};
            const double off = std::hypot(u.depth * w.height - u.height * w.depth,
                                          u.height * w.x - u.x * w.height, u.x * w.depth - u.depth * w.x);
            // Measured against how squarely R cuts the planes: a plane nearly parallel to R
            // puts its line far from a point only a rounding off the plane.
            const Equation &r = a.plane.equation();
            const auto sine = [&](const Equation &e) {
                return std::hypot(r[1] * e[2] - r[2] * e[1], r[2] * e[0] - r[0] * e[2],
                                  r[0] * e[1] - r[1] * e[0]);
            };
            const double scale = 1 + std::fabs(n->at.x) + std::fabs(n->at.depth) + std::fabs(n->at.height);
            if (off > 1e-6 * std::hypot(u.x, u.depth, u.height) * scale / std::min(sine(p), sine(q)))
                fault(QStringLiteral("the lines of %1 do not meet at %2").arg(a.name, a.point));
        }
    }

    // Steps.
    if (c.steps.isEmpty()) return QStringLiteral("no steps");
    const ConstructionStep &first = c.steps.first();
    const StepKind firstKind = m.kind == PlaneMeeting::Parallel    ? StepKind::ParallelPlanes
                               : m.kind == PlaneMeeting::SamePlane ? StepKind::SamePlane
                                                                   : StepKind::PlanesAndTraces;
    if (first.kind != firstKind) fault(QStringLiteral("step 1 is not the planes and their traces"));
    for (const QString &name : {QStringLiteral("P"), QStringLiteral("Q")}) {
        bool traced = false;
        for (int k : first.elements)
            traced |= c.elements[k].role == ConstructionElement::Trace && c.elements[k].plane == name;
        if (!traced && !(name == QLatin1String("Q") && m.kind == PlaneMeeting::SamePlane))
            fault(QStringLiteral("step 1 does not trace %1").arg(name));
    }
    QSet<int> added;
    QSet<QString> named;
    bool found = false;
    for (int s = 0; s < c.steps.size(); ++s) {
        const ConstructionStep &step = c.steps[s];
        if (s > 0 && step.elements.isEmpty()) fault(QStringLiteral("step %1 adds nothing").arg(s + 1));
        for (int k : step.elements) {
            if (k < 0 || k >= c.elements.size() || added.contains(k))
                fault(QStringLiteral("step %1 adds element %2 twice or not at all").arg(s + 1).arg(k));
            added.insert(k);
            const ConstructionElement &e = c.elements[k];
            for (const QString &n : e.names) named.insert(n);
            if (e.role == ConstructionElement::LineProjection) found = true;
            if (e.role == ConstructionElement::LineProjection && step.kind != StepKind::JoinProjections &&
                step.kind != StepKind::ParallelThroughPoint && step.kind != StepKind::ProfileOfLine)
                fault(QStringLiteral("step %1 shows i before finding it").arg(s + 1));
        }
        for (const QString &n : step.names)
            if (!named.contains(n))
                fault(QStringLiteral("step %1 cites %2 before it is drawn").arg(s + 1).arg(n));
    }
    if (added.size() != c.elements.size()) fault(QStringLiteral("an element belongs to no step"));
    // An auxiliary plane through the point of a plane through the ground line passes through it.
    for (const AuxiliaryPlane &a : c.auxiliary) {
        if (a.through.isEmpty()) continue;
        const NamedPoint *at = c.point(a.through);
        const auto &e = a.plane.equation();
        if (!at || std::fabs(e[0] * at->at.x + e[1] * at->at.depth + e[2] * at->at.height - e[3]) > 1e-6)
            fault(QStringLiteral("the auxiliary plane %1 misses %2").arg(a.name, a.through));
        if (c.kind != ConstructionCase::GroundPoint || (c.P->kind() != PLT && c.Q->kind() != PLT))
            fault(
                QStringLiteral("an auxiliary plane through a point where no plane through the ground line is "
                               "met at one point"));
    }
    if (found != (m.kind == PlaneMeeting::Line)) fault(QStringLiteral("i drawn: %1").arg(found));
    const bool profiled = c.kind == ConstructionCase::ProfileView || c.kind == ConstructionCase::ProfileLine;
    if (profiled != c.profile.has_value())
        fault(QStringLiteral("a profile view where none is called for, or none"));
    if (c.profile) {
        qsizetype arcs = 0;
        for (const ConstructionElement &e : c.elements) arcs += e.role == ConstructionElement::DepthArc;
        if (arcs != c.profile->radii.size())
            fault(QStringLiteral("the profile view's radii are not its arcs'"));
    }
    if (profiled && !named.contains(QStringLiteral("i``")) && !named.contains(QStringLiteral("c``")))
        fault(QStringLiteral("the profile view does not show i``"));
    return faults.join(QLatin1String("; "));
}

}  // namespace

class TestConstruction : public QObject {
    Q_OBJECT

private slots:
    void worked_data();
    void worked();
    void catalogue();
    void randomPairs();
};

void TestConstruction::worked_data()
{
    QTest::addColumn<PlaneValues>("p");
    QTest::addColumn<PlaneValues>("q");
    QTest::addColumn<ConstructionCase>("kind");
    // Points of i with their expected place; NaN for a coordinate left to the construction's
    // choice (which the invariants still check).
    QTest::addColumn<QList<QPair<QString, Vec3>>>("points");
    using Points = QList<QPair<QString, Vec3>>;
    // z = x − 20 and y = x − 20 on the traces: P meets the ground line at 20 at 45°.
    const PlaneValues p = byEquation(OBL, {1, -1, -1, 20});

    // Q: z = 200 − x on V, y = 400 − 2x on H.
    QTest::newRow("oblique traces meeting on the sheet")
        << p << byEquation(OBL, {2, 1, 2, 400}) << ConstructionCase::Direct
        << Points{{QStringLiteral("v"), {110, 0, 90}}, {QStringLiteral("h"), {140, 120, 0}}};
    // Q: z = x/2 + 100 meets P` at x 240, off the sheet; y = (x + 200)/3 meets P at 130.
    QTest::newRow("vertical traces meeting off the sheet")
        << p << byEquation(OBL, {1, -3, -2, -200}) << ConstructionCase::Auxiliary
        << Points{{QStringLiteral("h"), {130, 110, 0}}};
    // Both through the ground line at 20: i is x = 20 + 3y, z = 2y.
    QTest::newRow("through one ground-line point")
        << p << byEquation(OBL, {1, 1, -2, 20}) << ConstructionCase::GroundPoint
        << Points{{QStringLiteral("g"), {20, 0, 0}}};
    // A horizontal plane at 50: i horizontal through v, where P` reaches height 50.
    QTest::newRow("horizontal plane: parallel traces")
        << p << horizontal(50) << ConstructionCase::ParallelTraces
        << Points{{QStringLiteral("v"), {70, 0, 50}}};
    // Two horizontal traces parallel (both at 45°): i frontal through v.
    QTest::newRow("parallel horizontal traces")
        << p << byEquation(OBL, {1, -1, 1, 100}) << ConstructionCase::ParallelTraces
        << Points{{QStringLiteral("v"), {60, 0, 40}}};
    // A profile plane at 100: i from v` (100, 0, 80) to h (100, 80, 0), seen in its profile view.
    QTest::newRow("profile line") << p << traced(PER, 100, std::nullopt, std::nullopt)
                                  << ConstructionCase::ProfileLine
                                  << Points{{QStringLiteral("v"), {100, 0, 80}},
                                            {QStringLiteral("h"), {100, 80, 0}}};
    // Cota 60, alejamiento 80, against a horizontal plane at 30: i at depth 40.
    QTest::newRow("parallel to the ground line")
        << parallel(60, 80) << horizontal(30) << ConstructionCase::ProfileView
        << Points{{QStringLiteral("c"), {NAN, 40, 30}}};
    // Through the ground line at 45°: i on depth = height, through the ground point of P.
    QTest::newRow("through the ground line")
        << p << byAngle(45) << ConstructionCase::GroundPoint << Points{{QStringLiteral("g"), {20, 0, 0}}};
    QTest::newRow("parallel planes") << p << byEquation(OBL, {1, -1, -1, 60})
                                     << ConstructionCase::ParallelPlanes << Points{};
    QTest::newRow("same plane") << p << byEquation(OBL, {-2, 2, 2, -40}) << ConstructionCase::SamePlane
                                << Points{};
}

void TestConstruction::worked()
{
    QFETCH(PlaneValues, p);
    QFETCH(PlaneValues, q);
    QFETCH(ConstructionCase, kind);
    using Points = QList<QPair<QString, Vec3>>;
    QFETCH(Points, points);
    const Construction c = Construct(plane(p), plane(q, QStringLiteral("Q")));
    const QString faults = check(c, kind);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    for (const auto &[name, at] : points) {
        const NamedPoint *n = c.point(name);
        QVERIFY2(n, qPrintable(name));
        const auto same = [](double expected, double got) {
            return std::isnan(expected) || near(expected, got, 1e-9);
        };
        QVERIFY2(same(at.x, n->at.x) && same(at.depth, n->at.depth) && same(at.height, n->at.height),
                 qPrintable(name + QLatin1Char(' ') + str(n->at)));
    }
    if (QByteArray(QTest::currentDataTag()) == "vertical traces meeting off the sheet") {
        // One horizontal plane, which meets i at x 130 + r/2, depth 110 − r/2.
        QCOMPARE(c.auxiliary.size(), size_t(1));
        const double r = *c.auxiliary[0].plane.values().height;
        const NamedPoint *cp = c.point(QStringLiteral("c"));
        QVERIFY(cp);
        QVERIFY(near(cp->at.x, 130 + r / 2, 1e-9) && near(cp->at.depth, 110 - r / 2, 1e-9));
    }
    if (QByteArray(QTest::currentDataTag()) == "through one ground-line point") {
        QCOMPARE(c.auxiliary.size(), size_t(1));
        const NamedPoint *cp = c.point(QStringLiteral("c"));
        QVERIFY(cp && near(cp->at.height, 2 * cp->at.depth, 1e-9) &&
                near(cp->at.x, 20 + 3 * cp->at.depth, 1e-9));
    }
    if (kind == ConstructionCase::ProfileLine) QCOMPARE(c.profile->x, 100.0);
}

void TestConstruction::catalogue()
{
    using C = ConstructionCase;
    const QHash<int, C> expected{
        {11, C::Direct},         {12, C::Direct},         {13, C::Direct},         {14, C::Direct},
        {15, C::ParallelTraces}, {16, C::ParallelTraces}, {17, C::ProfileLine},    {18, C::GroundPoint},
        {22, C::ProfileView},    {23, C::Direct},         {24, C::Direct},         {25, C::ProfileView},
        {26, C::ProfileView},    {27, C::ProfileLine},    {28, C::ProfileView},    {33, C::ParallelTraces},
        {34, C::Direct},         {35, C::ParallelTraces}, {36, C::ParallelTraces}, {37, C::ParallelTraces},
        {38, C::GroundPoint},    {44, C::ParallelTraces}, {45, C::ParallelTraces}, {46, C::ParallelTraces},
        {47, C::ParallelTraces}, {48, C::GroundPoint},    {55, C::ParallelPlanes}, {56, C::ProfileView},
        {57, C::ParallelTraces}, {58, C::ProfileView},    {66, C::ParallelPlanes}, {67, C::ParallelTraces},
        {68, C::ProfileView},    {77, C::ParallelPlanes}, {78, C::ProfileView},    {88, C::ProfileView},
    };
    QStringList table;
    for (const PlateEntry &entry : AllPlates()) {
        const PlateModel model = *BuildCataloguePlate(entry.code);
        const SpacePlane P = plane(byEquation(model.P.kind, model.P.equation));
        const SpacePlane Q = plane(byEquation(model.Q.kind, model.Q.equation), QStringLiteral("Q"));
        const Construction c = Construct(P, Q);
        table << QStringLiteral("%1 %2").arg(entry.code).arg(QLatin1String(caseName(c.kind)));
        QVERIFY2(expected.contains(entry.code), qPrintable(QString::number(entry.code)));
        const QString faults = check(c, expected[entry.code]);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("plate %1: %2").arg(entry.code).arg(faults)));
        // The case the traces call for agrees with the table.
        const auto rule = expectedCase(P, Q, c.meeting);
        QVERIFY2(!rule || *rule == expected[entry.code], qPrintable(QString::number(entry.code)));
    }
    qInfo("plate -> construction:\n%s", qPrintable(table.join(QLatin1Char('\n'))));
}

void TestConstruction::randomPairs()
{
    const quint32 seed = seedFromEnvironment();
    bool ok = false;
    int pairs = qEnvironmentVariableIntValue("MERLADO_CONSTRUCTION_PAIRS", &ok);
    if (!ok) pairs = 10000;
    qInfo("%d random pairs, MERLADO_SEED=%u", pairs, seed);
    QRandomGenerator random(seed);
    PlaneDraw draw(random);
    QHash<int, int> seen;  // case -> count

    for (int n = 0; n < pairs; ++n) {
        const auto [P, Q] = RandomPair(random, draw);
        const Construction c = Construct(P, Q);
        const QString faults = check(c, expectedCase(P, Q, c.meeting));
        if (!faults.isEmpty())
            QFAIL(qPrintable(QStringLiteral("pair %1 (MERLADO_SEED=%2), P %3, Q %4: %5")
                                 .arg(n)
                                 .arg(seed)
                                 .arg(equationText(P), equationText(Q), faults)));
        ++seen[int(c.kind)];
    }
    // The draw reaches every case.
    if (pairs >= 2000)
        for (int k = 0; k <= int(ConstructionCase::SamePlane); ++k)
            QVERIFY2(seen.value(k) > 0, caseName(ConstructionCase(k)));
}

// The catalogue's plates are computed, their labels measured in the plates' font: a GUI application.
QTEST_MAIN(TestConstruction)
#include "tst_construction.moc"
