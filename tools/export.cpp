// merlado-export: plates, the reference booklet and quiz sheets as files for teachers to
// print. It needs no display; the palette file is read from the current folder, as the
// program reads it, or else from the folder an installed program keeps it in.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTextStream>

#include "delgraph/fonts.h"
#include "delgraph/recordingcanvas.h"
#include "plates/catalogue.h"
#include "plates/model.h"
#include "plates/modeljson.h"
#include "plates/startup.h"
#include "tools/plateprint.h"

namespace {

using plateprint::ExportFormat;

const QString kUsage = QStringLiteral(
    "uso:\n"
    "  merlado-export plate CÓDIGO|all [--format png|svg|pdf] --output RUTA\n"
    "  merlado-export booklet --output FICHERO.pdf\n"
    "  merlado-export quiz [--questions N] [--seed S] --output FICHERO.pdf\n"
    "  merlado-export model CÓDIGO|all [--output FICHERO.json]\n"
    "  merlado-export --help\n"
    "\n"
    "plate     Una lámina, o las 36 con «all», tal como la muestra el programa: PNG con sus\n"
    "          mismos píxeles (625 x 425), o SVG y PDF vectoriales, nítidos a cualquier tamaño.\n"
    "          CÓDIGO son dos cifras, una por plano: 1 oblicuo, 2 paralelo a la línea de\n"
    "          tierra, 3 proyectante vertical, 4 proyectante horizontal, 5 horizontal,\n"
    "          6 frontal, 7 de perfil, 8 que contiene la línea de tierra (11 a 88).\n"
    "          Con un código, RUTA es el fichero (el formato se deduce de su extensión si\n"
    "          falta --format); con «all», RUTA es una carpeta que recibe lamina11.png,\n"
    "          lamina12.png, ... (se crea si no existe).\n"
    "booklet   El cuaderno de referencia en PDF (A4): una lámina por página con los dos\n"
    "          planos, el rótulo, el nombre y la definición de la recta y su respuesta.\n"
    "quiz      Una hoja de test en PDF con N preguntas al azar (1 a 64, 10 si no se indica),\n"
    "          las diez respuestas para marcar y las soluciones en la última página.\n"
    "          Con --seed S (0 a 4294967295) sale siempre la misma hoja; sin ella la\n"
    "          semilla se toma del reloj y se escribe en la hoja y en la salida.\n"
    "model     El modelo de construcción de una lámina en JSON (esquema 1): sus planos, sus\n"
    "          elementos y sus pasos; con «all», un array con los de todas las láminas. Sin\n"
    "          --output se escribe en la salida estándar.\n"
    "\n"
    "La paleta pruebas.pal se lee de la carpeta actual, como la lee el programa; si no está\n"
    "allí, se usa la que se instaló con el programa.\n");

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

int badArguments(const QString &message)
{
    err() << "merlado-export: " << message << '\n' << "Escribe «merlado-export --help» para ver el uso.\n";
    err().flush();
    return 2;
}

int failed(const QString &message)
{
    err() << "merlado-export: " << message << '\n';
    err().flush();
    return 1;
}

struct Options {
    QString command;
    QStringList positional;
    QString format, output, questions, seed;
    bool help = false;
};

// Splits the arguments; an unknown option or one without its value is an error message.
QString parse(const QStringList &args, Options *o)
{
    const QHash<QString, QString *> valued = {
        {QStringLiteral("--format"), &o->format},
        {QStringLiteral("--output"), &o->output},
        {QStringLiteral("--questions"), &o->questions},
        {QStringLiteral("--seed"), &o->seed},
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            o->help = true;
            continue;
        }
        if (!arg.startsWith(QLatin1String("--")) || arg == QLatin1String("--")) {
            if (o->command.isEmpty())
                o->command = arg;
            else
                o->positional << arg;
            continue;
        }
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? arg : arg.left(equals);
        QString *target = valued.value(name);
        if (!target) return QStringLiteral("opción desconocida «%1»").arg(name);
        if (equals >= 0) {
            *target = arg.mid(equals + 1);
        } else if (i + 1 < args.size()) {
            *target = args[++i];
        } else {
            return QStringLiteral("falta el valor de %1").arg(name);
        }
        if (target->isEmpty()) return QStringLiteral("%1 no puede quedar vacío").arg(name);
    }
    return {};
}

// Options that a command does not take are an error rather than silently ignored.
QString unexpected(const Options &o, const QStringList &allowed)
{
    const QList<std::pair<QString, QString>> given = {{QStringLiteral("--format"), o.format},
                                                      {QStringLiteral("--questions"), o.questions},
                                                      {QStringLiteral("--seed"), o.seed}};
    for (const auto &[name, value] : given)
        if (!value.isEmpty() && !allowed.contains(name))
            return QStringLiteral("«%1» no admite %2").arg(o.command, name);
    return {};
}

