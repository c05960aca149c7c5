// The geometric core without drawing: planes from a teacher's values and equations, checked
// against their kinds; the line two planes meet in and its classes, for fixed pairs, the 36
// catalogue plates and random pairs of every combination of kinds; plate files read, refused
// and written back.
//
// The random pairs replay: MERLADO_SEED sets the seed (printed on every run),
// MERLADO_GEOMETRY_PAIRS their number.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QtMath>
#include <QtTest>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>

#include "plates/catalogue.h"
#include "plates/model.h"
#include "plates/platebuild.h"
#include "plates/platefile.h"
#include "plates/space.h"
#include "tests/planedraw.h"

using namespace plates;
// The plane builders and the seed: those of the other tests of constructions. This test draws
// its random planes its own, harder way (PlaneDraw below).
using testplanes::byAngle;
using testplanes::byEquation;
using testplanes::byPoint;
using testplanes::Equation;
using testplanes::frontal;
using testplanes::given;
using testplanes::horizontal;
using testplanes::parallel;
using testplanes::plane;
using testplanes::seedFromEnvironment;
using testplanes::traced;

// Registers PlaneValues and Equation with Qt's meta-type system, which QTest::addColumn and QFETCH
// need so these types can be columns of the data tables below.
Q_DECLARE_METATYPE(plates::PlaneValues)
Q_DECLARE_METATYPE(Equation)

