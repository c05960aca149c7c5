// A canvas that draws nothing and keeps a list of what it was asked to draw, each operation
// with the pen, brush and font in force, so that tests can read a drawing as data.
#pragma once

#include <QList>

#include "delgraph/canvas.h"

namespace delgraph {

struct DrawOp {
    enum Kind { Line, Ellipse, Polygon, FillRect, Pixel, Text, Refresh, Picture };
    Kind kind = Line;
    QList<QPoint> points;  // line: from, to; ellipse: two box corners; polygon: its corners
    Edges rect;            // FillRect
    ColorValue color = 0;  // Pixel
    QString text;          // Text
    QSize pictureSize;     // Picture
    Pen pen;
    Brush brush;
    Font font;
};

class RecordingCanvas : public Canvas {
public:
    QList<DrawOp> ops;
    void clear() { ops.clear(); }

    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(const QList<QPoint> &points) override;
    void FillRect(const Edges &rect) override;
    void SetPixel(int x, int y, ColorValue color) override;
    void TextOut(int x, int y, const QString &text) override;
    void Refresh() override;
    void Draw(int x, int y, const QImage &picture) override;

private:
    DrawOp &record(DrawOp::Kind kind);
};

}  // namespace delgraph
