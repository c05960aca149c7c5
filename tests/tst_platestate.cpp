// The window's state on its own, without a window: what each change shows and counts, and that
// it is said once for a real change and never for a setting that changes nothing.
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "app/platestate.h"

using Change = std::function<void(PlateState &)>;
Q_DECLARE_METATYPE(Change)

class TestPlateState : public QObject {
    Q_OBJECT

private slots:
    void saidOncePerChange_data();
    void saidOncePerChange();
    void pairOfTheKindsChosen_data();
    void pairOfTheKindsChosen();
    void questionShowsItsPairAndGivesItBack();
    void backgroundGoesWithTheNextChangeOfPlate();
};

void TestPlateState::saidOncePerChange_data()
{
    // A state at rest: plate 16 on show, the score at 2 and 1, the zoom at 1, no background.
    QTest::addColumn<Change>("change");
    QTest::addColumn<QByteArray>("signal");  // the particular signal, as SIGNAL() gives it
    QTest::addColumn<bool>("changes");

    auto row = [](const char *name, Change change, const char *signal, bool changes) {
        QTest::newRow(name) << change << QByteArray(signal) << changes;
    };
    row(
        "planes chosen", [](PlateState &s) { s.choosePlanes(3, 5); }, SIGNAL(planesChosen()), true);
    row(
        "same planes", [](PlateState &s) { s.choosePlanes(1, 6); }, SIGNAL(planesChosen()), false);
    row(
        "pair", [](PlateState &s) { s.setPairCode(55); }, SIGNAL(plateChanged()), true);
    row(
        "same pair", [](PlateState &s) { s.setPairCode(16); }, SIGNAL(plateChanged()), false);
    row(
        "question", [](PlateState &s) { s.askQuestion(16); }, SIGNAL(questionChanged()), true);
    row(
        "no question to close", [](PlateState &s) { s.closeQuestion(PlateState::Close::PairBefore); },
        SIGNAL(questionChanged()), false);
    row(
        "hit", [](PlateState &s) { s.countAnswer(true); }, SIGNAL(scoreChanged()), true);
    row(
        "miss", [](PlateState &s) { s.countAnswer(false); }, SIGNAL(scoreChanged()), true);
    row(
        "new round", [](PlateState &s) { s.newRound(); }, SIGNAL(scoreChanged()), true);
    row(
        "same score", [](PlateState &s) { s.setScore(2, 1); }, SIGNAL(scoreChanged()), false);
    row(
        "step", [](PlateState &s) { s.setStep(3); }, SIGNAL(stepChanged()), true);
    row(
        "same step", [](PlateState &s) { s.setStep(0); }, SIGNAL(stepChanged()), false);
    row(
        "live scene", [](PlateState &s) { s.setLive(true); }, SIGNAL(viewChanged()), true);
    row(
        "fixed picture again", [](PlateState &s) { s.setLive(false); }, SIGNAL(viewChanged()), false);
    row(
        "turned",
        [](PlateState &s) {
            s.setViewAngles({10, 5});
        },
        SIGNAL(viewChanged()), true);
    row(
        "not turned", [](PlateState &s) { s.setViewAngles({}); }, SIGNAL(viewChanged()), false);
    row(
        "folded", [](PlateState &s) { s.setFold(0.5); }, SIGNAL(viewChanged()), true);
    row(
        "zoom", [](PlateState &s) { s.setZoom(1.25); }, SIGNAL(zoomChanged()), true);
    row(
        "same zoom", [](PlateState &s) { s.setZoom(1); }, SIGNAL(zoomChanged()), false);
    row(
        "language", [](PlateState &s) { s.setLanguage(QStringLiteral("ca")); }, SIGNAL(languageChanged()),
        true);
    row(
        "background", [](PlateState &s) { s.setBackground(true); }, SIGNAL(backgroundChanged()), true);
    row(
        "no background", [](PlateState &s) { s.setBackground(false); }, SIGNAL(backgroundChanged()), false);
}

void TestPlateState::saidOncePerChange()
{
    QFETCH(Change, change);
    QFETCH(QByteArray, signal);
    QFETCH(bool, changes);
    PlateState state;
    state.choosePlanes(1, 6);
    state.setScore(2, 1);
    QCOMPARE(state.pairCode(), 16);

    QSignalSpy particular(&state, signal.constData());
    QSignalSpy any(&state, &PlateState::changed);
    change(state);
    QCOMPARE(particular.count(), changes ? 1 : 0);
    QCOMPARE(any.count(), changes ? 1 : 0);
}

