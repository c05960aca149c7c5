// The background picture's geometry, once: where its 2-D panel, ground line and 3-D view lie, in
// the world units the plates draw in (world window 2), and how a world point lands on a pixel.
// The plates draw over the picture in these units; the artwork program paints the picture at
// the pixels they map to.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <cmath>

namespace picture {

// World window 2 spans 1025 x 481 pixels with 1025 x 479 units: x is kept, y grows by 481/479,
// and both are rounded to the nearest pixel, halves to the even one.
inline constexpr double kPixelsPerUnitX = 1;
inline constexpr double kPixelsPerUnitY = 481.0 / 479.0;
inline QPoint ToPixel(QPointF world)
{
    return QPoint(int(std::nearbyint(world.x() * kPixelsPerUnitX)),
                  int(std::nearbyint(world.y() * kPixelsPerUnitY)));
}
// The world point that ToPixel draws nearest a pixel position: of the two world units either
// side of it on each axis, the one whose pixel lies nearer.
inline QPoint ToWorld(QPointF pixel)
{
    const auto nearest = [](double at, double perUnit) {
        const double below = std::floor(at / perUnit);
        const auto off = [&](double unit) { return std::fabs(std::nearbyint(unit * perUnit) - at); };
        return int(off(below + 1) < off(below) ? below + 1 : below);
    };
    return QPoint(nearest(pixel.x(), kPixelsPerUnitX), nearest(pixel.y(), kPixelsPerUnitY));
}

// The 2-D panel: the ground line, and the panel's edges around it.
inline constexpr int kGroundY = 187;
inline constexpr double kPanelLeft = 13, kPanelRight = 220, kPanelTop = 46, kPanelBottom = 345;
// Units above the ground line up to the panel's top edge, and below it down to the bottom edge.
inline constexpr double kPanelHeight = kGroundY - kPanelTop;    // 141
inline constexpr double kPanelDepth = kPanelBottom - kGroundY;  // 158

// The pixels the picture paints over the panel (corners inclusive): a one-pixel frame, the
// ground line as a band of three rows across the inside, and a short tick hanging under each
// end of the band. Labels keep clear of these as of any line a plate draws.
inline QRect PanelFramePixels()
{
    return QRect(ToPixel({kPanelLeft, kPanelTop}), ToPixel({kPanelRight, kPanelBottom}));
}
inline QRect GroundBandPixels()
{
    const QRect frame = PanelFramePixels();
    const int top = ToPixel({0, kGroundY}).y() - 1;
    return QRect(QPoint(frame.left() + 1, top), QPoint(frame.right() - 1, top + 2));
}
// The caption box under the panel (corners inclusive), where the caption's lines are written.
inline constexpr QRect kCaptionBoxPixels(QPoint(12, 349), QPoint(220, 422));
inline constexpr int kGroundTickInset = 6;  // from the frame's inside to the tick
inline constexpr int kGroundTickWidth = 2;
inline constexpr int kGroundTickLength = 6;  // rows under the band
inline QRect GroundTickPixels(bool right)
{
    const QRect band = GroundBandPixels();
    const int x =
        right ? band.right() - kGroundTickInset - kGroundTickWidth + 1 : band.left() + kGroundTickInset;
    return QRect(x, band.bottom() + 1, kGroundTickWidth, kGroundTickLength);
}

// The 3-D view: the vertical projection plane stands on the ground edge and reaches up to the
// top edge at y 50; the horizontal projection plane lies between the ground edge and its front
// edge. The panel's x from kPanelLeft to kPanelRight runs along both edges, its height up to the
// top edge and its depth out to the front edge.
inline constexpr QPointF kGroundEdgeLeft(246, 256), kGroundEdgeRight(461, 214);
inline constexpr QPointF kFrontEdgeLeft(381, 402), kFrontEdgeRight(606, 264);
inline constexpr double kTopEdgeY = 50;

// The projection planes' letters, bold and small in a corner of each plane, at these baselines
// and this pixel size; their ink covers these pixels (corners inclusive). They are painted again
// over a plate's 3-D view, in the fixed picture and in the live one, for no plane to hide them.
inline constexpr QPoint kVerticalLetterBaseline(251, 62);     // near the top-left corner of V
inline constexpr QPoint kHorizontalLetterBaseline(336, 350);  // inside H's left/front edge
inline constexpr int kPlaneLetterPixelSize = 11;
inline constexpr QRgb kPlaneLetter = qRgb(0, 150, 160);
inline QRect VerticalLetterPixels()
{
    return QRect(QPoint(251, 54), QPoint(259, 61));
}
inline QRect HorizontalLetterPixels()
{
    return QRect(QPoint(337, 342), QPoint(344, 349));
}

// The projection planes' look, which the live 3-D view paints again when it turns them: cyan
// for the vertical plane, pale cyan for the horizontal one, each a touch darker towards the
// ground line so the sheets meet there.
inline constexpr QRgb kVerticalTop = qRgb(32, 230, 232);
inline constexpr QRgb kVerticalBottom = qRgb(0, 204, 210);
inline constexpr QRgb kHorizontalNear = qRgb(190, 238, 240);  // along the ground line
inline constexpr QRgb kHorizontalFar = qRgb(222, 253, 253);   // at the front corner
inline constexpr QRgb kPlaneOutline = qRgb(0, 128, 136);
inline constexpr QRgb kGroundEdge = qRgb(0, 78, 88);
inline constexpr double kGroundEdgeWidth = 2.0;

}  // namespace picture
