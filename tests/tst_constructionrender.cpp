// The panel's mapping from space and the renderer of constructions: for worked pairs of every
// case and the 36 catalogue plates, every stroke stays in the panel, each plane keeps its colour,
// i's projections run through the points that found it, the steps add up and hidden parts are
// dashed.
//
// With MERLADO_CONSTRUCTION_PNG=folder, `pictures` also writes each construction over the
// background picture, at 1x and 3x, for a person to look at, and a dozen random pairs per case.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>
#include <cmath>
#include <memory>

#include "delgraph/context.h"
#include "delgraph/paintercanvas.h"
#include "plates/picture.h"
#include "delgraph/recordingcanvas.h"
#include "plates/catalogue.h"
#include "plates/construction.h"
#include "plates/constructionrender.h"
#include "plates/elements.h"
#include "plates/model.h"
#include "plates/platebuild.h"
#include "plates/startup.h"
#include "plates/view.h"

using namespace plates;
using delgraph::DrawOp;
using Equation = std::array<double, 4>;

Q_DECLARE_METATYPE(plates::Vec3)
Q_DECLARE_METATYPE(plates::Construction)

namespace {

PlaneValues byEquation(int kind, Equation e)
{
    PlaneValues v;
    v.kind = kind;
    v.equation = e;
    return v;
}

SpacePlane plane(const PlaneValues &values, const QString &name)
{
    const PlaneCheck check = SpacePlane::fromValues(values, name);
    if (!check.plane) qFatal("a plane the test relies on was refused: %s", qPrintable(check.error));
    return *check.plane;
}

Construction construct(const PlaneValues &p, const PlaneValues &q)
{
    return Construct(plane(p, QStringLiteral("P")), plane(q, QStringLiteral("Q")));
}

PlaneValues given(int kind, std::optional<double> x0, std::optional<double> alpha, std::optional<double> beta)
{
    PlaneValues v;
    v.kind = kind;
    v.x0 = x0;
    v.verticalAngle = alpha;
    v.horizontalAngle = beta;
    return v;
}

// A pair of every case, worked by hand (see tst_construction), and some with parts outside the
// first quarter.
QList<std::pair<QString, Construction>> workedPairs()
{
    const PlaneValues p = byEquation(OBL, {1, -1, -1, 20});  // through x 20 at 45° on both traces
    PlaneValues horizontal50, parallel6080, horizontal30, plt45, perpendicular100, horizontalBelow;
    horizontal50.kind = HOR;
    horizontal50.height = 50;
    horizontalBelow.kind = HOR;
    horizontalBelow.height = -40;
    parallel6080.kind = PAR;
    parallel6080.height = 60;
    parallel6080.depth = 80;
    horizontal30.kind = HOR;
    horizontal30.height = 30;
    plt45.kind = PLT;
    plt45.angle = 45;
    perpendicular100 = given(PER, 100, std::nullopt, std::nullopt);
    return {
        {QStringLiteral("direct"), construct(p, byEquation(OBL, {2, 1, 2, 400}))},
        {QStringLiteral("direct-hidden"), construct(given(OBL, 30, 50, 150), given(OBL, 200, 120, 20))},
        {QStringLiteral("profile-line-hidden"), construct(given(OBL, 40, 60, 140), given(OBL, 190, 130, 30))},
        {QStringLiteral("auxiliary"), construct(p, byEquation(OBL, {1, -3, -2, -200}))},
        {QStringLiteral("ground-point"), construct(p, byEquation(OBL, {1, 1, -2, 20}))},
        {QStringLiteral("parallel-traces"), construct(p, horizontal50)},
        {QStringLiteral("horizontal-plane-below"), construct(p, horizontalBelow)},
        {QStringLiteral("parallel-horizontal-traces"), construct(p, byEquation(OBL, {1, -1, 1, 100}))},
        {QStringLiteral("profile-line"), construct(p, perpendicular100)},
        {QStringLiteral("profile-view-parallel"), construct(parallel6080, horizontal30)},
        {QStringLiteral("profile-view-ground-line"), construct(p, plt45)},
        {QStringLiteral("parallel-planes"), construct(p, byEquation(OBL, {1, -1, -1, 60}))},
        {QStringLiteral("same-plane"), construct(p, byEquation(OBL, {-2, 2, 2, -40}))},
    };
}

QList<std::pair<QString, Construction>> cataloguePairs()
{
    QList<std::pair<QString, Construction>> pairs;
    for (const PlateEntry &entry : AllPlates()) {
        const PlateModel model = *BuildCataloguePlate(entry.code);
        pairs.append({QStringLiteral("plate-%1").arg(entry.code),
                      construct(byEquation(model.P.kind, model.P.equation),
                                byEquation(model.Q.kind, model.Q.equation))});
    }
    return pairs;
}

// Drawing into a recording canvas, as the program starts drawing (default palette: the colours
// are compared by palette index through the context).
struct Recorder {
    delgraph::RecordingCanvas canvas;
    delgraph::DrawingContext dc{&canvas};
    Recorder() { StartDrawing(dc); }

