// Planes as a teacher gives them and random pairs of them, for the tests of constructions.
#pragma once

#include <QRandomGenerator>
#include <QtMath>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "plates/catalogue.h"
#include "plates/space.h"

namespace testplanes {

using namespace plates;
using Equation = std::array<double, 4>;

// Builds a PlaneValues of the given kind and lets `set` fill the fields that kind takes. Every
// other field stays as a default-constructed PlaneValues leaves it.
template <typename Set>
inline PlaneValues given(int kind, Set set)
{
    PlaneValues v;
    v.kind = kind;
    set(v);
    return v;
}
// Stores x0, alpha and beta in x0, verticalAngle and horizontalAngle. A nullopt argument leaves
// that field unset.
inline PlaneValues traced(int kind, std::optional<double> x0, std::optional<double> alpha,
                          std::optional<double> beta)
{
    return given(kind, [&](PlaneValues &v) {
        v.x0 = x0;
        v.verticalAngle = alpha;
        v.horizontalAngle = beta;
    });
}
inline PlaneValues horizontal(double cota)
{
    return given(HOR, [&](PlaneValues &v) { v.height = cota; });
}
inline PlaneValues frontal(double alejamiento)
{
    return given(FRO, [&](PlaneValues &v) { v.depth = alejamiento; });
}
inline PlaneValues parallel(double cota, double alejamiento)
{
    return given(PAR, [&](PlaneValues &v) {
        v.height = cota;
        v.depth = alejamiento;
    });
}
inline PlaneValues byAngle(double theta)
{
    return given(PLT, [&](PlaneValues &v) { v.angle = theta; });
}
inline PlaneValues byPoint(double x, double alejamiento, double cota)
{
    // The point is stored in the order x, alejamiento, cota.
    return given(PLT, [&](PlaneValues &v) { v.point = std::array{x, alejamiento, cota}; });
}
inline PlaneValues byEquation(int kind, Equation e)
{
    return given(kind, [&](PlaneValues &v) { v.equation = e; });
}

// A refused plane stops the whole test run with the refusal's error text, so callers use the
// result without checking it. The name defaults to "P".
inline SpacePlane plane(const PlaneValues &values, const QString &name = QStringLiteral("P"))
{
    const PlaneCheck check = SpacePlane::fromValues(values, name);
    if (!check.plane) qFatal("a plane the test relies on was refused: %s", qPrintable(check.error));
    return *check.plane;
}

// ---- Random planes, as tst_geometry draws them.

class PlaneDraw {
public:
    // Keeps only a reference: the generator must outlive the PlaneDraw.
    explicit PlaneDraw(QRandomGenerator &random) : r(random) {}

    // lo + (hi - lo) * u with u in [0, 1); uniform(13, 220) with u = 0.5 gives 116.5.
    double uniform(double lo, double hi) { return lo + (hi - lo) * r.generateDouble(); }
    bool chance(double p) { return r.generateDouble() < p; }

    // k is drawn from 1..17999 and 9000 is redrawn, so the angle lies strictly between 0 and 180
    // in hundredths and is never 90. For example, k = 4525 gives 45.25.
    double angle()
    {
        int k;
        do k = int(r.bounded(1, 18000));
        while (k == 9000);
        return k / 100.0;
    }
    // Half the time a position in 13..220, otherwise anywhere in -1999..1999.
    double position() { return chance(0.5) ? uniform(13, 220) : uniform(-1999, 1999); }
    // Magnitude is 1..150 with chance 0.5, 150..1999 with chance 0.3 and 0.001..1 with chance 0.2.
    // Then 30% are made negative.
    double length()
    {
        const double magnitude = chance(0.5)   ? uniform(1, 150)
                                 : chance(0.6) ? uniform(150, 1999)
                                               : uniform(1e-3, 1);
        return chance(0.3) ? -magnitude : magnitude;
    }

    PlaneValues values(int kind)
    {
        switch (kind) {
            case OBL:
                return traced(OBL, position(), angle(), angle());
            case PROYV:
                // The horizontal angle is either 90 or left unset, each with chance one half.
                return traced(PROYV, position(), angle(), chance(0.5) ? std::optional(90.0) : std::nullopt);
            case PROYH:
                return traced(PROYH, position(), chance(0.5) ? std::optional(90.0) : std::nullopt, angle());
            case PER:
                return traced(PER, position(), std::nullopt, std::nullopt);
            case HOR:
                return horizontal(length());
            case FRO:
                return frontal(length());
            case PAR:
                return parallel(length(), length());
            default:
                // Any kind not named above is given by its angle half the time, otherwise by a
                // point. atan2 with |height| as its first argument keeps theta in 0..180: depth
                // 10, height 10 gives 45; depth 10, height -10 gives 135. The loop redraws until
                // the angle rounded by RoundedAngle is not 0, 180 or 90.
                for (;;) {
                    if (chance(0.5)) return byAngle(angle());
                    const double depth = length(), height = length();
                    const double theta = RoundedAngle(
                        qRadiansToDegrees(std::atan2(std::fabs(height), height < 0 ? -depth : depth)));
                    if (theta > 0 && theta < 180 && theta != 90) return byPoint(position(), depth, height);
                }
        }
    }

