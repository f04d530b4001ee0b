// A page picture's drawing of 500 elements painted onto a bitmap at zoom 1.25 (target under 20 ms).
#include "CanvasPainter.h"

#include <QImage>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// A scheme of 500 elements: rectangles, lines and circles in a 25 x 20 grid, as a breaker scheme draws.
QStringList SchemeLines()
{
    QStringList lines{QStringLiteral("<?xml version=\"1.0\"?>"),
                      QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"500\" height=\"400\" "
                                     "viewBox=\"0 0 500 400\">")};
    for (int i = 0; i < 500; ++i) {
        const int x = (i % 25) * 20, y = (i / 25) * 20;
        switch (i % 3) {
        case 0:
            lines << QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"14\" height=\"10\" fill=\"#3070c0\" "
                                    "stroke=\"#000\"/>")
                         .arg(x + 2)
                         .arg(y + 4);
            break;
        case 1:
            lines << QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"#202020\" "
                                    "stroke-width=\"2\"/>")
                         .arg(x)
                         .arg(y + 10)
                         .arg(x + 20)
                         .arg(y + 10);
            break;
        default:
            lines << QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"6\" fill=\"#e04040\"/>").arg(x + 10).arg(y + 10);
        }
    }
    lines << QStringLiteral("</svg>");
    return lines;
}

void BM_PaintDrawing(benchmark::State& State)
{
    TCanvasPainter painter;
    if (!painter.LoadFromLines(SchemeLines())) {
        State.SkipWithError("the scheme is no drawing");
        return;
    }
    painter.SetZoom(1.25);
    painter.SetBackgroundColor(Qt::lightGray);
    QImage bitmap;
    for (auto _ : State) {
        painter.PaintTo(bitmap, painter.ImageSize(), false);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}
BENCHMARK(BM_PaintDrawing)->Unit(benchmark::kMillisecond);

} // namespace
