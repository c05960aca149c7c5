// Reading a plate as data.
#include "platecheck.h"

#include <QFontMetricsF>
#include <QtMath>
#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "delgraph/context.h"
#include "delgraph/paintercanvas.h"
#include "plates/catalogue.h"
#include "plates/model.h"
#include "plates/platebuild.h"
#include "plates/startup.h"

namespace platecheck {

namespace {

// The 1x pixel the renderer puts a world point on: the context's own mapping.
QPoint pixelOf(QPointF world)
{
    // Built once, on the first call: a recording canvas and a context prepared by StartDrawing.
    // The pair keeps both alive; the context is destroyed first, so its canvas pointer never
    // dangles.
    static const auto mapping = [] {
        auto canvas = std::make_unique<delgraph::RecordingCanvas>();
        auto dc = std::make_unique<delgraph::DrawingContext>(canvas.get());
        plates::StartDrawing(*dc);
        return std::pair{std::move(canvas), std::move(dc)};
    }();
    return QPoint(mapping.second->WorldX(world.x()), mapping.second->WorldY(world.y()));
}

QPointF at(const plates::WPoint &p)
{
    return QPointF(p.x, p.y);
}

}  // namespace

// Elements are sorted in model order into regions, marks, arcs, texts and lines. Each item keeps
// its element index as `order`, which the facts use as the painting order.
PlateDrawing FromModel(const plates::PlateModel &model)
{
    using plates::Role;
    PlateDrawing d;
    d.elements = model.elements;
    for (int i = 0; i < model.elements.size(); ++i) {
        const plates::Element &e = model.elements[i];
        // A region of two corners fills nothing: it shows as its outline, one line.
        const bool outlineOnly = e.role == Role::Region3d && e.points.size() == 2;
        // A two-corner region is treated as Auxiliary, so it falls to the default case and becomes
        // a line from its first corner to its second.
        switch (outlineOnly ? Role::Auxiliary : e.role) {
            case Role::Region3d: {
                Region r;
                // The fill's colour when the element is filled, otherwise the element's own
                // colour.
                r.palette = e.fill ? e.fill->colour : e.colour;
                // As drawn: the polygon's last corner is given twice.
                for (const plates::WPoint &p : e.points) r.points.append(at(p));
                // points.last() needs at least one corner; an empty Region3d is not allowed here.
                r.points.append(r.points.last());
                r.order = i;
                r.outlineStyle = e.pen.style;
                r.outlineWidth = e.pen.width;
                d.regions.append(r);
                break;
            }
            case Role::Point: {
                Mark m;
                m.palette = e.colour;
                m.centre = at(e.points[0]);
                m.name = e.name;
                m.style = e.pen.style;
                m.width = e.pen.width;
                m.order = i;
                d.marks.append(m);
                break;
            }
            case Role::Arc:
                // The sweep is toDeg - fromDeg; only the first point, the centre, is read.
                d.arcs.append(Arc{e.colour, at(e.points[0]), double(e.radius), e.toDeg - e.fromDeg, i});
                break;
            case Role::Label:
            case Role::Caption: {
                Text t;
                t.palette = e.colour;
                t.text = e.text;
                t.at = at(e.points[0]);
                // The pixel is what TextBox measures from.
                t.pixel = pixelOf(t.at);
                t.caption = e.role == Role::Caption;
                t.names = e.names;
                t.order = i;
                d.texts.append(t);
                break;
            }
            // Every other role becomes a line between the element's first two points, so it needs
            // at least two. Role, plane and on are kept so the facts can select lines by them.
            default: {
                Line l{e.colour, e.pen.style, e.pen.width, at(e.points[0]), at(e.points[1]), i};
                l.role = e.role;
                l.plane = e.plane;
                l.on = e.on;
                d.lines.append(l);
                break;
            }
        }
    }
    return d;
}

// Captions in drawing order; rows compare these as ordered lists.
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

// Palettes in mark order, so a row lists them in the same order the plate draws its points.
QList<int> PlateDrawing::markPalettes() const
{
    QList<int> out;
    for (const Mark &m : marks) out.append(m.palette);
    return out;
}

// A negative width matches lines of any width.
QList<Line> PlateDrawing::linesOf(int palette, int width) const
{
    QList<Line> out;
    for (const Line &l : lines)
        if (l.palette == palette && (width < 0 || l.width == width)) out.append(l);
    return out;
}

// Wide means width 3 or more, with both ends within 15 units of the panel.
QList<Line> PlateDrawing::wideLinesInPanel() const
{
    QList<Line> out;
    for (const Line &l : lines)
        if (l.width >= 3 && InPanel(l.a, 15) && InPanel(l.b, 15)) out.append(l);
    return out;
}

// The first label with that text; captions are skipped.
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

// Swaps the two digits: 12 gives 21, 30 gives 3, and 7 gives 70.
int MirrorOf(int code)
{
    return code % 10 * 10 + code / 10;
}

// An empty drawing when the catalogue builds no model for the code.
PlateDrawing ReadPlate(int code)
{
    const std::optional<plates::PlateModel> model = plates::BuildCataloguePlate(code);
    return model ? FromModel(model->wholePlate()) : PlateDrawing{};
}

QList<delgraph::DrawOp> RecordPlate(int code, delgraph::CaptionLabels *labels)
{
    delgraph::RecordingCanvas canvas;
    delgraph::DrawingContext dc(&canvas);
    dc.setCaptionLabels(labels);
    plates::StartDrawing(dc);
    // Drops what StartDrawing recorded, so only the plate's own operations are returned.
    canvas.clear();
    plates::DrawPlate(dc, code);
    return canvas.ops;
}

QImage RenderPlate(int code, int before)
{
    QImage image(plates::kPaintBoxWidth, plates::kPaintBoxHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        delgraph::PainterCanvas canvas(&image);
        delgraph::DrawingContext dc(&canvas);
        plates::StartDrawing(dc);
        // A non-zero `before` draws another plate first with the same context, and `code` is drawn
        // over it.
        if (before) plates::DrawPictureAndPlate(dc, before);
        plates::DrawPictureAndPlate(dc, code);
    }
    return image;
}

// Direction does not matter: reversing a line adds 180, and the result is folded back into [0,
// 180). For example, a = (0, 0), b = (10, -10) gives 45.
double AngleToGround(const Line &line)
{
    // World y grows downward: turn it up so that angles read as on the sheet.
    double deg = qRadiansToDegrees(std::atan2(line.a.y() - line.b.y(), line.b.x() - line.a.x()));
    if (deg < 0) deg += 180;
    // atan2 returns 180 for a level line drawn right to left; this folds it to 0.
    if (deg >= 180) deg -= 180;
    return deg;
}

bool AtAngle(const Line &line, double degrees, double tolerance)
{
    // Near-180 differences also match: 179.8 against 0 with tolerance 0.5 matches, since |179.8 -
    // 180| = 0.2.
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

// Distance to the segment: t is clamped to 0..1, so points beyond an end measure to that end. A
// zero-length line falls back to plain point distance.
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

// Crosses the lines extended without end, since t is not clamped. Returns nullopt when they are
// parallel within 1e-9.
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

// Positive above the ground line, because world y grows downward.
double HeightOverGround(QPointF p)
{
    return kGroundY - p.y();
}

double Length(const Line &line)
{
    return Distance(line.a, line.b);
}

// `slack` widens the panel on every side.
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

// The smaller y, which is higher on the sheet.
double TopY(const Line &line)
{
    return qMin(line.a.y(), line.b.y());
}

double BottomY(const Line &line)
{
    return qMax(line.a.y(), line.b.y());
}

// Either end may match either point.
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

// Measures with the same 12-point Default font through PainterCanvas::qFontFor, so the box follows
// the renderer's metrics.
QRectF TextBox(const Text &text)
{
    delgraph::Font font;
    font.name = QStringLiteral("Default");
    font.size = 12;
    const QFontMetricsF metrics(delgraph::PainterCanvas::qFontFor(font));
    // Only the glyphs' own box matters, not the line's leading above and below.
    const QRectF ink = metrics.tightBoundingRect(text.text);
    // text.pixel is taken as the top of the text; tightBoundingRect is relative to the baseline,
    // which sits one ascent below it.
    const QPointF baseline(text.pixel.x(), text.pixel.y() + metrics.ascent());
    const QRectF pixels = ink.translated(baseline);
    // Back to world units: x is one pixel a unit, y the picture's 481 pixels over 479 units.
    const auto world = [](QPointF p) { return QPointF(p.x(), p.y() * 479.0 / 481.0); };
    return QRectF(world(pixels.topLeft()), world(pixels.bottomRight()));
}

QList<Line> LinesThroughText(const PlateDrawing &drawing, const Text &text, double inset)
{
    // A narrow letter such as "i" keeps most of its box: the inset never takes more than a
    // quarter of the box's smaller side.
    const QRectF ink = TextBox(text);
    // For example, an inset of 3 on a 4 by 12 box becomes min(3, 0.25 * 4) = 1.
    inset = qMin(inset, 0.25 * qMin(ink.width(), ink.height()));
    const QRectF box = ink.adjusted(inset, inset, -inset, -inset);
    QList<Line> out;
    // An empty box after the inset, such as text with no ink, crosses nothing.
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

// QFETCH reads these by name and type, so every row must supply all five in this order.
void AddPlateColumns()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("markPalettes");
    QTest::addColumn<QList<Fact>>("facts");
}

namespace {

// What of the current row does not hold of a drawing: captions, labels, mark palettes, facts.
QStringList rowProblems(const PlateDrawing &d)
{
    // Fetches from the current row, so this is only valid inside a data-driven test function.
    QFETCH(QStringList, captions);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, markPalettes);
    QFETCH(QList<Fact>, facts);
    QStringList failing;
    if (d.captions() != captions) failing << QStringLiteral("captions");
    if (d.labels() != labels) failing << QStringLiteral("labels");
    if (d.markPalettes() != markPalettes) failing << QStringLiteral("mark palettes");
    for (const Fact &fact : facts)
        if (!fact.holds(d)) failing << fact.what;
    return failing;
}

}  // namespace

// The drawing is stored through the pointer before any check. A failing QVERIFY returns early, and
// the caller still holds the drawing to dump.
void CheckPlateRow(PlateDrawing *drawing)
{
    QFETCH(int, code);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, markPalettes);

