// The translations: every .ts file complete and in step with the sources, the window, Qt's own
// buttons and the quiz sheet in each language, Spanish exactly as before, and faces that hold
// every character a translation writes.
#include <sys/stat.h>

#include <QAccessible>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>
#include <tuple>

#include "app/tform1.h"
#include "cli/toolio.h"
#include "delgraph/fonts.h"
#include "i18n/language.h"
#include "plates/catalogue.h"
#include "plates/model.h"
#include "plates/platebuild.h"
#include "plates/startup.h"

namespace {

// One message of a .ts file, as read from Qt Linguist's XML: the context is the text of the last
// <name> element seen before it, and the state is the type attribute of its <translation>.
struct Message {
    // An empty state, with a non-empty translation, is what untranslated() counts as finished; any
    // type such as unfinished or vanished counts against the file.
    QString context, source, translation, state;  // state: the translation's type, if any
};

// The messages of a .ts file; false, with the reason, when it cannot be read.
bool readMessages(const QString &path, QList<Message> *messages, QString *problem)
{
    // On a file that cannot be opened, messages is left untouched and the problem names the path
    // followed by Qt's error text.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    // Only start elements matter. Text is taken whole by readElementText, which also moves the
    // reader past the element's end.
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // Any <name> element sets the context, so each message takes the name of the context
        // element that encloses it.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Each <message> starts afresh with the current context. A message without a
            // <translation> element is never appended.
            message = {context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.state = xml.attributes().value(QLatin1String("type")).toString();
            // Plural messages hold their forms in child elements. IncludeChildElements joins their
            // texts instead of raising the default unexpected-element error, so a numerus message
            // counts as empty only when every form is empty.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages->append(message);
        }
    }
    // Messages read before an XML error stay in the list; the problem is set only when there was
    // an error, and the result is false exactly then.
    if (xml.hasError()) *problem = path + QStringLiteral(": ") + xml.errorString();
    return !xml.hasError();
}

// The messages that a classroom would see untranslated, one line each.
QStringList untranslated(const QList<Message> &messages)
{
    // A message is listed when its translation is empty or when it has any type. For example, a
    // message in context TForm1 of type unfinished gives "TForm1 [unfinished] " followed by at
    // most the first 60 characters of its source.
    QStringList lines;
    for (const Message &m : messages)
        if (m.translation.isEmpty() || !m.state.isEmpty())
            lines << QStringLiteral("%1 [%2] %3")
                         .arg(m.context, m.state.isEmpty() ? QStringLiteral("empty") : m.state,
                              m.source.left(60));
    return lines;
}

// What a screen reader reads of a control.
QString readAloud(QWidget *w, QAccessible::Text which)
{
    // With no accessible interface the result is an empty string, so a comparison fails on the
    // text instead of dereferencing null.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(which) : QString();
}

// Gives every text a mark of its own, so that a text shown without going through translation
// stands out while the files still lack translations of it.
class MarkingTranslator : public QTranslator {
public:
    // Not empty, so QCoreApplication consults it. Installed last, it is searched before the
    // language files and answers every text, whatever its context, disambiguation or count.
    bool isEmpty() const override { return false; }
    // For example, "Fallos: %1" comes back as "[Fallos: %1]", and after arg(0) reads "[Fallos:
    // 0]". The leading bracket is what the marked checks look for.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
};

// The texts of the window are looked up in the TForm1 context, under whichever translators are
// installed at the time of the call.
QString windowText(const char *source)
{
    return QCoreApplication::translate("TForm1", source);
}

// Whether a label's text, as the label lays it out at its width, fits the label's place.
bool fitsItsPlace(const QLabel &label)
{
    // Three conditions must all hold: the label's height for its own width does not exceed its
    // height, and the text's bounding rectangle, laid out with the label's alignment and wrapping,
    // fits the contents rectangle both across and down.
    const QSize room = label.contentsRect().size();
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    // boundingRect can come out wider than the given rectangle when one word is wider than it and
    // cannot be broken, which is how an unbreakable word is caught.
    const QRect needed = label.fontMetrics().boundingRect(QRect(QPoint(), room), flags, label.text());
    return label.heightForWidth(label.width()) <= label.height() && needed.width() <= room.width() &&
           needed.height() <= room.height();
}

// A label in the step text's look at `zoom` times the window's size, not in any window.
void stepLabelAtZoom(const QLabel &step, qreal zoom, QLabel *label)
{
    // Size and font pixel size are both scaled. A 13-pixel font at 1.5 becomes qRound(19.5) = 20
    // pixels, so the step font is taken to be sized in pixels. Palette and wrapping are not
    // copied; callers set them where they matter.
    label->setGeometry(QRect(QPoint(), step.size() * zoom));
    label->setAlignment(step.alignment());
    QFont font = step.font();
    font.setPixelSize(qRound(font.pixelSize() * zoom));
    label->setFont(font);
}

// For example, root "/src" and code "ca" give "/src/translations/merlado_ca.ts".
QString tsFile(const QString &root, const QString &code)
{
    return root + QStringLiteral("/translations/merlado_") + code + QStringLiteral(".ts");
}

// Runs a program to its end; its standard output, or a null array when it failed.
QByteArray run(const QString &program, const QStringList &args, int *exitCode = nullptr,
               QByteArray *errors = nullptr)
{
    // Waits up to 120 seconds. A program that does not start or does not finish in that time gives
    // a null array and leaves exitCode and errors as the caller set them, which is why callers
    // start exitCode at -1.
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(120000)) return {};
    if (exitCode) *exitCode = process.exitCode();
    if (errors) *errors = process.readAllStandardError();
    return process.readAllStandardOutput();
}

}  // namespace

