// The window as assistive technology reads it: a name for every control, the plane buttons
// naming their row and kind, the score as it changes, and the paint box describing the plate
// on show after every click and repaint.
#include <QAccessible>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/tform1.h"
#include "app/widgets.h"
#include "delgraph/fonts.h"
#include "delgraph/recordingcanvas.h"
#include "plates/catalogue.h"
#include "plates/elements.h"
#include "plates/startup.h"
#include "tests/palettefolder.h"
#include "tests/testalerts.h"

namespace {

// Returns an empty string when the widget has no accessible interface, so the comparisons that use
// it fail instead of dereferencing null.
QString accessibleText(QWidget *w, QAccessible::Text which)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(which) : QString();
}

// The caption lines a plate writes, read from a drawing of it on a canvas of its own.
QStringList captionLinesOf(int code)
{
    // The plate is recorded on a canvas apart from any window, so the expected captions come from
    // the drawing code itself and not from what the window shows.
    delgraph::RecordingCanvas canvas;
    delgraph::DrawingContext dc(&canvas);
    plates::StartDrawing(dc, plates::kPaletteFile);
    plates::DrawPlate(dc, code);
    return dc.captionLines();
}

}  // namespace

// Each test opens at most one window through open(); init gives it a fresh PlateState and cleanup
// destroys both, so no score or pair code carries over from one test to the next.
class TestAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void planeButtons_data();
    void planeButtons();
    void everyControlHasAName();
    void scoreNamesFollowTheScore();
    void paintBoxDescribesThePlate_data();
    void paintBoxDescribesThePlate();
    void descriptionFollowsEveryRepaint();

private:
    TForm1 *open();
    void answer(bool right);

    // Lives as long as the test object, and QTemporaryDir removes its folder on destruction, so
    // the palette folder entered in initTestCase stays in place for every test.
    QTemporaryDir m_dir;
    // What the window shows and counts, new for each test.
    std::unique_ptr<PlateState> m_state;
    std::unique_ptr<TForm1> m_form;
};

void TestAccess::initTestCase()
{
    // A failure here in initTestCase stops the whole run, since no window can be tested without
    // the palette folder.
    QVERIFY(EnterPaletteFolder(m_dir));
}

void TestAccess::init()
{
    m_state = std::make_unique<PlateState>();
}

void TestAccess::cleanup()
{
    // The form goes first because it was built with a raw pointer to the state; resetting the
    // state first would leave the form pointing at freed memory.
    m_form.reset();
    m_state.reset();
}

TForm1 *TestAccess::open()
{
    // Replaces any form from an earlier call in the same test; the alerts make any error box fail
    // the test at once.
    m_form = std::make_unique<TForm1>(m_state.get());
    m_form->setAlerts(ErrorBoxFails());
    m_form->show();
    // Null when the window is never exposed; every caller checks the result with QVERIFY before
    // using it.
    if (!QTest::qWaitForWindowExposed(m_form.get())) return nullptr;
    return m_form.get();
}

void TestAccess::answer(bool right)
{
    TForm1 &f = *m_form;
    // Asking a question first sets the pair code that the next line reads, so the answer is judged
    // against the asked pair.
    QTest::mouseClick(f.TEST, Qt::LeftButton);
    // AnswerClass counts classes from 1 and the list rows from 0; for class 3 the right row is 2
    // and the wrong one is 3, and the last row wraps to row 0.
    const int rightRow = plates::AnswerClass(m_state->pairCode()) - 1;
    const int row = right ? rightRow : (rightRow + 1) % plates::kClassCount;
    QListWidget *list = f.Respuesta;
    // The click lands at the centre of the item's rectangle in viewport coordinates, where the
    // list widget takes its mouse events.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    // Lets the click's handling and the score labels' update finish before the caller reads hits,
    // misses or names.
    QCoreApplication::processEvents();
}

void TestAccess::planeButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("kindName");
    const QStringList kinds = {"oblicuo",
                               "paralelo a la línea de tierra",
                               "proyectante vertical",
                               "proyectante horizontal",
                               "horizontal",
                               "frontal",
                               "de perfil",
                               "que contiene la línea de tierra"};
    // Kinds run from 1 to 8 and index the names from 0; each row is named after its kind's text.
    for (int k = 1; k <= 8; ++k) QTest::newRow(qPrintable(kinds[k - 1])) << k << kinds[k - 1];
}

