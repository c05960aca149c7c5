// The paper picture and the paper colours.
#include "print/paperstyle.h"

#include <QColor>
#include <QPolygonF>

#include "delgraph/paintercanvas.h"
#include "plates/picture.h"
#include "plates/elements.h"
#include "plates/startup.h"

namespace plateprint {

namespace {

delgraph::ColorValue colourValue(const QColor &c)
{
    return delgraph::Rgb(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

// The caption box, where the artwork program paints it: to the far edges of its corner pixels.
const QRectF kCaptionBox(picture::kCaptionBoxPixels);

const QColor kFrame(175, 175, 175);
const QColor kPlaneOutline(120, 150, 175);
const QColor kPlaneWash(246, 249, 252);
const QColor kGroundLine(30, 30, 30);

}  // namespace

void PaintPaperPicture(QPainter *p)
{
    using namespace picture;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    p->fillRect(QRectF(0, 0, plates::kPaintBoxWidth, plates::kPaintBoxHeight), Qt::white);

    // The panel: a light frame, and the ground line with its end marks, dark as on any
    // drawing sheet. Pixel centres lie half a pixel in.
    const QPointF half(0.5, 0.5);
    const QPointF panelTopLeft = QPointF(ToPixel({kPanelLeft, kPanelTop})) + half;
    const QPointF panelBottomRight = QPointF(ToPixel({kPanelRight, kPanelBottom})) + half;
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(kFrame, 1));
    p->drawRect(QRectF(panelTopLeft, panelBottomRight));
    p->drawRect(kCaptionBox.adjusted(0.5, 0.5, -0.5, -0.5));
    const double ground = ToPixel({0, double(kGroundY)}).y() + 0.5;
    const double left = panelTopLeft.x() + 1, right = panelBottomRight.x() - 1;
    p->setPen(QPen(kGroundLine, 1.5, Qt::SolidLine, Qt::FlatCap));
    p->drawLine(QPointF(left, ground), QPointF(right, ground));
    for (double x : {left + 7, right - 7}) p->drawLine(QPointF(x, ground), QPointF(x, ground + 7));

    // The 3-D view: the vertical and the horizontal projection planes, meeting on the ground
    // line.
    const QPointF groundLeft = QPointF(ToPixel(kGroundEdgeLeft)) + half;
    const QPointF groundRight = QPointF(ToPixel(kGroundEdgeRight)) + half;
    const QPolygonF vertical{QPointF(ToPixel({kGroundEdgeLeft.x(), kTopEdgeY})) + half,
                             QPointF(ToPixel({kGroundEdgeRight.x(), kTopEdgeY})) + half, groundRight,
                             groundLeft};
    const QPolygonF horizontal{groundLeft, groundRight, QPointF(ToPixel(kFrontEdgeRight)) + half,
                               QPointF(ToPixel(kFrontEdgeLeft)) + half};
    p->setPen(QPen(kPlaneOutline, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(kPlaneWash);
    p->drawPolygon(vertical);
    p->drawPolygon(horizontal);
    p->setPen(QPen(kGroundLine, 1.5, Qt::SolidLine, Qt::FlatCap));
    p->drawLine(groundLeft, groundRight);

    QFont letters(QStringLiteral("DejaVu Sans"));
    letters.setPixelSize(11);
    letters.setBold(true);
    p->setFont(letters);
    p->setPen(kPlaneOutline);
    p->drawText(QPointF(251, 62), QStringLiteral("V"));
    p->drawText(QPointF(336, 350), QStringLiteral("H"));
    p->restore();
}

delgraph::PaletteRecord PaperInk(const delgraph::PaletteRecord &palette)
{
    delgraph::PaletteRecord ink = palette;
    for (int i = 0; i < 16; ++i) {
        // A deep shade of the same hue: light screen colours would vanish on white.
        const QColor c = delgraph::toQColor(palette.colors[size_t(i)]).toHsl();
        const QColor deep =
            QColor::fromHsl(c.hslHue(), qMax(c.hslSaturation(), 160), qMin(c.lightness(), 85));
        ink.colors[size_t(i)] = colourValue(c.hslSaturation() < 40 ? QColor(60, 60, 60) : deep);
    }
    // The roles whose screen colours are white or near it keep their meaning by weight.
    ink.colors[0] = colourValue(Qt::black);
    ink.colors[plates::kText] = colourValue(Qt::black);
    ink.colors[plates::kLineWhite] = colourValue(Qt::black);
    ink.colors[plates::kConstruction1] = colourValue(QColor(70, 70, 70));
    ink.colors[plates::kAuxGrey] = colourValue(QColor(125, 125, 125));
    ink.colors[plates::kYellow] = colourValue(QColor(185, 110, 0));
    return ink;
}

delgraph::PaletteRecord PaperTint(const delgraph::PaletteRecord &palette)
{
    delgraph::PaletteRecord tint = palette;
    for (int i = 0; i < 16; ++i) {
        const QColor c = delgraph::toQColor(palette.colors[size_t(i)]).toHsl();
        tint.colors[size_t(i)] = colourValue(QColor::fromHsl(c.hslHue(), qMin(c.hslSaturation(), 200), 222));
    }
    tint.colors[0] = colourValue(Qt::white);
    return tint;
}

}  // namespace plateprint
