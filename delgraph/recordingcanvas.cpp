// The recording canvas: every operation becomes a DrawOp.
#include "delgraph/recordingcanvas.h"

namespace delgraph {

// Builds an operation of the given kind with copies of the pen, brush and font in force, appends
// it to ops and returns the appended element so that the caller can fill in its geometry at once;
// the reference is only to be used before the next append, since a QList may move its elements as
// it grows.
DrawOp &RecordingCanvas::record(DrawOp::Kind kind)
{
    DrawOp op;
    op.kind = kind;
    op.pen = pen;
    op.brush = brush;
    op.font = font;
    ops.append(op);
    return ops.last();
}

void RecordingCanvas::LineTo(int x, int y)
{
    // The line runs from the pen position before the move, which then advances to the end point;
    // unlike PainterCanvas, a line with a clear pen, the no-op mode or no length is recorded all
    // the same.
    record(DrawOp::Line).points = {m_penPos, QPoint(x, y)};
    m_penPos = QPoint(x, y);
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    record(DrawOp::Ellipse).points = {QPoint(x1, y1), QPoint(x2, y2)};
}

void RecordingCanvas::Polygon(const QList<QPoint> &points)
{
    record(DrawOp::Polygon).points = points;
}

void RecordingCanvas::FillRect(const Edges &rect)
{
    record(DrawOp::FillRect).rect = rect;
}

void RecordingCanvas::SetPixel(int x, int y, ColorValue color)
{
    DrawOp &op = record(DrawOp::Pixel);
    op.points = {QPoint(x, y)};
    op.color = color;
}

void RecordingCanvas::TextOut(int x, int y, const QString &text)
{
    DrawOp &op = record(DrawOp::Text);
    op.points = {QPoint(x, y)};
    op.text = text;
}

void RecordingCanvas::Refresh()
{
    record(DrawOp::Refresh);
}

void RecordingCanvas::Draw(int x, int y, const QImage &picture)
{
    DrawOp &op = record(DrawOp::Picture);
    op.points = {QPoint(x, y)};
    // Only the picture's size is kept, not its pixels.
    op.pictureSize = picture.size();
}

}  // namespace delgraph