void TestAccess::planeButtons()
{
    QFETCH(int, kind);
    QFETCH(QString, kindName);
    TForm1 *f = open();
    QVERIFY(f);
    // The right-hand row is the first plane, the left-hand row the second.
    SpeedButton *first = f->firstRow()[kind - 1], *second = f->secondRow()[kind - 1];
    QCOMPARE(accessibleText(first, QAccessible::Name), QStringLiteral("Primer plano: ") + kindName);
    QCOMPARE(accessibleText(second, QAccessible::Name), QStringLiteral("Segundo plano: ") + kindName);
    // The tooltips say which row a button is in, since both rows show the same pictures.
    QCOMPARE(first->toolTip(), QStringLiteral("Primer plano (fila de la derecha): ") + kindName);
    QCOMPARE(second->toolTip(), QStringLiteral("Segundo plano (fila de la izquierda): ") + kindName);
}

void TestAccess::everyControlHasAName()
{
    TForm1 *f = open();
    QVERIFY(f);
    QStringList unnamed;
    int controls = 0;
    // findChildren searches recursively, so controls inside toolbars and panels are counted too.
    for (QWidget *w : f->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w) ||
                             qobject_cast<Gauge *>(w) || qobject_cast<QListWidget *>(w) ||
                             qobject_cast<QPlainTextEdit *>(w) || qobject_cast<ToolBar *>(w) ||
                             w == f->PaintBox1;
        if (!control) continue;
        ++controls;
        if (accessibleText(w, QAccessible::Name).trimmed().isEmpty()) unnamed << w->objectName();
    }
    // Requiring at least 28 controls keeps the check below from passing on a search that found
    // nothing.
    QVERIFY(controls >= 16 + 12);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    // Bare numbers say what they count.
    QCOMPARE(accessibleText(f->Label1, QAccessible::Name), QStringLiteral("Primer plano elegido: ninguno"));
    // Choosing a plane must change Label1's name, not only its text.
    QTest::mouseClick(f->PROYH, Qt::LeftButton);
    QCOMPARE(accessibleText(f->Label1, QAccessible::Name),
             QStringLiteral("Primer plano elegido: proyectante horizontal"));
    QCOMPARE(accessibleText(f->Label2, QAccessible::Name), QStringLiteral("Segundo plano elegido: ninguno"));
}

void TestAccess::scoreNamesFollowTheScore()
{
    TForm1 *f = open();
    QVERIFY(f);
    // Each score value appears twice: once in its caption label's name and once in the name of the
    // field showing the bare number.
    auto names = [f] {
        return QStringList{
            accessibleText(f->Label4, QAccessible::Name), accessibleText(f->aciertos_, QAccessible::Name),
            accessibleText(f->Label5, QAccessible::Name), accessibleText(f->FALLOS_, QAccessible::Name)};
    };
    QCOMPARE(names(), (QStringList{"Aciertos: 0", "Aciertos: 0", "Fallos: 0", "Fallos: 0"}));
    answer(true);
    QCOMPARE(m_state->hits(), 1);
    QCOMPARE(names(), (QStringList{"Aciertos: 1", "Aciertos: 1", "Fallos: 0", "Fallos: 0"}));
    // Two wrong answers in a row, so the misses count must reach 2 while the hits stay at 1.
    answer(false);
    answer(false);
    QCOMPARE(m_state->misses(), 2);
    QCOMPARE(names(), (QStringList{"Aciertos: 1", "Aciertos: 1", "Fallos: 2", "Fallos: 2"}));
    // The visible text stays the bare number while its accessible name carries the count's
    // meaning.
    QCOMPARE(f->Label5->text(), QStringLiteral("2"));
}

