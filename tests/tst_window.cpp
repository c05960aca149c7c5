// The main window driven as a user drives it: start-up and its palette file, the two rows of
// plane buttons, and the quiz with its score.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <array>
#include <memory>

#include "app/plateoutput.h"
#include "app/tform1.h"
#include "app/widgets.h"
#include "delgraph/delgraph.h"
#include "delgraph/fonts.h"
#include "delgraph/paintercanvas.h"
#include "delgraph/recordingcanvas.h"
#include "plates/catalogue.h"
#include "plates/startup.h"
#include "tests/pixelreference.h"

namespace {

// The palette every run starts with, before any file is read: the classic 16 colours.
const std::array<QColor, 16> kDefaultPalette = {
    QColor(0, 0, 0),     QColor(0, 0, 168),    QColor(0, 168, 0),    QColor(0, 168, 168),
    QColor(168, 0, 0),   QColor(168, 0, 168),  QColor(252, 84, 0),   QColor(168, 168, 168),
    QColor(84, 84, 84),  QColor(84, 84, 252),  QColor(84, 252, 84),  QColor(84, 252, 252),
    QColor(252, 84, 84), QColor(252, 84, 252), QColor(252, 252, 84), QColor(252, 252, 252)};

const QColor kAqua(0, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kMarkYellow(252, 252, 84);  // palette entry 14 as the default file has it

// Packs colours as three bytes each (red, green, blue) in list order, with nothing before or
// after. Sixteen colours give the 48 bytes of a whole palette file, and QColor(0, 0, 168) becomes
// the bytes 0, 0, 168. Each channel of 0–255 fits one byte through the char cast.
QByteArray paletteBytes(const QList<QColor> &colors)
{
    QByteArray bytes;
    for (const QColor &c : colors) {
        bytes.append(char(c.red()));
        bytes.append(char(c.green()));
        bytes.append(char(c.blue()));
    }
    return bytes;
}

QByteArray defaultPaletteFile()
{
    // This 48-byte file is the default argument of prepareFolder and start, so every test that
    // names no other palette starts from kDefaultPalette.
    return paletteBytes(QList<QColor>(kDefaultPalette.begin(), kDefaultPalette.end()));
}

QColor paletteEntry(TForm1 &form, int index)
{
    // Reads back what the window's drawing holds at one index, split into channels so that tests
    // can compare plain QColors. The index is narrowed to uint8; the tests use 0–15.
    const delgraph::ColorValue c = form.drawing().PaletteColor(std::uint8_t(index));
    return QColor(delgraph::RedOf(c), delgraph::GreenOf(c), delgraph::BlueOf(c));
}

QString questionText(int a, int b)
{
    // The sentence the quiz label is expected to show for plane kinds a and b. It is used both to
    // check the label after a question and to measure all 64 pairs against the label's room.
    return QStringLiteral("¿QUE INTERSECCION DA UN PLANO ") + plates::QuestionName(a) +
           QStringLiteral(" CON OTRO ") + plates::QuestionName(b) + QStringLiteral(" ?");
}

// Every name, description and value that assistive technology can read in the window.
QStringList accessibleTexts(QObject *root)
{
    QStringList texts;
    // The walk goes depth-first with an explicit stack. takeLast pops the interface pushed most
    // recently, and its children are pushed once its own texts are read.
    QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(root)};
    while (!pending.isEmpty()) {
        QAccessibleInterface *face = pending.takeLast();
        // An object may have no accessible interface. Such null entries are skipped rather than
        // ending the walk.
        if (!face) continue;
        // Four roles per interface. Empty texts are dropped so that the list holds only what could
        // be read out; repeats are kept.
        for (QAccessible::Text which :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
            if (const QString text = face->text(which); !text.isEmpty()) texts << text;
        for (int i = 0; i < face->childCount(); ++i) pending << face->child(i);
    }
    return texts;
}

// Counts the paint events that reach one widget.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Returning false lets the paint event go on to the widget, so counting it changes nothing
        // in what is drawn.
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

}  // namespace

// QtTest calls init before and cleanup after every test slot, and after every data row of a
// data-driven one. Each slot ending in _data supplies the rows for the slot of the same name.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    // initTestCase runs once, before the first test. init and cleanup give each test, and each
    // data row, a fresh state, no reports and no beeps.
    void initTestCase();
    void init();
    void cleanup();

    // Start-up.
    void controlsAtStart_data();
    void controlsAtStart();
    void fontsAndColours_data();
    void fontsAndColours();
    void stateAtStart();
    void setUpRunsOnce_data();
    void setUpRunsOnce();
    void uncoveringShowsWhatWasDrawn();
    void ownColoursUnderADarkTheme();
    void paletteFile_data();
    void paletteFile();
    void paletteLookedForInTurn_data();
    void paletteLookedForInTurn();
    void paletteFromAnotherFolder();

    // Plane buttons.
    void oneRowOnly_data();
    void oneRowOnly();
    void pairOfButtons_data();
    void pairOfButtons();
    void mirrorPairsDrawTheSamePlate();
    void showsAPlateOfAnyTwoPlanes();
    void opensAnExerciseFile();
    void pressingInARowReleasesOnlyThatRow();
    void pressingTheDownButtonReleasesIt();
    void plate11PointMarks();
    void unchangedCaptionsCauseNoRepaint();
    void plateDrawnAtScale();

    // Quiz.
    void testOpensAQuestion();
    void scoring_data();
    void scoring();
    void nameStaysYellowThroughPlaneClicks();
    void eachWindowAlertsItsOwn();
    void mirrorPairsAcceptTheSameItem_data();
    void mirrorPairsAcceptTheSameItem();
    void countersPastOneHundred();
    void arrowKeysScoreOnce_data();
    void arrowKeysScoreOnce();
    void keysAnswerOnce_data();
    void keysAnswerOnce();
    void closingAQuestionUnscored_data();
    void closingAQuestionUnscored();
    void planeClickDuringAQuestion();
    void pairWithoutPlateDuringAQuestion();
    void questionHidesItsAnswer_data();
    void questionHidesItsAnswer();
    void feedbackInWords_data();
    void feedbackInWords();
    void newRound_data();
    void newRound();
    void questionDistribution();
    void everyQuestionFitsItsLabel();

    // Keyboard
    void tabOrder_data();
    void tabOrder();
    void arrowsMoveAlongARowOnly();
    void clicksGiveThePlateTheFocus();
    void wholeQuizByKeyboard();
    void helpAboutQuit_data();
    void helpAboutQuit();
    void saveCopyPrint();
    void noSaveCopyPrintDuringAQuestion();

private:
    // Makes a fresh folder the current one, holding `palette` as "pruebas.pal" (no file when
    // `withFile` is false).
    bool prepareFolder(const QByteArray &palette = defaultPaletteFile(), bool withFile = true);
    // Opens a fresh window; false if it never came up.
    bool openForm();
    // The order matters. The folder with its palette must be current before the window exists,
    // because the window reads the palette as it comes up: paletteFile checks the reports right
    // after start. No window is opened if the folder could not be made.
    bool start(const QByteArray &palette = defaultPaletteFile(), bool withFile = true)
    {
        return prepareFolder(palette, withFile) && openForm();
    }
    // The paint box as the program draws each pair: the picture, then the pair's plate, on a
    // canvas of its own set up as the window sets up its paint box. Needs the folder, and
    // runs before the window is made.
    static QHash<int, QImage> referencePlates(const QList<int> &codes);
    static void settle();
    void click(QAbstractButton *button);
    // Clicks the answer list's item of the given row as the user does.
    bool answer(int row);
    // Opens a question and gives the right, or a wrong, answer to it.
    bool answerQuestion(bool right);

    // Raw pointer to the window owned by m_form. It is null before openForm and after cleanup.
    TForm1 *form() const { return m_form.get(); }

    // The temporary folder made current by prepareFolder. Deleting it removes the folder from
    // disk, so cleanup first changes back to m_startDir.
    std::unique_ptr<QTemporaryDir> m_dir;
    // What the window shows and counts, new for each test.
    std::unique_ptr<PlateState> m_state;
    // The window is built on a pointer to *m_state, so cleanup resets this before m_state.
    std::unique_ptr<TForm1> m_form;
    // Cleared by init. openForm hands it to the window only when it is not empty.
    QStringList m_paletteCandidates;  // none: the program's own
    // The folder current when the run began. It is restored after each test.
    QString m_startDir;
    // The reports and beep count the window produced since init, filled through alerts().
    QStringList m_reports;
    int m_beeps = 0;
    // The window's error box and beep, heard by the test.
    Alerts alerts()
    {
        // Both lambdas capture this and write into this test object's members. The window that
        // uses them is reset in cleanup.
        return {.report = [this](const QString &text) { m_reports << text; }, .beep = [this] { ++m_beeps; }};
    }
};

void TestWindow::initTestCase()
{
    // The program puts its face stand-ins in before the window is made; so do the tests.
    delgraph::InstallFontSubstitutes();
    // Taken once, before any test changes the current folder.
    m_startDir = QDir::currentPath();
}

void TestWindow::init()
{
    // A new state for every test and every data row, so scores and pair codes never carry over.
    m_state = std::make_unique<PlateState>();
    m_reports.clear();
    m_beeps = 0;
    m_paletteCandidates.clear();
}

void TestWindow::cleanup()
{
    // The window goes first, since it points into m_state. The current folder is changed back
    // before m_dir is deleted, so the temporary folder is no longer in use when it is removed.
    m_form.reset();
    m_state.reset();
    QDir::setCurrent(m_startDir);
    m_dir.reset();
}

bool TestWindow::prepareFolder(const QByteArray &palette, bool withFile)
{
    // A new QTemporaryDir replaces any earlier one.
    m_dir = std::make_unique<QTemporaryDir>();
    // Either failure returns false before anything is written, so QVERIFY(start()) stops the test
    // there.
    if (!m_dir->isValid() || !QDir::setCurrent(m_dir->path())) return false;
    // With no file, the window finds nothing in the current folder. paletteFile's "no file" row
    // relies on that.
    if (!withFile) return true;
    QFile file(plates::kPaletteFile);
    // Written under the relative name kPaletteFile, so it lands in the folder just made current,
    // and a short write counts as failure. An empty palette still creates an empty file, because
    // writing 0 bytes returns 0; the "empty file" row needs that.
    return file.open(QIODevice::WriteOnly) && file.write(palette) == palette.size();
}

