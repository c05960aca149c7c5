// Reading and writing plate files. A key this program does not know is refused rather than passed
// over: a misspelt "cotta" would otherwise leave the plane without its cota and the message
// would blame the wrong thing.
#include "plates/platefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>

namespace plates {

namespace {

// Gives the messages below a tr() of their own, under the translation context "PlateFiles", so
// each can be translated. The struct holds nothing else.
struct PlateFiles {
    Q_DECLARE_TR_FUNCTIONS(PlateFiles)
};

// These are every key a plate or a plane may carry. unknownKey refuses anything not listed, so a
// new key must be added both here and to the list passed to unknownKey, or files that use it are
// refused.
const QLatin1String kVersionKey("merlado"), kTitleKey("titulo"), kKindKey("tipo"), kX0Key("x0"),
    kAlphaKey("angulo_vertical"), kBetaKey("angulo_horizontal"), kHeightKey("cota"), kDepthKey("alejamiento"),
    kAngleKey("angulo"), kPointKey("punto"), kEquationKey("ecuacion");

// Every message names its file first, as "lamina.json: está vacío", so the message still makes
// sense when it is shown away from the file it concerns.
QString fileError(const QString &fileName, const QString &what)
{
    return PlateFiles::tr("%1: %2").arg(fileName, what);
}

// Every failed read returns through this: no plate, and one message saying why.
PlateFileRead refused(const QString &fileName, const QString &what)
{
    return {std::nullopt, fileError(fileName, what)};
}

// What QJsonDocument found wrong, in words of our own so that the message is in one language.
QString parseProblem(QJsonParseError::ParseError error)
{
    // Only called once parsing has failed, so the NoError case falls through to an empty text that
    // is never shown.
    switch (error) {
        case QJsonParseError::UnterminatedObject:
            return PlateFiles::tr("un objeto sin cerrar");
        case QJsonParseError::MissingNameSeparator:
            return PlateFiles::tr("falta «:» tras un nombre");
        case QJsonParseError::UnterminatedArray:
            return PlateFiles::tr("una lista sin cerrar");
        case QJsonParseError::MissingValueSeparator:
            return PlateFiles::tr("falta una coma entre dos valores");
        case QJsonParseError::IllegalValue:
            return PlateFiles::tr("un valor que no es JSON");
        case QJsonParseError::TerminationByNumber:
            return PlateFiles::tr("el texto se acaba en mitad de un número");
        case QJsonParseError::IllegalNumber:
            return PlateFiles::tr("un número que no es válido o que no cabe en un número de coma flotante");
        case QJsonParseError::IllegalEscapeSequence:
            return PlateFiles::tr("una secuencia de escape que no es válida");
        case QJsonParseError::IllegalUTF8String:
            return PlateFiles::tr("texto que no es UTF-8");
        case QJsonParseError::UnterminatedString:
            return PlateFiles::tr("un texto sin cerrar");
        case QJsonParseError::MissingObject:
            return PlateFiles::tr("falta un objeto tras una coma");
        case QJsonParseError::DeepNesting:
            return PlateFiles::tr("demasiados niveles anidados");
        case QJsonParseError::DocumentTooLarge:
            return PlateFiles::tr("un documento demasiado grande");
        case QJsonParseError::GarbageAtEnd:
            return PlateFiles::tr("algo más tras el final del objeto");
        case QJsonParseError::NoError:
            break;
    }
    return {};
}

// The line and column (both from 1, the column in characters) of a byte offset.
std::pair<int, int> lineAndColumn(const QByteArray &bytes, qsizetype offset)
{
    // Clamps the offset so a parser offset past the end cannot slice beyond the bytes. Example:
    // for "{\n  x" and offset 4, the part before is "{\n  ", the line starts at 2, the column is
    // 2+1=3, and the line is 1+1=2.
    offset = qBound<qsizetype>(0, offset, bytes.size());
    const QByteArrayView before(bytes.constData(), offset);
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    // Counts the line's bytes after decoding them from UTF-8, so an accented letter moves the
    // column by one, not by its byte count.
    const int column = int(QString::fromUtf8(before.sliced(lineStart)).size()) + 1;
    return {int(before.count('\n')) + 1, column};
}

// Returns the first key, in the object's own key order, that is not among `known`; it returns an
// empty string when every key is known.
QString unknownKey(const QJsonObject &object, std::initializer_list<QLatin1String> known)
{
    for (const QString &key : object.keys())
        if (std::find(known.begin(), known.end(), key) == known.end()) return key;
    return {};
}

// A plane's object as values; an empty string on success, else what is wrong.
QString planeValues(const QJsonValue &value, const QString &name, PlaneValues *out)
{
    // The value is undefined when "P" or "Q" is absent from the top object, which is told apart
    // from a value of the wrong type.
    if (value.isUndefined()) return PlateFiles::tr("falta el plano %1").arg(name);
    if (!value.isObject())
        return PlateFiles::tr("el plano %1 debe ser un objeto con su «tipo» y sus valores").arg(name);
    const QJsonObject o = value.toObject();
    // Unknown keys are refused before the kind is looked at, so a misspelt key is reported even
    // when the kind is also wrong.
    const QString unknown = unknownKey(o, {kKindKey, kX0Key, kAlphaKey, kBetaKey, kHeightKey, kDepthKey,
                                           kAngleKey, kPointKey, kEquationKey});
    if (!unknown.isEmpty())
        return PlateFiles::tr("el plano %1 lleva «%2», que no es ningún valor de un plano")
            .arg(name, unknown);

    const QJsonValue kind = o.value(kKindKey);
    if (kind.isUndefined()) return PlateFiles::tr("falta el «tipo» del plano %1").arg(name);
    QStringList keys;
    // Builds the eight accepted kind keys only to list them in the message. KindOfKey returning
    // zero is taken as an unknown kind.
    for (int k = 1; k <= 8; ++k) keys << KindKey(k);
    if (!kind.isString() || !KindOfKey(kind.toString()))
        return PlateFiles::tr("el «tipo» del plano %1 no es ninguno de estos: %2")
            .arg(name, keys.join(QLatin1String(", ")));
    out->kind = KindOfKey(kind.toString());

    // Shared by both lambdas: once one value has failed, every later call returns at once, so the
    // message names the first bad key in the order of the calls below. An absent key leaves its
    // field as it was.
    QString error;
    const auto number = [&](QLatin1String key, std::optional<double> *to) {
        const QJsonValue v = o.value(key);
        if (v.isUndefined() || !error.isEmpty()) return;
        if (v.isDouble())
            *to = v.toDouble();
        else
            error = PlateFiles::tr("«%1» del plano %2 no es un número").arg(key, name);
    };
    // `to` points to an optional fixed-size array. The length required is that array type's size,
    // taken from a value-initialised instance.
    const auto numbers = [&](QLatin1String key, auto *to) {
        const QJsonValue v = o.value(key);
        if (v.isUndefined() || !error.isEmpty()) return;
        // A value that is not an array converts to an empty array here. The !v.isArray() test
        // below still refuses it, even when the required length is zero.
        const QJsonArray list = v.toArray();
        using Array = typename std::remove_reference_t<decltype(*to)>::value_type;
        Array values{};
        const bool numeric =
            std::all_of(list.begin(), list.end(), [](const QJsonValue &e) { return e.isDouble(); });
        // Wrong type, wrong length and any non-number entry all give the same message, which
        // states the length required.
        if (!v.isArray() || list.size() != qsizetype(values.size()) || !numeric) {
            error = PlateFiles::tr("«%1» del plano %2 debe ser una lista de %3 números")
                        .arg(key, name)
                        .arg(values.size());
            return;
        }
        for (size_t k = 0; k < values.size(); ++k) values[k] = list[qsizetype(k)].toDouble();
        *to = values;
    };
    // This call order decides which key's error is reported when several are wrong.
    number(kX0Key, &out->x0);
    number(kAlphaKey, &out->verticalAngle);
    number(kBetaKey, &out->horizontalAngle);
    number(kHeightKey, &out->height);
    number(kDepthKey, &out->depth);
    number(kAngleKey, &out->angle);
    numbers(kPointKey, &out->point);
    numbers(kEquationKey, &out->equation);
    return error;
}

// Why a file of this mode is not read.
QString notAFile(mode_t mode)
{
    // Gives a distinct message for each kind of non-regular file. Anything else that is not
    // regular gets the general message.
    if (S_ISDIR(mode)) return PlateFiles::tr("es una carpeta, no un fichero");
    if (S_ISFIFO(mode)) return PlateFiles::tr("es una tubería (FIFO), no un fichero");
    if (S_ISSOCK(mode)) return PlateFiles::tr("es un socket, no un fichero");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return PlateFiles::tr("es un dispositivo, no un fichero");
    return PlateFiles::tr("no es un fichero normal");
}

QString tooLarge()
{
    return PlateFiles::tr("ocupa más de 1 MiB, y una lámina ocupa mucho menos");
}

}  // namespace

PlateFileRead ReadPlateBytes(const QByteArray &bytes, const QString &fileName)
{
    // The size limit is checked before parsing, so an oversized input is never handed to the JSON
    // parser.
    if (bytes.size() > kPlateFileLimit) return refused(fileName, tooLarge());
    // Input that is empty or only whitespace gets its own message rather than a parse error at
    // offset 0.
    if (bytes.trimmed().isEmpty()) return refused(fileName, PlateFiles::tr("está vacío"));
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        const auto [line, column] = lineAndColumn(bytes, parse.offset);
        return refused(fileName, PlateFiles::tr("no es JSON válido: %1, cerca de la línea %2, columna %3")
                                     .arg(parseProblem(parse.error))
                                     .arg(line)
                                     .arg(column));
    }
    if (!document.isObject())
        return refused(fileName,
                       PlateFiles::tr("no es una lámina: debe ser un objeto JSON con «merlado», «P» y «Q»"));
    const QJsonObject top = document.object();