    QList<DrawOp> render(const Construction &c, int upToStep = -1)
    {
        canvas.clear();
        RenderConstruction(dc, c, PanelView(), upToStep);
        return canvas.ops;
    }
    // What element k alone draws.
    QList<DrawOp> element(const Construction &c, int k)
    {
        Construction only = c;
        only.steps = {ConstructionStep{StepKind::PlanesAndTraces, {k}, {}}};
        return render(only);
    }
    delgraph::ColorValue colour(int index) const { return dc.PaletteColor(std::uint8_t(index)); }
};

// Pixels back to world units of window 2.
QPointF world(QPoint pixel)
{
    return {pixel.x() / picture::kPixelsPerUnitX, pixel.y() / picture::kPixelsPerUnitY};
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double n = QPointF::dotProduct(d, d);
    const double t = n == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / n, 0.0, 1.0);
    return QLineF(p, a + d * t).length();
}

double distanceToLine(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    return std::fabs(d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())) / std::hypot(d.x(), d.y());
}

// Every pixel an op lights lies strictly inside the panel's frame.
bool insideFrame(const DrawOp &op)
{
    const QRect frame = picture::PanelFramePixels();
    const int half = op.pen.width / 2;
    const QRect inside = frame.adjusted(1 + half, 1 + half, -1 - half, -1 - half);
    if (op.kind == DrawOp::Ellipse) {
        // The box's right and bottom edges are outside the ellipse.
        return inside.contains(op.points[0]) && inside.adjusted(0, 0, 1, 1).contains(op.points[1]);
    }
    return std::all_of(op.points.begin(), op.points.end(), [&](QPoint p) { return inside.contains(p); });
}

QString opText(const DrawOp &op)
{
    QStringList points;
    for (const QPoint p : op.points) points << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return QStringLiteral("%1 %2 width %3 style %4")
        .arg(op.kind == DrawOp::Line      ? "line"
             : op.kind == DrawOp::Ellipse ? "ellipse"
                                          : "other")
        .arg(points.join(QLatin1Char(' ')))
        .arg(op.pen.width)
        .arg(int(op.pen.style));
}

// The projection of i in which the renderer draws an element: the line of i mapped there.
std::pair<QPointF, QPointF> mappedLine(const Construction &c, Projection projection)
{
    const PanelView view;
    const Line3 &i = c.meeting.line;
    const Vec3 far{i.point.x + 100 * i.direction.x, i.point.depth + 100 * i.direction.depth,
                   i.point.height + 100 * i.direction.height};
    const ConstructionProfile *profile = c.profile ? &*c.profile : nullptr;
    return {view.project(i.point, projection, profile), view.project(far, projection, profile)};
}

}  // namespace

class TestConstructionRender : public QObject {
    Q_OBJECT

private slots:
    void panelView_data();
    void panelView();
    void rendering_data();
    void rendering();
    void offPanel();
    void pictures();
};

void TestConstructionRender::panelView_data()
{
    QTest::addColumn<Vec3>("p");
    QTest::addColumn<double>("profileX");
    QTest::addColumn<int>("side");
    QTest::addColumn<QPointF>("vertical");
    QTest::addColumn<QPointF>("horizontal");
    QTest::addColumn<QPointF>("profile");
    // Ground line at 187: heights go up from it, depths down, a profile view's depths sideways.
    QTest::newRow("first quarter, view to the right")
        << Vec3{100, 30, 50} << 120.0 << 1 << QPointF(100, 137) << QPointF(100, 217) << QPointF(150, 137);
    QTest::newRow("first quarter, view to the left")
        << Vec3{100, 30, 50} << 120.0 << -1 << QPointF(100, 137) << QPointF(100, 217) << QPointF(90, 137);
    QTest::newRow("second quarter") << Vec3{40, -20, 10} << 60.0 << 1 << QPointF(40, 177) << QPointF(40, 167)
                                    << QPointF(40, 177);
    QTest::newRow("fourth quarter, left")
        << Vec3{200, 25, -15} << 180.0 << -1 << QPointF(200, 202) << QPointF(200, 212) << QPointF(155, 202);
    QTest::newRow("on the ground line")
        << Vec3{13, 0, 0} << 13.0 << 1 << QPointF(13, 187) << QPointF(13, 187) << QPointF(13, 187);
}