namespace {

// Whether two equations are the same plane: proportional, to `tolerance` of their size.
bool proportional(const Equation &a, const Equation &b, double tolerance = 1e-12)
{
    // Each equation is first scaled to a unit normal, so {2, -2, -2, 120} and {1, -1, -1, 60} both
    // become (1, -1, -1, 60)/√3 and compare equal.
    const double na = std::hypot(a[0], a[1], a[2]), nb = std::hypot(b[0], b[1], b[2]);
    double dotProduct = 0;
    for (int k = 0; k < 3; ++k) dotProduct += a[k] * b[k];
    // A negative dot product of the normals means the two equations face opposite ways; flipping b
    // then lets {0, 0, -2, -160} match {0, 0, 1, 80}.
    const double sign = dotProduct < 0 ? -1 : 1;
    for (int k = 0; k < 4; ++k)
        if (std::fabs(a[k] / na - sign * b[k] / nb) > tolerance * (1 + std::fabs(a[3] / na))) return false;
    return true;
}

// Spells out every value a plane was given, each to 17 significant digits, so that a failing
// random pair can be typed back in exactly as it was drawn.
QString describe(const PlaneValues &v)
{
    QStringList parts{KindKey(v.kind)};
    // Adds a field only when it is set, so the text shows which of the optional values the plane
    // was actually given.
    const auto put = [&](const char *key, const std::optional<double> &value) {
        if (value) parts << QStringLiteral("%1 %2").arg(QLatin1String(key)).arg(*value, 0, 'g', 17);
    };
    put("x0", v.x0);
    put("α", v.verticalAngle);
    put("β", v.horizontalAngle);
    put("cota", v.height);
    put("alejamiento", v.depth);
    put("θ", v.angle);
    if (v.point)
        parts << QStringLiteral("punto [%1, %2, %3]")
                     .arg((*v.point)[0], 0, 'g', 17)
                     .arg((*v.point)[1], 0, 'g', 17)
                     .arg((*v.point)[2], 0, 'g', 17);
    if (v.equation)
        parts << QStringLiteral("ecuación [%1, %2, %3, %4]")
                     .arg((*v.equation)[0], 0, 'g', 17)
                     .arg((*v.equation)[1], 0, 'g', 17)
                     .arg((*v.equation)[2], 0, 'g', 17)
                     .arg((*v.equation)[3], 0, 'g', 17);
    return parts.join(QLatin1String(", "));
}

// ---- The independent derivation of the random pairs: each plane from its values, in long
// double, by the planes' definitions rather than the engine's formulas; classes from the
// direction's zeros and from which ground-line points each plane holds.

using Real = long double;

// A point or direction in long double: x along the ground line, y the depth (alejamiento) and z
// the height (cota), the order randomPairs uses when it converts the engine's Vec3.
struct RVec {
    Real x = 0, y = 0, z = 0;
};

// Plain cross product: testPlane uses it for a normal from two directions the plane holds, and
// expectedMeeting uses it for the direction in which two normals' planes meet.
RVec rcross(RVec a, RVec b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// For each component of the cross product, the sum of the magnitudes of the two products it
// subtracts. expectedMeeting measures cancellation against it: for normals (-1, 1, 1) and (0, 0,
// 1) the x component is 1·1 - 1·0 = 1, against terms of 1.
RVec rcrossTerms(RVec a, RVec b)
{
    return {std::fabs(a.y * b.z) + std::fabs(a.z * b.y), std::fabs(a.z * b.x) + std::fabs(a.x * b.z),
            std::fabs(a.x * b.y) + std::fabs(a.y * b.x)};
}
Real rdot(RVec a, RVec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

std::pair<Real, Real> rsinCos(double degrees)
{
    // 90 is answered exactly, so an absent angle (taken as 90) gives a cosine of exactly 0. The
    // normals of projecting and profile planes then have true zeros, not the tiny remainder left
    // by rounding π/2.
    if (degrees == 90) return {1, 0};
    // π to more digits than long double holds, so the conversion does not start from a double's
    // rounding.
    const Real radians = Real(degrees) * 3.14159265358979323846264338327950288L / 180;
    return {std::sin(radians), std::cos(radians)};
}

// A plane as a normal and one of its points, plus what it shares with the ground line: all of it
// for a plane through the ground line, or the single point at x0 for a plane given by its traces.
struct TestPlane {
    RVec normal, point;            // not of length 1
    bool holdsGround = false;      // the whole ground line
    std::optional<double> ground;  // the one ground-line point it holds
};

// Builds the plane straight from the values a teacher gives, never from a given equation. In
// randomPairs this keeps the expectation independent of how SpacePlane reads either form.
TestPlane testPlane(const PlaneValues &v)
{
    TestPlane t;
    switch (v.kind) {
        case HOR:
            t.normal = {0, 0, 1};
            t.point = {0, 0, Real(*v.height)};
            break;
        case FRO:
            t.normal = {0, 1, 0};
            t.point = {0, Real(*v.depth), 0};
            break;
        case PAR:
            // Holds the ground line's direction and the line from its vertical trace's point
            // (0, 0, cota) to its horizontal trace's (0, alejamiento, 0).
            t.normal = rcross({1, 0, 0}, {0, Real(*v.depth), -Real(*v.height)});
            // The vertical trace's point. With the normal (0, h, d) that rcross yields, cota 40
            // and alejamiento 30 give 40y + 30z = 1200; the trace point (0, 30, 0) gives the same
            // 1200.
            t.point = {0, 0, Real(*v.height)};
            break;
        case PLT:
            if (v.angle) {
                const auto [s, c] = rsinCos(*v.angle);
                // The plane holds the ground line and the direction at θ from H in the profile
                // plane. For θ = 30° the normal is (0, -0.5, 0.866), proportional to the 30° row
                // of values_data.
                t.normal = rcross({1, 0, 0}, {0, c, s});
            } else {
                // The plane through the ground line and the given point's depth and height; the
                // point's x plays no part. The normal comes out as (0, -height, depth).
                t.normal = rcross({1, 0, 0}, {0, Real((*v.point)[1]), Real((*v.point)[2])});
            }
            // The point is left at the origin, which lies on the ground line and therefore on the
            // plane.
            t.holdsGround = true;
            break;
        default: {
            // The vertical trace runs at α in the x–height plane and the horizontal trace at β in
            // the x–depth plane; an absent angle is taken as 90. For α = β = 45 the normal is
            // proportional to (-1, 1, 1). With both at 90 it is (-1, 0, 0), a profile plane.
            const auto [sa, ca] = rsinCos(v.verticalAngle.value_or(90));
            const auto [sb, cb] = rsinCos(v.horizontalAngle.value_or(90));
            t.normal = rcross({ca, 0, sa}, {cb, sb, 0});
            t.point = {Real(*v.x0), 0, 0};
            t.ground = *v.x0;
        }
    }
    return t;
}

// How far p lies from the plane, in units.
Real offPlane(const TestPlane &t, RVec p)
{
    const RVec d{p.x - t.point.x, p.y - t.point.y, p.z - t.point.z};
    // The offset along the normal is divided by the normal's length, since the normal is not unit.
    return std::fabs(rdot(t.normal, d)) / std::sqrt(rdot(t.normal, t.normal));
}

// The class the meeting should have, the full class list (empty for the same plane), and the
// ground-line point that both planes hold, when there is one.
struct Expected {
    int lineClass = 0;
    QList<int> classes;
    std::optional<double> crossing;
};

Expected expectedMeeting(const TestPlane &p, const TestPlane &q)
{
    // In long double, values that coincide by construction cancel to ~1e-18 of the products;
    // the closest values that differ (an angle moved by a millionth of a degree) leave 1e-12.
    const RVec d = rcross(p.normal, q.normal), terms = rcrossTerms(p.normal, q.normal);
    // A component counts as zero when it is within 1e-14 of the products it came from, which lies
    // between the two margins named in the comment above.
    const auto zero = [](Real v, Real size) { return std::fabs(v) <= 1e-14L * size; };
    const bool zx = zero(d.x, terms.x), zy = zero(d.y, terms.y), zz = zero(d.z, terms.z);
    Expected e;
    // Parallel normals: the planes are either one plane or parallel. They are told apart by q's
    // distance from a point of p.
    if (zx && zy && zz) {
        const Real size = 1 + std::sqrt(rdot(p.point, p.point)) + std::sqrt(rdot(q.point, q.point));
        // The 1e-9 allowance is scaled by the distance of both anchor points from the origin, so
        // planes far out are judged relative to their size.
        const bool same = offPlane(q, p.point) <= 1e-9L * size;
        e.lineClass = same ? 0 : 10;
        if (!same) e.classes = {10};
        return e;
    }
    // The direction lies only along the ground line. That is class 9 when both planes contain the
    // ground line, since they then meet in it, and class 2 otherwise.
    if (zy && zz) {
        e.lineClass = p.holdsGround && q.holdsGround ? 9 : 2;
        e.classes = {e.lineClass};
        return e;
    }
    // The class is chosen from which components are zero: only height left gives 3, only depth
    // gives 4, no height gives 5, no depth gives 6, no x gives 7, and no zero gives 1. An oblicuo
    // against a horizontal plane, whose normal is (0, 0, 1), leaves z = 0 and so gives 5.
    const int direct = zx && zy ? 3 : zx && zz ? 4 : zz ? 5 : zy ? 6 : zx ? 7 : 1;
    // Planes share a ground-line point in two cases: two traced planes with equal x0, or a plane
    // through the ground line with a traced plane, which meet at the traced plane's x0.
    if (p.ground && q.ground && *p.ground == *q.ground) e.crossing = p.ground;
    if (p.holdsGround && q.ground) e.crossing = q.ground;
    if (q.holdsGround && p.ground) e.crossing = p.ground;
    // The crossing raises the class to 8 only for general and profile lines. For classes 2 to 6 it
    // stays in e.crossing but the class is unchanged, as in the fixed row with one x0 and parallel
    // horizontal traces, which gives 5.
    const bool eight = e.crossing && (direct == 1 || direct == 7);
    e.lineClass = eight ? 8 : direct;
    e.classes = eight ? QList<int>{direct, 8} : QList<int>{direct};
    return e;
}

// The classes a pair of kinds can give, worked out by hand from the kinds' normals (0 stands
// for the same plane, which only two planes of one kind can be).
QList<int> possibleClasses(int a, int b)
{
    // The order of the kinds does not matter, so the smaller kind becomes the tens digit: kinds 3
    // and 1 look up key 13.
    if (a > b) std::swap(a, b);
    static const QHash<int, QList<int>> table = {{11, {1, 5, 6, 7, 8, 10, 0}},
                                                 {12, {1, 7}},
                                                 {13, {1, 6, 8}},
                                                 {14, {1, 5, 8}},
                                                 {15, {5}},
                                                 {16, {6}},
                                                 {17, {7, 8}},
                                                 {18, {8}},
                                                 {22, {2, 10, 0}},
                                                 {23, {1}},
                                                 {24, {1}},
                                                 {25, {2}},
                                                 {26, {2}},
                                                 {27, {7}},
                                                 {28, {2, 10}},
                                                 {33, {4, 10, 0}},
                                                 {34, {1, 8}},
                                                 {35, {4}},
                                                 {36, {6}},
                                                 {37, {4}},
                                                 {38, {8}},
                                                 {44, {3, 10, 0}},
                                                 {45, {5}},
                                                 {46, {3}},
                                                 {47, {3}},
                                                 {48, {8}},
                                                 {55, {10, 0}},
                                                 {56, {2}},
                                                 {57, {4}},
                                                 {58, {2}},
                                                 {66, {10, 0}},
                                                 {67, {3}},
                                                 {68, {2}},
                                                 {77, {10, 0}},
                                                 {78, {8}},
                                                 {88, {9, 0}}};
    // A pair missing from the table gives an empty list, which contains no class, so randomPairs
    // fails any such pair.
    return table.value(10 * a + b);
}

// ---- Random planes.

class PlaneDraw {
public:
    // Keeps a reference to the caller's generator. Draws here and in the test advance the same
    // sequence, so a seed replays only if every draw happens in the same order.
    explicit PlaneDraw(QRandomGenerator &random) : r(random) {}

    // Uniform in [lo, hi), since generateDouble returns values in [0, 1).
    double uniform(double lo, double hi) { return lo + (hi - lo) * r.generateDouble(); }
    // True with probability p.
    bool chance(double p) { return r.generateDouble() < p; }

    // To 0.01°, as a teacher writes them, inside (0°, 180°).
    double angle(bool right = false)
    {
        if (right) return 90;
        int k;
        // k runs over the hundredths from 1 to 17999, and 9000 (90°) is drawn again. Angles
        // therefore fall between 0.01° and 179.99° and are never exactly 90.
        do k = int(r.bounded(1, 18000));
        while (k == 9000);
        return k / 100.0;
    }

    // On the panel, or anywhere within reach (traces meeting off the sheet).
    double position() { return chance(0.5) ? uniform(13, 220) : uniform(-1999, 1999); }

    // Either sign (other quarters), from a thousandth to nearly the limit.
    double length()
    {
        // Half the lengths fall in [1, 150), 30% in [150, 1999) and 20% in [0.001, 1). The nested
        // chance calls draw independently, so 0.5 × 0.6 gives the 30%.
        const double magnitude = chance(0.5)   ? uniform(1, 150)
                                 : chance(0.6) ? uniform(150, 1999)
                                               : uniform(1e-3, 1);
        // 30% are negated, which puts the plane in another quarter.
        return chance(0.3) ? -magnitude : magnitude;
    }

    PlaneValues values(int kind)
    {
        switch (kind) {
            case OBL:
                // Both angles are drawn, and angle() never returns 90, so the values stay those of
                // an oblicuo.
                return traced(OBL, position(), angle(), angle());
            case PROYV:
                // β is either exactly 90 or absent, the two forms the values_data rows accept for
                // this kind.
                return traced(PROYV, position(), angle(), chance(0.5) ? std::optional(90.0) : std::nullopt);
            case PROYH:
                return traced(PROYH, position(), chance(0.5) ? std::optional(90.0) : std::nullopt, angle());
            case PER:
                // A profile plane gets α as exactly 90 in 30% of draws and otherwise leaves it
                // absent; β is always absent.
                return traced(PER, position(), chance(0.3) ? std::optional(90.0) : std::nullopt,
                              std::nullopt);
            case HOR:
                return horizontal(length());
            case FRO:
                return frontal(length());
            case PAR:
                return parallel(length(), length());
            default: {
                // Half the planes through the ground line are given by their angle.
                if (chance(0.5)) return byAngle(angle());
                // A point whose θ, to 0.01°, is neither H's nor V's.
                for (;;) {
                    const double depth = length(), height = length();
                    // θ is the angle of the point's direction from H. With a negative height the
                    // point is mirrored through the ground line, so depth -30 with height -40
                    // gives the same 53.13° as depth 30 with height 40.
                    const double theta = RoundedAngle(
                        qRadiansToDegrees(std::atan2(std::fabs(height), height < 0 ? -depth : depth)));
                    // Points that round to 0°, 90° or 180° are drawn again; such planes lie too
                    // close to H or V, like the refused "0.004° off V" row. The loop repeats until
                    // a point passes.
                    if (theta > 0 && theta < 180 && theta != 90) return byPoint(position(), depth, height);
                }
            }
        }
    }

    // The plane through the same ground-line points turned a little, or moved off itself.
    PlaneValues nearlyParallel(PlaneValues v)
    {
        // A millionth of a degree is far above the 1e-14 zero margin of expectedMeeting, whose own
        // comment puts the nearest such difference at 1e-12. Such a pair must therefore still meet
        // in a line.
        constexpr double kTurn = 1e-6;  // degrees
        // Each kind nudges the value that sets its tilt. Horizontal, frontal and profile planes
        // have no such value, so they are shifted parallel instead.
        if (v.kind == OBL || v.kind == PROYV)
            *v.verticalAngle += kTurn;
        else if (v.kind == PROYH)
            *v.horizontalAngle += kTurn;
        else if (v.kind == PAR)
            *v.height *= 1 + 1e-9;
        else if (v.kind == PLT && v.angle)
            *v.angle += kTurn;
        else if (v.kind == PLT)
            (*v.point)[2] *= 1 + 1e-9;
        else
            return moved(v);
        // Half the traced planes also get a new x0. The draw thus yields nearly parallel pairs
        // both through one ground-line point and apart from each other.
        if (v.x0 && chance(0.5)) v.x0 = position();
        return v;
    }

    // Parallel to v and apart from it (a plane through the ground line stays itself).
    PlaneValues moved(PlaneValues v)
    {
        // Moves a value by 0.5 to 100, upward unless that leaves the magnitudes 0.001 to 1999, in
        // which case it moves downward. For example, 1950 moved by 80 would reach 2030, so 1870 is
        // used.
        const auto shift = [&](double value) {
            const double by = uniform(0.5, 100);
            return std::fabs(value + by) <= 1999 && std::fabs(value + by) >= 1e-3 ? value + by : value - by;
        };
        if (v.x0) v.x0 = shift(*v.x0);
        if (v.kind == HOR) v.height = shift(*v.height);
        if (v.kind == FRO) v.depth = shift(*v.depth);
        // Scaling height and depth by one k keeps the normal's direction and turns hy + dz = hd
        // into hy + dz = k·hd. Any k other than 1 therefore gives a distinct parallel plane: h 40,
        // d 30 and k 2 give 2400 instead of 1200.
        if (v.kind == PAR) {
            double k;
            do k = uniform(-3, 3);
            // k is drawn again when it is near 1 (nearly the same plane), when it is small, or
            // when it would put either value outside 0.001 to 1999.
            while (std::fabs(k - 1) < 0.01 || std::fabs(k) < 0.3 || std::fabs(k * *v.height) > 1999 ||
                   std::fabs(k * *v.depth) > 1999 || std::fabs(k * *v.height) < 1e-3 ||
                   std::fabs(k * *v.depth) < 1e-3);
            *v.height *= k;
            *v.depth *= k;
        }
        return v;
    }

    // The same plane as its equation, scaled by anything of either sign.
    PlaneValues asEquation(const PlaneValues &v)
    {
        // Reuses the test's own derivation of the plane, then gives its normal a random length
        // between 10^-3 and 10^3 and a random sign. The constant is n·point, which is 0 for a
        // plane through the ground line because its point is the origin.
        const TestPlane t = testPlane(v);
        const Real scale = (chance(0.5) ? -1 : 1) * std::pow(10.0L, Real(uniform(-3, 3))) /
                           std::sqrt(rdot(t.normal, t.normal));
        const RVec n{t.normal.x * scale, t.normal.y * scale, t.normal.z * scale};
        // The kind travels with the equation, so SpacePlane must still confirm that the equation
        // is of that kind.
        return byEquation(v.kind, {double(n.x), double(n.y), double(n.z), double(rdot(n, t.point))});
    }

private:
    QRandomGenerator &r;
};

// ---- Plate files.

const QByteArray kExample = R"({ "merlado": 1, "titulo": "Ejercicio 3",
  "P": { "tipo": "oblicuo", "x0": 60, "angulo_vertical": 50, "angulo_horizontal": 35 },
  "Q": { "tipo": "horizontal", "cota": 80 } }
)";

// The example with its text `from` replaced by `to`.
QByteArray example(const char *from, const char *to)
{
    QByteArray bytes = kExample;
    // Q_ASSERT checks, in debug builds, that the row's search text occurs in kExample. replace
    // changes every occurrence, so the rows use texts that occur once, such as "80", which appears
    // only as Q's cota.
    Q_ASSERT(bytes.contains(from));
    return bytes.replace(from, to);
}

QString fileMessage(const QString &what)
{
    // The name given to every read in fileFaults, so that the expected messages there are written
    // without it.
    return QStringLiteral("lámina.merlado: ") + what;
}

}  // namespace