    const QJsonValue version = top.value(kVersionKey);
    if (version.isUndefined())
        return refused(fileName,
                       PlateFiles::tr("no es una lámina: le falta «merlado», la versión del formato"));
    if (!version.isDouble())
        return refused(fileName, PlateFiles::tr("«merlado» debe ser la versión del formato, un número"));
    // The version must equal kPlateFileVersion exactly, compared as a double; both older and newer
    // formats are refused, and the message names both versions.
    if (version.toDouble() != kPlateFileVersion)
        return refused(fileName,
                       PlateFiles::tr("es de la versión %1 del formato de láminas, y este programa lee la %2")
                           .arg(version.toDouble())
                           .arg(kPlateFileVersion));
    // "P" and "Q" are required below; the title is optional.
    const QString unknown = unknownKey(top, {kVersionKey, kTitleKey, QLatin1String("P"), QLatin1String("Q")});
    if (!unknown.isEmpty())
        return refused(fileName, PlateFiles::tr("lleva «%1», que no es nada de una lámina").arg(unknown));
    const QJsonValue title = top.value(kTitleKey);
    if (!title.isUndefined() && !title.isString())
        return refused(fileName, PlateFiles::tr("«titulo» debe ser un texto"));

    // P is checked before Q, each first for its shape and then by SpacePlane::fromValues; the
    // first failure is the one reported.
    std::optional<SpacePlane> planes[2];
    for (int k = 0; k < 2; ++k) {
        const QString name = k == 0 ? QStringLiteral("P") : QStringLiteral("Q");
        PlaneValues values;
        const QString error = planeValues(top.value(name), name, &values);
        if (!error.isEmpty()) return refused(fileName, error);
        PlaneCheck check = SpacePlane::fromValues(values, name);
        if (!check.plane) return refused(fileName, check.error);
        planes[k] = std::move(check.plane);
    }
    // An absent title reads back as an empty string.
    return {PlateFile{title.toString(), *planes[0], *planes[1]}, {}};
}

