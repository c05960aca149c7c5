// The window at other sizes: zoom by keys, full screen, the layout scaled as one, the plate
// drawn at the size it is shown, and the window whole on a screen too small for it. Run on
// several screens (offscreen and under a window manager, at pixel ratios 1 and 2): what a
// screen has no room for is skipped there and tested on the larger ones.
#include <QAction>
#include <QClipboard>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "app/tform1.h"
#include "app/widgets.h"
#include "delgraph/bitmapfile.h"
#include "delgraph/fonts.h"
#include "delgraph/paintercanvas.h"
#include "plates/catalogue.h"

namespace {

// The whole window as it shows on the screen, at its pixel ratio.
QImage shot(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the window shows its paint box's image pixel for pixel, not scaled (the captions
// above it and the counters' frame below it left out).
bool showsPaintBoxAsDrawn(TForm1 &f)
{
    const QImage window = shot(&f), image = f.paintBoxImage();
    const QPoint corner = (QPointF(f.PaintBox1->mapTo(&f, QPoint())) * window.devicePixelRatio()).toPoint();
    const QRect band(0, image.height() / 8, image.width(), image.height() * 3 / 4);
    QImage shown = window.copy(band.translated(corner)),
           drawn = image.copy(band).convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    drawn.setDevicePixelRatio(1);
    return shown == drawn;
}

// Whether `inner` lies whole within `outer`, both in screen coordinates.
bool within(const QRect &inner, const QRect &outer)
{
    return outer.contains(inner.topLeft()) && outer.contains(inner.bottomRight());
}

}  // namespace

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWholeOnScreen();
    void zoomSteps_data();
    void zoomSteps();
    void zoomStaysOnScreen();
    void layoutScalesAsOne_data();
    void layoutScalesAsOne();
    void plateDrawnAtItsSize_data();
    void plateDrawnAtItsSize();
    void fullScreenAndBack_data();
    void fullScreenAndBack();
    void liveSceneZoomed();
    void backgroundOutlivesAZoom();
    void buttonGlyphsCrisp_data();
    void buttonGlyphsCrisp();

private:
    bool openForm();
    // The room the screen leaves for the window, as a zoom: skips where `zoom` needs more.
    bool roomFor(qreal zoom) const;
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void settle();

    // What the window shows and counts, new for each test.
    std::unique_ptr<PlateState> m_state;
    std::unique_ptr<TForm1> m_form;
    QStringList m_reports;
};

void TestZoom::initTestCase()
{
    delgraph::InstallFontSubstitutes();
    qInfo("screen %dx%d, available %dx%d, pixel ratio %g", QGuiApplication::primaryScreen()->size().width(),
          QGuiApplication::primaryScreen()->size().height(),
          QGuiApplication::primaryScreen()->availableSize().width(),
          QGuiApplication::primaryScreen()->availableSize().height(),
          QGuiApplication::primaryScreen()->devicePixelRatio());
}

void TestZoom::init()
{
    m_state = std::make_unique<PlateState>();
    m_reports.clear();
    QVERIFY(openForm());
}

void TestZoom::cleanup()
{
    m_form.reset();
    m_state.reset();
    QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join('\n')));
}

bool TestZoom::openForm()
{
    m_form = std::make_unique<TForm1>(m_state.get());
    m_form->setAlerts({.report = [this](const QString &text) { m_reports << text; }});
    m_form->setPaletteCandidates({QStringLiteral(MERLADO_PALETTE)});
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get())) return false;
    m_form->activateWindow();
    // Offscreen, a window need not become active; the tests ask nothing of it.
    (void)QTest::qWaitForWindowActive(m_form.get());
    settle();
    return true;
}

bool TestZoom::roomFor(qreal zoom) const
{
    const QSize frame = m_form->frameGeometry().size() - m_form->size();
    const QSize room = m_form->screen()->availableGeometry().size() - frame;
    return room.width() >= qRound(648 * zoom) && room.height() >= qRound(543 * zoom);
}

void TestZoom::press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_form.get(), Qt::Key(key), modifiers);
    settle();
}

