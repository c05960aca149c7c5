// The free faces that stand in for the classic face names the program was drawn with.
#pragma once

#include <QString>

namespace delgraph {

// The installed face that a face name is drawn with.
QString FaceFor(const QString &name);
// Makes Qt's own font lookup follow FaceFor, so widgets asking for a classic face get its
// stand-in too.
void InstallFontSubstitutes();

}  // namespace delgraph
