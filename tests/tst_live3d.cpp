// The live 3-D view: its camera sits where the background picture's is, turns without leaving
// the first quarter, hides what is behind from any angle, and folds H onto the panel's places.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "delgraph/paintercanvas.h"
#include "plates/picture.h"
#include "plates/catalogue.h"
#include "plates/livescene.h"
#include "plates/platebuild.h"
#include "plates/picture3d.h"
#include "plates/startup.h"

using namespace plates;

namespace {

constexpr double kLandingTolerance = 2;  // pixels

double distanceToLine(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    return std::fabs((p.x() - a.x()) * d.y() - (p.y() - a.y()) * d.x()) / std::hypot(d.x(), d.y());
}

// Where the folded front view draws a panel point.
QPointF foldedPanelPixel(WPoint p)
{
    return QPointF(picture::ToPixel(QPointF(p.x, p.y))) + QPointF(kFoldShift, 0);
}

// What of the panel's H side the folded scene does not cover, in words; empty when nothing.
QStringList landingProblems(const PlateModel &m)
{
    const LiveScene scene = BuildLiveScene(m.P, m.Q);
    const Camera camera = ViewCamera({{}, 1});
    const auto folded = [&](Segment3 s) {
        return std::pair{camera.project(Folded(s.a, 1)), camera.project(Folded(s.b, 1))};
    };
    QStringList out;
    for (int k = 0; k < m.elements.size(); ++k) {
        const Element &e = m.elements[k];
        if (e.on != On::H || (e.role != Role::Trace && e.role != Role::Projection)) continue;
        std::optional<Segment3> s;
        if (e.role == Role::Trace)
            s = (e.plane == QLatin1String("P") ? scene.P : scene.Q).traceH;
        else if (scene.line)
            s = Segment3{{scene.line->a.x, scene.line->a.depth, 0},
                         {scene.line->b.x, scene.line->b.depth, 0}};
        if (!s) {
            out << QStringLiteral("element %1: nothing in the folded scene where the panel draws it").arg(k);
            continue;
        }
        const auto [a, b] = folded(*s);
        for (const WPoint &p : e.points)
            if (distanceToLine(foldedPanelPixel(p), a, b) > kLandingTolerance)
                out << QStringLiteral("element %1: (%2, %3) off the folded scene by %4 px")
                           .arg(k)
                           .arg(p.x)
                           .arg(p.y)
                           .arg(distanceToLine(foldedPanelPixel(p), a, b), 0, 'f', 1);
    }
    return out;
}

// The distance from a point to the nearest point of an outline (a segment, given two points).
double toOutline(QPointF p, const QPolygonF &poly)
{
    double best = 1e9;
    for (qsizetype k = 0; k < poly.size(); ++k) {
        const QPointF s = poly[k], e = poly[(k + 1) % poly.size()], d = e - s;
        const double len2 = QPointF::dotProduct(d, d);
        const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - s, d) / len2, 0.0, 1.0) : 0;
        const QPointF q = s + t * d;
        best = std::min(best, std::hypot(p.x() - q.x(), p.y() - q.y()));
    }
    return best;
}

// The largest distance from any point of one outline to the other outline, both ways.
double outlineDistance(const QPolygonF &a, const QPolygonF &b)
{
    const auto oneWay = [&](const QPolygonF &from, const QPolygonF &to) {
        double worst = 0;
        for (qsizetype k = 0; k < from.size(); ++k) {
            const QPointF s = from[k], e = from[(k + 1) % from.size()];
            for (double t = 0; t < 1; t += 0.02) worst = std::max(worst, toOutline(s + t * (e - s), to));
        }
        return worst;
    };
    return std::max(oneWay(a, b), oneWay(b, a));
}