void TestZoom::settle()
{
    // A window manager answers a resize or a change of state when it will.
    QTest::qWait(50);
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------------------------

void TestZoom::opensWholeOnScreen()
{
    TForm1 &f = *m_form;
    const QRect free = f.screen()->availableGeometry();
    // The frame as the window manager has it, once it has framed the window.
    QTRY_VERIFY2(within(f.frameGeometry(), free), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                 .arg(f.frameGeometry().x())
                                                                 .arg(f.frameGeometry().y())
                                                                 .arg(f.frameGeometry().width())
                                                                 .arg(f.frameGeometry().height())));
    // TEST and both rows of plane buttons are among what is on the screen.
    for (QWidget *w : QList<QWidget *>{f.TEST, f.OBL, f.PLT, f.OBLq, f.PLTq})
        QVERIFY2(within(QRect(w->mapToGlobal(QPoint()), w->size()), free), qPrintable(w->objectName()));
    // At the stored form's size wherever it fits, smaller only where it does not; centred.
    QCOMPARE(f.zoom() == 1, roomFor(1));
    QVERIFY(f.zoom() >= TForm1::kMinZoom);
    if (f.zoom() == 1) {
        QCOMPARE(f.size(), QSize(648, 543));
        QVERIFY2(qAbs(f.frameGeometry().center().x() - free.center().x()) <= 2,
                 qPrintable(QString::number(f.frameGeometry().center().x())));
    }
}

void TestZoom::zoomSteps_data()
{
    QTest::addColumn<qreal>("from");
    QTest::addColumn<QList<int>>("keys");  // a key each, with Ctrl held
    QTest::addColumn<qreal>("to");
    QTest::newRow("Ctrl++ from 100 %") << 1.0 << QList<int>{Qt::Key_Plus} << 1.25;
    QTest::newRow("Ctrl+= as Ctrl++") << 1.0 << QList<int>{Qt::Key_Equal} << 1.25;
    QTest::newRow("Ctrl+- from 100 %") << 1.0 << QList<int>{Qt::Key_Minus} << 0.75;
    QTest::newRow("Ctrl+0 back to 100 %") << 2.5 << QList<int>{Qt::Key_0} << 1.0;
    QTest::newRow("up by steps") << 1.0 << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus} << 1.75;
    QTest::newRow("no smaller than 50 %")
        << 0.75 << QList<int>{Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus} << 0.5;
    QTest::newRow("no larger than 300 %")
        << 2.5 << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus} << 3.0;
    QTest::newRow("between steps, up to the next") << 0.9 << QList<int>{Qt::Key_Plus} << 1.0;
    QTest::newRow("between steps, down to the next") << 0.9 << QList<int>{Qt::Key_Minus} << 0.75;
}

void TestZoom::zoomSteps()
{
    QFETCH(qreal, from);
    QFETCH(QList<int>, keys);
    QFETCH(qreal, to);
    if (!roomFor(qMax(from, to))) QSKIP("the screen has no room for this zoom");
    TForm1 &f = *m_form;
    f.setZoom(from);
    settle();
    QCOMPARE(f.zoom(), from);
    for (int key : keys) press(key, Qt::ControlModifier);
    QCOMPARE(f.zoom(), to);
    // The window's size follows.
    QCOMPARE(f.size(), QSize(qRound(648 * to), qRound(543 * to)));
}

