// A diagram of 100 elements and 150 connections of 6 points: checked and loaded from its bytes into the
// lists on a panel (target under 10 ms), and the segment under a click found (target under 50 us).
#include "ExtCtrls.h"
#include "Forms.h"
#include "uDiagObj.h"

#include <QBuffer>
#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

namespace DiagEdit::DiagStreamBench_impl {

struct Diagram
{
    Diagram()
    {
        form.SetBounds(0, 0, 2100, 1300);
        panel = new TPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(0, 0, 2000, 1200);
        objects = std::make_unique<TDiagObjectList>(panel);
        image.fill(Qt::white);
        cons = std::make_unique<TDiagConnectList>(&image);
    }

    // 100 AND and OR blocks on a grid of 10 x 10, each output feeding one or two inputs further on.
    QByteArray Build()
    {
        for (int i = 0; i < 100; ++i)
            objects->CreateObjByDiagType(i % 2 ? doOrLogic : doAndLogic,
                                         QRect(20 + (i % 10) * 190, 20 + (i / 10) * 115, 60, 100));
        for (int c = 0; c < 150; ++c) {
            TDiagObject* src = objects->Items(c % 100);
            const int index = cons->AddConnection(src, 1, 20);
            cons->AddSegmentToConnection(index, 15, 2);
            cons->AddSegmentToConnection(index, 30, -2);
            cons->AddSegmentToConnection(index, 10, -2);
            cons->AddSegmentToConnection(index, 25, 2);
            TDiagObject* dst = objects->Items((c + 1) % 100);
            dst->SetSelMarkerIndex(c < 100 ? -1 : -2);
            cons->Items(index)->EndConnection(dst, false);
        }
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        SaveDiagramToStream(buf, {objects.get(), cons.get(), nullptr}, 0, 0);
        return buf.data();
    }

    TForm form;
    TPanel* panel = nullptr;
    std::unique_ptr<TDiagObjectList> objects;
    QImage image{2000, 1200, QImage::Format_RGB32};
    std::unique_ptr<TDiagConnectList> cons;
};

void BM_CheckAndLoadDiagram(benchmark::State& state)
{
    Diagram d;
    const QByteArray bytes = d.Build();
    for (auto _ : state) {
        QBuffer buf;
        buf.setData(bytes);
        buf.open(QIODevice::ReadOnly);
        std::uint32_t seg = 0, key = 0;
        const auto result = LoadDiagramFromStream(
            buf, {d.objects.get(), d.cons.get(), nullptr}, nullptr,
            [&](TDiagConnection* c) { c->BindEnds(*d.objects); }, seg, key);
        if (result != TDiagramLoadResult::Loaded || d.cons->Count() != 150) state.SkipWithError("not loaded");
    }
}

void BM_FindBestSegment(benchmark::State& state)
{
    Diagram d;
    d.Build();
    int x = 0;
    for (auto _ : state) {
        x = (x + 37) % 2000;
        benchmark::DoNotOptimize(d.cons->FindBestSegment(QPoint(x, 600), nullptr, true, 0));
    }
}

} // namespace DiagEdit::DiagStreamBench_impl

BENCHMARK(DiagEdit::DiagStreamBench_impl::BM_CheckAndLoadDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(DiagEdit::DiagStreamBench_impl::BM_FindBestSegment)->Unit(benchmark::kMicrosecond);
