// The palette drawing layer.
#include "delgraph/delgraph.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QList>
#include <cerrno>

namespace delgraph {

namespace {

constexpr std::uint16_t kMaxX = 1024;
constexpr std::uint16_t kMaxY = 480;
constexpr int kTextCharset = 1;

constexpr std::array<ColorValue, 16> kDefaultColors = {
    Rgb(0, 0, 0),     Rgb(0, 0, 168),    Rgb(0, 168, 0),    Rgb(0, 168, 168),
    Rgb(168, 0, 0),   Rgb(168, 0, 168),  Rgb(252, 84, 0),   Rgb(168, 168, 168),
    Rgb(84, 84, 84),  Rgb(84, 84, 252),  Rgb(84, 252, 84),  Rgb(84, 252, 252),
    Rgb(252, 84, 84), Rgb(252, 84, 252), Rgb(252, 252, 84), Rgb(252, 252, 252),
};

PaletteRecord defaultPaletteRecord()
{
    PaletteRecord p;
    FillDefaultPalette(p);
    return p;
}

// The current palette holds the default colours from the moment the program is loaded.
PaletteRecord palette = defaultPaletteRecord();
Canvas *canvas = nullptr;
int fillPattern = 0;
std::uint32_t fillColor = 0;
std::array<QString, 6> fontTable;

BrushStyle brushStyleForPattern(int pattern)
{
    switch (pattern) {
        case 0:
            return BrushStyle::Clear;
        case 2:
            return BrushStyle::Horizontal;
        case 3:
        case 4:
            return BrushStyle::BDiagonal;
        case 5:
        case 6:
            return BrushStyle::FDiagonal;
        case 7:
            return BrushStyle::Cross;
        case 8:
            return BrushStyle::DiagCross;
        case 9:
            return BrushStyle::Vertical;
        default:
            return BrushStyle::Solid;
    }
}

QString fileNamePart(const QString &name)
{
    // Drive and directory parts are dropped: the palette always comes from the current folder.
    const qsizetype cut = qMax(name.lastIndexOf(QLatin1Char('/')),
                               qMax(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char(':'))));
    return name.mid(cut + 1);
}

[[noreturn]] void raiseFileError(int sysErrno)
{
    switch (sysErrno) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
            throw InOutError(2, QStringLiteral("File not found"));
        case EACCES:
        case EPERM:
        case EISDIR:
        case ENXIO:  // a socket, or a device with nothing behind it: no regular file either
            throw InOutError(5, QStringLiteral("File access denied"));
        default:
            throw InOutError(sysErrno, QStringLiteral("I/O error %1").arg(sysErrno));
    }
}

}  // namespace

InOutError::InOutError(int code, const QString &message)
    : std::runtime_error(message.toStdString()), m_code(code)
{
}

void InitDrawing(Canvas *c)
{
    fontTable = {QStringLiteral("Default"),       QStringLiteral("Arial"),       QStringLiteral("MS Serif"),
                 QStringLiteral("MS Sans Serif"), QStringLiteral("MS LineDraw"), QString()};
    canvas = c;
    SetFillPattern(1, 0);
    SetTextFont(1, 0, 8);
    canvas->Refresh();
    ClearDrawing();
}

void ClearDrawing()
{
    FillBar(0, 0, kMaxX, kMaxY);
}

std::uint16_t DrawingMaxX()
{
    return kMaxX;
}
std::uint16_t DrawingMaxY()
{
    return kMaxY;
}

void FillDefaultPalette(PaletteRecord &p)
{
    p.size = 16;
    p.colors = kDefaultColors;
}

ColorValue PaletteColor(std::uint8_t index)
{
    return index < 16 ? palette.colors[index] : 0;
}

void SetPaletteEntry(std::uint16_t index, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    if (index < 16) palette.colors[index] = Rgb(red, green, blue);
}

void LoadPalette(const QString &fileName)
{
    const QString name = fileNamePart(fileName);
    if (name.isEmpty()) raiseFileError(ENOENT);
    // Read-only: the program never writes the palette, so a write-protected file must load.
    // Without blocking, so that a FIFO or a terminal cannot hold the start-up: the open returns
    // at once, and anything that is not a regular file is refused before a byte is read.
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) raiseFileError(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info;
    if (::fstat(fd, &info) != 0) raiseFileError(errno);
    if (!S_ISREG(info.st_mode)) raiseFileError(EACCES);
    for (std::uint16_t i = 0; i < 16; ++i) {
        unsigned char record[3];
        std::size_t got = 0;
        while (got < sizeof record) {
            const ssize_t n = ::read(fd, record + got, sizeof record - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) raiseFileError(errno);
            if (n == 0) throw InOutError(100, QStringLiteral("Read beyond end of file"));
            got += std::size_t(n);
        }
        SetPaletteEntry(i, record[0], record[1], record[2]);
    }
}