void TestZoom::zoomStaysOnScreen()
{
    // However often Ctrl++ is pressed, the window stays whole on the screen.
    TForm1 &f = *m_form;
    const QRect free = f.screen()->availableGeometry();
    for (int i = 0; i < 10; ++i) press(Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(f.zoom() <= TForm1::kMaxZoom);
    QVERIFY(f.zoom() > 1 || !roomFor(1.25));
    QTRY_VERIFY(within(f.frameGeometry(), free));
    for (int i = 0; i < 10; ++i) press(Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(f.zoom(), TForm1::kMinZoom);
    QTRY_VERIFY(within(f.frameGeometry(), free));
}

void TestZoom::layoutScalesAsOne_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("50 %") << 0.5;
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void TestZoom::layoutScalesAsOne()
{
    QFETCH(qreal, zoom);
    if (!roomFor(1) || !roomFor(zoom)) QSKIP("the screen has no room for this zoom");
    TForm1 &f = *m_form;
    f.OBL->click();
    f.PERq->click();
    settle();
    // A button paints itself at any size: the teal frame of a down button, two pixels at 100 %,
    // grows with the zoom.
    auto tealAcross = [&f](const QImage &image) {
        const qreal ratio = image.devicePixelRatio();
        const QPoint corner = f.OBL->mapTo(&f, QPoint());
        const int y = qRound((corner.y() + f.OBL->height() / 2) * ratio);
        int teal = 0;
        for (int x = qRound(corner.x() * ratio); x < qRound((corner.x() + f.OBL->width() / 4) * ratio); ++x)
            teal += image.pixel(x, y) == qRgb(0, 128, 128);
        return teal / ratio;
    };
    const QImage before = shot(&f);
    QCOMPARE(tealAcross(before), 2.0);
    QList<QWidget *> controls{f.PaintBox1, f.TEST,   f.fondo,    f.Label3, f.NOMRECTA_, f.Respuesta,
                              f.aciertos_, f.Shape1, f.ToolBar1, f.OBL,    f.PLTq};
    QList<QRect> places;
    QList<int> fonts;
    for (QWidget *w : controls) {
        places << w->geometry();
        fonts << QFontInfo(w->font()).pixelSize();
    }

    f.setZoom(zoom);
    settle();
    QCOMPARE(f.zoom(), zoom);
    for (int i = 0; i < controls.size(); ++i) {
        const QRect r = controls[i]->geometry(), g = places[i];
        const QRectF expected(QPointF(g.topLeft()) * zoom, QSizeF(g.size()) * zoom);
        const QString name = controls[i]->objectName();
        QVERIFY2(qAbs(r.x() - expected.x()) <= 1 && qAbs(r.y() - expected.y()) <= 1 &&
                     qAbs(r.width() - expected.width()) <= 1 && qAbs(r.height() - expected.height()) <= 1,
                 qPrintable(name));
        QVERIFY2(qAbs(QFontInfo(controls[i]->font()).pixelSize() - fonts[i] * zoom) <= 1, qPrintable(name));
    }
    // The answers keep their rows' height in proportion.
    QVERIFY(f.Respuesta->styleSheet().contains(QStringLiteral("%1px").arg(qRound(29 * zoom))));
    const QImage zoomed = shot(&f);
    QVERIFY2(qAbs(tealAcross(zoomed) - 2 * zoom) <= 1, qPrintable(QString::number(tealAcross(zoomed))));

    // Back at 100 %, every pixel is as it was.
    press(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(f.size(), QSize(648, 543));
    QCOMPARE(shot(&f), before);
}

void TestZoom::plateDrawnAtItsSize_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("as the window opens") << 0.0;
    QTest::newRow("200 %") << 2.0;
    QTest::newRow("75 %") << 0.75;
}

void TestZoom::plateDrawnAtItsSize()
{
    QFETCH(qreal, zoom);
    TForm1 &f = *m_form;
    if (zoom > 0) {
        if (!roomFor(zoom)) QSKIP("the screen has no room for this zoom");
        f.setZoom(zoom);
    }
    zoom = f.zoom();
    f.OBL->click();
    f.OBLq->click();
    settle();
    const qreal ratio = zoom * f.devicePixelRatioF();
    const QImage image = f.paintBoxImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), (QSizeF(plates::kPaintBoxWidth, plates::kPaintBoxHeight) * ratio).toSize());

    // Drawn at those pixels, as vectors: not the 1x drawing enlarged.
    if (ratio != 1) {
        const QImage one = f.plateImage(1).convertToFormat(QImage::Format_RGB32);
        QVERIFY(image != one.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        QVERIFY(image != one.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QVERIFY(showsPaintBoxAsDrawn(f));

    // Copiar puts it on the clipboard at that size.
    QGuiApplication::clipboard()->clear();
    f.plateActions()[1]->trigger();
    settle();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), image.size());

    // A pen one unit wide is at least one device pixel wide and at most the ratio, rounded
    // up, and lies where the unit is.
    delgraph::Canvas *canvas = f.paintBoxCanvas();
    canvas->pen.color = delgraph::Rgb(17, 234, 99);  // a colour no plate has
    canvas->pen.width = 1;
    canvas->MoveTo(10, 200);
    canvas->LineTo(90, 200);
    const QImage lined = f.paintBoxImage();
    QList<int> rows;
    for (int y = 0; y < lined.height(); ++y)
        if (lined.pixel(qRound(50 * ratio), y) == qRgb(17, 234, 99)) rows << y;
    QVERIFY2(!rows.isEmpty() && rows.size() <= std::ceil(ratio), qPrintable(QString::number(rows.size())));
    QVERIFY2(qAbs(rows.first() - 200 * ratio) <= ratio && qAbs(rows.last() - 200 * ratio) <= ratio,
             qPrintable(QStringLiteral("%1..%2").arg(rows.first()).arg(rows.last())));
}

void TestZoom::fullScreenAndBack_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("from 100 %") << 1.0;
    QTest::newRow("from 75 %") << 0.75;
}

