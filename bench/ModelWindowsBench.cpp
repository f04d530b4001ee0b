// Every model of the emulated-device list opened in turn, as a user opens it from the list of the main
// window: the program over the build tree's program folder (all its packages and databases) with a fresh
// data folder. Timed per model from the open command to the window shown with its first page filled:
// the window visible, its short timers run (a page control activates its first page from one) and every
// emulated read it posted answered (the posted events drained), on two passes of the event loop in a row. Each pass
// opens and closes every model once; after the passes the table of models (fastest and slowest pass) is
// printed with the slowest three named. Target: under 200 ms for every model.
// VORNA_BENCH_MODELS=<text>[|<text>…] opens only the models whose list row contains one of the texts (to
// profile one, or one after another).
#include "MessageBoxService.h"
#include "SerialPortList.h"
#include "uDevInfoTools.h"
#include "uKVLib.h"
#include "uKVMain.h"
#include "uKVPaths.h"
#include "uProgSettings.h"
#include "uVirtualList.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

// Runs the event loop and the posted events until Done() or Ms have passed.
bool Drain(const std::function<bool()>& Done, int Ms)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        if (Done()) return true;
        if (clock.elapsed() > Ms) return false;
    }
}

// A window that asks something modally while it opens (a password) is answered "Cancel", as a user
// who only looks would; the models that asked are named in the output.
class TModalCanceller
{
public:
    TModalCanceller()
    {
        fTimer.setInterval(20);
        QObject::connect(&fTimer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            fAsked = true;
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            else modal->close();
        });
        fTimer.start();
    }
    // Whether a modal window came since the last call.
    bool TakeAsked() { return std::exchange(fAsked, false); }

private:
    QTimer fTimer;
    bool fAsked = false;
};

// A single-shot timer of a window up to this long is part of filling its page (a page control takes its
// stored tab from one); longer ones are refreshes and pauses of their own.
constexpr int cShortTimerMs = 500;

// The model's window opened from the list and drained; its time in ms, or a negative number when no
// window came.
double OpenAndClose(TfrmMain& Main, int Row)
{
    QListWidget* list = Main.VirtualList()->List();
    QListWidgetItem* item = list->item(Row);
    list->setCurrentItem(item);
    item->setSelected(true);
    const qsizetype before = Main.DevForms().size();
    QElapsedTimer clock;
    clock.start();
    Main.VirtualList()->OpenDevForm();
    QPointer<QWidget> window = Main.DevForms().size() > before ? Main.DevForms().last() : nullptr;
    // Filled: shown, and nothing left on its way on two passes in a row. A page control activates its
    // first page from a short timer after it is built, and the page's reads follow from the posted
    // events; the second pass catches a read its handlers started from the event loop.
    int quiet = 0;
    const auto filled = [&] {
        if (!window || !window->isVisible()) return false;
        for (const QTimer* t : window->findChildren<QTimer*>())
            if (t->isActive() && t->isSingleShot() && t->interval() <= cShortTimerMs) {
                quiet = 0;
                return false;
            }
        return ++quiet >= 2;
    };
    if (!window || !Drain(filled, 30000)) return -1;
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    window->close();
    Drain([&] { return window.isNull(); }, 30000);
    return ms;
}

void BM_OpenEveryModelWindow(benchmark::State& State)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    TKVPaths::SetProgramDir(QStringLiteral(VORNA_BIN_DIR));
    SetSerialPortSource([] { return QStringList(); });
    ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    TScopedRecordingMessageBoxes boxes;
    InitMainProgram();
    TModalCanceller modals;
    const QStringList only = qEnvironmentVariable("VORNA_BENCH_MODELS").split(u'|', Qt::SkipEmptyParts);
    std::map<QString, std::vector<double>> times;
    {
        auto main = std::make_unique<TfrmMain>();
        main->resize(1280, 900);
        main->show();
        Drain([] { return true; }, 0);
        QAction* emulation = main->Action(QStringLiteral("actVirtual"));
        if (!emulation->isChecked()) emulation->trigger();
        Drain([] { return true; }, 0);
        QListWidget* list = main->VirtualList() ? main->VirtualList()->List() : nullptr;
        if (!list || list->count() == 0) {
            State.SkipWithError("the emulated-device list is empty");
        } else {
            for (auto _ : State) {
                for (int row = 0; row < list->count(); ++row) {
                    const QString name = list->item(row)->text();
                    if (!only.isEmpty() && std::none_of(only.begin(), only.end(), [&](const QString& part) {
                            return name.contains(part);
                        }))
                        continue;
                    const double ms = OpenAndClose(*main, row);
                    const QString asked = modals.TakeAsked() ? QStringLiteral(" (asked)") : QString();
                    if (ms >= 0) times[name + asked].push_back(ms);
                    else times[name + QStringLiteral(" (no window)")];
                }
            }
        }
        main.reset();
    }
    DoneMainProgram();
    TKVPaths::SetProgramDir({});
    SetSerialPortSource({});

    struct TRow
    {
        QString Name;
        double Min = 0, Max = 0;
    };
    std::vector<TRow> rows;
    for (const auto& [name, ms] : times)
        rows.push_back({name, ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()),
                        ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end())});
    std::sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) { return a.Min > b.Min; });
    std::printf("\n%-24s %10s %10s\n", "model", "fastest ms", "slowest ms");
    for (const TRow& r : rows)
        std::printf("%-24s %10.1f %10.1f\n", qPrintable(r.Name), r.Min, r.Max);
    std::printf("slowest three (by their fastest pass):");
    for (size_t i = 0; i < rows.size() && i < 3; ++i)
        std::printf(" %s %.0f ms%s", qPrintable(rows[i].Name), rows[i].Min, i + 1 < 3 ? "," : "");
    std::printf("\n\n");
    State.counters["models"] = double(rows.size());
    State.counters["slowest_ms"] = rows.empty() ? 0 : rows.front().Min;
}
BENCHMARK(BM_OpenEveryModelWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
