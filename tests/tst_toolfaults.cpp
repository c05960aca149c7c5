// The tools and the program under faults: output names that are devices, FIFOs, sockets,
// terminals, linked or owned files; full disks; deleted folders; names that are not UTF-8;
// palettes that are not regular files; no threads; no fonts; no display; a full standard output.
// Each case checks the exit code, the message and what became of the files.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <functional>
#include <optional>

#include "app/tform1.h"
#include "cli/toolio.h"
#include "delgraph/context.h"
#include "plates/startup.h"
#include "tests/fulldisk.h"
#include "tests/palettefolder.h"

namespace {

// These are the paths of the three built programs, each given to the compiler as a string-literal
// macro.
const QString kRender = QStringLiteral(MERLADO_RENDER);
const QString kExport = QStringLiteral(MERLADO_EXPORT);
const QString kProgram = QStringLiteral(MERLADO_PROGRAM);

// A user id no process on the machine runs as, so that its process count is the child's own.
constexpr uid_t kStranger = 64999;

// This is the outcome of one child run. out and err hold whatever was read, even after a kill at
// the deadline.
struct Run {
    int exitCode = -1;  // -1: killed, or still running at the deadline
    QByteArray out, err;
};

// Describes one child to start. Program, arguments and working folder are required; every other
// field is optional, and run() reads them all.
struct Child {
    Child(const QString &p, const QStringList &a, const QString &f) : program(p), args(a), folder(f) {}
    QString program;
    QStringList args;
    QString folder;
    QStringList environment;         // NAME=value set, or NAME alone to remove
    std::function<void()> modifier;  // runs in the child before exec
    std::function<void()> pump;      // runs in the test while the child runs
    QString standardOutput;          // a file for its standard output
    // The deadline is in milliseconds; the default of 120000 allows two minutes.
    int deadline = 120000;
};

// Starts the child with the test's environment, minus the display settings and plus the Child's
// edits. It then polls every 20 ms until the child ends, calling pump between polls so that a
// FIFO, socket or terminal the child writes to is drained while it runs.
Run run(const Child &c)
{
    QProcess process;
    process.setWorkingDirectory(c.folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");  // the tools need no display of any kind
    env.remove("DISPLAY");
    for (const QString &setting : c.environment) {
        // A setting with no '=' removes that name. Otherwise everything after the first '=' is the
        // value, so "ASAN_OPTIONS=a=b" sets ASAN_OPTIONS to "a=b".
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        if (equals < 0)
            env.remove(setting);
        else
            env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    process.setProcessEnvironment(env);
    // The modifier runs in the forked child just before exec, so limits or user changes apply to
    // the child alone.
    if (c.modifier) process.setChildProcessModifier(c.modifier);
    // The file takes the place of the output pipe, so r.out stays empty for such a run.
    if (!c.standardOutput.isEmpty()) process.setStandardOutputFile(c.standardOutput);
    process.start(c.program, c.args);
    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(20)) {
        // A child that ended between polls, or never ran, is NotRunning and ends the wait.
        if (process.state() == QProcess::NotRunning) break;
        if (c.pump) c.pump();
        // Past the deadline the child is killed and -1 is returned, along with the output read so
        // far.
        if (clock.hasExpired(c.deadline)) {
            process.kill();
            process.waitForFinished();
            return {-1, process.readAllStandardOutput(), process.readAllStandardError()};
        }
    }
    // One last pump collects bytes written just before the exit.
    if (c.pump) c.pump();
    Run r;
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    // A crash or a kill leaves exitCode at -1.
    if (process.exitStatus() == QProcess::NormalExit) r.exitCode = process.exitCode();
    return r;
}

// A shell line, for arguments that must reach the tool as bytes that are not UTF-8.
Child shell(const QString &line, const QString &folder)
{
    // The line's own command substitutions build the bytes inside the shell, so no QString
    // conversion ever touches them.
    return Child(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line}, folder);
}

QByteArray readAll(const QString &file)
{
    QFile f(file);
    // A missing or unreadable file reads as empty, which isPng rejects.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isPng(const QByteArray &bytes)
{
    // This is a cheap check for a whole PNG, not a decode: the signature at the start and the IEND
    // chunk name somewhere after it.
    return bytes.startsWith("\x89PNG") && bytes.contains("IEND");
}

// Files whose names start with a dot: the tools' unfinished files, which must not stay behind.
QStringList leftovers(const QString &folder)
{
    // Hidden and system entries are included, since these names start with a dot.
    return QDir(folder).entryList({QStringLiteral(".merlado-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// The names in a folder as bytes: QDir leaves out those that are not UTF-8.
QList<QByteArray> namesIn(const QString &folder)
{
    QList<QByteArray> names;
    // readdir gives each name as raw bytes; "." and ".." are left out.
    if (DIR *d = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *entry = ::readdir(d))
            if (std::strcmp(entry->d_name, ".") && std::strcmp(entry->d_name, "..")) names << entry->d_name;
        ::closedir(d);
    }
    // Sorting makes the comparison independent of directory order.
    std::sort(names.begin(), names.end());
    return names;
}

// Drains a descriptor into `sink` without blocking.
void drain(int fd, QByteArray *sink)
{
    char buffer[65536];
    // The loop ends when read returns 0 or -1. On a non-blocking descriptor with nothing left,
    // read fails with EAGAIN, so drain never waits.
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) sink->append(buffer, n);
}

}  // namespace

// Each slot with a _data twin runs once for every row the twin adds.
class TestToolFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void outputKinds_data();
    void outputKinds();
    void ownerAndModeKept();
    void fullDisk_data();
    void fullDisk();
    void deletedFolder_data();
    void deletedFolder();
    void nonUtf8Names_data();
    void nonUtf8Names();
    void argumentsKeepTheirBytes_data();
    void argumentsKeepTheirBytes();
    void paletteNotARegularFile_data();
    void paletteNotARegularFile();
    void toolsWithAPaletteFifo_data();
    void toolsWithAPaletteFifo();
    void windowPaletteProblems_data();
    void windowPaletteProblems();
    void noThreads_data();
    void noThreads();
    void noFonts_data();
    void noFonts();
    void noDisplay_data();
    void noDisplay();
    void fullStandardOutput_data();
    void fullStandardOutput();
    void programArguments_data();
    void programArguments();
    void interruptedExport_data();
    void interruptedExport();
    void standardOutputByName_data();
    void standardOutputByName();
    void closedPipe();
    void noRuntimeFolder_data();
    void noRuntimeFolder();
    void rendererExtension_data();
    void rendererExtension();
    void badPlateFiles_data();
    void badPlateFiles();

private:
    QTemporaryDir m_dir;
    QByteArray m_plate11;  // plate 11 as the exporter writes it
};

// m_plate11 is the reference for every byte-for-byte comparison below. If this export fails, no
// other test function runs.
void TestToolFaults::initTestCase()
{
    QVERIFY(EnterPaletteFolder(m_dir));
    // The exporter runs in m_dir and writes p11.png there.
    const Run r = run(Child(kExport, {"plate", "11", "--output", "p11.png"}, m_dir.path()));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    m_plate11 = readAll(m_dir.filePath("p11.png"));
    QVERIFY(isPng(m_plate11));
}

// Sets what the output name is made to be before the tool runs; outputKinds_data pairs each kind
// with its expected outcome.
enum class Kind {
    Nothing,
    OneLink,
    SymbolicLink,
    TwoLinks,
    Folder,
    Fifo,
    Socket,
    Terminal,
    NullDevice,
    ZeroDevice,
    BlockDevice,
    StandardOutput
};

void TestToolFaults::outputKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("render");  // merlado-render, else merlado-export plate
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("written");  // the plate reached the name (or what it names)
    // Both device refusal rows are expected to give this same phrase.
    const QString device = QStringLiteral("es un dispositivo");
    QTest::newRow("nothing yet: a new file") << int(Kind::Nothing) << false << 0 << "" << true;
    QTest::newRow("regular file, one link: replaced") << int(Kind::OneLink) << true << 0 << "" << true;
    QTest::newRow("symbolic link: its file replaced, the link kept")
        << int(Kind::SymbolicLink) << false << 0 << "" << true;
    QTest::newRow("regular file, two links: refused")
        << int(Kind::TwoLinks) << false << 1 << "2 nombres" << false;
    QTest::newRow("folder: refused") << int(Kind::Folder) << true << 1 << "es una carpeta" << false;
    QTest::newRow("FIFO: a stream") << int(Kind::Fifo) << false << 0 << "" << true;
    QTest::newRow("FIFO to the renderer: a stream") << int(Kind::Fifo) << true << 0 << "" << true;
    QTest::newRow("socket: a stream") << int(Kind::Socket) << false << 0 << "" << true;
    QTest::newRow("terminal: a stream") << int(Kind::Terminal) << true << 0 << "" << true;
    // For the null device the tool must succeed, but written is false because nothing can be read
    // back from it.
    QTest::newRow("null device: a stream") << int(Kind::NullDevice) << false << 0 << "" << false;
    QTest::newRow("another character device: refused")
        << int(Kind::ZeroDevice) << false << 1 << device << false;
    QTest::newRow("block device: refused") << int(Kind::BlockDevice) << true << 1 << device << false;
    QTest::newRow("standard output, as -") << int(Kind::StandardOutput) << false << 0 << "" << true;
}

void TestToolFaults::outputKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, render);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString name = dir.filePath("salida");
    const QByteArray path = QFile::encodeName(name);
    const QByteArray old("not a plate");
    QByteArray received;
    std::function<void()> pump;
    // reader and terminal are closed by the Closer guards on every way out of the function,
    // including the early return of a failed check.
    int reader = -1;
    struct Closer {
        int *fd;
        ~Closer()
        {
            if (*fd >= 0) ::close(*fd);
        }
    } closeReader{&reader};
    int terminal = -1;
    Closer closeTerminal{&terminal};

    switch (Kind(kind)) {
        case Kind::Nothing:
            break;
        case Kind::OneLink:
        case Kind::TwoLinks:
        case Kind::SymbolicLink: {
            // For a symbolic link the old bytes go into "destino" and "salida" becomes a relative
            // link to it. For the other two kinds they go into "salida" itself.
            const QString file = Kind(kind) == Kind::SymbolicLink ? dir.filePath("destino") : name;
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
            f.close();
            if (Kind(kind) == Kind::TwoLinks)
                QCOMPARE(::link(path, QFile::encodeName(dir.filePath("otro"))), 0);
            if (Kind(kind) == Kind::SymbolicLink) QCOMPARE(::symlink("destino", path), 0);
            break;
        }
        case Kind::Folder:
            QVERIFY(QDir(dir.path()).mkdir("salida"));
            break;
        case Kind::Fifo:
            QCOMPARE(::mkfifo(path, 0644), 0);
            // Opening the read end non-blocking succeeds with no writer yet. It also gives the
            // tool's open for writing a reader to meet.
            reader = ::open(path, O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
            // The pump captures reader and received by reference; both live until the function
            // ends.
            pump = [&] { drain(reader, &received); };
            break;
        case Kind::Socket: {
            reader = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // sun_path must hold the path plus its terminating zero, which the zero-initialised
            // address already supplies.
            QVERIFY(size_t(path.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
            QCOMPARE(::bind(reader, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            QCOMPARE(::listen(reader, 1), 0);
            ::fcntl(reader, F_SETFL, O_NONBLOCK);
            // connection is the lambda's own state and is kept between pump calls. accept4 on the
            // non-blocking listener returns -1 until the tool connects, and after that each call
            // drains the one connection.
            pump = [&, connection = -1]() mutable {
                if (connection < 0) connection = ::accept4(reader, nullptr, nullptr, SOCK_NONBLOCK);
                if (connection >= 0) drain(connection, &received);
            };
            break;
        }
        case Kind::Terminal: {
            int follower = -1;
            // The test keeps the controller end, terminal; the follower end is only needed to set
            // its mode and find its device name.
            QCOMPARE(::openpty(&terminal, &follower, nullptr, nullptr, nullptr), 0);
            // Raw, so that the bytes arrive as they were written.
            termios raw;
            QCOMPARE(::tcgetattr(follower, &raw), 0);
            ::cfmakeraw(&raw);
            QCOMPARE(::tcsetattr(follower, TCSANOW, &raw), 0);
            // The output name is a symbolic link to the follower's device path, found with
            // ttyname, so the tool opens the terminal through it.
            QCOMPARE(::symlink(::ttyname(follower), path), 0);
            ::close(follower);
            ::fcntl(terminal, F_SETFL, O_NONBLOCK);
            pump = [&] { drain(terminal, &received); };
            break;
        }
        case Kind::NullDevice:
        case Kind::ZeroDevice:
        case Kind::BlockDevice:
            // Without root the device rows are skipped, not failed.
            if (geteuid() != 0) QSKIP("device nodes are made by root only");
            // The mode is S_IFBLK or S_IFCHR with 0666, and the device numbers follow the row's
            // kind.
            QCOMPARE(::mknod(path, Kind(kind) == Kind::BlockDevice ? S_IFBLK | 0666 : S_IFCHR | 0666,
                             Kind(kind) == Kind::NullDevice   ? makedev(1, 3)
                             : Kind(kind) == Kind::ZeroDevice ? makedev(1, 5)
                                                              : makedev(7, 0)),
                     0);
            break;
        case Kind::StandardOutput:
            break;
    }
    struct stat before;
    // lstat describes a symbolic link itself rather than its target. existed is false only for
    // Nothing and StandardOutput; every other kind has made an entry by now.
    const bool existed = ::lstat(path, &before) == 0;

    // "-" asks for standard output, so "salida" is never made in that row.
    const QString output = Kind(kind) == Kind::StandardOutput ? QStringLiteral("-") : name;
    // The renderer takes the plate and the name as positional arguments; the exporter gets an
    // explicit format and output.
    Child child{render ? kRender : kExport,
                render ? QStringList{"11", output}
                       : QStringList{"plate", "11", "--format", "png", "--output", output},
                m_dir.path()};
    child.pump = pump;
    const Run r = run(child);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(r.err).contains(says), r.err.constData());
    // Every refusal must also carry the shared "no se puede escribir" wording.
    if (exitCode != 0) QVERIFY(r.err.contains("no se puede escribir"));

    // What the name stands for afterwards.
    struct stat after;
    const bool exists = ::lstat(path, &after) == 0;
    // Afterwards the name must exist where it did before, and also after the Nothing row, which
    // creates it.
    QCOMPARE(exists, existed || Kind(kind) == Kind::Nothing || Kind(kind) == Kind::OneLink);
    if (existed) {
        QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);  // never turned into another kind
        if (!S_ISREG(before.st_mode)) QCOMPARE(after.st_ino, before.st_ino);  // nor replaced
        // A device node must keep its device numbers as well.
        if (S_ISCHR(before.st_mode) || S_ISBLK(before.st_mode)) QCOMPARE(after.st_rdev, before.st_rdev);
    }
    QByteArray arrived;
    // Decides where each kind's bytes are to be found.
    switch (Kind(kind)) {
        case Kind::Fifo:
        case Kind::Socket:
        case Kind::Terminal:
            arrived = received;
            break;
        case Kind::StandardOutput:
            arrived = r.out;
            break;
        case Kind::SymbolicLink:
            arrived = readAll(dir.filePath("destino"));
            break;
        default:
            if (exists && S_ISREG(after.st_mode)) arrived = readAll(name);  // never a device's endless bytes
    }
    // Exported bytes must match the reference exactly; the renderer's need only be a PNG.
    if (written) {
        QVERIFY2(isPng(arrived), arrived.left(64).constData());
        if (!render) QCOMPARE(arrived, m_plate11);
    } else if (Kind(kind) == Kind::TwoLinks) {
        QCOMPARE(readAll(name), old);
        QCOMPARE(readAll(dir.filePath("otro")), old);
    }
    // No unfinished ".merlado-" file may stay beside the output.
    QCOMPARE(leftovers(dir.path()), QStringList());
}

// A replaced file must keep its owner, its group and its permission bits. The test gives the file
// to kStranger with mode 0640, lets the exporter replace it, then checks all three and the new
// content.
void TestToolFaults::ownerAndModeKept()
{
    if (geteuid() != 0) QSKIP("only root gives a file to another owner");
    QTemporaryDir dir;
    const QString name = dir.filePath("ajena.png");
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("old") == 3);
    f.close();
    const QByteArray path = QFile::encodeName(name);
    // The group is kStranger + 1, so that an owner and a group swapped by mistake would show.
    QCOMPARE(::chown(path, kStranger, kStranger + 1), 0);
    QCOMPARE(::chmod(path, 0640), 0);
    const Run r = run(Child(kExport, {"plate", "11", "--output", name}, m_dir.path()));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    struct stat after;
    QCOMPARE(::stat(path, &after), 0);
    QCOMPARE(after.st_uid, kStranger);
    QCOMPARE(after.st_gid, kStranger + 1);
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file type.
    QCOMPARE(after.st_mode & 07777, mode_t(0640));
    QCOMPARE(readAll(name), m_plate11);
}

void TestToolFaults::fullDisk_data()
{
    // The exporter rows end with --output so that the file name fullDisk appends becomes its
    // value. In the renderer rows, "render" is only a marker that is dropped before the run.
    QTest::addColumn<bool>("tmpfs");  // else a file size limit
    QTest::addColumn<QStringList>("args");
    QTest::newRow("file size limit, renderer") << false << QStringList{"render", "12"};
    QTest::newRow("file size limit, exporter") << false << QStringList{"plate", "12", "--output"};
    QTest::newRow("file size limit, booklet")
        << false << QStringList{"booklet", "--format", "pdf", "--output"};
    QTest::newRow("full tmpfs, renderer") << true << QStringList{"render", "12"};
    QTest::newRow("full tmpfs, exporter") << true << QStringList{"plate", "12", "--output"};
}

void TestToolFaults::fullDisk()
{
    QFETCH(bool, tmpfs);
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    // In the tmpfs rows the output goes into the "lleno" subfolder handed to FullFolder.
    const QString folder = tmpfs ? dir.filePath("lleno") : dir.path();
    std::optional<FullFolder> full;
    if (tmpfs) {
        full.emplace(folder);
        // When FullFolder gives a non-empty error(), the row is skipped.
        if (!full->error().isEmpty()) QSKIP(qPrintable(full->error()));
    }
    // The good plate, then the disk filled to the last byte.
    const QString name = QDir(folder).filePath("lamina.png");
    QFile good(name);
    // The good plate is written before the fill, so the test can check that a failed write leaves
    // it untouched.
    QVERIFY(good.open(QIODevice::WriteOnly) && good.write(m_plate11) == m_plate11.size());
    good.close();
    if (full) QVERIFY(full->fill());

    const bool render = args.first() == QLatin1String("render");
    // For the renderer this gives {"12", name}; for the exporter {"plate", "12", "--output",
    // name}.
    Child child{render ? kRender : kExport, (render ? args.mid(1) : args) << name, m_dir.path()};
    if (!tmpfs) {
        // Smaller than any plate; SIGXFSZ ignored, so that the write fails instead of killing.
        child.modifier = [] {
            ::signal(SIGXFSZ, SIG_IGN);
            // Both the soft and the hard limit are 8192 bytes.
            const rlimit limit{8192, 8192};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        };
    }
    const Run r = run(child);
    QCOMPARE(r.exitCode, 1);
    // The expected reason depends on how the write fails: ENOSPC on the full tmpfs, EFBIG past the
    // size limit. It is compared with toolio::SystemError's text for that errno.
    const QString reason = toolio::SystemError(tmpfs ? ENOSPC : EFBIG);
    QVERIFY2(
        QString::fromUtf8(r.err).contains(QStringLiteral("no se puede escribir %1: %2").arg(name, reason)),
        r.err.constData());
    // The earlier good plate must be unchanged, and no unfinished file may stand beside it.
    QCOMPARE(readAll(name), m_plate11);
    QCOMPARE(leftovers(folder), QStringList());
}

void TestToolFaults::deletedFolder_data()
{
    QTest::addColumn<QString>("line");  // run in a folder deleted just before; $T is the tool
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    const QString gone = QStringLiteral("la carpeta en la que estás ya no existe");
    QTest::newRow("exporter, relative output") << "$T plate 11 --output r.png" << 1 << gone;
    QTest::newRow("exporter, booklet") << "$T booklet --output c.pdf" << 1 << gone;
    QTest::newRow("exporter, all plates") << "$T plate all --output todas" << 1 << gone;
    // An absolute output must still work from the deleted folder.
    QTest::newRow("exporter, absolute output") << "$T plate 11 --output \"$OUT/a.png\"" << 0 << "";
    QTest::newRow("renderer, relative output") << "$R 11 r.png" << 1 << gone;
}

void TestToolFaults::deletedFolder()
{
    QFETCH(QString, line);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    // An installed exporter: bin/ beside share/merlado/ with its palette.
    QTemporaryDir prefix, out;
    // work/gone is the folder the shell will enter and then remove.
    QVERIFY(QDir(prefix.path()).mkpath("bin") && QDir(prefix.path()).mkpath("share/merlado") &&
            QDir(prefix.path()).mkpath("work/gone"));
    QVERIFY(QFile::copy(kExport, prefix.filePath("bin/merlado-export")));
    QVERIFY(QFile::copy(plates::kPaletteFile, prefix.filePath("share/merlado/pruebas.pal")));
    // The shell enters gone, removes it by its absolute path while standing in it, and exec
    // replaces itself with the tool. The tool therefore starts in a working folder that no longer
    // exists.
    const QString script = QStringLiteral("cd gone && rmdir \"$PWD\" && exec ") + line;
    Child child = shell(script, prefix.filePath("work"));
    // $T is the copied exporter, $R the built renderer, and $OUT a folder that still exists.
    child.environment = {"T=" + prefix.filePath("bin/merlado-export"), "R=" + kRender, "OUT=" + out.path()};
    const Run r = run(child);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(r.err).contains(says), r.err.constData());
    // Nothing was written into the installation.
    QCOMPARE(QDir(prefix.filePath("share/merlado"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"pruebas.pal"});
    QCOMPARE(QDir(prefix.filePath("bin")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"merlado-export"});
    // Only the absolute-output row is expected to leave a picture, in $OUT.
    if (exitCode == 0) QVERIFY(isPng(readAll(out.filePath("a.png"))));
}

void TestToolFaults::nonUtf8Names_data()
{
    // Each line builds its name's bytes in the shell with printf octal escapes.
    QTest::addColumn<QString>("line");     // $T the exporter, $R the renderer
    QTest::addColumn<QByteArray>("file");  // what must exist afterwards, as bytes
    // told is the name as the tool prints it on standard output.
    QTest::addColumn<QByteArray>("told");  // what standard output must hold
    QTest::newRow("exporter, \\xe9") << "$T plate 11 --output \"$(printf 'a\\351.png')\""
                                     << QByteArray("a\xe9.png") << QByteArray(": a\xe9.png\n");
    QTest::newRow("renderer, \\xff") << "$R 11 \"$(printf 'b\\377.png')\"" << QByteArray("b\xff.png")
                                     << QByteArray("Oblicua\n");
    QTest::newRow("all plates into a folder, \\xe9\\xff")
        << "$T plate all --format svg --output \"$(printf 'c\\351\\377')\""
        << QByteArray("c\xe9\xff/lamina88.svg") << QByteArray(" en c\xe9\xff\n");
    QTest::newRow("booklet, --output=, \\xff at the end")
        << "$T booklet --output=\"$(printf 'd.pdf\\377')\" --format pdf" << QByteArray("d.pdf\xff")
        << QByteArray(": d.pdf\xff\n");
}

void TestToolFaults::nonUtf8Names()
{
    QFETCH(QString, line);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, told);
    QTemporaryDir dir;
    // QTemporaryDir cannot remove what it cannot name.
    struct Remover {
        QString path;
        // This runs at scope end, before dir's own destructor, because the Remover was declared
        // after dir.
        ~Remover() { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), path}); }
    } remover{dir.path()};
    // The palette is copied into the folder the shell runs in.
    QVERIFY(QFile::copy(plates::kPaletteFile, dir.filePath("pruebas.pal")));
    Child child = shell(line, dir.path());
    child.environment = {"T=" + kExport, "R=" + kRender};
    const Run r = run(child);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains(told), r.out.constData());
    struct stat info;
    // The path is built from raw bytes, so stat finds the name exactly as it was written.
    QVERIFY2(::stat(QFile::encodeName(dir.path()) + '/' + file, &info) == 0, file.constData());
    QVERIFY(S_ISREG(info.st_mode) && info.st_size > 0);
    // Nothing else was written: no name with the bytes replaced.
    QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{file.split('/').first(), "pruebas.pal"}));
}

