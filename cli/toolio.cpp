// Arguments as bytes, output files that lose nothing, the system's reasons, the thread probe.
#include "cli/toolio.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QHash>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "delgraph/fonts.h"

namespace toolio {

namespace {

// The messages go through Qt's translation, under this context; those said before the tool has
// set its language stay Spanish.
struct Messages {
    Q_DECLARE_TR_FUNCTIONS(toolio)
};

QByteArray programName = "merlado";
int outputErrno = 0;  // the first failed write to standard output

// The unfinished file being written, for a signal that ends the process to take away with it.
//
// The ending signals are blocked in every thread from the start of main, before any thread
// exists (BlockEndingSignals; a thread inherits the mask of the one that makes it, so every
// thread Qt or the pool makes later has them blocked too), and are unblocked only by
// endOnSignal, to end the process: no asynchronous handler ever runs. They wait, pending, on a
// signalfd, which one thread reads as ordinary code: the window's event loop
// (WatchEndingSignals; the window writes its files on that same thread, never from within the
// loop's handling of the signal), or a tool's main thread while its work runs on the pool
// (RunOnPoolThread). That reader then ends the process with endOnSignal. Until a reader looks,
// a signal waits: a tool starting up, or the window before its event loop runs, ends a moment
// later than it would have.
//
// Why nothing is left behind: `temporaryLock` is held while a temporary is made and its name
// recorded, while it is renamed into place and its name dropped, and while a failed one is
// removed and its name dropped; so outside the lock every temporary on disk has its name in
// `pendingTemporary`. endOnSignal takes the lock, removes the temporary named there and ends the
// process without ever letting the lock go: it cannot come between the making of a file and the
// recording of its name, wherever the writing thread is, and no temporary can be made or renamed
// after it looked. (A handler run asynchronously in whichever thread the kernel chose could do
// neither: it may not wait for a lock, and it would run in the middle of the making.)
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
std::mutex temporaryLock;
QByteArray pendingTemporary;  // guarded by temporaryLock
int endingSignals = -1;       // the signalfd; -1 when the signals are not blocked

sigset_t endingSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kEndingSignals) sigaddset(&set, signal);
    return set;
}

// Removes the unfinished file, then ends the process as `signal` would have ended it.
[[noreturn]] void endOnSignal(int signal)
{
    temporaryLock.lock();  // never released: the process ends holding it
    if (!pendingTemporary.isEmpty()) ::unlink(pendingTemporary.constData());
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::raise(signal);  // pending on this thread until unblocked just below, which delivers it
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::_Exit(128 + signal);  // only should the signal not end the process after all
}

// The ending signal waiting on the signalfd, or 0 when none is.
int takeEndingSignal()
{
    signalfd_siginfo info;
    return endingSignals >= 0 && ::read(endingSignals, &info, sizeof info) == ssize_t(sizeof info)
               ? int(info.ssi_signo)
               : 0;
}

QString cannotWrite(const QByteArray &path, const QString &reason)
{
    return Messages::tr("no se puede escribir %1: %2").arg(DecodeArgument(path), reason);
}

QString noThread(const QString &reason)
{
    return Messages::tr("no se puede crear un hilo: %1").arg(reason);
}

QString notADevice()
{
    return Messages::tr("es un dispositivo y no se escribe en él");
}

QString cannotMakeFolder(const QByteArray &path, const QString &reason)
{
    return Messages::tr("no se puede crear la carpeta %1: %2").arg(DecodeArgument(path), reason);
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
}

bool writeAll(int fd, const QByteArray &bytes, int *err)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *err = errno;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Writes into a descriptor the tool does not own the file of: nothing is created or replaced.
bool stream(int fd, bool closeAfter, const QByteArray &path, const QByteArray &bytes, QString *error)
{
    int err = 0;
    bool ok = writeAll(fd, bytes, &err);
    if (closeAfter && ::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) *error = cannotWrite(path, SystemError(err));
    return ok;
}

bool streamToSocket(const QByteArray &path, const QByteArray &bytes, QString *error)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path) {
        *error = cannotWrite(path, SystemError(ENAMETOOLONG));
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        *error = cannotWrite(path, SystemError(errno));
        if (fd >= 0) ::close(fd);
        return false;
    }
    return stream(fd, true, path, bytes, error);
}

