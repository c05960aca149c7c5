// Each plate's construction, step by step: every step adds to the drawing and takes nothing
// away, the plate's last step is the very plate the window draws, the steps shown only when
// stepping come after it, and every step's sentence fits one line of the window's step text.
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/tform1.h"
#include "delgraph/paintercanvas.h"
#include "delgraph/recordingcanvas.h"
#include "plates/catalogue.h"
#include "plates/model.h"
#include "plates/platebuild.h"
#include "plates/startup.h"
#include "print/plateprint.h"
#include "tests/palettefolder.h"

using namespace plates;

namespace {

// What step k draws, in paint order (0: nothing; -1: the whole plate).
QList<delgraph::DrawOp> opsOfStep(const PlateModel &model, int step)
{
    delgraph::RecordingCanvas canvas;
    delgraph::DrawingContext dc(&canvas);
    StartDrawing(dc);
    canvas.clear();
    RenderModel(dc, model, step);
    return canvas.ops;
}

bool sameOp(const delgraph::DrawOp &a, const delgraph::DrawOp &b)
{
    return a.kind == b.kind && a.points == b.points && a.text == b.text && a.color == b.color;
}

// Whether every operation of `before` is in `after`, in the same order.
bool keepsAll(const QList<delgraph::DrawOp> &before, const QList<delgraph::DrawOp> &after)
{
    qsizetype at = 0;
    for (const delgraph::DrawOp &op : before) {
        while (at < after.size() && !sameOp(after[at], op)) ++at;
        if (at++ >= after.size()) return false;
    }
    return true;
}

QImage paintBoxAtStep(int code, int step)
{
    QImage image(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    delgraph::PainterCanvas canvas(&image);
    delgraph::DrawingContext dc(&canvas);
    StartDrawing(dc, kPaletteFile);
    DrawPictureAndPlate(dc, code, step);
    canvas.end();
    return image;
}

}  // namespace

class TestSteps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachStepAdds_data();
    void eachStepAdds();
    void lastPlateStepIsThePlate_data() { eachStepAdds_data(); }
    void lastPlateStepIsThePlate();
    void sentencesFitTheLabel_data() { eachStepAdds_data(); }
    void sentencesFitTheLabel();
    void stepOnlyStepsLeaveThePlateAlone();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TForm1> m_window;
};

void TestSteps::initTestCase()
{
    QVERIFY(EnterPaletteFolder(m_dir));
    m_window = std::make_unique<TForm1>();
}

void TestSteps::cleanupTestCase()
{
    m_window.reset();
}

void TestSteps::eachStepAdds_data()
{
    QTest::addColumn<int>("code");
    for (const PlateEntry &entry : AllPlates())
        QTest::newRow(qPrintable(QStringLiteral("plate %1").arg(entry.code))) << entry.code;
}

void TestSteps::eachStepAdds()
{
    QFETCH(int, code);
    const PlateModel model = *BuildCataloguePlate(code);
    QList<delgraph::DrawOp> before;
    for (int k = 1; k <= model.steps.size(); ++k) {
        const QList<delgraph::DrawOp> now = opsOfStep(model, k);
        QVERIFY2(now.size() > before.size(), qPrintable(QStringLiteral("step %1 adds nothing").arg(k)));
        QVERIFY2(keepsAll(before, now), qPrintable(QStringLiteral("step %1 takes something away").arg(k)));
        before = now;
    }
}

void TestSteps::lastPlateStepIsThePlate()
{
    QFETCH(int, code);
    const PlateModel model = *BuildCataloguePlate(code);
    const int m = model.plateSteps();
    QVERIFY(m >= 1);
    // Steps shown only when stepping come after the plate's own, never among them.
    for (int k = m; k < model.steps.size(); ++k) QVERIFY(model.steps[k].stepOnly);
    QCOMPARE(paintBoxAtStep(code, m), plateprint::PlateImage(code));
    if (m > 1) QVERIFY(paintBoxAtStep(code, m - 1) != plateprint::PlateImage(code));
}

void TestSteps::sentencesFitTheLabel()
{
    QFETCH(int, code);
    // The step text stands over the plate: "Paso k de n" on one line and the sentence on the
    // next, or run on after it where the sentence is longer than a line, in the question's size:
    // a Spanish sentence never needs the font made smaller.
    QLabel *label = m_window->stepLabel();
    const QFont font = m_window->Label3->font();
    const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const PlateModel model = *BuildCataloguePlate(code);
    const int n = int(model.steps.size());
    for (int k = 0; k < n; ++k) {
        const QString text = model.steps[k].text;
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QStringLiteral("step %1 has no sentence").arg(k + 1)));
        TForm1::FitStepText(label, font, k + 1, n, text);
        QVERIFY2(QFontInfo(label->font()).pixelSize() == size,
                 qPrintable(QStringLiteral("step %1 shrinks the text to %2 pixels: %3")
                                .arg(k + 1)
                                .arg(QFontInfo(label->font()).pixelSize())
                                .arg(text)));
    }
}

// The whole plate leaves out what only stepping shows, and stepping shows it after the plate.
void TestSteps::stepOnlyStepsLeaveThePlateAlone()
{
    PlateModel model = *BuildCataloguePlate(11);
    const QList<delgraph::DrawOp> plate = opsOfStep(model, -1);
    Element arc;
    arc.role = Role::Arc;
    arc.points = {{120, 200}};
    arc.radius = 30;
    arc.colour = kYellow;
    model.elements.append(arc);
    model.steps.append(Step{QStringLiteral("Un arco"), {int(model.elements.size()) - 1}, true, {}, {}});
    QCOMPARE(model.plateSteps(), int(model.steps.size()) - 1);
    QCOMPARE(opsOfStep(model, -1).size(), plate.size());
    QCOMPARE(opsOfStep(model, model.plateSteps()).size(), plate.size());
    QVERIFY(opsOfStep(model, int(model.steps.size())).size() > plate.size());
}

QTEST_MAIN(TestSteps)
#include "tst_steps.moc"