// The tests share one temporary working folder for the whole run and one window that each test
// builds after setting its language. cleanup destroys that window and sets Spanish back, so every
// test starts from Spanish.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void translationsComplete_data();
    void translationsComplete();
    void noTextMissingFromTheFiles();

    void languageOfTheLocale_data();
    void languageOfTheLocale();

    void windowInEachLanguage_data();
    void windowInEachLanguage();
    void windowAccessibleTexts_data();
    void windowAccessibleTexts();
    void spanishWindowAsBefore();
    void stepTextsFit_data();
    void stepTextsFit();
    void longStepTextFits_data();
    void longStepTextFits();
    void spanishStepTextAsBefore();

    void quizSheetInEachLanguage_data();
    void quizSheetInEachLanguage();
    void unknownLanguage_data();
    void unknownLanguage();
    void modelStaysSpanish();
    void catalogueFollowsTheLanguage();
    void toolMessagesTranslated_data();
    void toolMessagesTranslated();

    void plateTextsFit_data();
    void plateTextsFit();
    void facesHoldEveryCharacter_data();
    void facesHoldEveryCharacter();

private:
    // Lives for the whole run. It holds the palette copy and the exported PDFs, and is the current
    // folder from initTestCase on.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Built by each test after its language is set, so the constructor's texts are in that
    // language.
    std::unique_ptr<TForm1> m_form;
    // The folder the run started in, saved before initTestCase moves into the temporary one.
    QString m_startDir;
};

void TestLanguages::initTestCase()
{
    // Done before any window or raw font is made, so every test measures with the same faces.
    delgraph::InstallFontSubstitutes();
    m_startDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The palette is copied under the name plates::kPaletteFile before the working folder changes,
    // so the window and the tools started from here run beside that copy.
    QVERIFY(QFile::copy(QStringLiteral(MERLADO_PALETTE), m_dir->filePath(plates::kPaletteFile)));
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestLanguages::cleanup()
{
    // The window goes before the language changes back, so no window built in one language
    // outlives the switch to Spanish.
    m_form.reset();
    QVERIFY(i18n::SetLanguage(QStringLiteral("es")));
}

void TestLanguages::translationsComplete_data()
{
    QTest::addColumn<QString>("code");
    // One row per language after the first in the list, named by its code.
    for (const QString &code : i18n::Languages().mid(1)) QTest::newRow(qPrintable(code)) << code;
}

void TestLanguages::translationsComplete()
{
    QFETCH(QString, code);
    QList<Message> messages;
    QString problem;
    QVERIFY2(readMessages(tsFile(QStringLiteral(MERLADO_SOURCE_DIR), code), &messages, &problem),
             qPrintable(problem));
    // More than 100 messages, so that a file which reads but is nearly empty cannot pass the
    // completeness check by having nothing to be incomplete.
    QVERIFY(messages.size() > 100);
    const QStringList missing = untranslated(messages);
    // On failure every untranslated message is listed, one per line.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TestLanguages::noTextMissingFromTheFiles()
{
    // lupdate on a copy, so that the files in the sources stay as they are: a text new in the
    // sources comes in unfinished, one gone from them stays as vanished.
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    const QString source = QStringLiteral(MERLADO_SOURCE_DIR);
    // These folders are copied whole, so that the script inside the copy finds the sources and the
    // .ts files at the same places relative to itself.
    const QStringList folders = {QStringLiteral("app"),          QStringLiteral("cli"),
                                 QStringLiteral("delgraph"),     QStringLiteral("i18n"),
                                 QStringLiteral("plates"),       QStringLiteral("print"),
                                 QStringLiteral("tools"),        QStringLiteral("resources"),
                                 QStringLiteral("translations"), QStringLiteral("scripts")};
    int exitCode = -1;
    QByteArray errors;
    // + binds tighter than <<, so the arguments are "-r", each source folder, and then the copy's
    // path last as the destination.
    run(
        QStringLiteral("cp"),
        QStringList{QStringLiteral("-r")} +
                [&] {
                    QStringList paths;
                    for (const QString &folder : folders) paths << source + QLatin1Char('/') + folder;
                    return paths;
                }()
            << copy.path(),
        &exitCode, &errors);
    // A cp that timed out or never started leaves exitCode at -1 and fails here, as does a
    // non-zero exit.
    QVERIFY2(exitCode == 0, errors.constData());
    // The update script runs from inside the copy with --check and the lupdate given at build
    // time. Its exit code must be 0, and it rewrites only the copy's .ts files.
    run(QStringLiteral("bash"),
        {copy.filePath(QStringLiteral("scripts/update-translations.sh")), QStringLiteral("--check"),
         QStringLiteral(MERLADO_LUPDATE)},
        &exitCode, &errors);
    QVERIFY2(exitCode == 0, errors.constData());
    // The copy's files are read back: any text the script brought in unfinished, or left as
    // vanished, shows up in untranslated().
    for (const QString &code : i18n::Languages().mid(1)) {
        QList<Message> messages;
        QString problem;
        QVERIFY2(readMessages(tsFile(copy.path(), code), &messages, &problem), qPrintable(problem));
        const QStringList missing = untranslated(messages);
        QVERIFY2(missing.isEmpty(), qPrintable(code + QLatin1Char('\n') + missing.join(QLatin1Char('\n'))));
    }
}

void TestLanguages::languageOfTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code");
    // Locales with no translation of their own, such as C, Basque and German, fall back to "es".
    // Portuguese of Brazil shares "pt" with Portugal.
    QTest::newRow("C") << QLocale::c() << "es";
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "es";
    QTest::newRow("Catalan") << QLocale(QLocale::Catalan, QLocale::Spain) << "ca";
    QTest::newRow("Galician") << QLocale(QLocale::Galician, QLocale::Spain) << "gl";
    QTest::newRow("Portuguese of Portugal") << QLocale(QLocale::Portuguese, QLocale::Portugal) << "pt";
    QTest::newRow("Portuguese of Brazil") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pt";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en";
    QTest::newRow("Basque: not yet") << QLocale(QLocale::Basque, QLocale::Spain) << "es";
    QTest::newRow("German: none") << QLocale(QLocale::German, QLocale::Germany) << "es";
}

void TestLanguages::languageOfTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, code);
    // LanguageFor is pure: each locale maps to the one code in its row.
    QCOMPARE(i18n::LanguageFor(locale), code);
}