QHash<int, QImage> TestWindow::referencePlates(const QList<int> &codes)
{
    QHash<int, QImage> drawn;
    // One image the paint box's size, cleared to black. It is drawn on for each code in turn and
    // copied after each.
    QImage image(plates::kPaintBoxWidth, plates::kPaintBoxHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    delgraph::PainterCanvas canvas(&image);
    delgraph::DrawingContext dc(&canvas);
    // StartDrawing reads the palette file by its relative name, so prepareFolder must have made
    // the test folder current. Hence the rule that this runs after prepareFolder and before the
    // window.
    plates::StartDrawing(dc, plates::kPaletteFile);
    for (int code : codes) {
        plates::DrawPictureAndPlate(dc, code);
        // The canvas is ended before image.copy(), so that the copy holds what was drawn.
        canvas.end();
        drawn.insert(code, image.copy());
    }
    return drawn;
}

bool TestWindow::openForm()
{
    m_form = std::make_unique<TForm1>(m_state.get());
    m_form->setAlerts(alerts());
    // An explicit list replaces the window's own search places. Otherwise the window searches
    // where it would outside the tests.
    if (!m_paletteCandidates.isEmpty()) m_form->setPaletteCandidates(m_paletteCandidates);
    m_form->show();
    // qWaitForWindowExposed gives up and returns false if the window never reaches the screen. The
    // test then stops without settling.
    if (!QTest::qWaitForWindowExposed(m_form.get())) return false;
    settle();
    return true;
}

void TestWindow::settle()
{
    // A repaint can post the next one (a caption that changes), so let the queue drain.
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

void TestWindow::click(QAbstractButton *button)
{
    // A real left click at the button's centre. settle() follows so that the handler's redraw and
    // caption changes have landed before the test reads them.
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

bool TestWindow::answer(int row)
{
    // A row outside the list's range gives a null item and a false return.
    QListWidgetItem *item = form()->Respuesta->item(row);
    if (!item) return false;
    const QRect place = form()->Respuesta->visualItemRect(item);
    // An item scrolled out of view cannot be clicked as a user would click it. That counts as
    // failure rather than a click somewhere outside the list.
    if (!form()->Respuesta->viewport()->rect().contains(place.center())) return false;
    // The click goes to the viewport, which receives the list's mouse events, at the item's
    // centre.
    QTest::mouseClick(form()->Respuesta->viewport(), Qt::LeftButton, {}, place.center());
    settle();
    return true;
}

bool TestWindow::answerQuestion(bool right)
{
    click(form()->TEST);
    // The TEST click must have opened the answer list. Otherwise there is no question to answer.
    if (!form()->Respuesta->isVisible()) return false;
    // AnswerClass gives the right item, counting from 1. Below 1 means the asked pair has no
    // answer.
    const int key = plates::AnswerClass(m_state->pairCode());
    if (key < 1) return false;
    // Rows count from 0, so the right row is key - 1, and key % kClassCount is the row of the next
    // item, wrapping at the end. With ten classes, key 3 gives row 2 when right and row 3 when
    // wrong; key 10 gives row 9 when right and row 0 when wrong.
    return answer(right ? key - 1 : key % plates::kClassCount);
}

// ---------------------------------------------------------------------------------------------
// Start-up

void TestWindow::controlsAtStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");  // a width of 0 marks a label that sizes to its text
    QTest::addColumn<bool>("visible");

    const QString form = QStringLiteral("Form1");
    // The row's tag and its "name" value are the same string. findChild looks the control up by
    // that object name.
    auto row = [](const char *name, const QString &parent, QRect place, bool visible) {
        QTest::newRow(name) << QString::fromLatin1(name) << parent << place << visible;
    };
    row("PaintBox1", form, {8, 24, 625, 425}, true);
    row("Label1", form, {432, 472, 0, 0}, false);
    row("Label2", form, {360, 472, 0, 0}, false);
    row("Label3", form, {8, 8, 633, 32}, false);
    row("Label4", form, {200, 450, 0, 0}, true);
    row("Label5", form, {200, 472, 0, 0}, true);
    row("FALLOS_", form, {56, 476, 129, 12}, true);
    row("aciertos_", form, {56, 456, 129, 12}, true);
    row("Shape1", form, {4, 448, 229, 46}, true);
    row("Label6", form, {8, 456, 0, 0}, true);
    row("Label7", form, {8, 472, 0, 0}, true);
    row("NOMRECTA_", form, {312, 448, 313, 17}, true);
    row("DEFRECTA_", form, {312, 472, 313, 17}, true);
    row("Label8", form, {488, 455, 0, 0}, true);
    row("Label9", form, {176, 0, 0, 0}, true);
    row("fondo", form, {576, 464, 49, 17}, false);
    row("ToolBar1", form, {0, 501, 648, 42}, true);
    row("ToolBar2", QStringLiteral("ToolBar1"), {0, 2, 329, 39}, true);
    row("ToolBar3", QStringLiteral("ToolBar1"), {329, 2, 328, 39}, true);
    row("TEST", form, {240, 452, 65, 41}, true);
    row("Respuesta", form, {120, 80, 401, 337}, false);
    row("Memo1", form, {112, 80, 441, 337}, true);

    // The left-hand toolbar's buttons carry a q suffix. Their first button is 41 wide and the rest
    // 38, so x runs 0, 41, 79, 117 and on by 38. The right-hand row's x is simply 38 × i.
    const char *left[] = {"OBLq", "PARq", "PROYVq", "PROYHq", "HORq", "FROq", "PERq", "PLTq"};
    const int leftX[] = {0, 41, 79, 117, 155, 193, 231, 269};
    const char *right[] = {"OBL", "PAR", "PROYV", "PROYH", "HOR", "FRO", "PER", "PLT"};
    for (int i = 0; i < 8; ++i) {
        row(left[i], QStringLiteral("ToolBar2"), {leftX[i], 2, i == 0 ? 41 : 38, 33}, true);
        row(right[i], QStringLiteral("ToolBar3"), {38 * i, 2, 38, 33}, true);
    }
}

void TestWindow::controlsAtStart()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(bool, visible);
    QVERIFY(start());

    // findChild searches all descendants, so buttons inside the toolbars are found as well. The
    // parent check then pins which toolbar holds each one.
    auto *control = form()->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->isVisible(), visible);
    QCOMPARE(control->pos(), place.topLeft());
    // A width of 0 in the data means the label sizes itself, so its size is checked against its
    // text rather than a fixed rectangle.
    if (place.width() > 0) {
        QCOMPARE(control->size(), place.size());
    } else {
        // A label that sizes itself shows its whole text.
        auto *label = qobject_cast<QLabel *>(control);
        QVERIFY(label);
        // With flags 0, size() measures the text as one block, newlines included. The label must
        // be at least that large, and may be larger.
        const QSize text = QFontMetrics(label->font()).size(0, label->text());
        QVERIFY2(label->width() >= text.width() && label->height() >= text.height(),
                 qPrintable(QStringLiteral("%1 is %2 x %3 for a text of %4 x %5")
                                .arg(name)
                                .arg(label->width())
                                .arg(label->height())
                                .arg(text.width())
                                .arg(text.height())));
    }
}

void TestWindow::fontsAndColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("role");  // the palette role the control draws its text in
    QTest::addColumn<QColor>("color");

    const QString sans = QStringLiteral("MS Sans Serif");
    const QString comic = QStringLiteral("Comic Sans MS");
    // Labels draw their text in WindowText. TEST, Respuesta and Memo1 use ButtonText or Text,
    // given per row.
    const int label = QPalette::WindowText;
    QTest::newRow("NOMRECTA_") << "NOMRECTA_" << 16 << true << false << sans << label << kAqua;
    QTest::newRow("DEFRECTA_") << "DEFRECTA_" << 16 << true << false << sans << label << kAqua;
    QTest::newRow("Label1") << "Label1" << 19 << false << false << sans << label << QColor(255, 0, 0);
    QTest::newRow("Label3") << "Label3" << 13 << true << false << sans << label << kYellow;
    QTest::newRow("Label4") << "Label4" << 16 << true << false << sans << label << kYellow;
    QTest::newRow("Label6") << "Label6" << 11 << false << false << sans << label << QColor(0, 255, 0);
    QTest::newRow("Label8") << "Label8" << 9 << false << false << QStringLiteral("Arial") << label << kYellow;
    QTest::newRow("Label9") << "Label9" << 20 << true << true << comic << label << kYellow;
    QTest::newRow("TEST") << "TEST" << 15 << true << false << sans << int(QPalette::ButtonText)
                          << QColor(255, 0, 0);
    QTest::newRow("Respuesta") << "Respuesta" << 24 << true << false << sans << int(QPalette::Text)
                               << QColor(0, 0, 128);
    QTest::newRow("Memo1") << "Memo1" << 16 << false << false << comic << int(QPalette::Text)
                           << QColor(0, 128, 128);
}

void TestWindow::fontsAndColours()
{
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, face);
    QFETCH(int, role);
    QFETCH(QColor, color);
    QVERIFY(start());

    auto *control = form()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().italic(), italic);
    // The classic face is asked for by its stand-in, and the stand-in is what is drawn.
    QCOMPARE(control->font().family(), delgraph::FaceFor(face));
    // QFontInfo reports the family actually resolved. If the substitute face were not installed
    // and another face were used, this line fails even though the requested family matched.
    QCOMPARE(QFontInfo(control->font()).family(), delgraph::FaceFor(face));
    QCOMPARE(control->palette().color(QPalette::ColorRole(role)), color);
}

