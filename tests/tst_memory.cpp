// Memory stays flat while the window repaints and while the quiz runs: after a first hundred
// repaints that show every plate, ten thousand more leave the heap (and, without
// AddressSanitizer, the resident set) where it was; so do two thousand questions answered after
// the first two thousand. The background picture is kept, and neither a repaint nor a question
// keeps anything of its own.
#include <malloc.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/tform1.h"
#include "delgraph/fonts.h"
#include "plates/catalogue.h"
#include "tests/palettefolder.h"
#include "tests/testalerts.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MERLADO_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MERLADO_ASAN 1
#endif
#ifdef MERLADO_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace {

// Bytes of heap in use now.
qint64 heapInUse()
{
#ifdef MERLADO_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);  // small blocks, and large ones mapped apart
#endif
}

// The resident set in bytes, from /proc/self/status.
qint64 residentSet()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

}  // namespace

class TestMemory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void repaintsKeepMemoryFlat();
    void quizCyclesKeepMemoryFlat();

private:
    QTemporaryDir m_dir;
};

void TestMemory::initTestCase()
{
    QVERIFY(EnterPaletteFolder(m_dir));
}

void TestMemory::repaintsKeepMemoryFlat()
{
    TForm1 form;
    form.setAlerts(ErrorBoxFails());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<int> codes;
    for (const plates::PlateEntry &plate : plates::AllPlates()) codes.append(plate.code);
    // Each repaint draws and shows the next plate, so that the first hundred have drawn every
    // one of them (their texts, fonts and figures) at least twice.
    int shown = 0;
    auto repaint = [&](int times) {
        for (int i = 0; i < times; ++i) {
            form.state()->setPairCode(codes[shown++ % codes.size()]);
            form.Refresh();
            QCoreApplication::processEvents();  // the captions' own repaints
        }
    };
    repaint(100);
    malloc_trim(0);
    const qint64 heap = heapInUse(), resident = residentSet();
    repaint(10000);
    malloc_trim(0);
    const qint64 heapGrowth = heapInUse() - heap, residentGrowth = residentSet() - resident;
    qInfo(
        "after 100 repaints: heap %lld bytes, resident %lld bytes; after 10,100: heap %+lld, resident %+lld",
        heap, resident, heapGrowth, residentGrowth);
    // A leak of a few bytes a repaint shows as tens of kilobytes.
    QVERIFY2(heapGrowth < 64 * 1024, qPrintable(QStringLiteral("heap grew by %1 bytes").arg(heapGrowth)));
#ifndef MERLADO_ASAN
    // AddressSanitizer holds freed memory back in quarantine, so the resident set only counts
    // without it.
    QVERIFY2(residentGrowth < 1024 * 1024,
             qPrintable(QStringLiteral("resident set grew by %1 bytes").arg(residentGrowth)));
#endif
}

void TestMemory::quizCyclesKeepMemoryFlat()
{
    TForm1 form;
    form.setAlerts(ErrorBoxFails());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A question, then an answer through the list as a click gives it: right and wrong ones in
    // turn, over every item of the list, so that the beep and both colours of the name come up.
    int cycles = 0;
    auto quiz = [&](int times) {
        for (int i = 0; i < times; ++i, ++cycles) {
            form.TESTClick(form.TEST);
            QCoreApplication::processEvents();
            const int right = plates::AnswerClass(form.state()->pairCode()) - 1;
            const int wrong = (right + 1 + cycles / 2 % 9) % form.Respuesta->count();
            form.Respuesta->setCurrentRow(cycles % 2 ? wrong : right);
            form.RespuestaClick(form.Respuesta);
            QCoreApplication::processEvents();
        }
    };
    // Qt's text and glyph caches fill with what the 64 questions, their plates and the answers
    // show: about half a megabyte over the first 2,000 or so questions, ever less for each
    // further 500, as the questions are random. Asked the same pair over and over, the heap
    // stays flat from the start. After 2,000 questions every pair has come up dozens of times,
    // both ways.
    quiz(2000);
    QVERIFY(form.state()->hits() >= 1000 && form.state()->misses() >= 1000);
    malloc_trim(0);
    const qint64 heap = heapInUse(), resident = residentSet();
    QList<qint64> steps;
    for (int round = 0; round < 4; ++round) {
        quiz(500);
        malloc_trim(0);
        steps << heapInUse() - heap;
    }
    const qint64 heapGrowth = steps.last(), residentGrowth = residentSet() - resident;
    QStringList grown;
    for (qint64 step : steps) grown << QString::number(step);
    qInfo("after 2,000 questions: heap %lld bytes; every 500 more: %s; resident %+lld", heap,
          qPrintable(grown.join(QStringLiteral(", "))), residentGrowth);
    // Half a megabyte in 500 questions, as a leak once made it, shows many times over.
    QVERIFY2(heapGrowth < 64 * 1024, qPrintable(QStringLiteral("heap grew by %1 bytes").arg(heapGrowth)));
#ifndef MERLADO_ASAN
    QVERIFY2(residentGrowth < 1024 * 1024,
             qPrintable(QStringLiteral("resident set grew by %1 bytes").arg(residentGrowth)));
#endif
}

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