// Each private slot is one test, run by QTest in declaration order. A slot with a _data twin runs
// once for each row of that table.
class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    void roundedAngles();
    void values_data();
    void values();
    void fixedPairs_data();
    void fixedPairs();
    // Checks the catalogue's stored class for each plate against the engine's own result.
    void catalogueAgrees();
    void randomPairs();
    void fileFaults_data();
    void fileFaults();
    void pathFaults();
    // Checks that reading a FIFO is refused without waiting for a writer.
    void fifoDoesNotBlock();
    void filesRoundTrip();
};

void TestGeometry::roundedAngles()
{
    // Halves go away from zero as the decimal is written, also where the double lies below it
    // (1.005 is 1.00499999999999989...).
    const std::pair<double, double> cases[] = {{89.995, 90},  {90.004, 90},  {89.994, 89.99}, {90.005, 90.01},
                                               {1.005, 1.01}, {0.285, 0.29}, {-0.285, -0.29}, {0.004, 0}};
    // The comparison uses exact ==, so the result must be the double nearest the two-decimal
    // number (1.01, not something a few ulps off it). The -0.285 case shows that negatives round
    // away from zero too, and 0.004 drops to 0.
    for (const auto &[angle, rounded] : cases)
        QVERIFY2(RoundedAngle(angle) == rounded, qPrintable(QString::number(angle) + QLatin1String(" -> ") +
                                                            QString::number(RoundedAngle(angle), 'g', 17)));
}

