// merlado-export: plates, their steps as slides, the reference booklet and quiz sheets as files
// for teachers to print or project. It needs no display; the palette file is looked for where the program
// looks for it.
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cstdio>

#include "cli/commandline.h"
#include "cli/toolio.h"
#include "delgraph/fonts.h"
#include "delgraph/recordingcanvas.h"
#include "i18n/language.h"
#include "plates/catalogue.h"
#include "plates/model.h"
#include "plates/modeljson.h"
#include "plates/platebuild.h"
#include "plates/platefile.h"
#include "print/plateprint.h"

namespace {

using plateprint::ExportFormat;

// The tools' texts go through Qt's translation, under this context.
struct Export {
    // Gives Export a static tr() that translates with the context "Export". Every message below is
    // looked up under that name, so a translation file has to list them under it.
    Q_DECLARE_TR_FUNCTIONS(Export)
};

// Translated as one unit. Changing any character of the help changes the source text, and the
// existing translations stop matching until they are updated. The limits written in it (36 plates,
// 11 to 88, 1 to 64, 1 to 8) are plain text; they are not taken from the catalogue, kMaxScale or
// kMaxQuizQuestions.
QString usage()
{
    return Export::tr(
        "uso:\n"
        "  merlado-export plate CÓDIGO|all|FICHERO.merlado [--format png|svg|pdf]\n"
        "                 [--style screen|print] [--scale N] --output RUTA\n"
        "  merlado-export steps CÓDIGO|all|FICHERO.merlado [--format pdf|png|svg]\n"
        "                 [--style screen|print] [--scale N] --output RUTA\n"
        "  merlado-export booklet --output FICHERO.pdf [--style screen|print] [--steps]\n"
        "  merlado-export quiz [--questions N] [--seed S] --output FICHERO.pdf\n"
        "  merlado-export model CÓDIGO|all|FICHERO.merlado [--output FICHERO.json]\n"
        "  merlado-export --help | --version\n"
        "\n"
        "plate     Una lámina, o las 36 con «all», tal como la muestra el programa: PNG con sus\n"
        "          mismos píxeles (625 x 425), o SVG y PDF vectoriales, nítidos a cualquier tamaño.\n"
        "          CÓDIGO son dos cifras, una por plano: 1 oblicuo, 2 paralelo a la línea de\n"
        "          tierra, 3 proyectante vertical, 4 proyectante horizontal, 5 horizontal,\n"
        "          6 frontal, 7 de perfil, 8 que contiene la línea de tierra (11 a 88).\n"
        "          Con un código, RUTA es el fichero (el formato se deduce de su extensión si\n"
        "          falta --format); con «all», RUTA es una carpeta que recibe lamina11.png,\n"
        "          lamina12.png, ... (se crea si no existe; png si falta --format).\n"
        "steps     La construcción de una lámina paso a paso, para el proyector: un PDF con una\n"
        "          página apaisada 16:9 por paso (el título de la lámina arriba, la lámina en ese\n"
        "          paso y debajo «Paso k de n» y lo que se dibuja). Con «all», las 36 láminas en\n"
        "          un solo PDF, en el orden de sus códigos. Con --format png o svg, RUTA es una\n"
        "          carpeta (se crea si no existe) que recibe lamina22-paso01.png, ...\n"
        "booklet   El cuaderno de referencia en PDF (A4): una lámina por página con los dos\n"
        "          planos, el rótulo, el nombre y la definición de la recta y su respuesta.\n"
        "          Con --steps, tras cada lámina van sus pasos, seis por página.\n"
        "quiz      Una hoja de test en PDF con N preguntas al azar (1 a 64, 10 si no se indica),\n"
        "          las diez respuestas para marcar y las soluciones en la última página.\n"
        "          Con --seed S (0 a 4294967295) sale siempre la misma hoja; sin ella la\n"
        "          semilla se toma del reloj y se escribe en la hoja y en la salida.\n"
        "model     El modelo de construcción de una lámina en JSON (esquema 2): sus planos, sus\n"
        "          elementos y sus pasos; con «all», un array con los de todas las láminas. Sin\n"
        "          --output se escribe en la salida estándar.\n"
        "\n"
        "FICHERO.merlado  Una lámina de dos planos cualesquiera, en JSON (véase «man\n"
        "          merlado-export»). Lo es un argumento que no es «all» ni solo cifras y que acaba\n"
        "          en .merlado, lleva «/» o existe. Sin --output, plate escribe NOMBRE.png (o con\n"
        "          la extensión de --format) y steps NOMBRE-pasos.pdf o NOMBRE-paso01.png, ..., en\n"
        "          la carpeta actual, con NOMBRE el del fichero sin su extensión. Un fichero que no\n"
        "          es una lámina válida termina con el estado 2 sin escribir nada.\n"
        "\n"
        "--style print  dibuja las láminas para papel: fondo blanco, los planos de proyección\n"
        "          como contornos claros, trazas oscuras, la recta i en negro y los colores de los\n"
        "          planos como tintas claras; ahorra tinta. «screen» (por omisión) es el aspecto\n"
        "          del programa.\n"
        "--scale N  (solo PNG) la lámina o el paso N veces mayor (1 a 8), dibujado a ese\n"
        "          tamaño y no ampliado: para diapositivas.\n"
        "--output -  escribe el fichero en la salida estándar. Un nombre cuya extensión no es la\n"
        "          del formato se rechaza, salvo que se dé --format.\n"
        "--allow-missing-fonts  escribe aunque falten las fuentes de los textos.\n"
        "--language CÓDIGO  el idioma de las láminas, las hojas y los mensajes: es, ca, gl, pt o\n"
        "          en (si no se da, el del sistema). «model» escribe siempre en español.\n"
        "\n"
        "La paleta pruebas.pal se busca como la busca el programa: en la carpeta actual, luego en\n"
        "~/.config/merlado y luego en la que se instaló con el programa (share/merlado).\n");
}

// Status 2 means the command line was wrong; failed() gives 1 for a run that went wrong
// afterwards. Command functions return these values straight out as the process status.
int badArguments(const QString &message)
{
    toolio::PrintError(message);
    std::fputs(qPrintable(Export::tr("Escribe «merlado-export --help» para ver el uso.") + QLatin1Char('\n')),
               stderr);
    return 2;
}

// Status 1: the arguments were fine, but drawing, reading or writing did not succeed.
int failed(const QString &message)
{
    toolio::PrintError(message);
    return 1;
}

// Filled in main from the parsed command line. An empty string means the option was not given,
// which is why main rejects an option given with an empty value. exportPlates and exportSteps take
// a copy, so nameOutput can fill output and file without touching main's.
struct Options {
    QString command;
    QStringList positional;
    QString format, output, questions, seed, style, scale;
    bool steps = false;  // --steps
    // Empty without --output. When it names standard output it is left as the encoded argument;
    // otherwise main makes it absolute, and nameOutput may fill it later for a plate file.
    QByteArray file;     // --output as the bytes the user typed, made absolute
    // Points at the TextInk that main owns; every copy of Options shares that one object.
    plates::TextInk *ink = nullptr;  // measures the labels of the plates the run computes
};

// Says what was written; standard output is no place for it when the file went there, however
// it was named.
int done(const Options &o, const QString &text)
{
    // The summary goes to standard error so it is not mixed into the written bytes. Either way
    // FinishOutput decides the status, and its false gives 1.
    if (toolio::IsStandardOutputFile(o.file)) {
        toolio::PrintError(text);
        return toolio::FinishOutput() ? 0 : 1;
    }
    toolio::Print(text + QLatin1Char('\n'));
    return toolio::FinishOutput() ? 0 : 1;
}

// Options that a command does not take are an error rather than silently ignored.
QString unexpected(const Options &o, const QStringList &allowed)
{
    // --output is not in this list, so every command accepts it. --steps maps to a non-empty
    // marker when set, so the same emptiness test covers it. The first offender in this order is
    // reported. For example, quiz with --style print gives «quiz» no admite --style.
    const QList<std::pair<QString, QString>> given = {
        {QStringLiteral("--format"), o.format},
        {QStringLiteral("--questions"), o.questions},
        {QStringLiteral("--seed"), o.seed},
        {QStringLiteral("--style"), o.style},
        {QStringLiteral("--scale"), o.scale},
        {QStringLiteral("--steps"), o.steps ? QStringLiteral("sí") : QString()}};
    for (const auto &[name, value] : given)
        if (!value.isEmpty() && !allowed.contains(name))
            return Export::tr("«%1» no admite %2").arg(o.command, name);
    return {};
}

// An empty warning means the palette gave nothing to report. Callers print it only after the
// output is written.
void warnPalette(const QString &warning)
{
    if (!warning.isEmpty()) toolio::PrintError(Export::tr("aviso: ") + warning);
}

// --style as given; false (with the message) when it names no style.
bool readStyle(const Options &o, plateprint::PlateStyle *style, QString *problem)
{
    *style = plateprint::PlateStyle::Screen;
    // The default is set first so that an absent --style yields Screen. On a failed parse the
    // caller returns before style is used.
    if (o.style.isEmpty() || plateprint::ParsePlateStyle(o.style, style)) return true;
    *problem = Export::tr("estilo desconocido «%1»: usa screen o print").arg(o.style);
    return false;
}

// The extension of the last part of a path, lower case; empty when there is none.
QString extensionOf(const QString &path)
{
    // With no slash, lastIndexOf gives -1 and +1 gives 0, so the whole path is the name. For
    // example, "out/plate.PNG" gives "plate.PNG".
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // dot > 0 means a leading dot is not an extension: ".png" gives empty, "a.tar.gz" gives "gz"
    // and "plate.PNG" gives "png".
    return dot > 0 ? name.mid(dot + 1).toLower() : QString();
}

// Without --format, a file named for another format is a slip the user would only see later.
QString extensionDisagrees(const Options &o, ExportFormat format)
{
    const QString extension = extensionOf(o.output);
    // No objection when --format was given, when there is no extension, when writing to standard
    // output, or when the extension matches. Example: steps with --output slides.png and no
    // --format draws a PDF, so the png extension is reported.
    if (!o.format.isEmpty() || extension.isEmpty() || toolio::IsStandardOutput(o.file) ||
        extension == plateprint::FormatSuffix(format))
        return {};
    return Export::tr("«%1» tiene la extensión .%2, pero se escribe en %3: cambia el nombre o da --format")
        .arg(o.output, extension, plateprint::FormatSuffix(format).toUpper());
}

// What plate, steps and model export: every catalogue plate, the plate of a pair code, or the
// plate of a plate file's two planes.
struct Which {
    // all, code and file are exclusive: readWhich sets exactly one of them meaningfully.
    bool all = false;
    int code = 0;
    QString file;  // the plate file as named; empty for a code or «all»
    // A plate file's plate and the name its files take without --output.
    plates::PlateModel model;
    // model and base are set only by readPlateFile; for a code or «all» they stay empty.
    QString base;

