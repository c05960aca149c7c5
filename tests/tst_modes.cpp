// The window's closer looks at the plate on show, driven as a user drives them: stepping
// through the construction by keys and wheel, turning the live 3-D scene by drag and
// Ctrl+arrows, folding H by F, and leaving each by Escape, double-click, a plane click or TEST.
#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/tform1.h"
#include "app/widgets.h"
#include "delgraph/paintercanvas.h"
#include "plates/picture.h"
#include "plates/catalogue.h"
#include "plates/livescene.h"
#include "plates/model.h"
#include "plates/platebuild.h"
#include "plates/startup.h"
#include "tests/palettefolder.h"

namespace {

// The window's error box and beep kept quiet: these tests look at the plate's modes only.
const Alerts kQuiet{.report = [](const QString &) {}, .beep = [] {}};

QString description(QWidget *w)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Description) : QString();
}

// The paint box as the program draws a plate, whole or up to a step, on a canvas of its own;
// without `view3d`, as the live 3-D view's background.
QImage drawnPlate(int code, int step = -1, bool view3d = true)
{
    QImage image(plates::kPaintBoxWidth, plates::kPaintBoxHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    delgraph::PainterCanvas canvas(&image);
    delgraph::DrawingContext dc(&canvas);
    plates::StartDrawing(dc, plates::kPaletteFile);
    if (view3d) {
        plates::DrawPictureAndPlate(dc, code, step);
    } else {
        const std::optional<plates::PlateModel> model = plates::BuildCataloguePlate(code);
        plates::DrawPictureAndPanel(dc, model ? &*model : nullptr, {}, step);
    }
    canvas.end();
    return image;
}

const QRect kPanel(0, 0, plates::k3dAreaLeft, plates::kPaintBoxHeight);
const QRect k3dArea(plates::k3dAreaLeft, 0, plates::kPaintBoxWidth - plates::k3dAreaLeft,
                    plates::kPaintBoxHeight);

}  // namespace

class TestModes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stepKeys_data();
    void stepKeys();
    void stepTextAndDescription();
    void escapeLeavesStepMode();
    void stepsAnywhereAndByWheel();
    void noStepsOutsideBrowsing_data();
    void noStepsOutsideBrowsing();
    void dragTurnsTheScene();
    void keysTurnTheScene();
    void liveSceneWhileStepping();
    void liveSceneShowsIOnceDrawn();
    void planeClickOrTestEndsTheLiveScene_data();
    void planeClickOrTestEndsTheLiveScene();
    void foldingLandsOnThePanel_data();
    void foldingLandsOnThePanel();

private:
    // A window showing the plate of a code, chosen by mouse, with the plate focused.
    bool openOnPlate(int code);
    static void settle();
    QImage shown() { return m_form->paintBoxImage().convertToFormat(QImage::Format_RGB32); }
    void drag(QPoint from, QPoint to);
    void finishFolding();

    std::unique_ptr<QTemporaryDir> m_dir;
    // What the window shows and counts, new for each test.
    std::unique_ptr<PlateState> m_state;
    std::unique_ptr<TForm1> m_form;
    QString m_startDir;
};

void TestModes::initTestCase()
{
    m_startDir = QDir::currentPath();
}

void TestModes::init()
{
    m_state = std::make_unique<PlateState>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(EnterPaletteFolder(*m_dir));
}

void TestModes::cleanup()
{
    m_form.reset();
    m_state.reset();
    QDir::setCurrent(m_startDir);
    m_dir.reset();
}

void TestModes::settle()
{
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

bool TestModes::openOnPlate(int code)
{
    m_form = std::make_unique<TForm1>(m_state.get());
    m_form->setAlerts(kQuiet);
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get())) return false;
    settle();
    // The plate of a code: its first digit in the right-hand row, its second in the left-hand.
    QTest::mouseClick(m_form->firstRow()[code / 10 - 1], Qt::LeftButton);
    QTest::mouseClick(m_form->secondRow()[code % 10 - 1], Qt::LeftButton);
    settle();
    return m_state->pairCode() == code && m_form->PaintBox1->hasFocus();
}

