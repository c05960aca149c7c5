// Drawing a state as the window does it after a click: the background picture, then the plate
// of a pair code, into the paint box's image; beside it the floor, the bare picture copied into
// the image, which is also all that a repaint of the window does.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "delgraph/context.h"
#include "delgraph/paintercanvas.h"
#include "plates/catalogue.h"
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