    bool isFile() const { return !file.isEmpty(); }
    // For a plate file this builds from model, so it is only meaningful once readPlateFile has
    // run.
    plateprint::Plate plate() const
    {
        return isFile() ? plateprint::ModelPlate(model) : plateprint::CodePlate(code);
    }
    // What the files of one plate are named after: "lamina22", or the plate file's name.
    QString stem() const { return isFile() ? base : QStringLiteral("lamina%1").arg(code); }
};

// A plate file rather than a code: an argument that is neither «all» nor digits alone, and that
// ends in .merlado, holds a «/» or names something that exists. Anything else is taken for a
// code, so that a slip such as «oblicuo» is told as one.
bool namesPlateFile(const QString &argument)
{
    // «all» and digit-only arguments are tested first, so a file called "22" in the current folder
    // is still taken as code 22.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (argument == QLatin1String("all") || digits.match(argument).hasMatch()) return false;
    const QFileInfo info(argument);
    // QFileInfo::exists follows links and is false for a dangling symlink; isSymLink makes such a
    // name count as a file anyway. The reader then reports it instead of the code parser.
    return argument.endsWith(QLatin1String(".merlado"), Qt::CaseInsensitive) ||
           argument.contains(QLatin1Char('/')) || info.exists() || info.isSymLink();
}

// The one code, «all» or plate file of `o`; the message when it is none of them.
QString readWhich(const Options &o, Which *which)
{
    // Precondition: positional is not empty. readPlateArguments and exportModel check its size
    // before calling.
    const QString &argument = o.positional.first();
    if (namesPlateFile(argument)) {
        which->file = argument;
        return {};
    }
    which->all = argument == QLatin1String("all");
    if (which->all) return {};
    bool isNumber = false;
    // toInt parses in base 10, so "022" gives 22. A number that is not a valid pair, such as 19 or
    // 99, passes this step and is rejected by IsPairCode below.
    which->code = argument.toInt(&isNumber);
    if (!isNumber)
        return Export::tr(
                   "«%1» no es un código de lámina (11 a 88), ni «all», ni un fichero de lámina "
                   "(FICHERO.merlado)")
            .arg(argument);
    if (!plates::IsPairCode(which->code))
        return Export::tr(
                   "«%1» no es un código de lámina: dos cifras del 1 al 8, una por plano (11 a 88), "
                   "o «all»")
            .arg(argument);
    return {};
}

// The one code, «all» or plate file that plate and steps take, their output and their options;
// the message when they are not what those commands take.
QString readPlateArguments(const Options &o, Which *which)
{
    // The checks run in this order, so a missing or extra argument is reported before a bad code
    // and before unexpected options.
    if (o.positional.isEmpty())
        return Export::tr("falta el código de la lámina (11 a 88), «all» o un fichero de lámina");
    if (o.positional.size() > 1)
        return Export::tr("sobra «%1»: se exporta un código, «all» o un fichero de lámina")
            .arg(o.positional[1]);
    if (QString why = readWhich(o, which); !why.isEmpty()) return why;
    // A plate file's files are named after it.
    if (o.output.isEmpty() && !which->isFile()) return Export::tr("falta --output");
    return unexpected(o, {QStringLiteral("--format"), QStringLiteral("--style"), QStringLiteral("--scale")});
}

// Reads the plate file of `which` and computes its plate; false, with the reader's message on
// standard error, when the file is no plate. Nothing has been written by then.
bool readPlateFile(const Options &o, Which *which)
{
    // read.plate is empty when the file is not a plate; read.error then holds the reader's
    // message.
    const plates::PlateFileRead read = plates::ReadPlateFile(which->file);
    if (!read.plate) {
        toolio::PrintError(read.error);
        return false;
    }
    const QFileInfo info(which->file);
    // completeBaseName drops only the last suffix: "casa.merlado" gives "casa" and "a.b.merlado"
    // gives "a.b". A file named ".merlado" has an empty base, so its full name is used instead.
    which->base = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    // Code 0 because this plate is not from the catalogue; P and Q are the file's two planes, and
    // o.ink measures their labels.
    which->model = plates::BuildPlate(0, read.plate->P, read.plate->Q, {}, o.ink);
    // A plate file without its own title is titled with its base name.
    which->model.title = read.plate->title.isEmpty() ? which->base : read.plate->title;
    return true;
}

// A plate that is drawn but does not read well is still written; the user is told why.
void warnUnreadable(const Which &which)
{
    // Only plate files are checked here, because only their model is computed in this file.
    if (which.isFile() && !which.model.readable)
        toolio::PrintError(
            Export::tr("aviso: %1: la lámina no se lee bien: %2").arg(which.file, which.model.unreadable));
}

// Without --output a plate file's file takes `name` in the current folder.
bool nameOutput(Options *o, const QString &name, QString *error)
{
    // A given --output is kept as is. Otherwise the relative name stays in output for the final
    // message, and file gets its absolute form.
    if (!o->output.isEmpty()) return true;
    o->output = name;
    return toolio::AbsolutePath(toolio::EncodeArgument(name), &o->file, error);
}

// --scale as given, 1 without it; only PNG takes one.
QString readScale(const Options &o, ExportFormat format, int *scale)
{
    *scale = 1;
    if (o.scale.isEmpty()) return {};
    bool isNumber = false;
    *scale = o.scale.toInt(&isNumber);
    // toInt accepts a leading plus, so "+3" is rejected explicitly. The number is checked before
    // the format, so a bad value is reported even for SVG.
    if (!isNumber || o.scale.startsWith(QLatin1Char('+')) || *scale < 1 || *scale > plateprint::kMaxScale)
        return Export::tr("«%1» no vale como escala: un número entero de 1 a %2")
            .arg(o.scale)
            .arg(plateprint::kMaxScale);
    // Example: --scale 2 with --format svg reaches this line and is refused.
    if (format != ExportFormat::Png)
        return Export::tr("--scale solo vale para PNG: SVG y PDF ya son nítidos a cualquier tamaño");
    return {};
}

// Takes Options by value because nameOutput may fill output and file for a plate file.
int exportPlates(Options o)
{
    Which which;
    if (QString why = readPlateArguments(o, &which); !why.isEmpty()) return badArguments(why);
    const bool all = which.all;

    // Format precedence: --format, then the extension of a single output file, then PNG. With
    // «all», standard output or a plate file without --output, no extension is consulted and PNG
    // stays.
    ExportFormat format = ExportFormat::Png;
    if (!o.format.isEmpty()) {
        if (!plateprint::ParseExportFormat(o.format, &format))
            return badArguments(Export::tr("formato desconocido «%1»: usa png, svg o pdf").arg(o.format));
    } else if (!all && !o.output.isEmpty() && !toolio::IsStandardOutput(o.file) &&
               !plateprint::ParseExportFormat(extensionOf(o.output), &format)) {
        return badArguments(
            Export::tr("«%1» no acaba en .png, .svg ni .pdf: falta --format png|svg|pdf").arg(o.output));
    }
    // «all» writes one file per plate into a folder, so standard output cannot hold it.
    if (all && toolio::IsStandardOutput(o.file))
        return badArguments(Export::tr("con «all», --output es una carpeta, no la salida estándar"));
    plateprint::PlateStyle style;
    if (QString why; !readStyle(o, &style, &why)) return badArguments(why);
    int scale = 1;
    if (QString why = readScale(o, format, &scale); !why.isEmpty()) return badArguments(why);

    // The plate file is read only after every option is checked, so a wrong option is reported
    // without opening it. readPlateFile has already printed the reason.
    if (which.isFile() && !readPlateFile(o, &which)) return 2;

    QString paletteWarning, error;
    if (!all) {
        // For a plate file "casa.merlado" with --format svg, this names "casa.svg"; a given
        // --output is left alone.
        if (!nameOutput(&o, which.stem() + QLatin1Char('.') + plateprint::FormatSuffix(format), &error))
            return failed(error);
        const plateprint::Plate plate = which.plate();
        const QByteArray bytes = plateprint::PlateFile(plate, format, &paletteWarning, style, scale);
        // Empty bytes mean the drawing failed; nothing is written in that case.
        if (bytes.isEmpty()) return failed(Export::tr("no se pudo dibujar la lámina %1").arg(plate.title));
        if (!toolio::WriteOutput(o.file, bytes, &error)) return failed(error);
        // Warnings come after the write, so they cannot stop a file that was drawn.
        warnPalette(paletteWarning);
        warnUnreadable(which);
        return done(o, plate.title + QStringLiteral(": ") + o.output);
    }
    // The folder is made from the absolute, encoded path in file.
    if (!toolio::MakeFolder(o.file, &error)) return failed(error);
    for (const plates::PlateEntry &entry : plates::AllPlates()) {
        const QByteArray bytes = plateprint::PlateFile(entry.code, format, &paletteWarning, style, scale);
        if (bytes.isEmpty()) return failed(Export::tr("no se pudo dibujar la lámina %1").arg(entry.code));
        // Each plate goes to the folder as lamina<code>.<suffix>, for example lamina11.png.
        const QByteArray file =
            o.file +
            QStringLiteral("/lamina%1.%2").arg(entry.code).arg(plateprint::FormatSuffix(format)).toUtf8();
        // A failed write stops the loop at once; plates written before it stay in the folder.
        if (!toolio::WriteOutput(file, bytes, &error)) return failed(error);
    }
    warnPalette(paletteWarning);
    // The count comes from the catalogue, the same list the loop went through.
    return done(o, Export::tr("%1 láminas en %2").arg(plates::AllPlates().size()).arg(o.output));
}

int exportSteps(Options o)
{
    Which which;
    if (QString why = readPlateArguments(o, &which); !why.isEmpty()) return badArguments(why);
    const bool all = which.all;
    // A PDF unless told otherwise: one file to put on the projector.
    ExportFormat format = ExportFormat::Pdf;
    if (!o.format.isEmpty() && !plateprint::ParseExportFormat(o.format, &format))
        return badArguments(Export::tr("formato desconocido «%1»: usa pdf, png o svg").arg(o.format));
    // A PDF is one file and can go anywhere, including standard output. PNG and SVG give one file
    // per step, so their output must be a folder.
    if (format == ExportFormat::Pdf) {
        if (QString why = extensionDisagrees(o, format); !why.isEmpty()) return badArguments(why);
    } else if (toolio::IsStandardOutput(o.file)) {
        return badArguments(Export::tr("con --format %1, --output es una carpeta, no la salida estándar")
                                .arg(plateprint::FormatSuffix(format)));
    }
    plateprint::PlateStyle style;
    if (QString why; !readStyle(o, &style, &why)) return badArguments(why);
    int scale = 1;
    if (QString why = readScale(o, format, &scale); !why.isEmpty()) return badArguments(why);

    if (which.isFile() && !readPlateFile(o, &which)) return 2;

    // Each plate with the name its step pictures start with.
    QList<std::pair<plateprint::Plate, QString>> shown;
    if (all) {
        for (const plates::PlateEntry &entry : plates::AllPlates())
            shown.append({plateprint::CodePlate(entry.code), QStringLiteral("lamina%1").arg(entry.code)});
    } else {
        shown.append({which.plate(), which.stem()});
    }
    int count = 0;
    // The total step count over every shown plate; it is used only in the final message.
    for (const auto &[plate, stem] : shown) count += plateprint::StepCount(plate);
    // For example, «all» gives "N pasos de 36 láminas", with N the summed count.
    const QString what = all ? Export::tr("%1 pasos de %2 láminas").arg(count).arg(shown.size())
                             : Export::tr("%1, %2 pasos").arg(shown.first().first.title).arg(count);
    QString paletteWarning, error;
    if (format == ExportFormat::Pdf) {
        // With a code or «all», --output was required, so the name built here is used only for a
        // plate file, for example "casa-pasos.pdf".
        if (!nameOutput(&o, which.stem() + QStringLiteral("-pasos.pdf"), &error)) return failed(error);
        QList<plateprint::Plate> slides;
        for (const auto &[plate, stem] : shown) slides << plate;
        // All shown plates go into one PDF in catalogue order.
        const QByteArray bytes = plateprint::StepSlidesPdf(slides, style, &paletteWarning);
        if (bytes.isEmpty()) return failed(Export::tr("no se pudieron dibujar los pasos"));
        if (!toolio::WriteOutput(o.file, bytes, &error)) return failed(error);
        warnPalette(paletteWarning);
        warnUnreadable(which);
        return done(o, what + QStringLiteral(": ") + o.output);
    }
    // Without --output the step pictures of a plate file go to the current folder.
    if (!nameOutput(&o, QStringLiteral("."), &error)) return failed(error);
    if (!toolio::MakeFolder(o.file, &error)) return failed(error);
    for (const auto &[plate, stem] : shown) {
        for (int step = 1; step <= plateprint::StepCount(plate); ++step) {
            const QByteArray bytes =
                plateprint::StepSlideFile(plate, step, format, style, scale, &paletteWarning);
            if (bytes.isEmpty())
                return failed(
                    Export::tr("no se pudo dibujar el paso %1 de la lámina %2").arg(step).arg(plate.title));
            // The step number is padded to at least two digits: step 3 of lamina22 gives
            // "/lamina22-paso03.png".
            const QString name = QStringLiteral("/%1-paso%2.%3")
                                     .arg(stem)
                                     .arg(step, 2, 10, QLatin1Char('0'))
                                     .arg(plateprint::FormatSuffix(format));
            // The name is encoded the same way as the folder path, so the two byte strings join
            // consistently.
            if (!toolio::WriteOutput(o.file + toolio::EncodeArgument(name), bytes, &error))
                return failed(error);
        }
    }
    warnPalette(paletteWarning);
    warnUnreadable(which);
    return done(o, Export::tr("%1 en %2").arg(what, o.output));
}

QString onlyPdf(const Options &o, const QString &what)
{
    // format is read only after ParseExportFormat has succeeded, because the || stops at a failed
    // parse.
    ExportFormat format;
    if (!o.format.isEmpty() &&
        (!plateprint::ParseExportFormat(o.format, &format) || format != ExportFormat::Pdf))
        return Export::tr("%1 solo se escribe en PDF, no en «%2»").arg(what, o.format);
    // With --format pdf or no --format, the output name must still not carry another extension.
    return extensionDisagrees(o, ExportFormat::Pdf);
}

int exportBooklet(const Options &o)
{
    // The booklet takes no positional argument and always needs a file.
    if (!o.positional.isEmpty()) return badArguments(Export::tr("sobra «%1»").arg(o.positional.first()));
    if (o.output.isEmpty()) return badArguments(Export::tr("falta --output FICHERO.pdf"));
    if (QString why =
            unexpected(o, {QStringLiteral("--format"), QStringLiteral("--style"), QStringLiteral("--steps")});
        !why.isEmpty())
        return badArguments(why);
    if (QString why = onlyPdf(o, Export::tr("el cuaderno")); !why.isEmpty()) return badArguments(why);
    plateprint::PlateStyle style;
    if (QString why; !readStyle(o, &style, &why)) return badArguments(why);
    QString error, paletteWarning;
    // o.steps adds each plate's steps after it, six to a page.
    const QByteArray bytes = plateprint::BookletFile(&paletteWarning, style, o.steps);
    if (!toolio::WriteOutput(o.file, bytes, &error)) return failed(error);
    warnPalette(paletteWarning);
    const QString what = o.steps ? Export::tr("Cuaderno de %1 láminas con sus pasos: %2")
                                 : Export::tr("Cuaderno de %1 láminas: %2");
    return done(o, what.arg(plates::AllPlates().size()).arg(o.output));
}

int exportQuiz(const Options &o)
{
    if (!o.positional.isEmpty()) return badArguments(Export::tr("sobra «%1»").arg(o.positional.first()));
    if (o.output.isEmpty()) return badArguments(Export::tr("falta --output FICHERO.pdf"));
    if (QString why = unexpected(
            o, {QStringLiteral("--format"), QStringLiteral("--questions"), QStringLiteral("--seed")});
        !why.isEmpty())
        return badArguments(why);
    if (QString why = onlyPdf(o, Export::tr("la hoja de test")); !why.isEmpty()) return badArguments(why);

    // Ten questions when --questions is absent.
    int count = 10;
    if (!o.questions.isEmpty()) {
        bool isNumber = false;
        count = o.questions.toInt(&isNumber);
        if (!isNumber || count < 1 || count > plateprint::kMaxQuizQuestions)
            return badArguments(Export::tr("«%1» no vale como número de preguntas: de 1 a %2")
                                    .arg(o.questions)
                                    .arg(plateprint::kMaxQuizQuestions));
    }
    quint32 seed = 0;
    if (!o.seed.isEmpty()) {
        bool isNumber = false;
        // toUInt rejects negatives and anything above 4294967295. It accepts a leading plus, so
        // that is refused separately.
        seed = o.seed.toUInt(&isNumber);
        if (!isNumber || o.seed.startsWith(QLatin1Char('+')))
            return badArguments(
                Export::tr("«%1» no vale como semilla: un número entero de 0 a 4294967295").arg(o.seed));
    } else {
        // Short enough to copy from the sheet when it is wanted again.
        seed = quint32(QDateTime::currentMSecsSinceEpoch() % 1000000);
    }

    QString error;
    // The same seed both chooses the questions and is printed on the sheet, so the sheet can be
    // made again.
    const QByteArray bytes = plateprint::QuizSheetFile(plateprint::QuizQuestions(count, seed), seed);
    if (!toolio::WriteOutput(o.file, bytes, &error)) return failed(error);
    return done(
        o, Export::tr("Hoja de test de %1 preguntas, semilla %2: %3").arg(count).arg(seed).arg(o.output));
}

int exportModel(const Options &o)
{
    // Exactly one argument: a code, «all» or a plate file.
    if (o.positional.size() != 1)
        return badArguments(
            Export::tr("falta el código de la lámina (11 a 88), «all» o un fichero de lámina"));
    // With an empty allowed list, every listed option is refused; only --output gets through.
    if (QString why = unexpected(o, {}); !why.isEmpty()) return badArguments(why);
    Which which;
    if (QString why = readWhich(o, &which); !why.isEmpty()) return badArguments(why);
    if (which.isFile() && !readPlateFile(o, &which)) return 2;
    QList<plates::PlateModel> models;
    if (which.all) {
        // «all» builds each catalogue plate anew here, with the same ink as the other commands.
        for (const plates::PlateEntry &entry : plates::AllPlates()) models << *plates::BuildCataloguePlate(entry.code, o.ink);
    } else {
        models << *which.plate().model;
    }

    // The palette as the program draws with it: the file's entries, then the fixed ones.
    delgraph::RecordingCanvas canvas;
    delgraph::DrawingContext dc(&canvas);
    QString paletteWarning;
    plateprint::StartPlateDrawing(dc, &paletteWarning);
    warnPalette(paletteWarning);
    QJsonArray written;
    for (const plates::PlateModel &model : std::as_const(models))
        written.append(plates::ModelJson(model, dc.CurrentPalette()));
    // «all» writes an array; one plate writes its object alone rather than a one-element array.
    const QByteArray json =
        which.all ? QJsonDocument(written).toJson() : QJsonDocument(written.first().toObject()).toJson();
    warnUnreadable(which);
    // No --output leaves file empty, and the JSON goes to standard output.
    if (o.file.isEmpty()) return toolio::PrintLast(QString::fromUtf8(json));
    QString error;
    if (!toolio::WriteOutput(o.file, json, &error)) return failed(error);
    return toolio::FinishOutput() ? 0 : 1;
}

}  // namespace