void TestModes::drag(QPoint from, QPoint to)
{
    QWidget *plate = m_form->PaintBox1;
    QTest::mousePress(plate, Qt::LeftButton, {}, from);
    const QPoint halfway = (from + to) / 2;
    QTest::mouseMove(plate, halfway);
    QTest::mouseMove(plate, to);
    QTest::mouseRelease(plate, Qt::LeftButton, {}, to);
    settle();
}

void TestModes::finishFolding()
{
    QVariantAnimation *folding = m_form->foldAnimation();
    QCOMPARE(folding->state(), QAbstractAnimation::Running);
    folding->setCurrentTime(folding->duration());
    settle();
    QCOMPARE(folding->state(), QAbstractAnimation::Stopped);
}

// The step each key sequence reaches; m is the plate's last step, n its last step of all.
void TestModes::stepKeys_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("reached");
    using K = QList<int>;
    QTest::newRow("Right enters at the first step") << 13 << K{Qt::Key_Right} << "1";
    QTest::newRow("Left enters at the first step too") << 13 << K{Qt::Key_Left} << "1";
    QTest::newRow("Home enters at the first step") << 13 << K{Qt::Key_Home} << "1";
    QTest::newRow("Space and Page Down go on")
        << 13 << K{Qt::Key_Space, Qt::Key_PageDown, Qt::Key_Right} << "3";
    QTest::newRow("Left and Page Up go back") << 13 << K{Qt::Key_End, Qt::Key_Left, Qt::Key_PageUp} << "m-2";
    QTest::newRow("Left stops at the first step")
        << 13 << K{Qt::Key_Right, Qt::Key_Left, Qt::Key_Left} << "1";
    QTest::newRow("End gives the whole plate") << 13 << K{Qt::Key_Right, Qt::Key_End} << "m";
    // A computed plate draws every step of its construction: the profile view's steps are on the
    // plate, not extra steps after it.
    QTest::newRow("Right from the plate stays at its last step") << 25 << K{Qt::Key_End, Qt::Key_Right} << "m";
    QTest::newRow("Right stops at the last step") << 25 << K(12, Qt::Key_Right) << "n";
    QTest::newRow("End stays at the whole plate")
        << 26 << K{Qt::Key_End, Qt::Key_Right, Qt::Key_End} << "m";
    QTest::newRow("a plate without extra steps ends at m") << 11 << K(12, Qt::Key_Right) << "m";
}

void TestModes::stepKeys()
{
    QFETCH(int, code);
    QFETCH(QList<int>, keys);
    QFETCH(QString, reached);
    QVERIFY(openOnPlate(code));
    const plates::PlateModel model = *plates::BuildCataloguePlate(code);
    const int m = model.plateSteps(), n = int(model.steps.size());
    QVERIFY(m >= 3);
    const int expected = reached == "m"     ? m
                         : reached == "n"   ? n
                         : reached == "m-2" ? m - 2
                                            : reached.toInt();
    for (int key : keys) QTest::keyClick(m_form->PaintBox1, Qt::Key(key));
    settle();
    QCOMPARE(m_form->step(), expected);
    // The paint box shows exactly that step; the plate's last step, exactly the plate.
    QCOMPARE(shown(), drawnPlate(code, expected));
    if (expected == m) QCOMPARE(shown(), drawnPlate(code));
    // The heading; a long sentence runs on after it on the same line.
    const QString heading = QStringLiteral("Paso %1 de %2").arg(expected).arg(n);
    const QString first = m_form->stepLabel()->text().section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(first == heading || first.startsWith(heading + QLatin1Char(':')), qPrintable(first));
}

