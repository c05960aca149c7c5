// What merlado-render and merlado-export share around their drawing: arguments read as the
// bytes the user typed, output files written without losing or replacing what is not theirs,
// the system's reasons for failures, the thread probe and the check for the faces.
#pragma once

#include <QByteArray>
#include <QCommandLineParser>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace toolio {

// Every program name and message starts with the tool's name.
void SetProgramName(const char *name);
QByteArray ProgramName();

// The tool's first steps, before any Qt application object exists: the locale for the system's
// messages, SIGPIPE and SIGXFSZ ignored so that a closed pipe or a file size limit turn into
// write errors the tool reports, the ending signals blocked (BlockEndingSignals), and the
// thread probe.
void StartTool(const char *name);

// Starts and joins one thread. A process that cannot make one would hang later, in Qt's own
// threads; instead it says "no se puede crear un hilo: <reason>" and exits 1.
void RequireThreads();

// Starts the threads of Qt's global pool at once and keeps them for the life of the process.
// Qt's raster painter splits large fills over that pool and waits for every piece; a thread it
// asks for later and cannot have would leave it waiting for good. Returns how many threads
// the pool has working (0: none could be made). When fewer than the pool's maximum could be
// made, the pool counts the missing ones as busy for good, so it never asks for them again,
// and its waitForDone() never returns: such a process ends with _exit.
int StartPoolThreads();

// A watchdog for the start of the window: when the alarm goes off before Disarm, `message`
// (the last one set, in the user's language) goes to standard error and the process ends with
// status 1. The message is prepared beforehand, since the alarm may come in the middle of
// anything, Qt's own set-up included.
void ArmStartWatchdog(unsigned seconds, const QString &message);
void SetStartWatchdogMessage(const QString &message);
void DisarmStartWatchdog();

// Runs the tool's drawing and writing on a thread of Qt's global pool and returns its result.
// Qt's raster painter and image converter split large jobs over that pool and wait for every
// piece, for good when a piece's thread could not be made; on one of the pool's own threads they
// do the whole job themselves. Exits 1 when that one thread cannot be had.
int RunOnPoolThread(const std::function<int()> &work);

// Arguments decoded without loss: valid UTF-8 as itself, any other byte b as U+DC00 + b.
// EncodeArgument gives the very bytes back, so a file name that is not UTF-8 still names the
// user's file.
QString DecodeArgument(const QByteArray &bytes);
QByteArray EncodeArgument(const QString &text);
QStringList Arguments(int argc, char *argv[]);

// The system's description of an error number, in the user's language where it has one.
QString SystemError(int errnum);

// Text for standard output or standard error, file names given back as their bytes. Print
// returns false when the text could not be written whole.
bool Print(const QString &text);
void PrintError(const QString &text);
// Flushes standard output; false when a write failed, with the reason on standard error unless
// the reader closed the pipe.
bool FinishOutput();
// Prints `text` and finishes the output: the exit code of a tool whose last word it is, 0 when
// all of it was written and 1 when not.
int PrintLast(const QString &text);

// The parser's failure or a repeated option as a message in the tool's language; empty when all
// is well.
QString ParseProblem(const QCommandLineParser &parser, bool parsed, const QStringList &args);

// `path` made absolute against the folder the user is in. Fails, with the reason, when that
// folder is gone and the path is relative.
bool AbsolutePath(const QByteArray &path, QByteArray *absolute, QString *error);

// "-" names standard output.
bool IsStandardOutput(const QByteArray &path);
// "-", or a name of the very file standard output is (/dev/stdout, /proc/self/fd/1, the file
// the shell redirected it to): what is written there is no place for messages.
bool IsStandardOutputFile(const QByteArray &path);

// Writes `bytes` to what `path` names:
// - nothing yet, or a regular file with one link: a new file put in its place at once, with the
//   old file's owner, group and mode where the system allows; the old file stays whole until
//   the new one is complete;
// - a regular file with several links: refused, as replacing it would split its names;
// - a FIFO, a socket, a terminal, the null device or standard output: written as a stream,
//   never created or replaced;
// - anything else: refused.
// On failure, false and the reason in `error`.
bool WriteOutput(const QByteArray &path, const QByteArray &bytes, QString *error);

// What the window may put a new file in place of: nothing yet, or a regular file with one link
// that the user may write. Anything else (a folder, a FIFO, a socket, a device, a file with
// several links, a dangling link) is refused, with the reason (not naming the file) in `reason`.
enum class Replaceable { Nothing, File, Refused };
Replaceable CheckReplaceable(const QByteArray &path, QString *reason);
// Writes `bytes` as a new file in place of what `path` names, when CheckReplaceable allows it:
// the old file stays whole until the new one is complete, keeps its owner, group and mode, and
// nothing that could block (a FIFO, a device) is ever opened. On failure, false and the reason
// alone in `reason`.
bool ReplaceFile(const QByteArray &path, const QByteArray &bytes, QString *reason);

// SIGINT, SIGTERM and SIGHUP take the unfinished file being written away with them, and then
// end the process as they would have. Those the process was started ignoring stay ignored.
// BlockEndingSignals comes first in main, before any thread is made: from then on the signals
// wait until taken where the file being written is known for certain, in the window's event
// loop once WatchEndingSignals is called, and in a tool's main thread while RunOnPoolThread
// runs its work (the reasoning is beside replaceFile's lock, in toolio.cpp).
void BlockEndingSignals();
void WatchEndingSignals(QObject *parent);

// Makes a folder and its parents; false with the reason if it cannot be had.
bool MakeFolder(const QByteArray &path, QString *error);

// The classic face names the plates are drawn in, and those the window's own texts add.
QStringList PlateFaces();
QStringList WindowFaces();
// The faces standing in for `classic` names that the font database does not hold.
QStringList MissingFaces(const QStringList &classic = PlateFaces());
// What the window tells a user whose system lacks some of its faces: which, and which
// packages bring them.
QString MissingFacesNotice(const QStringList &missing);

}  // namespace toolio
