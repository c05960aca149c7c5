// Installation as a teacher's machine gets it: `cmake --install` into a fresh prefix puts the
// program, its palette, the tools, the icon and a desktop entry that starts the program where
// its palette is; the Debian package holds the same under /usr and names what it needs.
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "i18n/language.h"

namespace {

// Outcome of one child process. exitCode stays -1 when the process did not finish normally, so
// every check that compares it with 0 fails in that case.
struct Run {
    int exitCode = -1;
    QString out, err;
};

// Starts program with args, in folder when one is given, and blocks up to 300000 ms (five
// minutes). Both output streams are read only after the process ends, as UTF-8.
Run run(const QString &program, const QStringList &args, const QString &folder = QString())
{
    QProcess process;
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    process.start(program, args);
    Run result;
    // On a timeout, a failed start or a crash, the default Run comes back with exitCode -1 and
    // empty out and err, so failure messages for such cases show no output.
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit) return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The keys of a desktop entry's main group.
QHash<QString, QString> desktopEntry(const QString &file)
{
    // Returns an empty hash if the file can't be opened or its first line is not exactly "[Desktop
    // Entry]". Lines are split on '\n' only and are not trimmed.
    QFile f(file);
    QHash<QString, QString> keys;
    if (!f.open(QIODevice::ReadOnly)) return keys;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (lines.value(0) != QLatin1String("[Desktop Entry]")) return keys;
    for (const QString &line : lines.mid(1)) {
        // Keys are gathered only up to the next group header, so keys from any later group never
        // reach the hash.
        if (line.startsWith(QLatin1Char('['))) break;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals > 0 skips lines with no '=' and lines that start with '='. The whole text before
        // '=' is the key, so "Comment[en]=x" is stored under "Comment[en]". A repeated key keeps
        // its last value.
        if (equals > 0) keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// An unreadable file gives an empty array, so the comparisons that use it fail instead of
// aborting.
QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// initTestCase installs once into m_prefix, and every other test only reads that tree.
// debianPackage builds its own package from the same build directory.
class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void desktopEntryStartsWhereThePaletteIs();
    void desktopTextsInEveryLanguage();
    void desktopMetadataValidates_data();
    void desktopMetadataValidates();
    void noSearchPathBesideTheBinaries_data();
    void noSearchPathBesideTheBinaries();
    void installedToolsRun();
    void debianPackage();

private:
    // Fresh install prefix for the whole run, shared by every test.
    QTemporaryDir m_prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    // Runs "cmake --install <build dir> --prefix <temp dir>". A failure here stops the whole test
    // run, because every later test depends on this tree.
    const Run install = run(QStringLiteral(MERLADO_CMAKE),
                            {"--install", QStringLiteral(MERLADO_BUILD_DIR), "--prefix", m_prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.err));
}

void TestInstall::installedFiles_data()
{
    // Each row gives a path relative to the prefix and whether the file must carry the execute
    // permission. installedFiles runs once per row.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("program") << "bin/merlado" << true;
    QTest::newRow("exporter") << "bin/merlado-export" << true;
    QTest::newRow("renderer") << "bin/merlado-render" << true;
    QTest::newRow("palette") << "share/merlado/pruebas.pal" << false;
    QTest::newRow("desktop entry") << "share/applications/org.merlado.Merlado.desktop" << false;
    QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/merlado.svg" << false;
    QTest::newRow("AppStream metainfo") << "share/metainfo/org.merlado.Merlado.metainfo.xml" << false;
    QTest::newRow("man page of the program") << "share/man/man1/merlado.1" << false;
    QTest::newRow("man page of the exporter") << "share/man/man1/merlado-export.1" << false;
    QTest::newRow("man page of the renderer") << "share/man/man1/merlado-render.1" << false;
    QTest::newRow("licence") << "share/doc/merlado/LICENSE" << false;
    QTest::newRow("copyright") << "share/doc/merlado/copyright" << false;
}

void TestInstall::installedFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(m_prefix.filePath(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    QVERIFY(file.size() > 0);
    // Compared both ways, so a data file that is marked executable fails too.
    QCOMPARE(file.isExecutable(), executable);
    // The installed palette must match the source palette byte for byte.
    if (path.endsWith(".pal"))
        QCOMPARE(contents(file.filePath()),
                 contents(QStringLiteral(MERLADO_SOURCE_DIR "/resources/pruebas.pal")));
    if (path.endsWith("LICENSE"))
        QVERIFY(contents(file.filePath())
                    .contains("GNU GENERAL PUBLIC LICENSE\n                       Version 3"));
    if (path.endsWith("copyright")) QVERIFY(contents(file.filePath()).contains("License: GPL-3.0-or-later"));
    if (path.endsWith(".1")) {
        // The page formats without a warning, and names its program.
        const Run man = run("man", {"--warnings", "-l", file.filePath()});
        QCOMPARE(man.exitCode, 0);
        QVERIFY2(man.err.isEmpty(), qPrintable(man.err));
        QVERIFY(man.out.contains(file.completeBaseName()));
    }
    if (path.endsWith(".svg")) {
        QSvgRenderer icon(file.filePath());
        QVERIFY(icon.isValid());
        // The renderer must parse the icon, and its view box must be exactly 0,0,64,64.
        QCOMPARE(icon.viewBox(), QRect(0, 0, 64, 64));
    }
}

void TestInstall::desktopEntryStartsWhereThePaletteIs()
{
    const QHash<QString, QString> entry =
        desktopEntry(m_prefix.filePath("share/applications/org.merlado.Merlado.desktop"));
    QCOMPARE(entry.value("Type"), QStringLiteral("Application"));
    QCOMPARE(entry.value("Name"), QStringLiteral("Merlado"));
    QVERIFY(entry.value("Comment").contains(QStringLiteral("diédrico")));
    // Categories is a ';'-separated list, so "Education" must be a whole item, not just a
    // substring.
    QVERIFY(entry.value("Categories").split(';').contains("Education"));
    QCOMPARE(entry.value("Terminal"), QStringLiteral("false"));
    // The icon by name, as the installed icon is called.
    QCOMPARE(entry.value("Icon"), QStringLiteral("merlado"));
    // The program, in the folder that holds its palette: both under the prefix installed to.
    const QString prefix = QDir::cleanPath(m_prefix.path());
    QCOMPARE(entry.value("Exec"), prefix + "/bin/merlado");
    QCOMPARE(entry.value("Path"), prefix + "/share/merlado");
    // Checks the files themselves, not just the strings: Exec must be runnable and Path must hold
    // the palette.
    QVERIFY(QFileInfo(entry.value("Exec")).isExecutable());
    QVERIFY(QFileInfo::exists(entry.value("Path") + "/pruebas.pal"));
}

// The desktop entry's and the metainfo's texts in each translation the program has, as the
// program translates them; English is also AppStream's untagged default.
void TestInstall::desktopTextsInEveryLanguage()
{
    const QHash<QString, QString> entry =
        desktopEntry(m_prefix.filePath("share/applications/org.merlado.Merlado.desktop"));
    QHash<QString, QString> summaries;
    // Collects every summary element keyed by its xml:lang attribute. readElementText consumes the
    // element's text before the loop reads on.
    QXmlStreamReader metainfo(contents(m_prefix.filePath("share/metainfo/org.merlado.Merlado.metainfo.xml")));
    while (!metainfo.atEnd()) {
        if (metainfo.readNext() != QXmlStreamReader::StartElement ||
            metainfo.name() != QLatin1String("summary"))
            continue;
        // A summary without xml:lang is stored under the empty key, which is where the English
        // lookup below finds it.
        const QString lang = metainfo.attributes().value(QStringLiteral("xml:lang")).toString();
        summaries.insert(lang, metainfo.readElementText());
    }
    QVERIFY2(!metainfo.hasError(), qPrintable(metainfo.errorString()));
    const QString spanishSummary = summaries.value(QStringLiteral("es"));
    // The untagged desktop keys and the "es" summary are treated as the source texts that each
    // other language translates.
    QVERIFY(spanishSummary.contains(QStringLiteral("diédrico")));
    // Restores "es" on every way out of the test, including a failed QVERIFY that returns early,
    // so later tests see the same language.
    const auto back = qScopeGuard([] { i18n::SetLanguage(QStringLiteral("es")); });
    // Skips the first code that i18n::Languages() returns. Every remaining language must switch
    // successfully.
    for (const QString &code : i18n::Languages().mid(1)) {
        QVERIFY(i18n::SetLanguage(code));
        const auto translated = [](const QString &text) {
            // Looks up the source text in the "Desktop" context. Without a translation, the source
            // text itself comes back, which the inequality checks below catch.
            return QCoreApplication::translate("Desktop", text.toUtf8().constData());
        };
        for (const char *key : {"GenericName", "Comment", "Keywords"}) {
            const QString spanish = entry.value(key),
                          shown = entry.value(QStringLiteral("%1[%2]").arg(key, code));
            // Three rules: the source key exists, the localized key equals what the program shows
            // for that language, and it differs from the source text.
            QVERIFY2(!spanish.isEmpty() && shown == translated(spanish) && shown != spanish,
                     qPrintable(QStringLiteral("%1[%2]=%3").arg(key, code, shown)));
        }
        // English is AppStream's untagged summary.
        const QString summary = summaries.value(code == QLatin1String("en") ? QString() : code);
        // The installed summary must match the program's own translation and must not be the
        // source text left untranslated.
        QCOMPARE(summary, translated(spanishSummary));
        QVERIFY(summary != spanishSummary);
    }
}

void TestInstall::desktopMetadataValidates_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file");
    // Each row names a validator, its extra arguments, and the file relative to the prefix it
    // checks.
    QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList()
                                   << "share/applications/org.merlado.Merlado.desktop";
    QTest::newRow("AppStream") << "appstreamcli" << QStringList{"validate", "--no-net", "--explain"}
                               << "share/metainfo/org.merlado.Merlado.metainfo.xml";
}

void TestInstall::desktopMetadataValidates()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    // args is the fetched copy, so appending the file path leaves the data row unchanged.
    const Run check = run(validator, args << m_prefix.filePath(file));
    QVERIFY2(check.exitCode == 0, qPrintable(check.out + check.err));
    // Warnings fail too: the desktop entry's validator reports them with a zero exit code.
    QVERIFY2(!check.out.contains("error:") && !check.out.contains("warning:"), qPrintable(check.out));
    if (validator == QLatin1String("appstreamcli")) {
        // The metainfo names the desktop entry that is installed beside it.
        QVERIFY(contents(m_prefix.filePath(file)).contains("<id>org.merlado.Merlado</id>"));
        QVERIFY(QFileInfo::exists(m_prefix.filePath("share/applications/org.merlado.Merlado.desktop")));
    }
}

void TestInstall::noSearchPathBesideTheBinaries_data()
{
    QTest::addColumn<QString>("binary");
    QTest::newRow("merlado") << "bin/merlado";
    QTest::newRow("merlado-export") << "bin/merlado-export";
    QTest::newRow("merlado-render") << "bin/merlado-render";
}

void TestInstall::noSearchPathBesideTheBinaries()
{
    QFETCH(QString, binary);
    // readelf lists the binary's dynamic section. Requiring NEEDED proves the section was actually
    // printed, so the absence checks below mean something.
    const Run dynamic = run("readelf", {"--dynamic", m_prefix.filePath(binary)});
    QCOMPARE(dynamic.exitCode, 0);
    QVERIFY(dynamic.out.contains("NEEDED"));
    // No ORIGIN, RPATH or RUNPATH means the installed binaries rely on the system loader paths
    // alone.
    QVERIFY2(
        !dynamic.out.contains("ORIGIN") && !dynamic.out.contains("RPATH") && !dynamic.out.contains("RUNPATH"),
        qPrintable(dynamic.out));
}

void TestInstall::installedToolsRun()
{
    // Started where the desktop entry starts the program, the exporter finds the palette.
    const QString folder = m_prefix.filePath("share/merlado");
    // Temporary folder for the reference images; it is removed when the test ends.
    QTemporaryDir out;
    // Runs with the desktop entry's working folder. The exported image size for plate 25 is
    // checked just below.
    const Run plate = run(m_prefix.filePath("bin/merlado-export"),
                          {"plate", "25", "--output", out.filePath("p.png")}, folder);
    QVERIFY2(plate.exitCode == 0, qPrintable(plate.err));
    // Any mention of the palette's file name on stderr counts as failing to load it, even when the
    // exit code is 0.
    QVERIFY2(!plate.err.contains("pruebas.pal"), qPrintable(plate.err));
    QCOMPARE(QImage(out.filePath("p.png")).size(), QSize(625, 425));
    const Run render = run(m_prefix.filePath("bin/merlado-render"), {"25", out.filePath("r.png")}, folder);
    QCOMPARE(render.exitCode, 0);
    // QImage equality compares format, size and pixels, so both tools must draw identical plates.
    QVERIFY(QImage(out.filePath("r.png")) == QImage(out.filePath("p.png")));

    // Started anywhere else, it reads the installed palette and still writes where it was told.
    QTemporaryDir elsewhere;
    // The relative "a.png" resolves against the working folder, so the image must appear in
    // elsewhere and not beside the palette.
    const Run away =
        run(m_prefix.filePath("bin/merlado-export"), {"plate", "25", "--output", "a.png"}, elsewhere.path());
    QVERIFY2(away.exitCode == 0, qPrintable(away.err));
    QVERIFY2(!away.err.contains("pruebas.pal"), qPrintable(away.err));
    // Same pixels as the run started beside the palette, so the installed palette was found from
    // the other folder too.
    QVERIFY(QImage(elsewhere.filePath("a.png")) == QImage(out.filePath("p.png")));
}

void TestInstall::debianPackage()
{
    QTemporaryDir work;
    // Runs cpack with the build's own configuration, the DEB generator only, and output into the
    // temporary work folder.
    const Run pack = run(
        QStringLiteral(MERLADO_CPACK),
        {"--config", QStringLiteral(MERLADO_BUILD_DIR "/CPackConfig.cmake"), "-G", "DEB", "-B", work.path()});
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.out + pack.err));
    const QStringList debs = QDir(work.path()).entryList({"*.deb"}, QDir::Files);
    // Exactly one package must come out, and its name is then taken from the listing.
    QCOMPARE(debs.size(), 1);
    const QString deb = work.filePath(debs.first());

    // Prints just the requested control fields, one "Name: value" per line.
    const Run fields = run("dpkg-deb", {"--field", deb, "Package", "Depends", "Maintainer"});
    QCOMPARE(fields.exitCode, 0);
    QVERIFY(fields.out.contains("Package: merlado"));
    // "Maintainer: " is joined at compile time with the MERLADO_MAINTAINER macro, which must
    // therefore be a string literal.
    QVERIFY2(fields.out.contains("Maintainer: " MERLADO_MAINTAINER), qPrintable(fields.out));
    for (const char *need : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6svg6", "fonts-liberation",
                             "fonts-comic-neue", "fonts-dejavu-core"})
        QVERIFY2(fields.out.contains(need), need);

    const QString root = work.filePath("root");
    // Unpacks the package's files under root without installing them.
    QCOMPARE(run("dpkg-deb", {"--extract", deb, root}).exitCode, 0);
    for (const char *path :
         {"/usr/bin/merlado", "/usr/bin/merlado-export", "/usr/bin/merlado-render",
          "/usr/share/merlado/pruebas.pal", "/usr/share/icons/hicolor/scalable/apps/merlado.svg",
          "/usr/share/doc/merlado/copyright", "/usr/share/doc/merlado/LICENSE",
          "/usr/share/metainfo/org.merlado.Merlado.metainfo.xml", "/usr/share/man/man1/merlado.1",
          "/usr/share/man/man1/merlado-export.1", "/usr/share/man/man1/merlado-render.1"})
        QVERIFY2(QFileInfo::exists(root + path), path);
    const QHash<QString, QString> entry =
        desktopEntry(root + "/usr/share/applications/org.merlado.Merlado.desktop");
    // Inside the package, the entry points at /usr whatever prefix the install test used, keeping
    // the program and its palette together.
    QCOMPARE(entry.value("Exec"), QStringLiteral("/usr/bin/merlado"));
    QCOMPARE(entry.value("Path"), QStringLiteral("/usr/share/merlado"));
}

// QTEST_MAIN supplies main(), creating the application object and running each private slot in
// declaration order.
QTEST_MAIN(TestInstall)
#include "tst_install.moc"
