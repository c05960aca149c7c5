// merlado-render CODE FILE.png: draws the background picture and the plate of a pair code
// into a PNG with the very pixels that the window's paint box shows. It needs no display.
// The palette file is looked for where the program looks for it.
#include <QGuiApplication>
#include <QImage>

#include "cli/commandline.h"
#include "cli/toolio.h"
#include "delgraph/fonts.h"
#include "plates/catalogue.h"
#include "print/plateprint.h"

namespace {

const QString kUsage = QStringLiteral(
    "uso: merlado-render [--allow-missing-fonts] CÓDIGO FICHERO.png\n"
    "     merlado-render --help | --version\n"
    "\n"
    "Dibuja la lámina del código CÓDIGO sobre el dibujo de fondo, con los mismos píxeles que\n"
    "muestra el programa, en el PNG FICHERO (con «-», en la salida estándar), y escribe el\n"
    "nombre y la definición de la recta intersección. CÓDIGO son dos cifras, una por plano:\n"
    "1 oblicuo, 2 paralelo a la línea de tierra, 3 proyectante vertical, 4 proyectante\n"
    "horizontal, 5 horizontal, 6 frontal, 7 de perfil, 8 que contiene la línea de tierra\n"
    "(11 a 88).\n"
    "\n"
    "--allow-missing-fonts  escribe la lámina aunque falten las fuentes de sus textos\n"
    "\n"
    "La paleta pruebas.pal se busca como la busca el programa: en la carpeta actual, luego en\n"
    "~/.config/merlado y luego en la que se instaló con el programa (share/merlado).\n");

int badArguments(const QString &message)
{
    toolio::PrintError(message);
    const QByteArray usage = toolio::EncodeArgument(kUsage);
    std::fwrite(usage.constData(), 1, size_t(usage.size()), stderr);
    return 2;
}

int failed(const QString &message)
{
    toolio::PrintError(message);
    return 1;
}

}  // namespace

int main(int argc, char *argv[])
{
    toolio::StartTool("merlado-render");
    const QCommandLineOption allowMissingFonts(QStringLiteral("allow-missing-fonts"));
    const toolio::CommandLine line(argc, argv, {allowMissingFonts});
    if (line.parsed() && line.helpGiven()) return toolio::PrintLast(kUsage);
    if (line.versionAsked()) return line.printVersion();
    if (const QString problem = line.problem(); !problem.isEmpty()) return badArguments(problem);
    const QStringList positional = line.positionalArguments();
    if (positional.size() != 2) return badArguments(QStringLiteral("hacen falta CÓDIGO y FICHERO.png"));
    bool isNumber = false;
    const int code = positional[0].toInt(&isNumber);
    if (!isNumber || !plates::IsPairCode(code))
        return badArguments(QStringLiteral("«%1» no es un código de lámina: dos cifras del 1 al 8, una por "
                                           "plano (11 a 88)")
                                .arg(positional[0]));
    // As the exporter does without --format: a name made for another format is a slip.
    const QString name = positional[1].mid(positional[1].lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && name.mid(dot + 1).toLower() != QLatin1String("png"))
        return badArguments(
            QStringLiteral("«%1» tiene la extensión .%2, pero se escribe en PNG: cambia el nombre")
                .arg(positional[1], name.mid(dot + 1)));
    const QByteArray given = toolio::EncodeArgument(positional[1]);
    QByteArray file = given;
    QString error;
    if (!toolio::IsStandardOutput(given) && !toolio::AbsolutePath(given, &file, &error)) return failed(error);

    // Drawing into an image needs no window system, and Qt is given none of the arguments, so
    // that none of them is taken for one of its own options.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    delgraph::InstallFontSubstitutes();
    if (const QStringList missing = toolio::MissingFaces(); !missing.isEmpty()) {
        toolio::PrintError(
            QStringLiteral("aviso: no se encuentran las fuentes %1: los textos de la lámina no "
                           "saldrían legibles")
                .arg(missing.join(QStringLiteral(", "))));
        if (!line.isSet(allowMissingFonts))
            return failed(
                QStringLiteral("no se escribe la lámina; instala las fuentes o da --allow-missing-fonts"));
    }

    return toolio::RunOnPoolThread([&] {
        plateprint::PlateTexts texts;
        QString paletteWarning;
        const QByteArray png = plateprint::PngBytes(plateprint::PlateImage(code, &texts, &paletteWarning));
        if (!paletteWarning.isEmpty()) toolio::PrintError(QStringLiteral("aviso: ") + paletteWarning);
        if (png.isEmpty()) return failed(QStringLiteral("no se pudo codificar la lámina en PNG"));
        if (!toolio::WriteOutput(file, png, &error)) return failed(error);
        // With the picture on standard output, its texts go to standard error.
        const QString said = texts.name + QLatin1Char('\n') + texts.definition + QLatin1Char('\n');
        if (toolio::IsStandardOutputFile(file)) {
            const QByteArray bytes = toolio::EncodeArgument(said);
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
            return toolio::FinishOutput() ? 0 : 1;
        }
        toolio::Print(said);
        return toolio::FinishOutput() ? 0 : 1;
    });
}