void TestWindow::stateAtStart()
{
    QVERIFY(start());
    TForm1 &f = *form();

    // The window keeps its fixed design size.
    QCOMPARE(f.size(), QSize(648, 543));
    // Centred on the screen (within the frame the window system adds once it is shown), and
    // whole on it.
    const QRect screen = f.screen()->availableGeometry(), outer = f.frameGeometry();
    QVERIFY(screen.contains(outer));
    const QPoint off = outer.center() - screen.center();
    // The frame may be uneven, for example a title bar on top only. So the allowed offset on each
    // axis is half of the frame's extra size plus one pixel of rounding: a frame 30 pixels taller
    // than the window allows 30/2 + 1 = 16 pixels off vertically.
    QVERIFY2(qAbs(off.x()) <= (outer.width() - f.width()) / 2 + 1 &&
                 qAbs(off.y()) <= (outer.height() - f.height()) / 2 + 1,
             qPrintable(QStringLiteral("%1, %2 off the centre").arg(off.x()).arg(off.y())));
    QCOMPARE(f.windowTitle(), QStringLiteral("Merlado"));
    QCOMPARE(f.palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(f.Memo1->palette().color(QPalette::Base), QColor(192, 220, 192));
    // The splash text can be neither edited nor reached by Tab.
    QVERIFY(f.Memo1->isReadOnly());
    QCOMPARE(f.Memo1->focusPolicy(), Qt::NoFocus);

    // Splitting on '\n' turns a trailing newline into an empty last element. Requiring 13 parts
    // with a non-empty last one pins a final line that holds text.
    const QStringList splash = f.Memo1->toPlainText().split(QLatin1Char('\n'));
    const QString rule(40, QLatin1Char('_'));
    const QStringList expected = {rule,
                                  QString(16, QLatin1Char(' ')),
                                  QString(11, QLatin1Char(' ')) + QStringLiteral("TRAZALIA"),
                                  rule,
                                  QString(),
                                  QString(),
                                  QString(21, QLatin1Char(' ')) + QStringLiteral("SISTEMA DIÉDRICO"),
                                  QStringLiteral(" "),
                                  QString(12, QLatin1Char(' ')) + QStringLiteral("MERLADO"),
                                  QString(),
                                  rule,
                                  QString()};
    QCOMPARE(splash.size(), 13);
    // The first twelve lines are compared exactly. The thirteenth is only required to hold
    // something.
    QCOMPARE(splash.mid(0, 12), expected);
    QVERIFY(!splash.last().trimmed().isEmpty());

    // firstRow and secondRow together hold the 16 plane buttons, and none starts pressed.
    for (SpeedButton *button : f.firstRow() + f.secondRow())
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    // TEST holds the focus at start. The keyboard tests press keys on it straight away.
    QCOMPARE(f.focusWidget(), static_cast<QWidget *>(f.TEST));

    QCOMPARE(f.Label4->text(), QStringLiteral("0"));
    QCOMPARE(f.Label5->text(), QStringLiteral("0"));
    QCOMPARE(f.aciertos_->progress(), 0);
    QCOMPARE(f.FALLOS_->progress(), 0);
    // One item per answer class, in the order AnswerItems gives.
    QCOMPARE(f.Respuesta->count(), plates::kClassCount);
    for (int i = 0; i < f.Respuesta->count(); ++i)
        QCOMPARE(f.Respuesta->item(i)->text(), plates::AnswerItems().at(i));

    // The first repaint drew the picture alone and emptied "NOMBRE" and "DEFINICIÓN".
    QCOMPARE(m_state->pairCode(), 0);
    // Pair code 0 means no plane chosen, so both captions are empty and the paint box shows the
    // bare picture.
    QCOMPARE(f.NOMRECTA_->text(), QString());
    QCOMPARE(f.DEFRECTA_->text(), QString());
    // Converted to RGB32 so that a difference in image format alone cannot fail the pixel
    // comparison.
    QCOMPARE(f.paintBoxImage().convertToFormat(QImage::Format_RGB32), PictureAlone());

    // The paint box's picture shows at the paint box's place in the window: compare the strip
    // left of the splash text and above the score's frame, where no control covers it.
    const QRect strip(0, 0, f.Memo1->x() - f.PaintBox1->x(), f.Shape1->y() - f.PaintBox1->y());
    // The whole window is grabbed as it is shown, to see where the paint box's image lands.
    const QImage shown = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // strip is in paint-box coordinates: from the box's left edge to Memo1, and from its top to
    // Shape1. Shifted by the box's position, it finds the same pixels in the window's grab.
    QCOMPARE(shown.copy(strip.translated(f.PaintBox1->pos())), PictureAlone().copy(strip));
    QVERIFY(m_reports.isEmpty());
}

void TestWindow::setUpRunsOnce_data()
{
    // Two ways the window can come up again after start-up: hidden and shown, or a bare activation
    // event.
    QTest::addColumn<bool>("hideAndShow");
    QTest::newRow("shown again") << true;
    QTest::newRow("activated again") << false;
}

void TestWindow::setUpRunsOnce()
{
    QFETCH(bool, hideAndShow);
    QVERIFY(start());
    // These changes are made after start-up. A second set-up run would reset the score and reload
    // the palette, undoing them.
    m_state->setScore(3, 4);
    form()->drawing().SetPaletteEntry(5, 1, 2, 3);
    // A reread would take every entry from this file.
    QFile file(plates::kPaletteFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Sixteen entries of (9, 9, 9): 48 bytes, so any reread would show at every index checked
    // below.
    QVERIFY(file.write(paletteBytes(QList<QColor>(16, QColor(9, 9, 9)))) == 48);
    file.close();

    if (hideAndShow) {
        form()->hide();
        settle();
        form()->show();
        QVERIFY(QTest::qWaitForWindowExposed(form()));
    } else {
        // Sent straight to the window without the window system, to reach whatever the window does
        // on activation.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form(), &activate);
    }
    settle();

    QCOMPARE(m_state->hits(), 3);
    QCOMPARE(m_state->misses(), 4);
    // Entry 5 keeps the value set above. Entry 0 keeps the first file's colour, not (9, 9, 9).
    // Entry 1 reads (250, 250, 255), as the other palette tests expect after a full file.
    QCOMPARE(paletteEntry(*form(), 5), QColor(1, 2, 3));
    QCOMPARE(paletteEntry(*form(), 0), kDefaultPalette[0]);
    QCOMPARE(paletteEntry(*form(), 1), QColor(250, 250, 255));
    QVERIFY(m_reports.isEmpty());
}

void TestWindow::ownColoursUnderADarkTheme()
{
    // The window looks the same whatever palette the desktop gives the application.
    auto shot = [this] {
        // Each shot starts over, with a new state and a window in a new folder. The two images
        // then differ only by the application palette in force.
        m_form.reset();
        m_state = std::make_unique<PlateState>();
        // An empty image marks failure. QVERIFY cannot be used inside a lambda that returns a
        // QImage, so the caller checks isNull.
        if (!start()) return QImage();
        click(form()->OBL);
        click(form()->PARq);
        // The same control gets the focus in both shots, with the same reason, so any focus frame
        // is drawn in the same place.
        form()->TEST->setFocus(Qt::TabFocusReason);
        settle();
        return form()->grab().toImage();
    };
    const QImage usual = shot();
    QVERIFY(!usual.isNull());
    const QPalette before = QApplication::palette();
    // QPalette(button, window) derives the other roles from those two. The text and base roles are
    // then set as a dark desktop theme would have them.
    QPalette dark(QColor(30, 30, 30), QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    dark.setColor(QPalette::ButtonText, QColor(200, 200, 200));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    QApplication::setPalette(dark);
    const QImage themed = shot();
    // Restored before the comparison, so a failing QCOMPARE does not leave the dark palette in
    // force for later tests.
    QApplication::setPalette(before);
    QCOMPARE(themed, usual);
}

void TestWindow::uncoveringShowsWhatWasDrawn()
{
    QVERIFY(prepareFolder());
    // Drawn before the window exists, with the palette file the window will read.
    const QHash<int, QImage> plates = referencePlates({11, 55});
    const QImage eleven = plates.value(11);
    // A reference that drew no plate would equal the bare picture and make the later comparisons
    // meaningless.
    QVERIFY(eleven != PictureAlone());
    QVERIFY(openForm());
    TForm1 &f = *form();
    click(f.OBL);
    click(f.OBLq);
    // The handlers draw; a repaint only copies their drawing: covering and uncovering the
    // window draws nothing.
    QSignalSpy drawn(f.PaintBox1, &PlateView::drawn);
    f.hide();
    settle();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // repaint() paints at once rather than queueing, so a handler that drew during painting would
    // be counted by the spy.
    f.repaint();
    settle();
    // The spy was connected after the buttons were clicked, so only drawing caused by hiding,
    // showing and repainting would count.
    QCOMPARE(drawn.count(), 0);
    QCOMPARE(f.NOMRECTA_->text(), QStringLiteral("Oblicua"));
    QCOMPARE(f.DEFRECTA_->text(), QStringLiteral("Obl. al H, Obl. al V"));
    QCOMPARE(f.paintBoxImage(), eleven);
    // The window shows the image at the paint box's place, left of where the splash stood.
    const QRect strip(0, 0, f.Memo1->x() - f.PaintBox1->x(), f.Shape1->y() - f.PaintBox1->y());
    const QImage shown = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.copy(strip.translated(f.PaintBox1->pos())), eleven.copy(strip));

    // The plate view follows its state, whoever changes it: drawn and named once.
    m_state->setPairCode(55);
    settle();
    // The pair code was set on the state directly, with no button or window call. One drawn signal
    // shows that the view reacts to its state.
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(f.paintBoxImage(), plates.value(55));
    QCOMPARE(f.NOMRECTA_->text(), QStringLiteral("¡No hay intersección!"));
}

void TestWindow::paletteFile_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QList<QColor>>("palette");

    // A file whose every entry differs from the default one.
    QList<QColor> own;
    // For i from 0 to 15: red 1, 17 … 241; green 250 down to 10; blue 3 … 78. Red is odd for every
    // i while every default channel is even, so no entry equals its default.
    for (int i = 0; i < 16; ++i) own << QColor(i * 16 + 1, 250 - i * 16, i * 5 + 3);
    const QByteArray ownFile = paletteBytes(own);
    const QList<QColor> defaults(kDefaultPalette.begin(), kDefaultPalette.end());

    // The expected palette for a whole file: the file's colours, except entries 1 and 13 at (250,
    // 250, 255) and entry 10 at (5, 250, 5).
    QList<QColor> overridden = own;
    overridden[1] = overridden[13] = QColor(250, 250, 255);
    overridden[10] = QColor(5, 250, 5);
    // 47 bytes hold entries 0–14 whole (45 bytes) and two bytes of entry 15. So only entry 15
    // falls back to the default, and this row expects no other change.
    QList<QColor> shortRead = own;
    shortRead[15] = defaults[15];

    // The folder's name is known once the test runs.
    const QString notFound = QStringLiteral(
        "No se encuentra la paleta pruebas.pal; se ha buscado en «%1/pruebas.pal». Merlado sigue con los "
        "colores por omisión. (File not found.)");
    // Like notFound, this keeps %1 for the folder, filled in by the test once start has made it
    // current.
    const QString beyondEnd = QStringLiteral(
        "La paleta «%1/pruebas.pal» está incompleta: tiene menos de 16 colores (48 bytes). Merlado sigue "
        "con los colores leídos y los de por omisión para el resto. (Read beyond end of file.)");
    // With no file, or an empty one, the expected palette is the default list itself, entries 1,
    // 10 and 13 included. Only the 48-byte row expects those three entries changed.
    QTest::newRow("no file") << false << QByteArray() << QStringList{notFound} << defaults;
    QTest::newRow("empty file") << true << QByteArray() << QStringList{beyondEnd} << defaults;
    QTest::newRow("47 bytes") << true << ownFile.left(47) << QStringList{beyondEnd} << shortRead;
    QTest::newRow("48 bytes") << true << ownFile << QStringList() << overridden;
}

void TestWindow::paletteFile()
{
    QFETCH(bool, withFile);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, reports);
    QFETCH(QList<QColor>, palette);
    // The current folder alone, as if no other place held a palette.
    m_paletteCandidates = {plates::kPaletteFile};
    // No file is written when withFile is false, so "no file" means nothing at all in the folder.
    QVERIFY(start(file, withFile));
    // Only texts with a placeholder are filled in. QDir::currentPath is now the temporary folder,
    // so %1 matches the path the window names.
    for (QString &report : reports)
        if (report.contains(QLatin1String("%1"))) report = report.arg(QDir::currentPath());

    QCOMPARE(m_reports, reports);
    for (int i = 0; i < 16; ++i) QCOMPARE(paletteEntry(*form(), i), palette.at(i));
    // A palette problem leaves the score untouched: both counters start at zero.
    QCOMPARE(m_state->hits(), 0);
    QCOMPARE(m_state->misses(), 0);
    QCOMPARE(form()->Label4->text(), QStringLiteral("0"));

    // One report per run, whatever happens to the window afterwards; and the program runs on.
    QEvent activate(QEvent::WindowActivate);
    // The activation and the plane clicks below must not bring a second report, and the plate must
    // still draw.
    QCoreApplication::sendEvent(form(), &activate);
    click(form()->OBL);
    click(form()->OBLq);
    QCOMPARE(m_reports, reports);
    QCOMPARE(form()->NOMRECTA_->text(), QStringLiteral("Oblicua"));
    QCOMPARE(form()->DEFRECTA_->text(), QStringLiteral("Obl. al H, Obl. al V"));
}

void TestWindow::paletteLookedForInTurn_data()
{
    // Each place holds a palette file (its bytes), a broken one, or nothing (a null array).
    QTest::addColumn<QByteArray>("here");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("share");
    QTest::addColumn<QString>("report");  // %1 the folder of the three places
    QTest::addColumn<QList<QColor>>("palette");

    // Three palettes, k = 0, 1, 2, whose red differs by k and blue by 50 × k, so each row shows
    // which place was read.
    QList<QList<QColor>> own(3);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 16; ++i) own[k] << QColor(i * 16 + k, 200 - i * 10, 40 + k * 50);
    // Entries 1, 13 and 10 are changed as for any whole file.
    QList<QList<QColor>> shown = own;
    for (QList<QColor> &colours : shown) {
        colours[1] = colours[13] = QColor(250, 250, 255);
        colours[10] = QColor(5, 250, 5);
    }
    // What the broken 47-byte configuration file yields: its first fifteen entries, the default
    // entry 15, and no changed entries.
    QList<QColor> halfRead = own[1];
    halfRead[15] = kDefaultPalette[15];
    const QList<QColor> defaults(kDefaultPalette.begin(), kDefaultPalette.end());
    // A null array marks "no file". An empty but non-null array would be written as an empty file.
    const QByteArray none;

    QTest::newRow("the current folder first")
        << paletteBytes(own[0]) << paletteBytes(own[1]) << paletteBytes(own[2]) << QString() << shown[0];
    QTest::newRow("none here: the configuration folder")
        << none << paletteBytes(own[1]) << paletteBytes(own[2]) << QString() << shown[1];
    QTest::newRow("none here nor there: share/merlado")
        << none << none << paletteBytes(own[2]) << QString() << shown[2];
    // The configuration file is found but short. It is read and reported rather than skipped in
    // favour of the whole file in share.
    QTest::newRow("a broken file is not passed over")
        << none << paletteBytes(own[1]).left(47) << paletteBytes(own[2])
        << QStringLiteral(
               "La paleta «%1/config/merlado/pruebas.pal» está incompleta: tiene menos de 16 colores (48 "
               "bytes). Merlado sigue con los colores leídos y los de por omisión para el resto. (Read "
               "beyond "
               "end of file.)")
        << halfRead;
    QTest::newRow("none anywhere")
        << none << none << none
        << QStringLiteral(
               "No se encuentra la paleta pruebas.pal; se ha buscado en "
               "«%1/here/pruebas.pal», «%1/config/merlado/pruebas.pal» y "
               "«%1/share/merlado/pruebas.pal». Merlado sigue con los colores por omisión. (File not found.)")
        << defaults;
}