void TestToolFaults::argumentsKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ASCII") << QByteArray("lamina11.png");
    QTest::newRow("UTF-8") << QByteArray("lámina·€𝄞.png");
    QTest::newRow("Latin-1 \\xe9") << QByteArray("a\xe9.png");
    QTest::newRow("\\xff alone") << QByteArray("\xff");
    QTest::newRow("cut sequence") << QByteArray("\xe2\x82");
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf");
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xb2\x80");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80");
    QTest::newRow("astral then escaped") << QByteArray("\xf0\x9d\x84\x9e\x80");
}

void TestToolFaults::argumentsKeepTheirBytes()
{
    QFETCH(QByteArray, bytes);
    const QString text = toolio::DecodeArgument(bytes);
    // Decoding and then encoding must give back the very same bytes for every row, valid or not.
    QCOMPARE(toolio::EncodeArgument(text), bytes);
    // Valid UTF-8 reads as itself.
    if (QString::fromUtf8(bytes).toUtf8() == bytes &&
        !QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter))
        QCOMPARE(text, QString::fromUtf8(bytes));
    else
        QVERIFY(!text.contains(QChar::ReplacementCharacter));
}

void TestToolFaults::paletteNotARegularFile_data()
{
    // kind is either a keyword for something made in place or a path that a symbolic link will
    // point to.
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "/dev/zero";
    QTest::newRow("link to /dev/urandom") << "/dev/urandom";
    QTest::newRow("folder") << "folder";
    QTest::newRow("socket") << "socket";
    QTest::newRow("link to /dev/tty") << "/dev/tty";
}