// The point of a plane that the camera shows at pixel (u, v).
std::optional<Vec3> seenOn(const Camera &camera, const std::array<double, 4> &plane, double u, double v,
                           double margin)
{
    const QVector4D r0 = camera.matrix.row(0), r1 = camera.matrix.row(1), r3 = camera.matrix.row(3);
    const QVector4D e0 = r0 - float(u) * r3, e1 = r1 - float(v) * r3;
    const QMatrix4x4 system(e0.x(), e0.y(), e0.z(), e0.w(), e1.x(), e1.y(), e1.z(), e1.w(), float(plane[0]),
                            float(plane[1]), float(plane[2]), float(-plane[3]), 0, 0, 0, 1);
    bool invertible = false;
    const QVector4D x = system.inverted(&invertible) * QVector4D(0, 0, 0, 1);
    if (!invertible) return std::nullopt;
    const Vec3 p{x.x() / x.w(), x.y() / x.w(), x.z() / x.w()};
    if (!InQuarter(p, margin)) return std::nullopt;
    return p;
}

QRgb paletteRgb(int index, const delgraph::PaletteRecord &palette = delgraph::DefaultPalette())
{
    const delgraph::ColorValue c = palette.colors[size_t(index)];
    return qRgb(delgraph::RedOf(c), delgraph::GreenOf(c), delgraph::BlueOf(c));
}

// The palette as the window starts drawing with it.
const delgraph::PaletteRecord &startedPalette()
{
    static const delgraph::PaletteRecord palette = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        delgraph::PainterCanvas canvas(&image);
        delgraph::DrawingContext dc(&canvas);
        StartDrawing(dc);
        return dc.CurrentPalette();
    }();
    return palette;
}

QImage sceneImage(const LiveScene &scene, const LiveView &view)
{
    QImage image(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    DrawLiveScene(p, scene, view, delgraph::DefaultPalette());
    p.end();
    return image;
}

// The pixels of an image that show a plane other than the one nearest the eye along their ray:
// those in a run of one plane's colour, edges being blended and outlines reaching half a pixel
// past the planes.
// A plane may show within `margin` units of the quarter: the fixed picture's regions, rounded
// to world units, reach up to a pixel past it.
QStringList hidingProblems(const QImage &image, const Camera &camera, const Plane &P, const Plane &Q,
                           const delgraph::PaletteRecord &palette = delgraph::DefaultPalette(),
                           double margin = 0.01)
{
    const QVector4D e = camera.eye();
    const Vec3 eye{e.x(), e.y(), e.z()};
    const QRgb colourP = paletteRgb(P.colour, palette), colourQ = paletteRgb(Q.colour, palette);
    QStringList wrong;
    if (colourP == colourQ) return {QStringLiteral("both planes in one colour")};
    const auto solid = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixel(x + dx, y + dy) != c) return false;
        return true;
    };
    for (int y = 1; y < image.height() - 1; y += 2)
        for (int x = 1; x < image.width() - 1; x += 2) {
            const QRgb shown = image.pixel(x, y);
            if ((shown != colourP && shown != colourQ) || !solid(x, y)) continue;
            const auto far = [&](std::optional<Vec3> p) {
                return p ? std::hypot(p->x - eye.x, p->depth - eye.depth, p->height - eye.height) : 1e9;
            };
            const auto shows = [&](const Plane &plane) {
                return seenOn(camera, plane.equation, x, y, margin);
            };
            if (!shows(shown == colourP ? P : Q)) {
                wrong << QStringLiteral("(%1, %2) shows a plane where there is none").arg(x).arg(y);
                continue;
            }
            // Which is nearer where both planes are.
            const double toP = far(seenOn(camera, P.equation, x, y, 0.01));
            const double toQ = far(seenOn(camera, Q.equation, x, y, 0.01));
            if (toP >= 1e9 || toQ >= 1e9) continue;
            if ((shown == colourP) != (toP < toQ))
                wrong << QStringLiteral("(%1, %2) shows %3 behind the other plane")
                             .arg(x)
                             .arg(y)
                             .arg(shown == colourP ? 'P' : 'Q');
        }
    return wrong;
}