void TestGeometry::values_data()
{
    QTest::addColumn<PlaneValues>("values");
    QTest::addColumn<QString>("error");      // empty: accepted
    QTest::addColumn<Equation>("equation");  // of an accepted plane, up to a factor

    // The empty equation for refused rows. In an accepted row, a default Equation makes values()
    // skip the comparison and test acceptance only.
    const Equation none{};
    // Sine and cosine of 30°, for the rows through the ground line at 30° and at 120°.
    const double s30 = 0.5, c30 = std::sqrt(3.0) / 2;
    // Every kind, in each way it may be given.
    QTest::newRow("oblicuo") << traced(OBL, 60, 45, 45) << "" << Equation{1, -1, -1, 60};
    QTest::newRow("oblicuo leaning left, off the sheet")
        << traced(OBL, -1500, 135, 135) << "" << Equation{1, 1, 1, -1500};
    QTest::newRow("proyectante vertical, β left out")
        << traced(PROYV, 100, 45, {}) << "" << Equation{1, 0, -1, 100};
    // 90.004 rounds to 90.00, so it counts as the 90 this kind needs. Compare the "β 89.995" row
    // below, where the same rounding makes an oblicuo refused.
    QTest::newRow("proyectante vertical, β 90.004")
        << traced(PROYV, 100, 45, 90.004) << "" << Equation{1, 0, -1, 100};
    QTest::newRow("proyectante horizontal") << traced(PROYH, 100, 90, 45) << "" << Equation{1, -1, 0, 100};
    QTest::newRow("de perfil") << traced(PER, 120, {}, {}) << "" << Equation{1, 0, 0, 120};
    QTest::newRow("de perfil, 89.995 and 90.004")
        << traced(PER, 120, 89.995, 90.004) << "" << Equation{1, 0, 0, 120};
    // 89.994 rounds to 89.99, so this oblicuo is accepted. No equation is given, so only
    // acceptance and the round trip through measures() are checked.
    QTest::newRow("oblicuo at 89.994") << traced(OBL, 0, 45, 89.994) << "" << Equation{};
    QTest::newRow("oblicuo at 0.005 rounds up") << traced(OBL, 0, 0.005, 45) << "" << Equation{};
    // x0 -2000 is accepted because the range is inclusive, unlike 2000.5 below.
    QTest::newRow("oblicuo at x0 -2000") << traced(OBL, -2000, 45, 45) << "" << Equation{1, -1, -1, -2000};
    QTest::newRow("horizontal") << horizontal(80) << "" << Equation{0, 0, 1, 80};
    QTest::newRow("horizontal under H") << horizontal(-80) << "" << Equation{0, 0, 1, -80};
    QTest::newRow("frontal behind V") << frontal(-50) << "" << Equation{0, 1, 0, -50};
    QTest::newRow("paralelo_lt") << parallel(40, 30) << "" << Equation{0, 40, 30, 1200};
    QTest::newRow("paralelo_lt, second quarter") << parallel(40, -30) << "" << Equation{0, 40, -30, -1200};
    QTest::newRow("por_lt by 30°") << byAngle(30) << "" << Equation{0, s30, -c30, 0};
    // Past 90° the plane leans the other way: its normal becomes (0, c30, s30), whose y and z now
    // share a sign.
    QTest::newRow("por_lt by 120°") << byAngle(120) << "" << Equation{0, c30, s30, 0};
    QTest::newRow("por_lt by a point") << byPoint(10, 30, 40) << "" << Equation{0, 40, -30, 0};
    // A point in the third quarter, with both values negative, lies on the same line through the
    // ground line as depth 30 and height 40, so the plane is the same.
    QTest::newRow("por_lt by a point, third quarter")
        << byPoint(10, -30, -40) << "" << Equation{0, 40, -30, 0};
    QTest::newRow("ecuacion, oblicuo") << byEquation(OBL, {2, -2, -2, 120}) << "" << Equation{1, -1, -1, 60};
    QTest::newRow("ecuacion, horizontal off by rounding")
        << byEquation(HOR, {1e-13, -1e-13, 2, 160}) << "" << Equation{0, 0, 1, 80};
    // {0, -4, 3, 0} is a negative multiple of {0, 40, -30, 0}; proportional() aligns the sign
    // before comparing.
    QTest::newRow("ecuacion, por_lt") << byEquation(PLT, {0, -4, 3, 0}) << "" << Equation{0, 40, -30, 0};

    // What is missing, contradicts the kind, or lies out of range.
    QTest::newRow("no kind") << traced(0, 60, 45, 45) << "P no tiene un tipo de plano válido" << none;
    QTest::newRow("no x0") << traced(OBL, {}, 45, 45) << "falta el punto de P en la línea de tierra" << none;
    QTest::newRow("no β") << traced(OBL, 60, 45, {}) << "falta el ángulo de la traza horizontal de P" << none;
    QTest::newRow("proyectante horizontal without β")
        << traced(PROYH, 60, 90, {}) << "falta el ángulo de la traza horizontal de P" << none;
    QTest::newRow("oblicuo with α 90") << traced(OBL, 60, 90, 45)
                                       << "el ángulo de la traza vertical de P es de 90 grados: P sería un "
                                          "plano proyectante horizontal, no oblicuo"
                                       << none;
    QTest::newRow("oblicuo with β 89.995") << traced(OBL, 60, 45, 89.995)
                                           << "el ángulo de la traza horizontal de P es de 90 grados: P "
                                              "sería un plano proyectante vertical, no oblicuo"
                                           << none;
    QTest::newRow("proyectante vertical with α 90.004")
        << traced(PROYV, 60, 90.004, {})
        << "el ángulo de la traza vertical de P es de 90 grados: P sería un plano de perfil, no proyectante "
           "vertical"
        << none;
    QTest::newRow("proyectante vertical with β 45")
        << traced(PROYV, 60, 45, 45)
        << "el ángulo de la traza horizontal de P debe ser de 90 grados en un plano proyectante vertical"
        << none;
    QTest::newRow("de perfil with α 60")
        << traced(PER, 60, 60, {})
        << "el ángulo de la traza vertical de P debe ser de 90 grados en un plano de perfil" << none;
    QTest::newRow("α 0") << traced(OBL, 60, 0, 45)
                         << "el ángulo de la traza vertical de P debe estar entre 0 y 180 grados" << none;
    // 0.004 rounds to 0.00, which lies outside the open range (0°, 180°).
    QTest::newRow("α 0.004 rounds to 0")
        << traced(OBL, 60, 0.004, 45) << "el ángulo de la traza vertical de P debe estar entre 0 y 180 grados"
        << none;
    QTest::newRow("β 179.995 rounds to 180")
        << traced(OBL, 60, 45, 179.995)
        << "el ángulo de la traza horizontal de P debe estar entre 0 y 180 grados" << none;
    QTest::newRow("β -30") << traced(OBL, 60, 45, -30)
                           << "el ángulo de la traza horizontal de P debe estar entre 0 y 180 grados" << none;
    QTest::newRow("α NaN") << traced(OBL, 60, qQNaN(), 45)
                           << "el ángulo de la traza vertical de P no es un número finito" << none;
    QTest::newRow("x0 infinite") << traced(OBL, qInf(), 45, 45)
                                 << "el punto de P en la línea de tierra no es un número finito" << none;
    QTest::newRow("x0 2000.5")
        << traced(OBL, 2000.5, 45, 45)
        << "el punto de P en la línea de tierra está fuera del intervalo de -2000 a 2000" << none;
    QTest::newRow("cota 0") << horizontal(0) << "la cota de P no puede ser 0" << none;
    // A cota of 1e-7 is refused as 0, just like the exact 0 above.
    QTest::newRow("cota 1e-7") << horizontal(1e-7) << "la cota de P no puede ser 0" << none;
    QTest::newRow("cota -2001") << horizontal(-2001)
                                << "la cota de P está fuera del intervalo de -2000 a 2000" << none;
    // given() builds a plane of that kind with only the values its lambda sets, and here it sets
    // none.
    QTest::newRow("frontal without alejamiento")
        << given(FRO, [](PlaneValues &) {}) << "falta el alejamiento de P" << none;
    QTest::newRow("paralelo_lt without alejamiento")
        << given(PAR, [](PlaneValues &v) { v.height = 40; }) << "falta el alejamiento de P" << none;
    QTest::newRow("horizontal with an angle")
        << given(HOR, [](PlaneValues &v) { v.verticalAngle = 30, v.height = 80; })
        << "un plano horizontal no lleva el ángulo de la traza vertical de P" << none;
    QTest::newRow("frontal with a cota") << given(FRO, [](PlaneValues &v) { v.height = 5, v.depth = 80; })
                                         << "un plano frontal no lleva la cota de P" << none;
    QTest::newRow("por_lt at 90°")
        << byAngle(90.004)
        << "el ángulo de P con el plano horizontal debe estar entre 0 y 180 grados, y no ser de 90" << none;
    QTest::newRow("por_lt at 0°")
        << byAngle(0)
        << "el ángulo de P con el plano horizontal debe estar entre 0 y 180 grados, y no ser de 90" << none;
    QTest::newRow("por_lt by angle and point")
        << given(PLT,
                 [](PlaneValues &v) {
                     v.angle = 30, v.point = std::array{0.0, 1.0, 1.0};
                 })
        << "P se da por su ángulo con el plano horizontal o por un punto, no por ambos" << none;
    QTest::newRow("por_lt by nothing")
        << given(PLT, [](PlaneValues &) {}) << "falta el ángulo de P con el plano horizontal o un punto suyo"
        << none;
    QTest::newRow("por_lt by a point on H")
        << byPoint(10, 30, 0) << "el punto A de P no puede tener cota ni alejamiento 0" << none;
    // The point's depth is 1000·tan(0.004°) ≈ 0.07 against a height of 1000. The plane is
    // therefore 0.004° from V, under the 0.005° that the message names.
    QTest::newRow("por_lt by a point 0.004° off V")
        << byPoint(10, 1000 * std::tan(qDegreesToRadians(0.004)), 1000)
        << "el punto A de P deja el plano a menos de 0,005 grados de un plano de proyección" << none;
    // 0.006° from H, just beyond that 0.005°, is accepted.
    QTest::newRow("por_lt by a point 0.006° off H")
        << byPoint(10, -1000, 1000 * std::tan(qDegreesToRadians(0.006))) << "" << Equation{};
    QTest::newRow("por_lt by a point out of range")
        << byPoint(2500, 30, 40) << "el punto A de P está fuera del intervalo de -2000 a 2000" << none;
    QTest::newRow("equation and values") << given(HOR,
                                                  [](PlaneValues &v) {
                                                      v.height = 80, v.equation = Equation{0, 0, 1, 80};
                                                  })
                                         << "P se da por su ecuación o por sus valores, no por ambos" << none;
    QTest::newRow("equation without a normal")
        << byEquation(HOR, {0, 0, 0, 80}) << "la ecuación de P no es la de un plano: a, b y c son 0" << none;
    QTest::newRow("equation not finite")
        << byEquation(HOR, {0, 0, qInf(), 80})
        << "la ecuación de P tiene un coeficiente que no es un número finito" << none;
    // A y term of 0.001 is far beyond rounding, so the equation is that of a paralelo_lt, not of a
    // horizontal plane.
    QTest::newRow("equation of another kind")
        << byEquation(HOR, {0, 0.001, 1, 80})
        << "la ecuación de P no es la de un plano horizontal sino la de uno paralelo a la línea de tierra"
        << none;
    QTest::newRow("equation through the ground line for paralelo_lt")
        << byEquation(PAR, {0, 3, 4, 0})
        << "la ecuación de P no es la de un plano paralelo a la línea de tierra sino la de uno que contiene "
           "la "
           "línea de tierra"
        << none;
    QTest::newRow("equation of H itself")
        << byEquation(HOR, {0, 0, 1, 0}) << "según su ecuación, la cota de P no puede ser 0" << none;
    // 0.5z = 1250 puts the plane at cota 2500.
    QTest::newRow("equation out of range")
        << byEquation(HOR, {0, 0, 0.5, 1250})
        << "según su ecuación, la cota de P está fuera del intervalo de -2000 a 2000" << none;
    // A y term of 1e-7 turns the horizontal trace about 6e-6° off 90, which rounds to 90.
    QTest::newRow("equation of an oblicuo whose β rounds to 90")
        << byEquation(OBL, {1, 1e-7, -1, 60})
        << "según su ecuación, el ángulo de la traza horizontal de P es de 90 grados: P sería un plano "
           "proyectante vertical, no oblicuo"
        << none;
}