bool isNullDevice(dev_t device)
{
    return device == makedev(1, 3);
}

// Terminals by their device numbers, so that no other device is ever opened to find out:
// opening some (tapes, for one) does something by itself.
bool isTerminalDevice(dev_t device)
{
    const unsigned kind = major(device), unit = minor(device);
    return kind == 4 || (kind == 5 && unit <= 1) || (kind >= 136 && kind <= 143);
}

bool streamToDevice(const QByteArray &path, const struct stat &named, const QByteArray &bytes, QString *error)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *error = cannotWrite(path, SystemError(errno));
        return false;
    }
    struct stat opened;
    // What was opened must still be the device that was looked at, and a terminal must say so.
    if (::fstat(fd, &opened) != 0 || !S_ISCHR(opened.st_mode) || opened.st_rdev != named.st_rdev ||
        (!isNullDevice(opened.st_rdev) && !::isatty(fd))) {
        ::close(fd);
        *error = cannotWrite(path, notADevice());
        return false;
    }
    return stream(fd, true, path, bytes, error);
}

// A new file beside `target`, filled, given the old file's owner, group and mode (or the
// mode the user's umask leaves to new files), and renamed over `target`: until the rename the
// old file is whole, and a failure leaves it so, with no unfinished file beside it (an ending
// signal removes that too: see temporaryLock). On failure, the reason alone in `reason`.
bool replaceFile(const QByteArray &target, const struct stat *old, const QByteArray &bytes, QString *reason)
{
    QByteArray temporary = folderOf(target) + "/.merlado-XXXXXX";
    int fd = -1, made = 0;
    {
        // Made and named as one step for an ending signal (see temporaryLock).
        const std::lock_guard<std::mutex> locked(temporaryLock);
        fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        made = errno;
        if (fd >= 0) pendingTemporary = temporary;
    }
    if (fd < 0) {
        *reason = SystemError(made);
        return false;
    }
    auto fail = [&](int err) {
        if (fd >= 0) ::close(fd);
        {
            const std::lock_guard<std::mutex> locked(temporaryLock);
            ::unlink(temporary.constData());
            pendingTemporary.clear();
        }
        *reason = SystemError(err);
        return false;
    };
    int err = 0;
    if (!writeAll(fd, bytes, &err)) return fail(err);
    if (::fsync(fd) != 0) return fail(errno);
    if (old) {
        // Owner first: changing it clears the set-user and set-group bits the mode gives back.
        // Either may be refused (not root, or a file system without owners): the file is
        // written all the same.
        (void)!::fchown(fd, old->st_uid, old->st_gid);
        ::fchmod(fd, old->st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    int renamed = 0;
    {
        // In place and no longer pending as one step for an ending signal.
        const std::lock_guard<std::mutex> locked(temporaryLock);
        renamed = ::rename(temporary.constData(), target.constData()) == 0 ? 0 : errno;
        if (renamed == 0) pendingTemporary.clear();
    }
    if (renamed != 0) return fail(renamed);
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

QtMessageHandler qtDefaultHandler = nullptr;

// The tools need no runtime folder; Qt looks one up while it picks its platform, and would
// complain of its absence on every run.
void dropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qtDefaultHandler(type, context, text);
}

}  // namespace

void SetProgramName(const char *name)
{
    programName = name;
}

QByteArray ProgramName()
{
    return programName;
}

void StartTool(const char *name)
{
    SetProgramName(name);
    std::setlocale(LC_ALL, "");
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    BlockEndingSignals();
    qtDefaultHandler = qInstallMessageHandler(dropRuntimeFolderWarning);
    RequireThreads();
}

void RequireThreads()
{
    int err = 0;
    try {
        std::thread probe([] {});
        probe.join();
        return;
    } catch (const std::system_error &failure) {
        err = failure.code().value();
    } catch (const std::exception &) {
        err = ENOMEM;
    }
    PrintError(noThread(SystemError(err)));
    std::exit(1);
}

namespace {

// Qt only warns when one of the pool's threads cannot be made; the warnings are counted while
// the pool is started, so that its start-up need not wait for threads that will never come.
std::atomic<int> failedThreads{0};
QtMessageHandler earlierHandler = nullptr;

void countFailedThreads(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
        ++failedThreads;
        return;
    }
    if (earlierHandler) earlierHandler(type, context, text);
}

// The watchdog's message, in two buffers: the alarm reads the one `shownMessage` points at,
// while the other is written.
char watchdogMessages[2][2048];
size_t watchdogLengths[2] = {0, 0};
volatile sig_atomic_t shownMessage = 0;

void watchdogAlarm(int)
{
    const int shown = shownMessage;
    (void)!::write(STDERR_FILENO, watchdogMessages[shown], watchdogLengths[shown]);
    ::_exit(1);
}

}  // namespace

