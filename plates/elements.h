// The elements that plates are made of, in world coordinates of window 2: plane regions, the
// intersection line of the 3-D view, traces, projections of the intersection line, auxiliary
// lines, point marks, projectors, dotted arcs, labels and caption lines.
//
// Each helper sets only what its element sets and leaves the pen, brush and font as it leaves
// them: a point mark takes the pen as it stands, a line leaves the pen in its own colour.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

#include "delgraph/context.h"
#include "delgraph/picture.h"

namespace plates {

// World y of the ground line of the 2-D panel.
inline constexpr int kGround = picture::kGroundY;

struct WPoint {
    int x = 0, y = 0;
};

// Palette roles.
enum Palette : int {
    kConstruction1 = 1,  // near-white construction lines and arcs
    kLightBlue = 9,
    kPlaneGreen = 10,
    kLightCyan = 11,
    kPlaneRed = 12,
    kLineWhite = 13,  // the intersection line
    kYellow = 14,     // thin line over it, point marks, projectors
    kAuxGrey = 7,     // auxiliary lines
    kText = 15,
};

// SetDrawColor and SetLineKind(style, copy, width) in one: style 0 solid, 2 dotted.
void SetPen(delgraph::DrawingContext &dc, int colour, int style, int width);

// Where the line through a and b crosses the line through c and d, on the screen: for instance
// the corner at which a region's outline turns onto an edge of the region in front of it.
WPoint Meet(WPoint a, WPoint b, WPoint c, WPoint d);

// A filled region outlined in its own colour: its corners in order, the last one repeated.
void Region(delgraph::DrawingContext &dc, int colour, std::initializer_list<WPoint> corners);
// The intersection line of the 3-D view: a wide near-white line, then a thin yellow one on it.
void SpaceLine(delgraph::DrawingContext &dc, WPoint a, WPoint b, WPoint thinA, WPoint thinB);
// A trace of a plane: solid, width 3, in the plane's colour.
void Trace(delgraph::DrawingContext &dc, int colour, WPoint a, WPoint b);
// A projection of the intersection line: near-white, solid, width 3.
void Projection(delgraph::DrawingContext &dc, WPoint a, WPoint b);
// A construction line: thin and solid in grey unless told otherwise.
void AuxLine(delgraph::DrawingContext &dc, WPoint a, WPoint b, int colour = kAuxGrey, int style = 0,
             int width = 1);
// A point mark: a circle of radius 2 in the pen as it stands.
void PointMark(delgraph::DrawingContext &dc, WPoint p);
// Point marks in the usual yellow, solid, thin pen.
void PointMarks(delgraph::DrawingContext &dc, std::initializer_list<WPoint> points);
// A projector: yellow, dotted, thin, perpendicular to the ground line.
void Projector(delgraph::DrawingContext &dc, WPoint a, WPoint b);
// A quarter circle of single pixels from straight below the centre to straight right of it.
void Arc(delgraph::DrawingContext &dc, WPoint centre, int radius, int colour);
// Texts take the pen colour: TextPen sets white before a plate's first text, and leaves the
// pen thin and solid, so that the next plate's region outlines come out thin.
void TextPen(delgraph::DrawingContext &dc);
void Label(delgraph::DrawingContext &dc, WPoint at, const QString &text);
// Caption lines, one under the other, from `first` down in steps of `step`; they go to the
// context's caption lines too: what a reader of the plate is told besides its pixels.
void Caption(delgraph::DrawingContext &dc, WPoint first, std::initializer_list<QString> lines, int step = 20);

}  // namespace plates
