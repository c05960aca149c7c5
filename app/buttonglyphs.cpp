// The plane buttons' pictures and their vector painting.
#include "app/buttonglyphs.h"

#include <QPainter>
#include <QPolygonF>
#include <cstdlib>

namespace buttons {

namespace {

// Traces: the point of the ground line they leave from, how far they reach, and the rows of
// traces parallel to the ground line. A shallow trace is thickened downwards, so a falling one
// ends a row early to stay inside kTraceBottom.
constexpr int kTraceTop = 2;
constexpr int kTraceBottom = 22;
constexpr int kFallingEndY = kTraceBottom - 1;
constexpr int kTraceRight = 25;
constexpr int kObliqueOriginX = 5;
constexpr int kProjectingOriginX = 8;
constexpr int kPerpendicularX = 13;
constexpr int kParallelAboveY = 5;
constexpr int kParallelBelowY = 18;
constexpr int kParallelLeft = 3;
constexpr int kParallelRight = 24;
constexpr int kGroundY = kGlyphGroundY;

// Traces parallel to the ground line occupy rows y and y + 1.
constexpr GlyphTrace parallel(int y)
{
    return {kParallelLeft, y, kParallelRight, y};
}

}  // namespace

bool GlyphTrace::steep() const
{
    return std::abs(y1 - y0) > std::abs(x1 - x0);
}

const std::vector<ButtonGlyph> &ButtonGlyphs()
{
    static const std::vector<ButtonGlyph> glyphs{
        // Oblique plane: both traces leave one point near the left end.
        {"obl",
         {{kObliqueOriginX, kGroundY - 1, kTraceRight, kTraceTop},
          {kObliqueOriginX, kGroundY, kTraceRight, kFallingEndY}}},
        // Plane parallel to the ground line: one trace above, one below.
        {"par", {parallel(kParallelAboveY), parallel(kParallelBelowY)}},
        // Plane perpendicular to the vertical plane: horizontal trace perpendicular to the
        // ground line, vertical trace oblique.
        {"proyv",
         {{kProjectingOriginX, kGroundY, kProjectingOriginX, kTraceBottom},
          {kProjectingOriginX, kGroundY - 1, kTraceRight, kTraceTop}}},
        // Plane perpendicular to the horizontal plane: vertical trace perpendicular to the
        // ground line, horizontal trace oblique.
        {"proyh",
         {{kProjectingOriginX, kTraceTop, kProjectingOriginX, kGroundY},
          {kProjectingOriginX, kGroundY, kTraceRight, kFallingEndY}}},
        // Horizontal plane: only a vertical trace, parallel, above.
        {"hor", {parallel(kParallelAboveY)}},
        // Frontal plane: only a horizontal trace, parallel, below.
        {"fro", {parallel(kParallelBelowY)}},
        // Profile plane: both traces on one perpendicular to the ground line.
        {"per", {{kPerpendicularX, kTraceTop, kPerpendicularX, kTraceBottom}}},
        // Plane through the ground line: its traces lie on it.
        {"plt", {{kGlyphGroundLeft, kGroundY - 1, kGlyphGroundRight, kGroundY - 1}}},
    };
    return glyphs;
}

const ButtonGlyph *FindButtonGlyph(QStringView name)
{
    for (const ButtonGlyph &g : ButtonGlyphs())
        if (name == QLatin1String(g.name)) return &g;
    return nullptr;
}

void PaintButtonGlyph(QPainter &p, const QRectF &target, const ButtonGlyph &glyph)
{
    p.save();
    p.translate(target.topLeft());
    p.scale(target.width() / kGlyphWidth, target.height() / kGlyphHeight);
    p.setPen(Qt::NoPen);
    // Pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1).
    const int groundLength = kGlyphGroundRight - kGlyphGroundLeft + 1;
    p.fillRect(QRectF(kGlyphGroundLeft, kGlyphGroundY, groundLength, 1), kGlyphGround);
    for (int x : {kGlyphMarkLeftX, kGlyphMarkRightX})
        p.fillRect(QRectF(x, kGlyphGroundY + 1, 1, kGlyphMarkLength), kGlyphGround);
    p.setBrush(kGlyphTrace);
    for (const GlyphTrace &t : glyph.traces) {
        // The band through the centres of the Bresenham pixels and their neighbours, reaching
        // half a pixel past the end pixels along the line: two pixels across, measured along
        // the minor axis as the bitmap thickens it.
        QPointF a(t.x0 + 0.5, t.y0 + 0.5), b(t.x1 + 0.5, t.y1 + 0.5);
        const QPointF major = t.steep() ? QPointF(0, 1) : QPointF(1, 0);
        const QPointF across = t.steep() ? QPointF(1, 0) : QPointF(0, 1);
        a += across * 0.5;
        b += across * 0.5;
        const QPointF d = b - a;
        const qreal length = t.steep() ? std::abs(d.y()) : std::abs(d.x());
        // Half a pixel along the major axis, as a step along the line.
        const QPointF reach = length > 0 ? d * (0.5 / length) : major * 0.5;
        a -= reach;
        b += reach;
        p.drawPolygon(QPolygonF{a - across, b - across, b + across, a + across});
    }
    p.restore();
}

}  // namespace buttons