void TestLanguages::windowInEachLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("questionStart");
    QTest::addColumn<QString>("lastItem");
    QTest::addColumn<QString>("closeButton");  // Qt's own, from Qt's translations
    // Each row holds the start of the question as read aloud, the tenth answer item and Qt's Close
    // button text. The es row keeps the missing accents and the two trailing spaces of "10.NO HAY
    // INTERSECCION  ", because it is compared exactly.
    QTest::newRow("ca") << "ca"
                        << "QUINA INTERSECCIÓ DONA UN PLA "
                        << "10. NO HI HA INTERSECCIÓ"
                        << "Tanca";
    QTest::newRow("gl") << "gl"
                        << "QUE INTERSECCIÓN DÁ UN PLANO "
                        << "10. NON HAI INTERSECCIÓN"
                        << "Cerrar";
    QTest::newRow("pt") << "pt"
                        << "QUE INTERSEÇÃO DÁ UM PLANO "
                        << "10. NÃO HÁ INTERSEÇÃO"
                        << "Fechar";
    QTest::newRow("en") << "en"
                        << "WHAT IS THE INTERSECTION OF TWO PLANES, ONE "
                        << "10. NO INTERSECTION"
                        << "Close";
    QTest::newRow("es") << "es"
                        << "¿QUE INTERSECCION DA UN PLANO "
                        << "10.NO HAY INTERSECCION  "
                        << "Cerrar";
}

void TestLanguages::windowInEachLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, questionStart);
    QFETCH(QString, lastItem);
    QFETCH(QString, closeButton);
    // The language is set before the window is built, since the window takes its texts when it is
    // made.
    QVERIFY(i18n::SetLanguage(code));
    m_form = std::make_unique<TForm1>();
    TForm1 &f = *m_form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Clicking TEST asks a question in Label3 and shows the answer list, which must then be
    // visible.
    QTest::mouseClick(f.TEST, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(f.Respuesta->isVisible());

    // As a screen reader reads them.
    QAccessibleInterface *question = QAccessible::queryAccessibleInterface(f.Label3);
    QVERIFY(question);
    const QString asked = question->text(QAccessible::Name);
    QVERIFY2(asked.startsWith(questionStart), qPrintable(asked));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(f.Respuesta);
    QVERIFY(list);
    QStringList items;
    // Each child of the list's interface is one item. There must be kClassCount of them, each
    // starting with its number and a dot, such as "10." for the last one, which Spanish "10.NO"
    // also satisfies.
    for (int i = 0; i < list->childCount(); ++i) items << list->child(i)->text(QAccessible::Name);
    QCOMPARE(items.size(), plates::kClassCount);
    QCOMPARE(items.last(), lastItem);
    for (int i = 0; i < items.size(); ++i)
        QVERIFY2(items[i].startsWith(QString::number(i + 1) + QLatin1Char('.')), qPrintable(items[i]));

    // No question or item is cut off: each fits its label or the list's width.
    const QFontMetrics questionMetrics(f.Label3->font());
    // Every pair of kinds from 1 to kKindCount is measured, not only the one asked, with Label3's
    // font and rectangle, centred and wrapped as the question is shown.
    for (int a = 1; a <= plates::kKindCount; ++a)
        for (int b = 1; b <= plates::kKindCount; ++b) {
            const QString text = plates::QuestionText(a, b);
            const QRect needed =
                questionMetrics.boundingRect(f.Label3->rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
            QVERIFY2(needed.width() <= f.Label3->width() && needed.height() <= f.Label3->height(),
                     qPrintable(text));
        }
    const QFontMetrics itemMetrics(f.Respuesta->font());
    // Items are trimmed before measuring, so the trailing spaces of the Spanish items do not count
    // against the viewport's width.
    for (const QString &item : std::as_const(items))
        QVERIFY2(itemMetrics.horizontalAdvance(item.trimmed()) <= f.Respuesta->viewport()->width(),
                 qPrintable(item));

    // Qt's standard buttons follow the same language.
    QDialogButtonBox buttons(QDialogButtonBox::Close);
    // The Close text must come from Qt's own translations in the same language, "Cerrar" for both
    // es and gl.
    QCOMPARE(buttons.button(QDialogButtonBox::Close)->text(), closeButton);
}

void TestLanguages::windowAccessibleTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("marked");
    // One unmarked row per language, plus a Spanish row in which every text passes through
    // MarkingTranslator.
    for (const QString &code : i18n::Languages()) QTest::newRow(qPrintable(code)) << code << false;
    QTest::newRow("every text marked") << "es" << true;
}

