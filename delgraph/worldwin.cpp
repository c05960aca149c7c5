// World windows: window table, the world-to-pixel mapping and world-coordinate drawing.
#include "delgraph/worldwin.h"

#include <array>
#include <cmath>
#include <numbers>

#include "delgraph/delgraph.h"

namespace delgraph {

namespace {

struct Window {
    double leftX = 0, bottomY = 0, rightX = 0, topY = 0;
};

std::array<Window, 6> windows;  // 1 to 5; slot 0 is the all-zero window before any selection
std::uint8_t current = 0;
std::int32_t extentX = 0, extentY = 0;
// The mapping as the last selection left it: redefining the current window moves nothing
// until it is selected again.
double originX = 0, originY = 0;
double scaleX = 0, scaleY = 0;

// Nearest integer, halves to the even neighbour.
double roundEven(double v)
{
    return std::nearbyint(v);
}

}  // namespace

void SetDrawingExtent(std::int32_t maxX, std::int32_t maxY)
{
    extentX = maxX;
    extentY = maxY;
}

void DefineWorldWindow(std::uint8_t window, double leftX, double bottomY, double rightX, double topY)
{
    if (window < 1 || window > 5) return;
    windows[window] = Window{leftX, bottomY, rightX, topY};
}

void SelectWorldWindow(std::uint8_t window)
{
    if (window < 1 || window > 5) return;
    current = window;
    const Window &w = windows[window];
    const double width = std::fabs(w.rightX - w.leftX + 1);
    const double height = std::fabs(w.topY - w.bottomY + 1);
    scaleX = (double(extentX) + 1) / width;
    scaleY = (double(extentY) + 1) / height;
    originX = w.leftX;
    originY = w.topY;
}

std::int32_t WorldX(double x)
{
    return std::int32_t(std::fabs(roundEven((x - originX) * scaleX)));
}

std::int32_t WorldY(double y)
{
    return std::int32_t(std::fabs(roundEven((originY - y) * scaleY)));
}

double DegToRad(double degrees)
{
    return double(static_cast<long double>(degrees) * std::numbers::pi_v<long double> / 180.0L);
}

void WorldLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, int colour)
{
    SetDrawColor(colour);
    DrawLine(WorldX(x1), WorldY(y1), WorldX(x2), WorldY(y2));
}

void WorldText(std::int32_t x, std::int32_t y, const QString &text)
{
    SetTextFont(0, 0, 12);
    SetBrushKind(1);
    WriteText(WorldX(x), WorldY(y), text.left(255));
}

void DottedArc(std::int32_t cx, std::int32_t cy, std::int32_t radius, std::int32_t startAngle,
               std::int32_t endAngle, int colour)
{
    const std::int32_t rx = WorldX(radius);
    const std::int32_t ry = WorldY(radius);
    SetDrawColor(colour);
    for (std::int64_t a = startAngle; a <= endAngle; ++a) {
        const double t = DegToRad(double(a + 90));
        PlotPixel(cx + std::int32_t(roundEven(rx * std::sin(t))),
                  cy + std::int32_t(roundEven(ry * std::cos(t))), colour);
    }
}

int CurrentWorldWindow()
{
    return current;
}
double WorldScaleX()
{
    return scaleX;
}
double WorldScaleY()
{
    return scaleY;
}

}  // namespace delgraph