// The fixed picture of a plate whose 3-D view is PictureSpaceView's, as the window draws it.
QImage fixedPicture(const Plane &P, const Plane &Q)
{
    PlateModel m;
    m.P = P;
    m.Q = Q;
    const PictureSpace view = PictureSpaceView(P, Q);
    m.elements = view.planes + view.line;
    QImage image(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_RGB32);
    delgraph::PainterCanvas canvas(&image);
    delgraph::DrawingContext dc(&canvas);
    StartDrawing(dc);
    dc.CurrentCanvas()->Draw(0, 0, PaintBoxPicture());
    RenderModel(dc, m);
    DrawPlaneLetters(dc);
    canvas.end();
    return image;
}

// The live view's frame as the window draws it, the panel left out.
QImage liveFrame(const Plane &P, const Plane &Q, const LiveView &view)
{
    QImage image = PaintBoxPictureWithoutPlanes().convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    DrawLiveScene(p, BuildLiveScene(P, Q), view, startedPalette());
    p.end();
    return image;
}

// The pixels the background picture paints in its letters' own colour.
QList<QPoint> letterInk()
{
    QList<QPoint> ink;
    const QImage picture = PaintBoxPicture();
    for (const QRect &box : {picture::VerticalLetterPixels(), picture::HorizontalLetterPixels()})
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (picture.pixel(x, y) == picture::kPlaneLetter) ink << QPoint(x, y);
    return ink;
}

// The pixels of the 3-D area that pass `test`.
int count(const QImage &image, const std::function<bool(QRgb)> &test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = k3dAreaLeft; x < image.width(); ++x) n += test(image.pixel(x, y));
    return n;
}
int count(const QImage &image, QRgb colour)
{
    return count(image, [colour](QRgb c) { return c == colour; });
}

}  // namespace

Q_DECLARE_METATYPE(plates::ViewAngles)
Q_DECLARE_METATYPE(plates::Plane)

class TestLiveScene : public QObject {
    Q_OBJECT

private slots:
    void pictureCorners_data();
    void pictureCorners();
    void firstFrameOutlines_data();
    void firstFrameOutlines();
    void turning_data();
    void turning();
    void hiding_data();
    void hiding();
    void foldedLanding_data() { firstFrameOutlines_data(); }
    void foldedLanding();
    void brokenPanelFailsLanding_data();
    void brokenPanelFailsLanding();
    void parallelPlanes();
    void pictureWithoutPlanes();
    void pictureSpaceIsTheFirstFrame_data();
    void pictureSpaceIsTheFirstFrame();
    void lettersRideOnTheirPlanes_data() { pictureSpaceIsTheFirstFrame_data(); }
    void lettersRideOnTheirPlanes();
    void lineWaitsForItsStep_data() { firstFrameOutlines_data(); }
    void lineWaitsForItsStep();
};

// The first live frame puts the projection planes' corners on the picture's.
void TestLiveScene::pictureCorners_data()
{
    using namespace picture;
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("height");
    QTest::addColumn<QPointF>("drawn");
    QTest::newRow("ground line, left") << kSpaceLeft << 0.0 << 0.0 << kGroundEdgeLeft;
    QTest::newRow("ground line, right") << kSpaceRight << 0.0 << 0.0 << kGroundEdgeRight;
    QTest::newRow("V, top left") << kSpaceLeft << 0.0 << kSpaceHeight
                                 << QPointF(kGroundEdgeLeft.x(), kTopEdgeY);
    QTest::newRow("V, top right") << kSpaceRight << 0.0 << kSpaceHeight
                                  << QPointF(kGroundEdgeRight.x(), kTopEdgeY);
    QTest::newRow("H, front left") << FrontCorners()[0].x << FrontCorners()[0].depth << 0.0 << kFrontEdgeLeft;
    QTest::newRow("H, front right") << FrontCorners()[1].x << FrontCorners()[1].depth << 0.0
                                    << kFrontEdgeRight;
}

