// The rules every plate's drawing keeps, read from its model: each label stands clear of every
// line, mark and other text and nearest to an element it names; a trace is in its plane's
// colour; the projections of i are near-white, and the 3-D line of i is drawn the one way.
#include <QJsonArray>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <functional>

#include "delgraph/context.h"
#include "delgraph/paintercanvas.h"
#include "plates/picture.h"
#include "delgraph/recordingcanvas.h"
#include "i18n/language.h"
#include "plates/catalogue.h"
#include "plates/labelplace.h"
#include "plates/livescene.h"
#include "plates/model.h"
#include "plates/modeljson.h"
#include "plates/platebuild.h"
#include "plates/startup.h"
#include "planedraw.h"

using namespace plates;

namespace {

// Clear pixels a label keeps from anything else.
constexpr double kClearance = 2;

using Shape = InkShape;

double distance(const QRectF &label, const Shape &s)
{
    return Clearance(label, s);
}

double distance(const QRectF &label, const QList<Shape> &shapes)
{
    double best = std::numeric_limits<double>::infinity();
    for (const Shape &s : shapes) best = std::min(best, distance(label, s));
    return best;
}

QRectF pixelArea(const QRect &pixels)
{
    return QRectF(pixels.left(), pixels.top(), pixels.width(), pixels.height());
}

// The paint box as the plates draw on it: world units to pixels as the drawing context maps them.
class Paper {
public:
    Paper() : m_dc(&m_canvas) { StartDrawing(m_dc); }

