// Start-up of the plate drawing.
#include "plates/startup.h"

#include "delgraph/bitmapfile.h"
#include "plates/catalogue.h"

namespace plates {

void StartDrawing(delgraph::DrawingContext &dc, const QString &paletteFile)
{
    dc.InitDrawing();
    dc.SetDrawingExtent(dc.DrawingMaxX(), dc.DrawingMaxY());
    // Window 2 runs from x 0 at the left to 1024 at the right, and from y 0 at the top to 480
    // at the bottom: world points sit within two pixels of the same pixel points.
    dc.DefineWorldWindow(2, 0, 480, 1024, 0);
    dc.SelectWorldWindow(2);
    if (!paletteFile.isEmpty()) dc.LoadPaletteFile(paletteFile);
    dc.SetPaletteEntry(1, 250, 250, 255);   // near-white, blue-tinted
    dc.SetPaletteEntry(13, 250, 250, 255);  // near-white: the intersection line
    dc.SetPaletteEntry(10, 5, 250, 5);      // bright green: the second plane
}

void DrawPictureAndPlate(delgraph::DrawingContext &dc, int code, int step)
{
    dc.CurrentCanvas()->Draw(0, 0, PaintBoxPicture());
    DrawPlate(dc, code, step);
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

}  // namespace plates
