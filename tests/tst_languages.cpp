// The translations: every .ts file complete and in step with the sources, the window, Qt's own
// buttons and the quiz sheet in each language, Spanish exactly as before, and faces that hold
// every character a translation writes.
#include <QAccessible>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

#include "app/tform1.h"
#include "delgraph/fonts.h"
#include "i18n/language.h"
#include "plates/catalogue.h"
#include "plates/startup.h"

namespace {

struct Message {
    QString context, source, translation, state;  // state: the translation's type, if any
};

// The messages of a .ts file; false, with the reason, when it cannot be read.
bool readMessages(const QString &path, QList<Message> *messages, QString *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = {context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.state = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages->append(message);
        }
    }
    if (xml.hasError()) *problem = path + QStringLiteral(": ") + xml.errorString();
    return !xml.hasError();
}

// The messages that a classroom would see untranslated, one line each.
QStringList untranslated(const QList<Message> &messages)
{
    QStringList lines;
    for (const Message &m : messages)
        if (m.translation.isEmpty() || !m.state.isEmpty())
            lines << QStringLiteral("%1 [%2] %3")
                         .arg(m.context, m.state.isEmpty() ? QStringLiteral("empty") : m.state,
                              m.source.left(60));
    return lines;
}

QString tsFile(const QString &root, const QString &code)
{
    return root + QStringLiteral("/translations/merlado_") + code + QStringLiteral(".ts");
}

// Runs a program to its end; its standard output, or a null array when it failed.
QByteArray run(const QString &program, const QStringList &args, int *exitCode = nullptr,
               QByteArray *errors = nullptr)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(120000)) return {};
    if (exitCode) *exitCode = process.exitCode();
    if (errors) *errors = process.readAllStandardError();
    return process.readAllStandardOutput();
}

}  // namespace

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
    void spanishWindowAsBefore();

    void quizSheetInEachLanguage_data();
    void quizSheetInEachLanguage();
    void unknownLanguage_data();
    void unknownLanguage();
    void modelStaysSpanish();

    void plateTextsFit_data();
    void plateTextsFit();
    void facesHoldEveryCharacter_data();
    void facesHoldEveryCharacter();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TForm1> m_form;
    QString m_startDir;
};

void TestLanguages::initTestCase()
{
    delgraph::InstallFontSubstitutes();
    m_startDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QFile::copy(QStringLiteral(MERLADO_PALETTE), m_dir->filePath(plates::kPaletteFile)));
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestLanguages::cleanup()
{
    m_form.reset();
    QVERIFY(i18n::SetLanguage(QStringLiteral("es")));
}

void TestLanguages::translationsComplete_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : i18n::Languages().mid(1)) QTest::newRow(qPrintable(code)) << code;
}

