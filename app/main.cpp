// Merlado: how two planes of the dihedral system meet.
#include <QApplication>
#include <QList>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "app/tform1.h"
#include "delgraph/fonts.h"
#include "tools/toolio.h"

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category, text;
};
QList<HeldMessage> heldMessages;

// While the application connects to the display, Qt's messages are held back. When no display
// can be had, Qt ends with a fatal message that tells the user to reinstall; the user is told
// what is wrong instead.
void holdMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(
            "merlado: necesita una pantalla gráfica y no ha podido abrir ninguna; arráncalo en el "
            "escritorio (o revisa DISPLAY)\n",
            stderr);
        std::_Exit(1);
    }
    heldMessages.append({type, QString::fromUtf8(context.category), text});
}

}  // namespace

int main(int argc, char *argv[])
{
    std::setlocale(LC_ALL, "");
    // On X11 Qt reads the window's events on a thread of its own: without threads the window
    // would never answer.
    toolio::SetProgramName("merlado");
    toolio::RequireThreads();

    const QtMessageHandler previous = qInstallMessageHandler(holdMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage &held : std::as_const(heldMessages)) {
        const QByteArray category = held.category.toUtf8();
        previous(held.type, QMessageLogContext(nullptr, 0, nullptr, category.constData()), held.text);
    }
    heldMessages.clear();

    delgraph::InstallFontSubstitutes();
    TForm1 form;
    form.show();
    return application.exec();
}
