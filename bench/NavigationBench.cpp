/*
 * Times how long a page list takes to follow a combo box, and counts the register controls
 * reloaded on each switch. A form is built with both controls linked, then the combo box is
 * stepped through its items and its change event is raised by hand. The manager stub holds the
 * need-update flag and counts the reload requests that reach it. The flag's value before each
 * switch is the one difference between the two benchmarks.
 */
#include "Controls.h"
#include "Forms.h"
#include "TStrings.h"
#include "uRegCombo.h"
#include "uRegCtlTypes.h"
#include "uRegPglist.h"

#include <QObject>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Pages = 16;
// With 16 pages this makes 800 controls on the form.
constexpr int ControlsPerPage = 50;

// A register control as the manager sees it: loadable, nothing else.
class TBenchLoadable : public TWinControl, public ISmartLoadable
{
    Q_OBJECT
    Q_INTERFACES(IManagerAware ISmartLoadable)
public:
    using TWinControl::TWinControl;
    // The bodies are empty, so the timing holds the cost of reaching the controls and none of
    // loading them.
    void SetManager(QObject*) override {}
    void LoadWithParams(const TDataSizeRec&, bool, const TNotifyEvent&) override {}
    void LoadBySource(const TDataSizeRec&, bool) override {}
    void SetTemplateRec(const TTemplateRec&) override {}
    void ClearReadyState() override {}
    void LazyLoad() override {}
    void RefreshOutlook() override {}
    void Save() override {}
};

// Counts the reloads of register controls (option 201) and keeps the need-update flag.
class TBenchManager : public QObject, public IControlManager
{
    Q_OBJECT
    Q_INTERFACES(IControlManager)
public:
    int UpdateControl(QObject* Control, int Option, int) override
    {
        // The cast finds the interface through Q_INTERFACES in TBenchLoadable; without that
        // declaration the count would stay at zero.
        if (Option == 201 && qobject_cast<ISmartLoadable*>(Control)) ++Reloads;
        return 0;
    }
    bool GetNeedUpdate() override { return NeedUpdate; }
    void SetNeedUpdate(bool Value) override { NeedUpdate = Value; }
    void SetNeedShow(bool) override {}
    bool GetNeedShow() override { return false; }
    void SaveChangedData() override {}
    void RestoreChangedData(QObject*, int) override {}
    TControl* GetControlByTemplate(const QString&) override { return nullptr; }

    bool NeedUpdate = false;
    // Never reset, so it is a total for the whole run and is divided by the switches at the end.
    long long Reloads = 0;
};

struct TBenchPage
{
    TForm Form;
    TBenchManager Manager;
    TRegCombo* Combo;
    TRegPglist* List;

    TBenchPage()
    {
        Combo = new TRegCombo(&Form);
        Combo->SetParent(&Form);
        List = new TRegPglist(&Form);
        List->SetParent(&Form);
        List->SetManager(&Manager);
        // Item p and page p are added in the same pass, so the combo index and the page index
        // agree; the check after the run relies on this.
        for (int p = 0; p < Pages; ++p) {
            Combo->Items()->AddIntObject(QStringLiteral("Stage %1").arg(p + 1), p);
            TRegPage* page = List->AddRegPage(QStringLiteral("Stage %1").arg(p + 1));
            for (int c = 0; c < ControlsPerPage; ++c)
                (new TBenchLoadable(&Form))->SetParent(page);
        }
        Combo->SetItemIndex(0);
        List->NotifyServerOrClient(Combo, 1); // the link made while the page is built
    }

    void Switch(int Index)
    {
        // The index is set before the event is raised, so that the handlers read the new
        // selection.
        Combo->SetItemIndex(Index);
        Combo->OnChangeEvent(Combo);
    }
};

void RunSwitches(benchmark::State& state, bool pending)
{
    TBenchPage page;
    int index = 0;
    long long switches = 0;
    for (auto _ : state) {
        // Starts at 1, since item 0 is already selected, and goes from 15 back to 0; each switch
        // therefore moves to a different page.
        index = (index + 1) % Pages;
        // Set again before every switch, because the flag can be changed through SetNeedUpdate
        // during one.
        page.Manager.NeedUpdate = pending;
        page.Switch(index);
        ++switches;
    }
    // Compares only the final position, after timing, so the check adds nothing to the measured
    // switches.
    if (page.List->GetCurIndex() != index) state.SkipWithError("the page list did not follow the combo box");
    state.counters["reloads/switch"] = switches ? double(page.Manager.Reloads) / double(switches) : 0.0;
}

void BM_SwitchWithoutPendingData(benchmark::State& state)
{
    RunSwitches(state, false);
}

void BM_SwitchWithPendingData(benchmark::State& state)
{
    RunSwitches(state, true);
}

} // namespace

BENCHMARK(BM_SwitchWithoutPendingData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwitchWithPendingData)->Unit(benchmark::kMicrosecond);

#include "NavigationBench.moc"