// Each text is what the language's file gives for the Spanish source (the source itself where
// the file has no translation yet), and in Spanish exactly what it always was.
void TestLanguages::windowAccessibleTexts()
{
    QFETCH(QString, code);
    QFETCH(bool, marked);
    // Only unmarked Spanish expects the literal Spanish texts. Every other row expects windowText
    // of the source, which under marking becomes, for example, "[Primer plano: %1]" with the
    // kind's name filled in.
    const bool spanish = code == QLatin1String("es") && !marked;
    QVERIFY(i18n::SetLanguage(code));
    MarkingTranslator marking;
    // The marking translator is installed before the window is built, so the constructor's texts
    // are marked too. Its destructor removes it at the end of the test.
    if (marked) QCoreApplication::installTranslator(&marking);
    m_form = std::make_unique<TForm1>();
    TForm1 &f = *m_form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Under marking the window's state still reports the language that was set, "es".
    QCOMPARE(f.state()->language(), code);

    // Kinds run from 1, so kind k is button k - 1 of each row.
    for (int kind = 1; kind <= plates::kKindCount; ++kind) {
        const QString name = plates::KindName(kind);
        QCOMPARE(
            readAloud(f.firstRow()[kind - 1], QAccessible::Name),
            spanish ? QStringLiteral("Primer plano: ") + name : windowText("Primer plano: %1").arg(name));
        QCOMPARE(
            readAloud(f.secondRow()[kind - 1], QAccessible::Name),
            spanish ? QStringLiteral("Segundo plano: ") + name : windowText("Segundo plano: %1").arg(name));
        QCOMPARE(f.firstRow()[kind - 1]->toolTip(),
                 spanish ? QStringLiteral("Primer plano (fila de la derecha): ") + name
                         : windowText("Primer plano (fila de la derecha): %1").arg(name));
    }
    // "ninguno" is translated on its own and substituted into the translated label, so both pieces
    // must go through translation.
    QCOMPARE(readAloud(f.Label1, QAccessible::Name),
             spanish ? QStringLiteral("Primer plano elegido: ninguno")
                     : windowText("Primer plano elegido: %1").arg(windowText("ninguno")));
    QCOMPARE(readAloud(f.PaintBox1, QAccessible::Description),
             spanish ? QStringLiteral("Sin lámina: elige un plano en cada fila de botones.")
                     : windowText("Sin lámina: elige un plano en cada fila de botones."));

    // An answer, so that the counters are not both at zero.
    QTest::mouseClick(f.TEST, Qt::LeftButton);
    QTest::keyClick(f.Respuesta, Qt::Key_1);
    QCOMPARE(f.state()->hits() + f.state()->misses(), 1);
    // Each tuple holds a widget, its source text, its Spanish prefix and the count it shows. A
    // counter's caption label and its value widget must both read aloud the whole "Aciertos: 1" or
    // "Fallos: 0".
    const QList<std::tuple<QWidget *, const char *, QString, int>> counters = {
        {f.Label4, "Aciertos: %1", QStringLiteral("Aciertos: "), f.state()->hits()},
        {f.aciertos_, "Aciertos: %1", QStringLiteral("Aciertos: "), f.state()->hits()},
        {f.Label5, "Fallos: %1", QStringLiteral("Fallos: "), f.state()->misses()},
        {f.FALLOS_, "Fallos: %1", QStringLiteral("Fallos: "), f.state()->misses()},
    };
    for (const auto &[counter, source, before, count] : counters)
        QCOMPARE(readAloud(counter, QAccessible::Name),
                 spanish ? before + QString::number(count) : windowText(source).arg(count));

    // The plate of an oblique and a frontal plane, told with its caption, line and definition.
    QTest::mouseClick(f.OBL, Qt::LeftButton);
    QTest::mouseClick(f.FROq, Qt::LeftButton);
    QCOMPARE(f.state()->pairCode(), 16);
    // Plate 16 is dereferenced directly, so it must be in the catalogue.
    const plates::PlateEntry &plate = *plates::FindPlate(16);
    const QString caption = f.drawing().captionLines().join(QLatin1Char(' ')).simplified();
    QVERIFY(!caption.isEmpty() && !plate.definition().isEmpty());
    // Spanish uses one format string. Other languages join four separately translated pieces with
    // ". " and end with a dot, which gives the same shape: "Title. Rótulo: caption. Recta
    // intersección: name. Definición: definition."
    const QString told = spanish ? QStringLiteral("%1. Rótulo: %2. Recta intersección: %3. Definición: %4.")
                                       .arg(plates::PairTitle(16), caption, plate.name(), plate.definition())
                                 : QStringList{plates::PairTitle(16), windowText("Rótulo: %1").arg(caption),
                                               windowText("Recta intersección: %1").arg(plate.name()),
                                               windowText("Definición: %1").arg(plate.definition())}
                                           .join(QStringLiteral(". ")) +
                                       QLatin1Char('.');
    QCOMPARE(readAloud(f.PaintBox1, QAccessible::Description), told);

    // Nothing the window tells a screen reader or shows in a tooltip escapes translation.
    if (marked)
        for (QWidget *w : f.findChildren<QWidget *>())
            for (const QString &text : {w->accessibleName(), w->accessibleDescription(), w->toolTip()})
                QVERIFY2(text.isEmpty() || text.startsWith(QLatin1Char('[')),
                         qPrintable(w->objectName() + QStringLiteral(": ") + text));

    // The splash's lines are not wrapped: each fits the memo's width.
    const QFontMetrics memo(f.Memo1->font());
    // The room is the viewport's width less the document margin on both sides. Each splash line
    // must fit in it whole, since the memo is not meant to wrap it.
    const qreal room = f.Memo1->viewport()->width() - 2 * f.Memo1->document()->documentMargin();
    for (const QString &line : SplashLines())
        QVERIFY2(memo.horizontalAdvance(line) <= room, qPrintable(line));
}