// The palette reader refuses at once, before reading a byte, whatever the name stands for.
void TestToolFaults::paletteNotARegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The working folder is moved into dir so that the entries below, made under the palette's own
    // name, are made there. It is put back before the checks.
    QVERIFY(QDir::setCurrent(dir.path()));
    const QByteArray name = plates::kPaletteFile.toUtf8();
    int socketFd = -1;
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(name, 0644), 0);
    else if (kind == QLatin1String("folder"))
        QCOMPARE(::mkdir(name, 0755), 0);
    else if (kind == QLatin1String("socket")) {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, name.constData());
        // bind creates the socket entry under the palette's name; no listen is needed for it to
        // exist.
        QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    } else
        QCOMPARE(::symlink(kind.toUtf8().constData(), name), 0);

    delgraph::DrawingContext dc;
    // This is a marker in entry 0. The last check finds it unchanged, which shows that the load
    // set no colour there.
    dc.SetPaletteEntry(0, 1, 2, 3);
    QString message;
    int code = 0;
    // LoadPalette reports its failure by throwing InOutError. If nothing is thrown, message stays
    // empty and code stays 0, and both checks fail.
    try {
        dc.LoadPalette(plates::kPaletteFile);
    } catch (const delgraph::InOutError &e) {
        message = e.message();
        code = e.code();
    }
    // The socket is closed before the checks, so a failed comparison does not leave it open.
    if (socketFd >= 0) ::close(socketFd);
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(message, QStringLiteral("File access denied"));
    QCOMPARE(code, 5);
    QCOMPARE(dc.PaletteColor(0), delgraph::Rgb(1, 2, 3));  // nothing was read
}

