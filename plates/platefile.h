// Plate files (.merlado): a title and two planes as a small JSON object anyone can write,
//   { "merlado": 1, "titulo": "Ejercicio 3",
//     "P": { "tipo": "oblicuo", "x0": 60, "angulo_vertical": 50, "angulo_horizontal": 35 },
//     "Q": { "tipo": "horizontal", "cota": 80 } }
// read into checked planes, or refused with a message that names the file and what is wrong;
// and written back from the planes' values as they were given.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "plates/space.h"

namespace plates {

// The version of the format that this program reads and writes.
inline constexpr int kPlateFileVersion = 1;
// A plate is a few hundred bytes; anything larger than this is not one.
inline constexpr qsizetype kPlateFileLimit = 1 << 20;

struct PlateFile {
    QString title;  // empty when the file gives none
    SpacePlane P, Q;
};

struct PlateFileRead {
    std::optional<PlateFile> plate;
    QString error;  // "<file>: what is wrong", in the language set at the time; empty on success
};

// Reads the file at `path` without ever waiting: anything that is not a regular file (a FIFO,
// a socket, a device, a folder) is refused before a byte is read.
PlateFileRead ReadPlateFile(const QString &path);
// Reads a plate from its bytes; `fileName` names it in the messages.
PlateFileRead ReadPlateBytes(const QByteArray &bytes, const QString &fileName);
// The file of a plate, each plane with its values as they were given, and its title where it
// has one.
QByteArray PlateFileBytes(const PlateFile &plate);
// One plane's object as the file writes it: its "tipo" and the values given, or its equation.
QJsonObject PlaneValuesJson(const PlaneValues &values);

}  // namespace plates
