// Tests that draw as the program does run in a temporary folder of their own holding the
// palette file, as the program is started in the folder of its palette.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "delgraph/fonts.h"

// Copies the palette into the folder, makes it the current folder and puts the face stand-ins
// in; false if any of it fails.
inline bool EnterPaletteFolder(const QTemporaryDir &dir)
{
    if (!dir.isValid() || !QFile::copy(QStringLiteral(MERLADO_PALETTE), dir.filePath("pruebas.pal")) ||
        !QDir::setCurrent(dir.path()))
        return false;
    delgraph::InstallFontSubstitutes();
    return true;
}
