// What merlado-render and merlado-export share around their drawing: arguments read as the
// bytes the user typed, output files written without losing or replacing what is not theirs,
// the system's reasons for failures, the thread probe and the check for the faces.
#pragma once

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <functional>

namespace toolio {

// Every program name and message starts with the tool's name.
void SetProgramName(const char *name);

// The tool's first steps, before any Qt application object exists: the locale for the system's
// messages, SIGPIPE and SIGXFSZ ignored so that a closed pipe or a file size limit turn into
// write errors the tool reports, and the thread probe.
void StartTool(const char *name);

// Starts and joins one thread. A process that cannot make one would hang later, in Qt's own
// threads; instead it says "no se puede crear un hilo: <reason>" and exits 1.
void RequireThreads();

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
// Flushes standard output; false (with the reason on standard error) when a write failed.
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

// Makes a folder and its parents; false with the reason if it cannot be had.
bool MakeFolder(const QByteArray &path, QString *error);

// The faces the plates are drawn in that the font database does not hold.
QStringList MissingFaces();

}  // namespace toolio
