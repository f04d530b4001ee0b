// One drawing of the KV24-SQZ terminal diagram, variant "133" (every block), on a 1600 x 1000 image: the
// page repaints the whole diagram at every paint. Target: under 10 ms.
#include "ufrmKV24_SQZ_Wiring.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void BM_KV24WiringPaint(benchmark::State& state)
{
    TfrmKV24_SQZ_Wiring page;
    page.resize(1600, 1100);
    QImage image(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        KV24::TPainterCanvas canvas(painter);
        page.PaintWiring(canvas, Qt::white, QStringLiteral("133"), image.size());
    }
}
BENCHMARK(BM_KV24WiringPaint)->Unit(benchmark::kMillisecond);

} // namespace
