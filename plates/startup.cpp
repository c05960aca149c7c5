// Start-up of the plate drawing.
#include "plates/startup.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "delgraph/bitmapfile.h"
#include "delgraph/picture.h"
#include "plates/catalogue.h"

namespace plates {

namespace {

// The palette's messages go through Qt's translation under this context.
struct Palette {
    Q_DECLARE_TR_FUNCTIONS(Palette)
};

void startCanvas(delgraph::DrawingContext &dc)
{
    dc.InitDrawing();
    dc.SetDrawingExtent(dc.DrawingMaxX(), dc.DrawingMaxY());
    // Window 2 runs from x 0 at the left to 1024 at the right, and from y 0 at the top to 480
    // at the bottom: world points sit within two pixels of the same pixel points.
    dc.DefineWorldWindow(2, 0, 480, 1024, 0);
    dc.SelectWorldWindow(2);
}

void setFixedEntries(delgraph::DrawingContext &dc)
{
    dc.SetPaletteEntry(1, 250, 250, 255);   // near-white, blue-tinted
    dc.SetPaletteEntry(13, 250, 250, 255);  // near-white: the intersection line
    dc.SetPaletteEntry(10, 5, 250, 5);      // bright green: the second plane
}

// Whether something is at `path`: anything that stat reaches, even what is not a file. A
// dangling link or a path through a non-folder is absent; a place the user may not look into
// is there, so that its error is reported rather than another palette quietly taken.
bool present(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) return true;
    return errno != ENOENT && errno != ENOTDIR && errno != ENAMETOOLONG;
}

}  // namespace

QStringList PaletteCandidates()
{
    // The configuration folder is the generic one, so that the program and the tools, whose
    // application names differ, share it.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QStringList candidates{kPaletteFile};
    if (!config.isEmpty()) candidates << config + QStringLiteral("/merlado/") + kPaletteFile;
    if (QCoreApplication::instance())
        candidates << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/../share/merlado/") + kPaletteFile);
    return candidates;
}

PaletteSearch FindPaletteFile(const QStringList &candidates)
{
    PaletteSearch search;
    for (const QString &candidate : candidates) {
        // A relative candidate is named by the folder it was looked for in, when that folder
        // still has a name.
        const QString folder = QFileInfo(candidate).isAbsolute() ? QString() : QDir::currentPath();
        search.tried << (folder.isEmpty() ? candidate : QDir(folder).absoluteFilePath(candidate));
        if (present(candidate)) {
            search.file = candidate;
            break;
        }
    }
    return search;
}

QString PaletteProblem(const PaletteSearch &search, const delgraph::InOutError &failure)
{
    // The search ends at the file it found, named as an absolute path where one could be had.
    const QString file =
        search.file.isEmpty() ? QString() : search.tried.value(search.tried.size() - 1, search.file);
    QString what;
    if (file.isEmpty()) {
        QStringList quoted;
        //: A file's name quoted, as the language quotes names
        for (const QString &path : search.tried) quoted << Palette::tr("«%1»").arg(path);
        QString places = quoted.value(0);
        if (quoted.size() > 1)
            places = Palette::tr("%1 y %2").arg(quoted.mid(0, quoted.size() - 1).join(QStringLiteral(", ")),
                                                quoted.last());
        what = Palette::tr("No se encuentra la paleta %1; se ha buscado en %2.").arg(kPaletteFile, places);
    } else if (failure.code() == 100) {
        what = Palette::tr("La paleta «%1» está incompleta: tiene menos de 16 colores (48 bytes).").arg(file);
    } else {
        switch (failure.fileType()) {
            case S_IFDIR:
                what = Palette::tr("«%1» es una carpeta, no un fichero de paleta.").arg(file);
                break;
            case S_IFIFO:
                what =
                    Palette::tr("«%1» es una tubería con nombre (FIFO), no un fichero de paleta.").arg(file);
                break;
            case S_IFSOCK:
                what = Palette::tr("«%1» es un socket, no un fichero de paleta.").arg(file);
                break;
            case S_IFCHR:
            case S_IFBLK:
                what = Palette::tr("«%1» es un dispositivo, no un fichero de paleta.").arg(file);
                break;
            default:
                switch (failure.systemError()) {
                    case EACCES:
                    case EPERM:
                        what = Palette::tr("No tienes permiso para leer la paleta «%1».").arg(file);
                        break;
                    case ELOOP:
                        what = Palette::tr(
                                   "«%1» es un enlace simbólico que vuelve sobre sí mismo y no lleva a "
                                   "ningún fichero.")
                                   .arg(file);
                        break;
                    case ENXIO:
                        what = Palette::tr("«%1» no es un fichero normal.").arg(file);
                        break;
                    default:
                        what = Palette::tr("No se puede leer la paleta «%1»: %2.")
                                   .arg(file, QString::fromLocal8Bit(std::strerror(failure.systemError())));
                }
        }
    }
    // A short file's colours were read as far as they go.
    const QString done =
        failure.code() == 100 && !file.isEmpty()
            ? Palette::tr("Merlado sigue con los colores leídos y los de por omisión para el resto.")
            : Palette::tr("Merlado sigue con los colores por omisión.");
    QString original = failure.message();
    if (!original.endsWith(QLatin1Char('.'))) original += QLatin1Char('.');
    return what + QLatin1Char(' ') + done + QStringLiteral(" (") + original + QLatin1Char(')');
}

