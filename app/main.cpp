// Merlado: how two planes of the dihedral system meet.
#include <unistd.h>

#include <QApplication>
#include <QList>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/tform1.h"
#include "cli/commandline.h"
#include "cli/toolio.h"
#include "delgraph/fonts.h"
#include "i18n/language.h"

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category, text;
};
// What main holds back while the application connects to the display.
struct HeldMessages {
    QList<HeldMessage> messages;
    QByteArray noDisplay;  // in the user's language, made before Qt is asked for a display
};
// The one thing at namespace level: the Qt message handler holdMessages must reach main's
// HeldMessages, and a message handler is a plain function, with no object to carry them. Set
// while the handler is installed.
std::atomic<HeldMessages *> heldMessages{nullptr};
static_assert(std::atomic<HeldMessages *>::is_always_lock_free);

// Seconds the window has to paint its first frame before the watchdog ends the program.
constexpr unsigned kStartSeconds = 8;

const char *const kNoDisplay = QT_TRANSLATE_NOOP(
    "Program",
    "necesita una pantalla gráfica y no ha podido abrir ninguna; arráncalo en el escritorio (o revisa "
    "DISPLAY)");
const char *const kNoStart = QT_TRANSLATE_NOOP(
    "Program",
    "la ventana no ha llegado a dibujarse en %1 segundos: el sistema no le da los hilos que necesita "
    "(puede que haya un límite de procesos, ulimit -u). Se cierra.");
const char *const kNoPoolThread = QT_TRANSLATE_NOOP(
    "Program", "no se puede crear un hilo: el sistema no da ninguno para dibujar la ventana");

// While the application connects to the display, Qt's messages are held back. When no display
// can be had, Qt ends with a fatal message that tells the user to reinstall; the user is told
// what is wrong instead, after Qt's own reasons (which display, which plugin and why).
void holdMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    HeldMessages *held = heldMessages.load();
    if (type == QtFatalMsg) {
        for (const HeldMessage &message : std::as_const(held->messages)) {
            const QByteArray line = "merlado: " +
                                    (message.category.isEmpty() || message.category == QLatin1String("default")
                                         ? QByteArray()
                                         : message.category.toUtf8() + ": ") +
                                    message.text.toUtf8() + '\n';
            std::fputs(line.constData(), stderr);
        }
        std::fputs(held->noDisplay.constData(), stderr);
        std::_Exit(1);
    }
    held->messages.append({type, QString::fromUtf8(context.category), text});
}

// The watchdog is disarmed once the window's first frame is painted: the painting itself is
// what a system short of threads holds up.
class FirstFrame : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, [] { toolio::DisarmStartWatchdog(); });
        }
        return false;
    }

private:
    bool m_painted = false;
};

// The program's texts outside its window go through Qt's translation under this context.
struct Program {
    Q_DECLARE_TR_FUNCTIONS(Program)
};

QString usage()
{
    return Program::tr(
        "uso: merlado [--language CÓDIGO] [FICHERO.merlado] | --help | --version\n"
        "\n"
        "Merlado: intersección de planos en el sistema diédrico. La fila de botones de la derecha\n"
        "elige el primer plano y la de la izquierda el segundo; TEST abre una pregunta. F1 da la\n"
        "ayuda dentro del programa.\n"
        "\n"
        "  -h, --help          esta ayuda\n"
        "  --version           la versión del programa\n"
        "  --language CÓDIGO   el idioma: es, ca, gl, pt o en (si no, el del sistema)\n"
        "  FICHERO.merlado     abre ese ejercicio (dos planos) en lugar de la lámina vacía\n"
        "  -platform NOMBRE    la plataforma gráfica de Qt (xcb, wayland, offscreen...)\n"
        "  -session SESIÓN     la sesión que restaura el gestor de sesiones\n"
        "\n"
        "La paleta pruebas.pal se busca en la carpeta actual, luego en ~/.config/merlado y luego\n"
        "en la que se instaló con el programa (share/merlado).\n");
}

// The arguments Qt is given: the program's name and Qt's own options that the window takes.
// Their bytes must outlive the application, which keeps argc and argv.
struct QtArguments {
    std::vector<QByteArray> bytes;
    std::vector<char *> pointers;
    int count = 0;
};

}  // namespace

