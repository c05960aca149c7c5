// Merlado artwork: draws the background picture behind the plates (the 2-D
// panel, the caption box and the two projection planes in perspective) and
// the eight plane-button pictures.
//
//   merlado-artwork OUTDIR
//
// writes OUTDIR/thepicture.bmp (666 x 425), the same without its projection
// planes as OUTDIR/thepicture-2d.bmp, and OUTDIR/buttons/{obl,par,proyv,
// proyh,hor,fro,per,plt}.bmp (28 x 24, drawn from app/buttonglyphs), all
// 24-bit BMP. The build makes it as build/tools/merlado-artwork; run it with e.g.
//
//   QT_QPA_PLATFORM=offscreen build/tools/merlado-artwork resources
//
// The checked-in files under resources/ come from this program; rerun it after
// changing anything here.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "app/buttonglyphs.h"
#include "plates/picture.h"

namespace {

// ---------------------------------------------------------------------------
// The background picture
// ---------------------------------------------------------------------------

constexpr int kPictureWidth = 666;
constexpr int kPictureHeight = 425;

// Background: a left-to-right gradient from dark green to teal.
const QColor kBackgroundLeft(0, 60, 32);
const QColor kBackgroundRight(0, 104, 108);

// The 2-D panel, where the plates draw the traces and projections in the
// dihedral system (corners inclusive).
const QPoint kPanelTopLeft = picture::ToPixel({picture::kPanelLeft, picture::kPanelTop});
const QPoint kPanelBottomRight = picture::ToPixel({picture::kPanelRight, picture::kPanelBottom});
const QColor kPanelFill(40, 124, 80);       // a sea green a little darker than (46,139,87)
const QColor kPanelOutline(144, 230, 150);  // light green
// The ground line and its end ticks, in a darker shade of the panel colour.
const QColor kPanelGround(18, 74, 46);

const QColor kCaptionFill(70, 130, 180);     // steel blue
const QColor kCaptionBorder(250, 128, 114);  // salmon

// The 3-D view: the vertical and horizontal projection planes in perspective, at the pixels
// of the plates' corners. The edge both planes share is the ground line of the 3-D view; at
// its left end the two planes stop a pixel short of it, above and below.
const QPointF kGroundEdgeLeft = picture::ToPixel(picture::kGroundEdgeLeft);
const QPointF kGroundEdgeRight = picture::ToPixel(picture::kGroundEdgeRight);

const QPointF kVerticalTopLeft =
    picture::ToPixel({picture::kGroundEdgeLeft.x(), picture::kTopEdgeY});
const QPointF kVerticalTopRight =
    picture::ToPixel({picture::kGroundEdgeRight.x(), picture::kTopEdgeY});
const QPointF kVerticalBottomRight = kGroundEdgeRight;
const QPointF kVerticalBottomLeft = kGroundEdgeLeft - QPointF(0, 1);

const QPointF kHorizontalLeft = kGroundEdgeLeft + QPointF(0, 1);
const QPointF kHorizontalBack = kGroundEdgeRight;
const QPointF kHorizontalRight = picture::ToPixel(picture::kFrontEdgeRight);
const QPointF kHorizontalFront = picture::ToPixel(picture::kFrontEdgeLeft);

// Plane shading (picture.h).
const QColor kVerticalTop(picture::kVerticalTop);
const QColor kVerticalBottom(picture::kVerticalBottom);
const QColor kHorizontalNear(picture::kHorizontalNear);
const QColor kHorizontalFar(picture::kHorizontalFar);
const QColor kPlaneOutline(picture::kPlaneOutline);
constexpr double kPlaneOutlineWidth = 1.0;
const QColor kGroundEdge(picture::kGroundEdge);
constexpr double kGroundEdgeWidth = picture::kGroundEdgeWidth;

// Discreet plane letters, out of the way of the plates.
const QColor kPlaneLetter(picture::kPlaneLetter);
constexpr int kPlaneLetterPixelSize = picture::kPlaneLetterPixelSize;
constexpr QPoint kVerticalLetterPos = picture::kVerticalLetterBaseline;
constexpr QPoint kHorizontalLetterPos = picture::kHorizontalLetterBaseline;

// Fills the inclusive rectangle [topLeft, bottomRight] with a one-pixel
// border of colour `border` and an inside of colour `fill`.
void framedBox(QPainter &p, QPoint topLeft, QPoint bottomRight, const QColor &fill,
               const QColor &border) {
    const QRect outer(topLeft, bottomRight);
    p.fillRect(outer, border);
    p.fillRect(outer.adjusted(1, 1, -1, -1), fill);
}

void drawBackground(QPainter &p) {
    QLinearGradient g(0, 0, kPictureWidth - 1, 0);
    g.setColorAt(0.0, kBackgroundLeft);
    g.setColorAt(1.0, kBackgroundRight);
    p.fillRect(QRect(0, 0, kPictureWidth, kPictureHeight), g);
}

void drawPanel(QPainter &p) {
    framedBox(p, kPanelTopLeft, kPanelBottomRight, kPanelFill, kPanelOutline);

    p.fillRect(picture::GroundBandPixels(), kPanelGround);
    // End marks: short strokes hanging under each end of the ground line.
    for (bool right : {false, true}) p.fillRect(picture::GroundTickPixels(right), kPanelGround);
}

void drawCaptionBox(QPainter &p) {
    framedBox(p, picture::kCaptionBoxPixels.topLeft(), picture::kCaptionBoxPixels.bottomRight(), kCaptionFill,
              kCaptionBorder);
}

// Fills and outlines one projection plane; the shading runs from `from` to
// `to` with the colours `c0` and `c1`.
void drawPlane(QPainter &p, const QPolygonF &corners, QPointF from, QPointF to, const QColor &c0,
               const QColor &c1) {
    QLinearGradient g(from, to);
    g.setColorAt(0.0, c0);
    g.setColorAt(1.0, c1);
    p.setPen(QPen(kPlaneOutline, kPlaneOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    // Half-pixel offset so the one-pixel outline sits on pixel centres.
    p.drawPolygon(corners.translated(0.5, 0.5));
}

void drawPlaneLetter(QPainter &p, QPoint baseline, const QString &letter) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(kPlaneLetterPixelSize);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kPlaneLetter);
    p.drawText(baseline, letter);
}

void drawProjectionPlanes(QPainter &p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const QPolygonF vertical{kVerticalTopLeft, kVerticalTopRight, kVerticalBottomRight,
                             kVerticalBottomLeft};
    drawPlane(p, vertical, QPointF(0, kVerticalTopLeft.y()), QPointF(0, kVerticalBottomLeft.y()),
              kVerticalTop, kVerticalBottom);

    const QPolygonF horizontal{kHorizontalLeft, kHorizontalBack, kHorizontalRight,
                               kHorizontalFront};
    // Shade across the plane: from the ground line towards the front corner.
    const QPointF groundMid = (kGroundEdgeLeft + kGroundEdgeRight) / 2.0;
    drawPlane(p, horizontal, groundMid, kHorizontalFront, kHorizontalNear, kHorizontalFar);

    p.setPen(QPen(kGroundEdge, kGroundEdgeWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(kGroundEdgeLeft + QPointF(0.5, 0.5), kGroundEdgeRight + QPointF(0.5, 0.5));

    drawPlaneLetter(p, kVerticalLetterPos, QStringLiteral("V"));
    drawPlaneLetter(p, kHorizontalLetterPos, QStringLiteral("H"));
    p.restore();
}

// The picture with its 3-D part, or without it: the live 3-D view paints its own projection
// planes over the second.
QImage backgroundPicture(bool withProjectionPlanes) {
    QImage img(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawBackground(p);
    drawPanel(p);
    drawCaptionBox(p);
    if (withProjectionPlanes) drawProjectionPlanes(p);
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// The plane buttons
// ---------------------------------------------------------------------------

// Rasterised from the pictures' description the buttons also paint as vectors at other sizes.
class Button {
public:
    Button() : img_(buttons::kGlyphWidth, buttons::kGlyphHeight, QImage::Format_RGB32) {
        using namespace buttons;
        img_.fill(kGlyphBackground);
        for (int x = kGlyphGroundLeft; x <= kGlyphGroundRight; ++x) set(x, kGlyphGroundY, kGlyphGround);
        for (int x : {kGlyphMarkLeftX, kGlyphMarkRightX})
            for (int y = kGlyphGroundY + 1; y <= kGlyphGroundY + kGlyphMarkLength; ++y)
                set(x, y, kGlyphGround);
    }

    // A two-pixel-thick trace drawn crisp: every pixel of a Bresenham line gets a neighbour
    // across the line's direction.
    void trace(const buttons::GlyphTrace &t) {
        int x0 = t.x0, y0 = t.y0;
        const int x1 = t.x1, y1 = t.y1;
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        const bool steep = t.steep();
        int err = dx + dy;
        for (;;) {
            set(x0, y0, buttons::kGlyphTrace);
            if (steep)
                set(x0 + 1, y0, buttons::kGlyphTrace);
            else
                set(x0, y0 + 1, buttons::kGlyphTrace);
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }

    const QImage &image() const { return img_; }

private:
    void set(int x, int y, const QColor &c) {
        if (x >= 0 && y >= 0 && x < img_.width() && y < img_.height()) img_.setPixelColor(x, y, c);
    }

    QImage img_;
};

// ---------------------------------------------------------------------------

bool save24(const QImage &img, const QString &path) {
    // RGB888 has no alpha, so the BMP writer stores 24 bits per pixel.
    if (img.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) return true;
    std::fprintf(stderr, "merlado-artwork: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);  // fonts for the plane letters
    if (argc != 2) {
        std::fprintf(stderr, "usage: merlado-artwork OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("buttons"))) {
        std::fprintf(stderr, "merlado-artwork: cannot create %s/buttons\n", argv[1]);
        return 1;
    }

    bool ok = save24(backgroundPicture(true), out.filePath(QStringLiteral("thepicture.bmp")));
    ok &= save24(backgroundPicture(false), out.filePath(QStringLiteral("thepicture-2d.bmp")));
    for (const buttons::ButtonGlyph &glyph : buttons::ButtonGlyphs()) {
        Button b;
        for (const buttons::GlyphTrace &t : glyph.traces) b.trace(t);
        ok &= save24(b.image(), out.filePath(QStringLiteral("buttons/%1.bmp").arg(glyph.name)));
    }
    return ok ? 0 : 1;
}