void TestToolFaults::toolsWithAPaletteFifo_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");
    QTest::newRow("renderer") << kRender << QStringList{"11", "r.png"} << "r.png";
    QTest::newRow("exporter, plate") << kExport << QStringList{"plate", "11", "--output", "p.png"} << "p.png";
    QTest::newRow("exporter, booklet") << kExport << QStringList{"booklet", "--output", "c.pdf"} << "c.pdf";
}

// A FIFO named like the palette, with no writer: the tools draw in the default colours.
void TestToolFaults::toolsWithAPaletteFifo()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    QTemporaryDir dir;
    // The FIFO is made under the palette's name in the folder the tool runs in, and no process
    // ever opens it for writing.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(plates::kPaletteFile)), 0644), 0);
    Child child{program, args, dir.path()};
    // With a 60 s deadline, a tool that waited on the FIFO for a writer would be killed and report
    // -1.
    child.deadline = 60000;
    const Run r = run(child);
    QCOMPARE(r.exitCode, 0);
    const QString said = QStringLiteral(
                             "aviso: «%1» es una tubería con nombre (FIFO), no un fichero de paleta. "
                             "Merlado sigue con los colores por omisión. (File access denied.)")
                             .arg(dir.filePath(plates::kPaletteFile));
    QVERIFY2(QString::fromUtf8(r.err).contains(said), r.err.constData());
    // The output must exist and be non-empty, drawn without the palette.
    QVERIFY(QFileInfo(dir.filePath(output)).size() > 0);
}

