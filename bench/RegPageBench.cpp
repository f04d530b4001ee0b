// Building a settings page from form text, the change bookkeeping of a large page and a stage change
// that notifies a combo box's clients.

#include "Classes.h"
#include "TStrings.h"
#include "uDataTypes.h"
#include "uRegCombo.h"
#include "uRegCommon.h"
#include "uRegControls.h"
#include "uRegCtlManager.h"
#include "uRegCtlTypes.h"
#include "uRegForm.h"
#include "uRegLabel.h"

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

// The device window: the design owner whose request hook hands out the page text.
class TBenchPageHost : public TComponent, public IDevIDAware
{
    Q_OBJECT
    Q_INTERFACES(IDevIDAware)
public:
    TBenchPageHost() : TComponent(nullptr)
    {
        SetDesignOwner(this);
        SetDefEditIntfEvent([this](TObject* Instance, int Code) {
            auto* rec = RequestRecOf<TStringObjRec>(Instance);
            auto* list = rec ? dynamic_cast<TStrings*>(rec->Obj) : nullptr;
            if (Code == 303 && list)
                for (const QString& line : Page)
                    list->Add(line);
        });
    }
    ~TBenchPageHost() override
    {
        SetDefEditIntfEvent({});
        RemoveDesignOwner(this);
        SetDesignOwner(nullptr);
    }
    int GetDevID() override { return 0x00090008; }

    QStringList Page;
};

namespace {

// Check boxes, four-byte edits and two-byte numbers in turn, each in its own 8 bytes.
QStringList PageText(int Controls)
{
    QStringList lines{"object DesignFrame: TDesignFrame", "  Width = 800", "  Height = 600"};
    for (int i = 0; i < Controls; ++i) {
        const char* cls = i % 3 == 0 ? "TRegCheck" : i % 3 == 1 ? "TRegEdit" : "TRegNumber";
        lines << QStringLiteral("  object c%1: %2").arg(i).arg(QLatin1String(cls))
              << QStringLiteral("    Top = %1").arg(i * 24)
              << QStringLiteral("    LinkID = '$%1'").arg(0x1000 + i, 8, 16, QLatin1Char('0'))
              << QStringLiteral("    Template = 'MapSetingsB_UST\\V%1'").arg(i)
              << QStringLiteral("    DataOffset = %1").arg(i * 8);
        if (i % 3 == 0)
            lines << QStringLiteral("    BitIndex = %1").arg(i % 8);
        else
            lines << QStringLiteral("    DataSize = %1").arg(i % 3 == 1 ? 4 : 2);
        lines << QStringLiteral("  end");
    }
    lines << QStringLiteral("end");
    return lines;
}

TDataSizeRec Source(std::vector<std::uint8_t>& Buf)
{
    TDataSizeRec rec;
    rec.FName = QStringLiteral("MapSetingsB_UST");
    rec.FData = Buf.data();
    rec.FSize = int(Buf.size());
    return rec;
}

void BM_BuildPageFromText(benchmark::State& state)
{
    RegisterControls();
    RegisterClass<TRegForm>();
    const int controls = int(state.range(0));
    TBenchPageHost host;
    host.Page = PageText(controls);
    std::vector<std::uint8_t> buf(std::size_t(controls) * 8, 0);
    TCompListHolder holder(nullptr, nullptr);
    for (auto _ : state) {
        auto parent = std::make_unique<TWinControl>();
        TRegForm* page = CreateRegFormFast(parent.get(), QStringLiteral("FormKey=Bench"), QString(), &holder,
                                           Source(buf), {});
        benchmark::DoNotOptimize(page);
        state.PauseTiming();
        parent.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(host.Page.size());
    state.SetComplexityN(controls);
}
BENCHMARK(BM_BuildPageFromText)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ChangeAllAndSave(benchmark::State& state)
{
    RegisterControls();
    RegisterClass<TRegForm>();
    const int controls = int(state.range(0));
    TBenchPageHost host;
    host.Page = PageText(controls);
    std::vector<std::uint8_t> buf(std::size_t(controls) * 8, 0);
    TCompListHolder holder(nullptr, nullptr);
    TWinControl parent;
    TRegForm* page =
        CreateRegFormFast(&parent, QStringLiteral("FormKey=Bench"), QString(), &holder, Source(buf), {});
    TRegCtlManager* mgr = page->CtlManager();
    for (auto _ : state) {
        mgr->ChangeAllControls();
        mgr->SaveChangedData();
    }
    state.SetComplexityN(controls);
}
BENCHMARK(BM_ChangeAllAndSave)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A stage change on a page of 100 combo boxes with three labels each: the chosen combo box notifies
// its labels.
void BM_ComboChange(benchmark::State& state)
{
    std::vector<std::uint8_t> buf(100, 0);
    TRegForm page;
    page.InitCtlManager(Source(buf));
    QList<TRegCombo*> combos;
    for (int i = 0; i < 100; ++i) {
        auto* c = new TRegCombo(&page);
        c->SetParent(&page);
        c->SetTemplate(QStringLiteral("MapSetingsB_UST\\V"));
        c->SetDataOffset(i);
        c->SetDataSize(1);
        for (int v = 0; v < 4; ++v)
            c->Items()->AddIntObject(QString::number(v), v);
        c->SetItemIndex(0);
        for (int k = 0; k < 3; ++k) {
            auto* l = new TRegLabel(&page);
            l->SetParent(&page);
            l->SetDataSenderID(c->LinkID());
            for (int v = 0; v < 4; ++v)
                l->Items()->Add(QString::number(v));
        }
        combos.append(c);
    }
    page.CollectRegControls();
    int index = 0;
    for (auto _ : state) {
        index = (index + 1) % 4;
        combos[50]->ComboBox()->setCurrentIndex(index);
    }
}
BENCHMARK(BM_ComboChange);

} // namespace

#include "RegPageBench.moc"
