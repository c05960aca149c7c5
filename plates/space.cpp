// Planes from a teacher's values or equation, checked against their kind, and the line two
// planes meet in with its classes.
//
// Tolerances, and why each is what it is:
// - Angles are read to 0.01° (RoundedAngle): that decides whether a trace stands at 90° and
//   makes the plane projecting, and whether an angle lies inside (0°, 180°).
// - A length below kLengthResolution (a millionth of a unit) counts as 0; the values themselves
//   are kept as given.
// - An equation's coefficient counts as 0 below kCoefficientZero of the normal's length: far
//   below any coefficient that values within ±2000 and angles to 0.01° give (the smallest is
//   about 3.5e-10, a cota of a millionth against an alejamiento of 2000), far above the rounding
//   of coefficients computed in doubles.
// - Where two planes meet, a quantity that is a difference of two products of the (unit)
//   normals' coefficients counts as 0 when the difference is within kCancel of the size of the
//   products: the coefficients are known to a few units in the last place, so such a
//   difference is noise there, while values that truly differ leave far more. So the class is
//   that of the planes the doubles describe, without an absolute threshold that would turn a
//   line steeply but truly inclined into a vertical one.
// - A distance below kGroundNear (a nanounit) is no distance: whether a plane parallel to the
//   ground line contains it, and whether two planes reach the ground line at the same point,
//   on top of the relative rounding allowance. Lengths are given to a millionth at best.
#include "plates/space.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "plates/catalogue.h"