void TestWindow::paletteLookedForInTurn()
{
    QFETCH(QByteArray, here);
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, share);
    QFETCH(QString, report);
    QFETCH(QList<QColor>, palette);
    // Three places under one temporary root: here, config/merlado and share/merlado.
    QTemporaryDir places;
    const QDir root(places.path());
    QVERIFY(root.mkpath("here") && root.mkpath("config/merlado") && root.mkpath("share/merlado"));
    const QList<std::pair<QString, QByteArray>> files = {{"here/pruebas.pal", here},
                                                         {"config/merlado/pruebas.pal", config},
                                                         {"share/merlado/pruebas.pal", share}};
    // Null arrays are skipped, so that place has no file at all.
    for (const auto &[name, bytes] : files) {
        if (bytes.isNull()) continue;
        QFile file(root.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    // "here" becomes current, so the relative kPaletteFile in the list below resolves there, while
    // the other two entries are absolute.
    QVERIFY(QDir::setCurrent(root.filePath("here")));
    m_paletteCandidates = {plates::kPaletteFile, root.filePath("config/merlado/pruebas.pal"),
                           root.filePath("share/merlado/pruebas.pal")};
    // openForm rather than start, so prepareFolder writes no palette of its own and does not
    // change the current folder.
    QVERIFY(openForm());

    // The root path fills every %1; the "none anywhere" text uses it three times.
    if (report.contains(QLatin1String("%1"))) report = report.arg(root.path());
    QCOMPARE(m_reports, report.isEmpty() ? QStringList() : QStringList{report});
    for (int i = 0; i < 16; ++i) QCOMPARE(paletteEntry(*form(), i), palette.at(i));
}

void TestWindow::paletteFromAnotherFolder()
{
    // Started in a folder without a palette, by a user without one of their own, the window
    // draws with the palette kept in share/merlado beside its executable, as the build keeps it,
    // and says nothing.
    QTemporaryDir configHome;
    // XDG_CONFIG_HOME points at an empty temporary folder, so no palette in the real user's
    // configuration folder can be found.
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    // A folder with no palette file, and m_paletteCandidates empty, so the window searches its own
    // places.
    const bool opened = start(QByteArray(), false);
    // Restored before any QVERIFY, which could return early and leave the variable changed for
    // later tests.
    qputenv("XDG_CONFIG_HOME", savedConfig);
    QVERIFY(opened);
    QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join('\n')));
    // MERLADO_PALETTE is given by the build as a string literal naming the installed palette file.
    QFile installed(QStringLiteral(MERLADO_PALETTE));
    QVERIFY(installed.open(QIODevice::ReadOnly));
    const QByteArray bytes = installed.readAll();
    // A sample of entries, each compared with the installed file's three bytes at offset 3 × i.
    // Entry 13 is instead expected to read (250, 250, 255), like entries changed after a whole
    // file.
    for (int i : {0, 2, 12, 14, 15})
        QCOMPARE(paletteEntry(*form(), i),
                 QColor(quint8(bytes[3 * i]), quint8(bytes[3 * i + 1]), quint8(bytes[3 * i + 2])));
    QCOMPARE(paletteEntry(*form(), 13), QColor(250, 250, 255));
}

// ---------------------------------------------------------------------------------------------
// Plane buttons

void TestWindow::oneRowOnly_data()
{
    QTest::addColumn<bool>("rightRow");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // firstRow is the right-hand toolbar. PROYV, kind 3, alone gives code 30: the tens digit is
    // the first plane, and units 0 mean no second plane. HORq, kind 5 in the left row, alone gives
    // 5.
    QTest::newRow("PROYV alone") << true << 3 << 30 << "3"
                                 << "0";
    QTest::newRow("HORq alone") << false << 5 << 5 << "0"
                                << "5";
}

void TestWindow::oneRowOnly()
{
    QFETCH(bool, rightRow);
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(start());

    // firstRow holds the right-hand toolbar's buttons and secondRow the left-hand one's, matching
    // the parents checked in controlsAtStart.
    const auto row = rightRow ? form()->firstRow() : form()->secondRow();
    // Kinds count from 1 and row positions from 0.
    click(row.at(kind - 1));

    QCOMPARE(m_state->pairCode(), code);
    QCOMPARE(form()->Label1->text(), first);
    QCOMPARE(form()->Label2->text(), second);
    // Any plane click hides the splash text, even when the pair has no plate to draw.
    QVERIFY(!form()->Memo1->isVisible());
    QCOMPARE(form()->NOMRECTA_->text(), QString());
    QCOMPARE(form()->DEFRECTA_->text(), QString());
    QCOMPARE(form()->paintBoxImage().convertToFormat(QImage::Format_RGB32), PictureAlone());
}

void TestWindow::pairOfButtons_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("definition");
    // code = 10 × first + second. OBL (1) with OBLq (1) gives 11, and PROYV (3) with HORq (5)
    // gives 35.
    QTest::newRow("OBL + OBLq") << 1 << 1 << 11 << "Oblicua"
                                << "Obl. al H, Obl. al V";
    QTest::newRow("OBL + PARq") << 1 << 2 << 12 << "Oblicua"
                                << "Obl al H, Obl. al V";
    QTest::newRow("PAR + OBLq") << 2 << 1 << 21 << "Oblicua"
                                << "Obl al H, Obl. al V";
    QTest::newRow("PROYV + HORq") << 3 << 5 << 35 << "De Punta"
                                  << "Par. al H, Perp. al V";
    // The ground-line pair has no definition, so an empty caption is expected.
    QTest::newRow("PLT + PLTq") << 8 << 8 << 88 << QStringLiteral("Línea de Tierra") << "";
}

void TestWindow::pairOfButtons()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, definition);
    QVERIFY(prepareFolder());
    // The kept pixels of the plate, not a drawing made by the window's own drawing calls.
    const QImage plate = ReferencePaintBox(code);
    // A null image means no kept reference exists for this code.
    QVERIFY(!plate.isNull());
    QVERIFY(openForm());

    // The left-hand row first, as a user who has already picked the second plane.
    click(form()->secondRow().at(second - 1));
    // Clicking the right-hand row second still has to give the same pair code as clicking it
    // first.
    click(form()->firstRow().at(first - 1));

    QCOMPARE(m_state->firstPlane(), first);
    QCOMPARE(m_state->secondPlane(), second);
    QCOMPARE(m_state->pairCode(), code);
    QCOMPARE(form()->Label1->text(), QString::number(first));
    QCOMPARE(form()->Label2->text(), QString::number(second));
    QCOMPARE(form()->NOMRECTA_->text(), name);
    QCOMPARE(form()->DEFRECTA_->text(), definition);
    QCOMPARE(form()->paintBoxImage().convertToFormat(QImage::Format_RGB32), plate);
}

void TestWindow::mirrorPairsDrawTheSamePlate()
{
    QVERIFY(prepareFolder());
    const QImage reference = referencePlates({12}).value(12);
    QVERIFY(openForm());
    click(form()->OBL);
    click(form()->PARq);
    QCOMPARE(m_state->pairCode(), 12);
    // copy() keeps this image as it is now, independent of later drawing on the paint box.
    const QImage twelve = form()->paintBoxImage().copy();
    QCOMPARE(twelve, reference);
    const QString name = form()->NOMRECTA_->text();
    const QString definition = form()->DEFRECTA_->text();

    click(form()->PAR);
    click(form()->OBLq);
    // 21 is 12 with the planes swapped. The plate and both captions must be those of 12.
    QCOMPARE(m_state->pairCode(), 21);
    QCOMPARE(form()->paintBoxImage(), twelve);
    QCOMPARE(form()->NOMRECTA_->text(), name);
    QCOMPARE(form()->DEFRECTA_->text(), definition);
}

// Two planes that are no catalogue plate's show as the engine computes them: the picture, the
// line's name and definition and the plate's description all follow the planes, and the steps
// walk their construction.
// An exercise file, opened from the dialog's answer, dropped on the window, or refused: a bad
// one is told once, naming it, and the plate on show stays.
void TestWindow::opensAnExerciseFile()
{
    QVERIFY(start());
    click(form()->HOR);
    click(form()->FROq);
    QCOMPARE(m_state->pairCode(), 56);
    // Writes into the test's temporary folder and returns the full path, or an empty string on any
    // failure, so callers check with isEmpty.
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(m_dir->filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? file.fileName()
                                                                                    : QString();
    };
    // A full exercise: an oblique plane P and a horizontal plane Q at height 80, with a title.
    const QString good =
        write(QStringLiteral("ejercicio.merlado"), R"({ "merlado": 1, "titulo": "Ejercicio 3",
        "P": { "tipo": "oblicuo", "x0": 60, "angulo_vertical": 50, "angulo_horizontal": 35 },
        "Q": { "tipo": "horizontal", "cota": 80 } })");
    QVERIFY(!good.isEmpty());
    // A file's planes are not a catalogue pair, so the pair code drops to 0 while the planes come
    // from the file.
    QVERIFY(form()->openPlateFile(good));
    QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join('\n')));
    QCOMPARE(m_state->pairCode(), 0);
    QCOMPARE(m_state->planeP()->kind, 1);
    QCOMPARE(*m_state->planeQ()->height, 80.0);
    // The file's title stands where a plate's title stands.
    QCOMPARE(m_state->pairTitle(), QStringLiteral("Ejercicio 3"));
    QVERIFY(form()->PaintBox1->accessibleDescription().startsWith(QStringLiteral("Ejercicio 3")));
    // An oblique and a horizontal plane meet in a horizontal line.
    QCOMPARE(form()->NOMRECTA_->text(), plates::ClassTexts(5).name);
    // Kept to show that the failed open below leaves the planes on show untouched.
    const plates::PlaneValues shownP = *m_state->planeP();

    // Not one: told once, naming the file, and the plate stays.
    const QString bad = write(QStringLiteral("roto.merlado"), "{ \"merlado\": 1, \"P\": ");
    // The file ends in the middle of P's value, so opening it fails.
    QVERIFY(!form()->openPlateFile(bad));
    QCOMPARE(m_reports.size(), 1);
    QVERIFY2(m_reports.first().contains(QStringLiteral("roto.merlado")), qPrintable(m_reports.first()));
    // The planes and the title are still those of "Ejercicio 3".
    QCOMPARE(*m_state->planeP(), shownP);
    QCOMPARE(m_state->pairTitle(), QStringLiteral("Ejercicio 3"));

    // Dropped on the window: one exercise file is taken, anything else is not.
    const QString other = write(QStringLiteral("otro.merlado"), R"({ "merlado": 1,
        "P": { "tipo": "frontal", "alejamiento": 40 }, "Q": { "tipo": "horizontal", "cota": 60 } })");
    // The mime data is heap-made and returned as a unique_ptr, so it lives as long as the events
    // that point at it.
    const auto drag = [&](const QStringList &paths) {
        auto *data = new QMimeData;
        QList<QUrl> urls;
        for (const QString &path : paths) urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        return std::unique_ptr<QMimeData>(data);
    };
    // Two refusals: a path that is not an exercise file, and two exercise files at once.
    for (const QStringList &refused :
         {QStringList{m_dir->filePath(QStringLiteral("lamina.png"))}, QStringList{good, other}}) {
        const auto data = drag(refused);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Marked ignored before sending, so isAccepted afterwards shows only what the window's
        // handler decided.
        enter.ignore();
        QCoreApplication::sendEvent(form(), &enter);
        QVERIFY(!enter.isAccepted());
    }
    const auto data = drag({other});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QCoreApplication::sendEvent(form(), &enter);
    QVERIFY(enter.isAccepted());
    // The drop follows an accepted enter, as in a real drag.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form(), &drop);
    // The dropped file's P is frontal, which the engine gives as kind 6.
    QCOMPARE(m_state->planeP()->kind, 6);
    // A file with no title is titled by its planes' kinds.
    QCOMPARE(m_state->pairTitle(), plates::PairTitle(65));
    // Still only the report of the broken file: the refused drags and the successful drop add
    // none.
    QCOMPARE(m_reports.size(), 1);
}

