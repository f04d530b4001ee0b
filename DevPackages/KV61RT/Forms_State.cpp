// What the window keeps between runs (placement, pages, options), its menu captions and colours, the
// service menus, and the close sequence that protects pending edits.

#include "KV61RT/MainForm.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/Lib/WindowState.h"
#include "Menus.h"
#include "TStrings.h"
#include "uBasicLib.h"
#include "uCustomProcs.h"
#include "uLibTypes.h"
#include "uProgSettings.h"
#include "uRegCommon.h"
#include "uRegCtlManager.h"

#include <QAction>
#include <QPointer>
#include <QTimer>

namespace KV61RT {

// --- placement and pages ---

void TKV61RT_MainForm::LoadFormSizeAndState()
{
    // Without a map nothing is restored. The read goes through fMap, while SaveFormSizeAndState
    // writes through fMap->DBDev(), so saving needs both.
    if (!fMap) return;
    WindowState::TPlacement placement;
    // When the stored text yields no placement, the window keeps its present bounds and
    // fDesignSize stays as it was.
    if (!WindowState::PlacementToApply(fMap->GetStorageStrValue(QStringLiteral("MainForm\\FormSize")), placement))
        return;
    SetBoundsRect(placement.Normal);
    fDesignSize = placement.Normal.size();
}

void TKV61RT_MainForm::SaveFormSizeAndState()
{
    if (!fMap || !fMap->DBDev()) return;
    fMap->DBDev()->SetStorageStrValue(QStringLiteral("MainForm\\FormSize"),
                                      WindowState::WindowPlacementText(this, BoundsRect()));
}

// The path runs from pnlMain down through the nested page holders, one index a level.
// SelectPageIndexes takes the same form, so the two are inverses for saving and restoring.
QList<int> TKV61RT_MainForm::ActivePageIndexes() const
{
    const TIntegerDynArray path = GetPageStepDownIntArray(GetLastActivePage(pnlMain));
    return QList<int>(path.begin(), path.end());
}

void TKV61RT_MainForm::SelectPageIndexes(const QList<int>& Indexes)
{
    SetLastActivePage(pnlMain, TIntegerDynArray(Indexes.begin(), Indexes.end()));
}

// Restores the page path that SavePageIndexes stored as numbers joined by '-': "1-0-2" becomes the
// indexes 1, 0 and 2.
void TKV61RT_MainForm::LoadPageIndexes()
{
    if (!fMap) return;
    QList<int> indexes;
    for (const QString& p :
         fMap->GetStorageStrValue(QStringLiteral("MainForm\\PageIndexes")).split(u'-', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int i = p.trimmed().toInt(&ok);
        // One unreadable part drops the whole path, since the later indexes only have meaning
        // below the earlier ones. "1-x-2" therefore leaves the shown page alone instead of
        // selecting page 1.
        if (!ok) return;
        indexes << i;
    }
    if (!indexes.isEmpty()) SelectPageIndexes(indexes);
}

void TKV61RT_MainForm::SavePageIndexes()
{
    if (!fMap || !fMap->DBDev()) return;
    QStringList parts;
    for (int i : ActivePageIndexes())
        parts << QString::number(i);
    fMap->DBDev()->SetStorageStrValue(QStringLiteral("MainForm\\PageIndexes"), parts.join(u'-'));
}

// --- options ---

void TKV61RT_MainForm::LoadExtraSettings()
{
    if (!fMap) return;
    TKV61RT_Dev_DB* db = fMap->DBDev();
    // The status bar is shown unless a stored 0 hides it; a missing key or database counts as
    // shown. The two options below work the other way round and stay off unless a nonzero value is
    // stored.
    const bool statusBar = !db || !db->StorageKeyExists(QStringLiteral("MainForm\\StatusBar.Visible")) ||
                           db->GetStorageIntValue(QStringLiteral("MainForm\\StatusBar.Visible")) != 0;
    SetStatusBarVisible(statusBar);
    if (TMenuItem* reconnect = fMenus.value(QStringLiteral("mnuShowReconnectDlg")))
        reconnect->SetChecked(db &&
                              db->GetStorageIntValue(QStringLiteral("MainForm\\ShowReconnectDlg")) != 0);
    SetMultiLineMode(db && db->GetStorageIntValue(QStringLiteral("MainForm\\UseMultiLine")) != 0);
}

void TKV61RT_MainForm::SaveExtraSettings()
{
    if (!fMap || !fMap->DBDev()) return;
    TKV61RT_Dev_DB* db = fMap->DBDev();
    // isVisibleTo(this) asks whether the bar would show if the window did. A window already hidden
    // when the save runs therefore doesn't store the bar as hidden.
    db->SetStorageIntValue(QStringLiteral("MainForm\\StatusBar.Visible"),
                           sbStatus->isVisibleTo(this) ? 1 : 0);
    const TMenuItem* reconnect = fMenus.value(QStringLiteral("mnuShowReconnectDlg"));
    db->SetStorageIntValue(QStringLiteral("MainForm\\ShowReconnectDlg"),
                           reconnect && reconnect->Checked() ? 1 : 0);
    db->SetStorageIntValue(QStringLiteral("MainForm\\UseMultiLine"), fUseMultiLine ? 1 : 0);
}

void TKV61RT_MainForm::SetMultiLineMode(bool On)
{
    // The field is set before any control is touched, because SaveExtraSettings stores the field
    // and not the menu's check mark.
    fUseMultiLine = On;
    if (TMenuItem* item = fMenus.value(QStringLiteral("mnuMultiLine"))) item->SetChecked(On);
    // Every page holder of the window that can show several rows of tabs takes the option.
    if (!pnlMain) return;
    // The search is recursive, so holders nested inside pages are reached too. A holder created
    // after this call isn't touched by it.
    for (QObject* c : pnlMain->findChildren<QObject*>())
        if (auto* holder = qobject_cast<IMultiLine*>(c)) holder->GetSetMultiLine(On ? 1 : 0);
}

void TKV61RT_MainForm::SetDefaultCellSize()
{
    TKV61RT_Dev_DB_Global* g = fMap ? fMap->DBGlobal() : nullptr;
    if (!g) return;
    // With nothing stored, the dialog starts from 10; the accepted range is 8 to 14.
    const int current = g->StorageIntValueDef(QStringLiteral("MainProg\\CellFontSize"), 10);
    int value = current;
    // A false result leaves the stored size untouched and skips the restart notice.
    if (!InputInteger(QStringLiteral("Setting Default Cell Size"), QStringLiteral("Value from %d to %d"),
                      QStringLiteral("Default Cell Size changed to %d"),
                      QStringLiteral("Invalid integer value"), current, 8, 14, value))
        return;
    g->SetStorageIntValue(QStringLiteral("MainProg\\CellFontSize"), value);
    ShowInfoDialog(QStringLiteral("Setting Default Cell Size"),
                   QStringLiteral("New Default Cell Size will have effect after module restart"));
}

void TKV61RT_MainForm::SetStatusBarVisible(bool Visible)
{
    sbStatus->SetVisible(Visible);
    fMenus.value(QStringLiteral("mnuStatusBar"))->SetChecked(Visible);
}

void TKV61RT_MainForm::ApplyCustomPropList()
{
    if (!fMap) return;
    TStringList lines;
    // Each stored line is handed on as it stands, with this window as the object the properties
    // apply to. An empty list makes no call.
    for (const QString& l :
         KV61RT::StoredLines(fMap->GetStorageStrValue(QStringLiteral("MainForm\\CustomPropList"))))
        lines.Add(l);
    if (lines.Count() > 0) ApplyObjectProperties(&lines, this);
}

void TKV61RT_MainForm::CheckDebugOption()
{
    // Only a stored 1 turns the debug items on. Any other value leaves the menus as they are and
    // doesn't hide them.
    if (fMap && fMap->GetStorageIntValue(QStringLiteral("MainForm\\DebugOption")) == 1)
        ShowDebugMenuItems(true);
}

void TKV61RT_MainForm::ShowDebugMenuItems(bool Show)
{
    // Every item of "Действия" from the separator on.
    TMenuItem* actions = fMenus.value(QStringLiteral("mnuActions"));
    // The flag flips at the separator and stays set, so the separator and the items after it
    // follow Show, while the items before it are never touched. The position in the menu thus
    // decides what counts as a debug item.
    bool from = false;
    for (int i = 0; actions && i < actions->Count(); ++i) {
        TMenuItem* item = actions->Items(i);
        if (item->objectName() == QLatin1String("mnuDebugSeparator")) from = true;
        if (from) item->SetVisible(Show);
    }
    fMenus.value(QStringLiteral("mnuLogs"))->SetVisible(Show && !IsEmul());
    ShowDebugCommands(Show);
    GetSetDebugMode(Show);
}

// --- captions and colours ---

void TKV61RT_MainForm::LoadMenuCaptions()
{
    if (!fMap || !fMap->DBGlobal()) return;
    // Texts are looked up by object name, so renaming a menu item or action changes the key its
    // caption is found under.
    for (TMenuItem* item : std::as_const(fMenus))
        item->SetCaption(CtlCaption(item->objectName(), QStringLiteral("Caption"), item->Caption()));
    for (QAction* a : std::as_const(fActions)) {
        a->setText(CtlCaption(a->objectName(), QStringLiteral("Caption"), a->text()));
        a->setToolTip(CtlCaption(a->objectName(), QStringLiteral("Hint"), a->toolTip()));
    }
}

void TKV61RT_MainForm::LoadBitwiseColors()
{
    if (!fMap || !fMap->DBGlobal()) return;
    TKV61RT_Dev_DB_Global* g = fMap->DBGlobal();
    SetUseBitwiseColors(g->GetStorageIntValue(QStringLiteral("MainProg\\UseBitwiseColors")) != 0);
    // Colours that are already set are kept; the stored pair is parsed only while the option is on
    // and no colours are ready.
    if (!UseBitwiseColors() || BitwiseColorsReady()) return;
    const QStringList parts = g->GetStorageStrValue(QStringLiteral("MainProg\\BitwiseColors")).split(u'|');
    bool okFalse = false, okTrue = false;
    // Each part falls back on its own. "12" has no second part, so it gives 12 and the default
    // 32768; an empty text gives 255 and 32768.
    const int colorFalse = parts.value(0).trimmed().toInt(&okFalse);
    const int colorTrue = parts.value(1).trimmed().toInt(&okTrue);
    SetBitwiseColors(TColor(okFalse ? colorFalse : 255), TColor(okTrue ? colorTrue : 32768));
}

// --- closing ---

int TKV61RT_MainForm::GetCloseState()
{
    // Inside the main window's close the count stays as the save left it.
    if (!fCloseByMainForm)
        fNotSaveCount =
            (fCtlManager ? fCtlManager->NotSavedCount() : 0) + fRegNotSavedCount + UnconfirmedGridCount();
    int state = 1;
    if (fNotSaveCount > 0) {
        const int answer =
            fSaveChangeQuestion ? fSaveChangeQuestion() : int(TBasicLib::ShowSaveChangeForm(QString(), this));
        // Any answer other than the two known ones, such as a dismissed dialog, becomes 0 and
        // keeps the window open.
        state = answer == jWithOutSave ? 1 : answer == jWithSave ? 2 : 0;
    }
    fAllowClose = state;
    return state;
}

bool TKV61RT_MainForm::IsOperationDisabled()
{
    // Passing true lets the gate show its messages and offer the password form, so this query can
    // open dialogs.
    return OperationDisabled(true);
}

void TKV61RT_MainForm::PrepareSaveChanges(bool Value)
{
    if (Value)
        PauseAutoUpdate();
    else
        ResumeAutoUpdate();
}

void TKV61RT_MainForm::ApplyAndSaveChanges()
{
    // The edits must be applied first: SaveSettingsToDeviceFast goes through the gate without
    // applying anything, so unapplied edits would miss the write.
    ApplyAndSaveChangedData();
    SaveSettingsToDeviceFast();
}

void TKV61RT_MainForm::PrepareClose(bool IsMainCall)
{
    fCloseByMainForm = IsMainCall;
}

void TKV61RT_MainForm::OnFormCloseQuery(bool& CanClose)
{
    const int state = GetCloseState();
    // For state 2 the close is refused for now. If the gate then refuses the operation, no save is
    // scheduled and the window simply stays open with its edits.
    CanClose = state == 1;
    if (state != 2 || IsOperationDisabled()) return;
    // The save runs after the close query has returned; its completion closes the window.
    QPointer<TKV61RT_MainForm> self(this);
    QTimer::singleShot(10, this, [self] {
        if (!self) return;
        // Clearing the flag makes the next GetCloseState count the pending edits anew instead of
        // reusing the old number. The automatic refresh is then paused before the edits are
        // applied.
        self->PrepareClose(false);
        self->PrepareSaveChanges(true);
        self->ApplyAndSaveChanges();
    });
}

void TKV61RT_MainForm::TryCloseMainForm()
{
    WindowState::CountCloseAndCloseMainWindow(this);
}

void TKV61RT_MainForm::QueryAndSaveDebugOption()
{
    if (!fMap || !fMap->DBDev()) return;
    const QString key = QStringLiteral("MainForm\\DebugOption");
    const int answer = WindowState::AskDebugOption(fMap->GetStorageIntValue(key) == 1);
    // A negative answer changes neither the stored option nor the menus. Otherwise the choice is
    // stored and takes effect at once.
    if (answer < 0) return;
    fMap->DBDev()->SetStorageIntValue(key, answer);
    ShowDebugMenuItems(answer == 1);
}

void TKV61RT_MainForm::SaveOnClose()
{
    // The guard is set before the work starts, so a second or nested call does nothing and the
    // stored state is written once.
    if (fSaved) return;
    fSaved = true;
    fIsLoaded = false;
    // The refresh timer stops before the data lists are cleared and the state is stored, so no new
    // tick starts from it during the steps below.
    tmrAutoUpdate->stop();
    if (fMap) ClearAfterGetDataList();
    SaveMonitorChildrenPos();
    // The page path is stored only while fPMain is set; without it the earlier stored path
    // remains.
    if (fPMain) SavePageIndexes();
    WriteScaleFactor();
    WriteAutoRefreshPeriod();
    SaveFormSizeAndState();
    SaveExtraSettings();
    fIsClosed = true;
}

} // namespace KV61RT
