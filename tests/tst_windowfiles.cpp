// The window's own files, through the functions behind its dialogs, given what the dialogs
// answered: the name the save dialog returns with the type chosen in it, what stands at that
// name, a full disk under a save and under printing to a PDF file, and the folder the save
// dialog opens in. Nothing written is ever lost: the old file whole, or the new one whole.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "app/plateoutput.h"
#include "app/platestate.h"
#include "cli/toolio.h"
#include "plates/modeljson.h"
#include "plates/platefile.h"
#include "tests/fulldisk.h"
#include "tests/palettefolder.h"

namespace {

using plateprint::ExportFormat;

constexpr int kCode = 11;

QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What a file's first bytes say it is.
QString formatOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG")) return QStringLiteral("png");
    if (bytes.startsWith("%PDF")) return QStringLiteral("pdf");
    if (bytes.contains("<svg")) return QStringLiteral("svg");
    return bytes.isEmpty() ? QString() : QStringLiteral("other");
}

// Unfinished files beside what was written: none may stay.
QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".merlado-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// A file size limit on this very process for the life of the object, SIGXFSZ ignored so that a
// write beyond it fails instead of ending the test.
struct FileSizeLimit {
    rlimit before{};
    void (*handler)(int) = nullptr;
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before);
        handler = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before);
        ::signal(SIGXFSZ, handler);
    }
};

}  // namespace

class TestWindowFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void saveDialogAnswers_data();
    void saveDialogAnswers();
    void modeKept();
    void fullDisk_data();
    void fullDisk();
    void saveFolder();
    void exerciseSavedAndOpened();

private:
    QTemporaryDir m_palette;
};

void TestWindowFiles::initTestCase()
{
    QVERIFY(EnterPaletteFolder(m_palette));
}

enum class There { Nothing, File, Fifo, Folder, Device, TwoLinks };

void TestWindowFiles::saveDialogAnswers_data()
{
    QTest::addColumn<QString>("typed");    // the name the dialog returns, in the test's folder
    QTest::addColumn<int>("chosen");       // the type chosen in the dialog
    QTest::addColumn<QString>("final");    // the name the plate goes to
    QTest::addColumn<int>("there");        // what stands at the final name before
    QTest::addColumn<int>("answer");       // to our question: -1 none may be asked, 0 no, 1 yes
    QTest::addColumn<QString>("format");   // what the final name holds after ("" untouched)
    QTest::addColumn<QString>("refusal");  // the message's reason, when refused

    const int png = int(ExportFormat::Png), svg = int(ExportFormat::Svg), pdf = int(ExportFormat::Pdf);
    const int nothing = int(There::Nothing), file = int(There::File);
    QTest::newRow("SVG chosen, no extension, nothing there: saved, no question")
        << "dibujo" << svg << "dibujo.svg" << nothing << -1 << "svg"
        << "";
    QTest::newRow("SVG chosen, no extension, a file there: asked, and kept on no")
        << "dibujo" << svg << "dibujo.svg" << file << 0 << ""
        << "";
    QTest::newRow("SVG chosen, no extension, a file there: asked, and replaced on yes")
        << "dibujo" << svg << "dibujo.svg" << file << 1 << "svg"
        << "";
    QTest::newRow("PDF chosen, no extension, a file there: asked")
        << "dibujo" << pdf << "dibujo.pdf" << file << 1 << "pdf"
        << "";
    QTest::newRow("SVG chosen, the extension typed: the dialog asked already")
        << "dibujo.svg" << svg << "dibujo.svg" << file << -1 << "svg"
        << "";
    QTest::newRow("PNG chosen, .svg typed: an SVG under the typed name")
        << "prueba.svg" << png << "prueba.svg" << nothing << -1 << "svg"
        << "";
    QTest::newRow("SVG chosen, .PNG typed: a PNG under the typed name")
        << "prueba.PNG" << svg << "prueba.PNG" << nothing << -1 << "png"
        << "";
    QTest::newRow("PDF chosen, .pdf typed over a file: replaced")
        << "hoja.pdf" << pdf << "hoja.pdf" << file << -1 << "pdf"
        << "";
    QTest::newRow("PNG chosen, another extension: the type's added")
        << "notas.txt" << png << "notas.txt.png" << nothing << -1 << "png"
        << "";
    QTest::newRow("FIFO typed: refused, never opened, not asked")
        << "fifo.png" << png << "fifo.png" << int(There::Fifo) << -1 << ""
        << "es una tubería con nombre (FIFO), no un fichero";
    QTest::newRow("FIFO at the final name: refused before any question")
        << "fifo" << png << "fifo.png" << int(There::Fifo) << -1 << ""
        << "es una tubería con nombre (FIFO), no un fichero";
    QTest::newRow("link to a character device: refused")
        << "nulo.png" << png << "nulo.png" << int(There::Device) << -1 << ""
        << "es un dispositivo";
    QTest::newRow("folder: refused") << "carpeta.pdf" << pdf << "carpeta.pdf" << int(There::Folder) << -1
                                     << ""
                                     << "es una carpeta";
    QTest::newRow("file with two names: refused")
        << "doble.png" << png << "doble.png" << int(There::TwoLinks) << -1 << ""
        << "2 nombres";
}

