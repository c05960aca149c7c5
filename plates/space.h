// Planes of space as a teacher gives them (a kind and its values, or an equation), checked into
// planes with an equation, and where two of them meet: the line i, its catalogue class and every
// class it satisfies. Nothing here draws.
//
// Space as in plates/model.h: x along the ground line in world units, depth toward the viewer,
// height. The plane kinds are those of plates/catalogue.h (PlaneKind 1..8), the line classes the
// catalogue's 1..10.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "plates/model.h"

namespace plates {

// The largest value a teacher may give for a position or a length, in world units (the panel
// spans x 13 to 220).
inline constexpr double kValueLimit = 2000;

// PlaneValues, what a teacher gives for a plane, is in plates/model.h, which a model keeps.

// The name a file gives a kind ("oblicuo", "proyectante_vertical"...), and the kind of a name;
// 0 for a name that is none.
QString KindKey(int kind);
int KindOfKey(const QString &key);

// An angle as the kinds read it: to 0.01°, halves away from zero, taking a decimal such as 89.995
// as written although its binary value lies a little below.
double RoundedAngle(double degrees);

struct PlaneCheck;

// A plane whose values have been checked against its kind.
class SpacePlane {
public:
    // The plane of `values`, or why there is none, in the language set at the time; `name` ("P",
    // "Q") is the plane's letter in the messages.
    static PlaneCheck fromValues(const PlaneValues &values, const QString &name = QStringLiteral("P"));

    int kind() const { return m_values.kind; }
    const QString &name() const { return m_name; }
    // As given.
    const PlaneValues &values() const { return m_values; }
    // The values of its kind, also for a plane given by its equation (both angles of a kind
    // 1, 3, 4 or 7, a projecting angle being 90; θ for a plane through the ground line).
    const PlaneValues &measures() const { return m_measures; }
    // [a, b, c, d] with (a, b, c) of length 1; the coefficients the kind makes 0 are exactly 0.
    const std::array<double, 4> &equation() const { return m_equation; }

private:
    SpacePlane() = default;
    PlaneValues m_values, m_measures;
    std::array<double, 4> m_equation{};
    QString m_name;
};

struct PlaneCheck {
    std::optional<SpacePlane> plane;
    QString error;  // empty when there is a plane
};

// Where two planes meet.
struct PlaneMeeting {
    enum Kind { Line, Parallel, SamePlane };
    Kind kind = Parallel;
    Line3 line;  // for a Line: a point (the one nearest the origin) and a unit direction
    // The catalogue's class: 8 where 8 holds, otherwise the direction's class 1..7, 9 for the
    // ground line, 10 for parallel planes; 0 for the same plane, which has no class.
    int lineClass = 10;
    QList<int> classes{10};  // every class that holds, sorted; empty for the same plane
    // Where the line meets the ground line, when it meets it at one point.
    std::optional<double> groundCrossing;
};

// From two equations a·x + b·depth + c·height = d, with (a, b, c) not zero.
PlaneMeeting MeetPlanes(const std::array<double, 4> &p, const std::array<double, 4> &q);
inline PlaneMeeting MeetPlanes(const SpacePlane &p, const SpacePlane &q)
{
    return MeetPlanes(p.equation(), q.equation());
}

}  // namespace plates