void TestGeometry::values()
{
    QFETCH(PlaneValues, values);
    QFETCH(QString, error);
    QFETCH(Equation, equation);
    const PlaneCheck check = SpacePlane::fromValues(values, QStringLiteral("P"));
    QCOMPARE(check.error, error);
    // A plane is returned exactly when the error is empty.
    QCOMPARE(check.plane.has_value(), error.isEmpty());
    if (!check.plane) return;
    const SpacePlane &p = *check.plane;
    QCOMPARE(p.values(), values);  // kept as given
    QCOMPARE(p.kind(), values.kind);
    const Equation &e = p.equation();
    // The stored equation has a unit normal, to within 1e-15.
    QVERIFY(std::fabs(std::hypot(e[0], e[1], e[2]) - 1) < 1e-15);
    if (equation != Equation{}) {
        QVERIFY2(proportional(e, equation), qPrintable(describe(byEquation(values.kind, e))));
        // What the kind makes 0 is exactly 0, so that classes need no tolerance for it.
        for (int k = 0; k < 4; ++k)
            if (equation[k] == 0) QVERIFY2(e[k] == 0, qPrintable(QString::number(e[k])));
    }
    // The values the plane measures, given again as values, are the same plane.
    PlaneValues measures = p.measures();
    // The measured values include the equation as well. It is dropped so the plane is rebuilt from
    // values alone, since values and an equation together are refused (the "equation and values"
    // row).
    measures.equation.reset();
    // Likewise, a por_lt measured by its point drops its angle, because giving both is refused.
    if (measures.kind == PLT && measures.point) measures.angle.reset();
    const PlaneCheck again = SpacePlane::fromValues(measures);
    QVERIFY2(again.plane, qPrintable(again.error));
    // The rebuilt plane is compared within proportional's default allowance of 1e-12.
    QVERIFY2(proportional(again.plane->equation(), e), qPrintable(describe(measures)));
}