int StartPoolThreads()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    // Kept for good: a thread that expired would have to be made again when the system may no
    // longer give one.
    pool->setExpiryTimeout(-1);
    const int wanted = pool->maxThreadCount();
    // Each job holds its thread until every job has one, so that the pool makes as many as
    // it may run instead of handing them all to the first. The semaphores outlive this call:
    // a job may still be on its way out of acquire() when it returns.
    const auto started = std::make_shared<QSemaphore>(), go = std::make_shared<QSemaphore>();
    failedThreads = 0;
    earlierHandler = qInstallMessageHandler(countFailedThreads);
    for (int i = 0; i < wanted; ++i)
        pool->start([started, go] {
            started->release();
            go->acquire();
        });
    QElapsedTimer clock;
    clock.start();
    while (started->available() + failedThreads < wanted && !clock.hasExpired(5000)) QThread::msleep(1);
    const int working = started->available();
    qInstallMessageHandler(earlierHandler);
    // A job whose thread was never made never runs, and never waits on `go` either.
    go->release(working);
    return working;
}

void ArmStartWatchdog(unsigned seconds, const QString &message)
{
    SetStartWatchdogMessage(message);
    std::signal(SIGALRM, watchdogAlarm);
    ::alarm(seconds);
}

void SetStartWatchdogMessage(const QString &message)
{
    const QByteArray bytes = programName + ": " + EncodeArgument(message) + '\n';
    const int next = 1 - shownMessage;
    const size_t length = qMin(size_t(bytes.size()), sizeof watchdogMessages[next]);
    std::memcpy(watchdogMessages[next], bytes.constData(), length);
    watchdogLengths[next] = length;
    shownMessage = next;
}

void DisarmStartWatchdog()
{
    ::alarm(0);
}

int RunOnPoolThread(const std::function<int()> &work)
{
    QSemaphore started, finished;
    int result = 1;
    QThreadPool::globalInstance()->start([&] {
        started.release();
        result = work();
        finished.release();
    });
    // Qt only warns when the pool's thread cannot be made, and the job then never starts. The
    // exit is immediate: were the job to start after all, it would find this frame gone.
    if (!started.tryAcquire(1, 10000)) {
        PrintError(noThread(Messages::tr("el trabajo no ha empezado")));
        std::_Exit(1);
    }
    // While the work runs, this thread takes the ending signals (see temporaryLock): it waits
    // for one on the signalfd, looking every 20 ms whether the work is done.
    while (!finished.tryAcquire()) {
        if (endingSignals < 0) {
            finished.acquire();
            break;
        }
        pollfd waiting{endingSignals, POLLIN, 0};
        if (::poll(&waiting, 1, 20) > 0)
            if (const int signal = takeEndingSignal()) endOnSignal(signal);
    }
    return result;
}

QString DecodeArgument(const QByteArray &bytes)
{
    // Qt's decoders put U+FFFD in place of a byte that is not UTF-8, which no encoder can turn
    // back into the byte; here each such byte lives on as a lone low surrogate.
    QString text;
    text.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            text += QChar(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0, least = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        }
        bool valid = length > 0 && i + length <= n;
        for (int k = 1; valid && k < length; ++k) {
            valid = (p[i + k] & 0xC0) == 0x80;
            code = code << 6 | (p[i + k] & 0x3F);
        }
        // Overlong forms and encoded surrogates are not UTF-8 either.
        valid = valid && code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!valid) {
            text += QChar(char16_t(0xDC00 + lead));
            ++i;
            continue;
        }
        text += QString::fromUcs4(&code, 1);
        i += length;
    }
    return text;
}