// The description changes through QWidget, which tells assistive technology of it; the
// AT-SPI script hears that over the bus (offscreen, no accessibility layer is active).
void TestModes::stepTextAndDescription()
{
    QVERIFY(openOnPlate(14));
    TForm1 &f = *m_form;
    const QImage whole = shown();
    QVERIFY(f.Label9->isVisible());
    QVERIFY(!description(f.PaintBox1).contains("Paso"));
    QTest::keyClick(f.PaintBox1, Qt::Key_Right);
    settle();
    QVERIFY(shown() != whole);
    const plates::PlateModel model = *plates::BuildCataloguePlate(14);
    const QString first = model.steps[0].text;
    const int n = int(model.steps.size());
    QVERIFY(f.stepLabel()->isVisible());
    QVERIFY(!f.Label9->isVisible());
    QCOMPARE(f.stepLabel()->text(), QStringLiteral("Paso 1 de %1\n%2").arg(n).arg(first));
    QVERIFY2(description(f.PaintBox1).startsWith(QStringLiteral("Paso 1 de %1: %2. ").arg(n).arg(first)),
             qPrintable(description(f.PaintBox1)));
    // Each line fits in the label: the sentence is never cut.
    const QFontMetrics metrics(f.stepLabel()->font());
    for (const QString &line : f.stepLabel()->text().split(QLatin1Char('\n')))
        QVERIFY(metrics.horizontalAdvance(line) <= f.stepLabel()->contentsRect().width());
    QVERIFY(f.stepLabel()->height() >= 2 * metrics.lineSpacing());

    QTest::keyClick(f.PaintBox1, Qt::Key_Right);
    settle();
    QVERIFY(description(f.PaintBox1)
                .startsWith(QStringLiteral("Paso 2 de %1: %2. ").arg(n).arg(model.steps[1].text)));
}

void TestModes::escapeLeavesStepMode()
{
    QVERIFY(openOnPlate(14));
    TForm1 &f = *m_form;
    const QImage whole = shown();
    const QString plain = description(f.PaintBox1);
    QTest::keyClick(f.PaintBox1, Qt::Key_Right);
    QTest::keyClick(f.PaintBox1, Qt::Key_Right);
    QCOMPARE(f.step(), 2);
    QTest::keyClick(f.PaintBox1, Qt::Key_Escape);
    settle();
    QCOMPARE(f.step(), 0);
    QVERIFY(f.stepLabel()->isHidden());
    QVERIFY(f.stepLabel()->text().isEmpty());
    QVERIFY(f.Label9->isVisible());
    QCOMPARE(description(f.PaintBox1), plain);
    QCOMPARE(shown(), whole);
    // A second Escape has nothing left to leave.
    QTest::keyClick(f.PaintBox1, Qt::Key_Escape);
    QCOMPARE(shown(), whole);
}

void TestModes::stepsAnywhereAndByWheel()
{
    QVERIFY(openOnPlate(22));
    TForm1 &f = *m_form;
    // Page Down and Page Up from another control.
    f.TEST->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.TEST, Qt::Key_PageDown);
    QTest::keyClick(f.TEST, Qt::Key_PageDown);
    QCOMPARE(f.step(), 2);
    QTest::keyClick(f.TEST, Qt::Key_PageUp);
    QCOMPARE(f.step(), 1);
    // Right is a step key only on the plate.
    QTest::keyClick(f.TEST, Qt::Key_Right);
    QCOMPARE(f.step(), 1);
    // The wheel over the plate: a notch toward the user goes on, one away goes back; a touchpad's
    // small turns add up to a notch.
    const QPoint over(300, 200);
    const auto wheel = [&](int delta) {
        QWheelEvent event(over, f.PaintBox1->mapToGlobal(over), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.PaintBox1, &event);
    };
    wheel(-120);
    QCOMPARE(f.step(), 2);
    wheel(120);
    QCOMPARE(f.step(), 1);
    wheel(-60);
    QCOMPARE(f.step(), 1);
    wheel(-60);
    QCOMPARE(f.step(), 2);
    settle();
    QCOMPARE(shown(), drawnPlate(22, 2));
}

// No step mode during a question, nor without a plate; the quiz keeps its keys.
void TestModes::noStepsOutsideBrowsing_data()
{
    QTest::addColumn<bool>("question");
    QTest::newRow("question open") << true;
    QTest::newRow("no plate") << false;
}