    QPointF centre(WPoint p) const { return QPointF(m_dc.WorldX(p.x) + 0.5, m_dc.WorldY(p.y) + 0.5); }

private:
    delgraph::RecordingCanvas m_canvas;
    delgraph::DrawingContext m_dc;
};

bool isText(const Element &e)
{
    return e.role == Role::Label || e.role == Role::Caption;
}

bool isLine(const Element &e)
{
    return e.role != Role::Point && e.role != Role::Region3d && !isText(e);
}

QString textOf(const Element &e)
{
    return QStringLiteral("\"%1\"").arg(e.text);
}

// The boxes of the model's texts: their ink on the paint box at 1x, as the model's JSON gives it.
QList<QRectF> textBoxes(const PlateModel &m)
{
    const QJsonArray json =
        ModelJson(m, delgraph::DefaultPalette()).value(QStringLiteral("elements")).toArray();
    QList<QRectF> boxes(m.elements.size());
    for (int k = 0; k < m.elements.size(); ++k) {
        if (!isText(m.elements[k])) continue;
        const QJsonArray px = json[k].toObject().value(QStringLiteral("boxPixels")).toArray();
        boxes[k] =
            QRectF(QPointF(px[0].toDouble(), px[1].toDouble()), QPointF(px[2].toDouble(), px[3].toDouble()));
    }
    return boxes;
}

// Element j in words, for a fault to say what a label stands against.
QString what(const PlateModel &m, int j)
{
    static const char *const roles[] = {"trace", "point", "projector", "projection", "auxiliary line",
                                        "arc",   "label", "caption",   "region",     "3-D line"};
    const Element &e = m.elements[j];
    QString out = QStringLiteral("element %1 (%2").arg(j).arg(QLatin1String(roles[int(e.role)]));
    if (!e.plane.isEmpty()) out += QStringLiteral(" of ") + e.plane;
    if (!e.name.isEmpty() || !e.text.isEmpty()) out += QLatin1Char(' ') + e.name + e.text;
    return out + QLatin1Char(')');
}

// Whether line j passes through a point mark the label names: a label beside a point where lines
// cross stands as near to those lines as to the point, and names the crossing.
bool throughNamedPoint(const PlateModel &m, const QList<QList<Shape>> &shapes, const Element &label, int j)
{
    for (int n : label.names) {
        if (m.elements[n].role != Role::Point) continue;
        const QPointF centre = shapes[n].first().a;
        for (const Shape &s : shapes[j]) {
            if (s.kind == Shape::Segment && DistanceToSegment(centre, s.a, s.b) <= s.reach + 0.5) return true;
            // An arc carrying a depth to the point or from it passes through it too.
            const QPointF gap(std::max({s.box.left() - centre.x(), 0.0, centre.x() - s.box.right()}),
                              std::max({s.box.top() - centre.y(), 0.0, centre.y() - s.box.bottom()}));
            if (s.kind == Shape::Box && m.elements[j].role == Role::Arc && std::hypot(gap.x(), gap.y()) <= 1)
                return true;
        }
    }
    return false;
}

// Whether line j is drawn along a line the label names (i` on a projecting plane's trace, one
// plane given twice): as near to the label as what it names, it does not count against it.
bool alongNamedLine(const Element &label, const QList<QList<Shape>> &shapes, int j)
{
    for (int n : label.names) {
        if (shapes[n].isEmpty() || shapes[n].first().kind != Shape::Segment) continue;
        const Shape &t = shapes[n].first();
        const QPointF d = t.b - t.a;
        const double length = std::hypot(d.x(), d.y());
        if (length < 1) continue;
        const auto off = [&](QPointF p) {
            return std::fabs((p.x() - t.a.x()) * d.y() - (p.y() - t.a.y()) * d.x()) / length;
        };
        bool along = !shapes[j].isEmpty();
        for (const Shape &s : shapes[j]) along = along && s.kind == Shape::Segment && off(s.a) <= 1 && off(s.b) <= 1;
        if (along) return true;
    }
    return false;
}

// The faults of label k standing in `box`, in words.
QStringList labelFaults(const PlateModel &m, const QList<QRectF> &boxes, const QList<QList<Shape>> &shapes,
                        int k, const QRectF &box)
{
    static const QList<Shape> &picture = PictureInk();
    const Element &label = m.elements[k];
    QStringList out;
    double named = std::numeric_limits<double>::infinity();
    // The ground line runs through a point on it, as any line through the point does: it does not
    // count against the point's label.
    const QRectF band = pixelArea(picture::GroundBandPixels());
    bool onGround = false;
    for (int n : label.names) {
        if (shapes[n].isEmpty()) continue;
        const Shape &s = shapes[n].first();
        const bool pointOn = m.elements[n].role == Role::Point && std::fabs(s.a.y() - band.center().y()) < 1.5;
        // A plane through the ground line has its traces along it.
        const bool lineAlong = s.kind == Shape::Segment && std::fabs(s.a.y() - band.center().y()) < 1.5 &&
                               std::fabs(s.b.y() - band.center().y()) < 1.5;
        onGround = onGround || pointOn || lineAlong;
    }
    // Of the picture's own lines only the ground line could be taken for what a label names; the
    // frame and the ticks are only kept clear of (below).
    double other = onGround ? std::numeric_limits<double>::infinity()
                            : distance(box, Shape{Shape::Box, {}, {}, 0, band});
    QString otherWhat = QStringLiteral("the ground line");
    for (int j = 0; j < m.elements.size(); ++j) {
        if (j == k) continue;
        const Element &e = m.elements[j];
        const double d =
            isText(e) ? distance(box, Shape{Shape::Box, {}, {}, 0, boxes[j]}) : distance(box, shapes[j]);
        if (d < kClearance && (isText(e) || !shapes[j].isEmpty()))
            out << QStringLiteral("%1 is %2 px from %3").arg(textOf(label)).arg(d, 0, 'f', 1).arg(what(m, j));
        else if (e.role == Role::Label && SideBySide(box, boxes[j]) && d < kLabelWordSpacing)
            out << QStringLiteral("%1 reads as one word with %2, %3 px beside it")
                       .arg(textOf(label), what(m, j))
                       .arg(d, 0, 'f', 1);
        if (label.names.contains(j)) {
            named = std::min(named, d);
        } else if (isLine(e) && d < other && !throughNamedPoint(m, shapes, label, j) &&
                   !alongNamedLine(label, shapes, j)) {
            other = d;
            otherWhat = what(m, j);
        }
    }
    if (distance(box, picture) < kClearance)
        out << QStringLiteral("%1 touches the picture's lines").arg(textOf(label));
    if (named > other)
        out << QStringLiteral("%1 is nearer to %2 than to what it names").arg(textOf(label), otherWhat);
    return out;
}

QList<QList<Shape>> shapesOf(const PlateModel &m)
{
    QList<QList<Shape>> shapes;
    for (const Element &e : m.elements) shapes.append(InkShapesOf(e));
    return shapes;
}

QStringList labelProblems(const PlateModel &m)
{
    const QList<QRectF> boxes = textBoxes(m);
    const QList<QList<Shape>> shapes = shapesOf(m);
    QStringList out;
    for (int k = 0; k < m.elements.size(); ++k)
        if (m.elements[k].role == Role::Label) out += labelFaults(m, boxes, shapes, k, boxes[k]);
    return out;
}

// The faults of the colours: a trace against its plane's colour and its plane's 3-D region, a
// plane in the colours of the intersection or the marks, a projection of i not near-white.
QStringList colourProblems(const PlateModel &m)
{
    QStringList out;
    for (const Plane *plane : {&m.P, &m.Q})
        if (plane->colour == kLineWhite || plane->colour == kYellow)
            out << QStringLiteral("a plane in palette %1").arg(plane->colour);
    for (int k = 0; k < m.elements.size(); ++k) {
        const Element &e = m.elements[k];
        const int planeColour = e.plane == QLatin1String("P") ? m.P.colour : m.Q.colour;
        if (e.role == Role::Trace && e.colour != planeColour)
            out << QStringLiteral("element %1: a trace of %2 in palette %3, its plane is %4")
                       .arg(k)
                       .arg(e.plane)
                       .arg(e.colour)
                       .arg(planeColour);
        if (e.role == Role::Region3d && (e.colour != planeColour || !e.fill || e.fill->colour != planeColour))
            out << QStringLiteral("element %1: %2's region in palette %3, its plane is %4")
                       .arg(k)
                       .arg(e.plane)
                       .arg(e.colour)
                       .arg(planeColour);
        if (e.role == Role::Projection && e.colour != kLineWhite)
            out << QStringLiteral("element %1: a projection of i in palette %2").arg(k).arg(e.colour);
    }
    return out;
}

// The 3-D line of i as the oblique planes' plate draws it: a wide near-white stroke, then a thin
// yellow one along it at most a unit away at each end. A plate whose planes meet draws it.
QStringList intersectionProblems(const PlateModel &m)
{
    QStringList out;
    int pairs = 0;
    const auto near = [](WPoint a, WPoint b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; };
    for (int k = 0; k < m.elements.size(); ++k) {
        const Element &wide = m.elements[k];
        if (wide.role != Role::Line3d) continue;
        const Element *thin = k + 1 < m.elements.size() ? &m.elements[k + 1] : nullptr;
        const bool wideRight = wide.colour == kLineWhite && wide.pen.width == 3 && wide.pen.style == 0;
        const bool thinRight =
            thin && thin->role == Role::Line3d && thin->colour == kYellow && thin->pen.width == 1 &&
            thin->pen.style == 0 &&
            ((near(thin->points[0], wide.points[0]) && near(thin->points[1], wide.points[1])) ||
             (near(thin->points[0], wide.points[1]) && near(thin->points[1], wide.points[0])));
        if (!wideRight || !thinRight) {
            out << QStringLiteral("element %1: a 3-D line of i not drawn wide near-white under thin yellow")
                       .arg(k);
            continue;
        }
        ++pairs;
        ++k;
    }
    if (Intersection(m.P, m.Q) && pairs == 0)
        out << QStringLiteral("the planes meet but i is not in the 3-D view");
    return out;
}

// The picture's own letters, V and H, as its geometry module puts them.
const QList<std::pair<QString, QRect>> &pictureLetters()
{
    static const QList<std::pair<QString, QRect>> letters = {
        {QStringLiteral("V"), picture::VerticalLetterPixels()},
        {QStringLiteral("H"), picture::HorizontalLetterPixels()}};
    return letters;
}

// The pixels the picture paints in its letters' own colour, V's and H's: after any plate is
// drawn over the picture they still show in it, for a student to read the projection planes'
// names whatever plane lies over them.
QList<QPoint> letterInk(const QRect &box)
{
    QList<QPoint> ink;
    const QImage picture = PaintBoxPicture();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (picture.pixel(x, y) == picture::kPlaneLetter) ink << QPoint(x, y);
    return ink;
}

// The letters' pixels that a drawing of the paint box no longer shows in the letters' colour.
QStringList letterProblems(const QImage &drawn)
{
    QStringList out;
    for (const auto &[letter, box] : pictureLetters()) {
        int covered = 0;
        for (const QPoint &p : letterInk(box)) covered += drawn.pixel(p) != picture::kPlaneLetter;
        if (covered > 0)
            out << QStringLiteral("%1 of the letter %2's pixels covered").arg(covered).arg(letter);
    }
    return out;
}

// The same for a live view's frame, where the letters ride on their planes: as many pixels in
// the letters' colour as the picture's letters have.
QStringList movedLetterProblems(const QImage &drawn)
{
    qsizetype ink = 0;
    for (const auto &[letter, box] : pictureLetters()) ink += letterInk(box).size();
    qsizetype shown = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = k3dAreaLeft; x < drawn.width(); ++x) shown += drawn.pixel(x, y) == picture::kPlaneLetter;
    if (shown >= ink) return {};
    return {QStringLiteral("%1 of the letters' %2 pixels shown").arg(shown).arg(ink)};
}

