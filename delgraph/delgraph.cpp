// The palette drawing layer.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QList>
#include <cerrno>

#include "delgraph/context.h"

namespace delgraph {

namespace {

// ClearDrawing fills from 0 to these values inclusive, because FillBar adds one to the right and
// bottom edges; the cleared area is therefore 1025 by 481 pixels.
constexpr std::uint16_t kMaxX = 1024;
constexpr std::uint16_t kMaxY = 480;
constexpr int kTextCharset = 1;

// DrawingContext starts from these 16 entries, and FillDefaultPalette copies them whole into a
// record. LoadPalette and SetPaletteEntry replace them one entry at a time.
constexpr std::array<ColorValue, 16> kDefaultColors = {
    Rgb(0, 0, 0),     Rgb(0, 0, 168),    Rgb(0, 168, 0),    Rgb(0, 168, 168),
    Rgb(168, 0, 0),   Rgb(168, 0, 168),  Rgb(252, 84, 0),   Rgb(168, 168, 168),
    Rgb(84, 84, 84),  Rgb(84, 84, 252),  Rgb(84, 252, 84),  Rgb(84, 252, 252),
    Rgb(252, 84, 84), Rgb(252, 84, 252), Rgb(252, 252, 84), Rgb(252, 252, 252),
};

// Pattern 1, and any number not listed, gives a solid brush. That includes negative numbers and 10
// and 11, whose dots FillBar plots itself. Patterns 3 and 4 share one hatch, as do 5 and 6.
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

// The cut is the last '/', '\\' or ':', or -1 when there is none, which keeps the whole name. For
// example "C:\\pal\\x.pal" gives "x.pal". A name that ends in a separator gives an empty string,
// which the callers report as file not found.
QString fileNamePart(const QString &name)
{
    // Drive and directory parts are dropped: the palette always comes from the current folder.
    const qsizetype cut = qMax(name.lastIndexOf(QLatin1Char('/')),
                               qMax(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char(':'))));
    return name.mid(cut + 1);
}

// Missing paths become code 2, and refusals become code 5, which alone carries the file type. Any
// other errno becomes its own number as the code.
[[noreturn]] void raiseFileError(int sysErrno, unsigned fileType = 0)
{
    switch (sysErrno) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
            throw InOutError(2, QStringLiteral("File not found"), sysErrno);
        case EACCES:
        case EPERM:
        case EISDIR:
        case ENXIO:  // a socket, or a device with nothing behind it: no regular file either
            throw InOutError(5, QStringLiteral("File access denied"), sysErrno, fileType);
        default:
            throw InOutError(sysErrno, QStringLiteral("I/O error %1").arg(sysErrno), sysErrno);
    }
}

}  // namespace

InOutError::InOutError(int code, const QString &message, int systemError, unsigned fileType)
    : std::runtime_error(message.toStdString()),
      m_code(code),
      m_systemError(systemError),
      m_fileType(fileType)
{
}

// The order matters. SetTextFont reads slot 1 of the font table, so the table must be filled
// first. Refresh lets the canvas take the new pen, brush and font. Pattern 1 with colour 0 makes
// the clear a solid fill in tint entry 0.
void DrawingContext::InitDrawing(Canvas *c)
{
    if (c) m_canvas = c;
    m_fontTable = {QStringLiteral("Default"),       QStringLiteral("Arial"),       QStringLiteral("MS Serif"),
                   QStringLiteral("MS Sans Serif"), QStringLiteral("MS LineDraw"), QString()};
    SetFillPattern(1, 0);
    SetTextFont(1, 0, 8);
    m_canvas->Refresh();
    ClearDrawing();
}

void DrawingContext::ClearDrawing()
{
    FillBar(0, 0, kMaxX, kMaxY);
}

std::uint16_t DrawingContext::DrawingMaxX()
{
    return kMaxX;
}
std::uint16_t DrawingContext::DrawingMaxY()
{
    return kMaxY;
}

void FillDefaultPalette(PaletteRecord &p)
{
    p.size = 16;
    p.colors = kDefaultColors;
}

PaletteRecord DefaultPalette()
{
    PaletteRecord p;
    FillDefaultPalette(p);
    return p;
}

// Indexes 16 and above give 0, which is black.
ColorValue DrawingContext::PaletteColor(std::uint8_t index) const
{
    return index < 16 ? m_palette.colors[index] : 0;
}