QByteArray EncodeArgument(const QString &text)
{
    QByteArray bytes;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const bool kept = u >= 0xDC80 && u <= 0xDCFF && !(i > 0 && text[i - 1].isHighSurrogate());
        if (!kept) continue;
        bytes += QStringView(text).mid(from, i - from).toUtf8();
        bytes += char(u - 0xDC00);
        from = i + 1;
    }
    bytes += QStringView(text).mid(from).toUtf8();
    return bytes;
}

QStringList Arguments(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i) args << DecodeArgument(QByteArray(argv[i]));
    return args;
}

QString SystemError(int errnum)
{
    return QString::fromLocal8Bit(std::strerror(errnum));
}

bool Print(const QString &text)
{
    const QByteArray bytes = EncodeArgument(text);
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())) return true;
    if (!outputErrno) outputErrno = errno ? errno : EIO;
    return false;
}

void PrintError(const QString &text)
{
    const QByteArray bytes = programName + ": " + EncodeArgument(text) + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

int PrintLast(const QString &text)
{
    // Finished even when the text did not go out whole, so that the reason is told.
    const bool printed = Print(text);
    return FinishOutput() && printed ? 0 : 1;
}

bool FinishOutput()
{
    if (std::fflush(stdout) != 0 && !outputErrno) outputErrno = errno ? errno : EIO;
    if (!outputErrno) return true;
    // A reader that has had enough (| head) is no failure to tell of, as for other Unix tools.
    if (outputErrno == EPIPE) return false;
    PrintError(Messages::tr("no se puede escribir en la salida estándar: %1").arg(SystemError(outputErrno)));
    return false;
}

QString ParseProblem(const QCommandLineParser &parser, bool parsed, const QStringList &args)
{
    // An option as the user typed it: with one dash or two.
    auto typed = [&](const QString &name) {
        for (const QString &arg : args) {
            if (arg == QLatin1String("--")) break;
            if (arg == QLatin1String("--") + name ||
                arg.startsWith(QLatin1String("--") + name + QLatin1Char('=')))
                return QLatin1String("--") + name;
        }
        return QLatin1String("-") + name;
    };
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) return Messages::tr("opción desconocida «%1»").arg(typed(unknown.first()));
        // The parser's other complaints come in English only; the option they name is kept.
        static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
        static const QRegularExpression unexpected(QStringLiteral("^Unexpected value after '(.*)'\\.$"));
        const QString text = parser.errorText();
        if (const auto m = missing.match(text); m.hasMatch())
            return Messages::tr("falta el valor de %1").arg(m.captured(1));
        if (const auto m = unexpected.match(text); m.hasMatch())
            return Messages::tr("%1 no lleva valor").arg(m.captured(1));
        return text;
    }
    // Given twice, an option would have one of its values silently dropped.
    QHash<QString, int> seen;
    for (const QString &name : parser.optionNames()) {
        const QString spelled = typed(name);
        if (++seen[name] == 2) return Messages::tr("%1 se ha dado más de una vez").arg(spelled);
    }
    return {};
}

bool AbsolutePath(const QByteArray &path, QByteArray *absolute, QString *error)
{
    if (path.startsWith('/')) {
        *absolute = path;
        return true;
    }
    QByteArray folder(4096, Qt::Uninitialized);
    while (!::getcwd(folder.data(), size_t(folder.size()))) {
        if (errno == ERANGE && folder.size() < (1 << 20)) {
            folder.resize(folder.size() * 2);
            continue;
        }
        *error = cannotWrite(path, errno == ENOENT ? Messages::tr("la carpeta en la que estás ya no existe")
                                                   : SystemError(errno));
        return false;
    }
    folder.truncate(qsizetype(std::strlen(folder.constData())));
    *absolute = (folder.endsWith('/') ? folder : folder + '/') + path;
    return true;
}