// The paint box as `draw` draws it through a drawing context, then as `over` paints over it.
QImage paintBox(const std::function<void(delgraph::DrawingContext &)> &draw,
                const std::function<void(QPainter &, const delgraph::PaletteRecord &)> &over = {})
{
    QImage image(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    delgraph::PainterCanvas canvas(&image);
    delgraph::DrawingContext dc(&canvas);
    StartDrawing(dc);
    draw(dc);
    canvas.end();
    if (over) {
        QPainter p(&image);
        over(p, dc.CurrentPalette());
    }
    return image;
}

// The pixels the ink of `text` covers, drawn by WorldText at `anchor` on a clear paint box, every
// pixel read.
QRect drawnInk(const QString &text, WPoint anchor)
{
    QImage image(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_ARGB32);
    delgraph::PainterCanvas canvas(&image);
    delgraph::DrawingContext dc(&canvas);
    StartDrawing(dc);
    canvas.end();
    image.fill(Qt::transparent);
    dc.SetDrawColor(kText);
    dc.WorldText(anchor.x, anchor.y, text);
    canvas.end();
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) box |= QRect(x, y, 1, 1);
    return box;
}

// The faults of the plate as the window draws it.
QStringList plateProblems(const PlateModel &m)
{
    return labelProblems(m) + colourProblems(m) + intersectionProblems(m);
}