void DrawingContext::SetPaletteEntry(std::uint16_t index, std::uint8_t red, std::uint8_t green,
                                     std::uint8_t blue)
{
    // An index of 16 or more is ignored without error.
    if (index < 16) m_palette.colors[index] = Rgb(red, green, blue);
}

void DrawingContext::LoadPalette(const QString &fileName)
{
    const QString name = fileNamePart(fileName);
    if (name.isEmpty()) raiseFileError(ENOENT);
    LoadPaletteFile(name);
}

// Each entry needs three bytes, so a full palette is 48 bytes. For example, 10 bytes set entries 0
// to 2, then throw at entry 3, which would need 12.
void DrawingContext::LoadPaletteBytes(QByteArrayView bytes)
{
    for (std::uint16_t i = 0; i < 16; ++i) {
        if (bytes.size() < 3 * (i + 1)) throw InOutError(100, QStringLiteral("Read beyond end of file"));
        SetPaletteEntry(i, std::uint8_t(bytes[3 * i]), std::uint8_t(bytes[3 * i + 1]),
                        std::uint8_t(bytes[3 * i + 2]));
    }
}

void DrawingContext::LoadPaletteFile(const QString &name)
{
    if (name.isEmpty()) raiseFileError(ENOENT);
    // Read-only: the program never writes the palette, so a write-protected file must load.
    // Without blocking, so that a FIFO or a terminal cannot hold the start-up: the open returns
    // at once, and anything that is not a regular file is refused before a byte is read.
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // The open fails here for a missing or unreadable path, before any entry is touched.
    if (fd < 0) raiseFileError(errno);
    // This closes the descriptor on every way out, thrown errors included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info;
    if (::fstat(fd, &info) != 0) raiseFileError(errno);
    // A directory, FIFO or device is reported as access denied (code 5), and its S_IFMT bits are
    // passed along.
    if (!S_ISREG(info.st_mode)) raiseFileError(EACCES, info.st_mode & S_IFMT);
    for (std::uint16_t i = 0; i < 16; ++i) {
        unsigned char record[3];
        std::size_t got = 0;
        // read may return fewer bytes than asked, so the loop continues until the three bytes of
        // the record are in. A read interrupted by a signal is retried. End of file in the middle
        // of a record gives code 100, and the earlier entries stay as set.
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

void DrawingContext::SetPaperColours(const PaletteRecord &ink, const PaletteRecord &tint)
{
    m_paper = true;
    m_ink = ink;
    m_tint = tint;
}

// The index is cut to its low byte. An index of -1 becomes 255, and like anything from 16 upward
// it draws black, in either look.
ColorValue DrawingContext::inkColor(int index) const
{
    const auto i = std::uint8_t(index & 0xFF);
    return m_paper ? (i < 16 ? m_ink.colors[i] : 0) : PaletteColor(i);
}

ColorValue DrawingContext::tintColor(int index) const
{
    const auto i = std::uint8_t(index & 0xFF);
    return m_paper ? (i < 16 ? m_tint.colors[i] : 0) : PaletteColor(i);
}

void DrawingContext::SetDrawColor(int index)
{
    m_canvas->pen.color = inkColor(index);
}

// Out-of-range style and mode values are clamped to the last enumerator. Mode 0 is taken as Copy
// rather than Black.
void DrawingContext::SetLineKind(std::uint8_t style, std::uint16_t mode, std::uint16_t width)
{
    m_canvas->pen.style = PenStyle(qMin<int>(style, int(PenStyle::InsideFrame)));
    m_canvas->pen.mode = mode == 0 ? PenMode::Copy : PenMode(qMin<int>(mode, int(PenMode::NotXor)));
    m_canvas->pen.width = width;
}

// Only the low byte of the colour is used later, by FillColor and tintColor. The brush style is
// chosen from the pattern before it is narrowed to 16 bits for storage.
void DrawingContext::SetFillPattern(int pattern, int colour)
{
    m_canvas->brush.style = brushStyleForPattern(pattern);
    m_fillPattern = std::uint16_t(pattern);
    m_fillColor = std::uint32_t(colour);
}

void DrawingContext::SetBrushKind(std::uint8_t style)
{
    m_canvas->brush.style = BrushStyle(qMin<int>(style, int(BrushStyle::DiagCross)));
}

// The direction is ignored. An empty slot (5) or an out-of-range slot keeps the current face. A
// size of 0 becomes 8.
void DrawingContext::SetTextFont(std::uint16_t slot, int /*direction*/, std::uint16_t size)
{
    m_canvas->font.charset = kTextCharset;
    if (slot < m_fontTable.size() && !m_fontTable[slot].isEmpty()) m_canvas->font.name = m_fontTable[slot];
    m_canvas->font.size = size == 0 ? 8 : size;
}

void DrawingContext::PenMoveTo(int x, int y)
{
    m_canvas->MoveTo(x, y);
}

void DrawingContext::PenLineTo(int x, int y)
{
    m_canvas->LineTo(x, y);
}

void DrawingContext::DrawLine(int x1, int y1, int x2, int y2)
{
    PenMoveTo(x1, y1);
    PenLineTo(x2, y2);
}

void DrawingContext::DrawLines(const QList<QLine> &lines)
{
    m_canvas->Lines(lines);
}

// The clear brush stays on the canvas until SetFillPattern or SetBrushKind changes it. The box
// runs from x - r to x + r with its right and bottom edges outside it.
void DrawingContext::DrawCircle(int x, int y, std::uint16_t radius)
{
    m_canvas->brush.style = BrushStyle::Clear;
    m_canvas->Ellipse(x - radius, y - radius, x + radius, y + radius);
}

void DrawingContext::FillBar(int x1, int y1, int x2, int y2)
{
    // Pattern 10 plots a dot every 5 pixels, and pattern 11 every 2. For example, x1 = 0 and x2 =
    // 9 with step 5 walk x from 0 to 10 and plot columns 0, 5 and 10.
    const std::uint16_t step = m_fillPattern == 10 ? 5 : m_fillPattern == 11 ? 2 : 0;
    if (step != 0) {
        // The dot patterns walk one column and one row past the rectangle, counting in
        // 16-bit unsigned numbers as the original layer did.
        const std::uint16_t xEnd = std::uint16_t(x2 + 1), yEnd = std::uint16_t(y2 + 1);
        // The test for the end comes after the body. This draws the end column, and it also ends
        // the loop when xEnd is 65535, where x <= xEnd would never become false.
        for (std::uint16_t x = std::uint16_t(x1);; ++x) {
            if (x % step == 0)
                for (std::uint16_t y = std::uint16_t(y1);; ++y) {
                    if (y % step == 0) PlotPixel(x, y, int(m_fillColor & 0xFF));
                    if (y == yEnd) break;
                }
            if (x == xEnd) break;
        }
        return;
    }
    m_canvas->brush.color = tintColor(int(m_fillColor));
    // Adding one to x2 and y2 makes them inclusive, since the right and bottom edges of Edges lie
    // outside.
    m_canvas->FillRect(Edges{x1, y1, x2 + 1, y2 + 1});
}

// The pen outlines the first n points as an open path. For example, a square of five points with
// its first corner repeated gives four sides. The canvas then fills it and draws its border once
// more.
void DrawingContext::DrawPolygon(std::uint16_t count, PointBlock points)
{
    const int n = qMin<int>(count, int(points.size()));
    PenMoveTo(points[0].x, points[0].y);
    for (int i = 1; i < n; ++i) PenLineTo(points[i].x, points[i].y);
    m_canvas->brush.color = tintColor(int(m_fillColor));
    if (n >= 4 && n <= kMostFilledPolygonPoints) {
        QList<QPoint> corners;
        corners.reserve(n);
        for (int i = 0; i < n; ++i) corners.append(QPoint(points[i].x, points[i].y));
        m_canvas->Polygon(corners);
    }
}

void DrawingContext::PlotPixel(int x, int y, int colour)
{
    m_canvas->SetPixel(x, y, inkColor(colour));
}

void DrawingContext::WriteText(int x, int y, const QString &text)
{
    // The text takes the current pen colour, so SetDrawColor decides its colour too.
    m_canvas->font.color = m_canvas->pen.color;
    m_canvas->TextOut(x, y, text);
}

QString DrawingContext::FontTableEntry(int slot) const
{
    // There are six slots, 0 to 5; slot 5 stays empty after InitDrawing.
    return slot >= 0 && slot < 6 ? m_fontTable[size_t(slot)] : QString();
}

}  // namespace delgraph