void TestLiveScene::pictureCorners()
{
    QFETCH(double, x);
    QFETCH(double, depth);
    QFETCH(double, height);
    QFETCH(QPointF, drawn);
    const QPointF live = ViewCamera({}).project({x, depth, height});
    const QPointF picture = picture::ToPixel(drawn);
    QVERIFY2(std::hypot(live.x() - picture.x(), live.y() - picture.y()) <= 3,
             qPrintable(QStringLiteral("(%1, %2) against (%3, %4)")
                            .arg(live.x())
                            .arg(live.y())
                            .arg(picture.x())
                            .arg(picture.y())));
}

// Every plane the fixed picture shows is in the first live frame; how far its outline lies from
// the picture's is reported.
void TestLiveScene::firstFrameOutlines_data()
{
    QTest::addColumn<int>("code");
    for (const PlateEntry &entry : AllPlates())
        QTest::newRow(qPrintable(QStringLiteral("plate %1").arg(entry.code))) << entry.code;
}

void TestLiveScene::firstFrameOutlines()
{
    QFETCH(int, code);
    const PlateModel m = *BuildCataloguePlate(code);
    const LiveScene scene = BuildLiveScene(m.P, m.Q);
    const Camera camera = ViewCamera({});
    QStringList report;
    for (const ScenePlane *plane : {&scene.P, &scene.Q}) {
        QPolygonF live;
        for (const Vec3 &p : plane->outline) live << camera.project(p);
        double worst = 0;
        bool shown = false;
        for (const Element &e : m.elements) {
            if (e.role != Role::Region3d || e.plane != plane->name) continue;
            shown = true;
            QPolygonF fixed;
            for (const WPoint &p : e.points) fixed << QPointF(picture::ToPixel(QPointF(p.x, p.y)));
            worst = std::max(worst, live.isEmpty() ? 0 : outlineDistance(live, fixed));
        }
        if (shown) QVERIFY2(live.size() >= 3, qPrintable(plane->name + QStringLiteral(" is missing")));
        if (shown) report << QStringLiteral("%1 %2 px").arg(plane->name).arg(worst, 0, 'f', 1);
    }
    qInfo("plate %d, outlines from the picture's: %s", code, qPrintable(report.join(QStringLiteral(", "))));
}

// The eye turns by the angles asked, up to where it would leave the first quarter.
void TestLiveScene::turning_data()
{
    QTest::addColumn<ViewAngles>("angles");
    QTest::addColumn<bool>("limited");
    QTest::newRow("the picture's own view") << ViewAngles{0, 0} << false;
    QTest::newRow("turned right") << ViewAngles{30, 0} << false;
    QTest::newRow("turned left and tilted up") << ViewAngles{-25, 20} << false;
    QTest::newRow("turned round behind V") << ViewAngles{200, 0} << true;
    QTest::newRow("turned the other way behind V") << ViewAngles{-200, 0} << true;
    QTest::newRow("tilted under H") << ViewAngles{0, -90} << true;
    QTest::newRow("tilted over the top") << ViewAngles{10, 120} << true;
}

void TestLiveScene::turning()
{
    QFETCH(ViewAngles, angles);
    QFETCH(bool, limited);
    const ViewAngles allowed = Limited(angles);
    QCOMPARE(allowed.turn != angles.turn || allowed.tilt != angles.tilt, limited);
    const QVector4D eye = TurnedCamera(angles).eye();
    QCOMPARE(eye.w(), 1.0f);
    QVERIFY2(eye.y() > 0, "the eye went behind V");
    QVERIFY2(eye.z() > 0, "the eye went under H");
    // The eye's bearing from the middle of the quarter moves by the allowed angles.
    const auto bearing = [](QVector4D e) {
        const double dx = e.x() - (kSpaceLeft + kSpaceRight) / 2, dy = e.y() - kSpaceDepth / 2,
                     dz = e.z() - kSpaceHeight / 2;
        return std::pair{std::atan2(dy, dx) * 180 / M_PI, std::atan2(dz, std::hypot(dx, dy)) * 180 / M_PI};
    };
    const auto [turn0, tilt0] = bearing(PictureCamera().eye());
    const auto [turn, tilt] = bearing(eye);
    QVERIFY2(std::fabs(turn - turn0 - allowed.turn) < 0.1, qPrintable(QString::number(turn - turn0)));
    QVERIFY2(std::fabs(tilt - tilt0 - allowed.tilt) < 0.1, qPrintable(QString::number(tilt - tilt0)));
}