void SetDrawColor(int index)
{
    canvas->pen.color = PaletteColor(std::uint8_t(index & 0xFF));
}

void SetLineKind(std::uint8_t style, std::uint16_t mode, std::uint16_t width)
{
    canvas->pen.style = PenStyle(qMin<int>(style, int(PenStyle::InsideFrame)));
    canvas->pen.mode = mode == 0 ? PenMode::Copy : PenMode(qMin<int>(mode, int(PenMode::NotXor)));
    canvas->pen.width = width;
}

void SetFillPattern(int pattern, int colour)
{
    canvas->brush.style = brushStyleForPattern(pattern);
    fillPattern = std::uint16_t(pattern);
    fillColor = std::uint32_t(colour);
}

void SetBrushKind(std::uint8_t style)
{
    canvas->brush.style = BrushStyle(qMin<int>(style, int(BrushStyle::DiagCross)));
}

void SetTextFont(std::uint16_t slot, int /*direction*/, std::uint16_t size)
{
    canvas->font.charset = kTextCharset;
    if (slot < fontTable.size() && !fontTable[slot].isEmpty()) canvas->font.name = fontTable[slot];
    canvas->font.size = size == 0 ? 8 : size;
}

void PenMoveTo(int x, int y)
{
    canvas->MoveTo(x, y);
}

void PenLineTo(int x, int y)
{
    canvas->LineTo(x, y);
}

void DrawLine(int x1, int y1, int x2, int y2)
{
    PenMoveTo(x1, y1);
    PenLineTo(x2, y2);
}

void DrawCircle(int x, int y, std::uint16_t radius)
{
    canvas->brush.style = BrushStyle::Clear;
    canvas->Ellipse(x - radius, y - radius, x + radius, y + radius);
}

void FillBar(int x1, int y1, int x2, int y2)
{
    const std::uint16_t step = fillPattern == 10 ? 5 : fillPattern == 11 ? 2 : 0;
    if (step != 0) {
        // The dot patterns walk one column and one row past the rectangle, counting in
        // 16-bit unsigned numbers as the original layer did.
        const std::uint16_t xEnd = std::uint16_t(x2 + 1), yEnd = std::uint16_t(y2 + 1);
        for (std::uint16_t x = std::uint16_t(x1);; ++x) {
            if (x % step == 0)
                for (std::uint16_t y = std::uint16_t(y1);; ++y) {
                    if (y % step == 0) PlotPixel(x, y, int(fillColor & 0xFF));
                    if (y == yEnd) break;
                }
            if (x == xEnd) break;
        }
        return;
    }
    canvas->brush.color = PaletteColor(std::uint8_t(fillColor & 0xFF));
    canvas->FillRect(Edges{x1, y1, x2 + 1, y2 + 1});
}

void DrawPolygon(std::uint16_t count, PointBlock points)
{
    const int n = qMin<int>(count, int(points.size()));
    PenMoveTo(points[0].x, points[0].y);
    for (int i = 1; i < n; ++i) PenLineTo(points[i].x, points[i].y);
    canvas->brush.color = PaletteColor(std::uint8_t(fillColor & 0xFF));
    if (n >= 4 && n <= 10) {
        QList<QPoint> corners;
        corners.reserve(n);
        for (int i = 0; i < n; ++i) corners.append(QPoint(points[i].x, points[i].y));
        canvas->Polygon(corners);
    }
}

void PlotPixel(int x, int y, int colour)
{
    canvas->SetPixel(x, y, PaletteColor(std::uint8_t(colour & 0xFF)));
}

void WriteText(int x, int y, const QString &text)
{
    canvas->font.color = canvas->pen.color;
    canvas->TextOut(x, y, text);
}

Canvas *CurrentCanvas()
{
    return canvas;
}
int FillPattern()
{
    return fillPattern;
}
int FillColor()
{
    return int(fillColor & 0xFF);
}
QString FontTableEntry(int slot)
{
    return slot >= 0 && slot < 6 ? fontTable[size_t(slot)] : QString();
}
const PaletteRecord &CurrentPalette()
{
    return palette;
}

}  // namespace delgraph
