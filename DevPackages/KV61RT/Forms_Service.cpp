// The window's commands that serve the engineer and the developer: the menu items' handlers, the keys
// that reveal the service menus, the "Service" menu standing for the system-menu commands, the nested
// control walk, menu captions, tool-button properties, the default cell size and the relay's clock.

#include "KV61RT/MainForm.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "KV61RT/DateTimeEditor.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KeyState.h"
#include "Keys.h"
#include "Menus.h"
#include "uDevModBusProxyExt.h"
#include "uModBusQueue.h"
#include "uProgSettings.h"
#include "uRegControls.h"
#include "uRegCtlManager.h"
#include "uTextViewer.h"

#include <QAction>
#include <QDateTime>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QToolBar>

namespace KV61RT {

namespace Forms_Service_impl {

// The system-menu commands, as items of the window's "Service" menu.
struct TSysCommandDef
{
    int Command;
    const char* Caption;
};
const TSysCommandDef SysCommands[] = {
    {TKV61RT_MainForm::cmdShowChildCount, "Show Child Count..."},
    {TKV61RT_MainForm::cmdCollectCompCaptions, "Collect Comp. Captions..."},
    {TKV61RT_MainForm::cmdCollectCtlCaptions, "Collect Ctl. Captions..."},
    {TKV61RT_MainForm::cmdSaveMenuCaptions, "Save Menu Captions..."},
    {TKV61RT_MainForm::cmdShowToolButtonProps, "Show Tool Button Props..."},
};

} // namespace Forms_Service_impl

void TKV61RT_MainForm::WireServiceMenus()
{
    const std::pair<const char*, std::function<void()>> items[] = {
        {"mnuStartEdit", [this] { StartEditSettingsSafe(); }},
        {"mnuCompleteEdit", [this] { CompleteEditSettingsSafe(true); }},
        {"mnuCancelEdit", [this] { CancelEditEditSettings(); }},
        {"mnuSaveToDevice", [this] { SaveChangesToDevice(); }},
        {"mnuUpdateCRCValues",
         [this] {
             // With Ctrl the recomputed CRCs are written and the window closes after the completion.
             if (KeyState::HeldModifiers() & Qt::ControlModifier)
                 Update_CRC_Save_and_Exit();
             else
                 Update_Mem_CRC_Values(-1, nullptr, true);
         }},
        {"mnuSetClock", [this] { mnuSetClockValuesClick(); }},
        {"mnuCopyStage", [this] { CopyStageToStage(); }},
        {"mnuShowFailMessages", [this] { ShowFailMessages(); }},
        {"mnuSetDefaultCellSize", [this] { SetDefaultCellSize(); }},
        {"mnuShowNestedCount", [this] { ShowNestedChildCount(); }},
        {"mnuShowPageMetrics", [this] { ShowPageMetrics(); }},
        {"mnuShowEditStatus", [this] { ShowEditStatus(); }},
        {"mnuShowDeviceIdent", [this] { ShowDeviceIdent(); }},
        {"mnuShowModbusTimer", [this] { ShowMBTimerValue(); }},
    };
    for (const auto& [name, proc] : items)
        if (TMenuItem* m = fMenus.value(QString::fromLatin1(name)))
            m->SetOnClick(TNotifyEvent([proc = proc](QObject*) { Guarded(proc); }));
    SetKeyPreview(true);
    SetOnKeyUp(TKeyEvent([this](QObject*, TKeyCode& Key, TShiftState Shift) {
        Qt::KeyboardModifiers mods;
        if (Shift & ssCtrl) mods |= Qt::ControlModifier;
        if (Shift & ssShift) mods |= Qt::ShiftModifier;
        FormKeyUp(Key, mods);
    }));
    tmrNested = new QTimer(this);
    tmrNested->setObjectName(QStringLiteral("tmrNested"));
    tmrNested->setInterval(1);
    connect(tmrNested, &QTimer::timeout, this, GuardedSlot([this] { WalkNestedStep(); }));
}

// --- keys ---

void TKV61RT_MainForm::FormKeyUp(int Key, Qt::KeyboardModifiers Modifiers)
{
    const bool ctrlShift = (Modifiers & Qt::ControlModifier) && (Modifiers & Qt::ShiftModifier);
    if (ctrlShift && Key == VK_F1 + 9) {
        ShowDebugMenuItems(true);
    } else if (ctrlShift && Key == VK_F1 + 10) {
        QueryAndSaveDebugOption();
    } else if (ctrlShift && Key == VK_F1 + 11) {
        TMenuItem* com = fMenus.value(QStringLiteral("mnuComModule"));
        if (com) com->SetVisible(!com->Visible());
    } else if (Key == VK_ESCAPE) {
        fProgressActive = false;
    }
}

void TKV61RT_MainForm::ShowDebugCommands(bool Show)
{
    // Pages that offer debug commands show them with the service menus.
    for (QObject* page : {static_cast<QObject*>(fWellKnown.value(QStringLiteral("tsInfo")).data()),
                          static_cast<QObject*>(fWellKnown.value(QStringLiteral("tsMeas")).data())})
        if (page && page->metaObject()->indexOfMethod("ShowDebugCommands(bool)") >= 0)
            QMetaObject::invokeMethod(page, "ShowDebugCommands", Qt::DirectConnection, Q_ARG(bool, Show));
}

// --- the "Service" menu for the system-menu commands ---

void TKV61RT_MainForm::InsertCommands()
{
    using namespace Forms_Service_impl;
    if (fCommandsReady) return;
    fCommandsReady = true;
    auto* root = new TMenuItem(this);
    root->setObjectName(QStringLiteral("mnuSysCommands"));
    root->SetCaption(QStringLiteral("Service"));
    fMenus.insert(root->objectName(), root);
    auto* separator = new TMenuItem(this);
    separator->setObjectName(QStringLiteral("mnuSysSeparator"));
    separator->SetCaption(QStringLiteral("-"));
    separator->setProperty("Command", int(cmdSeparator));
    root->Add(separator);
    for (const TSysCommandDef& def : SysCommands) {
        auto* item = new TMenuItem(this);
        item->setObjectName(QStringLiteral("mnuSysCommand%1").arg(def.Command));
        item->SetCaption(QString::fromLatin1(def.Caption));
        item->setProperty("Command", def.Command);
        const int command = def.Command;
        item->SetOnClick(
            TNotifyEvent([this, command](QObject*) { Guarded([this, command] { WMSysCommand(command); }); }));
        root->Add(item);
        fMenus.insert(item->objectName(), item);
    }
    mmMain->addAction(root->Action());
}

bool TKV61RT_MainForm::WMSysCommand(int Command)
{
    switch (Command) {
    case cmdShowChildCount:
        ShowNestedChildCount();
        return true;
    case cmdSaveMenuCaptions:
        SaveMenuCaptions();
        return true;
    case cmdShowToolButtonProps:
        ShowToolButtonProps();
        return true;
    case cmdCollectCompCaptions:
        CollectComponentCaptions(true);
        return true;
    case cmdCollectCtlCaptions:
        CollectControlCaptions();
        return true;
    default:
        return false;
    }
}

// --- nested controls ---

void TKV61RT_MainForm::ShowNestedChildCount()
{
    // The walk runs in timer steps so the window stays responsive; Esc ends it early.
    fNestedWalk.clear();
    for (QWidget* w : findChildren<QWidget*>())
        fNestedWalk << w;
    fNestedPos = 0;
    fProgressActive = true;
    ClusterProgressEvent(-int(fNestedWalk.size()));
    tmrNested->start();
}

void TKV61RT_MainForm::WalkNestedStep()
{
    if (fProgressActive && fNestedPos < fNestedWalk.size()) {
        ++fNestedPos;
        ClusterProgressEvent(fNestedPos);
        return;
    }
    tmrNested->stop();
    fProgressActive = false;
    ResetProgress();
    const int children = int(fNestedWalk.size());
    fNestedWalk.clear();
    ShowInfoDialog(Caption(),
                   QStringLiteral("Components: %1 ; Children: %2\nCompL. Items: %3 ; RegL. Items: %4")
                       .arg(ComponentCount())
                       .arg(children)
                       .arg(fCompList->Count())
                       .arg(fCtlManager->RegListCount()));
}

// --- captions and tool buttons ---

void TKV61RT_MainForm::SaveMenuCaptions()
{
    TKV61RT_Dev_DB_Global* g = fMap ? fMap->DBGlobal() : nullptr;
    if (!g) return;
    for (TMenuItem* item : std::as_const(fMenus)) {
        const QString caption = item->Caption();
        if (item->objectName().isEmpty() || caption.isEmpty() || item->IsLine()) continue;
        g->AddCtlCaption(QStringLiteral("Caption"), item->objectName(), ProgLanguage.Ident, caption);
    }
}

QString TKV61RT_MainForm::ToolButtonPropsText() const
{
    QStringList lines;
    int index = 0;
    for (QAction* a : fToolBar->actions()) {
        if (a->property("Category").toString() != QLatin1String("ToolBar")) continue;
        lines << QString::number(index++);
        lines << QStringLiteral("\tName=") + a->objectName();
        lines << QStringLiteral("\tCaption=") + a->text();
        lines << QStringLiteral("\tEnabled=") +
                     (a->isEnabled() ? QStringLiteral("True") : QStringLiteral("False"));
    }
    return lines.join(QStringLiteral("\r\n"));
}

void TKV61RT_MainForm::ShowToolButtonProps()
{
    ViewListAsText(nullptr, ToolButtonPropsText(), QStringLiteral("Show Tool Button Props"));
}

void TKV61RT_MainForm::ShowPageMetrics()
{
    TWinControl* page = ActivePage();
    if (!page) return;
    const QString text = QStringLiteral("Name=%1\r\nClass=%2\r\nWidth=%3\r\nHeight=%4")
                             .arg(page->objectName(), QString::fromLatin1(page->metaObject()->className()))
                             .arg(page->width())
                             .arg(page->height());
    ViewListAsText(nullptr, text, QStringLiteral("Show Page Metrics"));
}

void TKV61RT_MainForm::ShowFailMessages()
{
    TDevModBusProxyExt* proxy = fMap ? fMap->DevExt() : nullptr;
    const QString text = proxy ? proxy->GetFailMessages().join(QStringLiteral("\r\n")) : QString();
    ViewListAsText(nullptr, text, QStringLiteral("TDevModBusProxyExt Fail Messages"));
}

// --- the relay's clock ---

void TKV61RT_MainForm::mnuSetClockValuesClick()
{
    if (IsEmul()) {
        ShowCustomMessageDlg(QStringLiteral("MainProg\\NoEmulClockMessage"), {}, dlgInfo);
        return;
    }
    if (OperationDisabled(true)) return;
    SetClockValues();
}

void TKV61RT_MainForm::SetClockValues()
{
    QPointer<TKV61RT_MainForm> self(this);
    const TKV61RTNotifyEvent done = [self](TObject*) {
        if (self) self->AfterSetClockValues();
    };
    if (KeyState::HeldModifiers() & Qt::ControlModifier) {
        // The computer's time at once; the full year goes as the clock dialog passes it.
        const QDateTime now = fNowFunc ? fNowFunc() : QDateTime::currentDateTime();
        fMap->SetClockValues(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                             now.time().minute(), now.time().second(), done);
        return;
    }
    ShowDateTimeEditor(fMap, done);
}

void TKV61RT_MainForm::AfterSetClockValues()
{
    ShowCustomMessageDlg(QStringLiteral("MainProg\\SetClockMessage"), {}, dlgInfo);
}

} // namespace KV61RT
