// World windows: window table, the world-to-pixel mapping and world-coordinate drawing.
#include "delgraph/worldwin.h"

#include <array>
#include <cmath>
#include <numbers>

#include "delgraph/context.h"

namespace delgraph {

namespace {

// Nearest integer, halves to the even neighbour.
double roundEven(double v)
{
    // std::nearbyint rounds in the current floating-point mode, so halves go to the even neighbour
    // only while the default round-to-nearest mode is in force.
    return std::nearbyint(v);
}

}  // namespace

void DrawingContext::SetDrawingExtent(std::int32_t maxX, std::int32_t maxY)
{
    m_extentX = maxX;
    m_extentY = maxY;
}

void DrawingContext::DefineWorldWindow(std::uint8_t window, double leftX, double bottomY, double rightX,
                                       double topY)
{
    // Window numbers outside 1 to 5 are ignored and leave the table as it was.
    if (window < 1 || window > 5) return;
    m_windows[window] = Window{leftX, bottomY, rightX, topY};
}

void DrawingContext::SelectWorldWindow(std::uint8_t window)
{
    // The scale is taken from the drawing extent at the moment of selection: a later
    // SetDrawingExtent takes effect only when a window is selected again.
    if (window < 1 || window > 5) return;
    m_window = window;
    const Window &w = m_windows[window];
    const double width = std::fabs(w.rightX - w.leftX + 1);
    const double height = std::fabs(w.topY - w.bottomY + 1);
    // Example: left 0, right 99 and extent 639 give a width of 100 and a scale of 640 / 100 = 6.4
    // pixels per unit.
    m_scaleX = (double(m_extentX) + 1) / width;
    m_scaleY = (double(m_extentY) + 1) / height;
    m_originX = w.leftX;
    m_originY = w.topY;
}

std::int32_t DrawingContext::WorldX(double x) const
{
    // Because of fabs, a point left of the window's left edge maps to a positive pixel, mirrored,
    // not a negative one; with scale 6.4, x = 10 gives 64.
    return std::int32_t(std::fabs(roundEven((x - m_originX) * m_scaleX)));
}

std::int32_t DrawingContext::WorldY(double y) const
{
    // Y is measured downward from the window's top: top 99, scale 4.8 and y = 0 give 475.2,
    // rounded to 475.
    return std::int32_t(std::fabs(roundEven((m_originY - y) * m_scaleY)));
}

double DegToRad(double degrees)
{
    return double(static_cast<long double>(degrees) * std::numbers::pi_v<long double> / 180.0L);
}

void DrawingContext::WorldLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, int colour)
{
    SetDrawColor(colour);
    DrawLine(WorldX(x1), WorldY(y1), WorldX(x2), WorldY(y2));
}

void DrawingContext::WorldText(std::int32_t x, std::int32_t y, const QString &text)
{
    SetTextFont(0, 0, 12);
    SetBrushKind(1);
    WriteText(WorldX(x), WorldY(y), text.left(255));
}

void DrawingContext::DottedArc(std::int32_t cx, std::int32_t cy, std::int32_t radius, std::int32_t startAngle,
                               std::int32_t endAngle, int colour)
{
    // The radius goes through the same mapping as a point, so the origin is subtracted from it;
    // the centre cx, cy is used as a pixel position as it stands.
    const std::int32_t rx = WorldX(radius);
    const std::int32_t ry = WorldY(radius);
    SetDrawColor(colour);
    // One pixel per whole degree, both ends included, and none if startAngle exceeds endAngle; the
    // 64-bit counter lets endAngle be the largest 32-bit value without the loop wrapping. Adding
    // 90 degrees puts angle 0 at (cx + rx, cy) and angle 90 at (cx, cy − ry), above the centre on
    // screen.
    for (std::int64_t a = startAngle; a <= endAngle; ++a) {
        const double t = DegToRad(double(a + 90));
        PlotPixel(cx + std::int32_t(roundEven(rx * std::sin(t))),
                  cy + std::int32_t(roundEven(ry * std::cos(t))), colour);
    }
}

}  // namespace delgraph
