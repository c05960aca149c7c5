// A plate as a construction model: its two planes as equations in space, its elements in paint
// order (each with its role, its world coordinates and the colour, pen and fill it is drawn
// with), and the construction steps that group them as a teacher draws them. RenderModel draws a
// model through a drawing context; the same model feeds the plate's checks and its JSON file.
//
// Space: x along the ground line in the panel's world units, depth toward the viewer (>= 0 in
// the first quarter), height (>= 0 there). A point at depth y and height z has its vertical
// projection at panel (x, kGround - z) and its horizontal projection at (x, kGround + y).
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "delgraph/canvas.h"
#include "delgraph/context.h"
#include "plates/elements.h"

namespace plates {

struct Vec3 {
    double x = 0, depth = 0, height = 0;
};

// a·x + b·depth + c·height = d.
struct Plane {
    int kind = 0;  // PlaneKind 1..8
    std::array<double, 4> equation{};
    int colour = 0;

    // An oblique plane whose traces leave the ground line at x0: its vertical trace rises
    // `riseV` units per unit of x, its horizontal trace falls `fallH` (depth per unit of x);
    // negative values lean to the left.
    static Plane oblique(double x0, double riseV, double fallH, int colour);
    // Parallel to the ground line, its traces `height` above it and `depth` below it.
    static Plane parallelToGround(double height, double depth, int colour);
    // Vertically projecting: stands square to V on its vertical trace, which leaves the ground
    // line at x0 rising `riseV` per unit of x.
    static Plane verticallyProjecting(double x0, double riseV, int colour);
    // Horizontally projecting: stands square to H on its horizontal trace, which leaves the
    // ground line at x0 falling `fallH` per unit of x.
    static Plane horizontallyProjecting(double x0, double fallH, int colour);
    static Plane horizontal(double height, int colour);
    static Plane frontal(double depth, int colour);
    static Plane profile(double x, int colour);
    // Through the ground line and the point of space `a`.
    static Plane throughGroundLine(Vec3 a, int colour);

    double valueAt(Vec3 p) const;  // a·x + b·depth + c·height - d: 0 on the plane
};

// What a teacher gives for a plane, as given: the values its kind needs, or its equation. A
// value not given is left empty, so that writing the values back gives what was read.
struct PlaneValues {
    int kind = 0;                           // PlaneKind 1..8
    std::optional<double> x0;               // where its traces meet the ground line
    std::optional<double> verticalAngle;    // α, degrees: the vertical trace along (cos α, 0, sin α)
    std::optional<double> horizontalAngle;  // β, degrees: the horizontal trace along (cos β, sin β, 0)
    std::optional<double> height;           // cota
    std::optional<double> depth;            // alejamiento
    std::optional<double> angle;            // θ of a plane through the ground line, from the front of H
    std::optional<std::array<double, 3>> point;     // a point of a plane through the ground line
    std::optional<std::array<double, 4>> equation;  // a·x + b·depth + c·height = d

    bool operator==(const PlaneValues &) const = default;
};

struct Line3 {
    Vec3 point, direction;
};

// Where two planes meet, computed from their equations; none for parallel planes.
std::optional<Line3> Intersection(const Plane &p, const Plane &q);
// The class 1..10 of a line, as the catalogue numbers them (10: no line).
int LineClass(const std::optional<Line3> &line);

enum class Role { Trace, Point, Projector, Projection, Auxiliary, Arc, Label, Caption, Region3d, Line3d };
enum class On { None, V, H, Profile };

struct ModelPen {
    int style = 0;  // 0 solid, 2 dotted
    int width = 1;
    delgraph::PenMode mode = delgraph::PenMode::Copy;
};

struct Fill {
    int pattern = 1;  // 1 solid
    int colour = 0;
};

struct Element {
    Role role = Role::Auxiliary;
    QString plane;     // "P" or "Q": the plane a trace or region belongs to
    On on = On::None;  // the projection plane of a trace or projection
    QString name;      // a point's name, the line a projection shows ("i")
    QString text;      // a label's or caption line's text
    // A caption line's whole caption, its lines joined by newlines, and the line's place in it:
    // a translation takes the caption as one text, for its lines to break where its language
    // needs.
    QString caption;
    // A caption composed of a form and its arguments (the planes' kinds): each translated in
    // context "Caption", the form's %1, %2... replaced by them.
    QStringList captionArgs;
    int line = 0;
    QList<WPoint> points;  // world units, as drawn
    QList<Vec3> space;     // the points of space they stand for, where there are
    int colour = 0;
    ModelPen pen;
    std::optional<Fill> fill;  // regions
    int radius = 0;            // arcs: centre is points[0]
    int fromDeg = 270, toDeg = 360;
    QList<int> names;  // labels: the elements they name
};

// A step's sentence as a translation makes it: a Spanish form, with %1, %2... for `args`, each
// of them translated in `argContext` in turn (a plane's letter is notation and stays as it is).
struct Sentence {
    QString form;
    QStringList args;
    const char *argContext = "Steps";