    *drawing = ReadPlate(code);
    const PlateDrawing &d = *drawing;
    QVERIFY(!d.empty());
    QCOMPARE(d.captions(), captions);
    QCOMPARE(d.labels(), labels);
    QCOMPARE(d.markPalettes(), markPalettes);
    // Captions, labels and palettes were already compared above for a readable diff; this second
    // pass reports every failing fact at once.
    const QStringList failing = rowProblems(d);
    QVERIFY2(failing.isEmpty(), qPrintable(failing.join(QStringLiteral("; "))));
}

// Makes a copy whose traces, projections and points are shifted 15 units, to show the row's facts
// notice misplaced elements.
plates::PlateModel Broken(const plates::PlateModel &model)
{
    plates::PlateModel broken = model;
    for (plates::Element &e : broken.elements) {
        if (e.role != plates::Role::Trace && e.role != plates::Role::Projection &&
            e.role != plates::Role::Point)
            continue;
        // Fifteen units across a line, or along the ground line for a point: off anything it stood
        // on, and away from its labels.
        const bool steep = e.points.size() > 1 && std::abs(e.points.last().y - e.points.first().y) >
                                                      std::abs(e.points.last().x - e.points.first().x);
        // Steepness is judged from the first and last points only. For example, (0, 0) to (10, 50)
        // is steep and moves in x, a level trace moves in y, and a point moves in x.
        for (plates::WPoint &p : e.points) (steep || e.role == plates::Role::Point ? p.x : p.y) += 15;
    }
    return broken;
}

void CheckBrokenRowFails()
{
    QFETCH(int, code);
    // Dereferences the built model, so the code must be one the catalogue builds. Problems are
    // collected rather than asserted, because this test passes only when something fails.
    const QStringList failing = rowProblems(FromModel(Broken(plates::BuildCataloguePlate(code)->wholePlate())));
    QVERIFY2(!failing.isEmpty(), "the plate's facts hold with its traces, projections and points moved");
}

}  // namespace platecheck