void TestConstructionRender::panelView()
{
    QFETCH(Vec3, p);
    QFETCH(double, profileX);
    QFETCH(int, side);
    const PanelView view;
    const ConstructionProfile profile{profileX, side, {}};
    QTEST(view.vertical(p), "vertical");
    QTEST(view.horizontal(p), "horizontal");
    QTEST(view.profile(p, profile), "profile");
    QTEST(view.project(p, Projection::Vertical), "vertical");
    QTEST(view.project(p, Projection::Horizontal), "horizontal");
    QTEST(view.project(p, Projection::Profile, &profile), "profile");
    QCOMPARE(view.bounds(), QRectF(QPointF(13, 46), QPointF(220, 345)));
    QCOMPARE(view.groundY(), 187.0);
}

void TestConstructionRender::rendering_data()
{
    QTest::addColumn<Construction>("c");
    for (const auto &[name, c] : workedPairs() + cataloguePairs()) QTest::newRow(qPrintable(name)) << c;
}

void TestConstructionRender::rendering()
{
    QFETCH(Construction, c);
    Recorder r;
    using Role = ConstructionElement::Role;

    // Element by element: where it is drawn, in what colour and with which pen.
    for (int k = 0; k < c.elements.size(); ++k) {
        const ConstructionElement &e = c.elements[k];
        const QList<DrawOp> ops = r.element(c, k);
        const QString what =
            QStringLiteral("element %1 (role %2, plane %3)").arg(k).arg(int(e.role)).arg(e.plane);
        for (const DrawOp &op : ops) {
            const QString where = what + QLatin1Char(' ') + opText(op);
            QVERIFY2(op.kind == DrawOp::Line || op.kind == DrawOp::Ellipse, qPrintable(where));
            QVERIFY2(insideFrame(op), qPrintable(where));
            if (e.role == Role::Trace || e.role == Role::ProfileTrace) {
                QCOMPARE(op.pen.color, r.colour(e.plane == QLatin1String("P") ? kPlaneRed : kPlaneGreen));
                QCOMPARE(op.pen.width, kTraceWidth);
            }
            if (e.role == Role::LineProjection) {
                QCOMPARE(op.pen.color, r.colour(kLineWhite));
                QVERIFY2(op.pen.width > kTraceWidth, qPrintable(where));
            }
            if (e.role == Role::AuxiliaryTrace || e.role == Role::AuxiliaryLine)
                QCOMPARE(op.pen.color, r.colour(kAuxGrey));
            if (e.role == Role::LinePoint || e.role == Role::PlanePoint) {
                QCOMPARE(op.kind, DrawOp::Ellipse);
                QCOMPARE(op.pen.color, r.colour(kYellow));
            }
            // Hidden parts dashed; seen ones solid, but for the dotted construction lines.
            const bool dotted = e.role == Role::Projector || e.role == Role::DepthArc;
            if (e.hidden)
                QVERIFY2(op.pen.style == delgraph::PenStyle::Dash, qPrintable(where));
            else
                QVERIFY2(op.pen.style == (dotted ? delgraph::PenStyle::Dot : delgraph::PenStyle::Solid),
                         qPrintable(where));
            // i's projections lie on i mapped into their projection.
            if (e.role == Role::LineProjection && op.kind == DrawOp::Line) {
                const auto [a, b] = mappedLine(c, e.projection);
                for (const QPoint p : op.points)
                    QVERIFY2(distanceToLine(world(p), a, b) <= 1, qPrintable(where));
            }
        }
        const PanelView view;
        const ConstructionProfile *profile = c.profile ? &*c.profile : nullptr;
        const QRectF inside = view.bounds().adjusted(4, 4, -4, -4);
        // A segment that crosses the panel is drawn, and one piece of a hidden one in dashes.
        if (e.shape == ConstructionElement::Segment && e.role != Role::Projector) {
            const QPointF a = view.project(e.a, e.projection, profile),
                          b = view.project(e.b, e.projection, profile);
            if (inside.contains(a) && inside.contains(b) && QLineF(a, b).length() > 3 * (kDash + kDashGap))
                QVERIFY2(e.hidden ? ops.size() >= 3 : ops.size() == 1, qPrintable(what));
        }
        if (e.hidden && e.shape == ConstructionElement::Segment)
            for (const DrawOp &op : ops)
                QVERIFY2(QLineF(world(op.points[0]), world(op.points[1])).length() <= kDash + 1.5,
                         qPrintable(what + QStringLiteral(": a dash too long, ") + opText(op)));
        // An arc turns the depth of its point about the profile plane's foot on the ground line,
        // from the point's horizontal projection to the ground line of the profile view.
        if (e.shape == ConstructionElement::Arc) {
            const QPointF centre(profile->x, view.groundY());
            const QPointF from = view.horizontal(e.a),
                          to(profile->x + profile->side * e.a.depth, view.groundY());
            double nearFrom = 1e300, nearTo = 1e300;
            for (const DrawOp &op : ops)
                for (const QPoint p : op.points) {
                    QVERIFY2(std::fabs(QLineF(centre, world(p)).length() - std::fabs(e.a.depth)) <= 1,
                             qPrintable(what + QLatin1Char(' ') + opText(op)));
                    nearFrom = std::min(nearFrom, QLineF(from, world(p)).length());
                    nearTo = std::min(nearTo, QLineF(to, world(p)).length());
                }
            if (inside.contains(from) && inside.contains(to)) {
                QVERIFY2(nearFrom <= 1, qPrintable(what));
                QVERIFY2(nearTo <= 1, qPrintable(what));
            }
        }
    }

    // i's projections pass through the points of i the construction found, as marked.
    QList<DrawOp> lineOps;
    for (int k = 0; k < c.elements.size(); ++k)
        if (c.elements[k].role == Role::LineProjection) lineOps += r.element(c, k);
    const PanelView view;
    // A profile view shows i`` only where i lies in its plane; elsewhere it shows one point of i.
    const bool profileOfLine =
        std::any_of(c.elements.begin(), c.elements.end(), [](const ConstructionElement &e) {
            return e.role == Role::LineProjection && e.projection == Projection::Profile;
        });
    for (const ConstructionElement &e : c.elements) {
        if (e.role != Role::LinePoint || (e.projection == Projection::Profile && !profileOfLine)) continue;
        const QPointF at = view.project(e.a, e.projection, c.profile ? &*c.profile : nullptr);
        if (!view.contains(at, kPanelInset + 1)) continue;
        double nearest = 1e300;
        // A projection of i seen end on is a mark: its centre.
        for (const DrawOp &op : lineOps)
            nearest = std::min(nearest, op.kind == DrawOp::Line
                                            ? distanceToSegment(at, world(op.points[0]), world(op.points[1]))
                                            : QLineF(at, world((op.points[0] + op.points[1]) / 2)).length());
        // A point inside a dashed piece may fall in a gap between two dashes.
        const double within = e.hidden ? 1 + kDashGap / 2 : 1;
        QVERIFY2(nearest <= within, qPrintable(QStringLiteral("%1 at (%2, %3): nearest stroke of i %4 away")
                                                   .arg(e.names.join(QLatin1Char(' ')))
                                                   .arg(at.x())
                                                   .arg(at.y())
                                                   .arg(nearest)));
    }

    // Step 1 draws the planes: nothing of i, and no mark but those of a plane's own point.
    int planePoints = 0;
    for (const int k : c.steps.first().elements) planePoints += c.elements[k].role == Role::PlanePoint;
    const QList<DrawOp> first = r.render(c, 1);
    QVERIFY(!first.isEmpty());
    for (const DrawOp &op : first) QVERIFY2(op.pen.color != r.colour(kLineWhite), qPrintable(opText(op)));
    QVERIFY(std::count_if(first.begin(), first.end(),
                          [](const DrawOp &op) { return op.kind == DrawOp::Ellipse; }) <= planePoints);

    // Each step draws more than the one before; all of them is the whole construction.
    qsizetype before = 0;
    for (int s = 1; s <= c.steps.size(); ++s) {
        const qsizetype now = r.render(c, s).size();
        QVERIFY2(
            now > before,
            qPrintable(QStringLiteral("step %1 draws %2, the one before %3").arg(s).arg(now).arg(before)));
        before = now;
    }
    QCOMPARE(r.render(c).size(), before);
    QVERIFY(r.render(c, 0).isEmpty());

    // The paint order: traces, auxiliaries, projectors and arcs, i, points.
    const QList<DrawOp> all = r.render(c);
    const auto rank = [&](const DrawOp &op) {
        if (op.kind == DrawOp::Ellipse && op.pen.color == r.colour(kYellow)) return 4;
        if (op.pen.color == r.colour(kLineWhite)) return 3;
        if (op.pen.style == delgraph::PenStyle::Dot || op.pen.color == r.colour(kYellow))
            return 2;  // and arcs
        if (op.pen.color == r.colour(kAuxGrey)) return 1;
        return 0;
    };
    for (int k = 1; k < all.size(); ++k)
        QVERIFY2(rank(all[k - 1]) <= rank(all[k]),
                 qPrintable(opText(all[k - 1]) + " before " + opText(all[k])));
}

