// Saving, copying and printing the plate on show.
#include "app/plateoutput.h"

#include <QCheckBox>
#include <QClipboard>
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

struct FileType {
    plateprint::ExportFormat format;
    QString filter;
};

const QList<FileType> &fileTypes()
{
    static const QList<FileType> types = {
        {plateprint::ExportFormat::Png, QStringLiteral("Imagen PNG (*.png)")},
        {plateprint::ExportFormat::Svg, QStringLiteral("Dibujo vectorial SVG (*.svg)")},
        {plateprint::ExportFormat::Pdf, QStringLiteral("Documento PDF (*.pdf)")},
    };
    return types;
}

}  // namespace

bool SavePlate(int code, const QString &path, plateprint::ExportFormat format, QString *error)
{
    const QByteArray bytes = plateprint::PlateFile(code, format);
    if (bytes.isEmpty()) {
        *error = QStringLiteral("no se pudo dibujar la lámina");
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
    for (const FileType &type : fileTypes()) filters << type.filter;
    QString chosen = filters.first();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Guardar lámina"),
                                                folder + QStringLiteral("/lamina%1.png").arg(code),
                                                filters.join(QStringLiteral(";;")), &chosen);
    if (path.isEmpty()) return;
    const FileType &type = fileTypes().at(qMax<qsizetype>(0, filters.indexOf(chosen)));
    const QString suffix = QLatin1Char('.') + plateprint::FormatSuffix(type.format);
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
    QString error;
    if (!SavePlate(code, path, type.format, &error))
        QMessageBox::warning(parent, QStringLiteral("Guardar lámina"),
                             QStringLiteral("No se pudo guardar «%1»: %2.").arg(path, error));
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
    dialog.setWindowTitle(QStringLiteral("Imprimir lámina"));
    // The paper look spends little ink; the screen's dark ground is there for those who want it.
    auto *options = new QWidget;
    options->setWindowTitle(QStringLiteral("Lámina"));
    auto *paper = new QCheckBox(QStringLiteral("Estilo para papel (fondo blanco, ahorra tinta)"), options);
    paper->setChecked(true);
    (new QVBoxLayout(options))->addWidget(paper);
    dialog.setOptionTabs({options});
    if (dialog.exec() != QDialog::Accepted) return;
    if (!PrintPlate(&printer, code,
                    paper->isChecked() ? plateprint::PlateStyle::Print : plateprint::PlateStyle::Screen))
        QMessageBox::warning(parent, QStringLiteral("Imprimir lámina"),
                             QStringLiteral("No se pudo imprimir la lámina."));
}

}  // namespace plateoutput
