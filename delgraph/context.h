// The drawing context: everything that drawing a plate needs, in one object — the canvas drawn
// on, the 16-entry palette, the fill pattern and font table of the palette layer, the world
// windows with the mapping the last selection made, and where caption lines and the line's
// name and definition go. Nothing of it is shared between contexts, so a window's paint box and
// a plate exported from the same process never draw through each other's canvas.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "delgraph/canvas.h"
#include "delgraph/delgraph.h"

namespace delgraph {

// Where the name and definition of a plate's line go: the window's caption labels.
class CaptionLabels {
public:
    virtual ~CaptionLabels() = default;
    virtual void setLineName(const QString &text) = 0;
    virtual void setLineDefinition(const QString &text) = 0;
};

class DrawingContext {
public:
    // Unbound: InitDrawing binds a canvas.
    DrawingContext() = default;
    // Draws on a canvas that outlives the context.
    explicit DrawingContext(Canvas *canvas) : m_canvas(canvas) {}
    // Draws on a canvas of its own.
    explicit DrawingContext(std::unique_ptr<Canvas> canvas)
        : m_canvas(canvas.get()), m_owned(std::move(canvas))
    {
    }
    DrawingContext(const DrawingContext &) = delete;
    DrawingContext &operator=(const DrawingContext &) = delete;

    // The palette layer (delgraph.cpp). Colours are named by palette index only.
    // Binds the canvas (null: the one bound now), sets the font table, the fill and the font,
    // and clears the whole drawing area. The palette keeps its entries.
    void InitDrawing(Canvas *canvas = nullptr);
    void ClearDrawing();
    static std::uint16_t DrawingMaxX();
    static std::uint16_t DrawingMaxY();
    ColorValue PaletteColor(std::uint8_t index) const;
    void SetPaletteEntry(std::uint16_t index, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // Reads a palette file, looked up by its bare name in the current directory. Throws
    // InOutError; entries read before the failure keep their new values.
    void LoadPalette(const QString &fileName);
    // The same from a file at the path as given, or from the file's bytes.
    void LoadPaletteFile(const QString &path);
    void LoadPaletteBytes(QByteArrayView bytes);
    // Colours for paper: from now on pens, pixels and texts take entry i of `ink`, and fills
    // entry i of `tint`, wherever the palette's entry i would be taken. The palette itself stays
    // as it was loaded, so a plate reads the same entries in either look.
    void SetPaperColours(const PaletteRecord &ink, const PaletteRecord &tint);
    void SetDrawColor(int index);
    void SetLineKind(std::uint8_t style, std::uint16_t mode, std::uint16_t width);
    void SetFillPattern(int pattern, int colour);
    void SetBrushKind(std::uint8_t style);
    void SetTextFont(std::uint16_t slot, int direction, std::uint16_t size);
    void PenMoveTo(int x, int y);
    void PenLineTo(int x, int y);
    void DrawLine(int x1, int y1, int x2, int y2);
    // Separate lines, each as DrawLine draws it, handed to the canvas in one go.
    void DrawLines(const QList<QLine> &lines);
    void DrawCircle(int x, int y, std::uint16_t radius);
    void FillBar(int x1, int y1, int x2, int y2);
    void DrawPolygon(std::uint16_t count, PointBlock points);
    void PlotPixel(int x, int y, int colour);
    void WriteText(int x, int y, const QString &text);

    Canvas *CurrentCanvas() const { return m_canvas; }
    int FillPattern() const { return m_fillPattern; }
    int FillColor() const { return int(m_fillColor & 0xFF); }
    QString FontTableEntry(int slot) const;
    const PaletteRecord &CurrentPalette() const { return m_palette; }

    // World windows (worldwin.cpp): numbered windows 1..5 that map world coordinates to pixels.
    // Hands over the drawing area's largest x and y; read at the next SelectWorldWindow.
    void SetDrawingExtent(std::int32_t maxX, std::int32_t maxY);
    void DefineWorldWindow(std::uint8_t window, double leftX, double bottomY, double rightX, double topY);
    void SelectWorldWindow(std::uint8_t window);
    std::int32_t WorldX(double x) const;
    std::int32_t WorldY(double y) const;
    void WorldLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, int colour);
    void WorldText(std::int32_t x, std::int32_t y, const QString &text);
    // Centre in pixels, radius in world units; one pixel per whole degree from start to end.
    void DottedArc(std::int32_t cx, std::int32_t cy, std::int32_t radius, std::int32_t startAngle,
                   std::int32_t endAngle, int colour);
    int CurrentWorldWindow() const { return m_window; }
    double WorldScaleX() const { return m_scaleX; }
    double WorldScaleY() const { return m_scaleY; }

    // Captions: the lines a plate writes under its drawing since the last clear, in order, and
    // the labels that take the name and definition of its line (none: they go nowhere).
    void addCaptionLine(const QString &line) { m_captionLines.append(line); }
    const QStringList &captionLines() const { return m_captionLines; }
    void clearCaptionLines() { m_captionLines.clear(); }
    void setCaptionLabels(CaptionLabels *labels) { m_captionLabels = labels; }
    CaptionLabels *captionLabels() const { return m_captionLabels; }

private:
    struct Window {
        double leftX = 0, bottomY = 0, rightX = 0, topY = 0;
    };

    Canvas *m_canvas = nullptr;
    std::unique_ptr<Canvas> m_owned;

    // The default colours from the moment the context is made.
    PaletteRecord m_palette = DefaultPalette();
    int m_fillPattern = 0;
    std::uint32_t m_fillColor = 0;
    std::array<QString, 6> m_fontTable;

    std::array<Window, 6> m_windows;  // 1 to 5; slot 0 is the all-zero window before any selection
    std::uint8_t m_window = 0;
    std::int32_t m_extentX = 0, m_extentY = 0;
    // The mapping as the last selection left it: redefining the current window moves nothing
    // until it is selected again.
    double m_originX = 0, m_originY = 0;
    double m_scaleX = 0, m_scaleY = 0;

    QStringList m_captionLines;
    CaptionLabels *m_captionLabels = nullptr;

    ColorValue inkColor(int index) const;
    ColorValue tintColor(int index) const;
    bool m_paper = false;
    PaletteRecord m_ink, m_tint;
};

}  // namespace delgraph
