// merlado-export as a teacher uses it: every plate as PNG (the paint box's very pixels), SVG
// and PDF (vector, texts as text); each plate's steps as slides; the booklet of 36 pages, with
// the steps when asked; quiz sheets that come out the same for the same seed, with a key that
// matches the catalogue; and clear errors.
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <numeric>

#include "app/tform1.h"
#include "delgraph/fonts.h"
#include "delgraph/paintercanvas.h"
#include "plates/picture.h"
#include "delgraph/recordingcanvas.h"
#include "plates/catalogue.h"
#include "plates/model.h"
#include "plates/platebuild.h"
#include "plates/platefile.h"
#include "plates/startup.h"
#include "print/paperstyle.h"
#include "print/plateprint.h"
#include "tests/palettefolder.h"

namespace {

struct Run {
    int exitCode = -1;
    QString out, err;
};

// The text of a PDF's pages as pdftotext lays it out; empty if it cannot be read.
QString pdfText(const QString &file, int first = 0, int last = 0)
{
    // -layout keeps each row of the page on one line of text. -enc UTF-8 keeps the accented
    // letters that the checks search for.
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // pdftotext counts pages from 1. A value of 0 leaves the flag out, so the default 0, 0 reads
    // every page.
    if (first > 0) args << QStringLiteral("-f") << QString::number(first);
    if (last > 0) args << QStringLiteral("-l") << QString::number(last);
    QProcess p;
    // The trailing "-" makes pdftotext write to standard output instead of to a text file beside
    // the PDF.
    p.start(QStringLiteral("pdftotext"), args << file << QStringLiteral("-"));
    // A run that takes over 30 seconds, cannot start or exits non-zero gives an empty string. Each
    // contains() check on it then fails instead of the test stopping here.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdfinfo's "Key: value" lines.
QHash<QString, QString> pdfInfo(const QString &file)
{
    QProcess p;
    // This gets the same 30 second limit as pdfText. On failure the hash stays empty, so every
    // value() the tests ask for is an empty string.
    p.start(QStringLiteral("pdfinfo"), {file});
    QHash<QString, QString> info;
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return info;
    // Only the first colon splits a line, so a value that holds colons stays whole. For example,
    // "Page size: 469 x 319 pts" gives the key "Page size" and the value "469 x 319 pts".
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // colon > 0 skips lines with no colon and lines that begin with one.
        if (colon > 0) info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

// What one plate draws as text, read from a recording of its drawing.
QStringList drawnTexts(int code, QStringList *captionLines = nullptr)
{
    // The recording canvas keeps each draw call as a DrawOp instead of pixels, so the texts can be
    // read back in the order they were drawn.
    delgraph::RecordingCanvas canvas;
    // DrawPlatePicture returns the caption lines it chose along with drawing. They are passed on
    // only when the caller asks for them.
    const plateprint::PlateTexts texts = plateprint::DrawPlatePicture(&canvas, code);
    // Assigned, not appended: any list the caller held is replaced, including with an empty one.
    if (captionLines) *captionLines = texts.captionLines;
    QStringList drawn;
    // Only Text operations are kept; lines, paths and fills in the recording are skipped.
    for (const delgraph::DrawOp &op : canvas.ops)
        if (op.kind == delgraph::DrawOp::Text) drawn << op.text;
    return drawn;
}

// A PDF without its creation time, the one thing that differs between two runs.
QByteArray withoutCreationDate(QByteArray pdf)
{
    // Static, so the pattern is compiled once for all calls. It removes the whole "/CreationDate
    // (...)" entry, parentheses included.
    static const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
    // Latin-1 maps each byte to one character and back, so the PDF's binary streams survive the
    // round trip unchanged apart from the removed date.
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

// The name the exporter gives each plate in a folder export: code 47 with suffix png gives
// lamina47.png inside the folder.
QString plateFile(const QString &folder, int code, const QString &suffix)
{
    return QDir(folder).filePath(QStringLiteral("lamina%1.%2").arg(code).arg(suffix));
}

// At its own size the plate on a slide is the paint box at that step, pixel for pixel.
bool slideHoldsPlate(const QImage &slide, const plateprint::Plate &plate, int step)
{
    // The image uses the format the slide is converted to below. The black fill gives any pixel
    // the drawing leaves untouched a known value.
    QImage paintBox(plates::kPaintBoxWidth, plates::kPaintBoxHeight, QImage::Format_RGB32);
    paintBox.fill(Qt::black);
    {
        // The canvas lives in its own scope, so end() and its destruction finish painting before
        // paintBox is compared.
        delgraph::PainterCanvas canvas(&paintBox);
        // The same plate and step that the slide is meant to show.
        plateprint::DrawPlatePicture(&canvas, plate, nullptr, step);
        canvas.end();
    }
    // Only the paint-box-sized rectangle at kSlidePlateLeft, kSlidePlateTop is cut out. The title
    // and step text elsewhere on the slide play no part.
    const QImage onSlide = slide.copy(plateprint::kSlidePlateLeft, plateprint::kSlidePlateTop,
                                      plates::kPaintBoxWidth, plates::kPaintBoxHeight);
    // Converting first makes the result independent of the format the slide was loaded in. QImage
    // equality then compares every pixel.
    return onSlide.convertToFormat(QImage::Format_RGB32) == paintBox;
}

// A plate file as a teacher writes one: an oblique plane and a horizontal one, which meet in a
// horizontal line.
const QByteArray kExercise = R"({ "merlado": 1, "titulo": "Ejercicio 3",
  "P": { "tipo": "oblicuo", "x0": 60, "angulo_vertical": 50, "angulo_horizontal": 35 },
  "Q": { "tipo": "horizontal", "cota": 80 } })";
// Without a title, and with a projecting plane that leaves out its 90.
const QByteArray kUntitled = R"({ "merlado": 1,
  "P": { "tipo": "proyectante_vertical", "x0": 100, "angulo_vertical": 60 },
  "Q": { "tipo": "frontal", "alejamiento": 50 } })";

// The plate of a plate file's bytes, as the library computes it, under `title`.
plates::PlateModel filePlate(const QByteArray &bytes, const QString &title)
{
    // A read that yields no plate gives a default-constructed model, whose step list is empty.
    const plates::PlateFileRead read = plates::ReadPlateBytes(bytes, QStringLiteral("prueba"));
    if (!read.plate) return {};
    // File plates are built with code 0, which the model and plateFiles tests expect for a plate
    // that is not from the catalogue.
    plates::PlateModel model = plates::BuildPlate(0, read.plate->P, read.plate->Q);
    // The title is set after building, so the same bytes can be checked under a file's own title
    // or under its name.
    model.title = title;
    return model;
}

// Every file under `folder`, by its path from there.
QSet<QString> filesUnder(const QString &folder)
{
    // Hidden files count and subfolders are walked. Step pictures written into a new folder
    // therefore show up as paths such as diapositivas/ejercicio3-paso01.png.
    QSet<QString> files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

}  // namespace

// Each private slot is one QtTest case. A slot ending in _data fills the table of rows that the
// slot with the same name, minus the suffix, runs once per row.
class TestExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pngIsThePaintBox_data();
    void pngIsThePaintBox();
    void svgIsVector_data();
    void svgIsVector();
    void pdfPlates();
    void singlePlateFormats_data();
    void singlePlateFormats();
    void captionLinesArePerPlate();
    void booklet();
    void stepSlides_data();
    void stepSlides();
    void allStepSlides();
    void stepFolders_data();
    void stepFolders();
    void bookletWithSteps();
    void quizQuestions_data();
    void quizQuestions();
    void quizSheetSameForSameSeed();
    void quizSheetWithoutSeed();
    void missingPalette();
    void printStyle_data();
    void printStyle();
    void printStyleFiles();
    void scaledPng();
    void quizPages_data();
    void quizPages();
    void badArguments_data();
    void badArguments();
    void help();
    void modelJson_data();
    void modelJson();
    void allModels();
    void plateFiles_data();
    void plateFiles();
    void unreadablePlateFile();
    void samePlaneFile();
    void auxiliaryPlaneInModel();

private:
    // Runs an exporter program and returns its exit code and output. The default is the build's
    // MERLADO_EXPORT, and folder is the working directory, with m_dir used when it is empty.
    Run exporter(const QStringList &args, const QString &folder = QString(),
                 const QString &program = QStringLiteral(MERLADO_EXPORT));
    // Holds every file the tests write. It is also the exporter's default working directory, so
    // relative --output names land here.
    QTemporaryDir m_dir;
    QString m_config;             // the user's configuration folder, empty
    QString m_png, m_svg, m_pdf;  // folders of all 36 plates in each format
};

