// The plate on show saved as a file, copied to the clipboard or printed: what the plate's
// context menu does, through the same code as merlado-export.
#pragma once

#include <QImage>
#include <QString>

#include "print/plateprint.h"

class QPrinter;
class QWidget;

namespace plateoutput {

// Writes the plate of a pair code as a PNG, SVG or PDF file at `path`, whole or not at all;
// false with the reason, in the program's language, in `error`.
bool SavePlate(int code, const QString &path, plateprint::ExportFormat format, QString *error);
// Asks where to save the plate, and in which of the three formats, then saves it; a failure is
// told in a message box.
void SavePlateWithDialog(QWidget *parent, int code);

// The image on the clipboard.
void CopyImage(const QImage &image);

// Prints the plate on one page of the printer, for paper or as the window shows it.
bool PrintPlate(QPrinter *printer, int code, plateprint::PlateStyle style);
// Qt's print dialog, with the choice of the paper look, then the page.
void PrintPlateWithDialog(QWidget *parent, int code);

}  // namespace plateoutput
