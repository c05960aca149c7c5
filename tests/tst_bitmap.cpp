// Bitmap reading: the direct reader gives the pixels Qt's own BMP reader gives, for the
// program's artwork and for the layouts a BMP file may take, and nothing for broken files.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QtTest>

#include "delgraph/bitmapfile.h"

namespace {

// A BMP file of the given bit depth, bottom-up for a positive height and top-down for a
// negative one, whose pixel (x, y) is colour(x, y).
QByteArray bmpFile(int width, int height, int bits, QRgb (*colour)(int, int))
{
    const int rows = qAbs(height);
    const int stride = (width * bits / 8 + 3) & ~3;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(54 + stride * rows) << quint32(0) << quint32(54);
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(bits) << quint32(0)
        << quint32(stride * rows) << qint32(3780) << qint32(3780) << quint32(0) << quint32(0);
    for (int r = 0; r < rows; ++r) {
        const int y = height > 0 ? rows - 1 - r : r;
        QByteArray line(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb c = colour(x, y);
            char *p = line.data() + x * bits / 8;
            p[0] = char(qBlue(c));
            p[1] = char(qGreen(c));
            p[2] = char(qRed(c));
        }
        out.writeRawData(line.constData(), stride);
    }
    return file;
}

QRgb ramp(int x, int y)
{
    return qRgb(x * 37 % 256, y * 91 % 256, (x * y + 7) % 256);
}

QImage throughQt(const QByteArray &bytes)
{
    return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestBitmap : public QObject {
    Q_OBJECT

private slots:
    void artworkAsQtReadsIt_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("background picture") << QStringLiteral(":/thepicture.bmp");
        const QDir buttons(QStringLiteral(MERLADO_SOURCE_DIR "/resources/buttons"));
        const QStringList files = buttons.entryList({QStringLiteral("*.bmp")}, QDir::Files);
        QCOMPARE(files.size(), 8);
        for (const QString &name : files) QTest::newRow(qPrintable(name)) << buttons.filePath(name);
    }
    void artworkAsQtReadsIt()
    {
        QFETCH(QString, path);
        const QImage direct = delgraph::ReadBitmap(path);
        QVERIFY(!direct.isNull());
        QCOMPARE(direct.format(), QImage::Format_RGB32);
        QVERIFY(direct == QImage(path).convertToFormat(QImage::Format_RGB32));
    }

    void layouts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bits");
        QTest::newRow("24 bits, bottom-up, rows padded") << 5 << 3 << 24;
        QTest::newRow("24 bits, top-down") << 7 << -4 << 24;
        QTest::newRow("24 bits, one pixel") << 1 << 1 << 24;
        QTest::newRow("32 bits, bottom-up") << 3 << 6 << 32;
        QTest::newRow("32 bits, top-down") << 4 << -2 << 32;
    }
    void layouts()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, bits);
        const QByteArray file = bmpFile(width, height, bits, ramp);
        const QImage image = delgraph::DecodeBitmap(file);
        QCOMPARE(image.size(), QSize(width, qAbs(height)));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < width; ++x) QCOMPARE(image.pixel(x, y), ramp(x, y));
        QVERIFY(image == throughQt(file));
    }

    void otherKindsGoThroughQt()
    {
        // An indexed 8-bit bitmap is not the direct reader's: Qt's reader still reads it.
        QImage indexed(6, 4, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) indexed.setPixel(x, y, (x + y) % 2);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(indexed.save(&buffer, "BMP"));
        const QImage image = delgraph::DecodeBitmap(bytes);
        QCOMPARE(image.size(), QSize(6, 4));
        QCOMPARE(image.pixel(1, 0), qRgb(200, 100, 50));
        QCOMPARE(image.pixel(1, 1), qRgb(10, 20, 30));
    }

    // A file the direct reader declines is left to Qt's reader, which reads what it can of a
    // cut-short file and nothing of the rest.
    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        const QByteArray good = bmpFile(9, 5, 24, ramp);
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("header only") << good.left(54) << false;
        QTest::newRow("not a bitmap") << QByteArray(200, 'x') << false;
        QByteArray hugeWidth = good;
        hugeWidth[21] = char(0x7f);  // width 0x7f000009
        QTest::newRow("absurd width") << hugeWidth << false;
        QTest::newRow("last row cut short") << good.left(good.size() - 3) << true;
        QByteArray pastEnd = good;
        pastEnd[10] = char(0xf0);  // pixel data said to start past the end
        QTest::newRow("data offset past the end") << pastEnd << true;
    }
    void brokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        const QImage image = delgraph::DecodeBitmap(bytes);
        QCOMPARE(!image.isNull(), readable);
        // What Qt's reader leaves of the missing pixels is undefined: only the size is compared.
        QCOMPARE(image.size(), throughQt(bytes).size());
    }

    void missingFile()
    {
        QVERIFY(delgraph::ReadBitmap(QStringLiteral(":/no such picture.bmp")).isNull());
        QVERIFY(delgraph::ReadBitmap(QDir::tempPath() + QStringLiteral("/merlado-missing.bmp")).isNull());
    }
};

QTEST_MAIN(TestBitmap)
#include "tst_bitmap.moc"
