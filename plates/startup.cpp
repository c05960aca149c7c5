// Start-up of the plate drawing.
#include "plates/startup.h"

#include <cerrno>
#include <cstdlib>

#include "delgraph/bitmapfile.h"
#include "plates/picture.h"
#include "plates/catalogue.h"
#include "plates/platebuild.h"

namespace plates {

namespace {

void startCanvas(delgraph::DrawingContext &dc)
{
    dc.InitDrawing();
    dc.SetDrawingExtent(dc.DrawingMaxX(), dc.DrawingMaxY());
    // Window 2 runs from x 0 at the left to 1024 at the right, and from y 0 at the top to 480
    // at the bottom: world points sit within two pixels of the same pixel points.
    dc.DefineWorldWindow(2, 0, 480, 1024, 0);
    dc.SelectWorldWindow(2);
}

void setFixedEntries(delgraph::DrawingContext &dc)
{
    dc.SetPaletteEntry(1, 250, 250, 255);   // near-white, blue-tinted
    dc.SetPaletteEntry(13, 250, 250, 255);  // near-white: the intersection line
    dc.SetPaletteEntry(10, 5, 250, 5);      // bright green: the second plane
}

}  // namespace

void StartDrawing(delgraph::DrawingContext &dc, const QString &paletteFile)
{
    startCanvas(dc);
    if (!paletteFile.isEmpty()) dc.LoadPaletteFile(paletteFile);
    setFixedEntries(dc);
}

void StartDrawing(delgraph::DrawingContext &dc, const PaletteSearch &search)
{
    if (!search.file.isEmpty()) return StartDrawing(dc, search.file);
    startCanvas(dc);
    throw delgraph::InOutError(2, QStringLiteral("File not found"), ENOENT);
}

void DrawPictureAndPlate(delgraph::DrawingContext &dc, int code, int step)
{
    const PlateEntry *entry = FindPlate(code);
    if (!entry) return DrawPictureAndPlate(dc, nullptr, {}, step);
    const std::optional<PlateModel> model = BuildCataloguePlate(code);
    DrawPictureAndPlate(dc, &*model, {entry->name(), entry->definition()}, step);
}

void DrawPictureAndPlate(delgraph::DrawingContext &dc, const PlateModel *model, const LineTexts &line,
                         int step)
{
    dc.CurrentCanvas()->Draw(0, 0, PaintBoxPicture());
    DrawPlate(dc, model, line, step);
    DrawPlaneLetters(dc);
}

void DrawPictureAndPanel(delgraph::DrawingContext &dc, const PlateModel *model, const LineTexts &line, int step)
{
    dc.CurrentCanvas()->Draw(0, 0, PaintBoxPictureWithoutPlanes());
    DrawPlate(dc, model, line, step, false);
}

QImage LoadBackgroundPicture()
{
    // Reading the picture means unpacking the resource and decoding the bitmap, which costs
    // many times what copying it does: do it once, and hand out shared copies.
    static const QImage picture = delgraph::ReadBitmap(QStringLiteral(":/thepicture.bmp"));
    return picture;
}

QImage PaintBoxPicture()
{
    static const QImage picture = LoadBackgroundPicture().copy(0, 0, kPaintBoxWidth, kPaintBoxHeight);
    return picture;
}

const std::array<PlaneLetter, 2> &PlaneLetters()
{
    static const std::array<PlaneLetter, 2> letters = [] {
        const QImage picture = LoadBackgroundPicture();
        const auto letter = [&](const QRect &box) {
            QImage ink = picture.copy(box).convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < ink.height(); ++y) {
                // The plane's own shade on this row, just clear of the letter on its right.
                const QColor plane = picture.pixelColor(box.right() + 3, box.top() + y);
                for (int x = 0; x < ink.width(); ++x) {
                    const QColor c = ink.pixelColor(x, y);
                    constexpr int kShadeSteps = 8;  // the plane's shading moves less along a letter
                    if (std::abs(c.red() - plane.red()) <= kShadeSteps &&
                        std::abs(c.green() - plane.green()) <= kShadeSteps &&
                        std::abs(c.blue() - plane.blue()) <= kShadeSteps)
                        ink.setPixel(x, y, qRgba(0, 0, 0, 0));
                }
            }
            return PlaneLetter{ink, box.topLeft()};
        };
        return std::array<PlaneLetter, 2>{letter(picture::VerticalLetterPixels()),
                                          letter(picture::HorizontalLetterPixels())};
    }();
    return letters;
}

void DrawPlaneLetters(delgraph::DrawingContext &dc)
{
    for (const PlaneLetter &letter : PlaneLetters())
        dc.CurrentCanvas()->Draw(letter.at.x(), letter.at.y(), letter.ink);
}

QImage PaintBoxPictureWithoutPlanes()
{
    static const QImage picture = delgraph::ReadBitmap(QStringLiteral(":/thepicture-2d.bmp"))
                                      .copy(0, 0, kPaintBoxWidth, kPaintBoxHeight);
    return picture;
}

}  // namespace plates
