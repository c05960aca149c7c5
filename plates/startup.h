// What every drawing of plates starts from: a drawing context cleared, world window 2 selected,
// the palette file read with its three fixed entries, and the background picture that every
// plate is drawn over; and the one operation that draws the picture, then a plate, onto it.
#pragma once

#include <QImage>
#include <QString>

#include "delgraph/context.h"

namespace plates {

inline const QString kPaletteFile = QStringLiteral("pruebas.pal");

// Clears the context's canvas, selects world window 2, reads the palette file at the path
// given (none: the default colours stay) and sets entries 1, 13 and 10. A palette file error
// escapes as delgraph::InOutError, after the entries read so far and before the three fixed
// entries.
void StartDrawing(delgraph::DrawingContext &dc, const QString &paletteFile = QString());

// The background picture, then the plate of a pair code over it (a code without a plate: the
// picture alone), as the paint box shows them; sets the context's caption labels. With a `step`,
// the plate's construction up to that step (see DrawPlate).
void DrawPictureAndPlate(delgraph::DrawingContext &dc, int code, int step = -1);

// The 666 x 425 background picture. It is decoded once and kept, in the paint box's pixel
// format, so that a repaint only copies it.
QImage LoadBackgroundPicture();
// The part of it that the paint box shows.
QImage PaintBoxPicture();

// Paint box size: the canvas shows and clips to this area.
inline constexpr int kPaintBoxWidth = 625;
inline constexpr int kPaintBoxHeight = 425;

}  // namespace plates
