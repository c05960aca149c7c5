// The plane buttons' pictures, described once: the artwork tool rasterises them into the
// checked-in bitmaps and the buttons paint them as vectors at any other size.
#pragma once

#include <QColor>
#include <QRectF>
#include <QStringView>
#include <vector>

class QPainter;

namespace buttons {

// A picture's size in bitmap pixels (the units of everything below).
constexpr int kGlyphWidth = 28;
constexpr int kGlyphHeight = 24;
// The bitmaps show their bottom-left pixel's colour as transparent, so the background must be
// a colour nothing else in a picture uses.
inline const QColor kGlyphBackground(236, 233, 216);
inline const QColor kGlyphGround(0, 128, 128);  // teal
inline const QColor kGlyphTrace(255, 0, 0);

// Ground line across the middle, one pixel high, with its end marks hanging below.
constexpr int kGlyphGroundY = 12;
constexpr int kGlyphGroundLeft = 2;
constexpr int kGlyphGroundRight = 25;
constexpr int kGlyphMarkLeftX = 3;
constexpr int kGlyphMarkRightX = 24;
constexpr int kGlyphMarkLength = 3;

// A trace two pixels thick from the pixel (x0, y0) to the pixel (x1, y1): every pixel of the
// Bresenham line between them gets its neighbour across the line's direction (the one to the
// right of a steep trace, the one below a shallow one).
struct GlyphTrace {
    int x0, y0, x1, y1;
    bool steep() const;
};

struct ButtonGlyph {
    const char *name;  // the bitmap's base name, e.g. "obl"
    std::vector<GlyphTrace> traces;
};

// The eight plane kinds: obl, par, proyv, proyh, hor, fro, per, plt.
const std::vector<ButtonGlyph> &ButtonGlyphs();
// The picture of that base name, or null.
const ButtonGlyph *FindButtonGlyph(QStringView name);

// Paints the picture's ground line, marks and traces (not its background) as filled vector
// shapes into `target`, which stands for the kGlyphWidth x kGlyphHeight pixels; each shape
// covers the pixels the bitmap gives it. Antialiasing is left to the painter's hints.
void PaintButtonGlyph(QPainter &p, const QRectF &target, const ButtonGlyph &glyph);

}  // namespace buttons