// From any angle, a pixel in a plane's colour shows the plane nearest the eye along its ray.
void TestLiveScene::hiding_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<ViewAngles>("angles");
    for (const PlateEntry &entry : AllPlates()) {
        for (const ViewAngles &a : {ViewAngles{0, 0}, ViewAngles{45, 10}, ViewAngles{-50, 30}})
            QTest::newRow(qPrintable(
                QStringLiteral("plate %1, turned %2, tilted %3").arg(entry.code).arg(a.turn).arg(a.tilt)))
                << entry.code << a;
    }
}

void TestLiveScene::hiding()
{
    QFETCH(int, code);
    QFETCH(ViewAngles, angles);
    const PlateModel m = *BuildCataloguePlate(code);
    const QStringList wrong =
        hidingProblems(sceneImage(BuildLiveScene(m.P, m.Q), {angles, 0}), ViewCamera({angles, 0}), m.P, m.Q);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 5).join(QStringLiteral("; "))));
}

// Folded to the end, H brings its traces and the horizontal projection of i onto the panel's,
// shifted to the 3-D area.
void TestLiveScene::foldedLanding()
{
    QFETCH(int, code);
    const QStringList wrong = landingProblems(*BuildCataloguePlate(code));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestLiveScene::brokenPanelFailsLanding_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("breakage");
    for (int code : {11, 12, 33, 44, 56})
        for (const char *breakage : {"horizontal trace moved", "plane turned"})
            QTest::newRow(qPrintable(QStringLiteral("plate %1, %2").arg(code).arg(breakage)))
                << code << QString::fromLatin1(breakage);
}

void TestLiveScene::brokenPanelFailsLanding()
{
    QFETCH(int, code);
    QFETCH(QString, breakage);
    PlateModel m = *BuildCataloguePlate(code);
    QVERIFY(landingProblems(m).isEmpty());
    if (breakage == QLatin1String("horizontal trace moved")) {
        for (Element &e : m.elements)
            if (e.role == Role::Trace && e.on == On::H) {
                // Five units across the trace.
                const bool steep =
                    std::abs(e.points[1].y - e.points[0].y) > std::abs(e.points[1].x - e.points[0].x);
                for (WPoint &p : e.points) (steep ? p.x : p.y) += 5;
                break;
            }
    } else {
        // The plane's horizontal trace swings about its middle.
        m.Q.equation[0] += 0.3 * std::hypot(m.Q.equation[1], m.Q.equation[2]) + 0.3;
        m.Q.equation[1] += 0.2;
        m.P.equation[0] += 0.3 * std::hypot(m.P.equation[1], m.P.equation[2]) + 0.3;
        m.P.equation[1] += 0.2;
    }
    QVERIFY(!landingProblems(m).isEmpty());
}

// Planes that never meet: both drawn, no i.
void TestLiveScene::parallelPlanes()
{
    const Plane P = Plane::horizontal(40, kPlaneRed), Q = Plane::horizontal(100, kPlaneGreen);
    const LiveScene scene = BuildLiveScene(P, Q);
    QVERIFY(!scene.line);
    QCOMPARE(scene.P.outline.size(), 4);
    QCOMPARE(scene.Q.outline.size(), 4);
    const QImage image = sceneImage(scene, {});
    int red = 0, green = 0, white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            red += c == paletteRgb(kPlaneRed);
            green += c == paletteRgb(kPlaneGreen);
            white += c == paletteRgb(kLineWhite);
        }
    QVERIFY(red > 1000);
    QVERIFY(green > 1000);
    QCOMPARE(white, 0);
}