void TestToolFaults::windowPaletteProblems_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");  // %1: the palette's absolute name
    const QString kept = QStringLiteral(" Merlado sigue con los colores por omisión.");
    QTest::newRow("FIFO") << "fifo"
                          << "«%1» es una tubería con nombre (FIFO), no un fichero de paleta." + kept +
                                 " (File access denied.)";
    QTest::newRow("folder") << "folder"
                            << "«%1» es una carpeta, no un fichero de paleta." + kept +
                                   " (File access denied.)";
    QTest::newRow("link to /dev/zero")
        << "/dev/zero"
        << "«%1» es un dispositivo, no un fichero de paleta." + kept + " (File access denied.)";
    // "loop" makes a symbolic link whose target is its own name.
    QTest::newRow("link to itself")
        << "loop"
        << "«%1» es un enlace simbólico que vuelve sobre sí mismo y no lleva a ningún "
           "fichero." +
               kept + " (I/O error 40.)";
    // The short file is 20 bytes long, fewer than the 48 the message speaks of.
    QTest::newRow("short file")
        << "short"
        << "La paleta «%1» está incompleta: tiene menos de 16 colores (48 bytes). Merlado "
           "sigue con los colores leídos y los de por omisión para el resto. (Read beyond "
           "end of file.)";
}

// The window's palette box names the file, says in words what is wrong and what is done about
// it, and keeps the drawing layer's own message at its end.
void TestToolFaults::windowPaletteProblems()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const QByteArray name = QFile::encodeName(plates::kPaletteFile);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(name, 0644), 0);
    else if (kind == QLatin1String("folder"))
        QCOMPARE(::mkdir(name, 0755), 0);
    else if (kind == QLatin1String("loop"))
        QCOMPARE(::symlink(name, name), 0);
    else if (kind == QLatin1String("short")) {
        QFile file(plates::kPaletteFile);
        // The file is written and then closed when it goes out of scope, before the window opens
        // it.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(20, 'x')) == 20);
    } else
        QCOMPARE(::symlink(kind.toUtf8().constData(), name), 0);
    QStringList reports;
    {
        TForm1 form;
        // Only report is set; every text the form reports is collected here instead of shown.
        form.setAlerts({.report = [&](const QString &text) { reports << text; }});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Events queued while the window shows are processed, so reports made after showing are
        // caught too.
        QCoreApplication::processEvents();
    }
    QVERIFY(QDir::setCurrent(previous));
    // There must be exactly one report, with the palette's absolute name filled in.
    QCOMPARE(reports, QStringList{said.arg(dir.filePath(plates::kPaletteFile))});
}

void TestToolFaults::noThreads_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("threads");  // the most the child's user may run, the child's own included
    QTest::addColumn<int>("exitCode");
    const QStringList plate{"plate", "12", "--output", "p.png"};
    // A limit of 1 leaves room for the child alone, so any new thread fails and the program must
    // exit 1.
    QTest::newRow("window, none") << kProgram << QStringList{"-platform", "offscreen"} << 1 << 1;
    QTest::newRow("renderer, none") << kRender << QStringList{"11", "r.png"} << 1 << 1;
    QTest::newRow("exporter, none") << kExport << plate << 1 << 1;
    // One besides the main one: enough, as Qt's pool must not want a second.
    QTest::newRow("renderer, one") << kRender << QStringList{"11", "r.png"} << 2 << 0;
    QTest::newRow("exporter plate, one") << kExport << plate << 2 << 0;
    QTest::newRow("exporter svg, one")
        << kExport << QStringList{"plate", "12", "--output", "p.svg"} << 2 << 0;
    QTest::newRow("exporter booklet, one")
        << kExport << QStringList{"booklet", "--output", "c.pdf"} << 2 << 0;
    QTest::newRow("exporter quiz, one")
        << kExport << QStringList{"quiz", "--seed", "1", "--output", "q.pdf"} << 2 << 0;
}

void TestToolFaults::noThreads()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(int, threads);
    QFETCH(int, exitCode);
    // The process limit binds no one with root's powers: the child runs as a user of its own.
    // Without root it stays this user, whose other processes count as well, so only "none" holds.
    const bool root = geteuid() == 0;
    // Without root, only the rows with a limit of 1 run.
    if (!root && threads > 1) QSKIP("the process limit of a user with other processes");
    QTemporaryDir dir;
    QVERIFY(QFile::copy(plates::kPaletteFile, dir.filePath("pruebas.pal")));
    // The folder is opened to all (0777) so that the child, once running as kStranger, can write
    // its output there.
    QCOMPARE(::chmod(QFile::encodeName(dir.path()), 0777), 0);
    Child child{program, args, dir.path()};
    child.deadline = 60000;
    // LeakSanitizer, where it is built in, checks at exit from a thread of its own.
    child.environment = {QStringLiteral("XDG_RUNTIME_DIR"),
                         "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS") + ":detect_leaks=0"};
    // As root, the child drops its supplementary groups, then its group, then its user. This order
    // is needed because after setuid it can no longer change groups. Any failure ends the child
    // with 99, which no row expects.
    child.modifier = [root, threads] {
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kStranger) != 0 || ::setuid(kStranger) != 0))
            ::_exit(99);
        // RLIMIT_NPROC counts the user's processes and threads, and both the soft and the hard
        // limit are set to threads.
        const rlimit limit{rlim_t(threads), rlim_t(threads)};
        ::setrlimit(RLIMIT_NPROC, &limit);
    };
    const Run r = run(child);
    QVERIFY2(r.exitCode == exitCode, r.err.constData());
    if (exitCode == 1) {
        // Messages are expected to start with the program's file name, not its full path.
        const QString name = QFileInfo(program).fileName();
        QVERIFY2(r.err.startsWith(QStringLiteral("%1: no se puede crear un hilo: ").arg(name).toUtf8()),
                 r.err.constData());
    } else {
        // On success, no thread error may appear, and the last argument's output file must be
        // non-empty.
        QVERIFY(!r.err.contains("Thread creation error"));
        QVERIFY(QFileInfo(dir.filePath(args.last())).size() > 0);
    }
}

