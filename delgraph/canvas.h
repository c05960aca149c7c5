// The drawing surface that the palette layer draws on: a pen, a brush and a font, and the
// primitive operations of a classic device canvas (MoveTo, LineTo, Ellipse, Polygon, FillRect,
// Pixels, TextOut, Refresh, plus Draw for a whole picture). Two implementations: a painter
// canvas over any QPaintDevice and a recording canvas for tests.
#pragma once

#include <QImage>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QString>
#include <cstdint>

namespace delgraph {

// A colour value: red in the low byte, then green, then blue, top byte 0.
using ColorValue = std::uint32_t;

constexpr ColorValue Rgb(int red, int green, int blue)
{
    return ColorValue(red & 0xFF) | ColorValue(green & 0xFF) << 8 | ColorValue(blue & 0xFF) << 16;
}
constexpr int RedOf(ColorValue c)
{
    return int(c & 0xFF);
}
constexpr int GreenOf(ColorValue c)
{
    return int(c >> 8 & 0xFF);
}
constexpr int BlueOf(ColorValue c)
{
    return int(c >> 16 & 0xFF);
}

enum class PenStyle : int { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };

// The sixteen raster modes, numbered as the drawing layer numbers them.
enum class PenMode : int {
    Black,
    White,
    Nop,
    Not,
    Copy,
    NotCopy,
    MergePenNot,
    MaskPenNot,
    MergeNotPen,
    MaskNotPen,
    Merge,
    NotMerge,
    Mask,
    NotMask,
    Xor,
    NotXor
};

enum class BrushStyle : int { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

struct Pen {
    ColorValue color = Rgb(0, 0, 0);
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
    int width = 1;
    bool operator==(const Pen &) const = default;
};

struct Brush {
    ColorValue color = Rgb(255, 255, 255);
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush &) const = default;
};

struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    int size = 8;     // points, at 96 dots per inch
    int charset = 1;  // the platform's default character set
    ColorValue color = Rgb(0, 0, 0);
    bool operator==(const Font &) const = default;
};

// Edges of a rectangle; the right and bottom edges are outside it.
struct Edges {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Edges &) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    Pen pen;
    Brush brush;
    Font font;

    QPoint penPos() const { return m_penPos; }
    virtual void MoveTo(int x, int y) { m_penPos = QPoint(x, y); }
    // A line from the pen position up to, but not including, (x, y), which becomes the pen position.
    virtual void LineTo(int x, int y) = 0;
    // Separate lines, each drawn as MoveTo to its first point and LineTo its second would draw
    // it, in order; the pen position ends at the last one's end. A canvas may draw them in one
    // go where that lights the same pixels.
    virtual void Lines(const QList<QLine> &lines)
    {
        for (const QLine &line : lines) {
            MoveTo(line.x1(), line.y1());
            LineTo(line.x2(), line.y2());
        }
    }
    // The ellipse inside the box; its right and bottom edges are outside it.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // A closed polygon: its inside filled with the brush, its border drawn with the pen.
    virtual void Polygon(const QList<QPoint> &points) = 0;
    // Fills the rectangle with the brush alone.
    virtual void FillRect(const Edges &rect) = 0;
    virtual void SetPixel(int x, int y, ColorValue color) = 0;
    // Text in the font, its top-left corner at (x, y); with a solid brush on a box of brush colour.
    virtual void TextOut(int x, int y, const QString &text) = 0;
    // Lets go of pen, brush and font so that they are taken afresh at the next drawing.
    virtual void Refresh() = 0;
    // Copies a picture with its top-left corner at (x, y).
    virtual void Draw(int x, int y, const QImage &picture) = 0;

protected:
    QPoint m_penPos;
};

}  // namespace delgraph
