// Tests of the world windows: the mapping of window 2 onto the drawing area, when the mapping
// changes, and the world-coordinate line, text and dotted-arc routines on a recording canvas.
#include <QtTest>
#include <cmath>
#include <memory>

#include "delgraph/context.h"
#include "plates/picture.h"
#include "delgraph/recordingcanvas.h"

using namespace delgraph;

namespace {

// The drawing layer these tests drive: one context for the whole run, bound to whichever
// canvas a test set up last, as a window's context stays bound to its paint box.
DrawingContext &dc()
{
    // Each test reaches this one static context, so whatever a test selects or sets stays for the
    // next; init() rebinds it and selects window 2 again so every test starts the same.
    static DrawingContext context;
    return context;
}

// The -1 defaults make an unread field stand out, and the defaulted == lets a test compare window
// and both scales at once.
struct Mapping {
    int window = -1;
    double scaleX = -1, scaleY = -1;
    bool operator==(const Mapping &) const = default;
};

Mapping currentMapping()
{
    return {dc().CurrentWorldWindow(), dc().WorldScaleX(), dc().WorldScaleY()};
}

// Keeps only the Pixel ops, one point each, so a dotted arc can be checked dot by dot in drawing
// order.
QList<QPoint> pixelsPlotted(const QList<DrawOp> &ops)
{
    QList<QPoint> out;
    for (const DrawOp &op : ops)
        if (op.kind == DrawOp::Pixel) out.append(op.points.first());
    return out;
}

}  // namespace

class TestWorldWin : public QObject {
    Q_OBJECT

private:
    // m_atLoad is read before any window is defined; m_afterDefineAlone after window 2 is defined
    // but not selected. nothingSelectedUntilSelect compares the two.
    Mapping m_atLoad, m_afterDefineAlone;
    // A fresh recorder for each test, owned here; the context only gets its raw pointer in init().
    std::unique_ptr<RecordingCanvas> m_rec;

private slots:
    // The picture's geometry maps world points to the very pixels world window 2 puts them on:
    // the artwork is painted at those pixels and the plates drawn there.
    void pictureMappingIsWindowTwo()
    {
        // A context of its own, so this check neither depends on nor disturbs the shared one.
        DrawingContext own;
        own.SetDrawingExtent(own.DrawingMaxX(), own.DrawingMaxY());
        own.DefineWorldWindow(2, 0, 480, 1024, 0);
        own.SelectWorldWindow(2);
        const QList<QPointF> corners = {picture::kGroundEdgeLeft,
                                        picture::kGroundEdgeRight,
                                        picture::kFrontEdgeLeft,
                                        picture::kFrontEdgeRight,
                                        {picture::kPanelRight, picture::kPanelBottom},
                                        {0, picture::kGroundY},
                                        {1024, 480}};
        for (const QPointF &c : corners)
            QCOMPARE(picture::ToPixel(c), QPoint(own.WorldX(c.x()), own.WorldY(c.y())));
        // Every row from 0 to 480 is compared, since the y stretch of 481/479 could let the
        // picture's rounding drift from the window's on single rows.
        for (int y = 0; y <= 480; ++y) QCOMPARE(picture::ToPixel({0, double(y)}).y(), own.WorldY(y));
    }
    void initTestCase()
    {
        // Before any window is selected, as the shell meets the module at start-up.
        m_atLoad = currentMapping();
        // The same extent and window 2 as init(), but without SelectWorldWindow, so the mapping
        // read next must still match m_atLoad.
        dc().SetDrawingExtent(dc().DrawingMaxX(), dc().DrawingMaxY());
        dc().DefineWorldWindow(2, 0, 480, 1024, 0);
        m_afterDefineAlone = currentMapping();
    }