void TestWindow::showsAPlateOfAnyTwoPlanes()
{
    QVERIFY(start());
    click(form()->HOR);
    click(form()->FROq);
    QCOMPARE(m_state->pairCode(), 56);
    const QImage catalogue = form()->paintBoxImage().copy();
    // The catalogue entry for 56 gives the name and definition the captions should keep.
    const plates::PlateEntry *entry = plates::FindPlate(56);

    // Starts from the catalogue pair's plane values and moves P's height up 25 and Q's depth down
    // 15. The kinds stay those of 56 while the drawing must change.
    plates::PlaneValues P = *m_state->planeP(), Q = *m_state->planeQ();
    P.height = *P.height + 25;
    Q.depth = *Q.depth - 15;
    QVERIFY(m_state->setPlanes(0, P, Q));
    // Refresh redraws from the state after setPlanes changed it behind the window's back.
    form()->Refresh();
    QCOMPARE(m_state->plate()->valuesP, P);
    // A plate drawn from the changed values cannot match the catalogue image.
    QVERIFY(form()->paintBoxImage() != catalogue);
    // A horizontal and a frontal plane meet in a line parallel to the ground line, as in 56.
    QCOMPARE(form()->NOMRECTA_->text(), entry->name());
    QCOMPARE(form()->DEFRECTA_->text(), entry->definition());
    const QString description = form()->PaintBox1->accessibleDescription();
    QVERIFY2(description.startsWith(plates::PairTitle(56)), qPrintable(description));
    // The caption is the engine's, by the planes' kinds, not the catalogue plate's.
    QVERIFY2(!description.contains(QStringLiteral("Rótulo: Interseccion de Horizontal con Frontal")),
             qPrintable(description));

    // Stepping draws this plate's construction, not the catalogue's.
    form()->PaintBox1->setFocus();
    // PageDown on the focused plate advances one construction step.
    QTest::keyClick(form()->PaintBox1, Qt::Key_PageDown);
    QCOMPARE(m_state->step(), 1);
    const QImage firstStep = form()->paintBoxImage().copy();
    // The expected first step, drawn on a canvas of its own with the state's plate and line texts
    // at step 1. The block ends the canvas before the comparison.
    QImage drawn(plates::kPaintBoxWidth, plates::kPaintBoxHeight, QImage::Format_RGB32);
    {
        delgraph::PainterCanvas canvas(&drawn);
        delgraph::DrawingContext dc(&canvas);
        plates::StartDrawing(dc, plates::kPaletteFile);
        plates::DrawPictureAndPlate(dc, m_state->plate().get(), m_state->lineTexts(), 1);
    }
    QCOMPARE(firstStep, drawn);

    // Values the engine refuses leave the plate as it was.
    plates::PlaneValues wrong = P;
    // Without a height the plane is refused. setPlanes returns false and the plate keeps P.
    wrong.height.reset();
    QVERIFY(!m_state->setPlanes(0, wrong, Q));
    QCOMPARE(m_state->plate()->valuesP, P);
}

void TestWindow::pressingInARowReleasesOnlyThatRow()
{
    QVERIFY(start());
    click(form()->HOR);
    click(form()->PERq);
    click(form()->FRO);

    // FRO replaces HOR in the right-hand row, while PERq in the other row stays down, giving 10 ×
    // 6 + 7 = 67.
    QVERIFY(!form()->HOR->isChecked());
    QVERIFY(form()->FRO->isChecked());
    QVERIFY(form()->PERq->isChecked());
    QCOMPARE(m_state->firstPlane(), 6);
    QCOMPARE(m_state->secondPlane(), 7);
    QCOMPARE(m_state->pairCode(), 67);
    QCOMPARE(form()->NOMRECTA_->text(), QStringLiteral("Vertical"));
}

void TestWindow::pressingTheDownButtonReleasesIt()
{
    QVERIFY(start());
    click(form()->OBL);
    click(form()->OBLq);
    const QImage eleven = form()->paintBoxImage().copy();

    // Releasing both buttons keeps the last kinds, the plate and its captions; the splash
    // text stays gone.
    click(form()->OBLq);
    // Pressing a pressed button releases it. Both rows end with no button down, yet the state
    // keeps pair 11.
    QVERIFY(!form()->OBLq->isChecked());
    click(form()->OBL);
    QVERIFY(!form()->OBL->isChecked());
    QCOMPARE(m_state->pairCode(), 11);
    QCOMPARE(form()->Label1->text(), QStringLiteral("1"));
    QCOMPARE(form()->Label2->text(), QStringLiteral("1"));
    QCOMPARE(form()->NOMRECTA_->text(), QStringLiteral("Oblicua"));
    QCOMPARE(form()->DEFRECTA_->text(), QStringLiteral("Obl. al H, Obl. al V"));
    QCOMPARE(form()->paintBoxImage(), eleven);
    QVERIFY(!form()->Memo1->isVisible());

    // Hiding and showing the window must not bring the splash text back.
    form()->hide();
    settle();
    form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(form()));
    settle();
    QVERIFY(!form()->Memo1->isVisible());
}

void TestWindow::plate11PointMarks()
{
    QVERIFY(start());
    click(form()->OBL);
    click(form()->OBLq);
    const QImage plate = form()->paintBoxImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = PictureAlone();
    QVERIFY(plate != picture);

    // Each mark is a ring of radius 2; its left and right sides lie off the vertical
    // projectors that run through the marks.
    const QPoint marks[] = {{141, 91}, {141, 187}, {93, 236}, {93, 187}};
    // Each mark is checked on its own, against the plate and then against the bare picture.
    for (const QPoint &mark : marks) {
        // dx skips 0, the projector's own column, so only the ring's sides count. One mark-yellow
        // pixel among the 5 × 4 = 20 checked is enough.
        auto yellowBeside = [&](const QImage &image) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx : {-2, -1, 1, 2})
                    if (image.pixelColor(mark + QPoint(dx, dy)) == kMarkYellow) return true;
            return false;
        };
        const QString where = QStringLiteral("(%1, %2)").arg(mark.x()).arg(mark.y());
        QVERIFY2(yellowBeside(plate), qPrintable(where));
        // The same pixels in the bare picture hold no mark yellow, so the marks come from the
        // plate.
        QVERIFY2(!yellowBeside(picture), qPrintable(where));
    }
}

void TestWindow::unchangedCaptionsCauseNoRepaint()
{
    QVERIFY(start());
    click(form()->OBL);
    click(form()->OBLq);
    // The definition's label lies outside the paint box, whose drawing repaints its own area.
    PaintCounter paints;
    // The filter is installed after the clicks, so only paint events from here on are counted.
    form()->DEFRECTA_->installEventFilter(&paints);

    // Called directly with the state unchanged, so the label's text is set to what it already
    // shows, and no paint event may reach it.
    form()->FormPaint(form());
    settle();
    QCOMPARE(paints.count, 0);

    // The counter does see the label repaint once its text changes.
    m_state->setPairCode(55);
    // Pair 55 changes the captions, so the same call now repaints the label. This shows the
    // counter would have seen a repaint.
    form()->FormPaint(form());
    settle();
    QVERIFY(paints.count > 0);
    QCOMPARE(form()->NOMRECTA_->text(), QStringLiteral("¡No hay intersección!"));
}

void TestWindow::plateDrawnAtScale()
{
    QVERIFY(start());
    TForm1 &f = *form();
    click(f.OBL);
    click(f.OBLq);
    // At scale 1 the plate image must equal the image on show.
    const QImage one = f.plateImage(1).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(one, f.paintBoxImage().convertToFormat(QImage::Format_RGB32));

    // Twice the size is drawn at twice the pixels, not enlarged from the image on show.
    const QImage two = f.plateImage(2).convertToFormat(QImage::Format_RGB32);
    // Twice the paint box's size in device pixels, with a device pixel ratio of 2, so the logical
    // size stays that of the paint box.
    QCOMPARE(two.size(), QSize(2 * plates::kPaintBoxWidth, 2 * plates::kPaintBoxHeight));
    QCOMPARE(two.devicePixelRatio(), 2.0);
    // A pixel-doubled copy of the scale-1 image. If the scale-2 image were made by enlarging, the
    // two would be equal.
    QImage enlarged = one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(2);
    QVERIFY(two != enlarged);

    // A pen one unit wide stays at most two device pixels wide at that size.
    QImage sheet(200, 200, QImage::Format_RGB32);
    // 200 × 200 device pixels at ratio 2, so the canvas sees 100 × 100 logical units.
    sheet.setDevicePixelRatio(2);
    sheet.fill(Qt::black);
    {
        delgraph::PainterCanvas canvas(&sheet);
        // A horizontal line at logical y 20 from x 10 to 90, and a vertical line at logical x 50
        // from y 30 to 90.
        canvas.pen.color = delgraph::Rgb(255, 255, 255);
        canvas.pen.width = 1;
        canvas.MoveTo(10, 20);
        canvas.LineTo(90, 20);
        canvas.MoveTo(50, 30);
        canvas.LineTo(50, 90);
    }
    int rows = 0, columns = 0;
    // Device column 60 is logical x 30, crossed only by the horizontal line, near device row 40.
    // Device row 120 is logical y 60, crossed only by the vertical line, near device column 100.
    // Each count is the line's thickness in device pixels.
    for (int y = 0; y < sheet.height(); ++y) rows += sheet.pixel(60, y) != qRgb(0, 0, 0);
    for (int x = 0; x < sheet.width(); ++x) columns += sheet.pixel(x, 120) != qRgb(0, 0, 0);
    // A 1-unit pen at ratio 2 may cover one or two device pixels, depending on rounding, but not
    // more.
    QVERIFY2(rows >= 1 && rows <= 2, qPrintable(QString::number(rows)));
    QVERIFY2(columns >= 1 && columns <= 2, qPrintable(QString::number(columns)));
}

// ---------------------------------------------------------------------------------------------
// Quiz

void TestWindow::testOpensAQuestion()
{
    QVERIFY(prepareFolder());
    // All 64 pairs from 11 to 88 are drawn up front, since the pair asked is chosen at random.
    QList<int> codes;
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b) codes << 10 * a + b;
    const QHash<int, QImage> drawn = referencePlates(codes);
    QVERIFY(openForm());
    click(form()->TEST);
    TForm1 &f = *form();

    QVERIFY(!f.TEST->isVisible());
    QVERIFY(!f.Label9->isVisible());
    QVERIFY(!f.Memo1->isVisible());
    QVERIFY(f.Respuesta->isVisible());
    QVERIFY(f.Label3->isVisible());

    // Tens digit: the first plane. Units digit: the second.
    const int a = m_state->pairCode() / 10;
    const int b = m_state->pairCode() % 10;
    QVERIFY2(a >= 1 && a <= 8 && b >= 1 && b <= 8, qPrintable(QString::number(m_state->pairCode())));
    QCOMPARE(f.Label3->text(), questionText(a, b));
    // Asking clears both chosen planes in the state.
    QCOMPARE(m_state->firstPlane(), 0);
    QCOMPARE(m_state->secondPlane(), 0);

    // The repaint that follows already shows the asked pair's plate, but the captions keep
    // its name and definition to themselves.
    QVERIFY(plates::FindPlate(m_state->pairCode()));
    QCOMPARE(f.NOMRECTA_->text(), QString());
    QCOMPARE(f.DEFRECTA_->text(), QString());
    QCOMPARE(f.paintBoxImage(), drawn.value(m_state->pairCode()));
    // No row is current yet. keysAnswerOnce shows that Enter or Space then answers nothing.
    QCOMPARE(f.Respuesta->currentRow(), -1);
    QCOMPARE(f.focusWidget(), static_cast<QWidget *>(f.Respuesta));
    // Every answer row is 29 pixels high in the list.
    QCOMPARE(f.Respuesta->visualItemRect(f.Respuesta->item(0)).height(), 29);
    QCOMPARE(m_state->hits() + m_state->misses(), 0);
}

void TestWindow::scoring_data()
{
    QTest::addColumn<QString>("answers");  // R right, W wrong, in order
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("misses");
    // The name's colour follows the last answer only: aqua after a right one, yellow after a wrong
    // one.
    QTest::addColumn<QColor>("nameColor");
    QTest::newRow("right") << "R" << 1 << 0 << kAqua;
    QTest::newRow("wrong") << "W" << 0 << 1 << kYellow;
    QTest::newRow("wrong then right") << "WR" << 1 << 1 << kAqua;
    // One hit then two misses, so the last answer, being wrong, decides the colour.
    QTest::newRow("right then wrong twice") << "RWW" << 1 << 2 << kYellow;
}