void TestZoom::fullScreenAndBack()
{
    QFETCH(qreal, zoom);
    if (!roomFor(zoom)) QSKIP("the screen has no room for this zoom");
    TForm1 &f = *m_form;
    f.setZoom(zoom);
    f.OBL->click();
    f.HORq->click();
    settle();
    const QImage before = shot(&f);
    const QRect place = f.geometry();

    press(Qt::Key_F11);
    QTRY_VERIFY(f.isFullScreen());
    const QRect screen = f.screen()->geometry();
    QTRY_COMPARE(f.geometry(), screen);
    settle();
    // The layout at the largest zoom that fits (300 % at most), centred on black.
    const qreal fit = qMin<qreal>(3, qMin(screen.width() / 648.0, screen.height() / 543.0));
    QVERIFY2(qAbs(f.zoom() - fit) < 0.01, qPrintable(QString::number(f.zoom())));
    const QRect layout = f.PaintBox1->geometry().united(f.ToolBar1->geometry()).united(f.Shape1->geometry());
    QVERIFY(qAbs(layout.left() - (screen.width() - 1 - layout.right())) <= 2 * fit + 1);
    QVERIFY(showsPaintBoxAsDrawn(f));
    const QImage full = shot(&f);
    if (layout.left() > 0) QCOMPARE(full.pixel(0, 0), qRgb(0, 0, 0));
    if (layout.top() > 0) QCOMPARE(full.pixel(full.width() / 2, 0), qRgb(0, 0, 0));

    // F11 again: the window as it was, where it was, at its zoom and pixel for pixel.
    press(Qt::Key_F11);
    QTRY_VERIFY(!f.isFullScreen());
    QTRY_COMPARE(f.size(), place.size());
    QTRY_COMPARE(f.geometry(), place);
    QCOMPARE(f.zoom(), zoom);
    settle();
    QCOMPARE(shot(&f), before);
}

// At 200 % a drag in the 3-D view turns the scene as far as at 100 %, the scene is drawn at the
// zoom like the panel beside it, and a drag on the panel turns nothing.
void TestZoom::liveSceneZoomed()
{
    if (!roomFor(2)) QSKIP("the screen has no room for this zoom");
    TForm1 &f = *m_form;
    f.setZoom(2);
    f.OBL->click();
    f.OBLq->click();
    settle();
    const QImage fixed = f.paintBoxImage().copy();
    auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, from);
        QTest::mouseMove(f.PaintBox1, (from + to) / 2);
        QTest::mouseMove(f.PaintBox1, to);
        QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, to);
        settle();
    };
    // x 400 on screen is x 200 of the paint box: the panel.
    drag({400, 400}, {520, 460});
    QVERIFY(!f.liveScene());
    drag({800, 400}, {920, 460});
    QVERIFY(f.liveScene());
    QCOMPARE(f.liveView().angles.turn, 60 * 0.4);
    QCOMPARE(f.liveView().angles.tilt, 30 * 0.4);

    // The scene fills the 3-D area at the zoom: the ground line's far end, at paint-box x about
    // 600, is drawn near x 1200 of the image, and the panel keeps its pixels.
    const QImage live = f.paintBoxImage();
    const qreal ratio = 2 * f.devicePixelRatioF();
    const QRect panel(0, 0, qRound(220 * ratio), live.height());
    QCOMPARE(live.copy(panel), fixed.copy(panel));
    const QRect farRight(qRound(500 * ratio), 0, live.width() - qRound(500 * ratio), live.height());
    QVERIFY(live.copy(farRight) != fixed.copy(farRight));
    QTest::mouseDClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(800, 400));
    settle();
    QVERIFY(!f.liveScene());
    QCOMPARE(f.paintBoxImage(), fixed);
    // The step text stands in the question's place at the zoom too.
    QTest::keyClick(f.PaintBox1, Qt::Key_Right);
    settle();
    QCOMPARE(f.step(), 1);
    QCOMPARE(f.stepLabel()->geometry(), f.Label3->geometry());
}