void TestToolFaults::noFonts_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");  // -1: the window still on show when stopped
    QTest::addColumn<QString>("warning");
    const QString plates = QStringLiteral("aviso: no se encuentran las fuentes Liberation Sans");
    QTest::newRow("renderer") << kRender << QStringList{"11", "r.png"} << 1 << plates;
    QTest::newRow("renderer, allowed")
        << kRender << QStringList{"--allow-missing-fonts", "11", "r.png"} << 0 << plates;
    QTest::newRow("exporter") << kExport << QStringList{"plate", "11", "--output", "r.png"} << 1 << plates;
    QTest::newRow("exporter, allowed")
        << kExport << QStringList{"quiz", "--seed", "3", "--allow-missing-fonts", "--output", "r.pdf"} << 0
        << plates;
    // A model is drawn in no face.
    QTest::newRow("exporter, model") << kExport << QStringList{"model", "11", "--output", "r.json"} << 0
                                     << "";
    // The window runs on, having said once which faces and which packages.
    QTest::newRow("window")
        << kProgram << QStringList{"-platform", "offscreen"} << -1
        << "merlado: aviso: no se encuentran las fuentes Liberation Sans, Liberation Serif, "
           "DejaVu Sans Mono, Comic Neue: los textos de las láminas y de la ventana saldrán "
           "como cuadros vacíos o en otra letra. Instala los paquetes fonts-liberation "
           "fonts-dejavu-core fonts-comic-neue y vuelve a abrir Merlado.\n";
}

// A font configuration that finds no fonts at all.
void TestToolFaults::noFonts()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(plates::kPaletteFile, dir.filePath("pruebas.pal")));
    // The configuration names a cache folder inside dir and no font folders.
    QFile config(dir.filePath("fonts.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + QFile::encodeName(dir.path()) +
                 "</cachedir></fontconfig>\n");
    config.close();
    Child child{program, args, dir.path()};
    child.environment = {"FONTCONFIG_FILE=" + config.fileName()};
    // The window row is stopped after 4 s, so the run reports -1 as the row expects.
    if (exitCode < 0) child.deadline = 4000;
    const Run r = run(child);
    QCOMPARE(r.exitCode, exitCode);
    if (warning.isEmpty())
        QVERIFY2(!r.err.contains("fuentes"), r.err.constData());
    else
        QVERIFY2(QString::fromUtf8(r.err).contains(warning), r.err.constData());
    // The warning must appear exactly once when one is expected and not at all otherwise.
    QCOMPARE(QString::fromUtf8(r.err).count(QStringLiteral("no se encuentran las fuentes")),
             warning.isEmpty() ? 0 : 1);
    if (exitCode < 0) return;
    // The output file must exist exactly when the tool succeeded.
    QCOMPARE(QFileInfo::exists(dir.filePath(args.last())), exitCode == 0);
    // A refusal must name the option that allows going on without the fonts.
    if (exitCode) QVERIFY(r.err.contains("--allow-missing-fonts"));
}

void TestToolFaults::noDisplay_data()
{
    // These are edits in run()'s format, where a bare name removes the variable; run() has already
    // removed QT_QPA_PLATFORM and DISPLAY.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("reason");  // Qt's own, passed on
    const QString spanish = QStringLiteral("merlado: necesita una pantalla gráfica");
    // Removing WAYLAND_DISPLAY as well leaves the child no display setting at all.
    QTest::newRow("no display at all")
        << QStringList{"WAYLAND_DISPLAY"} << QStringList() << spanish << "could not connect to display";
    QTest::newRow("X11 display that is not there")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:97"} << QStringList() << spanish
        << "could not connect to display :97";
    QTest::newRow("a display plugin that is not there")
        << QStringList{"QT_QPA_PLATFORM=nonesuch"} << QStringList() << spanish
        << "Could not find the Qt platform plugin \"nonesuch\"";
    QTest::newRow("in English") << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:97"}
                                << QStringList{"--language", "en"} << "merlado: needs a graphical display"
                                << "could not connect to display :97";
}

void TestToolFaults::noDisplay()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    QFETCH(QString, reason);
    Child child{kProgram, args, m_dir.path()};
    child.environment = environment;
    child.deadline = 30000;
    const Run r = run(child);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(QString::fromUtf8(r.err).contains(said), r.err.constData());
    QVERIFY2(QString::fromUtf8(r.err).contains(reason), r.err.constData());
    // The text "Reinstalling" must not appear on standard error.
    QVERIFY(!r.err.contains("Reinstalling"));
}

void TestToolFaults::fullStandardOutput_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("renderer's texts") << kRender << QStringList{"11", "full.png"};
    QTest::newRow("exporter's report") << kExport << QStringList{"plate", "11", "--output", "full.png"};
    QTest::newRow("exporter's file on standard output")
        << kExport << QStringList{"plate", "11", "--format", "png", "--output", "-"};
    QTest::newRow("help") << kExport << QStringList{"--help"};
    QTest::newRow("exporter's model") << kExport << QStringList{"model", "11"};
    QTest::newRow("exporter's models") << kExport << QStringList{"model", "all"};
}

void TestToolFaults::fullStandardOutput()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    Child child{program, args, m_dir.path()};
    // On Linux, every write to /dev/full fails with ENOSPC, so anything written to standard output
    // fails.
    child.standardOutput = QStringLiteral("/dev/full");
    const Run r = run(child);
    QCOMPARE(r.exitCode, 1);
    // The tool must exit 1 and name the ENOSPC reason on standard error.
    QVERIFY2(r.err.contains(toolio::SystemError(ENOSPC).toUtf8()), r.err.constData());
}