void TestAccess::paintBoxDescribesThePlate_data()
{
    QTest::addColumn<int>("first");
    // The pair code is 10 times the first kind plus the second, so kinds 7 and 6 give code 76.
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("title");
    QTest::newRow("OBL and PARq") << 1 << 2 << "Plano oblicuo y plano paralelo a la línea de tierra";
    QTest::newRow("PAR and OBLq, the mirror pair")
        << 2 << 1 << "Plano paralelo a la línea de tierra y plano oblicuo";
    // Equal kinds read "otro plano" for the second plane instead of repeating its kind.
    QTest::newRow("HOR and HORq, no intersection") << 5 << 5 << "Plano horizontal y otro plano horizontal";
    QTest::newRow("PLT and PLTq, no definition")
        << 8 << 8 << "Plano que contiene la línea de tierra y otro plano que contiene la línea de tierra";
    QTest::newRow("PER and FROq") << 7 << 6 << "Plano de perfil y plano frontal";
}

void TestAccess::paintBoxDescribesThePlate()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, title);
    const int code = 10 * first + second;
    // Read before the window opens, so the expected lines come from a canvas of their own.
    const QStringList captions = captionLinesOf(code);
    const plates::PlateEntry *plate = plates::FindPlate(code);
    QVERIFY(plate);

    TForm1 *f = open();
    QVERIFY(f);
    QCOMPARE(accessibleText(f->PaintBox1, QAccessible::Name), QStringLiteral("Lámina"));
    QVERIFY(accessibleText(f->PaintBox1, QAccessible::Description).startsWith("Sin lámina"));
    QTest::mouseClick(f->firstRow()[first - 1], Qt::LeftButton);
    // One plane alone draws no plate.
    QVERIFY(accessibleText(f->PaintBox1, QAccessible::Description).startsWith("Sin lámina"));
    QTest::mouseClick(f->secondRow()[second - 1], Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(m_state->pairCode(), code);

    const QString description = accessibleText(f->PaintBox1, QAccessible::Description);
    // The title ends at the first period, before the captions and the line's name.
    QVERIFY2(description.startsWith(title + "."), qPrintable(description));
    // Captions may carry trailing blanks, such as "Plano Oblicuo ", so each is simplified before
    // it is searched for.
    for (const QString &line : captions) QVERIFY2(description.contains(line.simplified()), qPrintable(line));
    QVERIFY(description.contains(QStringLiteral("Recta intersección: %1.").arg(plate->name())));
    // "Definición" must appear exactly when the plate has one; the row for kinds 8 and 8 checks
    // its absence.
    QCOMPARE(description.contains("Definición"), !plate->definition().isEmpty());
    QCOMPARE(accessibleText(f->NOMRECTA_, QAccessible::Name),
             QStringLiteral("Recta intersección: ") + plate->name());
    if (!plate->definition().isEmpty()) QVERIFY(description.contains(plate->definition()));
}

void TestAccess::descriptionFollowsEveryRepaint()
{
    TForm1 *f = open();
    QVERIFY(f);
    QTest::mouseClick(f->OBL, Qt::LeftButton);
    QTest::mouseClick(f->OBLq, Qt::LeftButton);
    QCoreApplication::processEvents();
    const QString oblique = accessibleText(f->PaintBox1, QAccessible::Description);
    // Code 11, whose description is kept to compare with the repaint at the end.
    QVERIFY(oblique.startsWith("Plano oblicuo y otro plano oblicuo."));

    // A new pair in the other row.
    QTest::mouseClick(f->FROq, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(
        accessibleText(f->PaintBox1, QAccessible::Description).startsWith("Plano oblicuo y plano frontal."));

    // A question: its repaint draws the asked pair, but the description tells only the
    // question, never the line.
    QTest::mouseClick(f->TEST, Qt::LeftButton);
    QCoreApplication::processEvents();
    // Forces the repaint that draws the asked pair, so the description is read after a paint with
    // the question on show.
    f->Refresh();
    const QString asked = accessibleText(f->PaintBox1, QAccessible::Description);
    QVERIFY2(asked.contains(f->Label3->text()), qPrintable(asked));
    QVERIFY(!asked.contains(QStringLiteral("Recta intersección")));
    // The asked plate's name would give the answer away, so it must not appear anywhere in the
    // description.
    QVERIFY(!asked.contains(plates::FindPlate(m_state->pairCode())->name()));

    // Any repaint in browsing tells what it drew, captions and all.
    f->dismissQuestion();
    // With the question dismissed, setting code 11 directly and repainting must give back exactly
    // the first description, captions included.
    m_state->setPairCode(11);
    f->Refresh();
    QCOMPARE(accessibleText(f->PaintBox1, QAccessible::Description), oblique);
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