void TestZoom::backgroundOutlivesAZoom()
{
    if (!roomFor(1.25)) QSKIP("the screen has no room for this zoom");
    TForm1 &f = *m_form;
    QTest::mouseClick(f.OBL, Qt::LeftButton);
    QTest::mouseClick(f.FROq, Qt::LeftButton);
    // Without the focus frame, which is drawn over the image.
    f.TEST->setFocus();
    settle();
    const QImage plate = f.paintBoxImage().copy();
    f.fondoClick(f.fondo);
    const QImage covered = f.paintBoxImage().copy();
    QVERIFY(covered != plate);

    // The picture over the plate is part of what the window shows: a zoom draws it again.
    press(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(f.zoom(), 1.25);
    QVERIFY(f.state()->background());
    QVERIFY(showsPaintBoxAsDrawn(f));
    press(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(f.paintBoxImage(), covered);

    // A plane click shows the plate again.
    QTest::mouseClick(f.FROq, Qt::LeftButton);
    QTest::mouseClick(f.FROq, Qt::LeftButton);
    settle();
    QVERIFY(!f.state()->background());
    QCOMPARE(f.paintBoxImage(), plate);
}

void TestZoom::buttonGlyphsCrisp_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("down");
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("oblique, 100 %") << "OBL" << false << 1.0;
    QTest::newRow("oblique down, 100 %") << "OBL" << true << 1.0;
    QTest::newRow("oblique, 125 %") << "OBL" << false << 1.25;
    QTest::newRow("oblique, 200 %") << "OBL" << false << 2.0;
    QTest::newRow("oblique down, 200 %") << "OBL" << true << 2.0;
    QTest::newRow("projecting, 150 %") << "PROYHq" << false << 1.5;
    QTest::newRow("profile down, 150 %") << "PERq" << true << 1.5;
}

void TestZoom::buttonGlyphsCrisp()
{
    QFETCH(QString, button);
    QFETCH(bool, down);
    QFETCH(qreal, zoom);
    if (!roomFor(zoom)) QSKIP("the screen has no room for this zoom");
    TForm1 &f = *m_form;
    auto *b = f.findChild<SpeedButton *>(button);
    QVERIFY(b);
    if (down) b->click();
    f.setZoom(zoom);
    settle();
    QCOMPARE(b->isChecked(), down);

    // The bitmap's pixels over the button's face, and where the picture lies on the button:
    // centred in the button's stored size, a pixel lower and to the right while down.
    QImage bitmap = delgraph::ReadBitmap(b->glyph()).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!bitmap.isNull());
    const QRgb clear = bitmap.pixel(0, bitmap.height() - 1);
    const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize stored(qRound(b->width() / zoom), qRound(b->height() / zoom));
    const qreal scale = qreal(shown.width()) / stored.width();
    QPoint at((stored.width() - bitmap.width()) / 2, (stored.height() - bitmap.height()) / 2);
    if (down) at += QPoint(1, 1);
    const QRect area((QPointF(at) * scale).toPoint(), (QSizeF(bitmap.size()) * scale).toSize());
    const QImage glyph = shown.copy(area);
    const QRgb face = shown.pixel(area.topLeft());
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) == clear) bitmap.setPixel(x, y, face);

    if (scale == 1) {
        // One pixel of the bitmap to one of the screen: the bitmap itself, every pixel.
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                if (bitmap.pixel(x, y) != face)
                    QVERIFY2(glyph.pixel(x, y) == bitmap.pixel(x, y),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        return;
    }
    // Larger: drawn at that size, not the bitmap enlarged, yet the same shape: every red pixel of
    // either lies within two pixels of a red pixel of the other.
    const QImage enlarged = bitmap.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(glyph != enlarged);
    auto redPixels = [](const QImage &image) {
        QList<QPoint> red;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (qRed(c) >= 192 && qGreen(c) < 96 && qBlue(c) < 96) red << QPoint(x, y);
            }
        return red;
    };
    auto near = [](const QList<QPoint> &from, const QList<QPoint> &to) {
        for (const QPoint &p : from) {
            bool found = false;
            for (const QPoint &q : to)
                if ((found = qAbs(p.x() - q.x()) <= 2 && qAbs(p.y() - q.y()) <= 2)) break;
            if (!found) return QStringLiteral("%1,%2 far from the other's red").arg(p.x()).arg(p.y());
        }
        return QString();
    };
    const QList<QPoint> drawn = redPixels(glyph), expected = redPixels(enlarged);
    QVERIFY(!expected.isEmpty());
    QVERIFY(drawn.size() * 2 > expected.size());
    QVERIFY2(near(drawn, expected).isEmpty(), qPrintable(near(drawn, expected)));
    QVERIFY2(near(expected, drawn).isEmpty(), qPrintable(near(expected, drawn)));
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
