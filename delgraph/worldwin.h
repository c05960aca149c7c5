// Numbered world windows that map plate coordinates to pixels, and the line, text and
// dotted-arc routines that draw in world coordinates on top of the palette layer.
#pragma once

#include <QString>
#include <cstdint>

namespace delgraph {

// Hands over the drawing area's largest x and y; read at the next SelectWorldWindow.
void SetDrawingExtent(std::int32_t maxX, std::int32_t maxY);
void DefineWorldWindow(std::uint8_t window, double leftX, double bottomY, double rightX, double topY);
void SelectWorldWindow(std::uint8_t window);
std::int32_t WorldX(double x);
std::int32_t WorldY(double y);
double DegToRad(double degrees);
void WorldLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, int colour);
void WorldText(std::int32_t x, std::int32_t y, const QString &text);
// Centre in pixels, radius in world units; one pixel per whole degree from start to end.
void DottedArc(std::int32_t cx, std::int32_t cy, std::int32_t radius, std::int32_t startAngle,
               std::int32_t endAngle, int colour);

// Read-only views of the module state.
int CurrentWorldWindow();
double WorldScaleX();
double WorldScaleY();

}  // namespace delgraph