void warnPalette(const QString &warning)
{
    if (warning.isEmpty()) return;
    err() << "merlado-export: aviso: no se pudo leer " << plates::kPaletteFile << " (" << warning
          << "): se usan los colores por omisión\n";
    err().flush();
}

int exportPlates(const Options &o)
{
    if (o.positional.isEmpty())
        return badArguments(QStringLiteral("falta el código de la lámina (11 a 88) o «all»"));
    if (o.positional.size() > 1)
        return badArguments(QStringLiteral("sobra «%1»: se exporta un código o «all»").arg(o.positional[1]));
    if (o.output.isEmpty()) return badArguments(QStringLiteral("falta --output"));
    if (QString why = unexpected(o, {QStringLiteral("--format")}); !why.isEmpty()) return badArguments(why);
    const QString &which = o.positional.first();
    const bool all = which == QLatin1String("all");
    int code = 0;
    if (!all) {
        bool isNumber = false;
        code = which.toInt(&isNumber);
        if (!isNumber || !plates::IsPairCode(code))
            return badArguments(QStringLiteral("«%1» no es un código de lámina: dos cifras del 1 al 8, "
                                               "una por plano (11 a 88), o «all»")
                                    .arg(which));
    }

    ExportFormat format = ExportFormat::Png;
    if (!o.format.isEmpty()) {
        if (!plateprint::ParseExportFormat(o.format, &format))
            return badArguments(QStringLiteral("formato desconocido «%1»: usa png, svg o pdf").arg(o.format));
    } else if (all || !plateprint::ParseExportFormat(QFileInfo(o.output).suffix(), &format)) {
        return badArguments(QStringLiteral("falta --format png|svg|pdf"));
    }

    QString paletteWarning, error;
    if (!all) {
        if (!plateprint::WritePlate(code, format, o.output, &error, &paletteWarning)) return failed(error);
        warnPalette(paletteWarning);
        out() << plates::PairTitle(code) << ": " << o.output << '\n';
        return 0;
    }
    if (!QDir().mkpath(o.output))
        return failed(QStringLiteral("no se puede crear la carpeta %1").arg(o.output));
    const QDir folder(o.output);
    for (const plates::PlateEntry &entry : plates::AllPlates()) {
        const QString file = folder.filePath(
            QStringLiteral("lamina%1.%2").arg(entry.code).arg(plateprint::FormatSuffix(format)));
        if (!plateprint::WritePlate(entry.code, format, file, &error, &paletteWarning)) return failed(error);
    }
    warnPalette(paletteWarning);
    out() << plates::AllPlates().size() << " láminas en " << o.output << '\n';
    return 0;
}

QString onlyPdf(const Options &o, const QString &what)
{
    ExportFormat format;
    if (!o.format.isEmpty() &&
        (!plateprint::ParseExportFormat(o.format, &format) || format != ExportFormat::Pdf))
        return QStringLiteral("%1 solo se escribe en PDF, no en «%2»").arg(what, o.format);
    return {};
}

int exportBooklet(const Options &o)
{
    if (!o.positional.isEmpty()) return badArguments(QStringLiteral("sobra «%1»").arg(o.positional.first()));
    if (o.output.isEmpty()) return badArguments(QStringLiteral("falta --output FICHERO.pdf"));
    if (QString why = unexpected(o, {QStringLiteral("--format")}); !why.isEmpty()) return badArguments(why);
    if (QString why = onlyPdf(o, QStringLiteral("el cuaderno")); !why.isEmpty()) return badArguments(why);
    QString error, paletteWarning;
    if (!plateprint::WriteBooklet(o.output, &error, &paletteWarning)) return failed(error);
    warnPalette(paletteWarning);
    out() << "Cuaderno de " << plates::AllPlates().size() << " láminas: " << o.output << '\n';
    return 0;
}

