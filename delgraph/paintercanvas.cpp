// The painter canvas: the classic canvas behaviours on top of QPainter.
#include "delgraph/paintercanvas.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QVarLengthArray>

#include "delgraph/fonts.h"

namespace delgraph {

namespace {

QPainter::CompositionMode compositionFor(PenMode mode)
{
    switch (mode) {
        case PenMode::Black:
            return QPainter::RasterOp_ClearDestination;
        case PenMode::White:
            return QPainter::RasterOp_SetDestination;
        case PenMode::Not:
            return QPainter::RasterOp_NotDestination;
        case PenMode::NotCopy:
            return QPainter::RasterOp_NotSource;
        case PenMode::MergePenNot:
            return QPainter::RasterOp_SourceOrNotDestination;
        case PenMode::MaskPenNot:
            return QPainter::RasterOp_SourceAndNotDestination;
        case PenMode::MergeNotPen:
            return QPainter::RasterOp_NotSourceOrDestination;
        case PenMode::MaskNotPen:
            return QPainter::RasterOp_NotSourceAndDestination;
        case PenMode::Merge:
            return QPainter::RasterOp_SourceOrDestination;
        case PenMode::NotMerge:
            return QPainter::RasterOp_NotSourceAndNotDestination;
        case PenMode::Mask:
            return QPainter::RasterOp_SourceAndDestination;
        case PenMode::NotMask:
            return QPainter::RasterOp_NotSourceOrNotDestination;
        case PenMode::Xor:
            return QPainter::RasterOp_SourceXorDestination;
        case PenMode::NotXor:
            return QPainter::RasterOp_NotSourceXorDestination;
        case PenMode::Copy:
        case PenMode::Nop:
            break;
    }
    return QPainter::CompositionMode_SourceOver;
}

Qt::BrushStyle qtBrushStyle(BrushStyle style)
{
    switch (style) {
        case BrushStyle::Solid:
            return Qt::SolidPattern;
        case BrushStyle::Clear:
            return Qt::NoBrush;
        case BrushStyle::Horizontal:
            return Qt::HorPattern;
        case BrushStyle::Vertical:
            return Qt::VerPattern;
        case BrushStyle::FDiagonal:  // falling to the right, as Qt's forward diagonal
            return Qt::FDiagPattern;
        case BrushStyle::BDiagonal:  // rising to the right
            return Qt::BDiagPattern;
        case BrushStyle::Cross:
            return Qt::CrossPattern;
        case BrushStyle::DiagCross:
            return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

// Dash patterns of the thin styled pens, in pixels: on, off, ...
QList<qreal> dashPattern(PenStyle style)
{
    switch (style) {
        case PenStyle::Dash:
            return {18, 6};
        case PenStyle::Dot:
            return {3, 3};
        case PenStyle::DashDot:
            return {9, 6, 3, 6};
        case PenStyle::DashDotDot:
            return {9, 3, 3, 3, 3, 3};
        default:
            return {};
    }
}

// Qt leaves out the right or bottom end pixel of a thin line whichever way the line runs. The
// canvas leaves out the pixel at the line's end, so a line running leftward or upward is drawn
// with both ends and its end column (or row) clipped away.
bool alongX(QPoint from, QPoint to)
{
    const QPoint d = to - from;
    return qAbs(d.x()) >= qAbs(d.y());
}

bool qtLeavesOutEnd(const QPen &pen, QPoint from, QPoint to)
{
    return pen.width() > 1 || (alongX(from, to) ? to.x() >= from.x() : to.y() >= from.y());
}

void drawLineLeavingOutEnd(QPainter *p, QPen pen, QPoint from, QPoint to)
{
    if (qtLeavesOutEnd(pen, from, to)) {
        p->setPen(pen);
        p->drawLine(from, to);
        return;
    }
    pen.setCapStyle(Qt::SquareCap);
    const QRect box(QPoint(qMin(from.x(), to.x()), qMin(from.y(), to.y())),
                    QPoint(qMax(from.x(), to.x()), qMax(from.y(), to.y())));
    p->save();
    p->setClipRect(alongX(from, to) ? box.adjusted(1, 0, 0, 0) : box.adjusted(0, 1, 0, 0), Qt::IntersectClip);
    p->setPen(pen);
    p->drawLine(from, to);
    p->restore();
}

}  // namespace

QColor toQColor(ColorValue c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

PainterCanvas::PainterCanvas(QPaintDevice *device) : m_device(device) {}

PainterCanvas::PainterCanvas(QPainter *painter) : m_external(painter) {}

PainterCanvas::~PainterCanvas()
{
    end();
}

void PainterCanvas::end()
{
    if (m_own) {
        m_own->end();
        m_own.reset();
    }
}

QPainter *PainterCanvas::painter()
{
    if (m_external) return m_external;
    if (!m_own) {
        m_own = std::make_unique<QPainter>(m_device);
        m_own->setRenderHint(QPainter::Antialiasing, false);
        if (m_scale != 1) m_own->scale(m_scale, m_scale);
    }
    return m_own.get();
}

QFont PainterCanvas::qFontFor(const Font &font)
{
    QFont f(FaceFor(font.name));
    // Sizes are points at 96 dots per inch; fixing the pixel size keeps text the same size on
    // the screen, in an image and in a file.
    f.setPixelSize(qMax(1, (font.size * 96 + 36) / 72));
    // Plate texts, in every language the program speaks, are whole in every face the plates use
    // (a test checks each translation): no other face is searched.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

bool PainterCanvas::penDrawsNothing() const
{
    return pen.style == PenStyle::Clear || pen.mode == PenMode::Nop;
}

bool PainterCanvas::dashedWithGaps() const
{
    // Wide pens draw every style as a solid line.
    return pen.width <= 1 && !dashPattern(pen.style).isEmpty();
}

QPen PainterCanvas::qPen(ColorValue color, bool dashed) const
{
    const int width = qMax(1, pen.width);
    QPen p(toQColor(color));
    p.setWidth(width);
    // Drawn smaller than its units, a line stays a device pixel wide: a thinner one may light
    // no pixel at all.
    if (width * m_scale < 1) p.setWidthF(1 / m_scale);
    if (width == 1) {
        // A thin line leaves out its last pixel.
        p.setCapStyle(Qt::FlatCap);
        p.setJoinStyle(Qt::MiterJoin);
    } else {
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
    }
    if (dashed) p.setDashPattern(dashPattern(pen.style));
    return p;
}

void PainterCanvas::setRasterMode()
{
    painter()->setCompositionMode(compositionFor(pen.mode));
}

void PainterCanvas::LineTo(int x, int y)
{
    const QPoint from = m_penPos;
    m_penPos = QPoint(x, y);
    if (penDrawsNothing() || from == m_penPos) return;
    QPainter *p = painter();
    setRasterMode();
    p->setBrush(Qt::NoBrush);
    const auto line = [from, to = m_penPos](QPainter *q, const QPen &pen, const QBrush &) {
        drawLineLeavingOutEnd(q, pen, from, to);
    };
    const bool dashed = dashedWithGaps();
    if (dashed && brush.style == BrushStyle::Solid) {
        // Under a solid brush the gaps of a styled pen take the brush colour.
        line(p, qPen(brush.color, false), Qt::NoBrush);
    }
    line(p, qPen(pen.color, dashed), Qt::NoBrush);
}

bool PainterCanvas::atOwnPixels(QPainter *p) const
{
    return m_scale == 1 && p->device()->devType() == QInternal::Image &&
           p->paintEngine()->type() == QPaintEngine::Raster && p->transform().type() == QTransform::TxNone;
}

const QList<QRect> &PainterCanvas::wideLineRuns(const QPen &stroke, QPoint span)
{
    const auto key = std::make_tuple(span.x(), span.y(), stroke.width());
    if (const auto found = m_wideLines.find(key); found != m_wideLines.end()) return found->second;
    if (m_wideLines.size() >= kMostWideLines) m_wideLines.clear();
    // The line drawn by Qt from `at` into an image of its own, read back as runs of pixels.
    const int reach = stroke.width() + 1;
    const QPoint at(reach - qMin(0, span.x()), reach - qMin(0, span.y()));
    QImage image(qAbs(span.x()) + 2 * reach + 1, qAbs(span.y()) + 2 * reach + 1,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter q(&image);
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(stroke);
    q.drawLine(at, at + span);
    q.end();
    // By hand, as QRegion would take them from a QBitmap: a pixmap may only be made on the
    // GUI thread, and a plate may be drawn on any.
    QList<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && qAlpha(row[x]) != 0) ++x;
            runs.append(QRect(start - at.x(), y - at.y(), x - start, 1));
        }
    }
    return m_wideLines.emplace(key, std::move(runs)).first->second;
}

void PainterCanvas::Lines(const QList<QLine> &lines)
{
    if (lines.isEmpty()) return;
    // Drawn one by one, lines of one opaque colour copied onto the surface light the union of
    // their pixels, whatever their order: so does one stroke of them all. Other modes, and pens
    // whose gaps take the brush, go line by line.
    if (pen.mode != PenMode::Copy || dashedWithGaps()) return Canvas::Lines(lines);
    m_penPos = lines.last().p2();
    if (pen.style == PenStyle::Clear) return;
    QPainter *p = painter();
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QPen stroke = qPen(pen.color, false);
    // A wide pen's round caps and joins cost Qt many times the pixels they light. On an image
    // drawn at its own pixels, where a line lights the same pixels wherever it lies, each wide
    // line's pixels are taken from one drawn before with the same run and pen, and filled.
    const bool runsKept = stroke.width() > 1 && atOwnPixels(p);
    QVarLengthArray<QRect, 256> runs;
    QVarLengthArray<QLine, 64> together;
    for (const QLine &line : lines) {
        if (line.p1() == line.p2()) continue;  // LineTo draws nothing for it either
        if (runsKept) {
            for (const QRect &run : wideLineRuns(stroke, line.p2() - line.p1()))
                runs.append(run.translated(line.p1()));
        } else if (qtLeavesOutEnd(stroke, line.p1(), line.p2())) {
            together.append(line);
        } else {
            drawLineLeavingOutEnd(p, stroke, line.p1(), line.p2());
        }
    }
    if (!runs.isEmpty()) {
        p->setPen(Qt::NoPen);
        p->setBrush(toQColor(pen.color));
        p->drawRects(runs.constData(), int(runs.size()));
    }
    if (together.isEmpty()) return;
    p->setBrush(Qt::NoBrush);
    p->setPen(stroke);
    p->drawLines(together.constData(), int(together.size()));
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    // The no-op mode holds for the brush too: nothing of the figure reaches the surface.
    if (pen.mode == PenMode::Nop) return;
    QPainter *p = painter();
    setRasterMode();
    const QRect box(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2) - 2, qMax(y1, y2) - 2));
    const auto ellipse = [box](QPainter *q, const QPen &pen, const QBrush &brush) {
        q->setPen(pen);
        q->setBrush(brush);
        q->drawEllipse(box);
    };
    if (brush.style != BrushStyle::Clear)
        ellipse(p, Qt::NoPen, QBrush(toQColor(brush.color), qtBrushStyle(brush.style)));
    if (penDrawsNothing()) return;
    const bool dashed = dashedWithGaps();
    if (dashed && brush.style == BrushStyle::Solid) ellipse(p, qPen(brush.color, false), Qt::NoBrush);
    ellipse(p, qPen(pen.color, dashed), Qt::NoBrush);
}

void PainterCanvas::Polygon(const QList<QPoint> &points)
{
    if (points.isEmpty() || pen.mode == PenMode::Nop) return;
    QPainter *p = painter();
    setRasterMode();
    const auto polygon = [&points](QPainter *q, const QPen &pen, const QBrush &brush) {
        q->setPen(pen);
        q->setBrush(brush);
        q->drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
    };
    if (brush.style != BrushStyle::Clear)
        polygon(p, Qt::NoPen, QBrush(toQColor(brush.color), qtBrushStyle(brush.style)));
    if (penDrawsNothing()) return;
    const bool dashed = dashedWithGaps();
    if (dashed && brush.style == BrushStyle::Solid) polygon(p, qPen(brush.color, false), Qt::NoBrush);
    QPen outline = qPen(pen.color, dashed);
    outline.setCapStyle(Qt::SquareCap);  // the closed border keeps its corner pixels
    polygon(p, outline, Qt::NoBrush);
}

void PainterCanvas::FillRect(const Edges &r)
{
    if (brush.style == BrushStyle::Clear || r.right <= r.left || r.bottom <= r.top) return;
    QPainter *p = painter();
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
                QBrush(toQColor(brush.color), qtBrushStyle(brush.style)));
}

