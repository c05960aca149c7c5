// Reading a plate as data: its construction model's elements as regions, lines, point marks,
// dotted arcs and texts in world coordinates, each with its palette index, pen and role. The
// geometric questions a teacher asks of a plate (is this trace at 45 degrees, does V lie on both
// traces, is this point straight above that one) are small functions over them.
#pragma once

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <optional>

#include "delgraph/context.h"
#include "delgraph/recordingcanvas.h"
#include "plates/model.h"

namespace platecheck {

struct Line {
    int palette = -1;
    int style = 0;  // 0 solid, 2 dotted
    int width = 1;
    QPointF a, b;   // world coordinates
    int order = 0;  // the element's index: its place in paint order
    plates::Role role = plates::Role::Auxiliary;
    QString plane{};  // of a trace
    plates::On on = plates::On::None;
};

struct Region {
    int palette = -1;
    QList<QPointF> points;  // as passed, the repeated last corner included
    int order = 0;
    int outlineStyle = 0;
    int outlineWidth = 1;
};

struct Mark {
    int palette = -1;
    QPointF centre;  // world
    QString name;
    int style = 0, width = 1;
    int order = 0;
};

struct Arc {
    int palette = -1;
    QPointF centre;     // world
    double radius = 0;  // world units along x
    int sweep = 0;      // degrees
    int order = 0;
};

struct Text {
    int palette = -1;
    QString text;
    QPointF at;    // world
    QPoint pixel;  // pixel top-left corner at 1x, where the renderer puts `at`
    bool caption = false;
    QList<int> names;  // the elements a label names
    int order = 0;
};

struct PlateDrawing {
    QList<plates::Element> elements;
    QList<Region> regions;
    QList<Line> lines;  // every line that is not a region's outline
    QList<Mark> marks;
    QList<Arc> arcs;
    QList<Text> texts;

    QStringList captions() const;
    QStringList labels() const;
    QList<int> markPalettes() const;
    // Lines of one palette (and width, if given), in drawing order.
    QList<Line> linesOf(int palette, int width = -1) const;
    // The 2-D panel's lines of width 3: traces and projections of i.
    QList<Line> wideLinesInPanel() const;
    std::optional<Text> label(const QString &text) const;
    bool empty() const { return elements.isEmpty(); }
};

// The 36 plate codes, smaller code first.
QList<int> PlateCodes();
int MirrorOf(int code);

// A model's elements sorted by what they draw.
PlateDrawing FromModel(const plates::PlateModel &model);
// The model of a pair code's plate; empty for a code without a plate.
PlateDrawing ReadPlate(int code);
// What DrawPlate sends to a canvas for a pair code; the line's name and definition go to
// `labels`.
QList<delgraph::DrawOp> RecordPlate(int code, delgraph::CaptionLabels *labels = nullptr);
// The paint box after the background picture and the plate, as the window shows it; when
// `before` is a pair code, that plate and the picture are drawn first.
QImage RenderPlate(int code, int before = 0);

// Geometry, in world units; angles in degrees, measured from the ground line.
double AngleToGround(const Line &line);  // 0 to 180, counter-clockwise as seen
bool ParallelToGround(const Line &line, double tolerance = 1.5);
bool PerpendicularToGround(const Line &line, double tolerance = 1.5);
bool AtAngle(const Line &line, double degrees, double tolerance = 2.0);
double Distance(QPointF p, QPointF q);
double DistanceToLine(QPointF p, const Line &line);  // to the segment
bool OnLine(QPointF p, const Line &line, double tolerance = 2.0);
bool Near(QPointF p, QPointF q, double tolerance = 2.0);
// Where the two lines (taken as infinite) cross.
std::optional<QPointF> Crossing(const Line &l1, const Line &l2);
// `over` lies along `under` (both ends within tolerance of it).
bool LiesOn(const Line &over, const Line &under, double tolerance = 2.0);
// Units above (positive) or below (negative) the ground line.
double HeightOverGround(QPointF p);
double Length(const Line &line);

// The frame of the plates, in world coordinates.
inline const QRectF kPanel(13, 46, 207, 299);
inline const QRectF kCaptionBox(12, 348, 208, 72);
inline const QRectF kView3D(236, 40, 389, 370);
inline constexpr double kGroundY = 187;

bool InPanel(QPointF p, double slack = 0);
bool InView3D(QPointF p, double slack = 0);
// The world box a text covers as the canvas draws it.
QRectF TextBox(const Text &text);
// Wide panel lines (traces, projections of i) that pass through a label's box, shrunk by
// `inset` units on each side.
QList<Line> LinesThroughText(const PlateDrawing &drawing, const Text &text, double inset = 2);

// Both ends of the line in the 2-D panel (with 12 units of slack), or in the 3-D view.
bool LineInPanel(const Line &line);
bool LineInView3D(const Line &line);
// Lines of one palette (and width; -1 for any) in the 2-D panel, and those in the 3-D view.
QList<Line> PanelLines(const PlateDrawing &drawing, int palette, int width);
QList<Line> ViewLines(const PlateDrawing &drawing, int palette, int width);
// The extent of a line: smallest and largest x, top (smallest y) and bottom.
double LeftX(const Line &line);
double RightX(const Line &line);
double TopY(const Line &line);
double BottomY(const Line &line);
// The line runs from p to q, in either direction.
bool Joins(const Line &line, QPointF p, QPointF q, double tolerance = 2.5);
// Straight above or beside each other.
bool SameX(QPointF p, QPointF q, double tolerance = 1);
bool SameY(QPointF p, QPointF q, double tolerance = 1);

// A named fact about a plate: the rows of the plate tables carry lists of these.
struct Fact {
    QString what;
    std::function<bool(const PlateDrawing &)> holds;
};

// The columns every plate family's table has: code, captions, labels, markPalettes and facts.
// A family may add its own.
void AddPlateColumns();
// A copy of a model with its traces, projections of i and points moved 15 units: a plate
// broken on purpose, which the facts of its row must catch.
plates::PlateModel Broken(const plates::PlateModel &model);
// The current row's facts fail on its plate broken on purpose.
void CheckBrokenRowFails();
// Reads the current row's plate and checks its captions, labels, mark palettes and facts;
// the drawing is left in `drawing` for the family's own checks.
void CheckPlateRow(PlateDrawing *drawing);

}  // namespace platecheck

Q_DECLARE_METATYPE(QList<platecheck::Fact>)