    // The window set up the way the shell does it.
    void init()
    {
        m_rec = std::make_unique<RecordingCanvas>();
        dc().InitDrawing(m_rec.get());
        // Drops anything recorded while binding, so ops holds only what the test itself draws.
        m_rec->clear();
        dc().SetDrawingExtent(dc().DrawingMaxX(), dc().DrawingMaxY());
        dc().DefineWorldWindow(2, 0, 480, 1024, 0);
        dc().SelectWorldWindow(2);
    }

    void nothingSelectedUntilSelect()
    {
        QCOMPARE(m_atLoad.window, 0);
        QCOMPARE(m_afterDefineAlone, m_atLoad);
        QCOMPARE(dc().CurrentWorldWindow(), 2);
        QCOMPARE(dc().WorldScaleX(), 1.0);
        // x spans 1024 - 0 + 1 = 1025 world units on 1025 pixels, so 1.0; y spans |0 - 480 + 1| =
        // 479 units on 481 pixels.
        QCOMPARE(dc().WorldScaleY(), 481.0 / 479.0);
    }

    void window2Mapping_data()
    {
        QTest::addColumn<bool>("isY");
        QTest::addColumn<double>("world");
        QTest::addColumn<int>("pixel");
        QTest::newRow("x 0") << false << 0.0 << 0;
        QTest::newRow("x 517") << false << 517.0 << 517;
        QTest::newRow("x 1024") << false << 1024.0 << 1024;
        QTest::newRow("x -10 folds back") << false << -10.0 << 10;
        QTest::newRow("y 0") << true << 0.0 << 0;
        QTest::newRow("y 100") << true << 100.0 << 100;
        // y = 187 gives 187 × 481/479 ≈ 187.78, which rounds to 188; y = 100 gives about 100.42,
        // so it stays 100.
        QTest::newRow("y 187") << true << 187.0 << 188;
        QTest::newRow("y 240") << true << 240.0 << 241;
        QTest::newRow("y 356") << true << 356.0 << 357;
        QTest::newRow("y 396") << true << 396.0 << 398;
        QTest::newRow("y 479") << true << 479.0 << 481;
        QTest::newRow("y 480") << true << 480.0 << 482;
        // -10 × 481/479 ≈ -10.04; the sign is dropped and the value rounded, giving 10.
        QTest::newRow("y -10 folds back") << true << -10.0 << 10;
    }
    void window2Mapping()
    {
        QFETCH(bool, isY);
        QFETCH(double, world);
        QFETCH(int, pixel);
        QCOMPARE(isY ? dc().WorldY(world) : dc().WorldX(world), pixel);
    }

    // A window at half scale puts world values on pixel halves; they go to the even neighbour.
    void halvesRoundToEven_data()
    {
        QTest::addColumn<double>("world");
        QTest::addColumn<int>("pixel");
        QTest::newRow("1 -> 0.5 -> 0") << 1.0 << 0;
        QTest::newRow("3 -> 1.5 -> 2") << 3.0 << 2;
        QTest::newRow("5 -> 2.5 -> 2") << 5.0 << 2;
        QTest::newRow("7 -> 3.5 -> 4") << 7.0 << 4;
        // -3 × 0.5 = -1.5; without the sign that is 1.5, which goes to the even 2.
        QTest::newRow("-3 -> -1.5 -> 2") << -3.0 << 2;
    }
    void halvesRoundToEven()
    {
        QFETCH(double, world);
        QFETCH(int, pixel);
        // width 2050 against 1025 pixels; height |0 - 963 + 1| = 962 against 481.
        dc().DefineWorldWindow(1, 0, 963, 2049, 0);
        dc().SelectWorldWindow(1);
        QCOMPARE(dc().WorldScaleX(), 0.5);
        QCOMPARE(dc().WorldScaleY(), 0.5);
        QCOMPARE(dc().WorldX(world), pixel);
        QCOMPARE(dc().WorldY(world), pixel);
    }

