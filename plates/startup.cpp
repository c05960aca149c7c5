// Start-up of the plate drawing.
#include "plates/startup.h"

#include "delgraph/bitmapfile.h"
#include "delgraph/delgraph.h"
#include "delgraph/worldwin.h"

namespace plates {

void StartDrawing(delgraph::Canvas *canvas)
{
    using namespace delgraph;
    InitDrawing(canvas);
    SetDrawingExtent(DrawingMaxX(), DrawingMaxY());
    // Window 2 runs from x 0 at the left to 1024 at the right, and from y 0 at the top to 480
    // at the bottom: world points sit within two pixels of the same pixel points.
    DefineWorldWindow(2, 0, 480, 1024, 0);
    SelectWorldWindow(2);
    LoadPalette(kPaletteFile);
    SetPaletteEntry(1, 250, 250, 255);   // near-white, blue-tinted
    SetPaletteEntry(13, 250, 250, 255);  // near-white: the intersection line
    SetPaletteEntry(10, 5, 250, 5);      // bright green: the second plane
}

QImage LoadBackgroundPicture()
{
    // Reading the picture means unpacking the resource and decoding the bitmap, which costs
    // many times what copying it does: do it once, and hand out shared copies.
    static const QImage picture = delgraph::ReadBitmap(QStringLiteral(":/thepicture.bmp"));
    return picture;
}

}  // namespace plates
