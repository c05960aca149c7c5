// The plate renderer draws the very pixels that the window's paint box shows, without a
// display, and says clearly when it is called wrongly.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/tform1.h"
#include "delgraph/fonts.h"
#include "tests/palettefolder.h"

class TestRender : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsPaintBox_data();
    void sameAsPaintBox();
    void badArguments_data();
    void badArguments();

private:
    // Runs the renderer in the folder; returns its exit code.
    int render(const QStringList &args, QByteArray *errors = nullptr);
    QTemporaryDir m_dir;
};

void TestRender::initTestCase()
{
    QVERIFY(EnterPaletteFolder(m_dir));
}

int TestRender::render(const QStringList &args, QByteArray *errors)
{
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");  // it must not need a display of any kind
    env.remove("DISPLAY");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(MERLADO_RENDER), args);
    if (!process.waitForFinished(30000)) return -1;
    if (errors) *errors = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TestRender::sameAsPaintBox_data()
{
    QTest::addColumn<QList<int>>("clicks");  // kinds: 1..8 right-hand row, 11..18 left-hand row
    QTest::addColumn<int>("code");
    QTest::newRow("OBL and OBLq: 11") << QList<int>{1, 11} << 11;
    QTest::newRow("PAR and OBLq: 21") << QList<int>{2, 11} << 21;
    QTest::newRow("PROYV alone: 30, the picture alone") << QList<int>{3} << 30;
}

void TestRender::sameAsPaintBox()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, code);
    FirstPlane = SecondPlane = PairCode = 0;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int k : clicks) {
        SpeedButton *b = k > 10 ? form.secondRow()[k - 11] : form.firstRow()[k - 1];
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QCoreApplication::processEvents();
    QCOMPARE(PairCode, code);

    const QString file = m_dir.filePath(QStringLiteral("plate%1.png").arg(code));
    QCOMPARE(render({QString::number(code), file}), 0);
    const QImage rendered(file);
    QVERIFY(!rendered.isNull());
    const QImage shown = form.paintBoxImage().convertToFormat(rendered.format());
    QCOMPARE(rendered.size(), shown.size());
    QVERIFY(rendered == shown);
}

void TestRender::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::newRow("no arguments") << QStringList{} << 2 << "usage";
    QTest::newRow("one argument") << QStringList{"11"} << 2 << "usage";
    QTest::newRow("code not a number") << QStringList{"oblicuo", "x.png"} << 2 << "usage";
    QTest::newRow("--help") << QStringList{"--help"} << 2 << "usage";
    QTest::newRow("unwritable file") << QStringList{"11", "/nonexistent-folder/x.png"} << 1 << "cannot write";
}

void TestRender::badArguments()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QByteArray errors;
    QCOMPARE(render(args, &errors), exitCode);
    QVERIFY2(errors.contains(says.toUtf8()), errors.constData());
}

QTEST_MAIN(TestRender)
#include "tst_render.moc"
