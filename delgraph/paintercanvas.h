// The canvas over a QPaintDevice: the paint box's image in the window, a PNG, an SVG or a PDF,
// all through one QPainter code path.
#pragma once

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "delgraph/canvas.h"

namespace delgraph {

class PainterCanvas : public Canvas {
public:
    // Paints on the device through a painter of its own, begun at the first operation and
    // ended by end() or the destructor.
    explicit PainterCanvas(QPaintDevice *device);
    // Paints through a painter that the caller has begun and will end.
    explicit PainterCanvas(QPainter *painter);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas &) = delete;
    PainterCanvas &operator=(const PainterCanvas &) = delete;

    // Finishes the painting so far, so that the device can be shown or saved.
    void end();
    // Scales all that is drawn by the painter it begins from now on: a device larger than the
    // drawing's units (a window zoomed in or out) is drawn on at its own pixels. Unlike a
    // device pixel ratio, which Qt leaves out below 1, it holds at any size.
    void setScale(qreal scale) { m_scale = scale; }
    qreal scale() const { return m_scale; }

    void LineTo(int x, int y) override;
    void Lines(const QList<QLine> &lines) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(const QList<QPoint> &points) override;
    void FillRect(const Edges &rect) override;
    void SetPixel(int x, int y, ColorValue color) override;
    void TextOut(int x, int y, const QString &text) override;
    void Refresh() override;
    void Draw(int x, int y, const QImage &picture) override;

    // The font as the canvas draws text with it.
    static QFont qFontFor(const Font &font);

private:
    QPainter *painter();
    bool penDrawsNothing() const;
    QPen qPen(ColorValue color, bool dashed) const;
    bool dashedWithGaps() const;
    void setRasterMode();
    void useTextFont(QPainter *p);
    // Whether the painter draws on an image at its pixels, not scaled, where what was drawn
    // once can be drawn again the same way, not into a file or onto a printer.
    bool atOwnPixels(QPainter *p) const;
    // The pixels a wide line with this pen lights, as runs of a row, from its first point.
    const QList<QRect> &wideLineRuns(const QPen &stroke, QPoint span);

    QPaintDevice *m_device = nullptr;
    QPainter *m_external = nullptr;
    std::unique_ptr<QPainter> m_own;
    qreal m_scale = 1;

    // The font of the last text, as Qt sees it at the device's resolution: building a QFont and
    // its metrics for every label costs more than drawing it.
    struct TextFont {
        QString name;
        int size = 0;
        QSize dpi;
        QFont font;
        std::optional<QFontMetrics> metrics;
        QHash<QString, QStaticText> laidOut;  // texts drawn in it
    };
    static constexpr qsizetype kMostLaidOutTexts = 256;
    TextFont m_text;

    // Wide lines' pixels by run (the end point less the first) and pen width: a hidden line's
    // dashes are a few runs over and over.
    static constexpr std::size_t kMostWideLines = 512;
    std::map<std::tuple<int, int, int>, QList<QRect>> m_wideLines;
};

QColor toQColor(ColorValue c);

}  // namespace delgraph