PlateFileRead ReadPlateFile(const QString &path)
{
    // A path with a NUL in it would be cut short when handed to open(), so it is refused as not
    // existing.
    if (path.isEmpty() || path.contains(QChar(0))) return refused(path, PlateFiles::tr("no existe"));
    const QByteArray name = QFile::encodeName(path);
    // Without blocking: a FIFO with no writer, or a terminal, would otherwise hold the open or
    // the read; the open returns at once, and fstat turns away anything but a regular file
    // before a byte is read.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all (ENXIO): say what it is rather than why it failed.
        struct stat info;
        // The stat runs only after a failed open, so a non-regular file is named for what it is
        // rather than by its errno. Otherwise the errno saved above chooses the message.
        if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            return refused(path, notAFile(info.st_mode));
        switch (error) {
            case ENOENT:
                return refused(path, PlateFiles::tr("no existe"));
            case EACCES:
            case EPERM:
                return refused(path, PlateFiles::tr("no hay permiso para leerlo"));
            case ENOTDIR:
                return refused(path, PlateFiles::tr("no existe: parte de su ruta no es una carpeta"));
            default:
                return refused(path, PlateFiles::tr("no se puede abrir: %1").arg(qt_error_string(error)));
        }
    }
    // Closes the descriptor on every return from here on.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return refused(path, PlateFiles::tr("no se puede leer: %1").arg(qt_error_string(errno)));
    if (!S_ISREG(info.st_mode)) return refused(path, notAFile(info.st_mode));
    // The size is checked before any byte is read.
    if (info.st_size > kPlateFileLimit) return refused(path, tooLarge());

    // One byte more than the limit, to tell a file that grew past it since fstat.
    QByteArray bytes(kPlateFileLimit + 1, Qt::Uninitialized);
    qsizetype got = 0;
    // Reads until the buffer is full or read() returns 0 at end of file. A read interrupted by a
    // signal (EINTR) is tried again.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refused(path, PlateFiles::tr("no se puede leer: %1").arg(qt_error_string(errno)));
        if (n == 0) break;
        got += n;
    }
    // If the file grew to the full limit plus one, ReadPlateBytes refuses it as too large.
    bytes.truncate(got);
    return ReadPlateBytes(bytes, path);
}