bool IsStandardOutput(const QByteArray &path)
{
    return path == "-";
}

bool IsStandardOutputFile(const QByteArray &path)
{
    if (IsStandardOutput(path)) return true;
    struct stat named, out;
    return ::stat(path.constData(), &named) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
           out.st_dev == named.st_dev && out.st_ino == named.st_ino;
}

namespace {

// What stands at `path` as far as replacing it goes, looked at without opening it: nothing yet,
// a regular file with one link (its stat in `named`, the file a link names in `target`), or
// something that is not replaced, with the reason.
enum class Standing { Nothing, File, Other, Refused };

Standing lookAt(const QByteArray &path, struct stat *named, QByteArray *target, QString *reason)
{
    *target = path;
    if (::stat(path.constData(), named) != 0) {
        const int err = errno;
        struct stat link;
        if (err == ENOENT && ::lstat(path.constData(), &link) == 0) {
            *reason = Messages::tr("es un enlace a un fichero que no existe");
            return Standing::Refused;
        }
        if (err != ENOENT) {
            *reason = SystemError(err);
            return Standing::Refused;
        }
        const QByteArray folder = folderOf(path);
        struct stat info;
        if (::stat(folder.constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
            *reason = Messages::tr("la carpeta %1 no existe").arg(DecodeArgument(folder));
            return Standing::Refused;
        }
        return Standing::Nothing;
    }
    if (S_ISDIR(named->st_mode)) {
        *reason = Messages::tr("es una carpeta");
        return Standing::Refused;
    }
    if (!S_ISREG(named->st_mode)) return Standing::Other;
    if (named->st_nlink > 1) {
        *reason = Messages::tr(
                      "el fichero tiene %1 nombres (enlaces duros) y sustituirlo "
                      "los separaría; escribe en otro nombre o borra los demás")
                      .arg(named->st_nlink);
        return Standing::Refused;
    }
    // QSaveFile would refuse too: a file the user may not write is not replaced.
    if (::access(path.constData(), W_OK) != 0) {
        *reason = SystemError(errno);
        return Standing::Refused;
    }
    // A symbolic link stays, and the file it names is replaced.
    if (char *resolved = ::realpath(path.constData(), nullptr)) {
        *target = resolved;
        std::free(resolved);
    }
    return Standing::File;
}

// Why something that is neither a folder nor a regular file is not replaced by a file.
QString notReplaced(const struct stat &named)
{
    if (S_ISFIFO(named.st_mode)) return Messages::tr("es una tubería con nombre (FIFO), no un fichero");
    if (S_ISSOCK(named.st_mode)) return Messages::tr("es un socket, no un fichero");
    return notADevice();
}

}  // namespace

bool WriteOutput(const QByteArray &path, const QByteArray &bytes, QString *error)
{
    if (IsStandardOutput(path)) {
        std::fflush(stdout);
        return stream(STDOUT_FILENO, false, EncodeArgument(Messages::tr("la salida estándar")), bytes, error);
    }
    struct stat named;
    QByteArray target;
    QString reason;
    const Standing standing = lookAt(path, &named, &target, &reason);
    if (standing != Standing::Nothing && IsStandardOutputFile(path)) {
        // /dev/stdout and its like: what the shell opened for us, written where it stands.
        std::fflush(stdout);
        return stream(STDOUT_FILENO, false, path, bytes, error);
    }
    switch (standing) {
        case Standing::Refused:
            *error = cannotWrite(path, reason);
            return false;
        case Standing::Nothing:
        case Standing::File:
            if (replaceFile(target, standing == Standing::File ? &named : nullptr, bytes, &reason))
                return true;
            *error = cannotWrite(path, reason);
            return false;
        case Standing::Other:
            break;
    }
    if (S_ISFIFO(named.st_mode)) {
        // As a shell redirection does, this waits for a reader.
        const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) {
            *error = cannotWrite(path, SystemError(errno));
            return false;
        }
        return stream(fd, true, path, bytes, error);
    }
    if (S_ISSOCK(named.st_mode)) return streamToSocket(path, bytes, error);
    if (S_ISCHR(named.st_mode) && (isNullDevice(named.st_rdev) || isTerminalDevice(named.st_rdev)))
        return streamToDevice(path, named, bytes, error);
    *error = cannotWrite(path, notADevice());
    return false;
}