void TestLanguages::spanishWindowAsBefore()
{
    // The window with no translator at all, as it always was, and under a Spanish locale.
    auto grab = [] {
        TForm1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) return QImage();
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        return form.grab().toImage();
    };
    const QImage untranslated = grab();
    QVERIFY(!untranslated.isNull());
    // The language chosen for a Spanish locale must paint a window identical, pixel for pixel, to
    // the first grab.
    QVERIFY(i18n::SetLanguage(i18n::LanguageFor(QLocale(QLocale::Spanish, QLocale::Spain))));
    QCOMPARE(grab(), untranslated);
    // And a translation does change it: the comparison sees the window's texts.
    QVERIFY(i18n::SetLanguage(QStringLiteral("en")));
    // The English window must differ, which shows that the comparison is sensitive to the window's
    // texts.
    QVERIFY(grab() != untranslated);
}

// The catalogue is made once: an entry found in one language names its line in whichever
// language is set when it is read, and a change of language makes nothing again.
void TestLanguages::catalogueFollowsTheLanguage()
{
    // The entry's address and the list's address are kept, and must stay the same across every
    // change of language.
    const plates::PlateEntry *entry = plates::FindPlate(11);
    QVERIFY(entry);
    const QList<plates::PlateEntry> *all = &plates::AllPlates();
    const QString spanish = entry->name(), spanishDefinition = entry->definition();
    for (const QString &code : i18n::Languages()) {
        QVERIFY(i18n::SetLanguage(code));
        QCOMPARE(i18n::CurrentLanguage(), code);
        QCOMPARE(plates::FindPlate(11), entry);
        QCOMPARE(&plates::AllPlates(), all);
        // name() and definition() are looked up in the Catalogue context from the stored sources
        // each time they are read, so they follow the current language.
        QCOMPARE(entry->name(), QCoreApplication::translate("Catalogue", entry->nameSource));
        QCOMPARE(entry->definition(), QCoreApplication::translate("Catalogue", entry->definitionSource));
        // English is the one language checked to actually change the name, so a lookup that
        // returned the Spanish source everywhere would fail.
        if (code == QLatin1String("en")) QVERIFY(entry->name() != spanish);
    }
    QVERIFY(i18n::SetLanguage(QStringLiteral("es")));
    // Back in Spanish, the same entry gives exactly the texts it gave before any switch.
    QCOMPARE(entry->name(), spanish);
    QCOMPARE(entry->definition(), spanishDefinition);
}

void TestLanguages::stepTextsFit_data()
{
    QTest::addColumn<QString>("code");
    // One row per language, Spanish included.
    for (const QString &code : i18n::Languages()) QTest::newRow(qPrintable(code)) << code;
}

// Every step of every plate, in the window's step text, at the window's size and at twice it.
void TestLanguages::stepTextsFit()
{
    QFETCH(QString, code);
    QVERIFY(i18n::SetLanguage(code));
    m_form = std::make_unique<TForm1>();
    // A label at twice the window's step label, in no window, given its own doubled font as the
    // font to fit from.
    QLabel twice;
    stepLabelAtZoom(*m_form->stepLabel(), 2, &twice);
    for (const plates::PlateEntry &plate : plates::AllPlates()) {
        // Each plate is built from its catalogue code and copied. Steps are numbered from 1 to n,
        // as in "step k of n".
        const plates::PlateModel model = *plates::BuildCataloguePlate(plate.code);
        const int n = int(model.steps.size());
        for (int k = 1; k <= n; ++k) {
            const QString &sentence = model.steps[k - 1].text;
            // The window's label is fitted starting from the question's font, then checked against
            // its own place.
            TForm1::FitStepText(m_form->stepLabel(), m_form->Label3->font(), k, n, sentence);
            QVERIFY2(fitsItsPlace(*m_form->stepLabel()), qPrintable(sentence));
            TForm1::FitStepText(&twice, twice.font(), k, n, sentence);
            QVERIFY2(fitsItsPlace(twice), qPrintable(sentence));
        }
    }
}

void TestLanguages::longStepTextFits_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("smaller");  // whether the font has to be made smaller for it
    // The phrase is 50 characters, so repeated 10 times it gives 500. A length of 200 cuts at the
    // end of the fourth repetition and 300 at the end of the sixth, and trimmed() drops the final
    // space, leaving 199 and 299 characters.
    const QString words = QStringLiteral("dibuja la traza horizontal del plano por el punto ");
    auto sentence = [&words](int length) { return QString(words.repeated(10)).left(length).trimmed(); };
    QTest::newRow("200 characters: run on after the heading") << 1.0 << sentence(200) << false;
    QTest::newRow("300 characters") << 1.0 << sentence(300) << true;
    QTest::newRow("300 characters, 150 %") << 1.5 << sentence(300) << true;
    QTest::newRow("300 characters, 200 %") << 2.0 << sentence(300) << true;
    // "proyección" followed by 110 letters a makes one 120-character word with no place to break,
    // so only a smaller font can make it fit.
    QTest::newRow("one word wider than the label")
        << 1.0 << QStringLiteral("proyección") + QString(110, QLatin1Char('a')) << true;
}