    Sentence(const char *spanish = "") : form(QString::fromUtf8(spanish)) {}
    Sentence(const char *spanish, QStringList arguments, const char *context = "Steps")
        : form(QString::fromUtf8(spanish)), args(std::move(arguments)), argContext(context)
    {
    }
    QString spanish() const;
    // In the language set at the time.
    QString translated() const;
};

struct Step {
    QString text;  // in Spanish: the model's own text, as its file writes it
    QList<int> adds;
    bool stepOnly = false;
    Sentence sentence;
    QStringList names;  // the points and lines its sentence cites, each labelled by this step
};

// A profile view: the profile projection plane x = `x`, drawn turned about its line through
// the ground line. A point of space at depth y and height z shows at panel
// (x + depthSign·y, kGround - z).
struct ProfileView {
    double x = 0;
    int depthSign = 1;
};

struct PlateModel {
    int code = 0;
    Plane P, Q;
    // What the plate was computed from and what was found: the planes' values as given, the
    // line's class and every class that holds (none for the same plane), and whether the plate
    // can be read as drawn, with why not.
    PlaneValues valuesP, valuesQ;
    QString title;
    int lineClass = 0;
    QList<int> classes;
    bool readable = true;
    QString unreadable;
    QList<Plane> auxiliaryPlanes;
    std::optional<ProfileView> profile;
    QList<Element> elements;
    QList<Step> steps;

    // The steps that build the plate as the window draws it: those before the first step shown
    // only when stepping.
    int plateSteps() const;

    // The model of the plate as the window draws it: without the steps shown only when stepping
    // and their elements (labels' names and steps' indices follow the elements kept).
    PlateModel wholePlate() const;
    // The model as drawn when stepping up to step `upToStep` (steps 1..upToStep, those shown
    // only when stepping among them), labels' names and steps' indices following.
    PlateModel atStep(int upToStep) const;
};

// A step's sentence in the language set at the time.
QString StepSentence(const Step &step);
// A caption line in the language set at the time.
QString CaptionLine(const Element &e);
// The caption lines the plate shows up to step `upToStep` (the whole plate without one), in
// order, as RenderModel draws them.
QStringList CaptionLines(const PlateModel &model, int upToStep = -1);
// The model with its caption lines and step sentences in the language set at the time, as the
// plate shows them; its caption lines are final texts, drawn as they stand in any language.
PlateModel Translated(const PlateModel &model);

// The dashes of a hidden line from a to b (world units): dashes kDashLength long, kDashGap apart,
// in step with the line's place on the sheet, not with where the piece starts, so that two
// hidden pieces on one line of the sheet dash alike and read as one dashed line.
inline constexpr double kDashLength = 6, kDashGap = 4;
QList<std::pair<QPointF, QPointF>> DashesAlong(QPointF a, QPointF b);
// Draws those dashes with the pen in force, in one call to the canvas.
void DrawDashes(delgraph::DrawingContext &dc, QPointF a, QPointF b);

// Draws the model's elements in order (up to and including step `upToStep` when given: the
// elements of steps 1..upToStep), each with its own colour, pen, fill and font; caption lines go
// to the context's caption lines. Without a step it draws the whole plate, which leaves out the
// elements of the steps shown only when stepping. Without `view3d` the regions and line of the
// fixed 3-D view are left out, for the live view to draw its own.
void RenderModel(delgraph::DrawingContext &dc, const PlateModel &model, int upToStep = -1,
                 bool view3d = true);


}  // namespace plates