void TestWindowFiles::saveDialogAnswers()
{
    QFETCH(QString, typed);
    QFETCH(int, chosen);
    QFETCH(QString, final);
    QFETCH(int, there);
    QFETCH(int, answer);
    QFETCH(QString, format);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString target = dir.filePath(final);
    const QByteArray path = QFile::encodeName(target);
    const QByteArray old("not a plate");
    switch (There(there)) {
        case There::Nothing:
            break;
        case There::File:
            QVERIFY(write(target, old));
            break;
        case There::Fifo:
            QCOMPARE(::mkfifo(path, 0644), 0);
            break;
        case There::Folder:
            QVERIFY(QDir().mkdir(target));
            break;
        case There::Device:
            QCOMPARE(::symlink("/dev/null", path), 0);
            break;
        case There::TwoLinks:
            QVERIFY(write(target, old));
            QCOMPARE(::link(path, QFile::encodeName(dir.filePath("otro.png"))), 0);
            break;
    }

    QStringList asked;
    auto askReplace = [&](const QString &name) {
        asked << name;
        return answer == 1;
    };
    // A FIFO with no reader would hold an open for writing for good: the test would hang.
    QString error, saved;
    const plateoutput::SaveOutcome outcome = plateoutput::SaveDialogAnswer(
        plateprint::CodePlate(kCode), dir.filePath(typed), ExportFormat(chosen), askReplace, &error, &saved);

    QCOMPARE(saved, target);
    QCOMPARE(asked, answer < 0 ? QStringList() : QStringList{target});
    if (!refusal.isEmpty()) {
        QCOMPARE(outcome, plateoutput::SaveOutcome::Failed);
        QVERIFY2(error.contains(QStringLiteral("«%1»").arg(target)) && error.contains(refusal),
                 qPrintable(error));
    } else {
        QCOMPARE(outcome, answer == 0 ? plateoutput::SaveOutcome::Declined : plateoutput::SaveOutcome::Saved);
    }
    struct stat after;
    QCOMPARE(::lstat(path, &after), 0);
    switch (There(there)) {
        case There::Fifo:
            QVERIFY(S_ISFIFO(after.st_mode));
            break;
        case There::Folder:
            QVERIFY(S_ISDIR(after.st_mode));
            break;
        case There::Device:
            QVERIFY(S_ISLNK(after.st_mode));
            QCOMPARE(QFile::symLinkTarget(target), QStringLiteral("/dev/null"));
            break;
        default:
            QVERIFY(S_ISREG(after.st_mode));
            QCOMPARE(formatOf(readAll(target)), format.isEmpty() ? QStringLiteral("other") : format);
    }
    // Only the final name was written: no name with the extension added twice, no other file.
    if (final != typed && There(there) == There::Nothing) QVERIFY(!QFileInfo::exists(dir.filePath(typed)));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral(".png")));
    QCOMPARE(leftovers(dir.path()), QStringList());
}

// Replacing a file keeps its mode, as the exporter does.
void TestWindowFiles::modeKept()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("lamina.png");
    QVERIFY(write(target, "old"));
    QCOMPARE(::chmod(QFile::encodeName(target), 0604), 0);
    QString error;
    QVERIFY2(plateoutput::SavePlate(plateprint::CodePlate(kCode), target, ExportFormat::Png, &error), qPrintable(error));
    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(target), &after), 0);
    QCOMPARE(after.st_mode & 07777, mode_t(0604));
    QCOMPARE(formatOf(readAll(target)), QStringLiteral("png"));
}

void TestWindowFiles::fullDisk_data()
{
    QTest::addColumn<bool>("tmpfs");  // else a file size limit
    QTest::addColumn<bool>("print");  // printing to a PDF file, else a save
    QTest::newRow("file size limit, save") << false << false;
    QTest::newRow("file size limit, print to a PDF file") << false << true;
    QTest::newRow("full tmpfs, save") << true << false;
    QTest::newRow("full tmpfs, print to a PDF file") << true << true;
}

