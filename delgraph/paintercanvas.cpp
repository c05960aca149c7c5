// The painter canvas: the classic canvas behaviours on top of QPainter.
#include "delgraph/paintercanvas.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstring>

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
void drawLineLeavingOutEnd(QPainter *p, QPen pen, QPoint from, QPoint to)
{
    const QPoint d = to - from;
    const bool alongX = qAbs(d.x()) >= qAbs(d.y());
    if (pen.width() > 1 || (alongX ? d.x() >= 0 : d.y() >= 0)) {
        p->setPen(pen);
        p->drawLine(from, to);
        return;
    }
    pen.setCapStyle(Qt::SquareCap);
    const QRect box(QPoint(qMin(from.x(), to.x()), qMin(from.y(), to.y())),
                    QPoint(qMax(from.x(), to.x()), qMax(from.y(), to.y())));
    p->save();
    p->setClipRect(alongX ? box.adjusted(1, 0, 0, 0) : box.adjusted(0, 1, 0, 0), Qt::IntersectClip);
    p->setPen(pen);
    p->drawLine(from, to);
    p->restore();
}

// Sets `count` pixels to one value; the regions of a plate are long runs, which memcpy
// doubles faster than a loop sets them one by one.
void fillRun(QRgb *pixels, int count, QRgb value)
{
    int done = qMin(count, 16);
    std::fill_n(pixels, done, value);
    while (done < count) {
        const int chunk = qMin(done, count - done);
        std::memcpy(pixels + done, pixels, size_t(chunk) * sizeof(QRgb));
        done += chunk;
    }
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
    }
    return m_own.get();
}

QFont PainterCanvas::qFontFor(const Font &font)
{
    QFont f(FaceFor(font.name));
    // Sizes are points at 96 dots per inch; fixing the pixel size keeps text the same size on
    // the screen, in an image and in a file.
    f.setPixelSize(qMax(1, (font.size * 96 + 36) / 72));
    // Plate texts are Spanish, whole in every face the plates use: no other face is searched.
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

template <typename Figure>
void PainterCanvas::paintOpaque(QPainter *p, const QPen &pen, const QBrush &brush, Shape shape,
                                const Figure &draw)
{
    // A figure in one opaque colour, drawn aliased and without clipping, sets the same pixels
    // whatever their colour was: which pixels those are depends on the figure alone.
    QImage *image = rgb32Image();
    const bool byPen = pen.style() != Qt::NoPen;
    const QColor color = byPen ? pen.color() : brush.color();
    const bool opaque = byPen ? brush.style() == Qt::NoBrush && pen.brush().style() == Qt::SolidPattern
                              : brush.style() == Qt::SolidPattern;
    if (!image || !opaque || color.alpha() != 255 ||
        p->compositionMode() != QPainter::CompositionMode_SourceOver || p->hasClipping() ||
        !p->transform().isIdentity()) {
        draw(p, pen, brush);
        return;
    }
    shape << int(byPen);
    if (byPen) {
        shape << pen.width() << int(pen.capStyle()) << int(pen.joinStyle()) << int(pen.style())
              << qRound(pen.miterLimit() * 1024) << qRound(pen.dashOffset() * 1024);
        if (pen.style() == Qt::CustomDashLine)
            for (qreal dash : pen.dashPattern()) shape << qRound(dash * 1024);
    }
    const QByteArray key(reinterpret_cast<const char *>(shape.constData()),
                         shape.size() * qsizetype(sizeof(int)));
    auto runs = m_coverage.constFind(key);
    if (runs == m_coverage.cend()) {
        if (m_coverage.size() >= kCoverageFigures || m_coverageRuns >= kCoverageRuns) {
            m_coverage.clear();
            m_coverageRuns = 0;
        }
        QPen maskPen = pen;
        maskPen.setColor(Qt::black);
        runs = m_coverage.insert(key, coverage(image->size(), [&](QPainter *q) {
                                     draw(q, maskPen, byPen ? brush : QBrush(Qt::black));
                                 }));
        m_coverageRuns += runs->size();
    }
    if (runs->isEmpty() || runs->first().length >= 0) {
        // Written into the memory the paint engine paints on, as it would write an opaque colour.
        uchar *const bits = const_cast<uchar *>(image->constBits());
        const qsizetype rowBytes = image->bytesPerLine();
        const QRgb value = color.rgb();
        for (const Run &run : *runs)
            fillRun(reinterpret_cast<QRgb *>(bits + run.y * rowBytes) + run.x, run.length, value);
    } else {
        draw(p, pen, brush);  // a figure with pixels only partly covered
    }
}

QList<PainterCanvas::Run> PainterCanvas::coverage(QSize size, const std::function<void(QPainter *)> &draw)
{
    // The figure is drawn on a blank mask of the image's size, so that Qt finds its pixels
    // exactly as on the image; reading them wipes the mask blank again.
    if (m_mask.size() != size) {
        m_mask = QImage(size, QImage::Format_Alpha8);
        m_mask.fill(0);
    }
    {
        QPainter mask(&m_mask);
        mask.setRenderHint(QPainter::Antialiasing, false);
        draw(&mask);
    }
    // The whole mask is read: a figure can reach well beyond its points (the spikes of thin
    // pens on flat curves).
    QList<Run> runs;
    bool partly = false;
    const int width = size.width();
    for (int y = 0; y < size.height(); ++y) {
        uchar *row = m_mask.scanLine(y);
        for (int x = 0; x < width;) {
            quint64 eight;
            if (x + 8 <= width && (std::memcpy(&eight, row + x, 8), eight == 0)) {
                x += 8;
                continue;
            }
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            for (; x < width && row[x]; ++x) {
                partly |= row[x] != 255;
                row[x] = 0;
            }
            runs.append(Run{y, start, x - start});
        }
    }
    if (partly) return {Run{0, 0, -1}};
    runs.squeeze();
    return runs;
}

void PainterCanvas::LineTo(int x, int y)
{
    const QPoint from = m_penPos;
    m_penPos = QPoint(x, y);
    if (penDrawsNothing() || from == m_penPos) return;
    QPainter *p = painter();
    setRasterMode();
    p->setBrush(Qt::NoBrush);
    const Shape shape{'L', from.x(), from.y(), x, y};
    const auto line = [from, to = m_penPos](QPainter *q, const QPen &pen, const QBrush &) {
        drawLineLeavingOutEnd(q, pen, from, to);
    };
    const bool dashed = dashedWithGaps();
    if (dashed && brush.style == BrushStyle::Solid) {
        // Under a solid brush the gaps of a styled pen take the brush colour.
        paintOpaque(p, qPen(brush.color, false), Qt::NoBrush, shape, line);
    }
    paintOpaque(p, qPen(pen.color, dashed), Qt::NoBrush, shape, line);
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    // The no-op mode holds for the brush too: nothing of the figure reaches the surface.
    if (pen.mode == PenMode::Nop) return;
    QPainter *p = painter();
    setRasterMode();
    const QRect box(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2) - 2, qMax(y1, y2) - 2));
    const Shape shape{'E', box.left(), box.top(), box.right(), box.bottom()};
    const auto ellipse = [box](QPainter *q, const QPen &pen, const QBrush &brush) {
        q->setPen(pen);
        q->setBrush(brush);
        q->drawEllipse(box);
    };
    if (brush.style != BrushStyle::Clear)
        paintOpaque(p, Qt::NoPen, QBrush(toQColor(brush.color), qtBrushStyle(brush.style)), shape, ellipse);
    if (penDrawsNothing()) return;
    const bool dashed = dashedWithGaps();
    if (dashed && brush.style == BrushStyle::Solid)
        paintOpaque(p, qPen(brush.color, false), Qt::NoBrush, shape, ellipse);
    paintOpaque(p, qPen(pen.color, dashed), Qt::NoBrush, shape, ellipse);
}