void TestLanguages::longStepTextFits()
{
    QFETCH(qreal, zoom);
    QFETCH(QString, sentence);
    QFETCH(bool, smaller);
    // The window is built only to read the step label's size and font.
    m_form = std::make_unique<TForm1>();
    QLabel label;
    stepLabelAtZoom(*m_form->stepLabel(), zoom, &label);
    const QFont font = label.font();
    // Step 3 of 7 only supplies a heading. What is checked is that the sentence fits and stays
    // whole.
    TForm1::FitStepText(&label, font, 3, 7, sentence);
    QVERIFY2(fitsItsPlace(label), qPrintable(label.text()));
    // Nothing of the sentence is left out, and the font is made smaller only as far as it must be.
    QVERIFY(label.text().contains(sentence));
    QCOMPARE(label.font().pixelSize() < font.pixelSize(), smaller);
    // When the font shrank, one pixel more, on a wrapped label of the same size with the same
    // text, must no longer fit. This shows the chosen size is the largest that fits, at least
    // against the next pixel up.
    if (smaller) {
        QLabel larger;
        stepLabelAtZoom(label, 1, &larger);
        QFont one = label.font();
        one.setPixelSize(one.pixelSize() + 1);
        larger.setFont(one);
        larger.setWordWrap(true);
        larger.setText(label.text());
        QVERIFY(!fitsItsPlace(larger));
    }
}

// The step text of every Spanish step paints as the heading over the sentence always did: one
// line each, unwrapped, in the question's font.
void TestLanguages::spanishStepTextAsBefore()
{
    m_form = std::make_unique<TForm1>();
    const QLabel &step = *m_form->stepLabel();
    // Counts the steps compared over both zooms.
    int asBefore = 0;
    for (const qreal zoom : {1.0, 2.0}) {
        QLabel fitted, before;
        for (QLabel *label : {&fitted, &before}) {
            stepLabelAtZoom(step, zoom, label);
            // Both labels take the question's palette, so the pixel comparison differs only where
            // layout or text differs.
            label->setPalette(m_form->Label3->palette());
        }
        for (const plates::PlateEntry &plate : plates::AllPlates()) {
            const plates::PlateModel model = *plates::BuildCataloguePlate(plate.code);
            const int n = int(model.steps.size());
            for (int k = 1; k <= n; ++k) {
                // The old painting: heading and sentence on two lines, for example "Paso 2 de 5"
                // over the step's sentence, unwrapped.
                const QString text =
                    QStringLiteral("Paso %1 de %2\n%3").arg(k).arg(n).arg(model.steps[k - 1].text);
                // A sentence longer than its line wraps or runs on after the heading, as
                // stepTextsFit holds; one that fits stands exactly as it always did.
                if (before.fontMetrics().horizontalAdvance(model.steps[k - 1].text) >
                    before.contentsRect().width() - 2 * before.margin())
                    continue;
                // Only sentences that fit one line are compared. For them the fitted label must
                // have the same text, no wrapping, and the same pixels.
                ++asBefore;
                before.setText(text);
                TForm1::FitStepText(&fitted, before.font(), k, n, model.steps[k - 1].text);
                QCOMPARE(fitted.text(), text);
                QVERIFY(!fitted.wordWrap());
                QCOMPARE(fitted.grab().toImage(), before.grab().toImage());
            }
        }
    }
    // More compared steps than there are plates, so that skipping long sentences cannot leave the
    // check almost empty.
    QVERIFY(asBefore > int(plates::AllPlates().size()));
}

void TestLanguages::quizSheetInEachLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected");
    // Each expected string must occur somewhere in the text pdftotext extracts. The Spanish row
    // keeps its unaccented question and "10.NO" spelling, and the gl row checks no question
    // heading.
    QTest::newRow("ca") << "ca"
                        << QStringList{"Test: intersecció de plans", "QUINA INTERSECCIÓ DONA UN PLA",
                                       "10. NO HI HA INTERSECCIÓ", "Solucions", "Pregunta 1:"};
    QTest::newRow("gl") << "gl"
                        << QStringList{"Test: intersección de planos", "QUE INTERSECCIÓN DÁ UN PLANO",
                                       "10. NON HAI INTERSECCIÓN", "Solucións"};
    QTest::newRow("pt") << "pt"
                        << QStringList{"Teste: interseção de planos", "QUE INTERSEÇÃO DÁ UM PLANO",
                                       "10. NÃO HÁ INTERSEÇÃO", "Soluções", "Pergunta 1:"};
    QTest::newRow("en") << "en"
                        << QStringList{"Quiz: intersection of planes", "WHAT IS THE INTERSECTION OF TWO",
                                       "10. NO INTERSECTION", "Answers", "Question 1:"};
    QTest::newRow("es") << "es"
                        << QStringList{"Test: intersección de planos", "¿QUE INTERSECCION DA UN PLANO",
                                       "10.NO HAY INTERSECCION", "Soluciones", "Pregunta 1:"};
}

