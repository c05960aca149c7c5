// Merlado: how two planes of the dihedral system meet.
#include <QApplication>

#include "app/tform1.h"
#include "delgraph/fonts.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    delgraph::InstallFontSubstitutes();
    TForm1 form;
    form.show();
    return application.exec();
}
