// The plate renderer draws the very pixels that the window's paint box shows, without a
// display, and says clearly, in Spanish, when it is called wrongly.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/tform1.h"
#include "delgraph/fonts.h"
#include "print/plateprint.h"
#include "tests/palettefolder.h"
#include "tests/pixelreference.h"

class TestRender : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsPaintBox_data();
    void sameAsPaintBox();
    void badArguments_data();
    void badArguments();

private:
    // Runs the renderer in the folder; returns its exit code, and what it wrote to standard
    // output and standard error, in one.
    int render(const QStringList &args, QByteArray *said = nullptr);
    QTemporaryDir m_dir;
};

void TestRender::initTestCase()
{
    QVERIFY(EnterPaletteFolder(m_dir));
}

int TestRender::render(const QStringList &args, QByteArray *said)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(m_dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");  // it must not need a display of any kind
    env.remove("DISPLAY");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(MERLADO_RENDER), args);
    if (!process.waitForFinished(30000)) return -1;
    if (said) *said = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TestRender::sameAsPaintBox_data()
{
    QTest::addColumn<QList<int>>("clicks");  // kinds: 1..8 right-hand row, 11..18 left-hand row
    QTest::addColumn<int>("code");
    QTest::newRow("OBL and OBLq: 11") << QList<int>{1, 11} << 11;
    QTest::newRow("PAR and OBLq: 21") << QList<int>{2, 11} << 21;
    QTest::newRow("PLT and PROYVq: 83") << QList<int>{8, 13} << 83;
    // No plate: the renderer refuses the code, and the library draws the picture alone, as the
    // window shows it.
    QTest::newRow("PROYV alone: 30, refused; the picture alone through the library") << QList<int>{3} << 30;
}

// The renderer (another process, finding the palette and the faces itself, writing a PNG) and
// the window (its buttons, its state, its paint box) each give the kept pixels of the plate in
// tests/pixels/, so each is checked against something neither of them drew.
void TestRender::sameAsPaintBox()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, code);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int k : clicks) {
        SpeedButton *b = k > 10 ? form.secondRow()[k - 11] : form.firstRow()[k - 1];
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QCoreApplication::processEvents();
    QCOMPARE(form.state()->pairCode(), code);

    const QString file = m_dir.filePath(QStringLiteral("plate%1.png").arg(code));
    const QImage shown = form.paintBoxImage().convertToFormat(QImage::Format_RGB32);
    if (!plates::IsPairCode(code)) {
        QByteArray said;
        QCOMPARE(render({QString::number(code), file}, &said), 2);
        QVERIFY2(said.contains("no es un código") && said.contains("uso:"), said.constData());
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(shown, PictureAlone());
        QCOMPARE(plateprint::PlateImage(code).convertToFormat(QImage::Format_RGB32), PictureAlone());
        return;
    }
    const QImage expected = ReferencePaintBox(code);
    QVERIFY(!expected.isNull());
    QCOMPARE(shown, expected);
    QCOMPARE(render({QString::number(code), file}), 0);
    const QImage rendered(file);
    QVERIFY(!rendered.isNull());
    QCOMPARE(rendered.convertToFormat(QImage::Format_RGB32), expected);
}

void TestRender::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    const QString usage = QStringLiteral("uso: merlado-render");
    QTest::newRow("no arguments") << QStringList{} << 2 << usage;
    QTest::newRow("one argument") << QStringList{"11"} << 2 << usage;
    QTest::newRow("three arguments") << QStringList{"11", "x.png", "y.png"} << 2 << usage;
    QTest::newRow("code not a number") << QStringList{"oblicuo", "x.png"} << 2 << "«oblicuo» no es un código";
    QTest::newRow("code 0") << QStringList{"0", "x.png"} << 2 << "«0» no es un código";
    QTest::newRow("code 99") << QStringList{"99", "x.png"} << 2 << "«99» no es un código";
    QTest::newRow("code 19") << QStringList{"19", "x.png"} << 2 << "«19» no es un código";
    QTest::newRow("code -1, after --") << QStringList{"--", "-1", "x.png"} << 2 << "«-1» no es un código";
    QTest::newRow("code -1 taken for an option")
        << QStringList{"-1", "x.png"} << 2 << "opción desconocida «-1»";
    QTest::newRow("--help: the usage, and success") << QStringList{"--help"} << 0 << usage;
    QTest::newRow("--help among others") << QStringList{"11", "--help", "x.png"} << 0 << usage;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "merlado-render 1.0";
    QTest::newRow("Qt's --platform") << QStringList{"--platform", "xcb", "11", "x.png"} << 2
                                     << "opción desconocida «--platform»";
    QTest::newRow("Qt's -style") << QStringList{"-style", "fusion", "11", "x.png"} << 2
                                 << "opción desconocida «-style»";
    QTest::newRow("repeated option") << QStringList{"--allow-missing-fonts", "--allow-missing-fonts", "11",
                                                    "x.png"}
                                     << 2 << "--allow-missing-fonts se ha dado más de una vez";
    QTest::newRow("unwritable file") << QStringList{"11", "/nonexistent-folder/x.png"} << 1
                                     << "no se puede escribir /nonexistent-folder/x.png: la carpeta "
                                        "/nonexistent-folder no existe";
}

void TestRender::badArguments()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    QByteArray said;
    QCOMPARE(render(args, &said), exitCode);
    QVERIFY2(QString::fromUtf8(said).contains(says), said.constData());
    if (exitCode == 2) QVERIFY2(said.contains("uso:"), said.constData());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

QTEST_MAIN(TestRender)
#include "tst_render.moc"