void TestGeometry::fixedPairs_data()
{
    QTest::addColumn<PlaneValues>("p");
    QTest::addColumn<PlaneValues>("q");
    QTest::addColumn<int>("lineClass");
    QTest::addColumn<QList<int>>("classes");
    QTest::addColumn<double>("crossing");  // NaN: none

    // NaN marks rows with no ground-line crossing. fixedPairs tests it with qIsNaN, since a NaN
    // compares equal to nothing.
    const double none = qQNaN();
    using L = QList<int>;
    // Parallel horizontal planes give class 10 with the list {10}; the same plane, in the next
    // row, gives class 0 with an empty list.
    QTest::newRow("two horizontal planes") << horizontal(80) << horizontal(40) << 10 << L{10} << none;
    // -2z = -160 is z = 80, the first plane again.
    QTest::newRow("a horizontal plane twice")
        << horizontal(80) << byEquation(HOR, {0, 0, -2, -160}) << 0 << L{} << none;
    QTest::newRow("horizontal and frontal") << horizontal(80) << frontal(40) << 2 << L{2} << none;
    QTest::newRow("horizontal and frontal, third quarter")
        << horizontal(-80) << frontal(-40) << 2 << L{2} << none;
    QTest::newRow("two proyectante vertical")
        << traced(PROYV, 60, 45, {}) << traced(PROYV, 100, 120, {}) << 4 << L{4} << none;
    // Giving β as 90 instead of leaving it out changes nothing. The second plane shares the
    // first's α and so is parallel to it.
    QTest::newRow("two parallel proyectante vertical")
        << traced(PROYV, 60, 45, {}) << traced(PROYV, 100, 45, 90) << 10 << L{10} << none;
    QTest::newRow("two proyectante horizontal")
        << traced(PROYH, 60, {}, 45) << traced(PROYH, 100, {}, 120) << 3 << L{3} << none;
    QTest::newRow("horizontal and de perfil")
        << horizontal(80) << traced(PER, 100, {}, {}) << 4 << L{4} << none;
    QTest::newRow("frontal and de perfil") << frontal(80) << traced(PER, 100, {}, {}) << 3 << L{3} << none;
    QTest::newRow("oblicuo and horizontal") << traced(OBL, 60, 45, 30) << horizontal(80) << 5 << L{5} << none;
    QTest::newRow("oblicuo and frontal") << traced(OBL, 60, 45, 30) << frontal(80) << 6 << L{6} << none;
    QTest::newRow("oblicuo and de perfil")
        << traced(OBL, 60, 45, 30) << traced(PER, 100, {}, {}) << 7 << L{7} << none;
    // The profile plane at x = 60 holds the oblicuo's ground-line point, so the profile line
    // becomes class 8 and the list holds both 7 and 8.
    QTest::newRow("oblicuo and de perfil at its x0")
        << traced(OBL, 60, 45, 30) << traced(PER, 60, {}, {}) << 8 << L{7, 8} << 60.0;
    QTest::newRow("oblicuo and por_lt") << traced(OBL, 60, 45, 30) << byAngle(30) << 8 << L{1, 8} << 60.0;
    QTest::newRow("two oblicuo") << traced(OBL, 60, 45, 30) << traced(OBL, 150, 120, 50) << 1 << L{1} << none;
    QTest::newRow("two oblicuo through one point")
        << traced(OBL, 60, 45, 30) << traced(OBL, 60, 120, 50) << 8 << L{1, 8} << 60.0;
    QTest::newRow("two oblicuo, vertical traces parallel")
        << traced(OBL, 60, 45, 30) << traced(OBL, 150, 45, 50) << 6 << L{6} << none;
    QTest::newRow("two oblicuo, horizontal traces parallel")
        << traced(OBL, 60, 45, 30) << traced(OBL, 150, 70, 30) << 5 << L{5} << none;
    // The equal x0 gives a crossing at 60, but the class stays 5.
    QTest::newRow("two oblicuo at one point, horizontal traces parallel")
        << traced(OBL, 60, 45, 30) << traced(OBL, 60, 70, 30) << 5 << L{5} << 60.0;
    // {-3, 3, 3, -180} is -3 times the first plane's {1, -1, -1, 60}.
    QTest::newRow("two oblicuo, one given by its equation")
        << traced(OBL, 60, 45, 45) << byEquation(OBL, {-3, 3, 3, -180}) << 0 << L{} << none;
    QTest::newRow("proyectante vertical and horizontal at one point")
        << traced(PROYV, 60, 45, {}) << traced(PROYH, 60, {}, 45) << 8 << L{1, 8} << 60.0;
    QTest::newRow("proyectante vertical and horizontal")
        << traced(PROYV, 60, 45, {}) << traced(PROYH, 100, {}, 45) << 1 << L{1} << none;
    QTest::newRow("proyectante vertical and frontal")
        << traced(PROYV, 60, 45, {}) << frontal(30) << 6 << L{6} << none;
    QTest::newRow("proyectante horizontal and horizontal")
        << traced(PROYH, 60, {}, 45) << horizontal(30) << 5 << L{5} << none;
    QTest::newRow("de perfil and por_lt") << traced(PER, 60, {}, {}) << byAngle(30) << 8 << L{7, 8} << 60.0;
    QTest::newRow("de perfil and paralelo_lt")
        << traced(PER, 60, {}, {}) << parallel(40, 30) << 7 << L{7} << none;
    QTest::newRow("two paralelo_lt") << parallel(40, 30) << parallel(10, 80) << 2 << L{2} << none;
    // byPoint(0, -30, 40) has the normal (0, -40, -30), parallel to the paralelo's (0, 40, 30). It
    // passes through the ground line, which the paralelo does not, so the planes are parallel and
    // apart.
    QTest::newRow("paralelo_lt and por_lt parallel to it")
        << parallel(40, 30) << byPoint(0, -30, 40) << 10 << L{10} << none;
    // Two planes through the ground line meet in it: class 9, with no single crossing point.
    QTest::newRow("two por_lt") << byAngle(30) << byAngle(120) << 9 << L{9} << none;
    // The point at depth 100·cos 30° and height 50 = 100·sin 30° lies at 30° from H, so both rows
    // describe one plane.
    QTest::newRow("por_lt by angle and by point, one plane")
        << byAngle(30) << byPoint(5, 100 * std::cos(qDegreesToRadians(30.0)), 50) << 0 << L{} << none;
    QTest::newRow("horizontal and por_lt") << horizontal(80) << byAngle(150) << 2 << L{2} << none;
    // Zeros that no kind puts there: the products cancel only within their rounding.
    QTest::newRow("oblicuo and paralelo_lt meet in a profile line")
        << traced(OBL, 60, 45, 45) << parallel(40, 40) << 7 << L{7} << none;
    QTest::newRow("oblicuo and por_lt meet in a profile line through the ground line")
        << traced(OBL, 60, 45, 45) << byPoint(0, -30, 30) << 8 << L{7, 8} << 60.0;
    // α differs by a millionth of a degree. The planes still meet in a line, which is horizontal
    // because β is shared and passes through x0 60.
    QTest::newRow("nearly parallel oblicuo")
        << traced(OBL, 60, 45, 30) << traced(OBL, 60, 45.000001, 30) << 5 << L{5} << 60.0;
}

void TestGeometry::fixedPairs()
{
    QFETCH(PlaneValues, p);
    QFETCH(PlaneValues, q);
    QFETCH(int, lineClass);
    QFETCH(QList<int>, classes);
    QFETCH(double, crossing);
    const SpacePlane P = plane(p), Q = plane(q, QStringLiteral("Q"));
    const PlaneMeeting m = MeetPlanes(P, Q);
    QCOMPARE(m.lineClass, lineClass);
    QCOMPARE(m.classes, classes);
    // Class 0 must come with SamePlane, class 10 with Parallel, and every other class with Line.
    QCOMPARE(m.kind, lineClass == 0    ? PlaneMeeting::SamePlane
                     : lineClass == 10 ? PlaneMeeting::Parallel
                                       : PlaneMeeting::Line);
    QCOMPARE(m.groundCrossing.has_value(), !qIsNaN(crossing));
    // The crossing must match to within 1e-9 absolute.
    if (m.groundCrossing) QVERIFY(std::fabs(*m.groundCrossing - crossing) < 1e-9);
    // The order of the planes does not matter.
    const PlaneMeeting swapped = MeetPlanes(Q, P);
    QCOMPARE(swapped.lineClass, lineClass);
    // Only the class and its list are checked again with the planes swapped.
    QVERIFY(std::ranges::equal(swapped.classes, classes));
}

void TestGeometry::catalogueAgrees()
{
    const QList<PlateEntry> &plates = AllPlates();
    // The catalogue must hold exactly 36 plates.
    QCOMPARE(plates.size(), 36);
    for (const PlateEntry &entry : plates) {
        const PlateModel model = *BuildCataloguePlate(entry.code);
        // Each plate's planes are rebuilt from the equations and kinds stored in its built model.
        // The catalogue's class is thus checked against what SpacePlane and MeetPlanes make of
        // them.
        const PlaneCheck p = SpacePlane::fromValues(byEquation(model.P.kind, model.P.equation));
        const PlaneCheck q =
            SpacePlane::fromValues(byEquation(model.Q.kind, model.Q.equation), QStringLiteral("Q"));
        QVERIFY2(p.plane && q.plane,
                 qPrintable(QStringLiteral("plate %1: %2").arg(entry.code).arg(p.error + q.error)));
        const PlaneMeeting m = MeetPlanes(*p.plane, *q.plane);
        QVERIFY2(m.lineClass == entry.lineClass,
                 qPrintable(QStringLiteral("plate %1: class %2, the catalogue says %3")
                                .arg(entry.code)
                                .arg(m.lineClass)
                                .arg(entry.lineClass)));
    }
}

