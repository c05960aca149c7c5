// The plates given as construction models tell one story: the line their two plane equations
// meet in is of the catalogue's class, the drawn projections of i lie on that line's
// projections, the drawn traces on the traces of the equations, and every element is added by
// exactly one construction step.
#include <QGuiApplication>
#include <QtTest>
#include <cmath>

#include "delgraph/recordingcanvas.h"
#include "plates/catalogue.h"
#include "plates/model.h"
#include "plates/modeljson.h"
#include "plates/platebuild.h"
#include "plates/startup.h"

using namespace plates;

Q_DECLARE_METATYPE(plates::Plane)

namespace {

constexpr double kTolerance = 2;  // world units

double distanceToLine(QPointF p, QPointF a, QPointF direction)
{
    const double len = std::hypot(direction.x(), direction.y());
    return std::fabs((p.x() - a.x()) * direction.y() - (p.y() - a.y()) * direction.x()) / len;
}

// The panel line a·x + b·y = c, as a point and a direction; none when a and b are both 0.
std::optional<std::pair<QPointF, QPointF>> panelLine(double a, double b, double c)
{
    const double n = a * a + b * b;
    if (n < 1e-18) return std::nullopt;
    return std::pair{QPointF(a * c / n, b * c / n), QPointF(-b, a)};
}

// The panel points that i projects to where it is seen end-on: on V for a line square to V,
// on H for a vertical one.
QList<QPointF> pointProjections(const Line3 &line)
{
    const Vec3 p = line.point, d = line.direction;
    QList<QPointF> out;
    if (std::hypot(d.x, d.height) < 1e-9) out << QPointF(p.x, kGround - p.height);
    if (std::hypot(d.x, d.depth) < 1e-9) out << QPointF(p.x, kGround + p.depth);
    return out;
}

// What is wrong with a model, in words; empty when nothing is.
QStringList problems(const PlateModel &m, int lineClass)
{
    QStringList out;
    const std::optional<Line3> line = Intersection(m.P, m.Q);
    if (LineClass(line) != lineClass)
        out << QStringLiteral("the planes meet in a line of class %1, the catalogue says %2")
                   .arg(LineClass(line))
                   .arg(lineClass);

    for (int k = 0; k < m.elements.size(); ++k) {
        const Element &e = m.elements[k];
        const auto far = [&](QPointF a, QPointF dir) {
            for (const WPoint &p : e.points)
                if (distanceToLine(QPointF(p.x, p.y), a, dir) > kTolerance) return true;
            return false;
        };
        if (e.role == Role::Trace) {
            const Plane &plane = e.plane == QLatin1String("P") ? m.P : m.Q;
            const auto &[a, b, c, d] = plane.equation;
            // On V depth is 0 and height is kGround - y; on H height is 0 and depth y - kGround.
            // In a profile view at x = px, the panel point (X, Y) is depth (X - px)·s and height
            // kGround - Y, on the plane x = px.
            std::optional<std::pair<QPointF, QPointF>> trace;
            if (e.on == On::V) {
                trace = panelLine(a, -c, d - c * kGround);
            } else if (e.on == On::H) {
                trace = panelLine(a, b, d + b * kGround);
            } else if (!m.profile) {
                out << QStringLiteral("element %1: a profile trace without a profile view").arg(k);
                continue;
            } else {
                const double px = m.profile->x, s = m.profile->depthSign;
                trace = panelLine(b * s, -c, d - a * px + b * s * px - c * kGround);
            }
            if (!trace)
                out << QStringLiteral("element %1: plane %2 has no trace there").arg(k).arg(e.plane);
            else if (far(trace->first, trace->second))
                out << QStringLiteral("element %1: a trace of %2 off its equation's trace")
                           .arg(k)
                           .arg(e.plane);
        }
        if (e.role == Role::Projection && line && (e.on != On::Profile || m.profile)) {
            const Vec3 p = line->point, d = line->direction;
            const bool onV = e.on == On::V;
            QPointF at(p.x, onV ? kGround - p.height : kGround + p.depth);
            QPointF dir(d.x, onV ? -d.height : d.depth);
            if (e.on == On::Profile) {
                // In the profile view at x = px, depth carried to side s.
                const double px = m.profile->x, s = m.profile->depthSign;
                at = QPointF(px + s * p.depth, kGround - p.height);
                dir = QPointF(s * d.depth, -d.height);
            }
            if (std::hypot(dir.x(), dir.y()) < 1e-9) {
                out << QStringLiteral("element %1: a projection drawn where i projects to a point").arg(k);
            } else if (far(at, dir)) {
                out << QStringLiteral("element %1: a projection of i off the line of the planes").arg(k);
            }
        }
        if (e.role == Role::Label)
            for (int named : e.names)
                if (named < 0 || named >= m.elements.size() || named == k)
                    out << QStringLiteral("element %1: a label naming no element").arg(k);
    }

    // Where i is seen end-on, its projection is a point, and a point mark stands there.
    if (line)
        for (const QPointF &at : pointProjections(*line)) {
            bool marked = false;
            for (const Element &e : m.elements)
                marked |= e.role == Role::Point &&
                          std::hypot(e.points[0].x - at.x(), e.points[0].y - at.y()) <= kTolerance;
            if (!marked)
                out << QStringLiteral("no point mark where i projects to the point (%1, %2)")
                           .arg(at.x())
                           .arg(at.y());
        }

    QList<int> added(m.elements.size(), 0);
    for (const Step &s : m.steps) {
        if (s.text.isEmpty()) out << QStringLiteral("a step without its sentence");
        for (int k : s.adds)
            if (k >= 0 && k < added.size()) ++added[k];
    }
    for (int k = 0; k < added.size(); ++k)
        if (added[k] != 1) out << QStringLiteral("element %1 added by %2 steps").arg(k).arg(added[k]);
    // Parallel planes take one step: their traces.
    if (m.steps.size() < 3 && line) out << QStringLiteral("fewer than three steps");
    return out;
}

}  // namespace

