// merlado-render CODE FILE.png: draws the background picture and the plate of a pair code
// into a PNG with the very pixels that the window's paint box shows. It needs no display.
// The palette file is read from the current folder, as the program reads it.
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdio>

#include "delgraph/fonts.h"
#include "plates/catalogue.h"
#include "plates/startup.h"
#include "tools/plateprint.h"

namespace {

int usage()
{
    std::fputs(
        "usage: merlado-render CODE FILE.png\n"
        "  draws the plate of pair code CODE (11 to 88) over the background picture\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Drawing into an image needs no window system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    if (args.size() != 2 || args[0] == QLatin1String("--help")) return usage();
    bool isNumber = false;
    const int code = args[0].toInt(&isNumber);
    if (!isNumber) return usage();

    delgraph::InstallFontSubstitutes();
    plateprint::PlateTexts texts;
    QString paletteWarning;
    const QImage paintBox = plateprint::PlateImage(code, &texts, &paletteWarning);
    if (!paletteWarning.isEmpty())
        std::fprintf(stderr, "merlado-render: %s: %s.\n", qPrintable(plates::kPaletteFile),
                     qPrintable(paletteWarning));
    if (!plates::IsPairCode(code))
        std::fprintf(stderr, "merlado-render: %d is not a pair code: the picture alone\n", code);
    QTextStream(stdout) << texts.name << '\n' << texts.definition << '\n';
    if (!paintBox.save(args[1], "PNG")) {
        std::fprintf(stderr, "merlado-render: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