void TestWindow::scoring()
{
    QFETCH(QString, answers);
    QFETCH(int, hits);
    QFETCH(int, misses);
    QFETCH(QColor, nameColor);
    QVERIFY(start());

    // Each letter is one whole question: opened by TEST, then answered by a click on the right row
    // or the next one.
    for (QChar answerKind : answers) QVERIFY(answerQuestion(answerKind == QLatin1Char('R')));
    TForm1 &f = *form();

    QCOMPARE(m_state->hits(), hits);
    QCOMPARE(m_state->misses(), misses);
    QCOMPARE(m_state->lastAnswerRight(), answers.endsWith(QLatin1Char('R')));
    // One beep per wrong answer and none for a right one.
    QCOMPARE(m_beeps, misses);
    QCOMPARE(f.Label4->text(), QString::number(hits));
    QCOMPARE(f.Label5->text(), QString::number(misses));
    QCOMPARE(f.aciertos_->progress(), hits);
    QCOMPARE(f.FALLOS_->progress(), misses);
    QCOMPARE(TForm1::LabelColor(f.NOMRECTA_), nameColor);
    // The definition stays aqua whatever the answer.
    QCOMPARE(TForm1::LabelColor(f.DEFRECTA_), kAqua);

    // Back to browsing, with the asked pair on show and the verdict in words where the
    // question stood; the title stays hidden under it.
    QVERIFY(f.TEST->isVisible());
    QVERIFY(!f.Label9->isVisible());
    QVERIFY(f.feedbackLabel()->isVisible());
    // The verdict takes the question label's place exactly.
    QCOMPARE(f.feedbackLabel()->geometry(), f.Label3->geometry());
    QVERIFY(f.feedbackLabel()->text().startsWith(
        answers.endsWith(QLatin1Char('R')) ? QStringLiteral("Correcto: ") : QStringLiteral("Incorrecto: ")));
    // TEST carries the verdict as its accessible description, so a reader hears it there.
    QCOMPARE(f.TEST->accessibleDescription(), f.feedbackLabel()->text());
    QVERIFY(!f.Respuesta->isVisible());
    QVERIFY(!f.Label3->isVisible());
    const plates::PlateEntry *plate = plates::FindPlate(m_state->pairCode());
    QVERIFY(plate);
    QCOMPARE(f.NOMRECTA_->text(), plate->name());
    QCOMPARE(f.DEFRECTA_->text(), plate->definition());
}

void TestWindow::nameStaysYellowThroughPlaneClicks()
{
    QVERIFY(start());
    QVERIFY(answerQuestion(false));
    // Three plane clicks after a wrong answer. The name's colour survives browsing and changes
    // only with the next answer.
    click(form()->OBL);
    click(form()->OBLq);
    click(form()->PAR);
    QCOMPARE(form()->NOMRECTA_->text(), QStringLiteral("Oblicua"));
    QCOMPARE(TForm1::LabelColor(form()->NOMRECTA_), kYellow);

    QVERIFY(answerQuestion(true));
    QCOMPARE(TForm1::LabelColor(form()->NOMRECTA_), kAqua);
    // Only the one wrong answer beeped.
    QCOMPARE(m_beeps, 1);
}

void TestWindow::eachWindowAlertsItsOwn()
{
    // A second window, without a palette file, beside the test's own: its error box and its
    // beep are its own, and neither reaches the other window's.
    QVERIFY(start());
    QStringList otherReports;
    int otherBeeps = 0;
    PlateState otherState;
    // A second window on its own state, on the stack. It goes at the end of the test, before
    // cleanup resets the first window.
    TForm1 other(&otherState);
    other.setAlerts({.report = [&](const QString &text) { otherReports << text; },
                     .beep = [&] { ++otherBeeps; }});
    // The nowhere folder is never created, so only this window fails to find a palette and reports
    // it once.
    other.setPaletteCandidates({m_dir->filePath(QStringLiteral("nowhere/pruebas.pal"))});
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // The first window's reports stay empty: each window's alerts go only to its own lambdas.
    QCOMPARE(otherReports.size(), 1);
    QVERIFY(m_reports.isEmpty());

    QVERIFY(answerQuestion(false));
    QCOMPARE(m_beeps, 1);
    QCOMPARE(otherBeeps, 0);
    QCOMPARE(otherReports.size(), 1);
}

void TestWindow::mirrorPairsAcceptTheSameItem_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("item");
    // Swapped pairs take the same item: 12 and 21 item 1; 58 and 85 item 2.
    QTest::newRow("12 takes item 1") << 12 << 1;
    QTest::newRow("21 takes item 1") << 21 << 1;
    QTest::newRow("58 takes item 2") << 58 << 2;
    QTest::newRow("85 takes item 2") << 85 << 2;
}

void TestWindow::mirrorPairsAcceptTheSameItem()
{
    QFETCH(int, code);
    QFETCH(int, item);
    QVERIFY(start());
    click(form()->TEST);
    // TEST opens a random question, then the state's pair is replaced so that the right item is
    // known.
    m_state->askQuestion(code);
    // Items count from 1 and rows from 0.
    QVERIFY(answer(item - 1));
    QCOMPARE(m_state->hits(), 1);
    QCOMPARE(m_state->misses(), 0);
    QCOMPARE(m_beeps, 0);
}

void TestWindow::countersPastOneHundred()
{
    QVERIFY(start());
    // 101 right answers in a row, each question opened by TEST.
    for (int i = 0; i < 101; ++i) QVERIFY(answerQuestion(true));
    TForm1 &f = *form();

    QCOMPARE(m_state->hits(), 101);
    QCOMPARE(f.Label4->text(), QStringLiteral("101"));
    // The count shows whole, though the label was laid out for a single digit.
    QVERIFY(f.Label4->width() >= QFontMetrics(f.Label4->font()).horizontalAdvance("101"));
    // The bar shows the count but stops at 100. scoring expects progress equal to the count, so
    // 101 hits show 100 and "100%".
    QCOMPARE(f.aciertos_->progress(), 100);
    QCOMPARE(f.aciertos_->text(), QStringLiteral("100%"));
    QCOMPARE(f.FALLOS_->progress(), 0);
    QCOMPARE(f.FALLOS_->text(), QStringLiteral("0%"));
    QCOMPARE(m_beeps, 0);
}

void TestWindow::arrowKeysScoreOnce_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("current");  // the current row they leave, -1 for none
    // With no current row, Down goes to the first row and Up to the last.
    QTest::newRow("Down from none goes to item 1") << QList<int>{Qt::Key_Down} << 0;
    QTest::newRow("Up from none goes to item 10") << QList<int>{Qt::Key_Up} << 9;
    QTest::newRow("Home") << QList<int>{Qt::Key_Home} << 0;
    QTest::newRow("End") << QList<int>{Qt::Key_End} << 9;
    // Home reaches row 0 and seven Downs reach row 7, which is item 8.
    QTest::newRow("Down from item 7 moves to 8")
        << QList<int>{Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                      Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
        << 7;
    // From the last row, PageUp then PageDown come back to row 9.
    QTest::newRow("Page Down then Page Up") << QList<int>{Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown} << 9;
    // A letter moves nothing here: row 9 stays current and nothing is scored.
    QTest::newRow("typing a letter") << QList<int>{Qt::Key_End, Qt::Key_X} << 9;
}

void TestWindow::arrowKeysScoreOnce()
{
    // The movement keys and typing only move the current item: nothing is scored.
    QFETCH(QList<int>, keys);
    QFETCH(int, current);
    QVERIFY(start());
    TForm1 &f = *form();
    click(f.TEST);
    for (int key : keys) {
        // Each key goes straight to the list, which has the focus after TEST.
        QTest::keyClick(f.Respuesta, Qt::Key(key));
        settle();
    }
    QCOMPARE(f.Respuesta->currentRow(), current);
    QCOMPARE(m_state->hits() + m_state->misses(), 0);
    QVERIFY(f.questionOpen());
    QVERIFY(f.Respuesta->isVisible());
    // The question stays open and no verdict shows.
    QVERIFY(f.feedbackLabel()->isHidden());
}

void TestWindow::keysAnswerOnce_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("item");  // the item scored, 0 when none is
    // Down from no current row reaches item 1, and Return answers it.
    QTest::newRow("Enter on item 1") << QList<int>{Qt::Key_Down, Qt::Key_Return} << 0 << 1;
    QTest::newRow("keypad Enter on item 10") << QList<int>{Qt::Key_End, Qt::Key_Enter} << 0 << 10;
    QTest::newRow("Space on item 2") << QList<int>{Qt::Key_Home, Qt::Key_Down, Qt::Key_Space} << 0 << 2;
    // Digits 1–9 answer those items directly.
    QTest::newRow("digit 5") << QList<int>{Qt::Key_5} << 0 << 5;
    // The 0 key stands for item 10.
    QTest::newRow("digit 0 is item 10") << QList<int>{Qt::Key_0} << 0 << 10;
    // A keypad digit still answers.
    QTest::newRow("keypad digit 3") << QList<int>{Qt::Key_3} << int(Qt::KeypadModifier) << 3;
    // Enter or Space with no current row answer nothing.
    QTest::newRow("Enter with no current item") << QList<int>{Qt::Key_Return} << 0 << 0;
    QTest::newRow("Space with no current item") << QList<int>{Qt::Key_Space} << 0 << 0;
    // A digit held with Ctrl or Alt is not an answer.
    QTest::newRow("Ctrl+4 is no answer") << QList<int>{Qt::Key_4} << int(Qt::ControlModifier) << 0;
    QTest::newRow("Alt+4 is no answer") << QList<int>{Qt::Key_4} << int(Qt::AltModifier) << 0;
}

void TestWindow::keysAnswerOnce()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, modifiers);
    QFETCH(int, item);
    QVERIFY(start());
    TForm1 &f = *form();
    click(f.TEST);
    // A pair whose right answer is the item, so that a hit shows which item was scored.
    if (item) {
        int asked = 0;
        // Takes the first code from 11 upward whose right item is the one wanted. The loop stops
        // as soon as asked is set.
        for (int code = 11; code <= 88 && !asked; ++code)
            if (plates::AnswerClass(code) == item) asked = code;
        QVERIFY(asked);
        m_state->askQuestion(asked);
    }
    for (int key : keys) {
        // Keys go to whatever has the focus, which is the list after TEST, as a user's keys would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        settle();
    }
    QCOMPARE(m_state->hits(), item ? 1 : 0);
    QCOMPARE(m_state->misses(), 0);
    // The question closes only when an item was answered.
    QCOMPARE(f.questionOpen(), item == 0);
    if (item) {
        // After an answer the focus goes back to TEST.
        QCOMPARE(f.focusWidget(), static_cast<QWidget *>(f.TEST));
        // The verdict names the item as AnswerItems has it, trimmed of surrounding spaces.
        QCOMPARE(f.feedbackLabel()->text(),
                 QStringLiteral("Correcto: ") + plates::AnswerItems().at(item - 1).trimmed());
    }
}

void TestWindow::closingAQuestionUnscored_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("pairAfter");
    // Escape puts back pair 12. A plane click keeps PARq from the other row, so PER (7) gives 72
    // and HOR (5) gives 52.
    QTest::newRow("Escape shows again what was on show") << "escape" << 12;
    QTest::newRow("plane click by mouse") << "click PER" << 72;
    QTest::newRow("Space on a plane button") << "space HOR" << 52;
}

void TestWindow::closingAQuestionUnscored()
{
    QFETCH(QString, how);
    QFETCH(int, pairAfter);
    QVERIFY(start());
    TForm1 &f = *form();
    // On show before the question: plate 12, after a right answer whose verdict a plane click
    // (OBL up, and down again) has cleared.
    click(f.OBL);
    click(f.PARq);
    QVERIFY(answerQuestion(true));
    click(f.OBL);
    // The second OBL click presses it again after the first released it, so pair 12 is on show
    // without a verdict.
    click(f.OBL);
    QCOMPARE(m_state->pairCode(), 12);
    const QImage before = f.paintBoxImage();
    click(f.TEST);

    if (how == QLatin1String("escape")) {
        QTest::keyClick(f.Respuesta, Qt::Key_Escape);
    } else if (how == QLatin1String("click PER")) {
        QTest::mouseClick(f.PER, Qt::LeftButton);
    } else {
        // Along the right-hand row by keyboard, from OBL to HOR, and press it.
        f.OBL->setFocus(Qt::TabFocusReason);
        // Four Rights from OBL reach HOR, the fifth button of the row. Arrows only move the focus;
        // Space then presses.
        for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.HOR));
        QTest::keyClick(f.HOR, Qt::Key_Space);
    }
    settle();

    QVERIFY(!f.questionOpen());
    // The earlier right answer still counts, and the closed question adds nothing.
    QCOMPARE(m_state->hits(), 1);
    QCOMPARE(m_state->misses(), 0);
    QCOMPARE(f.aciertos_->progress(), 1);
    QCOMPARE(f.FALLOS_->progress(), 0);
    QVERIFY(f.TEST->isVisible());
    // The title is back, unlike after an answer, where the verdict covers it.
    QVERIFY(f.Label9->isVisible());
    QVERIFY(f.feedbackLabel()->isHidden());
    QVERIFY(!f.Respuesta->isVisible());
    QVERIFY(!f.Label3->isVisible());
    QCOMPARE(m_state->pairCode(), pairAfter);
    QCOMPARE(f.NOMRECTA_->text(), plates::FindPlate(pairAfter)->name());
    // Only Escape restores the earlier image exactly and returns the focus to TEST. The plane
    // cases change the pair.
    if (how == QLatin1String("escape")) {
        QCOMPARE(f.paintBoxImage(), before);
        QCOMPARE(f.focusWidget(), static_cast<QWidget *>(f.TEST));
    }
}