namespace plates {

namespace {

struct PlaneChecks {
    Q_DECLARE_TR_FUNCTIONS(PlaneChecks)
};

constexpr double kLengthResolution = 1e-6;
constexpr double kCoefficientZero = 1e-10;
constexpr double kCancel = 32 * std::numeric_limits<double>::epsilon();
constexpr double kGroundNear = 1e-9;
constexpr double kDegree = std::numbers::pi / 180;

const char *const kKindKeys[] = {
    "oblicuo",   "paralelo_lt", "proyectante_vertical", "proyectante_horizontal", "horizontal", "frontal",
    "de_perfil", "por_lt"};

// The phrases that name a plane's values in the messages; %1 is the plane's letter.
const char *const kX0 = QT_TRANSLATE_NOOP("PlaneChecks", "el punto de %1 en la línea de tierra");
const char *const kAlpha = QT_TRANSLATE_NOOP("PlaneChecks", "el ángulo de la traza vertical de %1");
const char *const kBeta = QT_TRANSLATE_NOOP("PlaneChecks", "el ángulo de la traza horizontal de %1");
const char *const kHeight = QT_TRANSLATE_NOOP("PlaneChecks", "la cota de %1");
const char *const kDepth = QT_TRANSLATE_NOOP("PlaneChecks", "el alejamiento de %1");
const char *const kTheta = QT_TRANSLATE_NOOP("PlaneChecks", "el ángulo de %1 con el plano horizontal");
const char *const kPoint = QT_TRANSLATE_NOOP("PlaneChecks", "el punto A de %1");
const char *const kEquation = QT_TRANSLATE_NOOP("PlaneChecks", "la ecuación de %1");

QString phrase(const char *which, const QString &name)
{
    return PlaneChecks::tr(which).arg(name);
}

struct Vec {
    double x = 0, y = 0, z = 0;
};

double dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec scaled(Vec a, double k)
{
    return {a.x * k, a.y * k, a.z * k};
}

Vec minus(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// a·b - c·d, correct to an ulp or so however much the products cancel (Kahan's way).
double differenceOfProducts(double a, double b, double c, double d)
{
    const double cd = c * d;
    const double error = std::fma(-c, d, cd);
    return std::fma(a, b, -cd) + error;
}

Vec cross(Vec a, Vec b)
{
    return {differenceOfProducts(a.y, b.z, a.z, b.y), differenceOfProducts(a.z, b.x, a.x, b.z),
            differenceOfProducts(a.x, b.y, a.y, b.x)};
}

// The size of the products each component of cross(a, b) is the difference of.
Vec crossTerms(Vec a, Vec b)
{
    return {std::fabs(a.y * b.z) + std::fabs(a.z * b.y), std::fabs(a.z * b.x) + std::fabs(a.x * b.z),
            std::fabs(a.x * b.y) + std::fabs(a.y * b.x)};
}

bool cancels(double difference, double terms)
{
    return std::fabs(difference) <= kCancel * terms;
}

// The unit normal and right-hand side of an equation; none for a normal that is 0 or not finite.
std::optional<std::pair<Vec, double>> unitEquation(const std::array<double, 4> &e)
{
    if (!std::all_of(e.begin(), e.end(), [](double v) { return std::isfinite(v); })) return std::nullopt;
    // Scaled by the largest coefficient first, so that neither a huge nor a tiny normal
    // overflows or underflows on its way to length 1.
    const double largest = std::max({std::fabs(e[0]), std::fabs(e[1]), std::fabs(e[2])});
    if (largest == 0) return std::nullopt;
    const Vec n{e[0] / largest, e[1] / largest, e[2] / largest};
    const double length = std::hypot(n.x, n.y, n.z);
    const double d = e[3] / largest / length;
    if (!std::isfinite(d)) return std::nullopt;
    return std::pair{scaled(n, 1 / length), d};
}

// Sine and cosine of an angle in degrees, to an ulp or so of each however small it is: the angle
// is first taken to within 45° of a multiple of 90°, which is exact in degrees, so that the cosine
// of 89.95° does not carry the rounding of 89.95° in radians. Exact at multiples of 90°, where a
// projecting plane's equation has its zero.
std::pair<double, double> sinCos(double degrees)
{
    const double quarter = std::round(degrees / 90);
    const double rest = (degrees - 90 * quarter) * kDegree;
    const double s = rest == 0 ? 0 : std::sin(rest), c = rest == 0 ? 1 : std::cos(rest);
    switch (int(std::fmod(quarter, 4) + 4) % 4) {
        case 0:
            return {s, c};
        case 1:
            return {c, -s};
        case 2:
            return {-s, -c};
        default:
            return {-c, s};
    }
}

// The angle, in (0°, 180°], of the direction (x, up) turned to point upward; 90 exactly when x
// is 0.
double angleOf(double x, double up)
{
    if (up < 0 || (up == 0 && x < 0)) x = -x, up = -up;
    if (x == 0) return 90;
    return std::atan2(up, x) / kDegree;
}

bool isRight(double degrees)
{
    return RoundedAngle(degrees) == 90;
}

bool isLength(double v)
{
    return std::fabs(v) >= kLengthResolution;
}

std::array<double, 4> normalised(double a, double b, double c, double d)
{
    const auto unit = unitEquation({a, b, c, d});
    Q_ASSERT(unit);
    return {unit->first.x, unit->first.y, unit->first.z, unit->second};
}

// Checks values given for their kind (not an equation); on success fills `measures`.
QString checkValues(const PlaneValues &v, const QString &name, PlaneValues *measures)
{
    const QString kindName = KindName(v.kind);
    // The values each kind takes, in the order they are told of.
    struct Slot {
        const char *phrase;
        bool given;
        bool takes;
    };
    const bool traced = v.kind == OBL || v.kind == PROYV || v.kind == PROYH || v.kind == PER;
    const Slot valueSlots[] = {
        {kX0, bool(v.x0), traced},
        {kAlpha, bool(v.verticalAngle), traced},
        {kBeta, bool(v.horizontalAngle), traced},
        {kHeight, bool(v.height), v.kind == HOR || v.kind == PAR},
        {kDepth, bool(v.depth), v.kind == FRO || v.kind == PAR},
        {kTheta, bool(v.angle), v.kind == PLT},
        {kPoint, bool(v.point), v.kind == PLT},
    };
    for (const Slot &s : valueSlots)
        if (s.given && !s.takes)
            return PlaneChecks::tr("un plano %1 no lleva %2").arg(kindName, phrase(s.phrase, name));

    const auto length = [&](const std::optional<double> &value, const char *what, bool nonZero) -> QString {
        if (!value) return PlaneChecks::tr("falta %1").arg(phrase(what, name));
        if (!std::isfinite(*value))
            return PlaneChecks::tr("%1 no es un número finito").arg(phrase(what, name));
        if (std::fabs(*value) > kValueLimit)
            return PlaneChecks::tr("%1 está fuera del intervalo de -%2 a %2")
                .arg(phrase(what, name))
                .arg(kValueLimit);
        if (nonZero && !isLength(*value)) return PlaneChecks::tr("%1 no puede ser 0").arg(phrase(what, name));
        return {};
    };
    const auto angle = [&](const std::optional<double> &value, const char *what) -> QString {
        if (!value) return PlaneChecks::tr("falta %1").arg(phrase(what, name));
        if (!std::isfinite(*value))
            return PlaneChecks::tr("%1 no es un número finito").arg(phrase(what, name));
        const double rounded = RoundedAngle(*value);
        if (rounded <= 0 || rounded >= 180)
            return PlaneChecks::tr("%1 debe estar entre 0 y 180 grados").arg(phrase(what, name));
        return {};
    };

    *measures = v;
    QString error;
    if (traced) {
        if (!(error = length(v.x0, kX0, false)).isEmpty()) return error;
        // A projecting plane may leave out the angle that is 90.
        const bool alphaRight = v.kind == PROYH || v.kind == PER,
                   betaRight = v.kind == PROYV || v.kind == PER;
        const std::optional<double> alpha = v.verticalAngle ? v.verticalAngle
                                            : alphaRight    ? std::optional(90.0)
                                                            : std::nullopt;
        const std::optional<double> beta = v.horizontalAngle ? v.horizontalAngle
                                           : betaRight       ? std::optional(90.0)
                                                             : std::nullopt;
        if (!(error = angle(alpha, kAlpha)).isEmpty()) return error;
        if (!(error = angle(beta, kBeta)).isEmpty()) return error;
        // Which kind the angles make, against the kind given.
        const bool a90 = isRight(*alpha), b90 = isRight(*beta);
        const int made = a90 && b90 ? PER : a90 ? PROYH : b90 ? PROYV : OBL;
        if (made != v.kind) {
            // The angle to blame: the one at 90 that should not be, or the one that should be.
            if (alphaRight && !a90)
                return PlaneChecks::tr("%1 debe ser de 90 grados en un plano %2")
                    .arg(phrase(kAlpha, name), kindName);
            if (betaRight && !b90)
                return PlaneChecks::tr("%1 debe ser de 90 grados en un plano %2")
                    .arg(phrase(kBeta, name), kindName);
            return PlaneChecks::tr("%1 es de 90 grados: %2 sería un plano %3, no %4")
                .arg(phrase(a90 && !alphaRight ? kAlpha : kBeta, name), name, KindName(made), kindName);
        }
        measures->verticalAngle = a90 ? 90 : *alpha;
        measures->horizontalAngle = b90 ? 90 : *beta;
        return {};
    }
    switch (v.kind) {
        case HOR:
            return length(v.height, kHeight, true);
        case FRO:
            return length(v.depth, kDepth, true);
        case PAR:
            if (!(error = length(v.height, kHeight, true)).isEmpty()) return error;
            return length(v.depth, kDepth, true);
        case PLT:
            if (v.angle && v.point)
                return PlaneChecks::tr(
                           "%1 se da por su ángulo con el plano horizontal o por un punto, no por ambos")
                    .arg(name);
            if (!v.angle && !v.point)
                return PlaneChecks::tr("falta el ángulo de %1 con el plano horizontal o un punto suyo")
                    .arg(name);
            if (v.angle) {
                if (!std::isfinite(*v.angle))
                    return PlaneChecks::tr("%1 no es un número finito").arg(phrase(kTheta, name));
                const double rounded = RoundedAngle(*v.angle);
                if (rounded <= 0 || rounded >= 180 || rounded == 90)
                    return PlaneChecks::tr("%1 debe estar entre 0 y 180 grados, y no ser de 90")
                        .arg(phrase(kTheta, name));
                return {};
            }
            for (double c : *v.point) {
                if (!std::isfinite(c))
                    return PlaneChecks::tr("%1 no es un número finito").arg(phrase(kPoint, name));
                if (std::fabs(c) > kValueLimit)
                    return PlaneChecks::tr("%1 está fuera del intervalo de -%2 a %2")
                        .arg(phrase(kPoint, name))
                        .arg(kValueLimit);
            }
            if (!isLength((*v.point)[1]) || !isLength((*v.point)[2]))
                return PlaneChecks::tr("%1 no puede tener cota ni alejamiento 0").arg(phrase(kPoint, name));
            // θ of the point, turned into the half-space above H, read to 0.01° as a θ given.
            measures->angle = angleOf((*v.point)[1], (*v.point)[2]);
            if (const double rounded = RoundedAngle(*measures->angle);
                rounded <= 0 || rounded >= 180 || rounded == 90)
                return PlaneChecks::tr("%1 deja el plano a menos de 0,005 grados de un plano de proyección")
                    .arg(phrase(kPoint, name));
            return {};
    }
    return {};
}

// The equation of checked values.
std::array<double, 4> equationOf(const PlaneValues &m)
{
    switch (m.kind) {
        case HOR:
            return {0, 0, 1, *m.height};
        case FRO:
            return {0, 1, 0, *m.depth};
        case PAR:
            return normalised(0, *m.height, *m.depth, *m.height * *m.depth);
        case PLT: {
            if (m.point) return normalised(0, (*m.point)[2], -(*m.point)[1], 0);
            // Through the ground line and the direction (0, cos θ, sin θ).
            const auto [s, c] = sinCos(*m.angle);
            return {0, s, -c, 0};
        }
        default: {
            // The normal (u × w) of the traces' directions u = (cos α, 0, sin α) and w = (cos β,
            // sin β, 0), turned over so that a points along +x.
            const auto [sa, ca] = sinCos(*m.verticalAngle);
            const auto [sb, cb] = sinCos(*m.horizontalAngle);
            return normalised(sa * sb, -sa * cb, -ca * sb, sa * sb * *m.x0);
        }
    }
}

}  // namespace

QString KindKey(int kind)
{
    return kind >= 1 && kind <= kKindCount ? QString::fromLatin1(kKindKeys[kind - 1]) : QString();
}

int KindOfKey(const QString &key)
{
    for (int k = 1; k <= kKindCount; ++k)
        if (key == QLatin1String(kKindKeys[k - 1])) return k;
    return 0;
}

double RoundedAngle(double degrees)
{
    // The nudge, a hundred-millionth of a hundredth, lifts a decimal half that binary stores a
    // little short of its value.
    const double hundredths = degrees * 100;
    return std::round(hundredths + std::copysign(1e-8, hundredths)) / 100;
}

PlaneCheck SpacePlane::fromValues(const PlaneValues &values, const QString &name)
{
    const auto refused = [](const QString &error) { return PlaneCheck{std::nullopt, error}; };
    if (values.kind < 1 || values.kind > kKindCount)
        return refused(PlaneChecks::tr("%1 no tiene un tipo de plano válido").arg(name));

    SpacePlane plane;
    plane.m_values = values;
    plane.m_name = name;
    if (!values.equation) {
        const QString error = checkValues(values, name, &plane.m_measures);
        if (!error.isEmpty()) return refused(error);
        plane.m_equation = equationOf(plane.m_measures);
        return {plane, {}};
    }

    if (values.x0 || values.verticalAngle || values.horizontalAngle || values.height || values.depth ||
        values.angle || values.point)
        return refused(PlaneChecks::tr("%1 se da por su ecuación o por sus valores, no por ambos").arg(name));
    const std::array<double, 4> &e = *values.equation;
    if (!std::all_of(e.begin(), e.end(), [](double v) { return std::isfinite(v); }))
        return refused(PlaneChecks::tr("%1 tiene un coeficiente que no es un número finito")
                           .arg(phrase(kEquation, name)));
    const auto unit = unitEquation(e);
    if (!unit) {
        if (e[0] == 0 && e[1] == 0 && e[2] == 0)
            return refused(
                PlaneChecks::tr("%1 no es la de un plano: a, b y c son 0").arg(phrase(kEquation, name)));
        // A right-hand side too large for its normal: no plane within reach.
        return refused(PlaneChecks::tr("%1 da un plano fuera del intervalo de -%2 a %2")
                           .arg(phrase(kEquation, name))
                           .arg(kValueLimit));
    }
    auto [n, d] = *unit;
    const bool zx = std::fabs(n.x) <= kCoefficientZero, zy = std::fabs(n.y) <= kCoefficientZero,
               zz = std::fabs(n.z) <= kCoefficientZero;
    const int made = zx && zy   ? HOR
                     : zx && zz ? FRO
                     : zy && zz ? PER
                     : zx       ? (std::fabs(d) <= kGroundNear ? PLT : PAR)
                     : zy       ? PROYV
                     : zz       ? PROYH
                                : OBL;
    if (made != values.kind)
        return refused(PlaneChecks::tr("%1 no es la de un plano %2 sino la de uno %3")
                           .arg(phrase(kEquation, name), KindName(values.kind), KindName(made)));
    // The zeros the kind makes exact, and the values the equation gives the kind.
    if (zx) n.x = 0;
    if (zy) n.y = 0;
    if (zz) n.z = 0;
    if (made == PLT) d = 0;
    const double length = std::hypot(n.x, n.y, n.z);
    n = scaled(n, 1 / length);
    d /= length;
    PlaneValues m;
    m.kind = made;
    switch (made) {
        case HOR:
            m.height = d / n.z;
            break;
        case FRO:
            m.depth = d / n.y;
            break;
        case PAR:
            m.height = d / n.z;  // on V, depth 0
            m.depth = d / n.y;   // on H, height 0
            break;
        case PLT:
            m.angle = angleOf(-n.z, n.y);  // the direction (0, -c, b) lies in the plane
            break;
        default:
            m.x0 = d / n.x;
            m.verticalAngle = angleOf(n.z, -n.x);  // on V: a·x + c·height = d runs along (c, -a)
            m.horizontalAngle = angleOf(n.y, -n.x);
            break;
    }
    PlaneValues checked;
    const QString error = checkValues(m, name, &checked);
    if (!error.isEmpty()) return refused(PlaneChecks::tr("según su ecuación, %1").arg(error));
    plane.m_measures = checked;
    plane.m_equation = {n.x, n.y, n.z, d};
    return {plane, {}};
}

PlaneMeeting MeetPlanes(const std::array<double, 4> &p, const std::array<double, 4> &q)
{
    PlaneMeeting meeting;
    const auto up = unitEquation(p), uq = unitEquation(q);
    if (!up || !uq) return meeting;  // an equation that is no plane meets nothing
    // Named copies rather than structured bindings, which older compilers cannot capture.
    const Vec n1 = up->first, n2 = uq->first;
    const double d1 = up->second, d2 = uq->second;

    const Vec raw = cross(n1, n2), terms = crossTerms(n1, n2);
    const bool zx = cancels(raw.x, terms.x), zy = cancels(raw.y, terms.y), zz = cancels(raw.z, terms.z);
    if (zx && zy && zz) {
        const double d2Facing = dot(n1, n2) > 0 ? d2 : -d2;
        if (std::fabs(d1 - d2Facing) <= kCancel * (std::fabs(d1) + std::fabs(d2)) + kGroundNear) {
            meeting.kind = PlaneMeeting::SamePlane;
            meeting.lineClass = 0;
            meeting.classes.clear();
        }
        return meeting;
    }

    meeting.kind = PlaneMeeting::Line;
    // The point nearest the origin, ((d1 n2 - d2 n1) × D) / |D|², then once more on what is
    // left over, which takes the rounding of a far line back to that of its coordinates.
    const double dd = dot(raw, raw);
    const auto nearest = [&](double r1, double r2) {
        const Vec a{r1 * n2.x - r2 * n1.x, r1 * n2.y - r2 * n1.y, r1 * n2.z - r2 * n1.z};
        return scaled(cross(a, raw), 1 / dd);
    };
    Vec point = nearest(d1, d2);
    point = minus(point, nearest(dot(n1, point) - d1, dot(n2, point) - d2));
    const Vec snapped{zx ? 0 : raw.x, zy ? 0 : raw.y, zz ? 0 : raw.z};
    const Vec direction = scaled(snapped, 1 / std::sqrt(dot(snapped, snapped)));
    meeting.line = Line3{{point.x, point.y, point.z}, {direction.x, direction.y, direction.z}};

    if (zy && zz) {
        // Along the ground line: the ground line itself when both planes hold it.
        const bool ground = std::fabs(d1) <= kGroundNear && std::fabs(d2) <= kGroundNear;
        meeting.lineClass = ground ? 9 : 2;
        meeting.classes = {meeting.lineClass};
        return meeting;
    }
    const int direct = zx && zy ? 3 : zx && zz ? 4 : zz ? 5 : zy ? 6 : zx ? 7 : 1;

    // Where the plane that crosses the ground line more squarely meets it, and whether that
    // point lies on the other plane too.
    const bool firstSquarer = std::fabs(n1.x) >= std::fabs(n2.x);
    const Vec &nk = firstSquarer ? n1 : n2, &nj = firstSquarer ? n2 : n1;
    const double dk = firstSquarer ? d1 : d2, dj = firstSquarer ? d2 : d1;
    const double x = dk / nk.x;
    const double off = nj.x * x - dj;
    if (std::isfinite(x) && std::fabs(off) <= kCancel * (std::fabs(nj.x * x) + std::fabs(dj)) + kGroundNear)
        meeting.groundCrossing = x;

    const bool eight = meeting.groundCrossing && (direct == 1 || direct == 7);
    meeting.lineClass = eight ? 8 : direct;
    meeting.classes = eight ? QList<int>{direct, 8} : QList<int>{direct};
    return meeting;
}

}  // namespace plates