void TestPlateState::pairOfTheKindsChosen_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kindP");  // 0: no plate, no planes
    QTest::addColumn<int>("kindQ");
    QTest::newRow("oblique and frontal") << 1 << 6 << 16 << 1 << 6;
    QTest::newRow("profile and horizontal") << 7 << 5 << 75 << 7 << 5;
    QTest::newRow("first row only") << 3 << 0 << 30 << 0 << 0;
    QTest::newRow("second row only") << 0 << 3 << 3 << 0 << 0;
}

void TestPlateState::pairOfTheKindsChosen()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, code);
    QFETCH(int, kindP);
    QFETCH(int, kindQ);
    PlateState state;
    state.choosePlanes(first, second);
    QCOMPARE(state.firstPlane(), first);
    QCOMPARE(state.secondPlane(), second);
    QCOMPARE(state.pairCode(), code);
    // The planes as the engine takes them, whichever row each kind was chosen in.
    QCOMPARE(state.planeP().has_value(), kindP != 0);
    QCOMPARE(state.planeQ().has_value(), kindQ != 0);
    if (kindP) {
        QCOMPARE(state.planeP()->kind, kindP);
        QCOMPARE(state.planeQ()->kind, kindQ);
    }

    // Two planes of any values show under code 0, and a pair of the catalogue brings its own back.
    plates::PlaneValues P, Q;
    P.kind = 5;
    P.height = 12.5;
    Q.kind = 6;
    Q.depth = 40;
    QVERIFY(state.setPlanes(0, P, Q));
    QCOMPARE(state.pairCode(), 0);
    QCOMPARE(*state.planeP(), P);
    QCOMPARE(*state.planeQ(), Q);
    // Its plate is computed from them, its line named by its class.
    QVERIFY(state.plate());
    QCOMPARE(state.plate()->valuesP, P);
    QCOMPARE(state.plate()->valuesQ, Q);
    QCOMPARE(state.lineTexts().name, plates::FindPlate(56)->name());
    // Values the engine refuses change nothing.
    plates::PlaneValues noHeight = P;
    noHeight.height.reset();
    QSignalSpy changed(&state, &PlateState::changed);
    QVERIFY(!state.setPlanes(0, noHeight, Q));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(*state.planeP(), P);
    state.setPairCode(56);
    QVERIFY(state.planeP() && state.planeP()->height != P.height);
    QCOMPARE(state.plate()->valuesP, *state.planeP());
}

void TestPlateState::questionShowsItsPairAndGivesItBack()
{
    PlateState state;
    state.choosePlanes(1, 1);
    state.setStep(2);
    state.askQuestion(34);
    QVERIFY(state.questionOpen());
    QCOMPARE(state.questionPair(), 34);
    QCOMPARE(state.pairCode(), 34);
    // Asked again on another pair while open, it still gives back the pair before the first.
    state.askQuestion(88);
    state.closeQuestion(PlateState::Close::PairBefore);
    QVERIFY(!state.questionOpen());
    QCOMPARE(state.questionPair(), 0);
    QCOMPARE(state.pairCode(), 11);
    QCOMPARE(state.firstPlane(), 1);

    // Answered, its pair stays on show and the score counts it.
    state.askQuestion(34);
    state.countAnswer(false);
    state.closeQuestion(PlateState::Close::KeepPair);
    QCOMPARE(state.pairCode(), 34);
    QCOMPARE(state.misses(), 1);
    QVERIFY(!state.lastAnswerRight());
    state.countAnswer(true);
    QCOMPARE(state.hits(), 1);
    QVERIFY(state.lastAnswerRight());
}

void TestPlateState::backgroundGoesWithTheNextChangeOfPlate()
{
    PlateState state;
    state.setPairCode(11);
    state.setBackground(true);
    // A zoom, the score and the language leave the picture where it is.
    state.setZoom(2);
    state.newRound();
    state.countAnswer(true);
    state.setLanguage(QStringLiteral("gl"));
    QVERIFY(state.background());

    QSignalSpy background(&state, &PlateState::backgroundChanged);
    QSignalSpy any(&state, &PlateState::changed);
    state.setStep(1);
    QVERIFY(!state.background());
    QCOMPARE(background.count(), 1);
    QCOMPARE(any.count(), 1);
    for (const Change &change :
         {Change([](PlateState &s) { s.setPairCode(12); }), Change([](PlateState &s) { s.askQuestion(13); }),
          Change([](PlateState &s) { s.setLive(true); }), Change([](PlateState &s) {
              s.setViewAngles({5, 5});
          })}) {
        state.setBackground(true);
        change(state);
        QVERIFY(!state.background());
    }
}

QTEST_MAIN(TestPlateState)
#include "tst_platestate.moc"