Replaceable CheckReplaceable(const QByteArray &path, QString *reason)
{
    struct stat named;
    QByteArray target;
    switch (lookAt(path, &named, &target, reason)) {
        case Standing::Nothing:
            return Replaceable::Nothing;
        case Standing::File:
            return Replaceable::File;
        case Standing::Other:
            *reason = notReplaced(named);
            break;
        case Standing::Refused:
            break;
    }
    return Replaceable::Refused;
}

bool ReplaceFile(const QByteArray &path, const QByteArray &bytes, QString *reason)
{
    struct stat named;
    QByteArray target;
    switch (lookAt(path, &named, &target, reason)) {
        case Standing::Nothing:
            return replaceFile(target, nullptr, bytes, reason);
        case Standing::File:
            return replaceFile(target, &named, bytes, reason);
        case Standing::Other:
            *reason = notReplaced(named);
            return false;
        case Standing::Refused:
            return false;
    }
    return false;
}

void BlockEndingSignals()
{
    const sigset_t set = endingSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // A signal the process was started ignoring (a job in the background) is never pending, so
    // it stays ignored. Without a signalfd nothing could take the signals: they are let through
    // again, to end the process at once as they always did.
    endingSignals = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (endingSignals < 0) pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void WatchEndingSignals(QObject *parent)
{
    if (endingSignals < 0) return;
    auto *notifier = new QSocketNotifier(qintptr(endingSignals), QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        if (const int signal = takeEndingSignal()) endOnSignal(signal);
    });
}

bool MakeFolder(const QByteArray &path, QString *error)
{
    for (qsizetype end = path.indexOf('/', 1);; end = path.indexOf('/', end + 1)) {
        const QByteArray step = end < 0 ? path : path.left(end);
        if (!step.isEmpty() && ::mkdir(step.constData(), 0777) != 0 && errno != EEXIST) {
            *error = cannotMakeFolder(path, SystemError(errno));
            return false;
        }
        if (end < 0) break;
    }
    struct stat info;
    if (::stat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        *error = cannotMakeFolder(path, Messages::tr("ya existe y no es una carpeta"));
        return false;
    }
    return true;
}

QStringList PlateFaces()
{
    return {QStringLiteral("Default"), QStringLiteral("MS Serif"), QStringLiteral("MS LineDraw")};
}

QStringList WindowFaces()
{
    return PlateFaces() << QStringLiteral("MS Sans Serif") << QStringLiteral("Arial")
                        << QStringLiteral("Comic Sans MS");
}

QStringList MissingFaces(const QStringList &classic)
{
    QStringList missing;
    for (const QString &name : classic) {
        const QString face = delgraph::FaceFor(name);
        if (!missing.contains(face) && !QFontDatabase::hasFamily(face)) missing << face;
    }
    return missing;
}

QString MissingFacesNotice(const QStringList &missing)
{
    // Debian's packages of the faces, as the installation names them.
    static const QHash<QString, QString> packages = {
        {QStringLiteral("Liberation Sans"), QStringLiteral("fonts-liberation")},
        {QStringLiteral("Liberation Serif"), QStringLiteral("fonts-liberation")},
        {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("fonts-dejavu-core")},
        {QStringLiteral("DejaVu Sans"), QStringLiteral("fonts-dejavu-core")},
        {QStringLiteral("Comic Neue"), QStringLiteral("fonts-comic-neue")}};
    QStringList needed;
    for (const QString &face : missing) {
        const QString package = packages.value(face);
        if (!package.isEmpty() && !needed.contains(package)) needed << package;
    }
    return Messages::tr(
               "aviso: no se encuentran las fuentes %1: los textos de las láminas y de la ventana "
               "saldrán como cuadros vacíos o en otra letra. Instala los paquetes %2 y vuelve a "
               "abrir Merlado.")
        .arg(missing.join(QStringLiteral(", ")), needed.join(QStringLiteral(" ")));
}

}  // namespace toolio
