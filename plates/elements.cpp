// Plate elements over the palette layer and world window 2.
#include "plates/elements.h"

#include <cmath>

#include "delgraph/context.h"

namespace plates {

using namespace delgraph;

void SetPen(delgraph::DrawingContext &dc, int colour, int style, int width)
{
    dc.SetDrawColor(colour);
    dc.SetLineKind(std::uint8_t(style), 0, std::uint16_t(width));
}

void Region(delgraph::DrawingContext &dc, int colour, std::initializer_list<WPoint> corners)
{
    dc.SetFillPattern(1, colour);
    dc.SetDrawColor(colour);
    PointBlock block{};
    int n = 0;
    for (const WPoint &c : corners) block[size_t(n++)] = {dc.WorldX(c.x), dc.WorldY(c.y)};
    block[size_t(n)] = block[size_t(n - 1)];
    dc.DrawPolygon(std::uint16_t(n + 1), block);
}

void SpaceLine(delgraph::DrawingContext &dc, WPoint a, WPoint b, WPoint thinA, WPoint thinB)
{
    SetPen(dc, kLineWhite, 0, 3);
    dc.WorldLine(a.x, a.y, b.x, b.y, kLineWhite);
    SetPen(dc, kYellow, 0, 1);
    dc.WorldLine(thinA.x, thinA.y, thinB.x, thinB.y, kYellow);
}

void Trace(delgraph::DrawingContext &dc, int colour, WPoint a, WPoint b)
{
    SetPen(dc, colour, 0, 3);
    dc.WorldLine(a.x, a.y, b.x, b.y, colour);
}

void Projection(delgraph::DrawingContext &dc, WPoint a, WPoint b)
{
    SetPen(dc, kLineWhite, 0, 3);
    dc.WorldLine(a.x, a.y, b.x, b.y, kLineWhite);
}

void AuxLine(delgraph::DrawingContext &dc, WPoint a, WPoint b, int colour, int style, int width)
{
    SetPen(dc, colour, style, width);
    dc.WorldLine(a.x, a.y, b.x, b.y, colour);
}

void PointMark(delgraph::DrawingContext &dc, WPoint p)
{
    dc.DrawCircle(dc.WorldX(p.x), dc.WorldY(p.y), std::uint16_t(dc.WorldX(2)));
}

void PointMarks(delgraph::DrawingContext &dc, std::initializer_list<WPoint> points)
{
    SetPen(dc, kYellow, 0, 1);
    for (const WPoint &p : points) PointMark(dc, p);
}

void Projector(delgraph::DrawingContext &dc, WPoint a, WPoint b)
{
    SetPen(dc, kYellow, 2, 1);
    dc.WorldLine(a.x, a.y, b.x, b.y, kYellow);
}

void Arc(delgraph::DrawingContext &dc, WPoint centre, int radius, int colour)
{
    dc.DottedArc(dc.WorldX(centre.x), dc.WorldY(centre.y), radius, 270, 360, colour);
}

void TextPen(delgraph::DrawingContext &dc)
{
    SetPen(dc, kText, 0, 1);
}

void Label(delgraph::DrawingContext &dc, WPoint at, const QString &text)
{
    dc.WorldText(at.x, at.y, text);
}

void Caption(delgraph::DrawingContext &dc, WPoint first, std::initializer_list<QString> lines, int step)
{
    int y = first.y;
    for (const QString &line : lines) {
        dc.WorldText(first.x, y, line);
        dc.addCaptionLine(line);
        y += step;
    }
}

WPoint Meet(WPoint a, WPoint b, WPoint c, WPoint d)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / (rx * sy - ry * sx);
    return {int(std::lround(a.x + t * rx)), int(std::lround(a.y + t * ry))};
}

}  // namespace plates
