// Closing the KV61G window without losing edits: a grid page left with changes asks whether to drop or
// save them; saving writes the page first and the window closes on the next close request. When the main
// window closes all device windows, the last one to finish saving closes the main window.

#include "KV61G/MainForm.h"

#include "ExceptionGuard.h"
#include "KV61RT/Lib/WindowState.h"

#include <QPointer>
#include <QTimer>

namespace KV61G {

namespace KV61GClose_impl {

// Closing and saving run after the handler that asked for them has returned.
constexpr int cCloseDelayMs = 10;

} // namespace KV61GClose_impl

void TKV61G_MainForm::AskForClose(int& State)
{
    GridToClose = AllowPageChange(-1, -1, this, nullptr, State);
    AllowClose = State;
}

void TKV61G_MainForm::PerformClose()
{
    int answer = 1;
    AskForClose(answer);
    if (answer == 1) {
        QPointer<TKV61G_MainForm> self(this);
        QTimer::singleShot(KV61GClose_impl::cCloseDelayMs, this, [self] {
            if (self) Guarded([&] { self->Close(); });
        });
    } else if (answer == 2) {
        PerformDelayedClose();
    }
}

void TKV61G_MainForm::PerformDelayedClose()
{
    if (fNotSaveCount == 0 || AllowClose != 2) {
        AllowClose = 1;
        return;
    }
    // The grid closes this window once its write has completed; the close request then finds the
    // window already answered (2) and lets it go.
    QPointer<TKV61G_MainForm> self(this);
    QTimer::singleShot(KV61GClose_impl::cCloseDelayMs, this, [self] {
        if (!self || !self->GridToClose) return;
        Guarded([&] {
            if (auto* grid = qobject_cast<TfrmPage_GridsWithTopBtn*>(self->GridToClose.data()))
                grid->SaveChange(true, self.data());
        });
    });
}

bool TKV61G_MainForm::IsCloseEnabled()
{
    if (fNotSaveCount != 0) return false;
    auto* grid = qobject_cast<TfrmPage_GridsWithTopBtn*>(ActiveGrid.data());
    if (!grid) return true;
    int answer = 1;
    grid->AllowFrameExit(answer, nullptr, false);
    return answer == 1;
}

void TKV61G_MainForm::FormCloseQuery(QObject*, bool& CanClose)
{
    if (AllowClose == 0) {
        PerformClose();
        CanClose = AllowClose == 1;
        return;
    }
    CanClose = true;
    if (CloseByMainForm && AllowClose == 2) KV61RT::WindowState::CountCloseAndCloseMainWindow(this);
}

} // namespace KV61G