int exportQuiz(const Options &o)
{
    if (!o.positional.isEmpty()) return badArguments(QStringLiteral("sobra «%1»").arg(o.positional.first()));
    if (o.output.isEmpty()) return badArguments(QStringLiteral("falta --output FICHERO.pdf"));
    if (QString why = unexpected(
            o, {QStringLiteral("--format"), QStringLiteral("--questions"), QStringLiteral("--seed")});
        !why.isEmpty())
        return badArguments(why);
    if (QString why = onlyPdf(o, QStringLiteral("la hoja de test")); !why.isEmpty()) return badArguments(why);

    int count = 10;
    if (!o.questions.isEmpty()) {
        bool isNumber = false;
        count = o.questions.toInt(&isNumber);
        if (!isNumber || count < 1 || count > plateprint::kMaxQuizQuestions)
            return badArguments(QStringLiteral("«%1» no vale como número de preguntas: de 1 a %2")
                                    .arg(o.questions)
                                    .arg(plateprint::kMaxQuizQuestions));
    }
    quint32 seed = 0;
    if (!o.seed.isEmpty()) {
        bool isNumber = false;
        seed = o.seed.toUInt(&isNumber);
        if (!isNumber || o.seed.startsWith(QLatin1Char('+')))
            return badArguments(
                QStringLiteral("«%1» no vale como semilla: un número entero de 0 a 4294967295").arg(o.seed));
    } else {
        // Short enough to copy from the sheet when it is wanted again.
        seed = quint32(QDateTime::currentMSecsSinceEpoch() % 1000000);
    }

    QString error;
    if (!plateprint::WriteQuizSheet(o.output, plateprint::QuizQuestions(count, seed), seed, &error))
        return failed(error);
    out() << "Hoja de test de " << count << " preguntas, semilla " << seed << ": " << o.output << '\n';
    return 0;
}

int exportModel(const Options &o)
{
    if (o.positional.size() != 1)
        return badArguments(QStringLiteral("falta el código de la lámina, o «all»"));
    if (QString why = unexpected(o, {}); !why.isEmpty()) return badArguments(why);
    const QString &which = o.positional.first();
    QList<int> codes;
    if (which == QLatin1String("all")) {
        for (const plates::PlateEntry &entry : plates::AllPlates()) codes << entry.code;
    } else {
        bool isNumber = false;
        const int code = which.toInt(&isNumber);
        if (!isNumber || !plates::IsPairCode(code))
            return badArguments(QStringLiteral("«%1» no es un código de lámina (11 a 88)").arg(which));
        codes << code;
    }

    // The palette as the program draws with it: the file's entries, then the fixed ones.
    delgraph::RecordingCanvas canvas;
    delgraph::DrawingContext dc(&canvas);
    try {
        plates::StartDrawing(dc, plates::kPaletteFile);
    } catch (const delgraph::InOutError &failure) {
        warnPalette(QString::fromUtf8(failure.what()));
    }
    QJsonArray models;
    QStringList without;
    for (int code : codes) {
        if (const plates::PlateModel *model = plates::ModelOf(code))
            models.append(plates::ModelJson(*model, dc.CurrentPalette()));
        else
            without << QString::number(code);
    }
    if (codes.size() == 1 && models.isEmpty())
        return failed(
            QStringLiteral("la lámina %1 aún no está escrita como modelo de construcción").arg(which));
    if (!without.isEmpty())
        err() << "merlado-export: aviso: láminas aún sin modelo de construcción: "
              << without.join(QStringLiteral(", ")) << '\n';
    const QByteArray json = codes.size() == 1 ? QJsonDocument(models.first().toObject()).toJson()
                                              : QJsonDocument(models).toJson();
    if (o.output.isEmpty()) {
        out() << QString::fromUtf8(json);
        return 0;
    }
    QSaveFile file(o.output);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
        return failed(QStringLiteral("no se puede escribir %1").arg(o.output));
    return 0;
}

// Without a palette in the current folder, an installed exporter reads the one installed beside
// the program (share/merlado), so that it draws in the program's colours from any folder. The
// output path is made absolute first, as the current folder changes.
void useInstalledPalette(Options *o)
{
    if (QFileInfo::exists(plates::kPaletteFile)) return;
    const QDir installed(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/merlado"));
    if (!installed.exists(plates::kPaletteFile)) return;
    if (!o->output.isEmpty()) o->output = QFileInfo(o->output).absoluteFilePath();
    QDir::setCurrent(installed.absolutePath());
}

}  // namespace

int main(int argc, char *argv[])
{
    // Hash order decides the order of the fonts in a PDF: fixed, the same sheet comes out as the
    // same file, but for its creation time.
    QHashSeed::setDeterministicGlobalSeed();
    // Writing files needs no window system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    delgraph::InstallFontSubstitutes();

    Options o;
    const QString parseError = parse(application.arguments().mid(1), &o);
    if (o.help) {
        out() << kUsage;
        return 0;
    }
    if (!parseError.isEmpty()) return badArguments(parseError);
    if (o.command.isEmpty())
        return badArguments(QStringLiteral("falta la orden: plate, booklet, quiz o model"));
    useInstalledPalette(&o);
    if (o.command == QLatin1String("plate")) return exportPlates(o);
    if (o.command == QLatin1String("booklet")) return exportBooklet(o);
    if (o.command == QLatin1String("quiz")) return exportQuiz(o);
    if (o.command == QLatin1String("model")) return exportModel(o);
    return badArguments(
        QStringLiteral("orden desconocida «%1»: plate, booklet, quiz o model").arg(o.command));
}