// What lies off the panel draws nothing there: a point too near its edge for a whole mark, a trace that runs
// far past its edges, a line wholly outside; and random pairs of planes, whose lines often leave the sheet.
void TestConstructionRender::offPanel()
{
    using Role = ConstructionElement::Role;
    const auto element = [](ConstructionElement::Shape shape, Role role, Projection projection, Vec3 a,
                            Vec3 b, bool hidden) {
        ConstructionElement e;
        e.shape = shape;
        e.role = role;
        e.plane = role == Role::Trace ? QStringLiteral("P") : QStringLiteral("i");
        e.projection = projection;
        e.a = a;
        e.b = b;
        e.hidden = hidden;
        return e;
    };
    Construction c;
    c.elements = {
        element(ConstructionElement::Point, Role::LinePoint, Projection::Vertical, {14, 0, 40}, {14, 0, 40},
                false),
        element(ConstructionElement::Point, Role::LinePoint, Projection::Horizontal, {100, 170, 0},
                {100, 170, 0}, false),
        element(ConstructionElement::Point, Role::LinePoint, Projection::Vertical, {100, 0, 40}, {100, 0, 40},
                false),
        element(ConstructionElement::Segment, Role::Trace, Projection::Vertical, {-500, 0, -500},
                {500, 0, 500}, false),
        element(ConstructionElement::Segment, Role::LineProjection, Projection::Horizontal, {-500, -500, 0},
                {500, 500, 0}, true),
        element(ConstructionElement::Segment, Role::LineProjection, Projection::Vertical, {300, 0, 0},
                {400, 0, 100}, false),
    };
    c.steps = {ConstructionStep{StepKind::PlanesAndTraces, {0, 1, 2, 3, 4, 5}, {}}};
    Recorder r;
    const QList<DrawOp> ops = r.render(c);
    for (const DrawOp &op : ops) QVERIFY2(insideFrame(op), qPrintable(opText(op)));
    // The one point on the panel is marked, the long trace (x 15 to 139 on the panel) and line are
    // drawn up to its edges.
    QCOMPARE(
        std::count_if(ops.begin(), ops.end(), [](const DrawOp &op) { return op.kind == DrawOp::Ellipse; }),
        1);
    const QList<DrawOp> trace = r.element(c, 3);
    QCOMPARE(trace.size(), 1);
    QVERIFY(QLineF(world(trace[0].points[0]), world(trace[0].points[1])).length() > 170);
    QVERIFY(r.element(c, 4).size() > 10);
    QVERIFY(r.element(c, 5).isEmpty());

    QRandomGenerator random(7);
    for (int n = 0; n < 300; ++n) {
        const auto drawn = [&] {
            return given(OBL, random.bounded(-400, 600), random.bounded(5, 176), random.bounded(5, 176));
        };
        const auto P = SpacePlane::fromValues(drawn(), QStringLiteral("P"));
        const auto Q = SpacePlane::fromValues(drawn(), QStringLiteral("Q"));
        if (!P.plane || !Q.plane) continue;
        const Construction pair = Construct(*P.plane, *Q.plane);
        for (const DrawOp &op : r.render(pair))
            QVERIFY2(insideFrame(op), qPrintable(QStringLiteral("pair %1: %2").arg(n).arg(opText(op))));
    }
}