// The picture without its planes is the picture, but for the 3-D part.
void TestLiveScene::pictureWithoutPlanes()
{
    const QImage with = PaintBoxPicture(), without = PaintBoxPictureWithoutPlanes();
    QCOMPARE(without.size(), with.size());
    const QRect panelAndCaption(0, 0, k3dAreaLeft, kPaintBoxHeight);
    QCOMPARE(without.copy(panelAndCaption), with.copy(panelAndCaption));
    const QPoint onV = picture::ToPixel({350, 120}), onH = picture::ToPixel({450, 300});
    QVERIFY(with.pixel(onV) != without.pixel(onV));
    QVERIFY(with.pixel(onH) != without.pixel(onH));
}

// The fixed picture's 3-D view is the live view's first frame: its regions, each plane's in the
// plane's colour and in pieces the drawing layer fills, have the live outlines' corners and the
// points where i splits them, its i lies on the live one, and the two drawings show the same
// plane at every pixel and the letters of V and H over the planes.
void TestLiveScene::pictureSpaceIsTheFirstFrame_data()
{
    QTest::addColumn<Plane>("P");
    QTest::addColumn<Plane>("Q");
    for (int code : {11, 14, 26, 33, 44, 56}) {
        const PlateModel m = *BuildCataloguePlate(code);
        QTest::newRow(qPrintable(QStringLiteral("plate %1").arg(code))) << m.P << m.Q;
    }
    QTest::newRow("parallel planes") << Plane::horizontal(40, kPlaneRed)
                                     << Plane::horizontal(100, kPlaneGreen);
}

void TestLiveScene::pictureSpaceIsTheFirstFrame()
{
    QFETCH(Plane, P);
    QFETCH(Plane, Q);
    const PictureSpace view = PictureSpaceView(P, Q);
    const LiveScene scene = BuildLiveScene(P, Q);
    const Camera camera = ViewCamera({});
    // A pixel either way along each axis.
    constexpr double kWithinAPixel = M_SQRT2;
    const auto pixel = [](WPoint w) { return QPointF(picture::ToPixel(QPointF(w.x, w.y))); };
    const auto apart = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); };
    QStringList wrong;
    QPolygonF i;
    if (scene.line) i << camera.project(scene.line->a) << camera.project(scene.line->b);
    for (const ScenePlane *plane : {&scene.P, &scene.Q}) {
        QPolygonF live;
        for (const Vec3 &p : plane->outline) live << camera.project(p);
        QPolygonF corners;
        for (const Element &e : view.planes) {
            if (e.plane != plane->name) continue;
            QCOMPARE(e.role, Role::Region3d);
            QCOMPARE(e.colour, plane->colour);
            QVERIFY(e.fill && e.fill->pattern == 1 && e.fill->colour == plane->colour);
            QVERIFY(e.points.size() >= 3 && e.points.size() < delgraph::kMostFilledPolygonPoints);
            for (const WPoint &p : e.points) corners << pixel(p);
        }
        QVERIFY2(!corners.isEmpty(), qPrintable(plane->name + QStringLiteral(" is missing")));
        for (const QPointF &c : live)
            if (std::ranges::none_of(corners, [&](QPointF k) { return apart(c, k) <= kWithinAPixel; }))
                wrong << QStringLiteral("%1's corner (%2, %3) is not in the picture")
                             .arg(plane->name)
                             .arg(c.x())
                             .arg(c.y());
        for (const QPointF &c : corners)
            if (toOutline(c, live) > kWithinAPixel && (i.isEmpty() || toOutline(c, i) > kWithinAPixel))
                wrong << QStringLiteral("%1 has a corner (%2, %3) off its live outline and off i")
                             .arg(plane->name)
                             .arg(c.x())
                             .arg(c.y());
    }
    if (!scene.line) {
        QVERIFY(view.line.isEmpty());
    } else {
        QCOMPARE(view.line.size(), 2);
        const Element &wide = view.line[0], &thin = view.line[1];
        QVERIFY(wide.role == Role::Line3d && wide.colour == kLineWhite && wide.pen.width == 3);
        QVERIFY(thin.role == Role::Line3d && thin.colour == kYellow && thin.pen.width == 1);
        for (int k : {0, 1}) {
            QVERIFY(apart(pixel(wide.points[k]), i[k]) <= kWithinAPixel);
            QVERIFY(std::abs(thin.points[k].x - wide.points[k].x) <= 1 &&
                    std::abs(thin.points[k].y - wide.points[k].y) <= 1);
        }
    }

    const QImage fixed = fixedPicture(P, Q), live = liveFrame(P, Q, {});
    wrong += hidingProblems(fixed, camera, P, Q, startedPalette(), 1.5);
    const QRgb colourP = paletteRgb(P.colour, startedPalette()),
               colourQ = paletteRgb(Q.colour, startedPalette());
    const auto solidly = [](const QImage &image, int x, int y, QRgb c) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixel(x + dx, y + dy) != c) return false;
        return true;
    };
    int mixed = 0;
    for (int y = 1; y < fixed.height() - 1; ++y)
        for (int x = k3dAreaLeft + 1; x < fixed.width() - 1; ++x)
            for (const auto &[one, other] : {std::pair{colourP, colourQ}, std::pair{colourQ, colourP}})
                mixed += (solidly(fixed, x, y, one) && solidly(live, x, y, other)) ||
                         (solidly(live, x, y, one) && solidly(fixed, x, y, other));
    if (mixed > 0)
        wrong << QStringLiteral("%1 pixels show one plane in the picture, the other live").arg(mixed);
    for (const QPoint &p : letterInk())
        if (fixed.pixel(p) != picture::kPlaneLetter || live.pixel(p) != picture::kPlaneLetter)
            wrong << QStringLiteral("the letter at (%1, %2) is covered").arg(p.x()).arg(p.y());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 8).join(QStringLiteral("; "))));
}