void TestToolFaults::programArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");  // -1: still running, a window on show, when stopped
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // No display is given to any of these: help, version and errors need none.
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "uso: merlado"
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "-platform NOMBRE"
                        << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "merlado 1."
                               << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "opción desconocida «--bogus»";
    QTest::newRow("Qt option the window does not take") << QStringList{"-style", "fusion"} << 2 << ""
                                                        << "opción desconocida «-style»";
    QTest::newRow("two files") << QStringList{"uno.merlado", "dos.merlado"} << 2 << ""
                               << "no se esperaba «dos.merlado»: el programa abre un solo ejercicio";
    QTest::newRow("-platform without its value") << QStringList{"-platform"} << 2 << ""
                                                 << "merlado --help";
    // Qt's own options for the window reach the application; the window runs on past its
    // start-up watchdog, disarmed by the first painted frame.
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << -1 << ""
                                         << "";
    // One file is an exercise for the window to open; one that is not is told in the window,
    // which runs on.
    QTest::newRow("an exercise file")
        << QStringList{"-platform", "offscreen", "ejercicio.merlado"} << -1 << ""
        << "";
    QTest::newRow("-session, as a session manager restores it")
        << QStringList{"-platform", "offscreen", "-session", "1a2b3c_4"} << -1 << ""
        << "";
}

void TestToolFaults::programArguments()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    Child child{kProgram, args, m_dir.path()};
    // Rows that run on are stopped after 10 s; the others get 30 s to finish.
    child.deadline = exitCode < 0 ? 10000 : 30000;
    const Run r = run(child);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(r.out).contains(out), r.out.constData());
    QVERIFY2(QString::fromUtf8(r.err).contains(err), r.err.constData());
    // None of these rows may complain about the display.
    QVERIFY2(!r.err.contains("pantalla gráfica"), r.err.constData());
    // An argument error (exit 2) writes nothing to standard output.
    if (exitCode == 2) QVERIFY(r.out.isEmpty());
}

void TestToolFaults::interruptedExport_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// The exporter stopped while an unfinished file stands beside its target, then given the
// signal: it ends as the signal ends it, and takes the unfinished file with it.
void TestToolFaults::interruptedExport()
{
    QFETCH(int, signal);
    // On a disk, where the writing takes long enough to be caught in the middle.
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/interrupted-XXXXXX"));
    const QString out = dir.filePath("pasos");
    QVERIFY(QDir().mkdir(out));
    // Non-blocking inotify on out reports each file created there, so the loop can poll it without
    // waiting.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(out).constData(), IN_CREATE) >= 0);
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(kExport, {"steps", "all", "--format", "png", "--output", out});
    QVERIFY(process.waitForStarted());
    const pid_t pid = pid_t(process.processId());
    // Reads the state letter from /proc/PID/stat: the field after the ")" that closes the command
    // name, found with lastIndexOf because the name may itself hold ")"; "T" means stopped.
    auto stopped = [pid] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) return true;  // gone
        const QByteArray line = stat.readAll();
        return line.mid(line.lastIndexOf(')') + 2, 1) == "T";
    };
    QString caught;
    QElapsedTimer clock;
    clock.start();
    // The loop ends once a file is caught, the exporter stops running, or two minutes pass.
    while (caught.isEmpty() && process.state() == QProcess::Running && !clock.hasExpired(120000)) {
        alignas(inotify_event) char buffer[4096];
        const ssize_t n = ::read(watch, buffer, sizeof buffer);
        // With no event yet, the loop waits 1 ms on the process, which also updates its state for
        // the loop condition.
        if (n <= 0) {
            process.waitForFinished(1);
            continue;
        }
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // Each record is a header followed by len bytes of name and padding.
            at += ssize_t(sizeof(inotify_event) + event->len);
            const QString name = event->len ? QString::fromUtf8(event->name) : QString();
            // Only the first ".merlado-" creation is acted on; later events in the same buffer are
            // passed over.
            if (!caught.isEmpty() || !name.startsWith(QLatin1String(".merlado-"))) continue;
            ::kill(pid, SIGSTOP);
            while (!stopped()) QThread::usleep(50);
            // Still unfinished once stopped: the signal comes in the middle of its writing.
            if (QFileInfo::exists(QDir(out).filePath(name))) {
                // Only a file still there once the child is stopped counts. If it is already gone,
                // the child is continued and the loop waits for the next one.
                caught = name;
                ::kill(pid, signal);
            }
            ::kill(pid, SIGCONT);
        }
    }
    ::close(watch);
    // The signal is sent while the child is stopped and takes effect after SIGCONT.
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(!caught.isEmpty(), "no unfinished file was seen to interrupt");
    // CrashExit means the process was ended by the signal, not by calling exit.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    // No unfinished file may remain in the output folder.
    QCOMPARE(leftovers(out), QStringList());
    // Whatever was finished is whole.
    for (const QString &name : QDir(out).entryList(QDir::Files))
        QVERIFY2(isPng(readAll(QDir(out).filePath(name))), qPrintable(name));
}

void TestToolFaults::standardOutputByName_data()
{
    QTest::addColumn<QString>("line");  // $T the exporter, $R the renderer; output to out.png
    QTest::addColumn<QString>("said");  // on standard error
    const QString exported = QStringLiteral("Plano oblicuo y otro plano oblicuo: ");
    QTest::newRow("exporter, /dev/stdout")
        << "$T plate 11 --format png --output /dev/stdout > out.png" << exported + "/dev/stdout";
    QTest::newRow("exporter, /proc/self/fd/1")
        << "$T plate 11 --format png --output /proc/self/fd/1 > out.png" << exported + "/proc/self/fd/1";
    // The shell opens out.png as standard output, and the tool is also told to write to out.png.
    QTest::newRow("exporter, the file the shell opened")
        << "$T plate 11 --output out.png > out.png" << exported + "out.png";
    QTest::newRow("renderer, /dev/stdout") << "$R 11 /dev/stdout > out.png"
                                           << "Oblicua\nObl. al H, Obl. al V\n";
}

// However standard output is named, what is written there is the file alone, and the tool's
// words go to standard error.
void TestToolFaults::standardOutputByName()
{
    QFETCH(QString, line);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(plates::kPaletteFile, dir.filePath("pruebas.pal")));
    Child child = shell(line, dir.path());
    child.environment = {"T=" + kExport, "R=" + kRender};
    const Run r = run(child);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QByteArray png = readAll(dir.filePath("out.png"));
    QVERIFY(png.startsWith("\x89PNG"));
    // The file must end with these eight bytes, so no text follows the image.
    QVERIFY2(png.endsWith(QByteArray::fromHex("49454e44ae426082")), png.right(40).constData());
    // The tool's words must still reach standard error, each naming the output as it was given.
    QVERIFY2(QString::fromUtf8(r.err).contains(said), r.err.constData());
}

// A reader that closes the pipe early ends the exporter quietly; a full device does not.
void TestToolFaults::closedPipe()
{
    // ${PIPESTATUS[0]} is the exporter's own status, not head's. That array exists in bash, which
    // is why the program is set to bash on the next line.
    Child child = shell(QStringLiteral("\"$T\" model all | head -c 10 > /dev/null; exit ${PIPESTATUS[0]}"),
                        m_dir.path());
    child.program = QStringLiteral("/bin/bash");
    child.environment = {"T=" + kExport};
    const Run r = run(child);
    QCOMPARE(r.exitCode, 1);
    // The exporter must give exit status 1 with nothing at all on standard error.
    QVERIFY2(r.err.isEmpty(), r.err.constData());
}

