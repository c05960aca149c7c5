// The palette drawing layer: 16 palette entries, a fill pattern, line kinds and a font table
// over one bound canvas. Callers name colours by palette index only. All state is module-level.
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

// An input/output failure of the palette file. code() is the error number: 2 file not found,
// 5 access denied, 100 read beyond end of file, or the system's number for anything else.
class InOutError : public std::runtime_error {
public:
    InOutError(int code, const QString &message);
    int code() const { return m_code; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    int m_code;
};

void InitDrawing(Canvas *canvas);
void ClearDrawing();
std::uint16_t DrawingMaxX();
std::uint16_t DrawingMaxY();
void FillDefaultPalette(PaletteRecord &palette);
ColorValue PaletteColor(std::uint8_t index);
void SetPaletteEntry(std::uint16_t index, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
// Reads the palette file, looked up by its bare name in the current directory. Throws
// InOutError; entries read before the failure keep their new values.
void LoadPalette(const QString &fileName);
void SetDrawColor(int index);
void SetLineKind(std::uint8_t style, std::uint16_t mode, std::uint16_t width);
void SetFillPattern(int pattern, int colour);
void SetBrushKind(std::uint8_t style);
void SetTextFont(std::uint16_t slot, int direction, std::uint16_t size);
void PenMoveTo(int x, int y);
void PenLineTo(int x, int y);
void DrawLine(int x1, int y1, int x2, int y2);
void DrawCircle(int x, int y, std::uint16_t radius);
void FillBar(int x1, int y1, int x2, int y2);
void DrawPolygon(std::uint16_t count, PointBlock points);
void PlotPixel(int x, int y, int colour);
void WriteText(int x, int y, const QString &text);

// Read-only views of the module state.
Canvas *CurrentCanvas();
int FillPattern();
int FillColor();
QString FontTableEntry(int slot);
const PaletteRecord &CurrentPalette();

}  // namespace delgraph