void TestLanguages::quizSheetInEachLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    // One PDF per language in the temporary folder.
    const QString pdf = m_dir->filePath(code + QStringLiteral(".pdf"));
    int exitCode = -1;
    QByteArray errors;
    // The quiz is drawn with seed 7, so each language gets the same sheet. Standard output is kept
    // to check what the exporter reports.
    const QByteArray said =
        run(QStringLiteral(MERLADO_EXPORT),
            {QStringLiteral("--language"), code, QStringLiteral("quiz"), QStringLiteral("--seed"),
             QStringLiteral("7"), QStringLiteral("--output"), pdf},
            &exitCode, &errors);
    QVERIFY2(exitCode == 0, errors.constData());
    // "-" makes pdftotext write to standard output. If it cannot run, the text is empty and every
    // expected line fails.
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    for (const QString &line : expected) QVERIFY2(text.contains(line), qPrintable(line + "\n" + text));
    // What it says it wrote speaks the language too.
    QCOMPARE(QString::fromUtf8(said).contains(QStringLiteral("Hoja de test")), code == QLatin1String("es"));
}

void TestLanguages::unknownLanguage_data()
{
    QTest::addColumn<QString>("program");
    // The program and the exporter must both reject and accept languages in the same way.
    QTest::newRow("program") << MERLADO_PROGRAM;
    QTest::newRow("exporter") << MERLADO_EXPORT;
}

void TestLanguages::unknownLanguage()
{
    QFETCH(QString, program);
    // Basque, which has a locale but no translation, an unknown code and an empty code are each
    // refused with exit code 2. The Spanish message names the code between «», which is «» for the
    // empty one.
    for (const QString &code : {QStringLiteral("eu"), QStringLiteral("xx"), QStringLiteral("")}) {
        int exitCode = -1;
        QByteArray errors;
        run(program, {QStringLiteral("--language"), code, QStringLiteral("--help")}, &exitCode, &errors);
        QCOMPARE(exitCode, 2);
        QVERIFY2(QString::fromUtf8(errors).contains(QStringLiteral("idioma desconocido «%1»").arg(code)),
                 errors.constData());
    }
    // A known one is taken, and the help speaks it.
    int exitCode = -1;
    // A known language is accepted together with --help: exit code 0, and help that starts in
    // Catalan.
    const QString help = QString::fromUtf8(run(
        program, {QStringLiteral("--language"), QStringLiteral("ca"), QStringLiteral("--help")}, &exitCode));
    QCOMPARE(exitCode, 0);
    QVERIFY2(help.startsWith(QStringLiteral("ús:")), qPrintable(help));
    // A wrong option beside it is told of in that language too.
    QByteArray errors;
    // exitCode still holds 0 from the help run, so the 2 expected here must come from this run.
    // The unknown option is reported in English.
    run(program, {QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--colour")}, &exitCode,
        &errors);
    QCOMPARE(exitCode, 2);
    QVERIFY2(QString::fromUtf8(errors).contains(QStringLiteral("unknown option")), errors.constData());
}

void TestLanguages::modelStaysSpanish()
{
    // The model dump is the reference: it must contain "Plano P", and every other language must
    // give byte-identical output.
    const QByteArray spanish =
        run(QStringLiteral(MERLADO_EXPORT), {QStringLiteral("model"), QStringLiteral("all")});
    QVERIFY(spanish.contains("Plano P"));
    for (const QString &code : i18n::Languages().mid(1))
        QVERIFY2(run(QStringLiteral(MERLADO_EXPORT),
                     {QStringLiteral("--language"), code, QStringLiteral("model"), QStringLiteral("all")}) ==
                     spanish,
                 qPrintable(code));
}

void TestLanguages::plateTextsFit_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : i18n::Languages()) QTest::newRow(qPrintable(code)) << code;
}

