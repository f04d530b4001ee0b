// A device page's diagram of 100 elements and 150 connections: reloaded from its blob in the storage
// table at a page activation (target under 25 ms), and the panel repainted (target under 16 ms).
#include "Forms.h"
#include "QBPanel.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "uDMDiagActions.h"
#include "uDiagContr.h"
#include "uDiagObj.h"

#include <QApplication>
#include <QBuffer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace DiagEdit::DiagPageBench_impl {

// 100 blocks on a 10 x 10 grid, each output feeding an input further on through five segments.
QByteArray BuildDiagram()
{
    TForm form;
    auto* panel = new TQBPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 2000, 1200);
    TDiagContainer c(panel, panel->Canvas(), nullptr);
    TDiagObjectList* objects = c.ObjList();
    TDiagConnectList* cons = c.ConList();
    for (int i = 0; i < 100; ++i)
        objects->CreateObjByDiagType(i % 2 ? doOrLogic : doAndLogic,
                                     QRect(20 + (i % 10) * 190, 20 + (i / 10) * 115, 60, 100));
    for (int k = 0; k < 150; ++k) {
        const int index = cons->AddConnection(objects->Items(k % 100), 1, 20);
        cons->AddSegmentToConnection(index, 15, 2);
        cons->AddSegmentToConnection(index, 30, -2);
        cons->AddSegmentToConnection(index, 10, -2);
        cons->AddSegmentToConnection(index, 25, 2);
        TDiagObject* dst = objects->Items((k + 1) % 100);
        dst->SetSelMarkerIndex(k < 100 ? -1 : -2);
        cons->Items(index)->EndConnection(dst, false);
    }
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    c.SaveToStream(buf);
    return buf.data();
}

struct Page
{
    Page()
    {
        con.Params().Add(QStringLiteral("Database=") + dir.filePath(QStringLiteral("page.db")));
        con.Params().Add(QStringLiteral("OpenMode=CreateUTF8"));
        con.Open();
        con.ExecSQL(QStringLiteral("CREATE TABLE Storage (Section TEXT, \"Key\" TEXT, BinData_Ru BLOB)"));
        con.ExecSQL(QStringLiteral("INSERT INTO Storage VALUES ('frmMain.frmConfig.pnlDiag', 'DiagramChart', ?)"),
                    {BuildDiagram()});
        storage.SetConnection(&con);
        storage.SetTableName(QStringLiteral("Storage"));
        storage.Open();
        form.SetBounds(0, 0, 2100, 1300);
        panel = new TQBPanel(&form);
        panel->SetParent(&form);
        panel->SetName(QStringLiteral("pnlDiag"));
        panel->SetBounds(0, 0, 2000, 1200);
        form.Show();
        CreateDiagActionsList(nullptr, &storage, QStringLiteral("frmBench"), QStringLiteral("Ru"));
    }
    ~Page() { FreeDiagActionsList(); }

    TdmDiagActions* Load() { return CreateAndLoadDiagActions(QStringLiteral("pnlDiag"), panel, panel->Canvas(), false); }

    QTemporaryDir dir;
    TFDConnection con;
    TFDTable storage;
    TForm form;
    TQBPanel* panel = nullptr;
};

void BM_ReloadPageDiagram(benchmark::State& state)
{
    Page page;
    for (auto _ : state) {
        TdmDiagActions* module = page.Load();
        if (!module || module->DiagContr()->ConList()->Count() != 150) state.SkipWithError("not loaded");
    }
}

void BM_RepaintPage(benchmark::State& state)
{
    Page page;
    page.Load();
    for (auto _ : state) {
        page.panel->repaint();
        QApplication::processEvents();
    }
}

} // namespace DiagEdit::DiagPageBench_impl

BENCHMARK(DiagEdit::DiagPageBench_impl::BM_ReloadPageDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(DiagEdit::DiagPageBench_impl::BM_RepaintPage)->Unit(benchmark::kMillisecond);
