// Saving, copying and printing the plate on show.
#include "app/plateoutput.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "cli/toolio.h"
#include "plates/catalogue.h"
#include "plates/platefile.h"

namespace plateoutput {

namespace {

// The dialogs' and messages' texts go through Qt's translation, under this context.
struct PlateOutput {
    Q_DECLARE_TR_FUNCTIONS(PlateOutput)
};

// Pairs a save format with its file-dialog filter. The order of kFileTypes is the order of the
// dialog's filters, and SavePlateWithDialog finds the format by that position.
struct FileType {
    plateprint::ExportFormat format;
    const char *filter;  // translated where it is shown
};

const FileType kFileTypes[] = {
    {plateprint::ExportFormat::Png, QT_TRANSLATE_NOOP("PlateOutput", "Imagen PNG (*.png)")},
    {plateprint::ExportFormat::Svg, QT_TRANSLATE_NOOP("PlateOutput", "Dibujo vectorial SVG (*.svg)")},
    {plateprint::ExportFormat::Pdf, QT_TRANSLATE_NOOP("PlateOutput", "Documento PDF (*.pdf)")},
};

// Where RememberSaveFolder keeps the last folder a plate or exercise went to, and where SaveFolder
// reads it back.
const QString kSaveFolderKey = QStringLiteral("guardar/carpeta");
// The program's settings live beside its palette, in the user's configuration folder.
const QString kSettingsFolder = QStringLiteral("merlado");

// The message shown when a save fails: it names the path with the platform's separators and ends
// with the reason.
QString cannotSave(const QString &path, const QString &reason)
{
    return PlateOutput::tr("No se pudo guardar «%1»: %2.").arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

bool SavePlate(const plateprint::Plate &plate, const QString &path, plateprint::ExportFormat format, QString *error)
{
    // An empty result from PlateFile counts as a failure to draw, so an empty file is never
    // written over an existing one.
    const QByteArray bytes = plateprint::PlateFile(plate, format);
    if (bytes.isEmpty()) {
        *error = PlateOutput::tr("no se pudo dibujar la lámina");
        return false;
    }
    return toolio::ReplaceFile(QFile::encodeName(path), bytes, error);
}

SaveTarget ResolveSaveTarget(const QString &answer, plateprint::ExportFormat chosen)
{
    // Only the file name is searched for a dot, so a dot in a folder name never counts as an
    // extension.
    const QString name = QFileInfo(answer).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    plateprint::ExportFormat typed;
    // dot > 0 skips a leading dot, so a name such as .png counts as having no extension. An
    // extension that ParseExportFormat accepts wins over the chosen filter, and the path is kept
    // as typed.
    if (dot > 0 && plateprint::ParseExportFormat(name.mid(dot + 1).toLower(), &typed)) return {answer, typed};
    // Anything else gets a dot and the chosen format's suffix appended; an unrecognised extension
    // stays in the name, before that suffix.
    return {answer + QLatin1Char('.') + plateprint::FormatSuffix(chosen), chosen};
}

SaveOutcome SaveDialogAnswer(const plateprint::Plate &plate, const QString &answer, plateprint::ExportFormat chosen,
                             const std::function<bool(const QString &path)> &askReplace, QString *error,
                             QString *saved)
{
    // The answer first becomes a path and a format. The target is then checked, the user is asked
    // only about names the dialog never showed, and then the file is written.
    const SaveTarget target = ResolveSaveTarget(answer, chosen);
    // saved gets the resolved path even when the save then fails or is declined; the caller uses
    // it only on Saved.
    if (saved) *saved = target.path;
    QString reason;
    const toolio::Replaceable there = toolio::CheckReplaceable(QFile::encodeName(target.path), &reason);
    // A refused target stops before anything is drawn, with CheckReplaceable's reason in the
    // message.
    if (there == toolio::Replaceable::Refused) {
        *error = cannotSave(target.path, reason);
        return SaveOutcome::Failed;
    }
    // The file dialog already confirmed the name it returned. Only when a suffix was added, so the
    // path differs from the answer, is the user asked again, and declining leaves the old file
    // alone.
    if (there == toolio::Replaceable::File && target.path != answer && !askReplace(target.path))
        return SaveOutcome::Declined;
    if (!SavePlate(plate, target.path, target.format, &reason)) {
        *error = cannotSave(target.path, reason);
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

// The fallback order is the remembered folder if it is still a directory, then the documents
// folder, then the home folder, so the dialog starts in a folder that exists.
QString SaveFolder()
{
    const QString last = QSettings(kSettingsFolder, kSettingsFolder).value(kSaveFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void RememberSaveFolder(const QString &savedFile)
{
    // The saved file's folder is stored as an absolute path, so the next dialog opens there.
    QSettings(kSettingsFolder, kSettingsFolder).setValue(kSaveFolderKey, QFileInfo(savedFile).absolutePath());
}

void SavePlateWithDialog(QWidget *parent, const plateprint::Plate &plate, const QString &stem)
{
    QStringList filters;
    // The filters are translated as they are shown, and their order stays that of kFileTypes for
    // the lookup below.
    for (const FileType &type : kFileTypes) filters << PlateOutput::tr(type.filter);
    // PNG's filter is preselected, which matches the .png ending of the suggested name.
    QString chosen = filters.first();
    const QString title = PlateOutput::tr("Guardar lámina");
    const QString answer =
        QFileDialog::getSaveFileName(parent, title, SaveFolder() + QLatin1Char('/') + stem + QStringLiteral(".png"),
                                     filters.join(QStringLiteral(";;")), &chosen);
    if (answer.isEmpty()) return;
    // The chosen filter's position picks the format. If the dialog hands back a filter that is not
    // in the list, indexOf gives -1 and qMax falls back to the first type.
    const FileType &type = kFileTypes[qMax<qsizetype>(0, filters.indexOf(chosen))];
    // No is the default button, so a stray Enter keeps the existing file.
    auto askReplace = [&](const QString &path) {
        return QMessageBox::question(parent, title,
                                     PlateOutput::tr("«%1» ya existe. ¿Quieres reemplazarlo?")
                                         .arg(QDir::toNativeSeparators(path)),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    QString error, saved;
    switch (SaveDialogAnswer(plate, answer, type.format, askReplace, &error, &saved)) {
        case SaveOutcome::Saved:
            // Only a finished save moves the remembered folder; a failed or declined one leaves
            // it.
            RememberSaveFolder(saved);
            break;
        case SaveOutcome::Failed:
            QMessageBox::warning(parent, title, error);
            break;
        case SaveOutcome::Declined:
            break;
    }
}

bool SaveExercise(const plates::PlaneValues &P, const plates::PlaneValues &Q, const QString &title,
                  const QString &path, QString *error)
{
    const plates::PlaneCheck p = plates::SpacePlane::fromValues(P, QStringLiteral("P"));
    const plates::PlaneCheck q = plates::SpacePlane::fromValues(Q, QStringLiteral("Q"));
    // fromValues checks each plane's values, and if either plane is missing nothing is written.
    if (!p.plane || !q.plane) {
        *error = PlateOutput::tr("los planos no son válidos");
        return false;
    }
    const QByteArray bytes = plates::PlateFileBytes({title, *p.plane, *q.plane});
    return toolio::ReplaceFile(QFile::encodeName(path), bytes, error);
}

QString ExercisePath(const QString &answer)
{
    // The ending is matched without regard to case, so EJ.MERLADO stays as typed while ej becomes
    // ej.merlado.
    return answer.endsWith(QLatin1String(".merlado"), Qt::CaseInsensitive)
               ? answer
               : answer + QStringLiteral(".merlado");
}

void SaveExerciseWithDialog(QWidget *parent, const plates::PlaneValues &P, const plates::PlaneValues &Q,
                            const QString &title, const QString &stem)
{
    const QString caption = PlateOutput::tr("Guardar ejercicio");
    const QString answer = QFileDialog::getSaveFileName(
        parent, caption, SaveFolder() + QLatin1Char('/') + stem + QStringLiteral(".merlado"),
        PlateOutput::tr("Ejercicios de Merlado (*.merlado)"));
    if (answer.isEmpty()) return;
    const QString path = ExercisePath(answer);
    QString reason;
    // The target is checked before the title is asked for, so a folder that cannot take the file
    // is reported before the user types anything.
    if (toolio::CheckReplaceable(QFile::encodeName(path), &reason) == toolio::Replaceable::Refused) {
        QMessageBox::warning(parent, caption, cannotSave(path, reason));
        return;
    }
    // The dialog asked about the name it returned; one it was given an extension is asked here.
    if (path != answer && QFileInfo::exists(path) &&
        QMessageBox::question(
            parent, caption,
            PlateOutput::tr("«%1» ya existe. ¿Quieres reemplazarlo?").arg(QDir::toNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Cancelling the title dialog drops the save. An empty title is accepted, and the trimmed text
    // is what is stored.
    bool ok = false;
    const QString given =
        QInputDialog::getText(parent, caption, PlateOutput::tr("Título del ejercicio (puede quedar vacío):"),
                              QLineEdit::Normal, title, &ok);
    if (!ok) return;
    // reason is reused here for the write's own failure text.
    if (!SaveExercise(P, Q, given.trimmed(), path, &reason)) {
        QMessageBox::warning(parent, caption, cannotSave(path, reason));
        return;
    }
    // The folder is remembered only once the exercise has been written.
    RememberSaveFolder(path);
}

void CopyImage(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

bool PrintPlate(QPrinter *printer, const plateprint::Plate &plate, plateprint::PlateStyle style, QString *error)
{
    const QString file = printer->outputFileName();
    // Any output other than PDF to a named file goes straight to the printer.
    if (printer->outputFormat() != QPrinter::PdfFormat || file.isEmpty()) {
        if (plateprint::PrintPlates(printer, {plate}, style)) return true;
        *error = PlateOutput::tr("No se pudo imprimir la lámina.");
        return false;
    }
    // Qt's printer empties its file when printing starts and says nothing when the disk is full:
    // the page is made in memory and written as a save is.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this block, so the page is finished before the buffer's bytes
        // are written out.
        QPdfWriter writer(&pdf);
        // Page layout, resolution, title and creator come from the dialog's printer, so the file
        // matches what was set there.
        writer.setPageLayout(printer->pageLayout());
        writer.setResolution(printer->resolution());
        writer.setTitle(printer->docName());
        writer.setCreator(printer->creator());
        if (!plateprint::PrintPlates(&writer, {plate}, style)) {
            *error = PlateOutput::tr("No se pudo imprimir la lámina.");
            return false;
        }
    }
    QString reason;
    // The PDF bytes reach the chosen file through the same replace as a save, so a failed write
    // comes back with its reason.
    if (toolio::ReplaceFile(QFile::encodeName(file), pdf.data(), &reason)) return true;
    *error = PlateOutput::tr("No se pudo imprimir en «%1»: %2.").arg(QDir::toNativeSeparators(file), reason);
    return false;
}

void PrintPlateWithDialog(QWidget *parent, const plateprint::Plate &plate)
{
    // The plate's title becomes the document name, which the dialog's printer passes to the PDF as
    // its title.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(plate.title);
    QPrintDialog dialog(&printer, parent);
    const QString title = PlateOutput::tr("Imprimir lámina");
    dialog.setWindowTitle(title);
    // The paper look spends little ink; the screen's dark ground is there for those who want it.
    auto *options = new QWidget;
    //: The print dialog's tab that holds the plate's own options
    options->setWindowTitle(PlateOutput::tr("Lámina"));
    // The box starts ticked, so printing uses the paper style unless the user clears it.
    auto *paper = new QCheckBox(PlateOutput::tr("Estilo para papel (fondo blanco, ahorra tinta)"), options);
    paper->setChecked(true);
    (new QVBoxLayout(options))->addWidget(paper);
    dialog.setOptionTabs({options});
    // A cancelled dialog prints nothing; the check box is read only after the dialog is accepted.
    if (dialog.exec() != QDialog::Accepted) return;
    QString error;
    if (!PrintPlate(&printer, plate,
                    paper->isChecked() ? plateprint::PlateStyle::Print : plateprint::PlateStyle::Screen,
                    &error))
        QMessageBox::warning(parent, title, error);
}

}  // namespace plateoutput
