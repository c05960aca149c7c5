// Bitmap reading.
#include "delgraph/bitmapfile.h"

#include <QFile>
#include <cstring>

namespace delgraph {

namespace {

quint32 le32(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const uchar *p)
{
    return quint16(p[0] | p[1] << 8);
}

// An uncompressed 24- or 32-bit BMP, or a null image when the bytes are anything else.
QImage decodePlainBmp(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    constexpr int kFileHeader = 14, kInfoHeader = 40;
    if (size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M') return {};
    const quint32 offset = le32(data + 10);
    const quint32 infoSize = le32(data + 14);
    const qint32 width = qint32(le32(data + 18));
    const qint32 height = qint32(le32(data + 22));
    const quint16 planes = le16(data + 26);
    const quint16 bits = le16(data + 28);
    const quint32 compression = le32(data + 30);
    constexpr quint32 kRgb = 0;
    if (infoSize < kInfoHeader || planes != 1 || (bits != 24 && bits != 32) || compression != kRgb) return {};
    // Negative heights run top-down; zero or absurd sizes are not this reader's to judge.
    if (width <= 0 || height == 0 || height == INT32_MIN || width > 32768 || qAbs(height) > 32768) return {};
    const int rows = qAbs(height);
    const qint64 bytesPerPixel = bits / 8;
    const qint64 stride = (width * bytesPerPixel + 3) & ~qint64(3);
    if (offset < kFileHeader + infoSize || offset + stride * rows > size) return {};

    // Rows of blue, green, red bytes (24 bits) or of blue, green, red and a byte that is no
    // alpha (32 bits), bottom-up unless the height is negative. Converted here row by row, not by
    // Qt's converter: that one hands large images to a pool of threads and waits for them, for
    // good when no thread can be had.
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull()) return {};
    for (int y = 0; y < rows; ++y) {
        const uchar *in = data + offset + stride * (height > 0 ? rows - 1 - y : y);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += bytesPerPixel) out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

}  // namespace

QImage DecodeBitmap(const QByteArray &bytes)
{
    QImage image = decodePlainBmp(bytes);
    if (image.isNull()) image = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
    return image;
}

QImage ReadBitmap(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return DecodeBitmap(file.readAll());
}

}  // namespace delgraph
