// A randomized soak of the window: plane clicks in any order, TEST, answers by click, by
// Enter and by digits, the movement keys, Escape, a new round, the window hidden and shown. After every event
// the window must tell the truth about its state. A failing run prints its seed; MERLADO_SOAK_SEED replays
// it.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

#include "app/tform1.h"
#include "delgraph/fonts.h"
#include "plates/catalogue.h"
#include "tests/palettefolder.h"
#include "tests/testalerts.h"

// m_dir lives as long as the test object, so the folder handed to EnterPaletteFolder in
// initTestCase is still in place when soak runs.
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
    // A failed check in initTestCase stops Qt Test before any test function runs, so soak never
    // starts without this folder.
    QVERIFY(EnterPaletteFolder(m_dir));
}

namespace {

// What is wrong with the window now, or an empty string.
QString checkWindow(TForm1 &form, int answers)
{
    // The checks run in a fixed order and the first mismatch is returned, so each report names a
    // single discrepancy.
    const PlateState &state = *form.state();
    // An open question keeps its answer to itself.
    const plates::PlateEntry *plate = form.questionOpen() ? nullptr : plates::FindPlate(state.pairCode());
    // When FindPlate gives null, whether because a question is open or because the pair code has
    // no plate, both captions must be empty.
    const QString name = plate ? plate->name() : QString(), definition = plate ? plate->definition() : QString();
    if (form.NOMRECTA_->text() != name || form.DEFRECTA_->text() != definition)
        return QStringLiteral("captions \"%1\" / \"%2\" for pair %3")
            .arg(form.NOMRECTA_->text(), form.DEFRECTA_->text())
            .arg(state.pairCode());
    // Only the sum is checked against the test's own count, because the test cannot tell whether a
    // given answer was right.
    if (state.hits() + state.misses() != answers)
        return QStringLiteral("%1 hits and %2 misses after %3 answers")
            .arg(state.hits())
            .arg(state.misses())
            .arg(answers);
    if (form.Label4->text() != QString::number(state.hits()) ||
        form.Label5->text() != QString::number(state.misses()))
        return QStringLiteral("counters %1 / %2").arg(form.Label4->text(), form.Label5->text());
    // The gauges stop at 100 while the labels do not: with 130 hits, Label4 must read 130 and the
    // gauge 100.
    if (form.aciertos_->progress() != qMin(state.hits(), 100) ||
        form.FALLOS_->progress() != qMin(state.misses(), 100))
        return QStringLiteral("gauges %1 / %2").arg(form.aciertos_->progress()).arg(form.FALLOS_->progress());
    // Browsing shows the title or, after an answer, the verdict in its place: never both.
    const bool browsing = !form.TEST->isHidden() &&
                          form.Label9->isHidden() != form.feedbackLabel()->isHidden() &&
                          form.Respuesta->isHidden() && form.Label3->isHidden();
    // Asking is the mirror layout: TEST, the title and the verdict are hidden, and the answer list
    // and the question label are shown.
    const bool asking = form.TEST->isHidden() && form.Label9->isHidden() &&
                        form.feedbackLabel()->isHidden() && !form.Respuesta->isHidden() &&
                        !form.Label3->isHidden();
    // Exactly one layout must hold; widgets that match neither, or both, are reported.
    if (browsing == asking) return QStringLiteral("neither browsing nor asking, or both");
    // The layout on screen must agree with the form's own questionOpen flag.
    if (asking != form.questionOpen()) return QStringLiteral("question mode not as shown");
    // An AnswerClass below 1 counts as having no answer, so a question may only be open on a pair
    // of class 1 or more.
    if (asking && !(plates::AnswerClass(state.pairCode()) >= 1))
        return QStringLiteral("question on pair %1, which has no answer").arg(state.pairCode());
    return QString();
}

}  // namespace