int main(int argc, char *argv[])
{
    std::setlocale(LC_ALL, "");
    toolio::SetProgramName("merlado");
    toolio::BlockEndingSignals();

    // Read before any application object exists, so that --help and --version need no display,
    // and an unknown option is an error instead of something Qt takes or leaves.
    const QCommandLineOption platform(QStringLiteral("platform"), QString(), QStringLiteral("nombre"));
    const QCommandLineOption session(QStringLiteral("session"), QString(), QStringLiteral("sesión"));
    const toolio::CommandLine line(argc, argv, {platform, session}, toolio::CommandLine::Language::Option);
    const QString code = line.language();
    if (!i18n::IsLanguage(code)) {
        toolio::PrintError(i18n::UnknownLanguage(code) +
                           QStringLiteral("\n(merlado --help explica las opciones)"));
        return 2;
    }
    const bool wantsHelp = line.parsed() && line.helpGiven();
    if (!wantsHelp && line.versionAsked()) return line.printVersion();
    // One exercise file may be given, for the window to open.
    const QStringList files = line.positionalArguments();
    if (wantsHelp || !line.problem().isEmpty() || files.size() > 1) {
        // Help and errors need no display: an application without one carries the translation.
        // Made before the application, so that it outlives it: Qt keeps a reference to it.
        int coreArgc = 1;
        const QCoreApplication core(coreArgc, argv);
        i18n::SetLanguage(code);
        if (wantsHelp) return toolio::PrintLast(usage());
        QString problem = line.problem();
        if (problem.isEmpty())
            problem = Program::tr("no se esperaba «%1»: el programa abre un solo ejercicio").arg(files.at(1));
        toolio::PrintError(problem + QLatin1Char('\n') +
                           Program::tr("(merlado --help explica las opciones)"));
        return 2;
    }

    // On X11 Qt reads the window's events on a thread of its own: without threads the window
    // would never answer.
    toolio::RequireThreads();
    // With a few threads but not enough, Qt may wait for good for one it could not make (on the
    // session bus, in a fill): the window then says so and ends instead of hanging.
    toolio::ArmStartWatchdog(kStartSeconds,
                             i18n::TranslateEarly(code, "Program", kNoStart).arg(kStartSeconds));
    HeldMessages held;
    held.noDisplay =
        "merlado: " + toolio::EncodeArgument(i18n::TranslateEarly(code, "Program", kNoDisplay)) + '\n';

    QtArguments qtArgs;
    qtArgs.bytes.push_back(QByteArray(argv[0]));
    for (const QCommandLineOption *option : {&platform, &session})
        if (line.isSet(*option)) {
            qtArgs.bytes.push_back("-" + option->names().first().toLatin1());
            qtArgs.bytes.push_back(toolio::EncodeArgument(line.value(*option)));
        }
    for (QByteArray &bytes : qtArgs.bytes) qtArgs.pointers.push_back(bytes.data());
    qtArgs.pointers.push_back(nullptr);
    qtArgs.count = int(qtArgs.bytes.size());

    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessages);
    QApplication application(qtArgs.count, qtArgs.pointers.data());
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const HeldMessage &message : std::as_const(held.messages)) {
        const QByteArray category = message.category.toUtf8();
        previous(message.type, QMessageLogContext(nullptr, 0, nullptr, category.constData()), message.text);
    }

    i18n::SetLanguage(code);
    delgraph::InstallFontSubstitutes();
    // Without its faces the window would show empty boxes: the user is told once what to
    // install, and it runs on.
    const QStringList missing = toolio::MissingFaces(toolio::WindowFaces());
    TForm1 form;
    const int poolThreads = toolio::StartPoolThreads();
    if (poolThreads == 0) {
        toolio::PrintError(Program::tr(kNoPoolThread));
        std::fflush(nullptr);
        ::_exit(1);
    }
    toolio::WatchEndingSignals(&application);
    FirstFrame firstFrame;
    form.installEventFilter(&firstFrame);
    form.show();
    if (!missing.isEmpty()) {
        const QString notice = toolio::MissingFacesNotice(missing);
        toolio::PrintError(notice);
        form.showErrorMessage(notice);
    }
    if (!files.isEmpty()) form.openPlateFile(files.first());
    const int status = application.exec();
    // A pool that could not have all its threads waits for the missing ones at exit.
    if (poolThreads < QThreadPool::globalInstance()->maxThreadCount()) {
        std::fflush(nullptr);
        ::_exit(status);
    }
    return status;
}
