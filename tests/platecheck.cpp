// Reading a plate as data.
#include "platecheck.h"

#include <QFontMetricsF>
#include <QtMath>
#include <QtTest>
#include <cmath>

#include "delgraph/context.h"
#include "delgraph/paintercanvas.h"
#include "plates/catalogue.h"
#include "plates/startup.h"

namespace platecheck {

using delgraph::ColorValue;
using delgraph::DrawOp;

namespace {

// Entry i of the tagged palette is red i, green 0x5A, blue 0xA5: every colour names its index.
ColorValue taggedColor(int index)
{
    return delgraph::Rgb(index, 0x5A, 0xA5);
}

int paletteOf(ColorValue c)
{
    return delgraph::GreenOf(c) == 0x5A && delgraph::BlueOf(c) == 0xA5 ? delgraph::RedOf(c) : -1;
}

void taggedPalette(delgraph::DrawingContext &dc)
{
    for (int i = 0; i < 16; ++i) {
        const ColorValue c = taggedColor(i);
        dc.SetPaletteEntry(std::uint16_t(i), std::uint8_t(delgraph::RedOf(c)),
                           std::uint8_t(delgraph::GreenOf(c)), std::uint8_t(delgraph::BlueOf(c)));
    }
}

QPointF toWorld(QPointF pixel)
{
    return QPointF(pixel.x(), pixel.y() * 479.0 / 481.0);
}

PlateDrawing classify(const QList<DrawOp> &ops)
{
    PlateDrawing d;
    d.ops = ops;
    QList<bool> outline(ops.size(), false);
    for (int i = 0; i < ops.size(); ++i) {
        if (ops[i].kind != DrawOp::Polygon) continue;
        // DrawPolygon traces the corners with the pen just before it fills them.
        const int n = int(ops[i].points.size());
        for (int k = 1; k < n && i - k >= 0 && ops[i - k].kind == DrawOp::Line; ++k) outline[i - k] = true;
    }
    for (int i = 0; i < ops.size(); ++i) {
        const DrawOp &op = ops[i];
        switch (op.kind) {
            case DrawOp::Polygon: {
                Region r;
                r.palette = paletteOf(op.brush.color);
                for (const QPoint &p : op.points) r.points.append(toWorld(p));
                r.order = i;
                r.outlineStyle = int(op.pen.style);
                r.outlineWidth = op.pen.width;
                d.regions.append(r);
                break;
            }
            case DrawOp::Line:
                if (!outline[i])
                    d.lines.append(Line{paletteOf(op.pen.color), int(op.pen.style), op.pen.width,
                                        toWorld(op.points[0]), toWorld(op.points[1]), i});
                break;
            case DrawOp::Ellipse: {
                Mark m;
                m.palette = paletteOf(op.pen.color);
                m.pixel = QPointF(op.points[0] + op.points[1]) / 2;
                m.centre = toWorld(m.pixel);
                m.radius = (op.points[1].x() - op.points[0].x()) / 2;
                m.style = int(op.pen.style);
                m.width = op.pen.width;
                m.order = i;
                d.marks.append(m);
                break;
            }
            case DrawOp::Pixel: {
                // A dotted arc: a run of single pixels from straight below its centre to
                // straight right of it.
                // Neighbouring degrees lie a few pixels apart; a longer jump starts the next arc.
                const bool continues = !d.arcs.isEmpty() && d.arcs.last().order + d.arcs.last().pixels == i &&
                                       d.arcs.last().palette == paletteOf(op.color) &&
                                       (ops[i - 1].points[0] - op.points[0]).manhattanLength() <= 6;
                if (!continues) d.arcs.append(Arc{paletteOf(op.color), {}, 0, 0, i});
                Arc &arc = d.arcs.last();
                if (arc.pixels == 0) arc.centre = QPointF(op.points[0].x(), 0);
                ++arc.pixels;
                arc.radius = op.points[0].x() - arc.centre.x();
                arc.centre.setY(toWorld(op.points[0]).y());
                break;
            }
            case DrawOp::Text: {
                Text t;
                t.palette = paletteOf(op.font.color);
                t.text = op.text;
                t.pixel = op.points[0];
                t.at = toWorld(op.points[0]);
                t.caption = kCaptionBox.contains(t.at);
                t.order = i;
                d.texts.append(t);
                break;
            }
            default:
                break;
        }
    }
    return d;
}

}  // namespace

QStringList PlateDrawing::captions() const
{
    QStringList out;
    for (const Text &t : texts)
        if (t.caption) out.append(t.text);
    return out;
}

QStringList PlateDrawing::labels() const
{
    QStringList out;
    for (const Text &t : texts)
        if (!t.caption) out.append(t.text);
    return out;
}

QList<int> PlateDrawing::markPalettes() const
{
    QList<int> out;
    for (const Mark &m : marks) out.append(m.palette);
    return out;
}

QList<Line> PlateDrawing::linesOf(int palette, int width) const
{
    QList<Line> out;
    for (const Line &l : lines)
        if (l.palette == palette && (width < 0 || l.width == width)) out.append(l);
    return out;
}

QList<Line> PlateDrawing::wideLinesInPanel() const
{
    QList<Line> out;
    for (const Line &l : lines)
        if (l.width >= 3 && InPanel(l.a, 15) && InPanel(l.b, 15)) out.append(l);
    return out;
}

std::optional<Text> PlateDrawing::label(const QString &text) const
{
    for (const Text &t : texts)
        if (!t.caption && t.text == text) return t;
    return std::nullopt;
}

QList<int> PlateCodes()
{
    QList<int> codes;
    for (const plates::PlateEntry &e : plates::AllPlates()) codes.append(e.code);
    return codes;
}

int MirrorOf(int code)
{
    return code % 10 * 10 + code / 10;
}

PlateDrawing RecordPlate(int code, int before, delgraph::CaptionLabels *labels)
{
    delgraph::RecordingCanvas canvas;
    delgraph::DrawingContext dc(&canvas);
    dc.setCaptionLabels(labels);
    plates::StartDrawing(dc);
    taggedPalette(dc);
    if (before) plates::DrawPlate(dc, before);
    canvas.clear();
    plates::DrawPlate(dc, code);
    return classify(canvas.ops);
}

QImage RenderPlate(int code, int before)
{
    QImage image(plates::kPaintBoxWidth, plates::kPaintBoxHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        delgraph::PainterCanvas canvas(&image);
        delgraph::DrawingContext dc(&canvas);
        plates::StartDrawing(dc);
        if (before) plates::DrawPictureAndPlate(dc, before);
        plates::DrawPictureAndPlate(dc, code);
    }
    return image;
}

double AngleToGround(const Line &line)
{
    // World y grows downward: turn it up so that angles read as on the sheet.
    double deg = qRadiansToDegrees(std::atan2(line.a.y() - line.b.y(), line.b.x() - line.a.x()));
    if (deg < 0) deg += 180;
    if (deg >= 180) deg -= 180;
    return deg;
}

bool AtAngle(const Line &line, double degrees, double tolerance)
{
    const double diff = std::fabs(AngleToGround(line) - degrees);
    return diff <= tolerance || std::fabs(diff - 180) <= tolerance;
}

bool ParallelToGround(const Line &line, double tolerance)
{
    return AtAngle(line, 0, tolerance);
}

bool PerpendicularToGround(const Line &line, double tolerance)
{
    return AtAngle(line, 90, tolerance);
}

double Distance(QPointF p, QPointF q)
{
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

double DistanceToLine(QPointF p, const Line &line)
{
    const QPointF d = line.b - line.a;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    if (len2 == 0) return Distance(p, line.a);
    const double t = qBound(0.0, QPointF::dotProduct(p - line.a, d) / len2, 1.0);
    return Distance(p, line.a + t * d);
}

bool OnLine(QPointF p, const Line &line, double tolerance)
{
    return DistanceToLine(p, line) <= tolerance;
}

bool Near(QPointF p, QPointF q, double tolerance)
{
    return Distance(p, q) <= tolerance;
}

std::optional<QPointF> Crossing(const Line &l1, const Line &l2)
{
    const QPointF r = l1.b - l1.a, s = l2.b - l2.a;
    const double den = r.x() * s.y() - r.y() * s.x();
    if (std::fabs(den) < 1e-9) return std::nullopt;
    const QPointF q = l2.a - l1.a;
    const double t = (q.x() * s.y() - q.y() * s.x()) / den;
    return l1.a + t * r;
}

bool LiesOn(const Line &over, const Line &under, double tolerance)
{
    return OnLine(over.a, under, tolerance) && OnLine(over.b, under, tolerance);
}

double HeightOverGround(QPointF p)
{
    return kGroundY - p.y();
}

double Length(const Line &line)
{
    return Distance(line.a, line.b);
}

bool InPanel(QPointF p, double slack)
{
    return kPanel.adjusted(-slack, -slack, slack, slack).contains(p);
}

bool InView3D(QPointF p, double slack)
{
    return kView3D.adjusted(-slack, -slack, slack, slack).contains(p);
}

bool LineInPanel(const Line &line)
{
    return InPanel(line.a, 12) && InPanel(line.b, 12);
}

bool LineInView3D(const Line &line)
{
    return InView3D(line.a) && InView3D(line.b);
}

QList<Line> PanelLines(const PlateDrawing &drawing, int palette, int width)
{
    QList<Line> out;
    for (const Line &l : drawing.linesOf(palette, width))
        if (LineInPanel(l)) out.append(l);
    return out;
}

QList<Line> ViewLines(const PlateDrawing &drawing, int palette, int width)
{
    QList<Line> out;
    for (const Line &l : drawing.linesOf(palette, width))
        if (LineInView3D(l)) out.append(l);
    return out;
}

double LeftX(const Line &line)
{
    return qMin(line.a.x(), line.b.x());
}

double RightX(const Line &line)
{
    return qMax(line.a.x(), line.b.x());
}

double TopY(const Line &line)
{
    return qMin(line.a.y(), line.b.y());
}

double BottomY(const Line &line)
{
    return qMax(line.a.y(), line.b.y());
}

bool Joins(const Line &line, QPointF p, QPointF q, double tolerance)
{
    return (Near(line.a, p, tolerance) && Near(line.b, q, tolerance)) ||
           (Near(line.a, q, tolerance) && Near(line.b, p, tolerance));
}

bool SameX(QPointF p, QPointF q, double tolerance)
{
    return std::fabs(p.x() - q.x()) <= tolerance;
}

bool SameY(QPointF p, QPointF q, double tolerance)
{
    return std::fabs(p.y() - q.y()) <= tolerance;
}

QRectF TextBox(const Text &text)
{
    delgraph::Font font;
    font.name = QStringLiteral("Default");
    font.size = 12;
    const QFontMetricsF metrics(delgraph::PainterCanvas::qFontFor(font));
    // Only the glyphs' own box matters, not the line's leading above and below.
    const QRectF ink = metrics.tightBoundingRect(text.text);
    const QPointF baseline(text.pixel.x(), text.pixel.y() + metrics.ascent());
    const QRectF pixels = ink.translated(baseline);
    return QRectF(toWorld(pixels.topLeft()), toWorld(pixels.bottomRight()));
}

QList<Line> LinesThroughText(const PlateDrawing &drawing, const Text &text, double inset)
{
    // A narrow letter such as "i" keeps most of its box: the inset never takes more than a
    // quarter of the box's smaller side.
    const QRectF ink = TextBox(text);
    inset = qMin(inset, 0.25 * qMin(ink.width(), ink.height()));
    const QRectF box = ink.adjusted(inset, inset, -inset, -inset);
    QList<Line> out;
    if (box.isEmpty()) return out;
    for (const Line &l : drawing.wideLinesInPanel()) {
        // Sample along the line: a trace through the box crosses it somewhere.
        const int steps = qMax(2, int(Length(l)));
        for (int k = 0; k <= steps; ++k) {
            const QPointF p = l.a + (l.b - l.a) * (double(k) / steps);
            if (box.contains(p)) {
                out.append(l);
                break;
            }
        }
    }
    return out;
}

void AddPlateColumns()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("markPalettes");
    QTest::addColumn<QList<Fact>>("facts");
}

void CheckPlateRow(PlateDrawing *drawing)
{
    QFETCH(int, code);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, markPalettes);
    QFETCH(QList<Fact>, facts);

    *drawing = RecordPlate(code);
    const PlateDrawing &d = *drawing;
    QVERIFY(!d.empty());
    QCOMPARE(d.captions(), captions);
    QCOMPARE(d.labels(), labels);
    QCOMPARE(d.markPalettes(), markPalettes);
    QStringList failing;
    for (const Fact &fact : facts)
        if (!fact.holds(d)) failing << fact.what;
    QVERIFY2(failing.isEmpty(), qPrintable(failing.join(QStringLiteral("; "))));
}

}  // namespace platecheck