    // The same ground-line points, turned a hair; or moved off itself.
    PlaneValues nearlyParallel(PlaneValues v)
    {
        // Expects the optional it raises to be set, as values() sets it for these kinds. Any kind
        // not listed here is moved instead.
        if (v.kind == OBL || v.kind == PROYV)
            *v.verticalAngle += 1e-6;
        else if (v.kind == PROYH)
            *v.horizontalAngle += 1e-6;
        else if (v.kind == PAR)
            *v.height *= 1 + 1e-9;
        else
            return moved(v);
        return v;
    }
    // Shifts by 0.5..100 upward, or downward when upward would leave 0.001..1999 in size. For
    // example, 1950 shifted by 80 would be 2030, so it becomes 1870. Only x0, a HOR height and a
    // FRO depth move; all else stays as given.
    PlaneValues moved(PlaneValues v)
    {
        const double by = uniform(0.5, 100);
        const auto shift = [&](double value) {
            return std::fabs(value + by) <= 1999 && std::fabs(value + by) >= 1e-3 ? value + by : value - by;
        };
        if (v.x0) v.x0 = shift(*v.x0);
        if (v.kind == HOR) v.height = shift(*v.height);
        if (v.kind == FRO) v.depth = shift(*v.depth);
        return v;
    }
    // The plane as its equation, scaled by anything of either sign; as given if that is refused
    // (an equation that rounds onto another kind).
    PlaneValues asEquation(const PlaneValues &v, const QString &name)
    {
        // Goes through plane(), so a refused v stops the run. All four coefficients are multiplied
        // by ±10^u with u in [-3, 3); for example, -1 times 10^2 gives -100.
        Equation e = plane(v, name).equation();
        const double scale = (chance(0.5) ? -1 : 1) * std::pow(10.0, uniform(-3, 3));
        for (double &k : e) k *= scale;
        const PlaneValues byEq = byEquation(v.kind, e);
        return SpacePlane::fromValues(byEq, name).plane ? byEq : v;
    }

private:
    QRandomGenerator &r;
};

// Seventeen significant digits let the printed coefficients be read back as the same doubles.
inline QString equationText(const SpacePlane &plane)
{
    const Equation &e = plane.equation();
    return QStringLiteral("%1 [%2, %3, %4, %5]")
        .arg(KindKey(plane.kind()))
        .arg(e[0], 0, 'g', 17)
        .arg(e[1], 0, 'g', 17)
        .arg(e[2], 0, 'g', 17)
        .arg(e[3], 0, 'g', 17);
}

// Runs are repeatable by setting MERLADO_SEED to an unsigned number. If it is unset or unreadable,
// a fresh seed comes from the global generator.
inline quint32 seedFromEnvironment()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("MERLADO_SEED").toUInt(&ok);
    return ok ? seed : QRandomGenerator::global()->generate();
}

// A pair of planes of any two kinds, leaning often to the pairs the cases need: traces through
// one ground-line point, traces parallel, the same plane, a plane moved off itself or turned a
// hair; either given by its equation at times.
inline std::pair<SpacePlane, SpacePlane> RandomPair(QRandomGenerator &random, PlaneDraw &draw)
{
    // bounded's upper bound is exclusive, so both kinds lie in 1..8.
    const int kindP = int(random.bounded(1, 9)), kindQ = int(random.bounded(1, 9));
    const PlaneValues p = draw.values(kindP);
    PlaneValues q = draw.values(kindQ);
    // Cases 0 to 2 keep the two independent draws, so three pairs in eight are unrelated.
    switch (random.bounded(8)) {
        case 3:  // through one ground-line point
            // Only kinds that carry x0 on both sides are joined.
            if (p.x0 && q.x0) q.x0 = p.x0;
            break;
        case 4:  // traces parallel
            // An OBL and OBL pair gets the vertical angle copied, never the horizontal one.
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
    // Each plane turns into an equation independently, with chance one quarter. A seed repeats a
    // pair only while these draws keep this order.
    const PlaneValues givenP = draw.chance(0.25) ? draw.asEquation(p, QStringLiteral("P")) : p;
    const PlaneValues givenQ = draw.chance(0.25) ? draw.asEquation(q, QStringLiteral("Q")) : q;
    return {plane(givenP), plane(givenQ, QStringLiteral("Q"))};
}

}  // namespace testplanes