class TestModels : public QObject {
    Q_OBJECT

private slots:
    void consistent_data();
    void consistent();
    void brokenPlatesFail_data();
    void brokenPlatesFail();
    void computed_data() { consistent_data(); }
    void computed();
    void stepsShowTheirElements_data() { consistent_data(); }
    void stepsShowTheirElements();
    void linesOfPlanes_data();
    void linesOfPlanes();
    void profileTraces_data();
    void profileTraces();

private:
    TextInk m_ink;  // for all the plates the tests build
};

void TestModels::consistent_data()
{
    QTest::addColumn<int>("code");
    for (const PlateEntry &entry : AllPlates())
        QTest::newRow(qPrintable(QStringLiteral("plate %1").arg(entry.code))) << entry.code;
}

void TestModels::consistent()
{
    QFETCH(int, code);
    const std::optional<PlateModel> model = BuildCataloguePlate(code, &m_ink);
    QVERIFY(model);
    QCOMPARE(model->code, code);
    // Computed again, from the mirror code, the same plate: nothing the first time kept changes it.
    const std::optional<PlateModel> again = BuildCataloguePlate(code % 10 * 10 + code / 10, &m_ink);
    QVERIFY(again);
    QCOMPARE(ModelJson(*again, {}), ModelJson(*model, {}));
    const QStringList wrong = problems(*model, FindPlate(code)->lineClass);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

namespace {

// The planes each catalogue plate was drawn with before the engine computed it, as the equations
// its drawing kept to.
struct DrawnPlanes {
    int code;
    std::array<double, 4> P, Q;
};
const DrawnPlanes kDrawnPlanes[] = {
        {11, {1, -1, -1, 45}, {1, 2, 0.5, 189}},
        {12, {0, 81, 85, 6885}, {1.33741, -0.692308, -1.93182, 52.1591}},
        {13, {1, 0, -1, 50}, {0.746269, 1, 0.746269, 137.313}},
        {14, {1.97143, -1, -1.97143, 88.7143}, {-1, -1, 0, -149}},
        {15, {1, -1, -1, 58}, {0, 0, 1, 49}},
        {16, {1, -1, -1, 57}, {0, 1, 0, 49}},
        {17, {1, -1, -1, 45}, {1, 0, 0, 133}},
        {18, {1, -1, -1, 62}, {0, 54, -74, 0}},
        {22, {0, 89, 47, 4183}, {0, 41, 99, 4059}},
        {23, {1, 0, -1, 50}, {0, 80, 85, 6800}},
        {24, {1, -1, 0, 60}, {0, 79, 82, 6478}},
        {25, {0, 94, 88, 8272}, {0, 0, 1, 42}},
        {26, {0, 89, 96, 8544}, {0, 1, 0, 54}},
        {27, {0, 90, 100, 9000}, {1, 0, 0, 116}},
        {28, {0, 87, 55, 4785}, {0, 102, -78, 0}},
        {33, {1, 0, -1, 50}, {-1, 0, -1, -180}},
        {34, {-1, -1, 0, -150}, {1, 0, -1, 50}},
        {35, {1, 0, -1, 60}, {0, 0, 1, 55}},
        {36, {1, 0, -1, 45}, {0, 1, 0, 72}},
        {37, {1, 0, 0, 125}, {1, 0, -1, 50}},
        {38, {1, 0, -1, 40}, {0, 55, -71, 0}},
        {44, {1, -1, 0, 50}, {-1, -1, 0, -180}},
        {45, {0, 0, 1, 60}, {1, -1, 0, 60}},
        {46, {1, -1, 0, 45}, {0, 1, 0, 70}},
        {47, {0.6, -1, 0, 21}, {1, 0, 0, 150}},
        {48, {1, -1, 0, 40}, {0, 60, -50, 0}},
        {55, {0, 0, 1, 95}, {0, 0, 1, 45}},
        {56, {0, 0, 1, 70}, {0, 1, 0, 50}},
        {57, {1, 0, 0, 100}, {0, 0, 1, 80}},
        {58, {0, 0, 1, 60}, {0, 100, -45, 0}},
        {66, {0, 1, 0, 40}, {0, 1, 0, 90}},
        {67, {1, 0, 0, 80}, {0, 1, 0, 56}},
        {68, {0, 60, -35, 0}, {0, 1, 0, 56}},
        {77, {1, 0, 0, 70}, {1, 0, 0, 150}},
        {78, {1, 0, 0, 130}, {0, 90, -70, 0}},
        {88, {0, 130, -30, 0}, {0, 80, -80, 0}},
};

}  // namespace

// The plate the engine computes from the pair's two planes: its line of the catalogue's class and
// every class that holds, and its traces and the projections of i where the plate drew them
// before (within the models' tolerance), for it is the same pair.
void TestModels::computed()
{
    QFETCH(int, code);
    const std::optional<PlateModel> m = BuildCataloguePlate(code, &m_ink);
    QVERIFY(m);
    const int lineClass = FindPlate(code)->lineClass;
    QCOMPARE(m->lineClass, lineClass);
    QVERIFY(m->classes.contains(lineClass));
    const auto drawn = std::find_if(std::begin(kDrawnPlanes), std::end(kDrawnPlanes),
                                    [&](const DrawnPlanes &d) { return d.code == code; });
    QVERIFY(drawn != std::end(kDrawnPlanes));
    PlateModel was = *m;
    was.P.equation = drawn->P;
    was.Q.equation = drawn->Q;
    const QStringList wrong = problems(was, lineClass);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// Each way of breaking a plate is caught.
void TestModels::brokenPlatesFail_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("breakage");
    for (const PlateEntry &entry : AllPlates()) {
        // Parallel planes have no i, and a line seen end-on shows its projection as a point.
        bool drawsProjection = false;
        const PlateModel model = *BuildCataloguePlate(entry.code, &m_ink);
        for (const Element &e : model.elements) drawsProjection |= e.role == Role::Projection;
        const std::optional<Line3> line = Intersection(model.P, model.Q);
        const bool seenEndOn = line && !pointProjections(*line).isEmpty();
        for (const char *breakage :
             {"i` moved", "trace moved", "plane tilted", "element in no step", "end-on mark moved"})
            if ((drawsProjection || QLatin1String(breakage) != QLatin1String("i` moved")) &&
                (seenEndOn || QLatin1String(breakage) != QLatin1String("end-on mark moved")))
                QTest::newRow(qPrintable(QStringLiteral("plate %1, %2").arg(entry.code).arg(breakage)))
                    << entry.code << QString::fromLatin1(breakage);
    }
}

void TestModels::brokenPlatesFail()
{
    QFETCH(int, code);
    QFETCH(QString, breakage);
    PlateModel m = *BuildCataloguePlate(code, &m_ink);
    const auto firstOf = [&](Role role) {
        for (int k = 0; k < m.elements.size(); ++k)
            if (m.elements[k].role == role) return k;
        return -1;
    };
    // Five units across the element: off any line it could stand on.
    const auto moveAcross = [&](int k) {
        QVERIFY(k >= 0);
        QList<WPoint> &points = m.elements[k].points;
        const bool steep =
            std::abs(points.last().y - points.first().y) > std::abs(points.last().x - points.first().x);
        for (WPoint &p : points) (steep ? p.x : p.y) += 5;
    };
    if (breakage == QLatin1String("i` moved")) {
        moveAcross(firstOf(Role::Projection));
    } else if (breakage == QLatin1String("trace moved")) {
        moveAcross(firstOf(Role::Trace));
    } else if (breakage == QLatin1String("end-on mark moved")) {
        const QPointF at = pointProjections(*Intersection(m.P, m.Q)).first();
        for (Element &e : m.elements)
            if (e.role == Role::Point &&
                std::hypot(e.points[0].x - at.x(), e.points[0].y - at.y()) <= kTolerance)
                e.points[0].x += 5;
    } else if (breakage == QLatin1String("plane tilted")) {
        m.Q.equation[0] += 0.3 * std::hypot(m.Q.equation[1], m.Q.equation[2]) + 0.3;
        m.Q.equation[1] += 0.2;
    } else {
        m.steps.last().adds.removeLast();
    }
    QVERIFY(!problems(m, FindPlate(code)->lineClass).isEmpty());
}

// Step k draws the elements of steps 1..k and no other, in paint order; the plate's last step
// draws the whole plate, and the steps shown only when stepping follow it.
void TestModels::stepsShowTheirElements()
{
    QFETCH(int, code);
    const PlateModel model = *BuildCataloguePlate(code, &m_ink);
    const auto drawn = [&](int upToStep) {
        delgraph::RecordingCanvas canvas;
        delgraph::DrawingContext dc(&canvas);
        StartDrawing(dc);
        canvas.clear();
        RenderModel(dc, model, upToStep);
        return canvas.ops;
    };
    const QList<delgraph::DrawOp> whole = drawn(-1);
    QCOMPARE(drawn(model.plateSteps()).size(), whole.size());
    QVERIFY(drawn(0).isEmpty());
    qsizetype before = 0;
    for (int k = 1; k <= model.steps.size(); ++k) {
        const qsizetype now = drawn(k).size();
        QVERIFY2(now > before, qPrintable(QStringLiteral("step %1 draws nothing new").arg(k)));
        before = now;
    }
}

// The line of two planes and its class, from equations written from named values.
void TestModels::linesOfPlanes_data()
{
    QTest::addColumn<Plane>("P");
    QTest::addColumn<Plane>("Q");
    QTest::addColumn<int>("lineClass");
    const Plane oblique = Plane::oblique(40, 1, 1, 12);
    QTest::newRow("two oblique planes") << oblique << Plane::oblique(180, -2, -0.5, 10) << 1;
    QTest::newRow("oblique and horizontal") << oblique << Plane::horizontal(50, 10) << 5;
    QTest::newRow("oblique and frontal") << oblique << Plane::frontal(50, 10) << 6;
    QTest::newRow("oblique and profile") << oblique << Plane::profile(120, 10) << 7;
    QTest::newRow("oblique and through the ground line")
        << oblique << Plane::throughGroundLine({0, 70, 50}, 10) << 8;
    QTest::newRow("profile and through the ground line, meeting on it")
        << Plane::profile(130, 12) << Plane::throughGroundLine({0, 70, 90}, 10) << 8;
    QTest::newRow("profile and parallel to the ground line")
        << Plane::profile(130, 12) << Plane::parallelToGround(80, 40, 10) << 7;
    QTest::newRow("two parallel to the ground line")
        << Plane::parallelToGround(80, 40, 12) << Plane::parallelToGround(40, 90, 10) << 2;
    QTest::newRow("two horizontally projecting")
        << Plane::horizontallyProjecting(40, 1, 12) << Plane::horizontallyProjecting(150, -1, 10) << 3;
    QTest::newRow("two vertically projecting")
        << Plane::verticallyProjecting(40, 1, 12) << Plane::verticallyProjecting(150, -1, 10) << 4;
    QTest::newRow("two through the ground line")
        << Plane::throughGroundLine({0, 10, 50}, 12) << Plane::throughGroundLine({0, 70, 20}, 10) << 9;
    QTest::newRow("two horizontal") << Plane::horizontal(20, 12) << Plane::horizontal(60, 10) << 10;
    QTest::newRow("the same plane twice") << oblique << Plane::oblique(40, 1, 1, 10) << 10;
}

void TestModels::linesOfPlanes()
{
    QFETCH(Plane, P);
    QFETCH(Plane, Q);
    QFETCH(int, lineClass);
    const std::optional<Line3> line = Intersection(P, Q);
    QCOMPARE(LineClass(line), lineClass);
    if (!line) return;
    // Two points of the line lie on both planes.
    for (double t : {0.0, 100.0}) {
        const Vec3 p{line->point.x + t * line->direction.x, line->point.depth + t * line->direction.depth,
                     line->point.height + t * line->direction.height};
        for (const Plane &plane : {P, Q}) {
            const auto &[a, b, c, d] = plane.equation;
            QVERIFY(std::fabs(plane.valueAt(p)) / std::sqrt(a * a + b * b + c * c) < 1e-6);
        }
    }
}

// A trace in a profile view lies where the profile view puts the plane's profile trace.
void TestModels::profileTraces_data()
{
    QTest::addColumn<int>("depthSign");
    QTest::addColumn<bool>("declared");
    QTest::addColumn<bool>("right");
    QTest::newRow("depth to the right, as drawn") << 1 << true << true;
    QTest::newRow("depth to the left, drawn to the right") << -1 << true << false;
    QTest::newRow("no profile view declared") << 1 << false << false;
}

void TestModels::profileTraces()
{
    QFETCH(int, depthSign);
    QFETCH(bool, declared);
    QFETCH(bool, right);
    // A plane parallel to the ground line, 40 high and 30 deep: in the profile view at x 100 its
    // trace runs from 30 units right of the profile line on the ground line up to height 40 on it.
    const Plane P = Plane::parallelToGround(40, 30, 12), Q = Plane::horizontal(20, 10);
    PlateModel m;
    m.code = 25;
    m.P = P;
    m.Q = Q;
    if (declared) m.profile = ProfileView{100, depthSign};
    Element trace;
    trace.role = Role::Trace;
    trace.plane = QStringLiteral("P");
    trace.on = On::Profile;
    trace.points = {WPoint{130, kGround}, WPoint{100, kGround - 40}};
    trace.colour = 12;
    trace.pen.width = 3;
    m.elements = {trace};
    m.steps = {Step{QStringLiteral("Traza de perfil de P"), {0}, false, {}, {}}};
    const QStringList wrong = problems(m, 0);
    const bool profileProblem = !wrong.filter(QStringLiteral("profile")).isEmpty() ||
                                !wrong.filter(QStringLiteral("element 0")).isEmpty();
    QCOMPARE(profileProblem, !right);
}

// The computed plates measure their labels' ink in the plates' font: a GUI application.
QTEST_MAIN(TestModels)
#include "tst_models.moc"
