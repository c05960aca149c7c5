// What every drawing of plates starts from: the palette layer bound to a canvas, world
// window 2 selected, the palette file read with its three fixed entries, and the background
// picture that every plate is drawn over.
#pragma once

#include <QImage>
#include <QString>

#include "delgraph/canvas.h"

namespace plates {

inline const QString kPaletteFile = QStringLiteral("pruebas.pal");

// Binds and clears the canvas, selects world window 2, reads the palette file and sets
// entries 1, 13 and 10. A palette file error escapes as delgraph::InOutError, after the
// entries read so far and before the three fixed entries.
void StartDrawing(delgraph::Canvas *canvas);

// The 666 x 425 background picture. It is decoded once and kept, in the paint box's pixel
// format, so that a repaint only copies it.
QImage LoadBackgroundPicture();

// Paint box size: the canvas shows and clips to this area.
inline constexpr int kPaintBoxWidth = 625;
inline constexpr int kPaintBoxHeight = 425;

}  // namespace plates
