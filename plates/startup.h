// What every drawing of plates starts from: a drawing context cleared, world window 2 selected,
// the palette file read with its three fixed entries, and the background picture that every
// plate is drawn over; and the one operation that draws the picture, then a plate, onto it.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

#include "delgraph/context.h"
#include "delgraph/delgraph.h"
#include "plates/catalogue.h"
#include "plates/palettefile.h"

namespace plates {

// Clears the context's canvas, selects world window 2, reads the palette file at the path
// given (none: the default colours stay) and sets entries 1, 13 and 10. A palette file error
// escapes as delgraph::InOutError, after the entries read so far and before the three fixed
// entries.
void StartDrawing(delgraph::DrawingContext &dc, const QString &paletteFile = QString());
// The same with the palette file the search found. When it found none, the start-up stops
// where a missing file stops it, with an InOutError "File not found" (code 2).
void StartDrawing(delgraph::DrawingContext &dc, const PaletteSearch &search);

// The background picture, then the plate of a pair code over it (a code without a plate: the
// picture alone) and the picture's letters again over the plate, as the paint box shows them; sets the
// context's caption labels. With a `step`, the plate's construction up to that step (see DrawPlate).
void DrawPictureAndPlate(delgraph::DrawingContext &dc, int code, int step = -1);
// The same for a plate's model, its line named by `line` (a null model: the picture alone).
void DrawPictureAndPlate(delgraph::DrawingContext &dc, const PlateModel *model, const LineTexts &line,
                         int step = -1);

// For the live 3-D view: the picture without its projection planes, then the plate without
// its fixed 3-D view (a plate without a model: whole), up to `step` when given.
void DrawPictureAndPanel(delgraph::DrawingContext &dc, const PlateModel *model, const LineTexts &line,
                         int step = -1);

// The projection planes' letters as the background picture paints them, to be painted again
// over whatever a plate draws on them: the picture's pixels in the letter's box, transparent
// where they are not the letter's ink, and the box's top-left pixel.
struct PlaneLetter {
    QImage ink;
    QPoint at;
};
// V's, then H's.
const std::array<PlaneLetter, 2> &PlaneLetters();
// Paints them again where the picture has them, over what a plate drew there.
void DrawPlaneLetters(delgraph::DrawingContext &dc);

// The 666 x 425 background picture. It is decoded once and kept, in the paint box's pixel
// format, so that a repaint only copies it.
QImage LoadBackgroundPicture();
// The part of it that the paint box shows.
QImage PaintBoxPicture();
// The same part of the picture without its projection planes, which the live 3-D view paints.
QImage PaintBoxPictureWithoutPlanes();

// Paint box size: the canvas shows and clips to this area.
inline constexpr int kPaintBoxWidth = 625;
inline constexpr int kPaintBoxHeight = 425;

}  // namespace plates