void TestToolFaults::noRuntimeFolder_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("renderer") << kRender << QStringList{"11", "r.png"};
    QTest::newRow("exporter") << kExport << QStringList{"plate", "11", "--output", "r.pdf"};
    QTest::newRow("exporter, model") << kExport << QStringList{"model", "11", "--output", "r.json"};
}

// The tools need no runtime folder, and say nothing of its absence.
void TestToolFaults::noRuntimeFolder()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(plates::kPaletteFile, dir.filePath("pruebas.pal")));
    Child child{program, args, dir.path()};
    // A bare name removes XDG_RUNTIME_DIR from the child's environment.
    child.environment = {QStringLiteral("XDG_RUNTIME_DIR")};
    const Run r = run(child);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // Standard error must be completely empty, not just free of warnings.
    QVERIFY2(r.err.isEmpty(), r.err.constData());
}

void TestToolFaults::rendererExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("exitCode");
    // ".png.jpg" is refused, and ".PNG" and a name with no extension are accepted.
    QTest::newRow(".svg") << "a.svg" << 2;
    QTest::newRow(".PDF") << "a.PDF" << 2;
    QTest::newRow(".png.jpg") << "a.png.jpg" << 2;
    QTest::newRow(".PNG") << "a.PNG" << 0;
    QTest::newRow("no extension") << "lamina" << 0;
}

// The renderer writes PNG only: a name made for another format is refused before anything is
// written.
void TestToolFaults::rendererExtension()
{
    QFETCH(QString, name);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(plates::kPaletteFile, dir.filePath("pruebas.pal")));
    const Run r = run(Child(kRender, {"11", name}, dir.path()));
    QCOMPARE(r.exitCode, exitCode);
    // The output must exist exactly when the run succeeded, so a refused name leaves nothing
    // behind.
    QCOMPARE(QFileInfo::exists(dir.filePath(name)), exitCode == 0);
    if (exitCode == 2)
        QVERIFY2(QString::fromUtf8(r.err).contains(QStringLiteral("«%1» tiene la extensión").arg(name)),
                 r.err.constData());
    else
        QVERIFY(isPng(readAll(dir.filePath(name))));
}

void TestToolFaults::badPlateFiles_data()
{
    QTest::addColumn<QString>("kind");        // "file", "folder" or "fifo"
    QTest::addColumn<QByteArray>("content");  // a file's
    QTest::addColumn<QStringList>("args");    // %1: the plate file, ejercicio.merlado
    QTest::addColumn<QString>("says");        // after "ejercicio.merlado: "
    // This is a valid second plane, Q, added to the rows that test plane P.
    const QByteArray Q = R"("Q": { "tipo": "horizontal", "cota": 80 })";
    QTest::newRow("not JSON")
        << "file" << QByteArray(R"({ "merlado": 1, "P": )") << QStringList{"plate", "%1"}
        << "no es JSON válido: un objeto sin cerrar, cerca de la línea 1, columna 22";
    QTest::newRow("another version") << "file"
                                     << R"({ "merlado": 2, "P": { "tipo": "horizontal", "cota": 20 }, )" + Q +
                                            "}"
                                     << QStringList{"steps", "%1"}
                                     << "es de la versión 2 del formato de láminas, y este programa lee la 1";
    QTest::newRow("a plane without its kind")
        << "file"
        << R"({ "merlado": 1, "P": { "cota": 20 }, )" + Q + "}"
        << QStringList{"model", "%1", "--output", "m.json"} << "falta el «tipo» del plano P";
    QTest::newRow("an oblique plane with a right angle")
        << "file"
        << R"({ "merlado": 1, "P": { "tipo": "oblicuo", "x0": 60, "angulo_vertical": 90,
               "angulo_horizontal": 35 }, )" +
               Q + "}"
        << QStringList{"plate", "%1", "--format", "svg"}
        << "el ángulo de la traza vertical de P es de 90 grados: P sería un plano proyectante horizontal, "
           "no oblicuo";
    QTest::newRow("a value out of range")
        << "file"
        << R"({ "merlado": 1, "P": { "tipo": "frontal", "alejamiento": 5000 }, )" + Q + "}"
        << QStringList{"steps", "%1", "--format", "png", "--output", "pasos"}
        << "el alejamiento de P está fuera del intervalo de -2000 a 2000";
    QTest::newRow("a folder") << "folder" << QByteArray() << QStringList{"plate", "%1", "--output", "l.png"}
                              << "es una carpeta, no un fichero";
    // A FIFO with no writer would hold an open or a read for good.
    QTest::newRow("a FIFO") << "fifo" << QByteArray() << QStringList{"steps", "%1"}
                            << "es una tubería (FIFO), no un fichero";
    // The content is 1048577 spaces, one byte over 1 MiB.
    QTest::newRow("over 1 MiB") << "file" << QByteArray((1 << 20) + 1, ' ') << QStringList{"model", "%1"}
                                << "ocupa más de 1 MiB, y una lámina ocupa mucho menos";
    // "none" creates nothing under the plate file's name.
    QTest::newRow("missing") << "none" << QByteArray() << QStringList{"plate", "%1", "--format", "pdf"}
                             << "no existe";
}

// A plate file that is no plate: exit 2, the reader's message naming the file, and nothing
// written, not even a folder for step pictures.
void TestToolFaults::badPlateFiles()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    QTemporaryDir dir;
    // The palette is copied from m_dir into this row's own folder.
    QVERIFY(QFile::copy(m_dir.filePath(plates::kPaletteFile), dir.filePath(plates::kPaletteFile)));
    const QString name = QStringLiteral("ejercicio.merlado"), path = dir.filePath(name);
    if (kind == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path), 0644), 0);
    }
    // Every kind of entry is listed, hidden ones included, so a new folder or an unfinished file
    // would show.
    const auto entries = [&] {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList before = entries();
    // Each "%1" becomes the plate file's name, so {"plate", "%1"} becomes {"plate",
    // "ejercicio.merlado"}.
    for (QString &arg : args) arg.replace(QLatin1String("%1"), name);
    Child child{kExport, args, dir.path()};
    // A tool that held the FIFO open would hit this 20 s deadline and report -1 instead of 2.
    child.deadline = 20000;
    const Run r = run(child);
    QCOMPARE(r.exitCode, 2);
    // The message must be the tool's name, the plate file's name and the reader's text, ending
    // with a newline.
    QVERIFY2(QString::fromUtf8(r.err).contains(QStringLiteral("merlado-export: %1: %2\n").arg(name, says)),
             r.err.constData());
    QVERIFY(r.out.isEmpty());
    // The folder must hold the same entries as before the run.
    QCOMPARE(entries(), before);
}

QTEST_MAIN(TestToolFaults)
#include "tst_toolfaults.moc"
