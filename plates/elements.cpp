// Plate elements over the palette layer and world window 2.
#include "plates/elements.h"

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

}  // namespace plates