// The old file stays whole, nothing unfinished stays beside it, and the user is told the
// system's reason with the file's name.
void TestWindowFiles::fullDisk()
{
    QFETCH(bool, tmpfs);
    QFETCH(bool, print);
    QTemporaryDir dir;
    const QString folder = tmpfs ? dir.filePath("lleno") : dir.path();
    std::optional<FullFolder> full;
    if (tmpfs) {
        full.emplace(folder);
        if (!full->error().isEmpty()) QSKIP(qPrintable(full->error()));
    }
    const QString name = QDir(folder).filePath(print ? "impresa.pdf" : "lamina.pdf");
    const QByteArray good = "%PDF-1.4 the good one, whole";
    QVERIFY(write(name, good));
    if (full) QVERIFY(full->fill());

    bool ok = true;
    QString error;
    {
        // Smaller than any plate's PDF.
        std::optional<FileSizeLimit> limit;
        if (!tmpfs) limit.emplace(4096);
        if (print) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(name);
            ok = plateoutput::PrintPlate(&printer, plateprint::CodePlate(kCode), plateprint::PlateStyle::Print, &error);
        } else {
            ok = plateoutput::SaveDialogAnswer(
                     plateprint::CodePlate(kCode), name, ExportFormat::Pdf, [](const QString &) { return true; }, &error) ==
                 plateoutput::SaveOutcome::Saved;
        }
    }
    QVERIFY(!ok);
    const QString reason = toolio::SystemError(tmpfs ? ENOSPC : EFBIG);
    QVERIFY2(error.contains(QStringLiteral("«%1»").arg(name)) && error.contains(reason), qPrintable(error));
    QCOMPARE(readAll(name), good);
    QCOMPARE(leftovers(folder), QStringList());

    // With room again, the same call writes the whole plate.
    if (!tmpfs) {
        if (print) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(name);
            QVERIFY2(plateoutput::PrintPlate(&printer, plateprint::CodePlate(kCode), plateprint::PlateStyle::Print, &error),
                     qPrintable(error));
        } else {
            QVERIFY2(plateoutput::SavePlate(plateprint::CodePlate(kCode), name, ExportFormat::Pdf, &error), qPrintable(error));
        }
        const QByteArray pdf = readAll(name);
        QVERIFY(pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF"));
    }
}

// The save dialog opens in the last folder saved to while it is there, else in the documents
// folder, else in the home folder: never in the folder the program was started in.
void TestWindowFiles::saveFolder()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath(".config"));
    auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    });

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY2(documents.startsWith(home.path()), qPrintable(documents));
    QVERIFY(!QFileInfo::exists(documents));
    QCOMPARE(plateoutput::SaveFolder(), QDir::homePath());
    QVERIFY(QDir().mkpath(documents));
    QCOMPARE(plateoutput::SaveFolder(), documents);

    const QString last = home.filePath("clase/laminas");
    QVERIFY(QDir().mkpath(last));
    plateoutput::RememberSaveFolder(last + QStringLiteral("/lamina11.png"));
    QCOMPARE(plateoutput::SaveFolder(), last);
    QVERIFY(QFileInfo::exists(home.filePath(".config/merlado/merlado.conf")));
    // A folder since removed is passed over.
    QVERIFY(QDir(last).removeRecursively());
    QCOMPARE(plateoutput::SaveFolder(), documents);
}

// An exercise saved from the planes on show and opened again gives the same plate, byte for
// byte in its model; the name gets its extension, and a folder in the way is refused.
void TestWindowFiles::exerciseSavedAndOpened()
{
    QTemporaryDir dir;
    PlateState shown;
    shown.setPairCode(13);
    plates::PlaneValues P = *shown.planeP(), Q = *shown.planeQ();
    P.x0 = *P.x0 + 17;
    QVERIFY(shown.setPlanes(0, P, Q, QStringLiteral("Trazas que se cortan fuera")));

    const QString path = plateoutput::ExercisePath(dir.filePath(QStringLiteral("trece")));
    QCOMPARE(path, dir.filePath(QStringLiteral("trece.merlado")));
    QCOMPARE(plateoutput::ExercisePath(path), path);
    QString error;
    QVERIFY2(plateoutput::SaveExercise(P, Q, shown.pairTitle(), path, &error), qPrintable(error));
    QVERIFY(leftovers(dir.path()).isEmpty());

    const plates::PlateFileRead read = plates::ReadPlateFile(path);
    QVERIFY2(read.plate, qPrintable(read.error));
    PlateState opened;
    QVERIFY(opened.setPlanes(0, read.plate->P.values(), read.plate->Q.values(), read.plate->title));
    QCOMPARE(opened.pairTitle(), shown.pairTitle());
    QCOMPARE(QJsonDocument(plates::ModelJson(*opened.plate(), {})).toJson(),
             QJsonDocument(plates::ModelJson(*shown.plate(), {})).toJson());

    // Without a title the file gives none, and the plate is titled by its planes' kinds.
    QVERIFY2(plateoutput::SaveExercise(P, Q, QString(), path, &error), qPrintable(error));
    QVERIFY(!readAll(path).contains("titulo"));

    const QString folder = dir.filePath(QStringLiteral("carpeta.merlado"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(!plateoutput::SaveExercise(P, Q, QString(), folder, &error));
    QVERIFY(QFileInfo(folder).isDir());
}

QTEST_MAIN(TestWindowFiles)
#include "tst_windowfiles.moc"