void TestWindow::planeClickDuringAQuestion()
{
    // The asked pair is never swapped: the click ends the question unscored, then names the
    // buttons' pair as in browsing.
    QVERIFY(start());
    click(form()->TEST);
    // The first click ends the question; the second completes pair 11.
    click(form()->OBL);
    click(form()->OBLq);
    TForm1 &f = *form();
    QCOMPARE(m_state->pairCode(), 11);
    QVERIFY(!f.questionOpen());
    QVERIFY(!f.Respuesta->isVisible());
    QVERIFY(!f.Label3->isVisible());
    QVERIFY(f.TEST->isVisible());
    QCOMPARE(f.NOMRECTA_->text(), QStringLiteral("Oblicua"));
    QCOMPARE(m_state->hits() + m_state->misses(), 0);
    // The plate has the focus after a plane click by mouse.
    QCOMPARE(f.focusWidget(), static_cast<QWidget *>(f.PaintBox1));
}

void TestWindow::pairWithoutPlateDuringAQuestion()
{
    QVERIFY(start());
    // PROYV with the left-hand row never used: pair 30, no plate. The question closes unscored
    // and the picture stands alone.
    click(form()->TEST);
    click(form()->PROYV);
    QCOMPARE(m_state->pairCode(), 30);
    QVERIFY(!form()->questionOpen());
    QVERIFY(!form()->Respuesta->isVisible());
    QCOMPARE(m_state->hits() + m_state->misses(), 0);
    // An unscored close never beeps.
    QCOMPARE(m_beeps, 0);
    QCOMPARE(form()->NOMRECTA_->text(), QString());
    QCOMPARE(form()->paintBoxImage().convertToFormat(QImage::Format_RGB32), PictureAlone());
}

void TestWindow::questionHidesItsAnswer_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("just asked") << "asked";
    QTest::newRow("after a wrong answer named the last pair") << "after answer";
    QTest::newRow("covered and uncovered") << "uncovered";
}

void TestWindow::questionHidesItsAnswer()
{
    QFETCH(QString, when);
    QVERIFY(start());
    TForm1 &f = *form();
    // A wrong answer first shows the asked pair's name. The next question must clear it again.
    if (when == QLatin1String("after answer")) QVERIFY(answerQuestion(false));
    click(f.TEST);
    if (when == QLatin1String("uncovered")) {
        // Hidden, shown and refreshed, as a full redraw could put the name back on the captions.
        f.hide();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.Refresh();
        settle();
    }
    const plates::PlateEntry *plate = plates::FindPlate(m_state->pairCode());
    QVERIFY(plate);
    QCOMPARE(f.NOMRECTA_->text(), QString());
    QCOMPARE(f.DEFRECTA_->text(), QString());
    // The list reads out the question when it takes the focus.
    QCOMPARE(f.Respuesta->accessibleDescription(), f.Label3->text());
    // Every text a reader can reach. It must include the question and nothing naming the asked
    // plate.
    const QStringList texts = accessibleTexts(&f);
    QVERIFY(texts.contains(f.Label3->text()));
    for (const QString &text : texts) {
        QVERIFY2(!text.contains(plate->name()), qPrintable(text));
        // An empty definition is contained in every string, so it is only checked when not empty.
        if (!plate->definition().isEmpty()) QVERIFY2(!text.contains(plate->definition()), qPrintable(text));
    }
}

void TestWindow::feedbackInWords_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("right") << 11 << 1 << "Correcto: 1. OBLICUA";
    QTest::newRow("wrong") << 11 << 5 << "Incorrecto: has elegido 5. HORIZONTAL; era 1. OBLICUA";
    // Item 10's text has no space after the dot, and the sentence keeps it that way.
    QTest::newRow("wrong, item 10 was right")
        << 55 << 8 << "Incorrecto: has elegido 8. RECTA QUE CORTA A L.T.; era 10.NO HAY INTERSECCION";
}

void TestWindow::feedbackInWords()
{
    QFETCH(int, code);
    QFETCH(int, item);
    QFETCH(QString, sentence);
    QVERIFY(start());
    TForm1 &f = *form();
    // Kept to show that the description returns to it once the verdict is cleared.
    const QString usual = f.TEST->accessibleDescription();
    click(f.TEST);
    m_state->askQuestion(code);
    QVERIFY(answer(item - 1));

    QCOMPARE(f.feedbackLabel()->text(), sentence);
    QVERIFY(f.feedbackLabel()->isVisible());
    QVERIFY(!f.Label9->isVisible());
    // A screen reader hears it on TEST, which has the focus after the answer.
    QCOMPARE(f.focusWidget(), static_cast<QWidget *>(f.TEST));
    QCOMPARE(f.TEST->accessibleDescription(), sentence);
    // The verdict fits its place.
    const QRect needed =
        QFontMetrics(f.feedbackLabel()->font())
            .boundingRect(f.feedbackLabel()->rect(), Qt::AlignCenter | Qt::TextWordWrap, sentence);
    // Measured with word wrap and centring inside the label's own rectangle; the result must fit
    // in both directions.
    QVERIFY(needed.width() <= f.feedbackLabel()->width() && needed.height() <= f.feedbackLabel()->height());

    // A plane click clears it, and the title is back.
    click(f.PLT);
    QVERIFY(f.feedbackLabel()->isHidden());
    QVERIFY(f.Label9->isVisible());
    QCOMPARE(f.TEST->accessibleDescription(), usual);

    // So does the next question.
    click(f.TEST);
    m_state->askQuestion(code);
    QVERIFY(answer(item - 1));
    QVERIFY(f.feedbackLabel()->isVisible());
    click(f.TEST);
    QVERIFY(f.feedbackLabel()->isHidden());
    QCOMPARE(f.TEST->accessibleDescription(), usual);
}

void TestWindow::newRound_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Ctrl+R") << true;
    QTest::newRow("context menu of the counters") << false;
}

void TestWindow::newRound()
{
    QFETCH(bool, byKey);
    QVERIFY(start());
    TForm1 &f = *form();
    // One hit and two misses, so both counters are above zero before the reset.
    QVERIFY(answerQuestion(true));
    QVERIFY(answerQuestion(false));
    QVERIFY(answerQuestion(false));
    const QImage plate = f.paintBoxImage();
    if (byKey) {
        // Ctrl+R is sent to the window itself.
        QTest::keyClick(&f, Qt::Key_R, Qt::ControlModifier);
    } else {
        // Each of the four counters offers the same new-round action in its context menu.
        // Triggering the action stands for choosing it there.
        for (QWidget *counter : QList<QWidget *>{f.Label4, f.Label5, f.aciertos_, f.FALLOS_}) {
            QCOMPARE(counter->contextMenuPolicy(), Qt::ActionsContextMenu);
            QVERIFY(counter->actions().contains(f.newRoundAction()));
        }
        f.newRoundAction()->trigger();
    }
    settle();
    QCOMPARE(m_state->hits(), 0);
    QCOMPARE(m_state->misses(), 0);
    QCOMPARE(f.Label4->text(), QStringLiteral("0"));
    QCOMPARE(f.Label5->text(), QStringLiteral("0"));
    QCOMPARE(f.aciertos_->progress(), 0);
    QCOMPARE(f.FALLOS_->progress(), 0);
    // The accessible name follows the count too.
    QCOMPARE(f.Label5->accessibleName(), QStringLiteral("Fallos: 0"));
    // The plate on show stays, and the next answer counts from zero.
    QCOMPARE(f.paintBoxImage(), plate);
    QVERIFY(answerQuestion(true));
    QCOMPARE(m_state->hits(), 1);
    QCOMPARE(f.Label4->text(), QStringLiteral("1"));
}

void TestWindow::questionDistribution()
{
    QVERIFY(start());
    // 8000 draws: on average 1000 per plane kind and 125 per ordered pair.
    const int draws = 8000;
    // Index 0 is unused, kinds are 1–8, and pairs are indexed by their code up to 88.
    std::array<int, 9> firsts{}, seconds{};
    std::array<int, 89> pairs{};
    for (int i = 0; i < draws; ++i) {
        // AskQuestion is called directly, without TEST or any window event.
        form()->AskQuestion();
        const int a = m_state->pairCode() / 10, b = m_state->pairCode() % 10;
        QVERIFY2(a >= 1 && a <= 8 && b >= 1 && b <= 8, qPrintable(QString::number(m_state->pairCode())));
        // A pair with a line to answer: never one plane given twice.
        QVERIFY2(plates::AnswerClass(m_state->pairCode()) != 0, qPrintable(QString::number(m_state->pairCode())));
        ++firsts[size_t(a)];
        ++seconds[size_t(b)];
        ++pairs[size_t(m_state->pairCode())];
    }
    // The label shows the last pair drawn.
    QCOMPARE(form()->Label3->text(), questionText(m_state->pairCode() / 10, m_state->pairCode() % 10));

    // Chi-square against equal chances. The bounds lie far out in the tail (7 degrees of
    // freedom: 40; 63 degrees: 150), so only a skewed or stuck draw fails.
    auto chiSquare = [](auto counts, double expected) {
        double sum = 0;
        // Each term is (observed − expected)² / expected. A kind drawn 1050 times against 1000
        // adds 2500 / 1000 = 2.5.
        for (int n : counts) sum += (n - expected) * (n - expected) / expected;
        return sum;
    };
    const double perKind = draws / 8.0;
    // Index 0 is left out, so eight counts are compared.
    const double chiFirst = chiSquare(std::vector<int>(firsts.begin() + 1, firsts.end()), perKind);
    const double chiSecond = chiSquare(std::vector<int>(seconds.begin() + 1, seconds.end()), perKind);
    QVERIFY2(chiFirst < 40, qPrintable(QString::number(chiFirst)));
    QVERIFY2(chiSecond < 40, qPrintable(QString::number(chiSecond)));

    std::vector<int> perPair;
    int equal = 0;
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b) {
            // Ordered pairs in code order; 64 counts in all.
            perPair.push_back(pairs[size_t(10 * a + b)]);
            // Same-kind pairs such as 11 are tallied apart. They must turn up, but not as every
            // draw.
            if (a == b) equal += pairs[size_t(10 * a + b)];
        }
    const double chiPairs = chiSquare(perPair, draws / 64.0);
    QVERIFY2(chiPairs < 150, qPrintable(QString::number(chiPairs)));
    QVERIFY(equal > 0);
    QVERIFY(equal < draws);
}

void TestWindow::everyQuestionFitsItsLabel()
{
    QVERIFY(start());
    QLabel *label = form()->Label3;
    // The question is wrapped and centred; the size check below measures it the same way.
    QVERIFY(label->wordWrap());
    QVERIFY(label->alignment() & Qt::AlignHCenter);
    const QFontMetrics metrics(label->font());
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b) {
            // The label's text changes 64 times while its size stays, so each question is measured
            // against the same rectangle.
            label->setText(questionText(a, b));
            // boundingRect wraps the text to the label's width. Height is what grows when a
            // question needs more lines.
            const QRect needed =
                metrics.boundingRect(label->rect(), Qt::AlignCenter | Qt::TextWordWrap, label->text());
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(QStringLiteral("%1: %2 x %3")
                                    .arg(label->text())
                                    .arg(needed.width())
                                    .arg(needed.height())));
        }
}

// ---------------------------------------------------------------------------------------------
// Keyboard

void TestWindow::tabOrder_data()
{
    QTest::addColumn<bool>("asking");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("stops");  // from the focus at start, or in the question
    // Each list ends where it starts, so a full loop is checked. The right-hand row is one stop,
    // entered at OBL; the left-hand row another, at OBLq; then the plate.
    QTest::newRow("browsing, Tab") << false << false
                                   << QStringList{"TEST", "OBL", "OBLq", "PaintBox1", "TEST"};
    QTest::newRow("browsing, Shift+Tab")
        << false << true << QStringList{"TEST", "PaintBox1", "OBLq", "OBL", "TEST"};
    // With a question open the list takes TEST's place in the loop.
    QTest::newRow("question open, Tab")
        << true << false << QStringList{"Respuesta", "OBL", "OBLq", "PaintBox1", "Respuesta"};
    QTest::newRow("question open, Shift+Tab")
        << true << true << QStringList{"Respuesta", "PaintBox1", "OBLq", "OBL", "Respuesta"};
}