void TestGeometry::randomPairs()
{
    const quint32 seed = seedFromEnvironment();
    bool ok = false;
    int pairs = qEnvironmentVariableIntValue("MERLADO_GEOMETRY_PAIRS", &ok);
    // If MERLADO_GEOMETRY_PAIRS is unset or not an integer, 10000 pairs are drawn.
    if (!ok) pairs = 10000;
    // Printed before any pair is drawn, so that a failing run can be replayed with the same seed.
    qInfo("%d random pairs, MERLADO_SEED=%u", pairs, seed);
    QRandomGenerator random(seed);
    PlaneDraw draw(random);
    QHash<int, int> seen;  // class -> count, to show the draw reaches them all

    for (int n = 0; n < pairs; ++n) {
        // bounded(1, 9) gives kinds 1 to 8.
        const int kindP = int(random.bounded(1, 9)), kindQ = int(random.bounded(1, 9));
        const PlaneValues p = draw.values(kindP);
        PlaneValues q = draw.values(kindQ);
        const bool traces = p.x0 && q.x0;
        // Draws 0 to 7. Draws 0 to 2 keep the independent q; each of 3 to 7 bends q toward p in a
        // way that independent draws would almost never hit.
        switch (random.bounded(8)) {
            case 3:  // through one ground-line point
                // This applies only to two traced planes; otherwise the pair stays independent.
                if (traces) q.x0 = p.x0;
                break;
            case 4:  // traces parallel
                // Parallel vertical traces need both kinds to have a free α, and parallel
                // horizontal traces need both to have a free β. Other pairs of kinds are left
                // unchanged.
                if ((p.kind == OBL || p.kind == PROYV) && (q.kind == OBL || q.kind == PROYV))
                    q.verticalAngle = p.verticalAngle;
                else if ((p.kind == OBL || p.kind == PROYH) && (q.kind == OBL || q.kind == PROYH))
                    q.horizontalAngle = p.horizontalAngle;
                break;
            case 5:
                q = p;
                break;
            case 6:
                q = draw.moved(p);
                break;
            case 7:
                q = draw.nearlyParallel(p);
                break;
            default:
                break;
        }
        // One plane in four is handed to SpacePlane as an equation. The expectation is still
        // derived from the values p and q, which describe the same plane.
        const PlaneValues givenP = draw.chance(0.25) ? draw.asEquation(p) : p;
        const PlaneValues givenQ = draw.chance(0.25) ? draw.asEquation(q) : q;
        // The locating message is built only when a check fails.
        const auto where = [&] {
            return QStringLiteral("pair %1 (MERLADO_SEED=%2): P %3; Q %4")
                .arg(n)
                .arg(seed)
                .arg(describe(givenP), describe(givenQ));
        };
        const PlaneCheck checkP = SpacePlane::fromValues(givenP),
                         checkQ = SpacePlane::fromValues(givenQ, QStringLiteral("Q"));
        // Every drawn plane must be accepted; a refusal fails the pair with both errors.
        if (!checkP.plane || !checkQ.plane)
            QFAIL(qPrintable(where() + QLatin1String(": ") + checkP.error + checkQ.error));

        const PlaneMeeting m = MeetPlanes(*checkP.plane, *checkQ.plane);
        // Derived from p and q rather than givenP and givenQ, so the expectation never depends on
        // how an equation is read back.
        const TestPlane tp = testPlane(p), tq = testPlane(q);
        const Expected e = expectedMeeting(tp, tq);
        const auto said = [&] {
            QStringList classes;
            for (int c : m.classes) classes << QString::number(c);
            return where() + QStringLiteral(": class %1 [%2], expected %3")
                                 .arg(m.lineClass)
                                 .arg(classes.join(QLatin1Char(',')))
                                 .arg(e.lineClass);
        };
        // Compared as ranges: QList's == hands memcmp a null pointer for an empty list.
        if (m.lineClass != e.lineClass || !std::ranges::equal(m.classes, e.classes))
            QFAIL(qPrintable(said()));
        // A second, independent check: the class must also be one that the hand-worked table
        // allows for this pair of kinds.
        if (!possibleClasses(p.kind, q.kind).contains(m.lineClass))
            QFAIL(qPrintable(said() + QLatin1String(", which these kinds cannot give")));
        // Two planes through the ground line share all of it, so for class 9 the presence of a
        // crossing is not checked.
        if (m.groundCrossing.has_value() != e.crossing.has_value() && e.lineClass != 9)
            QFAIL(qPrintable(said() + QLatin1String(": ground crossing wrong")));
        // The crossing must match to within a millionth, relative to its size.
        if (m.groundCrossing &&
            std::fabs(*m.groundCrossing - *e.crossing) > 1e-6 * (1 + std::fabs(*e.crossing)))
            QFAIL(qPrintable(said() + QStringLiteral(": crosses at %1").arg(*m.groundCrossing)));
        // Counts the class for the coverage check after the loop. Pairs that do not meet in a line
        // stop here.
        ++seen[m.lineClass];
        if (m.kind != PlaneMeeting::Line) continue;

        // Points of i along it, near and far, each on both planes.
        const Vec3 a = m.line.point, d = m.line.direction;
        // Vec3's depth and height become y and z, as in TestPlane.
        const RVec point{a.x, a.depth, a.height}, direction{d.x, d.depth, d.height};
        if (!std::isfinite(a.x) || !std::isfinite(a.depth) || !std::isfinite(a.height) ||
            std::fabs(rdot(direction, direction) - 1) > 1e-12)
            QFAIL(qPrintable(said() + QLatin1String(": the line is not a point and a unit direction")));
        // reach is the line point's distance from the origin. The farthest samples go 2000 units
        // beyond it, in either direction.
        const Real reach = std::sqrt(rdot(point, point));
        for (Real t : {Real(0), Real(1), Real(-250), Real(1000), -reach - 2000, reach + 2000}) {
            const RVec x{point.x + t * direction.x, point.y + t * direction.y, point.z + t * direction.z};
            // The allowance is 1e-6 per unit of x's distance from the origin, and never less than
            // 1e-6.
            const Real allowed = 1e-6L * std::max<Real>(1, std::sqrt(rdot(x, x)));
            if (offPlane(tp, x) > allowed || offPlane(tq, x) > allowed)
                QFAIL(qPrintable(said() + QStringLiteral(": a point of i at %1 lies %2 and %3 off the planes")
                                              .arg(double(t))
                                              .arg(double(offPlane(tp, x)))
                                              .arg(double(offPlane(tq, x)))));
        }
        // A direction class is exact: the components it makes 0 are 0.
        const int direct = m.classes.first();
        // Class 3 leaves only height, 4 only depth, 5 no height, 6 no depth and 7 no x; classes 2
        // and 9 run along the ground line and so have neither depth nor height.
        const bool zeroX = direct == 3 || direct == 4 || direct == 7,
                   zeroY = direct == 2 || direct == 9 || direct == 3 || direct == 6,
                   zeroZ = direct == 2 || direct == 9 || direct == 4 || direct == 5;
        if ((zeroX && d.x != 0) || (zeroY && d.depth != 0) || (zeroZ && d.height != 0))
            QFAIL(qPrintable(said() + QLatin1String(": its direction is not exactly of its class")));
    }
    // Every class, the same plane included, turns up in a run of the default size.
    if (pairs >= 2000)
        for (int c = 0; c <= 10; ++c)
            QVERIFY2(seen.value(c) > 0, qPrintable(QStringLiteral("class %1 never drawn").arg(c)));
}

void TestGeometry::fileFaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");  // after "lámina.merlado: "

    // Whitespace alone counts as an empty file.
    QTest::newRow("empty") << QByteArray("\n  ") << "está vacío";
    QTest::newRow("not JSON")
        << example("\"tipo\": \"horizontal\"", "\"tipo\" \"horizontal\"")
        << "no es JSON válido: falta «:» tras un nombre, cerca de la línea 3, columna 18";
    QTest::newRow("1e999")
        << example("80", "1e999")
        << "no es JSON válido: un número que no es válido o que no cabe en un número de coma "
           "flotante, cerca de la línea 3, columna 45";
    QTest::newRow("NaN")
        << example("80", "NaN")
        << "no es JSON válido: un número que no es válido o que no cabe en un número de coma "
           "flotante, cerca de la línea 3, columna 40";
    // An array is valid JSON but not a plate.
    QTest::newRow("not an object") << QByteArray("[1, 2]")
                                   << "no es una lámina: debe ser un objeto JSON con «merlado», «P» y «Q»";
    QTest::newRow("no version") << example("\"merlado\": 1,", "")
                                << "no es una lámina: le falta «merlado», la versión del formato";
    QTest::newRow("another version") << example("\"merlado\": 1", "\"merlado\": 2")
                                     << "es de la versión 2 del formato de láminas, y este programa lee la 1";
    QTest::newRow("version as text") << example("\"merlado\": 1", "\"merlado\": \"1\"")
                                     << "«merlado» debe ser la versión del formato, un número";
    QTest::newRow("unknown key") << example("\"titulo\"", "\"autor\": \"Ana\", \"titulo\"")
                                 << "lleva «autor», que no es nada de una lámina";
    QTest::newRow("title not text") << example("\"Ejercicio 3\"", "3") << "«titulo» debe ser un texto";
    // Q is removed together with its leading comma, so the JSON stays valid.
    QTest::newRow("no Q") << example(",\n  \"Q\": { \"tipo\": \"horizontal\", \"cota\": 80 }", "")
                          << "falta el plano Q";
    QTest::newRow("Q not an object") << example("{ \"tipo\": \"horizontal\", \"cota\": 80 }", "80")
                                     << "el plano Q debe ser un objeto con su «tipo» y sus valores";
    QTest::newRow("no tipo") << example("\"tipo\": \"horizontal\",", "") << "falta el «tipo» del plano Q";
    QTest::newRow("unknown tipo")
        << example("\"horizontal\"", "\"inclinado\"")
        << "el «tipo» del plano Q no es ninguno de estos: oblicuo, paralelo_lt, proyectante_vertical, "
           "proyectante_horizontal, horizontal, frontal, de_perfil, por_lt";
    QTest::newRow("misspelt key") << example("\"cota\"", "\"cotta\"")
                                  << "el plano Q lleva «cotta», que no es ningún valor de un plano";
    QTest::newRow("value as text") << example("60", "\"60\"") << "«x0» del plano P no es un número";
    QTest::newRow("value null") << example("80", "null") << "«cota» del plano Q no es un número";
    // The file itself is valid, but the oblicuo lacks β. The error is the plane's own message
    // behind the file prefix.
    QTest::newRow("value missing") << example(", \"angulo_horizontal\": 35", "")
                                   << "falta el ángulo de la traza horizontal de P";
    QTest::newRow("value contradicts the kind")
        << example("\"angulo_vertical\": 50", "\"angulo_vertical\": 90")
        << "el ángulo de la traza vertical de P es de 90 grados: P sería un plano proyectante horizontal, no "
           "oblicuo";
    QTest::newRow("out of range") << example("80", "2500")
                                  << "la cota de Q está fuera del intervalo de -2000 a 2000";
    QTest::newRow("punto of two numbers") << example("{ \"tipo\": \"horizontal\", \"cota\": 80 }",
                                                     "{ \"tipo\": \"por_lt\", \"punto\": [1, 2] }")
                                          << "«punto» del plano Q debe ser una lista de 3 números";
    QTest::newRow("ecuacion with text")
        << example("{ \"tipo\": \"horizontal\", \"cota\": 80 }",
                   "{ \"tipo\": \"horizontal\", \"ecuacion\": [0, 0, \"1\", 80] }")
        << "«ecuacion» del plano Q debe ser una lista de 4 números";
    QTest::newRow("ecuacion of another kind")
        << example("{ \"tipo\": \"horizontal\", \"cota\": 80 }",
                   "{ \"tipo\": \"horizontal\", \"ecuacion\": [0, 1, 0, 80] }")
        << "la ecuación de Q no es la de un plano horizontal sino la de uno frontal";
    // Padding with spaces after the JSON keeps it valid while reaching kPlateFileLimit + 1 bytes.
    // Chopping one space leaves exactly the limit, which is read, so the limit itself is allowed.
    QByteArray large = kExample;
    large.append(kPlateFileLimit + 1 - large.size(), ' ');
    QTest::newRow("over 1 MiB") << large << "ocupa más de 1 MiB, y una lámina ocupa mucho menos";
    large.chop(1);
    QTest::newRow("1 MiB, read") << large << "";
}

