// The live 3-D view: its camera sits where the background picture's is, turns without leaving
// the first quarter, hides what is behind from any angle, and folds H onto the panel's places.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

#include "delgraph/picture.h"
#include "plates/catalogue.h"
#include "plates/livescene.h"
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

// The largest distance from any point of one outline to the other outline, both ways.
double outlineDistance(const QPolygonF &a, const QPolygonF &b)
{
    const auto toOutline = [](QPointF p, const QPolygonF &poly) {
        double best = 1e9;
        for (qsizetype k = 0; k < poly.size(); ++k) {
            const QPointF s = poly[k], e = poly[(k + 1) % poly.size()], d = e - s;
            const double len2 = QPointF::dotProduct(d, d);
            const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - s, d) / len2, 0.0, 1.0) : 0;
            const QPointF q = s + t * d;
            best = std::min(best, std::hypot(p.x() - q.x(), p.y() - q.y()));
        }
        return best;
    };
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
std::optional<Vec3> seenOn(const Camera &camera, const std::array<double, 4> &plane, double u, double v)
{
    const QVector4D r0 = camera.matrix.row(0), r1 = camera.matrix.row(1), r3 = camera.matrix.row(3);
    const QVector4D e0 = r0 - float(u) * r3, e1 = r1 - float(v) * r3;
    const QMatrix4x4 system(e0.x(), e0.y(), e0.z(), e0.w(), e1.x(), e1.y(), e1.z(), e1.w(), float(plane[0]),
                            float(plane[1]), float(plane[2]), float(-plane[3]), 0, 0, 0, 1);
    bool invertible = false;
    const QVector4D x = system.inverted(&invertible) * QVector4D(0, 0, 0, 1);
    if (!invertible) return std::nullopt;
    const Vec3 p{x.x() / x.w(), x.y() / x.w(), x.z() / x.w()};
    if (!InQuarter(p, 0.01)) return std::nullopt;
    return p;
}

QRgb paletteRgb(int index)
{
    const delgraph::ColorValue c = delgraph::DefaultPalette().colors[size_t(index)];
    return qRgb(delgraph::RedOf(c), delgraph::GreenOf(c), delgraph::BlueOf(c));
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

}  // namespace

Q_DECLARE_METATYPE(plates::ViewAngles)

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
        if (entry.model) QTest::newRow(qPrintable(QStringLiteral("plate %1").arg(entry.code))) << entry.code;
}

void TestLiveScene::firstFrameOutlines()
{
    QFETCH(int, code);
    const PlateModel &m = *ModelOf(code);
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
        if (!entry.model) continue;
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
    const PlateModel &m = *ModelOf(code);
    const LiveScene scene = BuildLiveScene(m.P, m.Q);
    const QImage image = sceneImage(scene, {angles, 0});
    const Camera camera = ViewCamera({angles, 0});
    const QVector4D e = camera.eye();
    const Vec3 eye{e.x(), e.y(), e.z()};
    const QRgb colourP = paletteRgb(m.P.colour), colourQ = paletteRgb(m.Q.colour);
    QVERIFY(colourP != colourQ);
    int checked = 0;
    QStringList wrong;
    // Pixels inside a run of one colour only: edges are blended, and outlines reach half a
    // pixel past the planes.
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
            const double toP = far(seenOn(camera, m.P.equation, x, y));
            const double toQ = far(seenOn(camera, m.Q.equation, x, y));
            if (toP >= 1e9 && toQ >= 1e9) {
                wrong << QStringLiteral("(%1, %2) shows a plane where there is none").arg(x).arg(y);
                continue;
            }
            if (toP < 1e9 && toQ < 1e9) ++checked;
            if ((shown == colourP) != (toP < toQ))
                wrong << QStringLiteral("(%1, %2) shows %3 behind the other plane")
                             .arg(x)
                             .arg(y)
                             .arg(shown == colourP ? 'P' : 'Q');
        }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 5).join(QStringLiteral("; "))));
    qInfo("%d pixels where both planes lie on the ray", checked);
}

// Folded to the end, H brings its traces and the horizontal projection of i onto the panel's,
// shifted to the 3-D area.
void TestLiveScene::foldedLanding()
{
    QFETCH(int, code);
    const QStringList wrong = landingProblems(*ModelOf(code));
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
    PlateModel m = *ModelOf(code);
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

QTEST_MAIN(TestLiveScene)
#include "tst_live3d.moc"
