// Plate elements over the palette layer and world window 2.
#include "plates/elements.h"

#include <cmath>

#include "delgraph/delgraph.h"
#include "delgraph/worldwin.h"

namespace plates {

using namespace delgraph;

void SetPen(int colour, int style, int width)
{
    SetDrawColor(colour);
    SetLineKind(std::uint8_t(style), 0, std::uint16_t(width));
}

void Region(int colour, std::initializer_list<WPoint> corners)
{
    SetFillPattern(1, colour);
    SetDrawColor(colour);
    PointBlock block{};
    int n = 0;
    for (const WPoint &c : corners) block[size_t(n++)] = {WorldX(c.x), WorldY(c.y)};
    block[size_t(n)] = block[size_t(n - 1)];
    DrawPolygon(std::uint16_t(n + 1), block);
}

void SpaceLine(WPoint a, WPoint b, WPoint thinA, WPoint thinB)
{
    SetPen(kLineWhite, 0, 3);
    WorldLine(a.x, a.y, b.x, b.y, kLineWhite);
    SetPen(kYellow, 0, 1);
    WorldLine(thinA.x, thinA.y, thinB.x, thinB.y, kYellow);
}

void Trace(int colour, WPoint a, WPoint b)
{
    SetPen(colour, 0, 3);
    WorldLine(a.x, a.y, b.x, b.y, colour);
}

void Projection(WPoint a, WPoint b)
{
    SetPen(kLineWhite, 0, 3);
    WorldLine(a.x, a.y, b.x, b.y, kLineWhite);
}

void AuxLine(WPoint a, WPoint b, int colour, int style, int width)
{
    SetPen(colour, style, width);
    WorldLine(a.x, a.y, b.x, b.y, colour);
}

void PointMark(WPoint p)
{
    DrawCircle(WorldX(p.x), WorldY(p.y), std::uint16_t(WorldX(2)));
}

void PointMarks(std::initializer_list<WPoint> points)
{
    SetPen(kYellow, 0, 1);
    for (const WPoint &p : points) PointMark(p);
}

void Projector(WPoint a, WPoint b)
{
    SetPen(kYellow, 2, 1);
    WorldLine(a.x, a.y, b.x, b.y, kYellow);
}

void Arc(WPoint centre, int radius, int colour)
{
    DottedArc(WorldX(centre.x), WorldY(centre.y), radius, 270, 360, colour);
}

void TextPen()
{
    SetPen(kText, 0, 1);
}

void Label(WPoint at, const QString &text)
{
    WorldText(at.x, at.y, text);
}

namespace {
QStringList captionLines;
}  // namespace

void Caption(WPoint first, std::initializer_list<QString> lines, int step)
{
    int y = first.y;
    for (const QString &line : lines) {
        WorldText(first.x, y, line);
        captionLines.append(line);
        y += step;
    }
}

QStringList LastCaptionLines()
{
    return captionLines;
}

void ClearCaptionLines()
{
    captionLines.clear();
}

WPoint Meet(WPoint a, WPoint b, WPoint c, WPoint d)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / (rx * sy - ry * sx);
    return {int(std::lround(a.x + t * rx)), int(std::lround(a.y + t * ry))};
}

WPoint SpacePoint(double x, double depth, double height)
{
    // The panel: x from 13 over 207 units; 141 units of height above the ground line and 158
    // of depth below it.
    constexpr double kLeft = 13, kWidth = 207, kHeight = kGround - 46, kDepth = 345 - kGround;
    const double s = (x - kLeft) / kWidth, t = depth / kDepth;
    // Between the horizontal plane's corners (246, 256), (461, 214), (381, 402) and (606, 264).
    const double footX = 246 + 215 * s + 135 * t + 10 * s * t;
    const double footY = 256 - 42 * s + 146 * t - 96 * s * t;
    // The panel's full height reaches the vertical plane's top edge at y 50.
    const double scale = (206 - 42 * s) / kHeight * (1 + 0.2 * t);
    return {int(std::lround(footX)), int(std::lround(footY - height * scale))};
}

}  // namespace plates