void StartDrawing(delgraph::DrawingContext &dc, const QString &paletteFile)
{
    startCanvas(dc);
    if (!paletteFile.isEmpty()) dc.LoadPaletteFile(paletteFile);
    setFixedEntries(dc);
}

void StartDrawing(delgraph::DrawingContext &dc, const PaletteSearch &search)
{
    if (!search.file.isEmpty()) return StartDrawing(dc, search.file);
    startCanvas(dc);
    throw delgraph::InOutError(2, QStringLiteral("File not found"), ENOENT);
}

void DrawPictureAndPlate(delgraph::DrawingContext &dc, int code, int step)
{
    const PlateEntry *entry = FindPlate(code);
    if (!entry) return DrawPictureAndPlate(dc, nullptr, {}, step);
    DrawPictureAndPlate(dc, &entry->model(), {entry->name(), entry->definition()}, step);
}

void DrawPictureAndPlate(delgraph::DrawingContext &dc, const PlateModel *model, const LineTexts &line,
                         int step)
{
    dc.CurrentCanvas()->Draw(0, 0, PaintBoxPicture());
    DrawPlate(dc, model, line, step);
    DrawPlaneLetters(dc);
}

void DrawPictureAndPanel(delgraph::DrawingContext &dc, int code, int step)
{
    dc.CurrentCanvas()->Draw(0, 0, PaintBoxPictureWithoutPlanes());
    DrawPlate(dc, code, step, false);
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

const std::array<PlaneLetter, 2> &PlaneLetters()
{
    static const std::array<PlaneLetter, 2> letters = [] {
        const QImage picture = LoadBackgroundPicture();
        const auto letter = [&](const QRect &box) {
            QImage ink = picture.copy(box).convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < ink.height(); ++y) {
                // The plane's own shade on this row, just clear of the letter on its right.
                const QColor plane = picture.pixelColor(box.right() + 3, box.top() + y);
                for (int x = 0; x < ink.width(); ++x) {
                    const QColor c = ink.pixelColor(x, y);
                    constexpr int kShadeSteps = 8;  // the plane's shading moves less along a letter
                    if (std::abs(c.red() - plane.red()) <= kShadeSteps &&
                        std::abs(c.green() - plane.green()) <= kShadeSteps &&
                        std::abs(c.blue() - plane.blue()) <= kShadeSteps)
                        ink.setPixel(x, y, qRgba(0, 0, 0, 0));
                }
            }
            return PlaneLetter{ink, box.topLeft()};
        };
        return std::array<PlaneLetter, 2>{letter(picture::VerticalLetterPixels()),
                                          letter(picture::HorizontalLetterPixels())};
    }();
    return letters;
}

void DrawPlaneLetters(delgraph::DrawingContext &dc)
{
    for (const PlaneLetter &letter : PlaneLetters())
        dc.CurrentCanvas()->Draw(letter.at.x(), letter.at.y(), letter.ink);
}

QImage PaintBoxPictureWithoutPlanes()
{
    static const QImage picture = delgraph::ReadBitmap(QStringLiteral(":/thepicture-2d.bmp"))
                                      .copy(0, 0, kPaintBoxWidth, kPaintBoxHeight);
    return picture;
}

}  // namespace plates