void TestModes::noStepsOutsideBrowsing()
{
    QFETCH(bool, question);
    m_form = std::make_unique<TForm1>(m_state.get());
    m_form->setAlerts(kQuiet);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    settle();
    TForm1 &f = *m_form;
    if (question) {
        QTest::mouseClick(f.TEST, Qt::LeftButton);
        settle();
        QVERIFY(f.questionOpen());
        f.Respuesta->setCurrentRow(0);
        QTest::keyClick(f.Respuesta, Qt::Key_PageDown);
        QVERIFY(f.Respuesta->currentRow() > 0);
    }
    const QImage before = shown();
    f.PaintBox1->setFocus(Qt::TabFocusReason);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_F})
        QTest::keyClick(f.PaintBox1, key);
    QTest::keyClick(f.PaintBox1, Qt::Key_Right, Qt::ControlModifier);
    drag({400, 200}, {470, 230});
    settle();
    QCOMPARE(f.step(), 0);
    QVERIFY(!f.liveScene());
    QVERIFY(f.stepLabel()->isHidden());
    QCOMPARE(shown(), before);
    QCOMPARE(f.questionOpen(), question);
}

void TestModes::dragTurnsTheScene()
{
    QVERIFY(openOnPlate(13));
    TForm1 &f = *m_form;
    const QImage fixed = shown();
    // A press and release, or a drag on the panel, leave the fixed picture alone.
    QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(400, 200));
    drag({100, 200}, {180, 240});
    QVERIFY(!f.liveScene());
    QCOMPARE(shown(), fixed);

    drag({400, 200}, {460, 230});
    QVERIFY(f.liveScene());
    QCOMPARE(f.liveView().angles.turn, 60 * 0.4);
    QCOMPARE(f.liveView().angles.tilt, 30 * 0.4);
    const QImage turned = shown();
    QVERIFY(turned.copy(k3dArea) != fixed.copy(k3dArea));
    QCOMPARE(turned.copy(kPanel), fixed.copy(kPanel));
    QVERIFY(f.Label9->isVisible());

    // A second drag goes on from where the first left the view; turning keeps within limits.
    drag({400, 200}, {420, 200});
    QCOMPARE(f.liveView().angles.turn, 80 * 0.4);
    drag({300, 100}, {300, 100 + 2000});
    QCOMPARE(f.liveView().angles.tilt, plates::Limited({0, 1000}).tilt);
    QVERIFY(shown().copy(k3dArea) != turned.copy(k3dArea));

    QTest::mouseDClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(400, 200));
    settle();
    QVERIFY(!f.liveScene());
    QCOMPARE(shown(), fixed);
}