// The faults of the labels at every step that adds some, the steps shown only when stepping
// included (each step's drawing read on its own), and of the colours of all the steps' lines.
QStringList stepProblems(const PlateModel &full)
{
    const PlateModel m = full.wholePlate();
    QStringList out;
    for (int s = 0; s < full.steps.size(); ++s) {
        if (s + 1 == m.steps.size()) continue;  // the whole plate, read above
        bool labels = false;
        for (int k : full.steps[s].adds) labels = labels || full.elements[k].role == Role::Label;
        if (!labels) continue;
        for (const QString &fault : labelProblems(full.atStep(s + 1)))
            out << QStringLiteral("step %1: %2").arg(s + 1).arg(fault);
    }
    out += colourProblems(full);
    return out;
}

QStringList problems(const PlateModel &full)
{
    return plateProblems(full.wholePlate()) + stepProblems(full);
}

// Whether a caption line keeps to the caption box under the panel, as wide as the panel, 2 px
// clear of its edge.
bool inCaptionBox(TextInk &ink, const Element &caption)
{
    return ink.at(caption.text, caption.points[0]).right() < picture::PanelFramePixels().right() - 2;
}

// Arcs carry depths over within the panel: none runs out of it under the frame.
QStringList arcsOffThePanel(const PlateModel &m)
{
    QStringList out;
    const QRectF panel = pixelArea(picture::PanelFramePixels());
    for (const Element &e : m.elements)
        if (e.role == Role::Arc)
            for (const InkShape &dot : InkShapesOf(e))
                if (!panel.contains(dot.box)) {
                    out << QStringLiteral("an arc of %1 runs off the panel").arg(e.plane);
                    break;
                }
    return out;
}

int firstOf(const PlateModel &m, Role role, int colour = -1)
{
    for (int k = 0; k < m.elements.size(); ++k)
        if (m.elements[k].role == role && (colour < 0 || m.elements[k].colour == colour)) return k;
    return -1;
}

// Takes element k out, the labels' names and the steps following the elements after it.
void remove(PlateModel &m, int k)
{
    m.elements.removeAt(k);
    const auto follow = [k](QList<int> &indices) {
        indices.removeAll(k);
        for (int &n : indices)
            if (n > k) --n;
    };
    for (Element &e : m.elements) follow(e.names);
    for (Step &s : m.steps) follow(s.adds);
}

}  // namespace

class TestRules : public QObject {
    Q_OBJECT

private slots:
    void textInkIsWhatIsDrawn();
    void labelsKeptOutByLinesAlone();
    void pictureLettersWhereNamed();
    void platesKeepTheRules_data();
    void platesKeepTheRules();
    void computedPlatesKeepTheRules_data() { platesKeepTheRules_data(); }
    void computedPlatesKeepTheRules();
    void profileArcsStayOnThePanel_data();
    void profileArcsStayOnThePanel();
    void randomReadablePairsKeepTheRules();
    void labelsFindRoomAnotherWay_data();
    void labelsFindRoomAnotherWay();
    void anyPairCaptionsFitInEveryLanguage();
    void brokenPlatesFail_data();
    void brokenPlatesFail();
    void lettersShow_data() { platesKeepTheRules_data(); }
    void lettersShow();
    void lettersPaintedAgain_data();
    void lettersPaintedAgain();
    void dottedLinesShowWhatLiesUnder();

private:
    TextInk m_ink;  // for all the plates the tests build
};

// The letters' boxes the rules read are where the background picture has the letters' ink: every
// pixel round a box that differs from the plane beside it lies in the box, and the ink reaches
// each of the box's sides.
// Measured one after another, long and short, each text's ink is the ink it draws wherever it
// is drawn: nothing of the texts measured before it is taken for its own.
void TestRules::textInkIsWhatIsDrawn()
{
    const QStringList texts{QStringLiteral("Intersección de dos planos proyectantes"), QStringLiteral("v`=h`"),
                            QStringLiteral("i``"), QStringLiteral("P"), QStringLiteral("Ñg"), QStringLiteral("v=h"),
                            QStringLiteral("Q`")};
    const QList<WPoint> anchors{{25, 356}, {130, 40}, {200, 250}};
    TextInk ink;
    for (const QString &text : texts)
        for (const WPoint &anchor : anchors)
            QVERIFY2(ink.at(text, anchor) == QRectF(drawnInk(text, anchor)),
                     qPrintable(QStringLiteral("\"%1\" at (%2, %3)").arg(text).arg(anchor.x).arg(anchor.y)));
}

// A label that finds no room where the labels already placed spoilt none of its places finds
// none on the plate without labels either. Each plate's labels are placed twice over, and then
// a long one at each: the second time most are kept out by the first, the long ones often by
// the lines alone.
void TestRules::labelsKeptOutByLinesAlone()
{
    const QString longest = QStringLiteral("v`=v=h=h`");
    int byLines = 0, byLabels = 0;
    for (const PlateEntry &entry : AllPlates()) {
        PlateModel bare = *BuildCataloguePlate(entry.code, &m_ink);
        QList<Element> labels;
        for (const Element &e : bare.elements)
            if (e.role == Role::Label) labels.append(e);
        // The labels come after all they name.
        bare.elements.removeIf([](const Element &e) { return e.role == Role::Label; });
        LabelPlacer placer(bare, m_ink);
        for (int round = 0; round < 3; ++round) {
            for (const Element &label : labels) {
                const QString text = round < 2 ? label.text : longest;
                if (placer.place(text, label.names)) continue;
                const bool alone = LabelPlacer(bare, m_ink).place(text, label.names).has_value();
                if (placer.keptOutByLabels()) {
                    byLabels += alone;
                    continue;
                }
                ++byLines;
                QVERIFY2(!alone, qPrintable(QStringLiteral("plate %1: %2 found no room, kept out by no label, yet finds "
                                                           "room without the labels")
                                                    .arg(entry.code)
                                                    .arg(text)));
            }
        }
    }
    // Both kinds of label are there to tell apart.
    QVERIFY2(byLines > 0 && byLabels > 0, qPrintable(QStringLiteral("%1 kept out by lines, %2 by labels").arg(byLines).arg(byLabels)));
}

