// What the palette drawing layer is made of: the palette record and its default colours, the
// point block of polygons and the palette file's errors. The layer itself is DrawingContext.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "delgraph/canvas.h"

namespace delgraph {

struct PaletteRecord {
    std::uint8_t size = 0;
    std::array<ColorValue, 16> colors{};
};

struct PixelPoint {
    std::int32_t x = 0, y = 0;
};
// The point block of DrawPolygon: only the first `count` points are read.
using PointBlock = std::array<PixelPoint, 30>;
// DrawPolygon fills a polygon of 4 up to this many points of its block, its first corner given
// again at the end or its last repeated; a longer one is outlined and left unfilled.
inline constexpr int kMostFilledPolygonPoints = 10;

// An input/output failure of the palette file. code() is the error number: 2 file not found,
// 5 access denied, 100 read beyond end of file, or the system's number for anything else.
// systemError() is the system's own number behind it (0 when there is none), and fileType()
// the kind of file found where a regular one was wanted (S_IFDIR, S_IFIFO...; 0 when none),
// so that a message can say what is wrong in words.
class InOutError : public std::runtime_error {
public:
    InOutError(int code, const QString &message, int systemError = 0, unsigned fileType = 0);
    int code() const { return m_code; }
    int systemError() const { return m_systemError; }
    unsigned fileType() const { return m_fileType; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    int m_code;
    int m_systemError;
    unsigned m_fileType;
};

void FillDefaultPalette(PaletteRecord &palette);
PaletteRecord DefaultPalette();

}  // namespace delgraph