void TestWindow::tabOrder()
{
    QFETCH(bool, asking);
    QFETCH(bool, backwards);
    QFETCH(QStringList, stops);
    QVERIFY(start());
    TForm1 &f = *form();
    // Space on TEST opens a question and moves the focus to the list.
    if (asking) QTest::keyClick(f.TEST, Qt::Key_Space);
    settle();
    QCOMPARE(f.questionOpen(), asking);
    // The walk starts from wherever the focus is now.
    QStringList seen{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, stops);
    QCOMPARE(m_state->hits() + m_state->misses(), 0);
    // Tabbing scores nothing and never stops on the splash text.
    QVERIFY(!f.Memo1->hasFocus());
}

void TestWindow::arrowsMoveAlongARowOnly()
{
    QVERIFY(start());
    TForm1 &f = *form();
    QTest::keyClick(f.TEST, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.OBL));
    // Right to the end of the row and no further, pressing nothing.
    for (int i = 0; i < 9; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // Nine Rights from OBL stop at PLT, the eighth and last, without wrapping.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.PLT));
    QTest::keyClick(f.PLT, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.PER));
    for (SpeedButton *b : f.firstRow() + f.secondRow()) QVERIFY(!b->isChecked());
    QCOMPARE(m_state->firstPlane(), 0);

    // The row is one Tab stop: Tab leaves it for the other row, Shift+Tab comes back to PER.
    QTest::keyClick(f.PER, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.OBLq));
    QTest::keyClick(f.OBLq, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.PER));

    // Space and Enter press the focused button; pressing it again releases it.
    QTest::keyClick(f.PER, Qt::Key_Space);
    QVERIFY(f.PER->isChecked());
    QCOMPARE(m_state->firstPlane(), 7);
    // Right moves to PLT without pressing it. Return presses PLT, releasing PER in the same row.
    QTest::keyClick(f.PER, Qt::Key_Right);
    QTest::keyClick(f.PLT, Qt::Key_Return);
    QVERIFY(f.PLT->isChecked());
    QVERIFY(!f.PER->isChecked());
    // Enter on the pressed PLT releases it, yet the first plane stays 8, as after a release by
    // mouse.
    QTest::keyClick(f.PLT, Qt::Key_Enter);
    QVERIFY(!f.PLT->isChecked());
    QCOMPARE(m_state->firstPlane(), 8);
    // The focus stays on the row while it is used by keyboard.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.PLT));
    // Enter on TEST opens a question.
    f.TEST->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.TEST, Qt::Key_Return);
    QVERIFY(f.questionOpen());
}

void TestWindow::clicksGiveThePlateTheFocus()
{
    QVERIFY(start());
    TForm1 &f = *form();
    click(f.HOR);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.PaintBox1));
    f.TEST->setFocus(Qt::TabFocusReason);
    // A click anywhere inside the plate gives it the focus, not only a plane click.
    QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(300, 200));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.PaintBox1));

    // The plate shows a frame while it has the focus, and none without it.
    const QImage framed = f.grab(f.PaintBox1->geometry()).toImage();
    f.TEST->setFocus(Qt::TabFocusReason);
    settle();
    const QImage plain = f.grab(f.PaintBox1->geometry()).toImage();
    QVERIFY(framed != plain);
    // The inner 600 × 400 region, 10 pixels in from the top-left, is the same in both grabs, so
    // the frame lies only in the margins.
    QCOMPARE(framed.copy(10, 10, 600, 400), plain.copy(10, 10, 600, 400));
}

void TestWindow::wholeQuizByKeyboard()
{
    // Ten questions with nothing but keys, half right and half wrong, in every way of answering.
    QVERIFY(start());
    TForm1 &f = *form();
    // Each key goes to the focused widget and is followed by settle, as a user's keys would be.
    auto press = [](Qt::Key key, Qt::KeyboardModifiers held = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, held);
        settle();
    };
    int rightAnswers = 0;
    for (int question = 0; question < 10; ++question) {
        // Even questions open by Space, odd ones by Return.
        press(question % 2 ? Qt::Key_Return : Qt::Key_Space);  // TEST has the focus
        QVERIFY2(f.questionOpen(), qPrintable(QString::number(question)));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.Respuesta));
        const int key = plates::AnswerClass(m_state->pairCode());
        const bool right = question % 2 == 0;
        // A wrong answer takes the next item, wrapping 10 to 1. key % kClassCount + 1 turns key 3
        // into item 4 and key 10 into item 1.
        const int item = right ? key : key % plates::kClassCount + 1;
        // The way of answering cycles with question % 3: a digit; Home, Downs and Return; or End,
        // Ups and Space.
        switch (question % 3) {
            case 0:
                // Digit keys are consecutive codes, so Key_0 + item gives keys 1–9. Item 10 is the
                // 0 key.
                press(Qt::Key(item == 10 ? Qt::Key_0 : Qt::Key_0 + item));
                break;
            case 1:
                press(Qt::Key_Home);
                // Home is item 1, and each Down adds one.
                for (int i = 1; i < item; ++i) press(Qt::Key_Down);
                press(Qt::Key_Return);
                break;
            default:
                press(Qt::Key_End);
                // End is item 10, and each Up takes one away.
                for (int i = 10; i > item; --i) press(Qt::Key_Up);
                press(Qt::Key_Space);
                break;
        }
        // Even questions are answered right: five of the ten.
        rightAnswers += right;
        QVERIFY(!f.questionOpen());
        QCOMPARE(m_state->hits(), rightAnswers);
        QCOMPARE(m_state->misses(), question + 1 - rightAnswers);
        QCOMPARE(f.NOMRECTA_->text(), plates::FindPlate(m_state->pairCode())->name());
    }
    QCOMPARE(f.Label4->text(), QStringLiteral("5"));
    QCOMPARE(f.Label5->text(), QStringLiteral("5"));
    QCOMPARE(m_beeps, 5);
    // One more question, left by Escape, and a new round.
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    QVERIFY(!f.questionOpen());
    press(Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(m_state->hits() + m_state->misses(), 0);
}

void TestWindow::helpAboutQuit_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("key");  // 0: from the plate's context menu only
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ayuda by F1") << "Ayuda" << int(Qt::Key_F1) << 0;
    QTest::newRow("Acerca de Merlado") << "Acerca de Merlado" << 0 << 0;
    QTest::newRow("Salir by Ctrl+Q") << "Salir" << int(Qt::Key_Q) << int(Qt::ControlModifier);
}

void TestWindow::helpAboutQuit()
{
    QFETCH(QString, entry);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QVERIFY(start());
    TForm1 &f = *form();
    QCOMPARE(f.PaintBox1->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction *action = nullptr;
    // Finds the plate's context-menu action with that text.
    for (QAction *a : f.PaintBox1->actions())
        if (a->text() == entry) action = a;
    QVERIFY(action);
    if (key) {
        // The entry's key must be the one the data names before it is pressed.
        QCOMPARE(action->shortcut(), QKeySequence(key | modifiers));
        QTest::keyClick(&f, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
        action->trigger();
    }
    settle();
    // Quitting hides the window; nothing else is checked.
    if (entry == QLatin1String("Salir")) {
        QVERIFY(!f.isVisible());
        return;
    }
    QVERIFY(f.isVisible());
    QWidget *box = nullptr;
    // The box is found among visible top-level windows as one other than the main window whose
    // title contains "Merlado".
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != &f && w->isVisible() && w->windowTitle().contains(QStringLiteral("Merlado"))) box = w;
    QVERIFY(box);
    QString text;
    // The text is taken from a text browser inside the box, or from the box itself when it is a
    // message box.
    if (auto *browser = box->findChild<QTextBrowser *>()) text = browser->toPlainText();
    if (auto *message = qobject_cast<QMessageBox *>(box)) text = message->text();
    if (entry == QLatin1String("Ayuda")) {
        // Which row is which, the quiz with its keys, saving and printing.
        for (const char *needed : {"derecha elige el primer plano", "izquierda el segundo", "Escape",
                                   "Ctrl+R", "cifras 1 a 9", "merlado-export", "Ctrl+S", "Ctrl+C", "Ctrl+P"})
            QVERIFY2(text.contains(QString::fromUtf8(needed)), needed);
    } else {
        QVERIFY2(text.contains(QStringLiteral("Merlado 1.")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("GPL-3.0-or-later")));
    }
    box->close();
}

void TestWindow::saveCopyPrint()
{
    QVERIFY(start());
    TForm1 &f = *form();
    click(f.OBL);
    click(f.PROYVq);
    QCOMPARE(m_state->pairCode(), 13);
    // The context menu's entries, with their keys, before help, about and quit.
    QStringList entries;
    for (QAction *a : f.PaintBox1->actions()) entries << a->text();
    // The first three entries, in order, ahead of the other entries.
    QCOMPARE(entries.mid(0, 3), (QStringList{"Guardar lámina…", "Copiar", "Imprimir…"}));
    const QList<QKeySequence> keys = {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_C),
                                      QKeySequence(Qt::CTRL | Qt::Key_P)};
    for (int i = 0; i < 3; ++i) QCOMPARE(f.plateActions()[i]->shortcut(), keys[i]);

    // Saved as SVG: the plate's own texts, as text.
    delgraph::RecordingCanvas recording;
    // Records the plate's drawing as operations, so that its texts can be listed without
    // rendering.
    plateprint::DrawPlatePicture(&recording, m_state->pairCode());
    QStringList texts;
    for (const delgraph::DrawOp &op : recording.ops)
        if (op.kind == delgraph::DrawOp::Text) texts << op.text;
    // More than three texts, so the search in the SVG has something real to find.
    QVERIFY(texts.size() > 3);
    QString error;
    const QString svg = m_dir->filePath("lamina.svg");
    QVERIFY2(plateoutput::SavePlate(plateprint::CodePlate(m_state->pairCode()), svg, plateprint::ExportFormat::Svg, &error),
             qPrintable(error));
    QFile saved(svg);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    // HTML-escaped before searching, since SVG writes <, > and & in text as entities.
    for (const QString &text : texts)
        QVERIFY2(content.contains(text.toHtmlEscaped().toUtf8()), qPrintable(text));
    // A path in a folder that does not exist must fail and fill in error.
    QVERIFY(!plateoutput::SavePlate(plateprint::CodePlate(m_state->pairCode()), m_dir->filePath("no/such/folder/x.png"),
                                    plateprint::ExportFormat::Png, &error));
    QVERIFY(!error.isEmpty());

    // Copiar: the paint box's image on the clipboard.
    QGuiApplication::clipboard()->clear();
    // The clipboard was cleared first, so an image left by an earlier copy cannot pass.
    f.plateActions()[1]->trigger();
    settle();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), f.paintBoxImage());

    // Printed on a PDF printer: one page, in the paper look.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir->filePath("impresa.pdf"));
    QVERIFY2(plateoutput::PrintPlate(&printer, plateprint::CodePlate(m_state->pairCode()), plateprint::PlateStyle::Print, &error),
             qPrintable(error));
    QFile printed(printer.outputFileName());
    QVERIFY(printed.open(QIODevice::ReadOnly));
    const QByteArray pdf = printed.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    // "/Type /Page" followed by anything but "s", so the "/Pages" tree node is not counted:
    // exactly one page object.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    QCOMPARE(QString::fromLatin1(pdf).count(page), 1);
}

void TestWindow::noSaveCopyPrintDuringAQuestion()
{
    QVERIFY(start());
    TForm1 &f = *form();
    // While browsing, save, copy and print are available.
    for (QAction *a : f.plateActions()) QVERIFY(a->isEnabled());
    click(f.TEST);
    QVERIFY(f.questionOpen());
    for (QAction *a : f.plateActions()) QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    QGuiApplication::clipboard()->clear();
    // Triggering a disabled action does nothing, so the cleared clipboard stays empty.
    for (QAction *a : f.plateActions()) a->trigger();
    settle();
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
    // Closing the question enables the three actions again.
    f.dismissQuestion();
    for (QAction *a : f.plateActions()) QVERIFY(a->isEnabled());
}

// QTEST_MAIN makes the application object and runs every private slot of TestWindow in order.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