void TestRules::pictureLettersWhereNamed()
{
    const QImage picture = LoadBackgroundPicture();
    for (const auto &[letter, box] : pictureLetters()) {
        QRect ink;
        const QRect around = box.adjusted(-2, -2, 2, 2);
        for (int y = around.top(); y <= around.bottom(); ++y) {
            // The plane's own shade on this row, clear of the letter on its right.
            const QColor plane = picture.pixelColor(box.right() + 3, y);
            for (int x = around.left(); x <= around.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (std::abs(c.green() - plane.green()) > 8 || std::abs(c.red() - plane.red()) > 8)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(ink == box, qPrintable(QStringLiteral("%1's ink from (%2, %3) to (%4, %5)")
                                            .arg(letter)
                                            .arg(ink.left())
                                            .arg(ink.top())
                                            .arg(ink.right())
                                            .arg(ink.bottom())));
    }
}

void TestRules::platesKeepTheRules_data()
{
    QTest::addColumn<int>("code");
    for (const PlateEntry &entry : AllPlates())
        QTest::newRow(qPrintable(QStringLiteral("plate %1").arg(entry.code))) << entry.code;
}

void TestRules::platesKeepTheRules()
{
    QFETCH(int, code);
    // In every language: a caption's lines are as long as its language makes them.
    for (const QString &language : i18n::Languages()) {
        QVERIFY(i18n::SetLanguage(language));
        const auto back = qScopeGuard([] { i18n::SetLanguage(QStringLiteral("es")); });
        const PlateModel full = Translated(*BuildCataloguePlate(code, &m_ink));
        const QString where = language + QStringLiteral(": ");
        const QStringList wrong = plateProblems(full.wholePlate());
        QVERIFY2(wrong.isEmpty(), qPrintable(where + wrong.join(QStringLiteral("; "))));
        const QStringList wrongStepping = stepProblems(full);
        QVERIFY2(wrongStepping.isEmpty(), qPrintable(where + wrongStepping.join(QStringLiteral("; "))));
    }
}

// The plates the engine computes from their two planes place their labels by these rules: every
// plate it calls readable keeps them, at every step.
void TestRules::computedPlatesKeepTheRules()
{
    QFETCH(int, code);
    const PlateModel m = *BuildCataloguePlate(code, &m_ink);
    // The plates whose layout the engine cannot make yet: labels on a crowded profile view, and
    // the long label of one ground-line point. Any other plate must come out readable.
    static const QList<int> crowded = {18, 38, 48};
    if (!m.readable) {
        QVERIFY2(crowded.contains(code), qPrintable(QStringLiteral("not readable: ") + m.unreadable));
        QVERIFY(!m.unreadable.isEmpty());
        return;
    }
    const QStringList wrong = problems(m);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// Pairs of any two planes, drawn until MERLADO_LAYOUT_PAIRS of them are readable: a plate the
// engine calls readable keeps the rules at every step and labels every name its steps cite; one
// it calls not readable says why. Many pairs drawn across and beyond the panel leave it; of those
// that do not, most must come out readable. The pairs replay: MERLADO_SEED sets the seed
// (printed on every run).
// Profile views whose arcs, with the view where i`` alone has room, would run off the panel:
// the view stands where the arcs' ends are on the sheet too.
void TestRules::profileArcsStayOnThePanel_data()
{
    // A horizontal plane and a plane parallel to the ground line, given in either order.
    QTest::addColumn<double>("horizontal");
    QTest::addColumn<double>("parallelHeight");
    QTest::addColumn<double>("parallelDepth");
    QTest::addColumn<bool>("horizontalFirst");
    QTest::newRow("horizontal 109 and parallel to the ground line 53/86") << 109.0 << 53.0 << 86.0 << true;
    QTest::newRow("parallel to the ground line 57/55 and horizontal 92") << 92.0 << 57.0 << 55.0 << false;
}

void TestRules::profileArcsStayOnThePanel()
{
    QFETCH(double, horizontal);
    QFETCH(double, parallelHeight);
    QFETCH(double, parallelDepth);
    QFETCH(bool, horizontalFirst);
    PlaneValues h, p;
    h.kind = 5, h.height = horizontal;
    p.kind = 2, p.height = parallelHeight, p.depth = parallelDepth;
    const PlaneValues &first = horizontalFirst ? h : p, &second = horizontalFirst ? p : h;
    const PlateModel m = BuildPlate(0, *SpacePlane::fromValues(first, QStringLiteral("P")).plane,
                                    *SpacePlane::fromValues(second, QStringLiteral("Q")).plane, {}, &m_ink);
    QVERIFY(m.profile);
    const QStringList wrong = arcsOffThePanel(m);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestRules::randomReadablePairsKeepTheRules()
{
    const quint32 seed = testplanes::seedFromEnvironment();
    bool ok = false;
    int pairs = qEnvironmentVariableIntValue("MERLADO_LAYOUT_PAIRS", &ok);
    if (!ok) pairs = 300;
    QRandomGenerator random(seed);
    testplanes::PlaneDraw draw(random);
    int readable = 0, offPanel = 0, crowded = 0, n = 0;
    for (; readable < pairs && n < 10 * pairs; ++n) {
        const auto [P, Q] = testplanes::RandomPair(random, draw);
        const PlateModel m = BuildPlate(0, P, Q, {}, &m_ink);
        const QString which = QStringLiteral("pair %1 (MERLADO_SEED=%2), P %3, Q %4: ")
                                  .arg(n)
                                  .arg(seed)
                                  .arg(testplanes::equationText(P), testplanes::equationText(Q));
        // Readable or not, its caption keeps to the caption box under the panel, as wide as it.
        for (const Element &e : m.elements)
            if (e.role == Role::Caption)
                QVERIFY2(inCaptionBox(m_ink, e),
                         qPrintable(which + QStringLiteral("the caption line \"%1\" runs out of its box").arg(e.text)));
        if (!m.readable) {
            QVERIFY2(!m.unreadable.isEmpty(), qPrintable(which + QStringLiteral("not readable, without a why")));
            ++(m.unreadable.contains(QStringLiteral("queda fuera del dibujo")) ? offPanel : crowded);
            continue;
        }
        ++readable;
        QStringList wrong = labelProblems(m.wholePlate()) + stepProblems(m);
        wrong += arcsOffThePanel(m);
        QStringList labelled;
        for (int s = 0; s < m.steps.size(); ++s) {
            for (int k : m.steps[s].adds)
                // A label stands for its text, and for the name it is a part of (v`=h` and v=h of
                // v`=v=h=h`).
                if (m.elements[k].role == Role::Label) labelled << m.elements[k].text << m.elements[k].name;
            for (const QString &name : m.steps[s].names)
                if (!labelled.contains(name)) wrong << QStringLiteral("step %1 cites %2, not labelled").arg(s + 1).arg(name);
            if (m.steps[s].adds.isEmpty()) wrong << QStringLiteral("step %1 adds nothing").arg(s + 1);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(which + wrong.join(QStringLiteral("; "))));
    }
    qInfo("%d random pairs: %d readable, %d leaving the panel, %d crowded; MERLADO_SEED=%u", n, readable, offPanel,
          crowded, seed);
    QCOMPARE(readable, pairs);
    // Crowded: labels with no room although all that is named lies on the panel. About one in
    // eight are: at most a fifth in a draw of 200 or more, 40% in the small draw of the
    // sanitizer run, which may come out worse by chance.
    const int onPanel = readable + crowded;
    QVERIFY2(onPanel >= 200 ? crowded * 5 <= onPanel : crowded * 5 <= onPanel * 2,
             qPrintable(QStringLiteral("%1 of %2 pairs on the panel crowded").arg(crowded).arg(onPanel)));
}

// Pairs whose labels find room only when the placer looks further: a line in pieces labelled
// along a piece other than the one its name comes with, and a label that finds no room once the
// others are placed, placed before them.
void TestRules::labelsFindRoomAnotherWay_data()
{
    QTest::addColumn<PlaneValues>("p");
    QTest::addColumn<PlaneValues>("q");
    using namespace testplanes;
    // i` lies wholly beyond the first quarter, in two pieces: the piece between v` and h` is
    // hemmed in by Q and Q`, the long one beyond v` is free.
    QTest::newRow("i` along its long piece") << traced(PROYV, 38, 147, 90) << traced(OBL, 130, 30, 153);
    // v` stands near the right edge where P` meets Q`, the one free place beside it above Q`;
    // Q`'s label, placed first, took it, though Q` is free along its whole length.
    QTest::newRow("v` before Q`") << traced(PROYV, 168, 56, 90) << parallel(67, 32);
}

void TestRules::labelsFindRoomAnotherWay()
{
    QFETCH(PlaneValues, p);
    QFETCH(PlaneValues, q);
    const PlateModel m =
            BuildPlate(0, testplanes::plane(p, QStringLiteral("P")), testplanes::plane(q, QStringLiteral("Q")), {}, &m_ink);
    QVERIFY2(m.readable, qPrintable(m.unreadable));
    const QStringList wrong = labelProblems(m.wholePlate()) + stepProblems(m);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// The caption of a plate of any two planes is composed of its kinds: for every pair of kinds, in
// every language, each line keeps to the caption box, and it is translated with its kinds.
void TestRules::anyPairCaptionsFitInEveryLanguage()
{
    QRandomGenerator random(1);
    testplanes::PlaneDraw draw(random);
    QList<PlateModel> models;
    for (int p = 1; p <= 8; ++p)
        for (int q = 1; q <= 8; ++q)
            models.append(BuildPlate(0, testplanes::plane(draw.values(p)),
                                     testplanes::plane(draw.values(q), QStringLiteral("Q")), {}, &m_ink));
    for (const QString &language : i18n::Languages()) {
        QVERIFY(i18n::SetLanguage(language));
        const auto back = qScopeGuard([] { i18n::SetLanguage(QStringLiteral("es")); });
        for (const PlateModel &model : models) {
            QStringList lines;
            for (const Element &e : Translated(model).elements) {
                if (e.role != Role::Caption) continue;
                lines << e.text;
                QVERIFY2(inCaptionBox(m_ink, e),
                         qPrintable(language + QStringLiteral(": \"%1\" runs out of the caption box").arg(e.text)));
            }
            QCOMPARE(lines.size(), 3);
            if (language == QLatin1String("en"))
                QVERIFY2(lines.first() == QStringLiteral("Intersection of") && !lines.last().contains(QStringLiteral("plano")),
                         qPrintable(QStringLiteral("en: the caption is not translated: ") + lines.join(QLatin1Char('/'))));
        }
    }
}

// Each rule, broken on purpose on plates that keep them all.
void TestRules::brokenPlatesFail_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("breakage");
    for (int code : {14, 26})
        for (const char *breakage :
             {"label on its line", "label against another label", "label naming a far line",
              "label on the ground line", "trace recoloured", "region recoloured",
              "plane in the marks' colour", "projection recoloured", "3-D line without its thin line",
              "3-D line removed"})
            QTest::newRow(qPrintable(QStringLiteral("plate %1, %2").arg(code).arg(breakage)))
                << code << QString::fromLatin1(breakage);
    QTest::newRow("plate 26, label of a middle step on its line")
        << 26 << QStringLiteral("label of a middle step on its line");
}

void TestRules::brokenPlatesFail()
{
    QFETCH(int, code);
    QFETCH(QString, breakage);
    PlateModel m = *BuildCataloguePlate(code, &m_ink);
    QVERIFY(problems(m).isEmpty());
    const int label = firstOf(m, Role::Label);
    QVERIFY(label >= 0 && !m.elements[label].names.isEmpty());
    Element &l = m.elements[label];
    const Element &named = m.elements[l.names[0]];
    if (breakage == QLatin1String("label on its line")) {
        l.points[0] = named.points[0];
    } else if (breakage == QLatin1String("label against another label")) {
        int other = label + 1;
        while (other < m.elements.size() && m.elements[other].role != Role::Label) ++other;
        QVERIFY(other < m.elements.size());
        l.points[0] = {m.elements[other].points[0].x + 3, m.elements[other].points[0].y};
    } else if (breakage == QLatin1String("label naming a far line")) {
        // It now names the line farthest from it: some other line is nearer.
        const Paper paper;
        const QPointF at = paper.centre(l.points[0]);
        int far = -1;
        double farthest = -1;
        for (int j = 0; j < m.elements.size(); ++j) {
            const Element &e = m.elements[j];
            if (e.role != Role::Trace && e.role != Role::Projection) continue;
            const double d = DistanceToSegment(at, paper.centre(e.points[0]), paper.centre(e.points[1]));
            if (d > farthest) farthest = d, far = j;
        }
        l.names = {far};
    } else if (breakage == QLatin1String("label on the ground line")) {
        l.points[0] = {100, kGround - 6};
    } else if (breakage == QLatin1String("trace recoloured")) {
        m.elements[firstOf(m, Role::Trace)].colour = kLightBlue;
    } else if (breakage == QLatin1String("region recoloured")) {
        Element &region = m.elements[firstOf(m, Role::Region3d)];
        region.colour = region.fill->colour = kLightBlue;
    } else if (breakage == QLatin1String("plane in the marks' colour")) {
        // The whole plane, its traces and regions with it, in the marks' yellow.
        for (Element &e : m.elements)
            if (e.plane == QLatin1String("Q"))
                e.colour = kYellow, e.fill = e.fill ? Fill{1, kYellow} : e.fill;
        m.Q.colour = kYellow;
    } else if (breakage == QLatin1String("projection recoloured")) {
        m.elements[firstOf(m, Role::Projection)].colour = kPlaneRed;
    } else if (breakage == QLatin1String("label of a middle step on its line")) {
        // A label that a step before the last adds: caught at its own step too.
        int stepLabel = -1;
        for (int s = 1; s + 1 < m.steps.size(); ++s)
            for (int k : m.steps[s].adds)
                if (stepLabel < 0 && m.elements[k].role == Role::Label) stepLabel = k;
        QVERIFY(stepLabel >= 0);
        Element &l = m.elements[stepLabel];
        l.points[0] = m.elements[l.names[0]].points[0];
    } else if (breakage == QLatin1String("3-D line without its thin line")) {
        remove(m, firstOf(m, Role::Line3d, kYellow));
    } else {
        while (firstOf(m, Role::Line3d) >= 0) remove(m, firstOf(m, Role::Line3d));
    }
    QVERIFY(!problems(m).isEmpty());
}

// The picture's letters show over every plate, whole and step by step, in the fixed picture and
// in the live view's frames however it is turned or folded.
void TestRules::lettersShow()
{
    QFETCH(int, code);
    const PlateModel m = *BuildCataloguePlate(code, &m_ink);
    QStringList wrong;
    for (int step = 0; step <= m.steps.size(); ++step)
        for (const QString &fault : letterProblems(paintBox(
                 [&](delgraph::DrawingContext &dc) { DrawPictureAndPlate(dc, &m, {}, step ? step : -1); })))
            wrong << QStringLiteral("step %1: %2").arg(step).arg(fault);
    const LiveScene scene = BuildLiveScene(m.P, m.Q);
    for (const LiveView &view :
         {LiveView{}, LiveView{{35, 15}, 0}, LiveView{{-20, 25}, 0.4}, LiveView{{}, 1}}) {
        const QImage frame = paintBox([&](delgraph::DrawingContext &dc) { DrawPictureAndPanel(dc, &m, {}); },
                                      [&](QPainter &p, const delgraph::PaletteRecord &palette) {
                                          DrawLiveScene(p, scene, view, palette);
                                      });
        const bool atRest = view.angles.turn == 0 && view.angles.tilt == 0 && view.fold == 0;
        for (const QString &fault : atRest ? letterProblems(frame) : movedLetterProblems(frame))
            wrong << QStringLiteral("live view turned %1, tilted %2, folded %3: %4")
                         .arg(view.angles.turn)
                         .arg(view.angles.tilt)
                         .arg(view.fold)
                         .arg(fault);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// A plate whose 3-D view covers a letter breaks the rule unless the letters are painted again
// over it, as the window paints them.
void TestRules::lettersPaintedAgain_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::newRow("region over the letter H") << QStringLiteral("region over the letter H");
    QTest::newRow("3-D line over the letter V") << QStringLiteral("3-D line over the letter V");
}

void TestRules::lettersPaintedAgain()
{
    QFETCH(QString, breakage);
    PlateModel m = BuildCataloguePlate(14)->wholePlate();
    // A world point on a letter's middle pixel.
    const auto onLetter = [](const QRect &letter) {
        const QPoint w = picture::ToWorld(letter.center());
        return WPoint{w.x(), w.y()};
    };
    if (breakage == QLatin1String("region over the letter H")) {
        m.elements[firstOf(m, Role::Region3d)].points[0] = onLetter(picture::HorizontalLetterPixels());
    } else {
        for (Element &e : m.elements)
            if (e.role == Role::Line3d) e.points[0] = onLetter(picture::VerticalLetterPixels());
    }
    QVERIFY(!letterProblems(paintBox([&](delgraph::DrawingContext &dc) {
                 dc.CurrentCanvas()->Draw(0, 0, PaintBoxPicture());
                 RenderModel(dc, m);
             })).isEmpty());
    // Drawn as the window, the tools and the prints draw a plate.
    const QStringList wrong =
        letterProblems(paintBox([&](delgraph::DrawingContext &dc) { DrawPictureAndPlate(dc, &m, {}); }));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// A dotted line's gaps show what lies under the line: drawing a plate's dotted lines changes
// only pixels to their own colours. (The drawing layer fills the gaps with the brush, which the
// last 3-D region leaves in its plane's colour.)
void TestRules::dottedLinesShowWhatLiesUnder()
{
    const auto render = [](const PlateModel &m, QSet<QRgb> *dotColours) {
        QImage image(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        delgraph::PainterCanvas canvas(&image);
        delgraph::DrawingContext dc(&canvas);
        StartDrawing(dc);
        RenderModel(dc, m);
        for (const Element &e : m.elements)
            if (e.pen.style != ModelPen().style && dotColours)
                *dotColours << delgraph::toQColor(dc.PaletteColor(std::uint8_t(e.colour))).rgb();
        canvas.end();
        return image;
    };
    QStringList wrong;
    for (const PlateEntry &entry : AllPlates()) {
        const PlateModel whole = BuildCataloguePlate(entry.code, &m_ink)->wholePlate();
        PlateModel undotted = whole;
        for (Element &e : undotted.elements)
            if (e.role != Role::Region3d && e.pen.style != ModelPen().style)
                e.pen.mode = delgraph::PenMode::Nop;
        QSet<QRgb> colours;
        const QImage dotted = render(whole, &colours), plain = render(undotted, nullptr);
        int off = 0;
        for (int y = 0; y < dotted.height(); ++y)
            for (int x = 0; x < dotted.width(); ++x)
                if (dotted.pixel(x, y) != plain.pixel(x, y) && !colours.contains(dotted.pixel(x, y))) ++off;
        if (off > 0) wrong << QStringLiteral("plate %1: %2 pixels").arg(entry.code).arg(off);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestRules)
#include "tst_rules.moc"
