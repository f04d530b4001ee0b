// The trip-time curve of characteristic 2 (normal inverse) for a current setting of 500 A, computed as
// the chart dialog walks it: I in steps of 0.1 A up to ten times the setting, about 45 000 evaluations
// through ComputeValue on the shipped model database. The points are collected into one list, as the
// series receives them in one replace. Target: under 100 ms per curve; nothing compiled per point.
// BM_ChartDialogCurve times the dialog's own build of that curve: the walk, the series' one replace and
// the points' colours.
#include "TExpressionParser.h"
#include "TFDConnection.h"
#include "uKV61_E5P_CharExpr.h"
#include "uKV61_E5P_ChartView.h"
#include "uKV61_E5P_DevInfo.h"
#include "udmKV61_E5P_Config.h"

#include <QLineSeries>
#include <QList>
#include <QPointF>
#include <benchmark/benchmark.h>

namespace {

// A device object whose model database is the built one, without a register map.
class TBenchInfo : public TKV61_E5P_Info
{
public:
    TBenchInfo()
    {
        fCon.Params().Add(QStringLiteral("Database=" VORNA_E5P_MODEL_DB));
        fCon.Open();
    }
    TFDConnection* GetDevDBCon() override { return &fCon; }

private:
    TFDConnection fCon;
};

QList<QPointF> Curve(TKV61_E5P_CharExpr& Expr, double IMTZ)
{
    QList<QPointF> points;
    points.reserve(50000);
    for (int b = 4;; ++b) {
        const double i = b * 0.1;
        const double x = i / IMTZ;
        if (x > 1) points.append(QPointF(x, Expr.ComputeValue(x, true)));
        if (x > 10) break;
    }
    return points;
}

void BM_CharacteristicCurve(benchmark::State& State)
{
    TBenchInfo info;
    TdmKV61_E5P_Config module;
    module.Init(&info);
    TKV61_E5P_CharExpr expr(&module, QStringLiteral("Char"), QStringLiteral("Ru"));
    if (expr.PrepareAndAcceptVars(1, 400, 500) < 0 || !expr.PrepareEquations(2)) {
        State.SkipWithError("characteristic 2 not prepared");
        return;
    }
    qsizetype count = 0;
    for (auto _ : State) {
        const QList<QPointF> points = Curve(expr, 500);
        count = points.size();
        benchmark::DoNotOptimize(points.constData());
    }
    State.counters["points"] = double(count);
}
BENCHMARK(BM_CharacteristicCurve)->Unit(benchmark::kMillisecond);

void BM_ChartDialogCurve(benchmark::State& State)
{
    TBenchInfo info;
    TdmKV61_E5P_Config module;
    module.Init(&info);
    TfrmKV61_E5P_ChartView dialog(nullptr, QStringLiteral("KV61-E5P"), 2, 500, 1, 400, QString(),
                                  QStringLiteral("Ru"), &module);
    if (!dialog.IsReady()) {
        State.SkipWithError("characteristic 2 not prepared");
        return;
    }
    for (auto _ : State)
        dialog.BuildChart();
    State.counters["points"] = double(dialog.Series->count());
}
BENCHMARK(BM_ChartDialogCurve)->Unit(benchmark::kMillisecond);

} // namespace