// However the view turns or H folds, the letters of V and H show whole over the planes.
void TestLiveScene::lettersRideOnTheirPlanes()
{
    QFETCH(Plane, P);
    QFETCH(Plane, Q);
    const int ink = int(letterInk().size());
    QVERIFY(ink > 20);
    QCOMPARE(
        count(PaintBoxPictureWithoutPlanes().convertToFormat(QImage::Format_RGB32), picture::kPlaneLetter),
        0);
    for (const LiveView &view : {LiveView{{40, 20}, 0}, LiveView{{-20, 10}, 0.5}, LiveView{{}, 1}})
        QVERIFY2(count(liveFrame(P, Q, view), picture::kPlaneLetter) >= ink,
                 qPrintable(QStringLiteral("turned %1, tilted %2, folded %3")
                                .arg(view.angles.turn)
                                .arg(view.angles.tilt)
                                .arg(view.fold)));
}

// Stepping, the live view shows i, its projections and its pierce points once the step on show
// has drawn i, as the panel beside it does.
void TestLiveScene::lineWaitsForItsStep()
{
    QFETCH(int, code);
    const PlateModel m = *BuildCataloguePlate(code);
    const auto drawsI = [](const PlateModel &at) {
        return std::ranges::any_of(at.elements, [](const Element &e) {
            return e.role == Role::Line3d || (e.role == Role::Projection && e.name == QLatin1String("i"));
        });
    };
    for (int step = 1; step <= m.steps.size(); ++step)
        QVERIFY2(LineDrawnBy(m, step) == drawsI(m.atStep(step)),
                 qPrintable(QStringLiteral("step %1").arg(step)));
    QVERIFY(LineDrawnBy(m, 0));

    // i's near-white and yellow and what they blend into, red and green both high: nothing
    // else in the scene is so light.
    const auto ofI = [](QRgb c) { return qRed(c) >= 235 && qGreen(c) >= 235; };
    const bool meet = BuildLiveScene(m.P, m.Q).line.has_value();
    for (double fold : {0.0, 0.6, 1.0}) {
        LiveView view{{}, fold};
        view.line = false;
        QCOMPARE(count(liveFrame(m.P, m.Q, view), ofI), 0);
        view.line = true;
        QCOMPARE(count(liveFrame(m.P, m.Q, view), ofI) > 0, meet);
    }
}

QTEST_MAIN(TestLiveScene)
#include "tst_live3d.moc"