void PainterCanvas::Polygon(const QList<QPoint> &points)
{
    if (points.isEmpty() || pen.mode == PenMode::Nop) return;
    QPainter *p = painter();
    setRasterMode();
    Shape shape{'P'};
    for (const QPoint &point : points) shape << point.x() << point.y();
    const auto polygon = [&points](QPainter *q, const QPen &pen, const QBrush &brush) {
        q->setPen(pen);
        q->setBrush(brush);
        q->drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
    };
    if (brush.style != BrushStyle::Clear)
        paintOpaque(p, Qt::NoPen, QBrush(toQColor(brush.color), qtBrushStyle(brush.style)), shape, polygon);
    if (penDrawsNothing()) return;
    const bool dashed = dashedWithGaps();
    if (dashed && brush.style == BrushStyle::Solid)
        paintOpaque(p, qPen(brush.color, false), Qt::NoBrush, shape, polygon);
    QPen outline = qPen(pen.color, dashed);
    outline.setCapStyle(Qt::SquareCap);  // the closed border keeps its corner pixels
    paintOpaque(p, outline, Qt::NoBrush, shape, polygon);
}

void PainterCanvas::FillRect(const Edges &r)
{
    if (brush.style == BrushStyle::Clear || r.right <= r.left || r.bottom <= r.top) return;
    QPainter *p = painter();
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
                QBrush(toQColor(brush.color), qtBrushStyle(brush.style)));
}

QImage *PainterCanvas::rgb32Image() const
{
    // Only through a painter of our own is the image sure to be untransformed and unclipped
    // between operations.
    if (!m_own || m_device->devType() != QInternal::Image) return nullptr;
    auto *image = static_cast<QImage *>(m_device);
    return image->format() == QImage::Format_RGB32 && image->devicePixelRatio() == 1.0 ? image : nullptr;
}

void PainterCanvas::SetPixel(int x, int y, ColorValue color)
{
    QPainter *p = painter();
    if (QImage *image = rgb32Image()) {
        // The dotted arcs plot hundreds of single opaque pixels: write them as the paint
        // engine would, into the very memory it paints on, without a fill per pixel.
        if (image->rect().contains(x, y)) {
            auto *line = reinterpret_cast<QRgb *>(const_cast<uchar *>(image->constScanLine(y)));
            line[x] = qRgb(RedOf(color), GreenOf(color), BlueOf(color));
        }
        return;
    }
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
    m_text.exactAscent = QFontMetricsF(m_text.font, device).ascent();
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
    const QPoint baseline(x, y + metrics.ascent());
    if (p->device()->devType() != QInternal::Image) {
        p->drawText(baseline, text);
        return;
    }
    // On an image the labels of a plate come back at every repaint: shape each text once.
    const QString key = QChar(font.size) + font.name + QChar(0) + text;
    auto laidOut = m_laidOut.constFind(key);
    if (laidOut == m_laidOut.cend()) {
        if (m_laidOut.size() >= 256) m_laidOut.clear();
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.prepare(QTransform(), m_text.font);
        laidOut = m_laidOut.insert(key, staticText);
    }
    // A static text is placed by its top, which lies the font's unrounded ascent above the
    // baseline.
    p->drawStaticText(QPointF(baseline) - QPointF(0, m_text.exactAscent), *laidOut);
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