void TestSoak::soak()
{
    const QByteArray fixed = qgetenv("MERLADO_SOAK_SEED");
    // An unset variable seeds from the clock. toULongLong gives 0 for text that is not a number,
    // and 0 is still a usable seed.
    const quint64 seed = fixed.isEmpty() ? quint64(QDateTime::currentMSecsSinceEpoch()) : fixed.toULongLong();
    // The default is 20000 events. A value that is not a number reads as 0, which runs no events
    // and fails the final check.
    const int maxEvents = qEnvironmentVariableIsSet("MERLADO_SOAK_EVENTS")
                              ? qEnvironmentVariableIntValue("MERLADO_SOAK_EVENTS")
                              : 20000;
    // Printed first, so that a run that crashes (or that a sanitizer stops) can be replayed too.
    qInfo("seed %llu (MERLADO_SOAK_SEED replays it), at most %d events", seed, maxEvents);
    std::mt19937_64 random(seed);
    // The modulo keeps each pick in [0, n), so n must be positive.
    auto pick = [&random](int n) { return int(random() % quint64(n)); };

    TForm1 form;
    form.setAlerts(ErrorBoxFails());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QList<SpeedButton *> buttons = form.firstRow() + form.secondRow();
    int answers = 0, events = 0, rounds = 1;
    QElapsedTimer clock;
    clock.start();
    // The loop stops at whichever comes first, the event count or 50 seconds of wall time. The
    // continue in case 4 still runs ++events, so a skipped new round counts as an event.
    for (; events < maxEvents && clock.elapsed() < 50000; ++events) {
        // The mode is read from the answer list before the event. It sets the range: 9 cases while
        // asking, only the first 5 while browsing.
        const bool asking = !form.Respuesta->isHidden();
        QString what;
        // The pair is taken before the event so the check after the switch can compare it.
        const int askedPair = form.state()->pairCode();
        // Cases 0 and 1 share the plane click, so a click is twice as likely as any other single
        // event.
        switch (pick(asking ? 9 : 5)) {
            case 0:
            case 1: {
                const int b = pick(int(buttons.size()));
                what = "click " + buttons[b]->objectName();
                QTest::mouseClick(buttons[b], Qt::LeftButton);
                break;
            }
            case 2:
                what = "TEST";
                // While TEST is hidden the event does nothing, and the window is still checked
                // afterwards.
                if (!form.TEST->isHidden()) QTest::mouseClick(form.TEST, Qt::LeftButton);
                break;
            case 3:
                what = "hide and show";
                form.hide();
                form.show();
                break;
            // Nine picks in ten are skipped by the check below, so only one case-4 pick in ten
            // starts a round.
            case 4:
                // Now and then only, so that the counters have something to count.
                if (pick(10)) continue;
                what = "new round";
                // After Ctrl+R, checkWindow expects hits plus misses to be 0 again, so the test's
                // own count restarts too.
                QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
                answers = 0;
                ++rounds;
                break;
            case 5: {
                // Rows 0 to 9 are tried. Every click is counted as an answer.
                const int row = pick(10);
                what = QStringLiteral("answer %1 by click").arg(row + 1);
                const QRect item = form.Respuesta->visualItemRect(form.Respuesta->item(row));
                // The click goes to the list's viewport, at the centre of the item's rectangle in
                // viewport coordinates.
                QTest::mouseClick(form.Respuesta->viewport(), Qt::LeftButton, {}, item.center());
                ++answers;
                break;
            }
            case 6: {
                static const Qt::Key moves[] = {Qt::Key_Down,   Qt::Key_Up,       Qt::Key_Home, Qt::Key_End,
                                                Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_A};
                // None of these keys is counted as an answer, so checkWindow then requires the
                // counters to stay as they were.
                const Qt::Key key = moves[pick(7)];
                what = QStringLiteral("move key %1").arg(int(key), 0, 16);
                QTest::keyClick(form.Respuesta, key);
                break;
            }
            case 7: {
                const int digit = pick(10);
                const bool byEnter = pick(2);
                what = byEnter ? QStringLiteral("Enter") : QStringLiteral("digit %1").arg(digit);
                // The current row is read before the key. Enter counts as an answer only if a row
                // was current, while a digit always counts.
                const bool current = form.Respuesta->currentRow() >= 0;
                QTest::keyClick(form.Respuesta, byEnter ? Qt::Key_Return : Qt::Key(Qt::Key_0 + digit));
                if (!byEnter || current) ++answers;
                break;
            }
            case 8:
                // Escape is never counted as an answer.
                what = "Escape";
                QTest::keyClick(form.Respuesta, Qt::Key_Escape);
                break;
        }
        // Only an answer ends a question on its own pair; nothing swaps the pair asked.
        if (asking && form.questionOpen() && form.state()->pairCode() != askedPair)
            QFAIL(qPrintable(
                QStringLiteral("event %1 (%2): pair %3 asked, %4 now; replay with MERLADO_SOAK_SEED=%5")
                    .arg(events)
                    .arg(what)
                    .arg(askedPair)
                    .arg(form.state()->pairCode())
                    .arg(seed)));
        // Queued events are processed first, so the widgets have caught up before they are
        // checked.
        QCoreApplication::processEvents();
        const QString wrong = checkWindow(form, answers);
        if (!wrong.isEmpty())
            QFAIL(qPrintable(QStringLiteral("event %1 (%2): %3; replay with MERLADO_SOAK_SEED=%4")
                                 .arg(events)
                                 .arg(what, wrong)
                                 .arg(seed)));
    }
    qInfo("%d events, %d rounds, %d answers in the last, seed %llu", events, rounds, answers, seed);
    // Requiring more than 100 events catches a run that ended almost at once, for example with
    // MERLADO_SOAK_EVENTS set to 0.
    QVERIFY(events > 100);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
