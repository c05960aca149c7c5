// Reading the program's bitmaps.
#pragma once

#include <QImage>
#include <QString>

namespace delgraph {

// Reads a bitmap file or resource as an RGB32 image. Uncompressed 24- and 32-bit BMP files, the
// kind the artwork tool writes, are read directly, many times faster than through Qt's image
// plugins; any other file is left to those. A file that cannot be read gives a null image.
// Written by hand rather than left to QImage because the window reads its picture and its button
// bitmaps before its first frame: through the plugins that was a tenth of the start-up's work.
QImage ReadBitmap(const QString &path);

// The same for bitmap bytes already in memory.
QImage DecodeBitmap(const QByteArray &bytes);

}  // namespace delgraph
