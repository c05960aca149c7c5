// Saving, copying and printing the plate on show.
#include "app/plateoutput.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "plates/catalogue.h"

namespace plateoutput {

namespace {

// The dialogs' and messages' texts go through Qt's translation, under this context.
struct PlateOutput {
    Q_DECLARE_TR_FUNCTIONS(PlateOutput)
};

struct FileType {
    plateprint::ExportFormat format;
    const char *filter;  // translated where it is shown
};

const FileType kFileTypes[] = {
    {plateprint::ExportFormat::Png, QT_TRANSLATE_NOOP("PlateOutput", "Imagen PNG (*.png)")},
    {plateprint::ExportFormat::Svg, QT_TRANSLATE_NOOP("PlateOutput", "Dibujo vectorial SVG (*.svg)")},
    {plateprint::ExportFormat::Pdf, QT_TRANSLATE_NOOP("PlateOutput", "Documento PDF (*.pdf)")},
};

}  // namespace

bool SavePlate(int code, const QString &path, plateprint::ExportFormat format, QString *error)
{
    const QByteArray bytes = plateprint::PlateFile(code, format);
    if (bytes.isEmpty()) {
        *error = PlateOutput::tr("no se pudo dibujar la lámina");
        return false;
    }
    // A failed write leaves any file that was there as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void SavePlateWithDialog(QWidget *parent, int code)
{
    QStringList filters;
    for (const FileType &type : kFileTypes) filters << PlateOutput::tr(type.filter);
    QString chosen = filters.first();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString title = PlateOutput::tr("Guardar lámina");
    QString path =
        QFileDialog::getSaveFileName(parent, title, folder + QStringLiteral("/lamina%1.png").arg(code),
                                     filters.join(QStringLiteral(";;")), &chosen);
    if (path.isEmpty()) return;
    const FileType &type = kFileTypes[qMax<qsizetype>(0, filters.indexOf(chosen))];
    const QString suffix = QLatin1Char('.') + plateprint::FormatSuffix(type.format);
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
    QString error;
    if (!SavePlate(code, path, type.format, &error))
        QMessageBox::warning(parent, title, PlateOutput::tr("No se pudo guardar «%1»: %2.").arg(path, error));
}

void CopyImage(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

bool PrintPlate(QPrinter *printer, int code, plateprint::PlateStyle style)
{
    return plateprint::PrintPlates(printer, {code}, style);
}

void PrintPlateWithDialog(QWidget *parent, int code)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(plates::PairTitle(code));
    QPrintDialog dialog(&printer, parent);
    const QString title = PlateOutput::tr("Imprimir lámina");
    dialog.setWindowTitle(title);
    // The paper look spends little ink; the screen's dark ground is there for those who want it.
    auto *options = new QWidget;
    //: The print dialog's tab that holds the plate's own options
    options->setWindowTitle(PlateOutput::tr("Lámina"));
    auto *paper = new QCheckBox(PlateOutput::tr("Estilo para papel (fondo blanco, ahorra tinta)"), options);
    paper->setChecked(true);
    (new QVBoxLayout(options))->addWidget(paper);
    dialog.setOptionTabs({options});
    if (dialog.exec() != QDialog::Accepted) return;
    if (!PrintPlate(&printer, code,
                    paper->isChecked() ? plateprint::PlateStyle::Print : plateprint::PlateStyle::Screen))
        QMessageBox::warning(parent, title, PlateOutput::tr("No se pudo imprimir la lámina."));
}

}  // namespace plateoutput