void PainterCanvas::SetPixel(int x, int y, ColorValue color)
{
    QPainter *p = painter();
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillRect(QRect(x, y, 1, 1), toQColor(color));
}

void PainterCanvas::useTextFont(QPainter *p)
{
    QPaintDevice *device = p->device();
    const QSize dpi(device->logicalDpiX(), device->logicalDpiY());
    if (m_text.metrics && m_text.name == font.name && m_text.size == font.size && m_text.dpi == dpi) return;
    m_text.name = font.name;
    m_text.size = font.size;
    m_text.dpi = dpi;
    m_text.font = qFontFor(font);
    m_text.metrics.emplace(m_text.font, device);
    m_text.laidOut.clear();
}

void PainterCanvas::TextOut(int x, int y, const QString &text)
{
    QPainter *p = painter();
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    useTextFont(p);
    const QFontMetrics &metrics = *m_text.metrics;
    if (brush.style == BrushStyle::Solid)
        p->fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), toQColor(brush.color));
    p->setFont(m_text.font);
    p->setPen(toQColor(font.color));
    if (!atOwnPixels(p)) {
        p->drawText(QPoint(x, y + metrics.ascent()), text);
        return;
    }
    // Laid out once for the font: a plate draws the same labels at every repaint.
    auto laidOut = m_text.laidOut.find(text);
    if (laidOut == m_text.laidOut.end()) {
        if (m_text.laidOut.size() >= kMostLaidOutTexts) m_text.laidOut.clear();
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.prepare(QTransform(), m_text.font);
        laidOut = m_text.laidOut.insert(text, staticText);
    }
    p->drawStaticText(QPoint(x, y), *laidOut);
}

void PainterCanvas::Refresh()
{
    // Pen, brush and font are handed to the painter afresh at every operation, so there is
    // nothing held that could go stale.
}

void PainterCanvas::Draw(int x, int y, const QImage &picture)
{
    QPainter *p = painter();
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->drawImage(QPoint(x, y), picture);
}

}  // namespace delgraph
