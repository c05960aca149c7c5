// Drawing a state as the window does it after a click: the background picture, then the plate
// of a pair code, into the paint box's image; beside it the floor, the bare picture copied into
// the image, which is also all that a repaint of the window does.
// And the same drawing with the plate computed afresh from its two planes each time, not the
// one kept, against the same floor.
// And a frame of the live 3-D view at full-screen size: the paint box without its fixed 3-D
// view, scaled into a 1920 x 1080 image, and the scene drawn over it, antialiased, for each
// plate; beside it its floor, the background picture alone scaled into the same image.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "delgraph/context.h"
#include "delgraph/paintercanvas.h"
#include "plates/catalogue.h"
#include "plates/livescene.h"
#include "plates/model.h"
#include "plates/platebuild.h"
#include "plates/startup.h"

namespace {

struct PaintBox {
    QImage image{plates::kPaintBoxWidth, plates::kPaintBoxHeight, QImage::Format_RGB32};
    delgraph::PainterCanvas canvas{&image};
    delgraph::DrawingContext dc{&canvas};
    PaintBox() { plates::StartDrawing(dc); }
};

void PictureOnly(benchmark::State &state)
{
    PaintBox box;
    for (auto _ : state) {
        box.canvas.Draw(0, 0, plates::PaintBoxPicture());
        box.canvas.end();
        benchmark::DoNotOptimize(box.image.constBits());
    }
}
BENCHMARK(PictureOnly);

void Repaint(benchmark::State &state)
{
    PaintBox box;
    const int code = int(state.range(0));
    for (auto _ : state) {
        plates::DrawPictureAndPlate(box.dc, code);
        box.canvas.end();
        benchmark::DoNotOptimize(box.image.constBits());
    }
}

void AllPlates(benchmark::internal::Benchmark *b)
{
    for (const plates::PlateEntry &e : plates::AllPlates()) b->Arg(e.code);
}
BENCHMARK(Repaint)->Apply(AllPlates);

void ComputeAndDraw(benchmark::State &state)
{
    PaintBox box;
    const int code = int(state.range(0));
    plates::TextInk ink;
    for (auto _ : state) {
        const plates::PlateModel model = *plates::BuildCataloguePlate(code, &ink);
        box.canvas.Draw(0, 0, plates::PaintBoxPicture());
        plates::RenderModel(box.dc, model);
        plates::DrawPlaneLetters(box.dc);
        box.canvas.end();
        benchmark::DoNotOptimize(box.image.constBits());
    }
}
BENCHMARK(ComputeAndDraw)->Apply(AllPlates);

const QSize kScreen(1920, 1080);

// Where the paint box goes on the screen: as large as it fits, in the middle.
QRectF screenRect()
{
    const QSizeF box(plates::kPaintBoxWidth, plates::kPaintBoxHeight);
    const QSizeF fitted = box.scaled(QSizeF(kScreen), Qt::KeepAspectRatio);
    return QRectF(QPointF((kScreen.width() - fitted.width()) / 2, (kScreen.height() - fitted.height()) / 2),
                  fitted);
}

void PictureScaled(benchmark::State &state)
{
    QImage screen(kScreen, QImage::Format_ARGB32_Premultiplied);
    const QImage picture = plates::PaintBoxPicture();
    for (auto _ : state) {
        QPainter p(&screen);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(screenRect(), picture);
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(PictureScaled)->MeasureProcessCPUTime();

void LiveFrame(benchmark::State &state)
{
    const int code = int(state.range(0));
    // The panel does not change while the view turns: the window keeps it drawn once.
    QImage panel(plates::kPaintBoxWidth, plates::kPaintBoxHeight, QImage::Format_RGB32);
    delgraph::PainterCanvas canvas(&panel);
    delgraph::DrawingContext dc(&canvas);
    plates::StartDrawing(dc);
    const plates::PlateModel model = *plates::BuildCataloguePlate(code);
    plates::DrawPictureAndPanel(dc, &model, {});
    canvas.end();
    const plates::LiveScene scene = plates::BuildLiveScene(model.P, model.Q);
    QImage screen(kScreen, QImage::Format_ARGB32_Premultiplied);
    const QRectF target = screenRect();
    double turn = 0;
    for (auto _ : state) {
        QPainter p(&screen);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, panel);
        p.translate(target.topLeft());
        p.scale(target.width() / plates::kPaintBoxWidth, target.height() / plates::kPaintBoxHeight);
        plates::DrawLiveScene(p, scene, {{turn, 10}, 0}, dc.CurrentPalette());
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
        turn = turn > 40 ? -40 : turn + 1;  // as a drag turns it
    }
}

void ModelPlates(benchmark::internal::Benchmark *b)
{
    for (const plates::PlateEntry &e : plates::AllPlates())
        b->Arg(e.code);
}
BENCHMARK(LiveFrame)->Apply(ModelPlates)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