// Options are parsed, the language and the offscreen Qt application are set up, then fonts are
// checked, and only then does the chosen command run.
int main(int argc, char *argv[])
{
    toolio::StartTool("merlado-export");
    // The arguments are read before Qt sees any, so that none is taken for one of its options.
    const QCommandLineOption allowMissingFonts(QStringLiteral("allow-missing-fonts"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("formato"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("ruta"));
    const QCommandLineOption questions(QStringLiteral("questions"), QString(), QStringLiteral("n"));
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("s"));
    const QCommandLineOption style(QStringLiteral("style"), QString(), QStringLiteral("estilo"));
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("n"));
    const QCommandLineOption steps(QStringLiteral("steps"));
    // The raw argv is parsed here, before QGuiApplication, so Qt never sees these options.
    const toolio::CommandLine line(argc, argv, {allowMissingFonts, format, output, questions, seed, style, scale, steps},
                                   toolio::CommandLine::Language::Option);
    const QString code = line.language();
    // This check runs before the application exists and before any language is set.
    if (!i18n::IsLanguage(code)) return badArguments(i18n::UnknownLanguage(code));

    // Hash order decides the order of the fonts in a PDF: fixed, the same sheet comes out as the
    // same file, but for its creation time.
    QHashSeed::setDeterministicGlobalSeed();
    // Writing files needs no window system. The application is there before anything is said,
    // so that the help and the messages speak the chosen language.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is given only the program name. argc is static because QGuiApplication keeps a reference
    // to it, and it must outlive the application.
    static int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    // The language is set once the application exists, so tr() from here on speaks it.
    i18n::SetLanguage(code);
    // Help is given even when another argument is wrong.
    if (line.helpGiven()) return toolio::PrintLast(usage());
    if (line.versionAsked()) return line.printVersion();
    if (const QString problem = line.problem(); !problem.isEmpty()) return badArguments(problem);

    // Lives in main's frame; Options only holds a pointer to it.
    plates::TextInk ink;
    Options o;
    o.ink = &ink;
    const QStringList positional = line.positionalArguments();
    o.command = positional.value(0);
    o.positional = positional.mid(1);
    o.format = line.value(format);
    o.output = line.value(output);
    o.questions = line.value(questions);
    o.seed = line.value(seed);
    o.style = line.value(style);
    o.scale = line.value(scale);
    o.steps = line.isSet(steps);
    // Since an empty string means "not given", an explicitly empty value would otherwise be
    // silently ignored. For example, --output "" is refused here.
    for (const QCommandLineOption &option : {format, output, questions, seed, style, scale})
        if (line.isSet(option) && line.value(option).isEmpty())
            return badArguments(Export::tr("--%1 no puede quedar vacío").arg(option.names().first()));
    if (o.command.isEmpty())
        return badArguments(Export::tr("falta la orden: plate, steps, booklet, quiz o model"));
    // Only these five commands pass. This is what lets the dispatch at the end fall through to
    // quiz.
    if (o.command != QLatin1String("plate") && o.command != QLatin1String("steps") &&
        o.command != QLatin1String("booklet") && o.command != QLatin1String("quiz") &&
        o.command != QLatin1String("model"))
        return badArguments(
            Export::tr("orden desconocida «%1»: plate, steps, booklet, quiz o model").arg(o.command));
    o.file = toolio::EncodeArgument(o.output);
    QString error;
    // Standard output is kept as given; any other path is made absolute now, against the folder
    // the tool was started in.
    if (!o.file.isEmpty() && !toolio::IsStandardOutput(o.file) &&
        !toolio::AbsolutePath(toolio::EncodeArgument(o.output), &o.file, &error))
        return failed(error);

    delgraph::InstallFontSubstitutes();
    // A model is geometry and texts, drawn in no face.
    const bool drawsTexts = o.command != QLatin1String("model");
    if (const QStringList missing = toolio::MissingFaces(); drawsTexts && !missing.isEmpty()) {
        toolio::PrintError(
            Export::tr("aviso: no se encuentran las fuentes %1: los textos no saldrían legibles")
                .arg(missing.join(QStringLiteral(", "))));
        // Missing fonts stop the run with status 1 unless --allow-missing-fonts is given; the
        // warning is printed either way.
        if (!line.isSet(allowMissingFonts))
            return failed(Export::tr("no se escribe nada; instala las fuentes o da --allow-missing-fonts"));
    }
    // The command's own status is returned as the process status. The last branch is quiz, since
    // the command was checked to be one of the five.
    return toolio::RunOnPoolThread([&] {
        if (o.command == QLatin1String("plate")) return exportPlates(o);
        if (o.command == QLatin1String("steps")) return exportSteps(o);
        if (o.command == QLatin1String("booklet")) return exportBooklet(o);
        if (o.command == QLatin1String("model")) return exportModel(o);
        return exportQuiz(o);
    });
}
