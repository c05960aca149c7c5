// Where the palette file is looked for, and what went wrong with it in words: apart from the
// drawing, which reads the file the search found.
#pragma once

#include <QString>
#include <QStringList>

#include "delgraph/delgraph.h"

namespace plates {

inline const QString kPaletteFile = QStringLiteral("pruebas.pal");

// The places the palette file is looked for, in order: the current folder (as a relative
// name, so that a folder deleted under the program still reads as "not here"), the user's
// configuration folder, then share/merlado beside the folder of the executable, which is where
// an installation and the build tree both keep it.
QStringList PaletteCandidates();

// The outcome of looking for the palette file.
struct PaletteSearch {
    QString file;       // the first candidate that exists; empty when none does
    QStringList tried;  // every candidate looked at, as absolute paths where they can be had
};
// The first of `candidates` that exists. Only an absent file passes the search on to the
// next: one that is there but cannot be read is still the palette, and its error is reported.
PaletteSearch FindPaletteFile(const QStringList &candidates = PaletteCandidates());
// What went wrong with the palette, in the language set at the time, for the window's box and
// the tools' warnings: the file named (or, when none was found, every place looked in), what is
// wrong in words, what the program does about it, and the drawing layer's own message at the end.
QString PaletteProblem(const PaletteSearch &search, const delgraph::InOutError &failure);

}  // namespace plates
