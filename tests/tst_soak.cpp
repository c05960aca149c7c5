// A randomized soak of the window: plane clicks in any order, TEST, answers by click and by
// arrow keys, the window hidden and shown. After every event the window must tell the truth
// about its state. A failing run prints its seed; MERLADO_SOAK_SEED replays it.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

#include "app/beep.h"
#include "app/errorreport.h"
#include "app/tform1.h"
#include "delgraph/fonts.h"
#include "plates/catalogue.h"
#include "tests/palettefolder.h"

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void soak();

private:
    QTemporaryDir m_dir;
};

void TestSoak::initTestCase()
{
    QVERIFY(EnterPaletteFolder(m_dir));
    SetBeep([] {});
    SetErrorReporter([](const QString &text) { QFAIL(qPrintable("error box: " + text)); });
}

namespace {

// What is wrong with the window now, or an empty string.
QString checkWindow(TForm1 &form, int answers)
{
    const plates::PlateEntry *plate = plates::FindPlate(PairCode);
    const QString name = plate ? plate->name : QString(), definition = plate ? plate->definition : QString();
    if (form.NOMRECTA_->text() != name || form.DEFRECTA_->text() != definition)
        return QStringLiteral("captions \"%1\" / \"%2\" for pair %3")
            .arg(form.NOMRECTA_->text(), form.DEFRECTA_->text())
            .arg(PairCode);
    if (Hits + Misses != answers)
        return QStringLiteral("%1 hits and %2 misses after %3 answers").arg(Hits).arg(Misses).arg(answers);
    if (form.Label4->text() != QString::number(Hits) || form.Label5->text() != QString::number(Misses))
        return QStringLiteral("counters %1 / %2").arg(form.Label4->text(), form.Label5->text());
    if (form.aciertos_->progress() != qMin(Hits, 100) || form.FALLOS_->progress() != qMin(Misses, 100))
        return QStringLiteral("gauges %1 / %2").arg(form.aciertos_->progress()).arg(form.FALLOS_->progress());
    const bool browsing = !form.TEST->isHidden() && !form.Label9->isHidden() && form.Respuesta->isHidden() &&
                          form.Label3->isHidden();
    const bool asking = form.TEST->isHidden() && form.Label9->isHidden() && !form.Respuesta->isHidden() &&
                        !form.Label3->isHidden();
    if (browsing == asking) return QStringLiteral("neither browsing nor asking, or both");
    return QString();
}

}  // namespace

void TestSoak::soak()
{
    const QByteArray fixed = qgetenv("MERLADO_SOAK_SEED");
    const quint64 seed = fixed.isEmpty() ? quint64(QDateTime::currentMSecsSinceEpoch()) : fixed.toULongLong();
    const int maxEvents = qEnvironmentVariableIsSet("MERLADO_SOAK_EVENTS")
                              ? qEnvironmentVariableIntValue("MERLADO_SOAK_EVENTS")
                              : 20000;
    // Printed first, so that a run that crashes (or that a sanitizer stops) can be replayed too.
    qInfo("seed %llu (MERLADO_SOAK_SEED replays it), at most %d events", seed, maxEvents);
    std::mt19937_64 random(seed);
    auto pick = [&random](int n) { return int(random() % quint64(n)); };

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QList<SpeedButton *> buttons = form.firstRow() + form.secondRow();
    int answers = 0, events = 0;
    QElapsedTimer clock;
    clock.start();
    for (; events < maxEvents && clock.elapsed() < 50000; ++events) {
        const bool asking = !form.Respuesta->isHidden();
        QString what;
        switch (pick(asking ? 6 : 4)) {
            case 0:
            case 1: {
                const int b = pick(int(buttons.size()));
                what = "click " + buttons[b]->objectName();
                QTest::mouseClick(buttons[b], Qt::LeftButton);
                break;
            }
            case 2:
                what = "TEST";
                if (!form.TEST->isHidden()) QTest::mouseClick(form.TEST, Qt::LeftButton);
                break;
            case 3:
                what = "hide and show";
                form.hide();
                form.show();
                break;
            case 4: {
                const int row = pick(10);
                what = QStringLiteral("answer %1 by click").arg(row + 1);
                const QRect item = form.Respuesta->visualItemRect(form.Respuesta->item(row));
                QTest::mouseClick(form.Respuesta->viewport(), Qt::LeftButton, {}, item.center());
                ++answers;
                break;
            }
            case 5: {
                const bool down = pick(2);
                const int before = form.Respuesta->currentRow();
                const bool selected = !form.Respuesta->selectedItems().isEmpty();
                what = down ? "key Down" : "key Up";
                QTest::keyClick(form.Respuesta, down ? Qt::Key_Down : Qt::Key_Up);
                // A key that cannot move the selection any further gives no answer.
                if (!selected || form.Respuesta->currentRow() != before) ++answers;
                break;
            }
        }
        QCoreApplication::processEvents();
        const QString wrong = checkWindow(form, answers);
        if (!wrong.isEmpty())
            QFAIL(qPrintable(QStringLiteral("event %1 (%2): %3; replay with MERLADO_SOAK_SEED=%4")
                                 .arg(events)
                                 .arg(what, wrong)
                                 .arg(seed)));
    }
    qInfo("%d events, %d answers, seed %llu", events, answers, seed);
    QVERIFY(events > 100);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
