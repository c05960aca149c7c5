// merlado-render CODE FILE.png: draws the background picture and the plate of a pair code
// into a PNG with the very pixels that the window's paint box shows. It needs no display.
// The palette file is read from the current folder, as the program reads it.
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdio>

#include "delgraph/delgraph.h"
#include "delgraph/fonts.h"
#include "delgraph/paintercanvas.h"
#include "plates/catalogue.h"
#include "plates/startup.h"

namespace {

class PrintedCaptions : public plates::CaptionLabels {
public:
    void setLineName(const QString &text) override { name = text; }
    void setLineDefinition(const QString &text) override { definition = text; }
    QString name, definition;
};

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
    QImage paintBox(plates::kPaintBoxWidth, plates::kPaintBoxHeight, QImage::Format_RGB32);
    paintBox.fill(Qt::black);
    {
        delgraph::PainterCanvas canvas(&paintBox);
        try {
            plates::StartDrawing(&canvas);
        } catch (const delgraph::InOutError &failure) {
            // The window runs on with the palette as it stands; so does the picture.
            std::fprintf(stderr, "merlado-render: %s: %s.\n", qPrintable(plates::kPaletteFile),
                         failure.what());
        }
        PrintedCaptions captions;
        plates::SetCaptionLabels(&captions);
        canvas.Draw(0, 0, plates::LoadBackgroundPicture());
        plates::DrawPlate(code);
        plates::SetCaptionLabels(nullptr);
        canvas.end();
        if (!plates::IsPairCode(code))
            std::fprintf(stderr, "merlado-render: %d is not a pair code: the picture alone\n", code);
        QTextStream(stdout) << captions.name << '\n' << captions.definition << '\n';
    }
    if (!paintBox.save(args[1], "PNG")) {
        std::fprintf(stderr, "merlado-render: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