void TestConstructionRender::pictures()
{
    const QString folder = qEnvironmentVariable("MERLADO_CONSTRUCTION_PNG");
    if (folder.isEmpty()) QSKIP("MERLADO_CONSTRUCTION_PNG names no folder to write the pictures to");
    QVERIFY(QDir().mkpath(folder));
    // The panels of each case side by side, at 2x, to look over a dozen at once.
    QHash<QString, QList<QImage>> sheets;
    const auto write = [&](const QString &name, const Construction &c) {
        for (const int scale : {1, 3}) {
            QImage image(kPaintBoxWidth * scale, kPaintBoxHeight * scale, QImage::Format_RGB32);
            image.fill(Qt::black);
            delgraph::PainterCanvas canvas(&image);
            canvas.setScale(scale);
            delgraph::DrawingContext dc(&canvas);
            StartDrawing(dc, QStringLiteral(MERLADO_PALETTE));
            canvas.Draw(0, 0, PaintBoxPicture());
            RenderConstruction(dc, c, PanelView());
            canvas.end();
            const QString file = QDir(folder).filePath(scale == 1 ? name + QStringLiteral(".png")
                                                                  : name + QStringLiteral("@3x.png"));
            // At 3x the panel alone, which is what there is to look at closely.
            const QImage shown = scale == 1 ? image : image.copy(0, 40 * scale, 233 * scale, 313 * scale);
            if (scale == 3 && name.back().isDigit())
                sheets[name.section(QLatin1Char('-'), 0, 0)].append(
                    shown.scaled(shown.size() * 2 / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            QVERIFY2(shown.save(file), qPrintable(file));
        }
    };
    for (const auto &[name, c] : workedPairs() + cataloguePairs()) write(name, c);

    // A dozen random pairs of each case, as far as the draw reaches it.
    const char *caseNames[] = {"Direct",      "ParallelTraces", "Auxiliary",      "GroundPoint",
                               "ProfileView", "ProfileLine",    "ParallelPlanes", "SamePlane"};
    QRandomGenerator random(qEnvironmentVariableIntValue("MERLADO_SEED") + 1);
    const auto uniform = [&](double a, double b) { return a + (b - a) * random.generateDouble(); };
    const auto draw = [&](int kind) {
        PlaneValues v;
        v.kind = kind;
        const double angle = std::round(uniform(15, 165));
        switch (kind) {
            case OBL:
                return given(OBL, std::round(uniform(20, 210)), angle, std::round(uniform(15, 165)));
            case PROYV:
                return given(PROYV, std::round(uniform(20, 210)), angle, 90);
            case PROYH:
                return given(PROYH, std::round(uniform(20, 210)), 90, angle);
            case PER:
                return given(PER, std::round(uniform(30, 200)), std::nullopt, std::nullopt);
            case HOR:
                v.height = std::round(uniform(-60, 120));
                return v;
            case FRO:
                v.depth = std::round(uniform(-60, 140));
                return v;
            case PAR:
                v.height = std::round(uniform(-50, 120));
                v.depth = std::round(uniform(-50, 140));
                return v;
            default:
                v.angle = angle == 90 ? 60 : angle;
                return v;
        }
    };
    QHash<int, int> count;
    for (int n = 0; n < 4000; ++n) {
        PlaneValues p = draw(int(random.bounded(1, 9))), q = draw(int(random.bounded(1, 9)));
        if (random.bounded(4) == 0 && p.x0 && q.x0) q.x0 = p.x0;
        if (random.bounded(8) == 0) q = p;
        const auto P = SpacePlane::fromValues(p, QStringLiteral("P")),
                   Q = SpacePlane::fromValues(q, QStringLiteral("Q"));
        if (!P.plane || !Q.plane) continue;
        const Construction c = Construct(*P.plane, *Q.plane);
        int &seen = count[int(c.kind)];
        if (seen >= 12) continue;
        write(QStringLiteral("%1-%2")
                  .arg(QLatin1String(caseNames[int(c.kind)]))
                  .arg(++seen, 2, 10, QLatin1Char('0')),
              c);
    }
    for (auto it = sheets.cbegin(); it != sheets.cend(); ++it) {
        const QSize cell = it->first().size();
        QImage sheet(cell.width() * 4, cell.height() * int((it->size() + 3) / 4), QImage::Format_RGB32);
        sheet.fill(Qt::black);
        QPainter painter(&sheet);
        for (int k = 0; k < it->size(); ++k)
            painter.drawImage(cell.width() * (k % 4), cell.height() * (k / 4), it->at(k));
        painter.end();
        QVERIFY(sheet.save(QDir(folder).filePath(QStringLiteral("sheet-%1.png").arg(it.key()))));
    }
}

QTEST_MAIN(TestConstructionRender)
#include "tst_constructionrender.moc"
