// Looking for the palette file, and saying what went wrong with it.
#include "plates/palettefile.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace plates {

namespace {

// The palette's messages go through Qt's translation under this context.
struct Palette {
    Q_DECLARE_TR_FUNCTIONS(Palette)
};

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

}  // namespace plates