void TestModes::keysTurnTheScene()
{
    QVERIFY(openOnPlate(16));
    TForm1 &f = *m_form;
    const QImage fixed = shown();
    QTest::keyClick(f.PaintBox1, Qt::Key_Right, Qt::ControlModifier);
    QVERIFY(f.liveScene());
    QTest::keyClick(f.PaintBox1, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(f.PaintBox1, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(f.liveView().angles.turn, 10.0);
    QCOMPARE(f.liveView().angles.tilt, 5.0);
    QTest::keyClick(f.PaintBox1, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(f.PaintBox1, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(f.liveView().angles.turn, 5.0);
    QCOMPARE(f.liveView().angles.tilt, 0.0);
    settle();
    QVERIFY(shown().copy(k3dArea) != fixed.copy(k3dArea));
    QCOMPARE(f.step(), 0);
    QTest::keyClick(f.PaintBox1, Qt::Key_Escape);
    settle();
    QVERIFY(!f.liveScene());
    QCOMPARE(shown(), fixed);
}

// The panel beside a live scene shows the step on show; Escape leaves the scene first.
void TestModes::liveSceneWhileStepping()
{
    QVERIFY(openOnPlate(25));
    TForm1 &f = *m_form;
    QTest::keyClick(f.PaintBox1, Qt::Key_Home);
    QTest::keyClick(f.PaintBox1, Qt::Key_Right);
    const QImage second = shown();
    drag({400, 200}, {430, 200});
    QVERIFY(f.liveScene());
    QCOMPARE(f.step(), 2);
    QCOMPARE(shown().copy(kPanel), second.copy(kPanel));
    // Stepping on keeps the view as it is turned.
    QTest::keyClick(f.PaintBox1, Qt::Key_Right);
    QVERIFY(f.liveScene());
    QCOMPARE(f.step(), 3);
    QCOMPARE(f.liveView().angles.turn, 30 * 0.4);
    QCOMPARE(shown().copy(kPanel), drawnPlate(25, 3, false).copy(kPanel));
    QVERIFY(f.stepLabel()->text().startsWith("Paso 3 de "));

    QTest::keyClick(f.PaintBox1, Qt::Key_Escape);
    settle();
    QVERIFY(!f.liveScene());
    QCOMPARE(f.step(), 3);
    QCOMPARE(shown(), drawnPlate(25, 3));
    QTest::keyClick(f.PaintBox1, Qt::Key_Escape);
    settle();
    QCOMPARE(f.step(), 0);
    QCOMPARE(shown(), drawnPlate(25));
}

// Stepping, the live scene, turned or folded, draws i, its projections and pierce points only
// from the step that draws i on the panel (the fourth of plate 13).
void TestModes::liveSceneShowsIOnceDrawn()
{
    QVERIFY(openOnPlate(13));
    TForm1 &f = *m_form;
    // i's near-white and yellow and their blends: nothing else in the 3-D area is so light.
    const auto pixelsOfI = [&] {
        const QImage image = shown().copy(k3dArea);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qRed(image.pixel(x, y)) >= 235 && qGreen(image.pixel(x, y)) >= 235;
        return n;
    };
    QTest::keyClick(f.PaintBox1, Qt::Key_Home);
    QTest::keyClick(f.PaintBox1, Qt::Key_Right, Qt::ControlModifier);
    QVERIFY(f.liveScene());
    QCOMPARE(pixelsOfI(), 0);
    QTest::keyClick(f.PaintBox1, Qt::Key_F);
    finishFolding();
    QCOMPARE(pixelsOfI(), 0);
    QTest::keyClick(f.PaintBox1, Qt::Key_Right);
    QTest::keyClick(f.PaintBox1, Qt::Key_Right);
    QCOMPARE(f.step(), 3);
    QCOMPARE(pixelsOfI(), 0);
    QTest::keyClick(f.PaintBox1, Qt::Key_Right);
    QCOMPARE(f.step(), 4);
    QVERIFY(f.liveScene());
    QVERIFY(pixelsOfI() > 0);
    QTest::keyClick(f.PaintBox1, Qt::Key_F);
    finishFolding();
    QVERIFY(pixelsOfI() > 0);
}

void TestModes::planeClickOrTestEndsTheLiveScene_data()
{
    QTest::addColumn<bool>("test");
    QTest::newRow("plane click") << false;
    QTest::newRow("TEST") << true;
}

void TestModes::planeClickOrTestEndsTheLiveScene()
{
    QFETCH(bool, test);
    QVERIFY(openOnPlate(13));
    TForm1 &f = *m_form;
    QTest::keyClick(f.PaintBox1, Qt::Key_Right);
    QTest::keyClick(f.PaintBox1, Qt::Key_F);
    QVERIFY(f.liveScene());
    QCOMPARE(f.foldAnimation()->state(), QAbstractAnimation::Running);
    if (test) {
        QTest::mouseClick(f.TEST, Qt::LeftButton);
    } else {
        QTest::mouseClick(f.firstRow()[1], Qt::LeftButton);
    }
    settle();
    QVERIFY(!f.liveScene());
    QCOMPARE(f.step(), 0);
    QCOMPARE(f.foldAnimation()->state(), QAbstractAnimation::Stopped);
    QVERIFY(f.stepLabel()->isHidden());
    QCOMPARE(f.Label9->isVisible(), !test);
    QCOMPARE(f.Label3->isVisible(), test);
    QCOMPARE(shown(), drawnPlate(m_state->pairCode()));
    // Whatever the animation would still have done, it does no more.
    QTest::qWait(100);
    QCOMPARE(shown(), drawnPlate(m_state->pairCode()));
}

// Folded to its end, H lays each horizontal trace where the panel draws it, moved to the 3-D
// area; folded back, the scene is as it was.
void TestModes::foldingLandsOnThePanel_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("plate 11, by F") << 11 << false;
    QTest::newRow("plate 13, by the menu") << 13 << true;
    QTest::newRow("plate 37, by F") << 37 << false;
}

void TestModes::foldingLandsOnThePanel()
{
    QFETCH(int, code);
    QFETCH(bool, byMenu);
    QVERIFY(openOnPlate(code));
    TForm1 &f = *m_form;
    QVERIFY(f.PaintBox1->actions().contains(f.foldAction()));
    QCOMPARE(f.foldAction()->text(), QStringLiteral("Abatir el plano horizontal"));
    const auto fold = [&] {
        if (byMenu)
            f.foldAction()->trigger();
        else
            QTest::keyClick(f.PaintBox1, Qt::Key_F);
    };
    fold();
    QVERIFY(f.liveScene());
    const QImage start = drawnPlate(code);
    // It moves over about two seconds.
    QTest::qWait(300);
    QVERIFY(f.liveView().fold > 0 && f.liveView().fold < 0.5);
    finishFolding();
    QCOMPARE(f.liveView().fold, 1.0);
    const QImage folded = shown();
    QCOMPARE(folded.copy(kPanel), start.copy(kPanel));

    const plates::PlateModel model = *plates::BuildCataloguePlate(code);
    int traces = 0;
    for (const plates::Element &e : model.elements) {
        // The seen part of a trace: what lies beyond V is dashed on the panel and not in the scene.
        if (e.role != plates::Role::Trace || e.on != plates::On::H || e.pen.style != 0) continue;
        ++traces;
        const auto rgb = [&](int palette) {
            const delgraph::ColorValue c = f.drawing().PaletteColor(std::uint8_t(palette));
            return qRgb(delgraph::RedOf(c), delgraph::GreenOf(c), delgraph::BlueOf(c));
        };
        QList<QRgb> colours{rgb(e.plane == "P" ? model.P.colour : model.Q.colour)};
        // Where i lies along the trace (a profile plane's trace under a line of it), i is drawn
        // over the trace, in the scene as on the panel.
        for (const plates::Element &i : model.elements) {
            if (i.role != plates::Role::Projection || i.on != plates::On::H) continue;
            const QLineF along(i.points[0].x, i.points[0].y, i.points[1].x, i.points[1].y);
            const auto off = [&](plates::WPoint p) {
                const QPointF d = along.p2() - along.p1();
                return std::fabs((p.x - along.x1()) * d.y() - (p.y - along.y1()) * d.x()) / along.length();
            };
            if (along.length() > 0 && off(e.points[0]) <= 1.5 && off(e.points[1]) <= 1.5)
                colours << rgb(plates::kLineWhite);
        }
        // Along the trace, the folded scene draws it in its plane's colour within 2 pixels.
        int found = 0;
        for (double t : {0.25, 0.5, 0.75}) {
            const QPointF at =
                QPointF(picture::ToPixel(QPointF(e.points[0].x + t * (e.points[1].x - e.points[0].x),
                                                 e.points[0].y + t * (e.points[1].y - e.points[0].y)))) +
                QPointF(plates::kFoldShift, 0);
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = colours.contains(folded.pixel(int(at.x()) + dx, int(at.y()) + dy));
            found += near;
        }
        QVERIFY2(found >= 2,
                 qPrintable(QStringLiteral("the trace of %1 on H is off the folded scene").arg(e.plane)));
    }
    QVERIFY(traces > 0);

    // F again folds it back up, moving as it came down.
    const int down = f.foldAnimation()->duration();
    fold();
    QCOMPARE(f.foldAnimation()->state(), QAbstractAnimation::Running);
    QCOMPARE(f.foldAnimation()->duration(), down);
    f.foldAnimation()->setCurrentTime(down / 2);
    settle();
    QVERIFY(f.liveView().fold > 0.25 && f.liveView().fold < 0.75);
    const QImage halfway = shown();
    QVERIFY(halfway.copy(k3dArea) != folded.copy(k3dArea));
    finishFolding();
    QCOMPARE(f.liveView().fold, 0.0);
    QVERIFY(shown().copy(k3dArea) != halfway.copy(k3dArea));
    QVERIFY(f.liveScene());
    QVERIFY(shown().copy(k3dArea) != folded.copy(k3dArea));
    QTest::mouseDClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(400, 200));
    settle();
    QCOMPARE(shown(), start);
}

QTEST_MAIN(TestModes)
#include "tst_modes.moc"
