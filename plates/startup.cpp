// Start-up of the plate drawing.
#include "plates/startup.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "delgraph/bitmapfile.h"
#include "plates/catalogue.h"

namespace plates {

namespace {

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

QString PaletteNotFoundMessage(const QStringList &tried)
{
    QStringList quoted;
    for (const QString &path : tried) quoted << QStringLiteral("«%1»").arg(path);
    QString places = quoted.value(0);
    if (quoted.size() > 1)
        places = quoted.mid(0, quoted.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") +
                 quoted.last();
    return QStringLiteral("No se encuentra la paleta %1 (File not found). Se ha buscado en %2.")
        .arg(kPaletteFile, places);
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
    throw delgraph::InOutError(2, PaletteNotFoundMessage(search.tried));
}

void DrawPictureAndPlate(delgraph::DrawingContext &dc, int code, int step)
{
    dc.CurrentCanvas()->Draw(0, 0, PaintBoxPicture());
    DrawPlate(dc, code, step);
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

QImage PaintBoxPictureWithoutPlanes()
{
    static const QImage picture = delgraph::ReadBitmap(QStringLiteral(":/thepicture-2d.bmp"))
                                      .copy(0, 0, kPaintBoxWidth, kPaintBoxHeight);
    return picture;
}

}  // namespace plates