// Each call starts a fresh process with the same environment, so tests do not depend on each
// other's runs except through files left in m_dir.
Run TestExport::exporter(const QStringList &args, const QString &folder, const QString &program)
{
    QProcess process;
    // Relative names such as "a.png" or "todas" resolve against this folder.
    process.setWorkingDirectory(folder.isEmpty() ? m_dir.path() : folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");  // it must not need a display of any kind
    env.remove("DISPLAY");
    env.insert("XDG_CONFIG_HOME", m_config);  // no palette of the user's own
    process.setProcessEnvironment(env);
    // program can be a copy of the exporter placed elsewhere, as missingPalette uses.
    process.start(program, args);
    Run run;
    // Two minutes covers the longest jobs, such as all steps in one PDF. A timeout or crash
    // returns exitCode -1, so every check on the exit code fails.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
    // Exit code and output are read only after a normal exit.
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Runs once before every other case. It prepares the files and folders that the later cases read.
void TestExport::initTestCase()
{
    // Everything below depends on this. Afterwards m_dir holds pruebas.pal, which the exporter
    // looks for in its working folder; badArguments also relies on that file being there.
    QVERIFY(EnterPaletteFolder(m_dir));
    // The two plate files are written once here, and plateFiles and its rows refer to them by
    // relative name.
    for (const auto &[name, bytes] :
         {std::pair{"ejercicio3.merlado", kExercise}, {"sin-titulo.merlado", kUntitled}}) {
        QFile file(m_dir.filePath(name));
        // A short write fails the setup rather than leaving a truncated plate file.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    // This must be set before the first exporter run, since exporter() passes it as
    // XDG_CONFIG_HOME.
    m_config = m_dir.filePath("config");
    m_png = m_dir.filePath("png");
    m_svg = m_dir.filePath("svg");
    m_pdf = m_dir.filePath("pdf/nueva");  // a folder that does not exist yet is made
    const QList<std::pair<QString, QString>> formats = {{"png", m_png}, {"svg", m_svg}, {"pdf", m_pdf}};
    for (const auto &[format, folder] : formats) {
        // These three full exports are the reference files that the PNG, SVG, PDF, missing-palette
        // and scaling cases compare against.
        const Run run = exporter({"plate", "all", "--format", format, "--output", folder});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Any warning fails setup, since the warning for a missing palette would mean the
        // references used default colours.
        QVERIFY2(!run.err.contains("aviso"), qPrintable(run.err));
        // The folder holds one file per catalogue plate: 36, as allModels checks.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), plates::AllPlates().size());
    }
}

// One row per catalogue plate, named by its code, such as row "47".
void TestExport::pngIsThePaintBox_data()
{
    QTest::addColumn<int>("code");
    for (const plates::PlateEntry &entry : plates::AllPlates())
        QTest::newRow(qPrintable(QString::number(entry.code))) << entry.code;
}

void TestExport::pngIsThePaintBox()
{
    QFETCH(int, code);
    // The real window is shown here, so this case needs a display, unlike the exporter runs.
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The code's two digits pick the buttons. For 47, index 47 / 10 - 1 = 3 is the fourth button
    // of the first row, and 47 % 10 - 1 = 6 is the seventh of the second.
    QTest::mouseClick(form.firstRow()[code / 10 - 1], Qt::LeftButton);
    QTest::mouseClick(form.secondRow()[code % 10 - 1], Qt::LeftButton);
    // Pending events are handled, so the clicks' effects reach the paint box before it is grabbed.
    QCoreApplication::processEvents();
    // Both clicks must have been taken: the form's state now names the same pair.
    QCOMPARE(form.state()->pairCode(), code);

    const QImage exported(plateFile(m_png, code, "png"));
    QCOMPARE(exported.size(), QSize(plates::kPaintBoxWidth, plates::kPaintBoxHeight));
    // The window's image is converted to the file's format, so only the pixels are compared.
    QVERIFY(exported == form.paintBoxImage().convertToFormat(exported.format()));
}

void TestExport::svgIsVector_data()
{
    // Same rows as the PNG case: every catalogue plate.
    pngIsThePaintBox_data();
}

void TestExport::svgIsVector()
{
    QFETCH(int, code);
    QFile file(plateFile(m_svg, code, "svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList texts;
    QHash<QString, int> elements;
    QString viewBox;
    // One pass over the file counts start tags by name, reads the root viewBox and gathers each
    // text element's content.
    while (!xml.atEnd()) {
        // Only start tags matter; end tags, characters and comments are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        ++elements[name];
        if (name == QLatin1String("svg")) viewBox = xml.attributes().value("viewBox").toString();
        // IncludeChildElements joins the text of any child elements into one string and leaves the
        // reader past the end of the text element.
        if (name == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // The SVG's user space is the paint box's pixels, 625 by 425.
    QCOMPARE(viewBox, QStringLiteral("0 0 625 425"));

    // Every text of the plate is a text element, the caption lines among them.
    QStringList captions;
    QStringList expected = drawnTexts(code, &captions);
    // With no texts at all, the sorted comparison below would pass for an empty SVG.
    QVERIFY(!expected.isEmpty());
    // Each caption line must be found whole, not split across elements.
    for (const QString &line : captions) QVERIFY2(texts.contains(line), qPrintable(line));
    // Sorting both lists makes order irrelevant. Each text must still occur exactly as often as it
    // was drawn.
    texts.sort();
    expected.sort();
    QCOMPARE(texts, expected);
    // The picture and the projection planes' letters, painted again over the planes, are the
    // images; the traces and regions are paths and polylines.
    QCOMPARE(elements.value("image"), 1 + int(plates::PlaneLetters().size()));
    // At least four shapes, in any mix of polylines, paths and polygons.
    QVERIFY(elements.value("polyline") + elements.value("path") + elements.value("polygon") >= 4);

    // Drawn at the paint box's size, the SVG looks like the paint box.
    QSvgRenderer renderer(file.fileName());
    QVERIFY(renderer.isValid());
    // The render is done on black at the paint box's size, like the exported PNG, so pixel (x, y)
    // of one lines up with the other.
    QImage drawn(plates::kPaintBoxWidth, plates::kPaintBoxHeight, QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    const QImage png(plateFile(m_png, code, "png"));
    int differing = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            // png.pixel and drawn.pixel give 0xAARRGGBB values; only the three colour channels are
            // compared.
            const QRgb a = png.pixel(x, y), b = drawn.pixel(x, y);
            // A pixel differs when its red, green and blue differences add up to more than 120 out
            // of 765, so small colour shifts are not counted.
            if (qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 120)
                ++differing;
        }
    // Fewer than one pixel in 40 may differ; for a 625 by 425 image that is at most 6640 of
    // 265625.
    QVERIFY2(differing < png.width() * png.height() / 40, qPrintable(QString::number(differing)));
}

void TestExport::pdfPlates()
{
    // Reads the PDFs written by initTestCase into the newly made pdf/nueva folder.
    for (const plates::PlateEntry &entry : plates::AllPlates()) {
        const QString file = plateFile(m_pdf, entry.code, "pdf");
        const QHash<QString, QString> info = pdfInfo(file);
        // Each plate's PDF is a single page.
        QCOMPARE(info.value("Pages"), QStringLiteral("1"));
        // The paint box at 96 pixels to the inch, in whole points.
        QVERIFY2(info.value("Page size").startsWith("469 x 319 pts"), qPrintable(info.value("Page size")));
        // The document's Title field is the pair's title for that code.
        QCOMPARE(info.value("Title"), plates::PairTitle(entry.code));
        // The texts are text, not pictures of text.
        const QString text = pdfText(file);
        // The drawn texts are discarded; only the caption lines are wanted.
        QStringList captions;
        drawnTexts(entry.code, &captions);
        for (const QString &line : captions)
            QVERIFY2(text.contains(line.trimmed()),
                     qPrintable(QStringLiteral("%1: %2").arg(entry.code).arg(line)));
    }
}

void TestExport::singlePlateFormats_data()
{
    // Each row holds the arguments, the file expected relative to m_dir, its first bytes, and a
    // piece of the message printed on standard output. The first bytes are the PNG signature, an
    // XML declaration or the PDF header.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<QString>("told");
    // With no --format, the .png suffix of the output picks the format.
    QTest::newRow("png from the suffix") << QStringList{"plate", "47", "--output", "a.png"} << "a.png"
                                         << QByteArray("\x89PNG") << plates::PairTitle(47);
    // The "--name=value" form works for both options, and an output suffix that names no format is
    // kept as given.
    QTest::newRow("svg, --format=") << QStringList{"plate", "74", "--format=svg", "--output=b.x"} << "b.x"
                                    << QByteArray("<?xml") << plates::PairTitle(74);
    // Format names are not case-sensitive, and an output with no suffix is written as given, here
    // to a file named c.
    QTest::newRow("pdf, upper-case format") << QStringList{"plate", "18", "--format", "PDF", "--output", "c"}
                                            << "c" << QByteArray("%PDF") << plates::PairTitle(18);
    // An explicit --format wins over the suffix; the file keeps the name d.png but holds SVG.
    QTest::newRow("svg given, though the name says png")
        << QStringList{"plate", "55", "--format", "svg", "--output", "d.png"} << "d.png"
        << QByteArray("<?xml") << plates::PairTitle(55);
    // For all, --output names a folder. The row opens one of its 36 files and checks the count in
    // the message.
    QTest::newRow("all without --format: png, as the help says")
        << QStringList{"plate", "all", "--output", "todas"} << "todas/lamina88.png" << QByteArray("\x89PNG")
        << "36 láminas en todas";
    // A booklet is always PDF, so a bare name without a suffix is accepted.
    QTest::newRow("booklet, the name without extension")
        << QStringList{"booklet", "--output", "cuaderno"} << "cuaderno" << QByteArray("%PDF")
        << "Cuaderno de 36";
    // The value of --output may begin with a dash. After "--", 12 is taken as the code even though
    // it comes last.
    QTest::newRow("options after --output, code last")
        << QStringList{"plate", "--output", "-e.png", "--format", "png", "--", "12"} << "-e.png"
        << QByteArray("\x89PNG") << plates::PairTitle(12);
}

void TestExport::singlePlateFormats()
{
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    QFETCH(QByteArray, magic);
    QFETCH(QString, told);
    const Run run = exporter(args);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Paths in the table are relative to m_dir, the run's working folder.
    QFile out(m_dir.filePath(file));
    QVERIFY(out.open(QIODevice::ReadOnly));
    // Only the leading bytes are checked here; the content itself is tested in other cases.
    QVERIFY(out.readAll().startsWith(magic));
    // The message must name what was written, such as the pair's title or "36 láminas en todas".
    QVERIFY2(run.out.contains(told), qPrintable(run.out));
}

void TestExport::captionLinesArePerPlate()
{
    // A plate's caption lines are texts it draws, and its own, whatever was drawn before it.
    QHash<int, QStringList> alone;
    // Counts the plates that have any caption lines at all; more than 30 of the 36 must.
    int withCaptions = 0;
    for (const plates::PlateEntry &entry : plates::AllPlates()) {
        // alone[entry.code] inserts an empty list, which drawnTexts then fills with that plate
        // drawn on its own.
        const QStringList drawn = drawnTexts(entry.code, &alone[entry.code]);
        for (const QString &line : alone[entry.code]) QVERIFY2(drawn.contains(line), qPrintable(line));
        // The bool adds 1 for each plate with a caption.
        withCaptions += !alone[entry.code].isEmpty();
    }
    QVERIFY(withCaptions > 30);
    // before is 0 for the first plate, so it is drawn with nothing ahead of it. Every later plate
    // is drawn right after the one before it in catalogue order.
    int before = 0;
    for (const plates::PlateEntry &entry : plates::AllPlates()) {
        QStringList lines;
        // This draw's captions are thrown away. It runs only so that anything one drawing could
        // leave behind is present for the next.
        if (before) drawnTexts(before);
        drawnTexts(entry.code, &lines);
        // The captions after another drawing must equal those of the plate drawn alone.
        QCOMPARE(lines, alone.value(entry.code));
        before = entry.code;
    }
    // A list that already holds a line checks that the function replaces the caller's list instead
    // of adding to it.
    QStringList none{QStringLiteral("left over")};
    // Code 30 has a 0 digit, which the exporter refuses in a code (as for 80). It must yield no
    // caption lines and leave the caller's list empty.
    drawnTexts(30, &none);
    QVERIFY(none.isEmpty());
}

void TestExport::booklet()
{
    // Written into m_dir with an absolute path.
    const QString file = m_dir.filePath("cuaderno.pdf");
    const Run run = exporter({"booklet", "--output", file});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QHash<QString, QString> info = pdfInfo(file);
    // One page per catalogue plate.
    QCOMPARE(info.value("Pages"), QString::number(plates::AllPlates().size()));
    // pdfinfo names a standard paper size in parentheses; the booklet is on A4.
    QVERIFY2(info.value("Page size").contains("(A4)"), qPrintable(info.value("Page size")));

    int page = 0;
    for (const plates::PlateEntry &entry : plates::AllPlates()) {
        ++page;
        // simplified() turns the layout's runs of spaces and newlines into single spaces. Each
        // expected string is simplified the same way, so multi-word strings still match when they
        // wrap.
        const QString text = pdfText(file, page, page).simplified();
        QStringList captions;
        drawnTexts(entry.code, &captions);
        // Each page must carry the pair's title, the entry's name and definition, the answer text,
        // its "Página n de 36" footer, and the plate's caption lines.
        const QStringList expected =
            QStringList{plates::PairTitle(entry.code), entry.name(), entry.definition(),
                        plateprint::AnswerItemText(entry.code), QStringLiteral("Página %1 de 36").arg(page)} +
            captions;
        for (const QString &s : expected)
            QVERIFY2(text.contains(s.simplified()),
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(s)));
    }
    // Page 1 is the first catalogue plate. It must begin with the program name and carry a fixed
    // text about that plate's two planes.
    QVERIFY(pdfText(file, 1, 1).simplified().startsWith("MERLADO"));
    QVERIFY(pdfText(file, 1, 1).contains("Plano oblicuo y otro plano oblicuo"));
}

void TestExport::stepSlides_data()
{
    // Each row is a code with the style passed straight to --style, so both styles are tried on
    // step slides.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("style");
    QTest::newRow("22, profile view") << 22 << "screen";
    QTest::newRow("25, with the steps only stepping shows") << 25 << "print";
    QTest::newRow("88, with the steps only stepping shows") << 88 << "screen";
    QTest::newRow("73, the mirror of 37") << 73 << "print";
}

void TestExport::stepSlides()
{
    QFETCH(int, code);
    QFETCH(QString, style);
    const QString file = m_dir.filePath(QStringLiteral("pasos%1.pdf").arg(code));
    const Run run = exporter({"steps", QString::number(code), "--style", style, "--output", file});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // The rows must use catalogue codes, since the optional is dereferenced without a check. Its
    // steps give the page count and texts that the PDF must match.
    const std::optional<plates::PlateModel> model = plates::BuildCataloguePlate(code);
    const int n = int(model->steps.size());
    // The message reports the number of steps, such as "5 pasos" for five.
    QVERIFY(run.out.contains(QStringLiteral("%1 pasos").arg(n)));
    const QHash<QString, QString> info = pdfInfo(file);
    // One page per step.
    QCOMPARE(info.value("Pages"), QString::number(n));
    // A landscape page shaped for a projector.
    static const QRegularExpression size(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch m = size.match(info.value("Page size"));
    QVERIFY2(m.hasMatch(), qPrintable(info.value("Page size")));
    // Width over height must be within 0.01 of 16/9 ≈ 1.778. A 960 by 540 point page, for example,
    // gives exactly that.
    QVERIFY(qAbs(m.captured(1).toDouble() / m.captured(2).toDouble() - 16.0 / 9.0) < 0.01);
    for (int k = 1; k <= n; ++k) {
        const QString text = pdfText(file, k, k).simplified();
        // Every slide repeats the pair's title, says which step of how many it shows, and holds
        // that step's sentence. It uses steps[k - 1] because pages count from 1.
        for (const QString &s : {plates::PairTitle(code), QStringLiteral("Paso %1 de %2").arg(k).arg(n),
                                 model->steps[k - 1].text})
            QVERIFY2(text.contains(s.simplified()), qPrintable(QStringLiteral("page %1: %2").arg(k).arg(s)));
    }
}

void TestExport::allStepSlides()
{
    const QString file = m_dir.filePath("todos-los-pasos.pdf");
    const Run run = exporter({"steps", "all", "--output", file});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Plates in code order, each with all its steps.
    int total = 0;
    QList<int> firstPage;
    for (const plates::PlateEntry &entry : plates::AllPlates()) {
        // A plate's first page is one past the pages of all plates before it. If the first plate
        // had 4 steps, the second would start on page 5.
        firstPage << total + 1;
        total += int(plates::BuildCataloguePlate(entry.code)->steps.size());
    }
    QCOMPARE(pdfInfo(file).value("Pages"), QString::number(total));
    // Checks the first plate, the eighteenth and the last, by their position in the catalogue
    // list.
    for (qsizetype i : {qsizetype(0), qsizetype(17), plates::AllPlates().size() - 1}) {
        const int code = plates::AllPlates().at(i).code;
        // The first page of each checked plate must carry that plate's pair title, which shows the
        // plates are in catalogue order.
        QVERIFY2(pdfText(file, firstPage[i], firstPage[i]).simplified().contains(plates::PairTitle(code)),
                 qPrintable(QString::number(code)));
    }
}

void TestExport::stepFolders_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("scale");
    // PNG at scales 1 and 2, and SVG, which takes no scale, at 1.
    QTest::newRow("png") << "png" << 1;
    QTest::newRow("png at twice the size") << "png" << 2;
    QTest::newRow("svg") << "svg" << 1;
}

void TestExport::stepFolders()
{
    QFETCH(QString, format);
    QFETCH(int, scale);
    // The code is fixed at 26, which is why the expected file names below spell out lamina26.
    const int code = 26;
    const std::optional<plates::PlateModel> model = plates::BuildCataloguePlate(code);
    const int n = int(model->steps.size());
    // Each row writes into its own new folder, so the listing holds only that row's files.
    const QString folder = m_dir.filePath(QStringLiteral("diapositivas/%1-%2").arg(format).arg(scale));
    QStringList args{"steps", QString::number(code), "--format", format, "--output", folder};
    // At scale 1 the option is not passed at all.
    if (scale > 1) args << "--scale" << QString::number(scale);
    const Run run = exporter(args);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QStringList expected;
    for (int k = 1; k <= n; ++k)
        expected << QStringLiteral("lamina26-paso%1.%2").arg(k, 2, 10, QLatin1Char('0')).arg(format);
    // The folder sorted by name must hold exactly these files, none missing and none extra.
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), expected);

    for (int k = 1; k <= n; ++k) {
        const QString file = QDir(folder).filePath(expected[k - 1]);
        if (format == QLatin1String("svg")) {
            QFile svg(file);
            QVERIFY(svg.open(QIODevice::ReadOnly));
            const QByteArray content = svg.readAll();
            // The bytes must render as a valid SVG.
            QVERIFY(QSvgRenderer(content).isValid());
            for (const QString &s : {QStringLiteral("Paso %1 de %2").arg(k).arg(n), model->steps[k - 1].text})
                QVERIFY2(content.contains(s.toHtmlEscaped().toUtf8()), qPrintable(s));
            // SVG steps are not rasterised, so the pixel checks below are skipped.
            continue;
        }
        const QImage slide(file);
        // A slide is kSlideWidth by kSlideHeight, multiplied by the scale.
        QCOMPARE(slide.size(), QSize(plateprint::kSlideWidth, plateprint::kSlideHeight) * scale);
        // The pixel comparison holds only at scale 1, where the plate is drawn at the paint box's
        // own size.
        if (scale > 1) continue;
        // CodePlate gives the catalogue plate in the form slideHoldsPlate draws it from, at step
        // k.
        QVERIFY2(slideHoldsPlate(slide, plateprint::CodePlate(code), k),
                 qPrintable(QStringLiteral("step %1").arg(k)));
    }
}

void TestExport::bookletWithSteps()
{
    const QString file = m_dir.filePath("cuaderno-pasos.pdf");
    const Run run = exporter({"booklet", "--steps", "--output", file});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Each plate's page, then its steps six to a page.
    int pages = 0, steps = 0;
    for (const plates::PlateEntry &entry : plates::AllPlates()) {
        // Each catalogue code has a model, so the optional is dereferenced directly.
        const int n = int(plates::BuildCataloguePlate(entry.code)->steps.size());
        // Step pages round up. With six to a page, 4 steps take (4 + 5) / 6 = 1 page and 7 steps
        // take (7 + 5) / 6 = 2.
        pages += 1 + (n + plateprint::kStepsPerPage - 1) / plateprint::kStepsPerPage;
        steps += n;
    }
    // More pages than plates shows that at least one page of steps was added.
    QVERIFY(pages > plates::AllPlates().size());
    QCOMPARE(pdfInfo(file).value("Pages"), QString::number(pages));
    const QString all = pdfText(file);
    static const QRegularExpression heading(QStringLiteral("Paso \\d+ de \\d+"));
    // There is one "Paso k de n" heading per step across the whole booklet.
    QCOMPARE(int(all.count(heading)), steps);
    // The last page's footer names the total page count twice.
    QVERIFY(all.contains(QStringLiteral("Página %1 de %1").arg(pages)));
    // The plate's page first, then its steps under its title.
    // Every sentence whole, however its cell wrapped it: in drawing order, line after line.
    QProcess raw;
    // -raw prints the text in content order instead of laying it out, so the lines of cells side
    // by side are not interleaved.
    raw.start(QStringLiteral("pdftotext"), {"-raw", "-enc", "UTF-8", file, "-"});
    // Allows 60 seconds, since the whole booklet is extracted at once.
    QVERIFY(raw.waitForFinished(60000) && raw.exitCode() == 0);
    const QString drawn = QString::fromUtf8(raw.readAllStandardOutput()).simplified();
    for (const plates::PlateEntry &entry : plates::AllPlates()) {
        const plates::PlateModel model = *plates::BuildCataloguePlate(entry.code);
        for (const plates::Step &step : model.steps)
            QVERIFY2(drawn.contains(step.text.simplified()), qPrintable(step.text));
    }
    // Page 2 is the first plate's step page. Plate 11 comes first and its four steps fit on one
    // page.
    const QString second = pdfText(file, 2, 2).simplified();
    QVERIFY(second.contains(plates::PairTitle(11)) && second.contains("Paso 4 de 4"));
    // The sentence whole, in drawing order: a long one wraps in its cell.
    QProcess secondRaw;
    // Only page 2 is read raw, to check a single long sentence whole.
    secondRaw.start(QStringLiteral("pdftotext"), {"-raw", "-f", "2", "-l", "2", "-enc", "UTF-8", file, "-"});
    QVERIFY(secondRaw.waitForFinished(60000) && secondRaw.exitCode() == 0);
    QVERIFY(QString::fromUtf8(secondRaw.readAllStandardOutput())
                .simplified()
                .contains(plates::BuildCataloguePlate(11)->steps.first().text.simplified()));
    // Since plate 11 takes pages 1 and 2, page 3 is plate 12's own page and must carry its answer
    // text.
    QVERIFY(pdfText(file, 3, 3).simplified().contains(plateprint::AnswerItemText(12)));
}

void TestExport::quizQuestions_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<quint32>("seed");
    // How the seed's sheet has always begun (the standard Mersenne twister's numbers modulo 8,
    // worked out apart), so that a sheet handed out can be made again.
    QTest::addColumn<QList<int>>("begins");
    // Seed 0 with a single question.
    QTest::newRow("one") << 1 << 0u << QList<int>{58};
    QTest::newRow("ten") << 10 << 12345u << QList<int>{36, 62, 52, 77, 63, 72, 47, 24, 87, 13};
    // kMaxQuizQuestions asks every question there is; only the first ten are pinned. 4294967295 is
    // the largest quint32, the top of the seeds the exporter accepts.
    QTest::newRow("every pair") << plateprint::kMaxQuizQuestions << 4294967295u
                                << QList<int>{43, 58, 51, 73, 21, 84, 34, 46, 78, 87};
}

void TestExport::quizQuestions()
{
    QFETCH(int, count);
    QFETCH(quint32, seed);
    QFETCH(QList<int>, begins);
    // The library is called directly; no exporter run is involved.
    const QList<plateprint::QuizQuestion> questions = plateprint::QuizQuestions(count, seed);
    QCOMPARE(questions.size(), count);
    QList<int> first;
    // first(begins.size()) takes as many questions as the row pins.
    for (const plateprint::QuizQuestion &q : questions.first(begins.size())) first << q.code();
    QCOMPARE(first, begins);
    QSet<int> codes;
    for (const plateprint::QuizQuestion &q : questions) {
        // Both digits of a question run from 1 to 8, like those of a plate code.
        QVERIFY(q.first >= 1 && q.first <= 8 && q.second >= 1 && q.second <= 8);
        // Class 0 marks planes that meet in no line, so no question may use such a pair.
        QVERIFY2(plates::AnswerClass(q.code()) != 0, qPrintable(QString::number(q.code())));
        codes << q.code();
    }
    QCOMPARE(codes.size(), count);  // no question twice on a sheet
    // The same seed again, then the next seed, each drawn with a separate call.
    const QList<plateprint::QuizQuestion> again = plateprint::QuizQuestions(count, seed);
    const QList<plateprint::QuizQuestion> other = plateprint::QuizQuestions(count, seed + 1);
    bool same = true, differs = false;
    for (int i = 0; i < count; ++i) {
        same = same && again[i].code() == questions[i].code();
        differs = differs || other[i].code() != questions[i].code();
    }
    QVERIFY(same);
    // Only below the maximum must the next seed change at least one position.
    if (count < plateprint::kMaxQuizQuestions) QVERIFY(differs);
}

void TestExport::quizSheetSameForSameSeed()
{
    const QString a = m_dir.filePath("test-a.pdf"), b = m_dir.filePath("test-b.pdf");
    // Two runs with the same seed into two files; each must report the seed on standard output.
    for (const QString &file : {a, b}) {
        const Run run = exporter({"quiz", "--questions", "40", "--seed", "2024", "--output", file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(run.out.contains("2024"));
    }
    QFile fa(a), fb(b);
    QVERIFY(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    // Compared byte for byte once the creation time is removed.
    QCOMPARE(withoutCreationDate(fa.readAll()), withoutCreationDate(fb.readAll()));

    // The sheet asks the generated questions in order, with the ten answers each, and its last
    // page holds the key.
    const QList<plateprint::QuizQuestion> questions = plateprint::QuizQuestions(40, 2024);
    // All pages but the last hold the questions and the last holds the key, so there must be at
    // least two.
    const int pages = pdfInfo(a).value("Pages").toInt();
    QVERIFY(pages >= 2);
    const QString sheet = pdfText(a, 1, pages - 1).simplified();
    // Each question is searched for from the end of the one before, so "1. ", "2. " and so on must
    // appear in that order.
    qsizetype at = 0;
    for (int i = 0; i < questions.size(); ++i) {
        const QString asked = QStringLiteral("%1. %2").arg(i + 1).arg(
            plateprint::QuestionText(questions[i].first, questions[i].second));
        const qsizetype found = sheet.indexOf(asked, at);
        QVERIFY2(found >= 0, qPrintable(asked));
        at = found + asked.size();
    }
    // The tenth answer's text appears once per question, so each question has all ten answers.
    QCOMPARE(sheet.count(QStringLiteral("10.NO HAY INTERSECCION")), questions.size());
    // Key entries appear only on the key page.
    QVERIFY(!sheet.contains("Pregunta 1:"));

    const QString key = pdfText(a, pages, pages);
    QVERIFY(key.contains("Soluciones"));
    // Captures the question number and its answer: the words after it joined by single spaces. A
    // gap of two or more spaces in the layout ends the answer.
    static const QRegularExpression entry(QStringLiteral("Pregunta (\\d+):\\s+(\\S+(?: \\S+)*)"));
    QHash<int, QString> answers;
    for (auto m = entry.globalMatch(key); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        answers.insert(match.captured(1).toInt(), match.captured(2));
    }
    QCOMPARE(answers.size(), questions.size());
    for (int i = 0; i < questions.size(); ++i) {
        // AnswerClass counts from 1, so item lineClass - 1 of AnswerItems is its text, trimmed as
        // the regex captures it.
        const int lineClass = plates::AnswerClass(questions[i].code());
        QCOMPARE(answers.value(i + 1), plates::AnswerItems().at(lineClass - 1).trimmed());
    }
}

void TestExport::quizSheetWithoutSeed()
{
    // The seed the sheet was drawn with is told, and gives the same sheet again.
    const QString a = m_dir.filePath("reloj.pdf"), b = m_dir.filePath("reloj-otra-vez.pdf");
    // With no --seed, the exporter picks one and must report it.
    const Run first = exporter({"quiz", "--output", a});
    QVERIFY2(first.exitCode == 0, qPrintable(first.err));
    // The digits after "semilla " in the output.
    static const QRegularExpression told(QStringLiteral("semilla (\\d+)"));
    const QRegularExpressionMatch seed = told.match(first.out);
    QVERIFY2(seed.hasMatch(), qPrintable(first.out));
    // Ten questions when --questions is left out.
    QVERIFY(first.out.contains("10 preguntas"));
    // The reported seed is passed back as a string exactly as printed.
    const Run second = exporter({"quiz", "--seed", seed.captured(1), "--output", b});
    QCOMPARE(second.exitCode, 0);
    QFile fa(a), fb(b);
    QVERIFY(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    QCOMPARE(withoutCreationDate(fa.readAll()), withoutCreationDate(fb.readAll()));
    // The sheet itself prints its seed too.
    QVERIFY(pdfText(a).contains(QStringLiteral("semilla %1").arg(seed.captured(1))));
}

void TestExport::missingPalette()
{
    // Started in another folder, the exporter finds the palette where the program does: the
    // build keeps it in share/merlado beside the folder of the executable.
    QTemporaryDir elsewhere;
    const QString found = elsewhere.filePath("con-paleta.png");
    // Runs in an empty temporary folder with the built exporter, so the working folder holds no
    // palette.
    const Run away = exporter({"plate", "11", "--output", found}, elsewhere.path());
    QCOMPARE(away.exitCode, 0);
    // No warning: the palette was found.
    QVERIFY2(!away.err.contains("aviso"), qPrintable(away.err));
    const QImage withFile(plateFile(m_png, 11, "png"));
    // The output has the same pixels as the plate exported from m_dir with the palette beside it.
    QVERIFY(QImage(found) == withFile);

    // A copy of the exporter with no palette anywhere: as the program does, a warning that
    // names every place looked in, the default colours, and the plate all the same.
    QTemporaryDir prefix;
    // bin and work sit side by side under a fresh prefix, with no share folder.
    QVERIFY(QDir(prefix.path()).mkpath("bin") && QDir(prefix.path()).mkpath("work"));
    QVERIFY(QFile::copy(QStringLiteral(MERLADO_EXPORT), prefix.filePath("bin/merlado-export")));
    const QString file = prefix.filePath("work/sin-paleta.png");
    // The copy runs from work, so all three places it looks in lack the palette.
    const Run run = exporter({"plate", "11", "--output", file}, prefix.filePath("work"),
                             prefix.filePath("bin/merlado-export"));
    QCOMPARE(run.exitCode, 0);
    // Each place looked in must be named in «» quotes: the working folder, m_config/merlado and
    // share/merlado beside bin.
    for (const QString &tried : {prefix.filePath("work/pruebas.pal"), m_config + "/merlado/pruebas.pal",
                                 prefix.filePath("share/merlado/pruebas.pal")})
        QVERIFY2(run.err.contains(QStringLiteral("«%1»").arg(tried)), qPrintable(run.err));
    QVERIFY2(run.err.contains("aviso: No se encuentra la paleta pruebas.pal; se ha buscado en "),
             qPrintable(run.err));
    // The warning ends with the underlying file error's own text in parentheses.
    QVERIFY2(run.err.contains("Merlado sigue con los colores por omisión. (File not found.)"),
             qPrintable(run.err));
    const QImage withDefaults(file);
    // Without the palette the plate is still drawn, at the same size, but with other colours.
    QCOMPARE(withDefaults.size(), withFile.size());
    QVERIFY(withDefaults != withFile);
}

void TestExport::printStyle_data()
{
    QTest::addColumn<int>("code");
    // Rows are five catalogue codes.
    for (int code : {11, 23, 36, 55, 66}) QTest::newRow(qPrintable(QString::number(code))) << code;
}

void TestExport::printStyle()
{
    // For paper: white ground, every trace dark, i black, each plane's regions in a light tint
    // of its colour; read from the plate's model, so every plate's own elements are checked.
    QFETCH(int, code);
    const std::optional<plates::PlateModel> model = plates::BuildCataloguePlate(code);
    // QVERIFY2 returns from the case on failure, so model is dereferenced only when it holds a
    // value.
    QVERIFY2(model, "the plate has no model");
    delgraph::RecordingCanvas recording;
    // A recording context is set up as a plate drawing starts, only so its current palette can be
    // read and turned into paper tints.
    delgraph::DrawingContext dc(&recording);
    plateprint::StartPlateDrawing(dc);
    const delgraph::PaletteRecord tint = plateprint::PaperTint(dc.CurrentPalette());
    // The print style at scale 1.
    const QImage paper = plateprint::PlateImage(code, plateprint::PlateStyle::Print, 1);
    QCOMPARE(paper.size(), QSize(plates::kPaintBoxWidth, plates::kPaintBoxHeight));
    // Pixels near the top-left and bottom-right corners must be pure white.
    QCOMPARE(paper.pixelColor(2, 2), QColor(Qt::white));
    QCOMPARE(paper.pixelColor(620, 420), QColor(Qt::white));

    // The darkest pixel within a pixel of the middle of a segment: labels and marks may cover
    // the very middle, not all of its neighbours.
    // A dashed line (a part beyond a projection plane) may have a gap there: its darkest pixel
    // anywhere along it.
    const auto darkest = [&](const plates::Element &e) {
        int least = 255;
        // Compares the element's stored pen style number with the Dash style.
        const bool dashed = e.pen.style == int(delgraph::PenStyle::Dash);
        // A solid line is sampled once, at t = 0.5. A dashed one is sampled from 0.1 to 0.9 in
        // steps of 0.05.
        for (double t = dashed ? 0.1 : 0.5; t <= (dashed ? 0.9 : 0.5); t += 0.05) {
            // Interpolates between the first two points in plate units, then ToPixel maps the
            // point to a pixel of the image.
            const QPoint at = picture::ToPixel(QPointF(e.points[0].x + t * (e.points[1].x - e.points[0].x),
                                                       e.points[0].y + t * (e.points[1].y - e.points[0].y)));
            // The 3 by 3 block around the sample point.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    least = qMin(least, paper.pixelColor(at + QPoint(dx, dy)).lightness());
        }
        return least;
    };
    QSet<QString> tinted;
    for (const plates::Element &e : model->elements) {
        // An element with fewer than two points has no segment to sample.
        if (e.points.size() < 2) continue;
        // Traces drawn in the profile view are not checked.
        if (e.role == plates::Role::Trace && e.on != plates::On::Profile)
            QVERIFY2(darkest(e) < 110, qPrintable(QStringLiteral("trace of %1 not dark").arg(e.plane)));
        // Projections must be nearly black, with a lightness under 40.
        if (e.role == plates::Role::Projection) QVERIFY2(darkest(e) < 40, "a projection of i is not black");
        // Each plane with a 3-D region is collected once, and only these planes are checked for
        // their tint.
        if (e.role == plates::Role::Region3d && !e.plane.isEmpty()) tinted << e.plane;
    }
    for (const QString &plane : tinted) {
        // Any plane name other than P is taken as Q.
        const int colour = plane == QLatin1String("P") ? model->P.colour : model->Q.colour;
        // The paper tint palette, indexed by the plane's colour number, gives the exact colour its
        // regions must show.
        const QColor wanted = delgraph::toQColor(tint.colors[size_t(colour)]);
        // The tint must be light, with a lightness over 170, but not white, so it can be told
        // apart from the paper.
        QVERIFY(wanted.lightness() > 170 && wanted != QColor(Qt::white));
        int count = 0;
        for (int y = 0; y < paper.height(); ++y)
            for (int x = 0; x < paper.width(); ++x) count += paper.pixelColor(x, y) == wanted;
        QVERIFY2(count > 100, qPrintable(QStringLiteral("plane %1: %2 tinted pixels").arg(plane).arg(count)));
    }
    // Much lighter than the screen's look over all.
    const auto meanLightness = [](const QImage &image) {
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) sum += image.pixelColor(x, y).lightness();
        return sum / (image.width() * image.height());
    };
    // Print pages average above 220; the same plate in the default style stays below 150.
    QVERIFY(meanLightness(paper) > 220);
    QVERIFY(meanLightness(plateprint::PlateImage(code)) < 150);
}

void TestExport::printStyleFiles()
{
    // The vector files and the booklet take the style too: no screen picture under the plate,
    // the same texts, and pages that are mostly paper.
    const QString svg = m_dir.filePath("paper.svg");
    // --style print is given for a single plate exported as SVG.
    const Run plate = exporter({"plate", "35", "--style", "print", "--output", svg});
    QVERIFY2(plate.exitCode == 0, qPrintable(plate.err));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Not even one <image tag: the plane letters, which are images in the screen SVG, are not
    // images here either.
    QVERIFY(!content.contains("<image"));
    // The same texts as the screen drawing, found as escaped UTF-8 bytes.
    for (const QString &text : drawnTexts(35))
        QVERIFY2(content.contains(text.toHtmlEscaped().toUtf8()), qPrintable(text));
    QFile screen(plateFile(m_svg, 35, "svg"));
    // The screen SVG of the same plate, from initTestCase, does hold an image, so the check above
    // tells the two styles apart.
    QVERIFY(screen.open(QIODevice::ReadOnly) && screen.readAll().contains("<image"));

    const QString booklet = m_dir.filePath("papel.pdf");
    const Run run = exporter({"booklet", "--style", "print", "--output", booklet});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Still one page per plate.
    QCOMPARE(pdfInfo(booklet).value("Pages"), QStringLiteral("36"));
    QProcess raster;
    // pdftoppm renders page 1 at 40 dots per inch to papel-01.png, padding the page number to the
    // digits of the page count.
    raster.start("pdftoppm", {"-r", "40", "-f", "1", "-l", "1", "-png", booklet, m_dir.filePath("papel")});
    QVERIFY(raster.waitForFinished(60000) && raster.exitCode() == 0);
    const QImage page(m_dir.filePath("papel-01.png"));
    QVERIFY(!page.isNull());
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) dark += page.pixelColor(x, y).lightness() < 100;
    QVERIFY2(dark < page.width() * page.height() / 50, qPrintable(QString::number(dark)));
}

void TestExport::scaledPng()
{
    // For slides: drawn at twice the size, not the 1x pixels blown up; lines keep their
    // width in the plate's own units.
    const QString file = m_dir.filePath("doble.png");
    const Run run = exporter({"plate", "23", "--scale", "2", "--output", file});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // once is the scale 1 reference exported by initTestCase.
    const QImage twice(file), once(plateFile(m_png, 23, "png"));
    // Exactly twice the size in each direction.
    QCOMPARE(twice.size(), once.size() * 2);
    // The result must not equal the 1x image blown up by nearest-neighbour scaling.
    QVERIFY(twice != once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                         .convertToFormat(twice.format()));
    // Text is drawn at the new size: its glyph edges are not whole 2 x 2 blocks.
    int blocksBroken = 0;
    // Checks every 2 by 2 block that starts at even coordinates, for y from 700 to 840 and x from
    // 30 to 430. A blown-up image would have every block a single colour.
    for (int y = 700; y < 840; y += 2)
        for (int x = 30; x < 430; x += 2) {
            const QRgb c = twice.pixel(x, y);
            blocksBroken +=
                twice.pixel(x + 1, y) != c || twice.pixel(x, y + 1) != c || twice.pixel(x + 1, y + 1) != c;
        }
    // More than 50 blocks must hold more than one colour.
    QVERIFY2(blocksBroken > 50, qPrintable(QString::number(blocksBroken)));
    // Scale 3 together with the print style.
    const Run paper =
        exporter({"plate", "23", "--scale", "3", "--style", "print", "--output", m_dir.filePath("t.png")});
    QVERIFY2(paper.exitCode == 0, qPrintable(paper.err));
    // The size is three times the 1x image.
    QCOMPARE(QImage(m_dir.filePath("t.png")).size(), once.size() * 3);
}

void TestExport::quizPages_data()
{
    QTest::addColumn<int>("count");
    // Small counts, counts in the teens, and 64, the most the exporter accepts.
    for (int count : {1, 2, 4, 5, 6, 7, 10, 11, 12, 13, 17, 18, 64})
        QTest::newRow(qPrintable(QStringLiteral("%1 preguntas").arg(count))) << count;
}

void TestExport::quizPages()
{
    // A question and its ten boxes on one page, always; and the page before the key never
    // holds one question alone.
    QFETCH(int, count);
    const QString file = m_dir.filePath(QStringLiteral("hoja%1.pdf").arg(count));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The sheet is built by the library directly, not by the exporter, with seed 5 for both
        // the questions and the sheet.
        out.write(plateprint::QuizSheetFile(plateprint::QuizQuestions(count, 5), 5));
    }
    // A file that cannot be read gives 0 pages and fails the next check.
    const int pages = pdfInfo(file).value("Pages").toInt();
    QVERIFY(pages >= 2);
    // Captures the number printed before a question's opening "¿QUE".
    static const QRegularExpression question(QStringLiteral("(\\d+)\\.\\s+¿QUE"));
    // The last answer item closes each question's set of ten. Its count on a page must equal the
    // questions begun there, so no set runs onto the next page.
    const QString lastItem = plates::AnswerItems().last().trimmed();
    QList<int> seen, perPage;
    // Every page but the last, which is the key.
    for (int p = 1; p < pages; ++p) {
        const QString text = pdfText(file, p, p);
        int here = 0;
        // here counts the matches on this page, each one's number appended to seen.
        for (auto m = question.globalMatch(text); m.hasNext(); ++here) seen << m.next().captured(1).toInt();
        QCOMPARE(text.count(lastItem), here);
        perPage << here;
    }
    // The numbers 1 to count, in order across all pages, with none missing or repeated.
    QList<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    QCOMPARE(seen, numbers);
    // The key page holds no question.
    QVERIFY(!pdfText(file, pages, pages).contains(QStringLiteral("¿QUE")));
    QStringList held;
    for (int n : perPage) held << QString::number(n);
    // With more than one question, the page before the key holds at least two. Pages holding 5,1
    // fail; 4,2 pass.
    if (count > 1)
        QVERIFY2(perPage.last() >= 2, qPrintable(QStringLiteral("pages hold %1").arg(held.join(','))));
}

void TestExport::badArguments_data()
{
    // Each row gives the arguments, the exit code (2 for wrong usage, 1 when the output cannot be
    // written) and a piece of the error message.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::newRow("nothing") << QStringList{} << 2 << "falta la orden";
    QTest::newRow("unknown command") << QStringList{"poster", "--output", "x.pdf"} << 2
                                     << "orden desconocida";
    QTest::newRow("unknown option") << QStringList{"booklet", "--colour", "x"} << 2
                                    << "opción desconocida «--colour»";
    QTest::newRow("option without value")
        << QStringList{"booklet", "--output"} << 2 << "falta el valor de --output";
    QTest::newRow("no plate code") << QStringList{"plate", "--output", "x.png"} << 2 << "falta el código";
    // A digit 9 or 0 in either place makes a code invalid; each digit runs from 1 to 8.
    QTest::newRow("digit 9") << QStringList{"plate", "19", "--output", "x.png"} << 2
                             << "«19» no es un código";
    QTest::newRow("digit 0") << QStringList{"plate", "80", "--output", "x.png"} << 2
                             << "«80» no es un código";
    // A word that neither ends in .merlado, nor holds a «/», nor names anything is no plate file.
    QTest::newRow("code not a number")
        << QStringList{"plate", "oblicuo", "--output", "x.png"} << 2
        << "«oblicuo» no es un código de lámina (11 a 88), ni «all», ni un fichero de lámina";
    // Only one code is taken; a second is left over.
    QTest::newRow("two codes") << QStringList{"plate", "11", "12", "--output", "x.png"} << 2 << "sobra «12»";
    // A single plate needs --output.
    QTest::newRow("no output") << QStringList{"plate", "11", "--format", "png"} << 2 << "falta --output";
    QTest::newRow("unknown format") << QStringList{"plate", "11", "--format", "jpg", "--output", "x.jpg"} << 2
                                    << "formato desconocido «jpg»";
    // Without --format, an output suffix that names no format leaves the format unknown.
    QTest::newRow("no format, unknown suffix")
        << QStringList{"plate", "11", "--output", "x.jpg"} << 2 << "falta --format";
    QTest::newRow("booklet named .png") << QStringList{"booklet", "--output", "c.png"} << 2
                                        << "«c.png» tiene la extensión .png, pero se escribe en PDF";
    QTest::newRow("quiz named .svg") << QStringList{"quiz", "--output", "t.SVG"} << 2
                                     << "«t.SVG» tiene la extensión .svg";
    // The "--output" and "--output=" forms count as the same option given twice.
    QTest::newRow("repeated --output") << QStringList{"plate", "11", "--output", "a.png", "--output=b.png"}
                                       << 2 << "--output se ha dado más de una vez";
    QTest::newRow("repeated --seed") << QStringList{"quiz", "--seed", "1", "--seed", "2", "--output", "x.pdf"}
                                     << 2 << "--seed se ha dado más de una vez";
    // After "--", "--output" is a plain argument and is left over.
    QTest::newRow("-- ends the options")
        << QStringList{"plate", "--", "11", "--output", "x.png"} << 2 << "sobra «--output»";
    QTest::newRow("flag with a value")
        << QStringList{"booklet", "--allow-missing-fonts=yes", "--output", "x.pdf"} << 2
        << "--allow-missing-fonts no lleva valor";
    // Qt's own options are nothing to the exporter.
    QTest::newRow("Qt's --platform") << QStringList{"--platform", "xcb", "plate", "11", "--output", "x.png"}
                                     << 2 << "opción desconocida «--platform»";
    // --style takes only screen or print, so a Qt style name is refused.
    QTest::newRow("Qt's --style is a plate style here")
        << QStringList{"plate", "11", "--style", "fusion", "--output", "x.png"} << 2
        << "estilo desconocido «fusion»: usa screen o print";
    QTest::newRow("quiz has no plates to style")
        << QStringList{"quiz", "--style", "print", "--output", "x.pdf"} << 2 << "«quiz» no admite --style";
    // Scale is a whole number from 1 to 8; 0, 9 and 1.5 are all refused.
    QTest::newRow("scale 0") << QStringList{"plate", "11", "--scale", "0", "--output", "x.png"} << 2
                             << "«0» no vale como escala: un número entero de 1 a 8";
    QTest::newRow("scale 9") << QStringList{"plate", "11", "--scale", "9", "--output", "x.png"} << 2
                             << "«9» no vale como escala";
    QTest::newRow("scale in halves") << QStringList{"plate", "11", "--scale", "1.5", "--output", "x.png"} << 2
                                     << "«1.5» no vale como escala";
    // The .svg suffix picks SVG, which takes no scale.
    QTest::newRow("scale for svg") << QStringList{"plate", "11", "--scale", "2", "--output", "x.svg"} << 2
                                   << "--scale solo vale para PNG";
    QTest::newRow("booklet takes no scale")
        << QStringList{"booklet", "--scale", "2", "--output", "x.pdf"} << 2 << "no admite --scale";
    QTest::newRow("Qt's -session") << QStringList{"-session", "foo", "plate", "11", "--output", "x.png"} << 2
                                   << "opción desconocida «-session»";
    QTest::newRow("Qt's -qwindowgeometry")
        << QStringList{"plate", "11", "-qwindowgeometry", "1x1", "--output", "x.png"} << 2
        << "opción desconocida «-qwindowgeometry»";
    QTest::newRow("booklet as svg") << QStringList{"booklet", "--format", "svg", "--output", "x.svg"} << 2
                                    << "solo se escribe en PDF";
    QTest::newRow("booklet takes no seed")
        << QStringList{"booklet", "--seed", "3", "--output", "x.pdf"} << 2 << "no admite --seed";
    QTest::newRow("no questions") << QStringList{"quiz", "--questions", "0", "--output", "x.pdf"} << 2
                                  << "«0» no vale como número de preguntas";
    // 65 is one past the most questions a sheet may ask.
    QTest::newRow("too many questions")
        << QStringList{"quiz", "--questions", "65", "--output", "x.pdf"} << 2 << "de 1 a 64";
    QTest::newRow("questions in words")
        << QStringList{"quiz", "--questions", "diez", "--output", "x.pdf"} << 2 << "«diez» no vale";
    QTest::newRow("negative seed") << QStringList{"quiz", "--seed", "-1", "--output", "x.pdf"} << 2
                                   << "«-1» no vale como semilla";
    // 4294967296 is one past the largest quint32.
    QTest::newRow("seed too big") << QStringList{"quiz", "--seed", "4294967296", "--output", "x.pdf"} << 2
                                  << "no vale como semilla";
    QTest::newRow("seed in words") << QStringList{"quiz", "--seed", "abc", "--output", "x.pdf"} << 2
                                   << "«abc» no vale como semilla";
    // Writing into a folder that does not exist is exit 1, not a usage error.
    QTest::newRow("plate into a missing folder")
        << QStringList{"plate", "11", "--output", "/nonexistent-folder/x.png"} << 1
        << "la carpeta /nonexistent-folder no existe";
    // "." is m_dir itself, a folder.
    QTest::newRow("booklet onto a folder")
        << QStringList{"booklet", "--output", "."} << 1 << "es una carpeta";
    QTest::newRow("quiz into a missing folder")
        << QStringList{"quiz", "--seed", "1", "--output", "/nonexistent-folder/t.pdf"} << 1
        << "no se puede escribir";
    QTest::newRow("model without a code") << QStringList{"model"} << 2 << "falta el código";
    QTest::newRow("model of no plate") << QStringList{"model", "19"} << 2 << "«19» no es un código";
    QTest::newRow("model takes no format")
        << QStringList{"model", "11", "--format", "png"} << 2 << "no admite --format";
    QTest::newRow("model into a missing folder")
        << QStringList{"model", "11", "--output", "/nonexistent-folder/m.json"} << 1
        << "no se puede escribir";
    QTest::newRow("steps without a code")
        << QStringList{"steps", "--output", "x.pdf"} << 2 << "falta el código";
    QTest::newRow("steps of no plate")
        << QStringList{"steps", "90", "--output", "x.pdf"} << 2 << "«90» no es un código";
    QTest::newRow("steps without output") << QStringList{"steps", "22"} << 2 << "falta --output";
    QTest::newRow("steps named .png") << QStringList{"steps", "22", "--output", "x.png"} << 2
                                      << "«x.png» tiene la extensión .png, pero se escribe en PDF";
    QTest::newRow("steps as jpg") << QStringList{"steps", "22", "--format", "jpg", "--output", "d"} << 2
                                  << "formato desconocido «jpg»: usa pdf, png o svg";
    QTest::newRow("steps scaled in a pdf") << QStringList{"steps", "22", "--scale", "2", "--output", "x.pdf"}
                                           << 2 << "--scale solo vale para PNG";
    QTest::newRow("steps in an unknown style")
        << QStringList{"steps", "all", "--style", "oscuro", "--output", "x.pdf"} << 2 << "estilo desconocido";
    // With png, --output must name a folder, so "-" is refused.
    QTest::newRow("step pictures to standard output")
        << QStringList{"steps", "22", "--format", "png", "--output", "-"} << 2
        << "con --format png, --output es una carpeta";
    // pruebas.pal is the palette that initTestCase left in m_dir, so this path exists and is not a
    // folder.
    QTest::newRow("step pictures onto a file")
        << QStringList{"steps", "22", "--format", "svg", "--output", "pruebas.pal"} << 1
        << "pruebas.pal: ya existe y no es una carpeta";
    // /proc allows no new folders.
    QTest::newRow("step pictures where no folder can be made")
        << QStringList{"steps", "all", "--format", "png", "--output", "/proc/pasos"} << 1
        << "no se puede crear la carpeta /proc/pasos";
    QTest::newRow("steps into a missing folder")
        << QStringList{"steps", "22", "--output", "/nonexistent-folder/p.pdf"} << 1
        << "la carpeta /nonexistent-folder no existe";
    QTest::newRow("plate takes no --steps")
        << QStringList{"plate", "22", "--steps", "--output", "x.png"} << 2 << "«plate» no admite --steps";
    QTest::newRow("quiz takes no --steps")
        << QStringList{"quiz", "--steps", "--output", "x.pdf"} << 2 << "«quiz» no admite --steps";
    QTest::newRow("--steps with a value")
        << QStringList{"booklet", "--steps=6", "--output", "x.pdf"} << 2 << "--steps no lleva valor";
    // All plates onto an existing file: no folder can be made there.
    QTest::newRow("all onto a file") << QStringList{"plate", "all",      "--format",
                                                    "png",   "--output", "pruebas.pal"}
                                     << 1 << "no se puede crear la carpeta";
}

void TestExport::badArguments()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    // Listing m_dir's files before and after the run shows that a refused or failed run adds or
    // removes no file in the working folder.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    const Run run = exporter(args);
    QCOMPARE(run.exitCode, exitCode);
    // Every error begins with the program name and a colon.
    QVERIFY2(run.err.contains("merlado-export: ") && run.err.contains(says), qPrintable(run.err));
    // Usage errors point to --help; write failures, with exit 1, need not.
    if (exitCode == 2) QVERIFY(run.err.contains("--help"));
    // Nothing at all on standard output.
    QVERIFY(run.out.isEmpty());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

void TestExport::help()
{
    const Run run = exporter({"--help"});
    QCOMPARE(run.exitCode, 0);
    // Standard error may hold messages, but none marked with the program's own prefix.
    QVERIFY(run.err.isEmpty() || !run.err.contains("merlado-export:"));
    for (const char *s : {"uso:", "plate CÓDIGO|all|FICHERO.merlado", "steps CÓDIGO|all|FICHERO.merlado",
                          "NOMBRE-paso01.png", "lamina22-paso01.png", "booklet --output", "[--steps]",
                          "quiz [--questions N] [--seed S]", "--style print", "--scale N"})
        QVERIFY2(run.out.contains(QString::fromUtf8(s)), s);
    // The help says png is used when --format is left out.
    QVERIFY(run.out.contains("png si falta --format"));
    // --help after a command also exits with 0.
    QCOMPARE(exporter({"quiz", "--help"}).exitCode, 0);
    const Run version = exporter({"--version"});
    QCOMPARE(version.exitCode, 0);
    // Exactly this one line, newline included.
    QCOMPARE(version.out, QStringLiteral("merlado-export 1.0\n"));
}

namespace {

// What the schema fixes of a plate model, checked field by field; empty when all holds.
QString schemaProblem(const QJsonObject &m)
{
    // The first of these required keys that is missing is named.
    for (const char *key : {"schema", "code", "groundY", "frame", "palette", "planes", "auxiliaryPlanes",
                            "intersection", "elements", "steps"})
        if (!m.contains(QLatin1String(key))) return QStringLiteral("no %1").arg(key);
    // Schema 2 and groundY 187, exactly.
    if (m["schema"].toInt() != 2 || m["groundY"].toInt() != 187) return QStringLiteral("schema or ground");
    // yScale is compared exactly with 481.0 / 479.0, so the JSON must hold enough digits to give
    // back the same double.
    if (m["frame"]["yScale"].toDouble() != 481.0 / 479.0 || m["frame"]["rounding"] != "half-even")
        return QStringLiteral("frame");
    // Sixteen palette entries, with entry 13 exactly [250, 250, 255].
    if (m["palette"].toArray().size() != 16) return QStringLiteral("palette size");
    if (m["palette"][13].toArray() != QJsonArray{250, 250, 255}) return QStringLiteral("palette entry 13");
    for (const char *plane : {"P", "Q"}) {
        // Each plane's equation has four numbers.
        if (m["planes"][plane]["equation"].toArray().size() != 4) return QStringLiteral("equation");
        // The values it was given, as a plate file gives them, of the plane's own kind.
        if (plates::KindOfKey(m["planes"][plane]["values"]["tipo"].toString()) !=
            m["planes"][plane]["kind"].toInt())
            return QStringLiteral("values of %1").arg(plane);
    }
    const QJsonArray classes = m["intersection"]["classes"].toArray();
    // The list of classes must not be empty and must include the chosen class.
    if (classes.isEmpty() || !classes.contains(m["intersection"]["class"]))
        return QStringLiteral("classes without the class");
    // Checked only when FindPlate finds the code in the catalogue; then the class must be the
    // catalogue's lineClass.
    if (const plates::PlateEntry *entry = plates::FindPlate(m["code"].toInt());
        entry && m["intersection"]["class"].toInt() != entry->lineClass)
        return QStringLiteral("not the catalogue's class");
    // readable must be a bool, and unreadable must be present exactly when readable is false.
    if (!m["readable"].isBool() || m["readable"].toBool() == m.contains("unreadable"))
        return QStringLiteral("readable");
    const QJsonArray elements = m["elements"].toArray();
    // The ten roles an element may have; any other role fails.
    const QStringList roles = {"trace", "point", "projector", "projection", "auxiliary",
                               "arc",   "label", "caption",   "region3d",   "line3d"};
    for (const QJsonValue &e : elements) {
        if (!roles.contains(e["role"].toString())) return QStringLiteral("role %1").arg(e["role"].toString());
        if (e["role"] == "label") {
            const QJsonArray box = e["boxPixels"].toArray();
            // A label's pixel box has four numbers, with the third greater than the first.
            if (box.size() != 4 || box[2].toDouble() <= box[0].toDouble()) return QStringLiteral("label box");
            // Each entry in names is an index into the elements array.
            for (const QJsonValue &k : e["names"].toArray())
                if (k.toInt() < 0 || k.toInt() >= elements.size()) return QStringLiteral("label names");
        }
    }
    const QJsonArray steps = m["steps"].toArray();
    // Parallel planes take one step, their traces; planes that meet, at least three.
    const bool parallel = m["code"].toInt() == 55 || m["code"].toInt() == 66 || m["code"].toInt() == 77;
    if (steps.size() < (parallel ? 1 : 3)) return QStringLiteral("fewer steps than the plate needs");
    int naming = 0;  // steps that cite names
    for (const QJsonValue &step : steps) {
        // Each step needs text, at least one entry in adds, and a names array, which may be empty.
        if (step["text"].toString().isEmpty() || step["adds"].toArray().isEmpty() || !step["names"].isArray())
            return QStringLiteral("step");
        for (const QJsonValue &name : step["names"].toArray())
            if (name.toString().isEmpty()) return QStringLiteral("step names");
        // The bool adds 1 for each step that cites at least one name.
        naming += !step["names"].toArray().isEmpty();
    }
    // Planes that meet need at least one step that cites a name.
    if (!parallel && naming == 0) return QStringLiteral("no step cites a name");
    return {};
}

}  // namespace

void TestExport::modelJson_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    // Without --output, the model goes to standard output.
    QTest::newRow("to standard output") << QStringList{"model", "11"} << 11;
    // For each plate off the diagonal (not 11, 22, …), the mirror code with its digits swapped is
    // asked for. Entry 37 asks for 73 and must get a model whose code is 37.
    for (const plates::PlateEntry &entry : plates::AllPlates())
        if (entry.code % 11 != 0)
            QTest::newRow(qPrintable(QStringLiteral("mirror of %1, to a file").arg(entry.code)))
                << QStringList{"model", QString::number(entry.code % 10 * 10 + entry.code / 10), "--output",
                               "m.json"}
                << entry.code;
}

void TestExport::modelJson()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    // Each row writes m.json afresh, overwriting the previous row's.
    const Run run = exporter(args);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QByteArray json = run.out.toUtf8();
    // With --output, the JSON is read from m.json; otherwise from standard output.
    if (args.contains("--output")) {
        QFile file(m_dir.filePath("m.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        json = file.readAll();
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    // The model carries the catalogue code even when a mirror code was asked for.
    QCOMPARE(doc.object()["code"].toInt(), code);
    const QString problem = schemaProblem(doc.object());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// One array of all the plates, in code order, each with at least three steps.
void TestExport::allModels()
{
    const Run run = exporter({"model", "all"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Output that does not parse gives an empty array, which fails the order check below.
    const QJsonArray models = QJsonDocument::fromJson(run.out.toUtf8()).array();
    QList<int> expected;
    for (const plates::PlateEntry &entry : plates::AllPlates()) expected << entry.code;
    // The catalogue has 36 plates.
    QCOMPARE(expected.size(), 36);
    QList<int> codes;
    for (const QJsonValue &m : models) {
        codes << m["code"].toInt();
        const QString problem = schemaProblem(m.toObject());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // One model per plate, in catalogue order.
    QCOMPARE(codes, expected);
}

void TestExport::plateFiles_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("told");
    // The exercise's step count as the library computes it; rows use it in expected messages and
    // slide names.
    const int n = int(filePlate(kExercise, {}).steps.size());
    QVERIFY(n >= 3);
    QTest::newRow("plate, named after the file")
        << QStringList{"plate", "ejercicio3.merlado"} << QStringList{"ejercicio3.png"}
        << "Ejercicio 3: ejercicio3.png";
    QTest::newRow("plate as svg, named after the file")
        << QStringList{"plate", "ejercicio3.merlado", "--format", "svg"} << QStringList{"ejercicio3.svg"}
        << "Ejercicio 3: ejercicio3.svg";
    // A path with a "/" also reads as a plate file.
    QTest::newRow("plate as pdf, named by --output")
        << QStringList{"plate", "./ejercicio3.merlado", "--output", "lamina.pdf"} << QStringList{"lamina.pdf"}
        << "Ejercicio 3: lamina.pdf";
    // With no titulo, the file's name without its extension is the title.
    QTest::newRow("without a title, titled by its name")
        << QStringList{"plate", "sin-titulo.merlado"} << QStringList{"sin-titulo.png"}
        << "sin-titulo: sin-titulo.png";
    // steps defaults to a PDF named after the file with "-pasos.pdf".
    QTest::newRow("steps, a pdf named after the file")
        << QStringList{"steps", "ejercicio3.merlado"} << QStringList{"ejercicio3-pasos.pdf"}
        << QStringLiteral("Ejercicio 3, %1 pasos: ejercicio3-pasos.pdf").arg(n);
    QStringList slides;
    for (int k = 1; k <= n; ++k)
        slides << QStringLiteral("diapositivas/ejercicio3-paso%1.png").arg(k, 2, 10, QLatin1Char('0'));
    QTest::newRow("step pictures, named after the file")
        << QStringList{"steps", "ejercicio3.merlado", "--format", "png", "--output", "diapositivas"} << slides
        << QStringLiteral("Ejercicio 3, %1 pasos en diapositivas").arg(n);
    // An empty told matches any output.
    QTest::newRow("model") << QStringList{"model", "ejercicio3.merlado", "--output", "ejercicio3.json"}
                           << QStringList{"ejercicio3.json"} << QString();
}

// A plate file's plate, steps and model, each named after the file unless --output names it, and
// each the plate of the file's two planes, titled by the file and its line named by its class.
void TestExport::plateFiles()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, written);
    QFETCH(QString, told);
    // Files under m_dir before and after the run; the difference must be exactly the expected
    // files.
    const QSet<QString> before = filesUnder(m_dir.path());
    const Run run = exporter(args);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Not even a warning on standard error.
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    QVERIFY2(run.out.contains(told), qPrintable(run.out));
    QSet<QString> added = filesUnder(m_dir.path());
    added.subtract(before);
    QCOMPARE(added, QSet<QString>(written.begin(), written.end()));

    // args[1] is the plate file; the exercise is the only one with a title.
    const bool titled = args[1].endsWith("ejercicio3.merlado");
    const QString title = titled ? QStringLiteral("Ejercicio 3") : QStringLiteral("sin-titulo");
    const plates::PlateModel model = filePlate(titled ? kExercise : kUntitled, title);
    const plateprint::Plate plate = plateprint::ModelPlate(model);
    // The line's name follows from the planes. The oblique plane with the horizontal one gives a
    // Horizontal line, and the other pair a Frontal one.
    QCOMPARE(plate.line.name, titled ? QStringLiteral("Horizontal") : QStringLiteral("Frontal"));
    const int n = int(model.steps.size());
    const QString file = m_dir.filePath(written.first());

    // The branch is chosen by the written files: a JSON model, step pictures (more than one file),
    // a steps PDF, a plate PDF, an SVG, otherwise a PNG.
    if (file.endsWith(".json")) {
        QFile json(file);
        QVERIFY(json.open(QIODevice::ReadOnly));
        const QJsonObject m = QJsonDocument::fromJson(json.readAll()).object();
        const QString problem = schemaProblem(m);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // File plates carry code 0.
        QCOMPARE(m["code"].toInt(), 0);
        QCOMPARE(m["title"].toString(), title);
        // The planes' values as the file gives them.
        const QJsonObject given = QJsonDocument::fromJson(kExercise).object();
        // The values match the file's P and Q objects exactly.
        QCOMPARE(m["planes"]["P"]["values"].toObject(), given["P"].toObject());
        QCOMPARE(m["planes"]["Q"]["values"].toObject(), given["Q"].toObject());
        // Class 5 is the only class for this pair.
        QCOMPARE(m["intersection"]["class"].toInt(), 5);
        QCOMPARE(m["intersection"]["classes"].toArray(), QJsonArray{5});
        QCOMPARE(m["readable"].toBool(), model.readable);
        const QJsonArray steps = m["steps"].toArray();
        QCOMPARE(steps.size(), n);
        // Each step's names match the library's model.
        for (int k = 0; k < n; ++k)
            QCOMPARE(steps[k]["names"].toVariant().toStringList(), model.steps[k].names);
    } else if (written.size() > 1) {
        // Each slide holds the file's plate at step k.
        for (int k = 1; k <= n; ++k)
            QVERIFY2(slideHoldsPlate(QImage(m_dir.filePath(written[k - 1])), plate, k),
                     qPrintable(QStringLiteral("step %1").arg(k)));
    } else if (file.endsWith("-pasos.pdf")) {
        QCOMPARE(pdfInfo(file).value("Pages"), QString::number(n));
        // The Title is the plate's title followed by ": paso a paso".
        QCOMPARE(pdfInfo(file).value("Title"), title + ": paso a paso");
        for (int k = 1; k <= n; ++k) {
            const QString text = pdfText(file, k, k).simplified();
            for (const QString &s :
                 {title, QStringLiteral("Paso %1 de %2").arg(k).arg(n), model.steps[k - 1].text})
                QVERIFY2(text.contains(s.simplified()),
                         qPrintable(QStringLiteral("page %1: %2").arg(k).arg(s)));
        }
    } else if (file.endsWith(".pdf")) {
        QCOMPARE(pdfInfo(file).value("Title"), title);
        const QString text = pdfText(file).simplified();
        QStringList captions;
        for (const plates::Element &e : model.elements)
            if (e.role == plates::Role::Caption) captions << e.text;
        // The plate has exactly three caption elements.
        QCOMPARE(captions.size(), 3);
        for (const QString &line : captions) QVERIFY2(text.contains(line.simplified()), qPrintable(line));
    } else if (file.endsWith(".svg")) {
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(svg.readAll());
        // The SVG's title element carries the file's title.
        QVERIFY(content.contains("<title>Ejercicio 3</title>"));
        QVERIFY2(content.contains("Recta intersección: Horizontal. Par. al H, Obl. al V"),
                 qPrintable(content.left(600)));
    } else {
        // The paint box's very pixels of the file's plate.
        plateprint::PlateTexts texts;
        // PlateImage also fills texts with the captions and definition it drew.
        const QImage expected = plateprint::PlateImage(plate, &texts);
        QVERIFY(QImage(file).convertToFormat(QImage::Format_RGB32) == expected);
        QCOMPARE(texts.captionLines.size(), 3);
        // The definition is the class's definition text.
        QCOMPARE(texts.definition, plates::ClassTexts(model.lineClass).definition);
        // Not the picture alone.
        QVERIFY(expected != plateprint::PlateImage(0));
    }
}

// A plate drawn but not readable as drawn is still written, with a warning that says why.
void TestExport::unreadablePlateFile()
{
    // The label of the point where both planes meet the ground line finds no room: their traces
    // leave it a degree apart.
    const QByteArray bytes = R"({ "merlado": 1,
      "P": { "tipo": "oblicuo", "x0": 100, "angulo_vertical": 50, "angulo_horizontal": 35 },
      "Q": { "tipo": "oblicuo", "x0": 100, "angulo_vertical": 51, "angulo_horizontal": 36 } })";
    // The library already judges this plate unreadable. Its reason is the text the warning must
    // end with.
    const plates::PlateModel model = filePlate(bytes, {});
    QVERIFY(!model.readable);
    QFile file(m_dir.filePath("apretada.merlado"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // The file is closed before the exporter reads it, so its bytes are on disk.
    file.close();
    // Both commands still exit with 0 and write a non-empty file.
    for (const auto &[command, output] : {std::pair{"plate", "apretada.png"}, {"model", "apretada.json"}}) {
        const Run run = exporter({command, "apretada.merlado", "--output", output});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("merlado-export: aviso: apretada.merlado: la lámina no se lee bien: " +
                                  model.unreadable),
                 qPrintable(run.err));
        QVERIFY(QFileInfo(m_dir.filePath(output)).size() > 0);
    }
    QFile json(m_dir.filePath("apretada.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonObject m = QJsonDocument::fromJson(json.readAll()).object();
    // The model records readable as false and gives the same reason.
    QCOMPARE(m["readable"], QJsonValue(false));
    QCOMPARE(m["unreadable"].toString(), model.unreadable);
}

// Two planes that are one meet in no line: class 0, which no catalogue plate has, and no class.
void TestExport::samePlaneFile()
{
    QFile file(m_dir.filePath("mismo.merlado"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({ "merlado": 1, "P": { "tipo": "horizontal", "cota": 80 },
                    "Q": { "tipo": "horizontal", "ecuacion": [0, 0, 2, 160] } })");
    file.close();
    const Run run = exporter({"model", "mismo.merlado"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QJsonObject m = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // Class 0 and an empty list of classes.
    QCOMPARE(m["intersection"]["class"], QJsonValue(0));
    QCOMPARE(m["intersection"]["classes"], QJsonValue(QJsonArray()));
    // The line key is present with a null value; a missing key would be Undefined and fail this
    // check.
    QCOMPARE(m["intersection"]["line"], QJsonValue(QJsonValue::Null));
    // The equation comes back exactly as given.
    QCOMPARE(m["planes"]["Q"]["values"]["ecuacion"], QJsonValue(QJsonArray{0, 0, 2, 160}));
}

// Traces that meet off the sheet: the model lists the auxiliary plane its construction cuts
// both planes with, a horizontal or frontal plane in the auxiliary grey.
void TestExport::auxiliaryPlaneInModel()
{
    QFile file(m_dir.filePath("auxiliar.merlado"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({ "merlado": 1,
      "P": { "tipo": "oblicuo", "x0": 40, "angulo_vertical": 70, "angulo_horizontal": 40 },
      "Q": { "tipo": "oblicuo", "x0": 200, "angulo_vertical": 100, "angulo_horizontal": 150 } })");
    file.close();
    const Run run = exporter({"model", "auxiliar.merlado"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QJsonArray auxiliary =
        QJsonDocument::fromJson(run.out.toUtf8()).object()["auxiliaryPlanes"].toArray();
    // Exactly one auxiliary plane.
    QCOMPARE(auxiliary.size(), 1);
    const QJsonArray e = auxiliary[0]["equation"].toArray();
    QCOMPARE(e.size(), 4);
    // The first coefficient is 0 and exactly one of the second and third is 0; the != between the
    // two bools acts as an exclusive or.
    QVERIFY2(e[0].toDouble() == 0 && (e[1].toDouble() == 0) != (e[2].toDouble() == 0),
             "neither horizontal nor frontal");
    // Drawn in kAuxGrey.
    QCOMPARE(auxiliary[0]["colour"].toInt(), int(plates::kAuxGrey));
}

// Creates the application object the shown window needs and runs the private slots in the order
// they are declared.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
