// The construction a teacher draws to find where two planes meet, in space and step by step:
// which method the case calls for (traces meeting on the sheet, a trace pair parallel, auxiliary
// planes, the ground-line point, a profile view), the points it finds and every element it draws,
// each tied to the projection it is drawn in. No pixels and no texts: a view maps the elements, a
// renderer draws them and the steps' kinds become sentences elsewhere.
//
// Space as in plates/space.h: x along the ground line, depth toward the viewer, height. In the
// flat panel a point's vertical projection is drawn at (x, G − height), its horizontal projection
// at (x, G + depth) and, in a profile view at x = xp carried to side s, its profile projection at
// (xp + s·depth, G − height).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "plates/model.h"
#include "plates/space.h"

namespace plates {

// The one label of the point where i meets the ground line: its four projections are that point.
inline const QString kGroundPointName = QStringLiteral("v`=v=h=h`");

// The method of the construction.
enum class ConstructionCase {
    Direct,          // both pairs of traces meet on the sheet: v and h
    ParallelTraces,  // one pair of traces parallel: i parallel to them through the other point
    Auxiliary,       // a pair of traces meets off the sheet: auxiliary planes R (and S)
    GroundPoint,     // both planes cross the ground line at one point: it and an auxiliary plane
                     // (through the point of a plane that contains the ground line)
    ProfileView,     // both planes parallel to the ground line, or one through it met elsewhere
    ProfileLine,     // i is a profile line: its third projection too
    ParallelPlanes,
    SamePlane,
};

enum class Projection { Vertical, Horizontal, Profile };

enum class StepKind {
    PlanesAndTraces,       // step 1: the two planes by their traces (and a point of a plane through
                           // the ground line)
    VerticalTracesMeet,    // v`, v
    HorizontalTracesMeet,  // h, h`
    GroundPointMeet,       // the traces meet the ground line at one point, a point of i
    JoinProjections,       // i` and i through two points
    AuxiliaryPlane,        // R or S and the lines it cuts in P and Q
    AuxiliaryLinesMeet,    // those lines meet in a point of i
    ParallelThroughPoint,  // i parallel to a pair of traces (or to the ground line) through a point
    CarryDepth,            // arcs carry depths over to the profile view
    ProfileTraces,         // P``, Q``
    ProfileOfLine,         // i`` (a point for a line parallel to the ground line)
    CarryBack,             // an arc carries the depth of i`` back to the horizontal projection
    ParallelPlanes,        // the only step of parallel planes: their traces
    SamePlane,             // the only step of one plane given twice: its traces
};

// A point of space the construction names: "v", "h", "c", "d" (points of i), "a", "b" (a point of
// a plane through the ground line), "g" (where i crosses the ground line).
struct NamedPoint {
    QString name;
    Vec3 at;
    QString plane;      // "i", or the plane it was taken on ("P", "Q")
    QString auxiliary;  // the auxiliary plane ("R", "S") that gave it, if one did
};

struct ConstructionElement {
    enum Shape { Point, Segment, Arc };
    enum Role {
        Trace,           // P`, P, Q`, Q
        ProfileTrace,    // P``, Q``
        PlanePoint,      // a`, a: a point that shows a plane through the ground line
        LineProjection,  // i`, i, i``
        LinePoint,       // a point of i: v`, v, h, h`, c`, c, i``...
        Projector,       // joins the projections of `a` across the ground line
        AuxiliaryTrace,  // R`, R, S`, S
        AuxiliaryLine,   // where R or S cuts P or Q
        DepthArc,        // carries the depth of `a`, centred on the ground line at the profile x
    };
    Shape shape = Point;
    Role role = Trace;
    QString plane;  // "P", "Q", "R", "S" or "i"
    Projection projection = Projection::Vertical;
    // A point: `a`. A segment: from `a` to `b`, long enough to cross the panel in its projection.
    // A projector: from the vertical (a profile projector: from the profile) projection of `a` to
    // its horizontal one, `b` == `a`. An arc: from the horizontal projection of `a` to the
    // profile view's ground line (or back), `b` == `a`.
    Vec3 a, b;
    QStringList names;
    // Outside the first quarter (a depth or a height below 0): drawn dashed. Segments are split
    // where they cross a projection plane, so each piece is wholly seen or hidden.
    bool hidden = false;
};

struct ConstructionStep {
    StepKind kind = StepKind::PlanesAndTraces;
    QList<int> elements;  // indices into Construction::elements, the ones this step adds
    QStringList names;    // what its sentence cites
};

struct AuxiliaryPlane {
    QString name;      // "R", "S"
    SpacePlane plane;  // horizontal (kind 5) or frontal (kind 6), at a round value
    QString point;     // the point of i it gives ("c", "d")
    QString through;   // the point of a plane through the ground line it passes through ("a", "b"), if any
};

struct ConstructionProfile {
    double x = 0;         // the profile plane, and the centre of the arcs on the ground line
    int side = 1;         // +1: depths carried to the right of x; -1: to the left
    QList<double> radii;  // of the arcs, as drawn (|depth|)
};

struct Construction {
    ConstructionCase kind = ConstructionCase::ParallelPlanes;
    std::optional<SpacePlane> P, Q;
    PlaneMeeting meeting;
    std::vector<AuxiliaryPlane> auxiliary;
    std::optional<ConstructionProfile> profile;
    QList<NamedPoint> points;
    QList<ConstructionElement> elements;
    QList<ConstructionStep> steps;

    const NamedPoint *point(const QString &name) const;
};

// Margin of the sheet a construction keeps its points inside, in world units.
inline constexpr double kConstructionMargin = 5;

// Whether the projection of `p` falls on the panel at least kConstructionMargin inside its edges
// (for the profile projection, of the view `profile`).
bool OnPanel(const Vec3 &p, Projection projection, const ConstructionProfile *profile = nullptr);

// The construction of where P and Q meet.
Construction Construct(const SpacePlane &P, const SpacePlane &Q);

}  // namespace plates