void TestGeometry::fileFaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const PlateFileRead read = ReadPlateBytes(bytes, QStringLiteral("lámina.merlado"));
    QCOMPARE(read.error, error.isEmpty() ? QString() : fileMessage(error));
    // A plate is returned exactly when there is no error.
    QCOMPARE(read.plate.has_value(), error.isEmpty());
}

void TestGeometry::pathFaults()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Returns "read" for an accepted file, or else the error without its "path: " prefix. An error
    // that does not begin with the path is marked "no file name:", so the comparison shows it.
    const auto refusal = [](const QString &path) {
        const PlateFileRead read = ReadPlateFile(path);
        if (read.plate) return QStringLiteral("read");
        return read.error.startsWith(path + QLatin1String(": "))
                   ? read.error.mid(path.size() + 2)
                   : QStringLiteral("no file name: ") + read.error;
    };
    const QString good = dir.filePath(QStringLiteral("ejercicio 3.merlado"));
    {
        // The QFile closes when the block ends, so the bytes are on disk before they are read.
        QFile file(good);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kExample);
    }
    QCOMPARE(refusal(good), QStringLiteral("read"));
    const QString link = dir.filePath(QStringLiteral("enlace.merlado"));
    // A symbolic link to a good plate is followed and read.
    QVERIFY(QFile::link(good, link));
    QCOMPARE(refusal(link), QStringLiteral("read"));

    QCOMPARE(refusal(dir.filePath(QStringLiteral("no.merlado"))), QStringLiteral("no existe"));
    // The path continues past a regular file, as though it were a folder.
    QCOMPARE(refusal(good + QLatin1String("/x")),
             QStringLiteral("no existe: parte de su ruta no es una carpeta"));
    QCOMPARE(refusal(dir.path()), QStringLiteral("es una carpeta, no un fichero"));
    // /dev/null is a character device on Unix systems.
    QCOMPARE(refusal(QStringLiteral("/dev/null")), QStringLiteral("es un dispositivo, no un fichero"));

    const QString large = dir.filePath(QStringLiteral("grande.merlado"));
    {
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize makes the file one byte over the limit without writing anything, so the refusal
        // comes from the size alone.
        QVERIFY(file.resize(kPlateFileLimit + 1));
    }
    QCOMPARE(refusal(large), QStringLiteral("ocupa más de 1 MiB, y una lámina ocupa mucho menos"));

    const QString socketPath = dir.filePath(QStringLiteral("socket.merlado"));
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(s >= 0);
    // address{} zeroes sun_path, and the name is shorter than the buffer, so the copied name stays
    // terminated.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(socketPath);
    QVERIFY(size_t(encoded.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    // Binding creates the socket's entry at the path, which the temporary directory removes when
    // it is destroyed.
    QCOMPARE(::bind(s, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    QCOMPARE(refusal(socketPath), QStringLiteral("es un socket, no un fichero"));
    ::close(s);
}

void TestGeometry::fifoDoesNotBlock()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("tubería.merlado"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // In a thread of its own, so that a read that blocks fails the test instead of hanging it;
    // a writer then lets it go.
    auto read = std::async(std::launch::async, [&] { return ReadPlateFile(fifo); });
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Opening the FIFO for writing meets the reader blocked on it and releases it, and closing
        // at once gives it end of file. Without this, the future's destructor would wait on the
        // blocked read and the test would hang.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
        ::close(writer);
        read.wait();
        QFAIL("reading a FIFO waited for a writer");
    }
    // A FIFO must be refused by its type, with the path in front of the message.
    QCOMPARE(read.get().error, fifo + QStringLiteral(": es una tubería (FIFO), no un fichero"));
}

void TestGeometry::filesRoundTrip()
{
    const PlateFileRead read = ReadPlateBytes(kExample, QStringLiteral("ejemplo"));
    QVERIFY2(read.plate, qPrintable(read.error));
    QCOMPARE(read.plate->title, QStringLiteral("Ejercicio 3"));
    // kExample's P: an oblicuo at x0 60 with α 50 and β 35.
    QCOMPARE(read.plate->P.values(), traced(OBL, 60, 50, 35));
    QCOMPARE(read.plate->Q.values(), horizontal(80));

    // Values of every kind, given either way, come back as they were given, to the last bit.
    QRandomGenerator random(seedFromEnvironment());
    PlaneDraw draw(random);
    // Kinds n % 8 + 1 and n / 8 % 8 + 1: the first 64 plates cover every ordered pair of kinds
    // once.
    for (int n = 0; n < 200; ++n) {
        const auto given = [&](int kind) {
            const PlaneValues v = draw.values(kind);
            return draw.chance(0.3) ? draw.asEquation(v) : v;
        };
        // A title with guillemets and a newline, so the writer's escaping is exercised.
        const PlateFile plate{QStringLiteral("Lámina «%1»\n").arg(n), plane(given(n % 8 + 1)),
                              plane(given(n / 8 % 8 + 1), QStringLiteral("Q"))};
        const QByteArray bytes = PlateFileBytes(plate);
        const PlateFileRead back = ReadPlateBytes(bytes, QStringLiteral("escrito"));
        QVERIFY2(back.plate, qPrintable(back.error + QLatin1Char('\n') + QString::fromUtf8(bytes)));
        QCOMPARE(back.plate->title, plate.title);
        QCOMPARE(back.plate->P.values(), plate.P.values());
        QCOMPARE(back.plate->Q.values(), plate.Q.values());
        // QCOMPARE on the equation arrays is exact, so the plane read back must yield the same
        // equation bit for bit.
        QCOMPARE(back.plate->P.equation(), plate.P.equation());
    }
}

// The catalogue's plates are computed, their labels measured in the plates' font: a GUI application.
QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