void TestLanguages::translationsComplete()
{
    QFETCH(QString, code);
    QList<Message> messages;
    QString problem;
    QVERIFY2(readMessages(tsFile(QStringLiteral(MERLADO_SOURCE_DIR), code), &messages, &problem),
             qPrintable(problem));
    QVERIFY(messages.size() > 100);
    const QStringList missing = untranslated(messages);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TestLanguages::noTextMissingFromTheFiles()
{
    // lupdate on a copy, so that the files in the sources stay as they are: a text new in the
    // sources comes in unfinished, one gone from them stays as vanished.
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    const QString source = QStringLiteral(MERLADO_SOURCE_DIR);
    const QStringList folders = {
        QStringLiteral("app"),       QStringLiteral("delgraph"),     QStringLiteral("i18n"),
        QStringLiteral("plates"),    QStringLiteral("print"),        QStringLiteral("tools"),
        QStringLiteral("resources"), QStringLiteral("translations"), QStringLiteral("scripts")};
    int exitCode = -1;
    QByteArray errors;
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
    QVERIFY2(exitCode == 0, errors.constData());
    run(QStringLiteral("bash"),
        {copy.filePath(QStringLiteral("scripts/update-translations.sh")), QStringLiteral("--check"),
         QStringLiteral(MERLADO_LUPDATE)},
        &exitCode, &errors);
    QVERIFY2(exitCode == 0, errors.constData());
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
    QCOMPARE(i18n::LanguageFor(locale), code);
}

void TestLanguages::windowInEachLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("questionStart");
    QTest::addColumn<QString>("lastItem");
    QTest::addColumn<QString>("closeButton");  // Qt's own, from Qt's translations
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
    QVERIFY(i18n::SetLanguage(code));
    m_form = std::make_unique<TForm1>();
    TForm1 &f = *m_form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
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
    for (int i = 0; i < list->childCount(); ++i) items << list->child(i)->text(QAccessible::Name);
    QCOMPARE(items.size(), plates::kClassCount);
    QCOMPARE(items.last(), lastItem);
    for (int i = 0; i < items.size(); ++i)
        QVERIFY2(items[i].startsWith(QString::number(i + 1) + QLatin1Char('.')), qPrintable(items[i]));

    // No question or item is cut off: each fits its label or the list's width.
    const QFontMetrics questionMetrics(f.Label3->font());
    for (int a = 1; a <= plates::kKindCount; ++a)
        for (int b = 1; b <= plates::kKindCount; ++b) {
            const QString text = plates::QuestionText(a, b);
            const QRect needed =
                questionMetrics.boundingRect(f.Label3->rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
            QVERIFY2(needed.width() <= f.Label3->width() && needed.height() <= f.Label3->height(),
                     qPrintable(text));
        }
    const QFontMetrics itemMetrics(f.Respuesta->font());
    for (const QString &item : std::as_const(items))
        QVERIFY2(itemMetrics.horizontalAdvance(item.trimmed()) <= f.Respuesta->viewport()->width(),
                 qPrintable(item));

    // Qt's standard buttons follow the same language.
    QDialogButtonBox buttons(QDialogButtonBox::Close);
    QCOMPARE(buttons.button(QDialogButtonBox::Close)->text(), closeButton);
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
    QVERIFY(i18n::SetLanguage(i18n::LanguageFor(QLocale(QLocale::Spanish, QLocale::Spain))));
    QCOMPARE(grab(), untranslated);
    // And a translation does change it: the comparison sees the window's texts.
    QVERIFY(i18n::SetLanguage(QStringLiteral("en")));
    QVERIFY(grab() != untranslated);
}

void TestLanguages::quizSheetInEachLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected");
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
    const QString pdf = m_dir->filePath(code + QStringLiteral(".pdf"));
    int exitCode = -1;
    QByteArray errors;
    const QByteArray said =
        run(QStringLiteral(MERLADO_EXPORT),
            {QStringLiteral("--language"), code, QStringLiteral("quiz"), QStringLiteral("--seed"),
             QStringLiteral("7"), QStringLiteral("--output"), pdf},
            &exitCode, &errors);
    QVERIFY2(exitCode == 0, errors.constData());
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    for (const QString &line : expected) QVERIFY2(text.contains(line), qPrintable(line + "\n" + text));
    // What it says it wrote speaks the language too.
    QCOMPARE(QString::fromUtf8(said).contains(QStringLiteral("Hoja de test")), code == QLatin1String("es"));
}

void TestLanguages::unknownLanguage_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("program") << MERLADO_PROGRAM;
    QTest::newRow("exporter") << MERLADO_EXPORT;
}

void TestLanguages::unknownLanguage()
{
    QFETCH(QString, program);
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
    const QString help = QString::fromUtf8(run(
        program, {QStringLiteral("--language"), QStringLiteral("ca"), QStringLiteral("--help")}, &exitCode));
    QCOMPARE(exitCode, 0);
    QVERIFY2(help.startsWith(QStringLiteral("ús:")), qPrintable(help));
}

void TestLanguages::modelStaysSpanish()
{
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
    const auto fits = [&](QLabel *label) {
        const QRect needed = label->fontMetrics().boundingRect(
            label->contentsRect(), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
            label->text());
        // A one-line label is as high as its font's line has always been in Spanish: only its
        // width can cut a text off.
        const bool tooHigh = label->wordWrap() && needed.height() > label->contentsRect().height();
        if (needed.width() > label->contentsRect().width() || tooHigh)
            cut << QStringLiteral("%1 «%2» needs %3×%4, has %5×%6")
                       .arg(label->objectName(), label->text())
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(label->contentsRect().width())
                       .arg(label->contentsRect().height());
    };
    for (const plates::PlateEntry &entry : plates::AllPlates()) {
        QTest::mouseClick(f.firstRow()[entry.code / 10 - 1], Qt::LeftButton);
        QTest::mouseClick(f.secondRow()[entry.code % 10 - 1], Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(f.NOMRECTA_->text(), entry.name);
        for (QLabel *label : {f.Label9, f.NOMRECTA_, f.DEFRECTA_}) fits(label);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestLanguages::facesHoldEveryCharacter_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("face");
    // The window's texts and the sheets are in the stand-in of its classic face; Qt's dialogs
    // and the help in the application's face.
    const QStringList faces = {delgraph::FaceFor(QStringLiteral("MS Sans Serif")),
                               QFontInfo(QApplication::font()).family()};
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

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