// Writes under the same keys the reader accepts. Absent values are left out, so reading the result
// back gives the same empty optionals.
QJsonObject PlaneValuesJson(const PlaneValues &v)
{
    QJsonObject o;
    o.insert(kKindKey, KindKey(v.kind));
    const auto put = [&](QLatin1String key, const std::optional<double> &value) {
        if (value) o.insert(key, *value);
    };
    // Each optional array is written as a JSON list of its numbers, only when present.
    const auto putList = [&](QLatin1String key, const auto &values) {
        if (!values) return;
        QJsonArray list;
        for (double e : *values) list.append(e);
        o.insert(key, list);
    };
    put(kX0Key, v.x0);
    put(kAlphaKey, v.verticalAngle);
    put(kBetaKey, v.horizontalAngle);
    put(kHeightKey, v.height);
    put(kDepthKey, v.depth);
    put(kAngleKey, v.angle);
    putList(kPointKey, v.point);
    putList(kEquationKey, v.equation);
    return o;
}

QByteArray PlateFileBytes(const PlateFile &plate)
{
    QJsonObject top;
    top.insert(kVersionKey, kPlateFileVersion);
    // An empty title is left out; reading that back yields an empty title again.
    if (!plate.title.isEmpty()) top.insert(kTitleKey, plate.title);
    top.insert(QLatin1String("P"), PlaneValuesJson(plate.P.values()));
    top.insert(QLatin1String("Q"), PlaneValuesJson(plate.Q.values()));
    // Indented output keeps the files readable and editable by hand.
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

}  // namespace plates
