// The live 3-D scene of a plate: the first quarter of space bounded as the background picture
// shows it, the plate's two planes cut to it, their traces and the line they meet in, all made
// from the planes' equations; a camera fitted to the background picture that can be turned
// about the scene; and the folding of the horizontal projection plane about the ground line
// down into the vertical one, which ends in a front view at the panel's scale.
//
// Everything is in paint-box pixels: the scene draws through any painter whose transform maps
// them onto its device.
#pragma once

#include <QList>
#include <QMatrix4x4>
#include <QPointF>
#include <QVector3D>
#include <array>
#include <optional>

#include "delgraph/delgraph.h"
#include "plates/model.h"

class QPainter;

namespace plates {

// The first quarter as far as the picture shows it, in panel units: V spans the panel's width
// along the ground line and its height up to the top edge; H reaches out to the picture's
// front edge, near the panel's depth (FrontCorners).
inline constexpr double kSpaceLeft = picture::kPanelLeft, kSpaceRight = picture::kPanelRight;
inline constexpr double kSpaceDepth = picture::kPanelDepth, kSpaceHeight = picture::kPanelHeight;

// Where the 3-D area begins: the paint box right of the panel and its caption.
inline constexpr int k3dAreaLeft = 224;

// Pixels right from a panel point to where the folded front view draws the same point: the
// folded view is the panel again, in the middle of the 3-D area, on the same ground line.
inline constexpr double kFoldShift = 310;

// A segment of space.
struct Segment3 {
    Vec3 a, b;
};

struct ScenePlane {
    QString name;  // "P" or "Q"
    int colour = 0;
    std::array<double, 4> equation{};  // as Plane::equation
    QList<Vec3> outline;               // the plane cut to the first quarter, a convex polygon (may be empty)
    // Its halves on either side of the other plane, split along i; one is the whole outline and
    // the other empty when the planes do not meet inside the quarter.
    QList<Vec3> positive, negative;
    std::optional<Segment3> traceV, traceH;
};

struct LiveScene {
    ScenePlane P, Q;
    std::optional<Segment3> line;  // i inside the quarter; none for parallel planes
    // Where i pierces V and H, inside the quarter.
    std::optional<Vec3> pierceV, pierceH;
};

LiveScene BuildLiveScene(const Plane &P, const Plane &Q);

// The turn of the view away from the picture's own viewpoint, in degrees: about the vertical
// axis through the middle of the quarter, and up or down toward it.
struct ViewAngles {
    double turn = 0, tilt = 0;
};

// The angles the view may take: the eye stays above H and in front of V.
ViewAngles Limited(ViewAngles angles);

struct LiveView {
    ViewAngles angles;
    double fold = 0;  // 0: H where it is; 1: folded into V's plane, seen from the front
    // Whether i is drawn, with its projections and the points where it pierces V and H: not
    // before the step on show has drawn it.
    bool line = true;
};

// Whether a plate has drawn i by step `step` (0 or less: the plate as a whole): some step up
// to it adds i's projections or its 3-D line.
bool LineDrawnBy(const PlateModel &model, int step);

// A projective camera from space (x, depth, height) to paint-box pixels: rows 0 and 1 give
// x·w and y·w, row 3 gives w.
struct Camera {
    QMatrix4x4 matrix;
    QPointF project(Vec3 p) const;
    // Where the eye is, in homogeneous space coordinates (w 0: a view from infinitely far, as
    // the front view is).
    QVector4D eye() const;
};

// The camera that sees the quarter as the background picture draws it.
Camera PictureCamera();
// H's front corners, left and right, where the picture camera sees the picture's.
std::array<Vec3, 2> FrontCorners();
// Whether a point lies in the quarter, or within `margin` units of it.
bool InQuarter(Vec3 p, double margin = 1e-6);
// The picture camera turned by `angles` (limited).
Camera TurnedCamera(ViewAngles angles);
// The front view of the folded planes: a panel point (x, y) lands at pixel x + kFoldShift, y at
// the panel's scale.
Camera FrontCamera();
// The camera of a view, moving from the turned one to the front view as H folds.
Camera ViewCamera(const LiveView &view);

// A piece of one of the two planes, as the scene paints it.
struct ScenePiece {
    const ScenePlane *plane = nullptr;  // in the scene it was taken from
    QList<Vec3> corners;
};
// The planes' pieces in the order that paints them back to front for a camera: Q's half
// beyond P behind all of P, and its half on the eye's side in front of it; P's halves, in one
// plane, never cover each other. Pieces with no inside are left out.
QList<ScenePiece> BackToFront(const LiveScene &scene, const Camera &camera);

// Where a point of H (height 0) is carried when H has turned `fold` of the way down about the
// ground line; other points stay where they are.
Vec3 Folded(Vec3 onH, double fold);

// Draws the scene over what the painter holds: the projection planes and the ground line,
// traces and the projections of i on them, the two planes back to front, i, and last the
// projection planes' letters, which ride on their planes and nothing covers.
void DrawLiveScene(QPainter &painter, const LiveScene &scene, const LiveView &view,
                   const delgraph::PaletteRecord &palette);

}  // namespace plates