// The title over the plate and the line's name and definition under it are shown whole for every
// plate, each within its label.
void TestLanguages::plateTextsFit()
{
    QFETCH(QString, code);
    QVERIFY(i18n::SetLanguage(code));
    m_form = std::make_unique<TForm1>();
    TForm1 &f = *m_form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QStringList cut;
    // Problems are collected rather than failing at the first, so one run lists every cut label,
    // for example "NOMRECTA_ «text» needs 320×16, has 300×16".
    const auto fits = [&](QLabel *label) {
        const QRect needed = label->fontMetrics().boundingRect(
            label->contentsRect(), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
            label->text());
        // A one-line label is as high as its font's line has always been in Spanish: only its
        // width can cut a text off.
        const bool tooHigh = label->wordWrap() && needed.height() > label->contentsRect().height();
        // Width is always checked; height only for wrapping labels, as the comment above explains.
        if (needed.width() > label->contentsRect().width() || tooHigh)
            cut << QStringLiteral("%1 «%2» needs %3×%4, has %5×%6")
                       .arg(label->objectName(), label->text())
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(label->contentsRect().width())
                       .arg(label->contentsRect().height());
    };
    for (const plates::PlateEntry &entry : plates::AllPlates()) {
        // A plate code's tens digit picks the first row's button and its units digit the second
        // row's: code 16 clicks firstRow[0] and secondRow[5].
        QTest::mouseClick(f.firstRow()[entry.code / 10 - 1], Qt::LeftButton);
        QTest::mouseClick(f.secondRow()[entry.code % 10 - 1], Qt::LeftButton);
        QCoreApplication::processEvents();
        // The line's name must be the entry's, so each measurement is of the plate that was asked
        // for.
        QCOMPARE(f.NOMRECTA_->text(), entry.name());
        // Title, line name and definition are each measured for every plate.
        for (QLabel *label : {f.Label9, f.NOMRECTA_, f.DEFRECTA_}) fits(label);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestLanguages::toolMessagesTranslated_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QStringList>("marked");  // the pieces of the message, each translated
    // The marked pieces are what each piece of the message becomes under MarkingTranslator. Where
    // a path or option is filled in between pieces, the pieces come out separate, as in "[no se
    // puede escribir " followed later by "[es una carpeta]".
    QTest::newRow("output is a folder")
        << "folder" << QStringList{"[no se puede escribir ", "[es una carpeta]"};
    QTest::newRow("output in a missing folder")
        << "missing" << QStringList{"[no se puede escribir ", "[la carpeta ", " no existe]"};
    QTest::newRow("unknown option") << "option" << QStringList{"[opción desconocida «--colour»]"};
    QTest::newRow("option given twice") << "twice" << QStringList{"[--output se ha dado más de una vez]"};
    // The tried paths are themselves a translated piece, so the bracket around «/a/pruebas.pal»
    // sits inside the outer message's bracket.
    QTest::newRow("palette nowhere") << "nowhere"
                                     << QStringList{
                                            "[No se encuentra la paleta pruebas.pal; se ha buscado en "
                                            "[«/a/pruebas.pal»].]",
                                            "[Merlado sigue con los colores por omisión.]"};
    QTest::newRow("palette a FIFO") << "fifo"
                                    << QStringList{
                                           "[«/a/pruebas.pal» es una tubería con nombre (FIFO), no un "
                                           "fichero de paleta.]",
                                           "[Merlado sigue con los colores por omisión.]"};
}

// The tools' file and argument messages speak the tool's language: every piece of them goes
// through translation.
void TestLanguages::toolMessagesTranslated()
{
    QFETCH(QString, what);
    QFETCH(QStringList, marked);
    // Installed only for this test; its destructor removes it again.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    QString message;
    // The palette cases fill a search that tried one path. Only the FIFO case records that path as
    // the file found; the error passed with it carries the errno and file type the message has to
    // describe.
    if (what == QLatin1String("nowhere") || what == QLatin1String("fifo")) {
        const bool fifo = what == QLatin1String("fifo");
        plates::PaletteSearch search;
        search.tried = {QStringLiteral("/a/pruebas.pal")};
        if (fifo) search.file = search.tried.first();
        message = plates::PaletteProblem(
            search, fifo ? delgraph::InOutError(5, QStringLiteral("File access denied"), EACCES, S_IFIFO)
                         : delgraph::InOutError(2, QStringLiteral("File not found"), ENOENT));
    } else if (what == QLatin1String("folder") || what == QLatin1String("missing")) {
        // "folder" writes onto the temporary folder itself, and "missing" writes into a folder
        // "no" that does not exist. Both writes must fail and fill the message.
        const QString path = what == QLatin1String("folder") ? m_dir->path() : m_dir->filePath("no/such.png");
        QVERIFY(!toolio::WriteOutput(QFile::encodeName(path), "bytes", &message));
    } else {
        // The parser knows only --output, with a value. "--colour" is unknown, and --output is
        // given twice.
        QCommandLineParser parser;
        parser.addOption(QCommandLineOption(QStringLiteral("output"), QString(), QStringLiteral("ruta")));
        const QStringList args = what == QLatin1String("option")
                                     ? QStringList{"tool", "--colour"}
                                     : QStringList{"tool", "--output", "a", "--output", "b"};
        const bool parsed = parser.parse(args);
        message = toolio::ParseProblem(parser, parsed, args);
    }
    // Every piece must appear, each in its own brackets, so that no part of the message bypassed
    // translation.
    for (const QString &piece : marked) QVERIFY2(message.contains(piece), qPrintable(message));
}

void TestLanguages::facesHoldEveryCharacter_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("face");
    // The window's texts and the sheets are in the stand-in of its classic face; Qt's dialogs
    // and the help in the application's face.
    const QStringList faces = {delgraph::FaceFor(QStringLiteral("MS Sans Serif")),
                               QFontInfo(QApplication::font()).family()};
    // One row per translated language and face, named like "ca in" followed by the face.
    for (const QString &code : i18n::Languages().mid(1))
        for (const QString &face : faces)
            QTest::addRow("%s in %s", qPrintable(code), qPrintable(face)) << code << face;
}

void TestLanguages::facesHoldEveryCharacter()
{
    QFETCH(QString, code);
    QFETCH(QString, face);
    QFont font(face);
    // Without merging, a character the face lacks would show as a box.
    font.setStyleStrategy(QFont::NoFontMerging);
    // The raw font must be valid and of the asked family, so a fallback family cannot answer for
    // the face.
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.familyName(), face);
    QList<Message> messages;
    QString problem;
    QVERIFY2(readMessages(tsFile(QStringLiteral(MERLADO_SOURCE_DIR), code), &messages, &problem),
             qPrintable(problem));
    QString lacking;
    for (const Message &m : std::as_const(messages))
        for (const char32_t ch : m.translation.toUcs4()) {
            const QString character = QString::fromUcs4(&ch, 1);
            if (!QChar::isSpace(ch) && !raw.supportsCharacter(ch) && !lacking.contains(character))
                lacking += character;
        }
    QVERIFY2(lacking.isEmpty(), qPrintable(lacking));
}

// QTEST_MAIN makes the application object before initTestCase, which the windows and font queries
// here require.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
