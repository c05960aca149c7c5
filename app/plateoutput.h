// The plate on show saved as a file, copied to the clipboard or printed: what the plate's
// context menu does, through the same code as merlado-export.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "plates/space.h"
#include "print/plateprint.h"

class QPrinter;
class QWidget;

namespace plateoutput {

// Writes the plate of a pair code as a PNG, SVG or PDF file at `path`, whole or not at all:
// only in place of nothing or of a regular file with one link (see toolio::ReplaceFile). False
// with the reason, in the program's language, in `error`.
bool SavePlate(const plateprint::Plate &plate, const QString &path, plateprint::ExportFormat format, QString *error);

// The file a save dialog's answer stands for: an extension typed by the user that names one of
// the three formats decides the format; any other name takes the chosen type's extension.
struct SaveTarget {
    QString path;
    plateprint::ExportFormat format;
};
SaveTarget ResolveSaveTarget(const QString &answer, plateprint::ExportFormat chosen);

enum class SaveOutcome { Saved, Declined, Failed };
// Saves the plate where the save dialog's answer (the typed name, the chosen type) says. The
// dialog only asked about the name it returned: when the final name differs and a file is
// there, `askReplace` is asked with that name, and nothing is written unless it agrees. What
// cannot be replaced by a file (a folder, a FIFO, a device...) is refused before any question.
// On failure, the message for the user, naming the file, in `error`; the final name in `saved`.
SaveOutcome SaveDialogAnswer(const plateprint::Plate &plate, const QString &answer, plateprint::ExportFormat chosen,
                             const std::function<bool(const QString &path)> &askReplace, QString *error,
                             QString *saved = nullptr);

// The folder the save dialog opens in: the last one saved to while it is there, else the
// documents folder, else the home folder.
QString SaveFolder();
// Remembers the folder of a file just saved, for the next save.
void RememberSaveFolder(const QString &savedFile);

// Asks where to save the plate, and in which of the three formats, then saves it; a failure is
// told in a message box. The dialog offers `stem` as the file's name.
void SavePlateWithDialog(QWidget *parent, const plateprint::Plate &plate, const QString &stem);

// Writes two planes, and `title` where it is not empty, as an exercise file at `path`, whole or
// not at all, as SavePlate writes. False with the reason in `error`.
bool SaveExercise(const plates::PlaneValues &P, const plates::PlaneValues &Q, const QString &title,
                  const QString &path, QString *error);
// The file an exercise is saved in: the save dialog's answer, with ".merlado" added unless it
// ends so.
QString ExercisePath(const QString &answer);
// Asks where to save the exercise, and its title (`title` offered), then saves it; a failure is
// told in a message box. The dialog offers `stem` as the file's name.
void SaveExerciseWithDialog(QWidget *parent, const plates::PlaneValues &P, const plates::PlaneValues &Q,
                            const QString &title, const QString &stem);

// The image on the clipboard.
void CopyImage(const QImage &image);

// Prints the plate on one page of the printer, for paper or as the window shows it. When the
// printer prints to a PDF file, the page is drawn in memory with the printer's page layout and
// the file written whole or not at all, so that a full disk leaves the old file as it was and
// is reported; for a print queue, what the painter reports. False with the reason in `error`.
bool PrintPlate(QPrinter *printer, const plateprint::Plate &plate, plateprint::PlateStyle style, QString *error);
// Qt's print dialog, with the choice of the paper look, then the page.
void PrintPlateWithDialog(QWidget *parent, const plateprint::Plate &plate);

}  // namespace plateoutput
