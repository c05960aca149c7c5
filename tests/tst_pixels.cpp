// Every plate's paint box (the background picture, then the plate) keeps the very pixels kept in
// tests/pixels/: the drawing code may be rearranged freely, the plates may not move a pixel.
// How a reference is stored: tests/pixelreference.h. MERLADO_WRITE_PIXELS=FOLDER writes them afresh.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "plates/catalogue.h"
#include "plates/startup.h"
#include "print/plateprint.h"
#include "tests/palettefolder.h"
#include "tests/pixelreference.h"

class TestPixels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsReference_data();
    void sameAsReference();

private:
    // Entered as the working folder in initTestCase and kept for the whole run, so the palette
    // files stay readable for every row.
    QTemporaryDir m_dir;
};

namespace {

// The plate's own pixels over a transparent sheet.
QImage plateOnly(const QImage &paintBox)
{
    // Any pixel equal to the background picture at the same spot is left transparent, even where
    // the plate drew it; every other pixel is set with its alpha forced to opaque.
    const QImage under = PictureAlone();
    QImage out(paintBox.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    for (int y = 0; y < paintBox.height(); ++y)
        for (int x = 0; x < paintBox.width(); ++x)
            if (paintBox.pixel(x, y) != under.pixel(x, y))
                out.setPixel(x, y, paintBox.pixel(x, y) | 0xFF000000u);
    return out;
}

}  // namespace

void TestPixels::initTestCase()
{
    QVERIFY(EnterPaletteFolder(m_dir));
}

void TestPixels::sameAsReference_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("plate");
    for (const plates::PlateEntry &entry : plates::AllPlates()) {
        QTest::newRow(qPrintable(QStringLiteral("plate %1").arg(entry.code))) << entry.code << entry.code;
        // The code with its digits swapped, e.g. 25 gives 5 * 10 + 2 = 52; a code with equal
        // digits such as 33 is its own mirror and gets no second row.
        const int mirror = entry.code % 10 * 10 + entry.code / 10;
        if (mirror != entry.code)
            QTest::newRow(qPrintable(QStringLiteral("code %1, plate %2").arg(mirror).arg(entry.code)))
                << mirror << entry.code;
    }
}

void TestPixels::sameAsReference()
{
    QFETCH(int, code);
    QFETCH(int, plate);
    const QImage drawn = plateprint::PlateImage(code).convertToFormat(QImage::Format_RGB32);
    const QString name = ReferenceName(plate);
    const QString writeTo = qEnvironmentVariable("MERLADO_WRITE_PIXELS");
    // Written only on the plate's own code row, so each reference file is written once and not
    // again from its mirror.
    if (!writeTo.isEmpty() && code == plate) QVERIFY(plateOnly(drawn).save(QDir(writeTo).filePath(name)));

    const QImage reference(QStringLiteral(MERLADO_PIXELS "/") + name);
    QVERIFY2(!reference.isNull(), qPrintable(name));
    const QImage expected = PaintBoxOf(reference);
    if (drawn != expected) {
        int differ = 0;
        QPoint first(-1, -1);
        // Scans row by row; `differ++ == 0` holds only at the first mismatch, so `first` keeps the
        // top-left-most differing pixel while every mismatch is counted.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != expected.pixel(x, y) && differ++ == 0) first = QPoint(x, y);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3)")
                             .arg(differ)
                             .arg(first.x())
                             .arg(first.y())));
    }
}

QTEST_MAIN(TestPixels)
#include "tst_pixels.moc"