    void invalidWindowIgnored_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("0") << 0;
        QTest::newRow("6") << 6;
        QTest::newRow("255") << 255;
    }
    void invalidWindowIgnored()
    {
        QFETCH(int, window);
        const Mapping before = currentMapping();
        // Window 0 and anything from 6 up, as in the rows, leave the mapping as it was. The two
        // comparisons below show window 2's mapping still in force.
        dc().SelectWorldWindow(std::uint8_t(window));
        QCOMPARE(currentMapping(), before);
        QCOMPARE(dc().WorldX(1024), 1024);
        QCOMPARE(dc().WorldY(479), 481);
    }

    // Only SelectWorldWindow changes the mapping: neither defining windows, the current one
    // included, nor a new drawing-area extent moves a pixel until the window is selected again.
    void mappingChangesOnlyOnSelect()
    {
        const Mapping before = currentMapping();
        dc().DefineWorldWindow(3, 10, 10, 100, 100);
        // Window 2 is redefined while it is current, and the extent changes too; the comparisons
        // before the select prove the old mapping still holds.
        dc().DefineWorldWindow(2, 100, 480, 1124, 50);
        dc().SetDrawingExtent(2048, 960);
        QCOMPARE(currentMapping(), before);
        QCOMPARE(dc().WorldX(100), 100);
        QCOMPARE(dc().WorldY(50), 50);
        QCOMPARE(dc().WorldY(479), 481);

        dc().SelectWorldWindow(2);
        // After the select, x spans 1124 - 100 + 1 = 1025 units on 2049 pixels and y spans |50 -
        // 480 + 1| = 429 units on 961. So world 100 and 50 both land on 0, and world 200 maps to
        // 100 × 2049/1025 ≈ 199.9, which is 200.
        QCOMPARE(dc().WorldScaleX(), 2049.0 / 1025.0);
        QCOMPARE(dc().WorldScaleY(), 961.0 / 429.0);
        QCOMPARE(dc().WorldX(100), 0);
        QCOMPARE(dc().WorldY(50), 0);
        QCOMPARE(dc().WorldX(200), 200);
    }

    void dottedArcQuarter()
    {
        const int cx = 300, cy = 200;
        dc().SetDrawColor(1);
        // One dot per degree from 270 to 360 inclusive gives 91 pixels. Colour 9 in the call wins
        // over the draw colour 1 and is left on the pen.
        dc().DottedArc(cx, cy, 47, 270, 360, 9);
        const QList<QPoint> pixels = pixelsPlotted(m_rec->ops);
        QCOMPARE(m_rec->ops.size(), 91);
        QCOMPARE(pixels.size(), 91);
        QCOMPARE(pixels.first(), QPoint(cx, cy + 47));
        // Dot 45 is at 315°: 47 × cos 45° ≈ 33.2 across, and 33.2 × 481/479 ≈ 33.4 down, both
        // rounding to 33.
        QCOMPARE(pixels[45], QPoint(cx + 33, cy + 33));
        QCOMPARE(pixels.last(), QPoint(cx + 47, cy));
        for (const DrawOp &op : m_rec->ops) QCOMPARE(op.color, dc().PaletteColor(9));
        for (const QPoint &p : pixels) {
            const double r = std::hypot(p.x() - cx, p.y() - cy);
            QVERIFY2(r > 46 && r < 48,
                     qPrintable(QStringLiteral("off the circle at %1,%2").arg(p.x()).arg(p.y())));
        }
        QCOMPARE(m_rec->pen.color, dc().PaletteColor(9));
    }

    // Angle 0 points right and grows counter-clockwise on the screen; the y radius is stretched
    // like world y (240 -> 241).
    void dottedArcDirections_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("0 right") << 0 << QPoint(240, 0);
        // 240 × cos 45° ≈ 169.7 rounds to 170 in x; in y it stretches to about 170.4, still 170,
        // and is negative because screen y grows downward.
        QTest::newRow("45 up and right") << 45 << QPoint(170, -170);
        QTest::newRow("90 up") << 90 << QPoint(0, -241);
        QTest::newRow("180 left") << 180 << QPoint(-240, 0);
        QTest::newRow("270 down") << 270 << QPoint(0, 241);
        // -90 lands where 270 does, so negative angles wrap onto the circle.
        QTest::newRow("-90 down") << -90 << QPoint(0, 241);
    }
    void dottedArcDirections()
    {
        QFETCH(int, angle);
        QFETCH(QPoint, offset);
        // Start and end angles are equal, so exactly one dot is expected.
        dc().DottedArc(500, 250, 240, angle, angle, 4);
        QCOMPARE(pixelsPlotted(m_rec->ops), QList<QPoint>{QPoint(500, 250) + offset});
    }

    void dottedArcEmptyStillSetsPen()
    {
        dc().SetDrawColor(1);
        // A start of 10 past an end of 5 draws nothing, yet the pen still takes colour 12.
        dc().DottedArc(100, 100, 30, 10, 5, 12);
        QVERIFY(m_rec->ops.isEmpty());
        QCOMPARE(m_rec->pen.color, dc().PaletteColor(12));
    }

    void worldLineLeavesPenColour()
    {
        dc().SetLineKind(2, 0, 1);
        dc().SetDrawColor(1);
        // The line's colour 4 replaces the draw colour 1 on the pen and stays there, as the circle
        // drawn after it shows; world y 396 and 479 become 398 and 481.
        dc().WorldLine(10, 396, 20, 479, 4);
        dc().DrawCircle(50, 60, 5);
        const QList<DrawOp> &ops = m_rec->ops;
        QCOMPARE(ops.size(), 2);
        QCOMPARE(ops[0].kind, DrawOp::Line);
        QCOMPARE(ops[0].points, (QList<QPoint>{{10, 398}, {20, 481}}));
        QCOMPARE(ops[0].pen.color, dc().PaletteColor(4));
        QCOMPARE(ops[0].pen.style, PenStyle::Dot);
        QCOMPARE(ops[1].kind, DrawOp::Ellipse);
        QCOMPARE(ops[1].pen.color, dc().PaletteColor(4));
    }

    void worldText_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("written");
        QTest::newRow("short label") << 2 << 2;
        QTest::newRow("255 characters") << 255 << 255;
        QTest::newRow("300 characters cut to 255") << 300 << 255;
    }
    void worldText()
    {
        QFETCH(int, length);
        QFETCH(int, written);
        QString text;
        // Letters a to z repeated to the length asked, so any cut shows as a shorter prefix.
        for (int i = 0; i < length; ++i) text.append(QChar(u'a' + i % 26));
        dc().SetTextFont(2, 0, 8);
        dc().SetFillPattern(1, 3);
        dc().SetDrawColor(13);

        dc().WorldText(100, 396, text);

        QCOMPARE(m_rec->ops.size(), 1);
        const DrawOp &op = m_rec->ops[0];
        QCOMPARE(op.kind, DrawOp::Text);
        QCOMPARE(op.points, QList<QPoint>{QPoint(100, 398)});
        // Text longer than 255 characters is cut to its first 255; shorter text goes through
        // whole.
        QCOMPARE(op.text, text.left(written));
        QCOMPARE(op.font.name, QStringLiteral("Default"));
        QCOMPARE(op.font.size, 12);
        QCOMPARE(op.font.color, dc().PaletteColor(13));
        QCOMPARE(op.brush.style, BrushStyle::Clear);
        // Left behind for whatever draws next.
        QCOMPARE(m_rec->font.name, QStringLiteral("Default"));
        QCOMPARE(m_rec->font.size, 12);
        QCOMPARE(m_rec->brush.style, BrushStyle::Clear);
    }
};

// Runs under a QCoreApplication; the recording canvas draws on no screen.
QTEST_GUILESS_MAIN(TestWorldWin)
#include "tst_worldwin.moc"
