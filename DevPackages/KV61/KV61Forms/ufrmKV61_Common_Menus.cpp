// The device main window's menus: the family items of the model's main menu, the type-code
// assignment of emulated relays, the diagram items and the developer commands of the "Service" menu.
#include "KV61/KV61Forms/ufrmKV61_Common.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "Menus.h"
#include "TDialogUtils.h"
#include "uDMDiagActions.h"
#include "uDiagContr.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uProgSettings.h"

#include <QAction>
#include <QMenuBar>
#include <QMetaObject>

namespace {

// These ids tie a row of cSysCommands to its case in WMSysCommand, and each also ends the object
// name of its menu item, such as mnuSysCommand2028.
constexpr int cmdShowMenuCaptions = 2028;
constexpr int cmdShowTabCaptions = 2029;
constexpr int cmdShowActionCaptions = 2030;

// The row order is the item order in the "Service" menu. A new command needs a row here and a case
// in WMSysCommand: without the case the item appears, but a click on it does nothing.
const struct
{
    int Command;
    const char* Caption;
} cSysCommands[] = {{cmdShowMenuCaptions, "Show Menu Captions..."},
                    {cmdShowTabCaptions, "Show Tab Captions..."},
                    {cmdShowActionCaptions, "Show Action Captions..."}};

// Matches the whole identifier in any letter case: "ru" and "RU" pass, a longer word that starts
// with "Ru" does not.
bool IsRussian()
{
    return ProgLanguage.Ident.compare(QLatin1String("Ru"), Qt::CaseInsensitive) == 0;
}

// Walks the menu depth first and adds one line per item, a parent before its children. An item
// without an object name or a caption, such as an unnamed separator, gets no line, yet its
// children are still visited. Parent must not be null.
void AddNestedCaptions(TMenuItem* Parent, const QString& DevName, QStringList& Lines)
{
    for (int i = 0; i < Parent->Count(); ++i) {
        TMenuItem* item = Parent->Items(i);
        QString caption = item->Caption();
        if (!item->objectName().isEmpty() && !caption.isEmpty()) {
            // Turns the device name back into the token that ReplaceDevNameTokens filled in, first
            // occurrence only: with the name "ABC", "About ABC" is listed as "About ~Name". The
            // test for an empty name is needed because indexOf finds an empty string at 0, which
            // would put the token in front of every caption.
            if (const int at = DevName.isEmpty() ? -1 : caption.indexOf(DevName); at >= 0)
                caption.replace(at, DevName.size(), QStringLiteral("~Name"));
            Lines << item->objectName() + u'\t' + caption + u'\t' + QStringLiteral(" - ") +
                         (item->Visible() ? QStringLiteral("Visible") : QStringLiteral("Hidden"));
        }
        AddNestedCaptions(item, DevName, Lines);
    }
}

} // namespace

// Searches the form's components on each call and takes the first main menu found. It returns null
// when there is none, so callers have to test the result.
TMainMenu* TfrmKV61_DevMain::MainMenu() const
{
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* menu = qobject_cast<TMainMenu*>(Components(i))) return menu;
    return nullptr;
}

TActionManager* TfrmKV61_DevMain::GetActionManager() const
{
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* manager = qobject_cast<TActionManager*>(Components(i))) return manager;
    return nullptr;
}

// Null without a main menu; the callers skip their work in that case.
TMenuItem* TfrmKV61_DevMain::GetConfigMenuItem() const
{
    TMainMenu* menu = MainMenu();
    return menu ? menu->FindItem(QStringLiteral("mmConfigurator")) : nullptr;
}

TMenuItem* TfrmKV61_DevMain::GetSpecMenuItem() const
{
    TMainMenu* menu = MainMenu();
    return menu ? menu->FindItem(QStringLiteral("mniKV61")) : nullptr;
}

// Looks the item up by the device name, so it needs both the menu and fInfo and gives null when
// either is absent.
TMenuItem* TfrmKV61_DevMain::GetDeviceMenuItem()
{
    TMainMenu* menu = MainMenu();
    return menu && fInfo ? menu->FindItem(fInfo->DeviceName()) : nullptr;
}

// FormCreate calls this after LoadMenuCaptions, because the loaded captions may carry the token;
// captions loaded later would bring it back. Without fInfo the name passed is empty. Whatever
// their state before, the mniKV61 menu ends up shown and the mmConfigurator menu hidden.
void TfrmKV61_DevMain::ReplaceDevNameTokens()
{
    const QString name = fInfo ? fInfo->DeviceName() : QString();
    if (TMenuItem* spec = GetSpecMenuItem()) {
        KV61::ReplaceTokensInMenu(spec, QStringLiteral("~Name"), name);
        spec->SetVisible(true);
    }
    if (TMenuItem* config = GetConfigMenuItem()) {
        KV61::ReplaceTokensInMenu(config, QStringLiteral("~Name"), name);
        config->SetVisible(false);
    }
}

// Sets a fixed visibility for the two default-settings items: saving to the PC is hidden and
// loading from the PC is shown. An item the model's menu lacks is skipped.
void TfrmKV61_DevMain::UpdateDeviceMenuItems()
{
    TMenuItem* spec = GetSpecMenuItem();
    if (!spec) return;
    if (TMenuItem* item = KV61::FindMenuItemByName(spec, QStringLiteral("mmSaveDefUstToPC"), false))
        item->SetVisible(false);
    if (TMenuItem* item = KV61::FindMenuItemByName(spec, QStringLiteral("mmLoadDefUstFromPC"), false))
        item->SetVisible(true);
}

// The family rows go first and the model's rows second, so that the model's wording wins where
// both name the same item. Without fInfo only the family captions are loaded.
void TfrmKV61_DevMain::LoadMenuCaptions()
{
    if (!KVLib || !KVLib->Lang()) return;
    KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("MenuItems"), this);
    // A model that words an item of the family otherwise has rows of its own.
    if (fInfo) KVLib->Lang()->LangLoadFormCaptions(fInfo->DevIdentName(), QStringLiteral("MenuItems"), this);
}

// Has to run before LoadMenuCaptions and ReplaceDevNameTokens, as FormCreate does, so that the
// items added here also get their translated captions and the device name. The type-code item is
// made only for an emulated relay whose menu has mniKV61.
void TfrmKV61_DevMain::AddConfigMenuItems()
{
    TMenuItem* spec = GetSpecMenuItem();
    if (fInfo && fInfo->IsEmul() && spec)
        KV61::CreateMenuForSpecValueAssignment(spec, QStringLiteral("mnuAssignSpecValue"),
                                               QStringLiteral("Назначить спецификацию ..."), fInfo,
                                               TNotifyEvent(this, &TfrmKV61_DevMain::AssignSpecValueEvent));
    // Comes before the test of the config menu, so a model without that menu still gets its item
    // visibility set.
    UpdateDeviceMenuItems();
    TMenuItem* config = GetConfigMenuItem();
    if (!config) return;
    KV61::CopyCustomMenuItem(spec, config, QStringLiteral("mmSaveDefUstFromPC"), QStringLiteral("mm_SaveDefUst_FromPC"),
                             QString());
    // Only a stored value of exactly 1 adds the diagram items.
    if (fInfo && fInfo->GetStorageIntValue(QStringLiteral("MainForm\\EnableDiagrams")) == 1)
        AddDiagramMenuItems(config);
}

// The handlers capture nothing and work on whatever diagram DiagEdit currently holds, so they do
// not depend on this window. Only the first one looks at its sender.
void TfrmKV61_DevMain::AddDiagramMenuItems(TMenuItem* Parent)
{
    using KV61::CreateCustomMenuItem;
    CreateCustomMenuItem(Parent, QStringLiteral("mnuEnableDiagramEdit"), QStringLiteral("Разрешить редактировать схемы"),
                         true, TNotifyEvent([](QObject* Sender) {
                             // A sender that is not a menu item counts as unchecked and switches
                             // design mode off.
                             auto* item = qobject_cast<TMenuItem*>(Sender);
                             DiagEdit::EnableDesignMode(item && item->Checked(), true);
                         }));
    CreateCustomMenuItem(Parent, QStringLiteral("mnuLoadDiagram"), QStringLiteral("Открыть диаграмму ..."), false,
                         TNotifyEvent([](QObject*) { DiagEdit::LoadDiagramFromFile(); }));
    CreateCustomMenuItem(Parent, QStringLiteral("mnuSaveDiagram"), QStringLiteral("Сохранить диаграмму ..."), false,
                         TNotifyEvent([](QObject*) { DiagEdit::SaveDiagramToFile(); }));
    CreateCustomMenuItem(Parent, QStringLiteral("mnuClearDiagram"), QStringLiteral("Очистить диаграмму ..."), false,
                         TNotifyEvent([](QObject*) {
                             if (TDialogUtils::ShowYesNoQuestionDialog(QStringLiteral("Confirm action"),
                                                                       QStringLiteral("Are you sure to clear control data?")))
                                 DiagEdit::ClearDiagActionsDiagram(false);
                         }));
    CreateCustomMenuItem(Parent, QStringLiteral("mnuSetControlBounds"), QStringLiteral("Изменить размеры ..."), false,
                         TNotifyEvent([](QObject*) {
                             TControl* control = DiagEdit::GetCurrentNodeControl();
                             if (!control) {
                                 TDialogUtils::ShowErrorDialog(QStringLiteral("Error"),
                                                               QStringLiteral("Current node control is not detected"));
                                 return;
                             }
                             // SetRectParams edits r in place. The new bounds reach the control
                             // only when it returns true; otherwise the control keeps its
                             // geometry.
                             QRect r = control->geometry();
                             if (DiagEdit::SetRectParams(r, QStringLiteral("Bounds of Current node control")))
                                 control->SetBounds(r.left(), r.top(), r.width(), r.height());
                         }));
}

// The sign of the result decides: below zero is a failure and throws, zero ends quietly, above
// zero asks the user whether to apply the new value. Declining leaves the window open.
void TfrmKV61_DevMain::AssignSpecValueEvent(QObject* Sender)
{
    const int result = KV61::AssignSpecValueFunc(Sender);
    if (result < 0)
        throw Exception(QStringLiteral(
            "AssignSpecValueEvent: AssignSpecValueFunc failed.\r\nMay be lang entry for ApplyNewSpecValue not found"));
    if (result > 0 && KV61::ShowCustomLangDlg(QStringLiteral("ApplyNewSpecValue"), dlgQuery) > 0) {
        // Reopened, the window reads the relay under its new type code.
        const QPointer<TfrmKV61_DevMain> self(this);
        // Queued, so the window closes after this click handler has returned and not while its own
        // menu item is still delivering the event. The QPointer covers a window destroyed in the
        // meantime.
        QMetaObject::invokeMethod(
            this, [self] { if (self) self->close(); }, Qt::QueuedConnection);
    }
}

// --- developer commands ---

void TfrmKV61_DevMain::InsertCommands()
{
    // showEvent reads this flag to recognise the first show. It is set before the menu test, so a
    // window without a menu also counts as shown; otherwise each later show would restore the
    // placement and connect to the MDI area again.
    if (CommandsReady) return;
    CommandsReady = true;
    TMainMenu* menu = MainMenu();
    if (!menu || !menu->MenuBar()) return;
    // Not an item of the model's menu, so the caption lists leave it out.
    auto* root = new TMenuItem(this);
    root->setObjectName(QStringLiteral("mnuSysCommands"));
    root->SetCaption(QStringLiteral("Service"));
    auto* separator = new TMenuItem(this);
    separator->setObjectName(QStringLiteral("mnuSysSeparator"));
    separator->SetCaption(QStringLiteral("-"));
    root->Add(separator);
    for (const auto& def : cSysCommands) {
        auto* item = new TMenuItem(this);
        item->setObjectName(QStringLiteral("mnuSysCommand%1").arg(def.Command));
        item->SetCaption(QString::fromLatin1(def.Caption));
        // The id is copied into the handler, so each item sends its own command through
        // WMSysCommand.
        const int command = def.Command;
        item->SetOnClick(TNotifyEvent([this, command](QObject*) { WMSysCommand(command); }));
        root->Add(item);
    }
    // Attached to the Qt menu bar directly and not to menu->Items(), which is where
    // AddNestedCaptions starts its walk. The text is set on the action that addMenu returns.
    menu->MenuBar()->addMenu(root->SubMenu())->setText(root->Caption());
}

// Returns true for an id it handled and false for an unknown one, which has no effect.
bool TfrmKV61_DevMain::WMSysCommand(int Command)
{
    switch (Command) {
    case cmdShowMenuCaptions:
        ShowMenuCaptions();
        return true;
    case cmdShowTabCaptions:
        ShowTabCaptions();
        return true;
    case cmdShowActionCaptions:
        ShowActionCaptions();
        return true;
    default:
        return false;
    }
}

// Lists the menu as it stands now, with the device name turned back into its token. Without a main
// menu the viewer opens with an empty text.
void TfrmKV61_DevMain::ShowMenuCaptions()
{
    if (!IsRussian()) {
        TDialogUtils::ShowErrorDialog(QStringLiteral("Show MenuCaptions"),
                                      QStringLiteral("MenuCaptions are enabled only for Russian language!"));
        return;
    }
    QStringList lines;
    if (TMainMenu* menu = MainMenu()) AddNestedCaptions(menu->Items(), fInfo ? fInfo->DeviceName() : QString(), lines);
    TDialogUtils::ViewListAsText(nullptr, lines.join(QStringLiteral("\r\n")),
                                 QStringLiteral("TfrmKV61_DevMain.ShowMenuCaptions"));
}

// A tab needs only a name to be listed, so one with an empty caption still gives a line, unlike in
// the menu and action lists. Without frmMainPgc the list is empty but is still shown.
void TfrmKV61_DevMain::ShowTabCaptions()
{
    if (!IsRussian()) {
        TDialogUtils::ShowErrorDialog(QStringLiteral("Show TabCaptions"),
                                      QStringLiteral("TabCaptions are enabled only for Russian language!"));
        return;
    }
    QStringList lines;
    if (frmMainPgc)
        for (int i = 0; i < frmMainPgc->pgc->PageCount(); ++i) {
            TTabSheet* tab = frmMainPgc->pgc->Pages(i);
            if (!tab->Name().isEmpty()) lines << tab->Name() + u'\t' + tab->Caption();
        }
    TDialogUtils::ViewListAsText(nullptr, lines.join(QStringLiteral("\r\n")),
                                 QStringLiteral("TfrmKV61_DevMain.ShowTabCaptions"));
}

// Here a missing action manager is reported as an error and no viewer opens, whereas the other two
// lists come up empty when their source is absent.
void TfrmKV61_DevMain::ShowActionCaptions()
{
    if (!IsRussian()) {
        TDialogUtils::ShowErrorDialog(QStringLiteral("Show ActionCaptions"),
                                      QStringLiteral("ActionCaptions are enabled only for Russian language!"));
        return;
    }
    TActionManager* manager = GetActionManager();
    if (!manager) {
        TDialogUtils::ShowErrorDialog(QStringLiteral("Show ActionCaptions"), QStringLiteral("Failed to get ActionManager!"));
        return;
    }
    QStringList lines;
    for (int i = 0; i < manager->ActionCount(); ++i) {
        QAction* a = manager->Actions(i);
        if (!a->objectName().isEmpty() && !a->text().isEmpty()) lines << a->objectName() + u'\t' + a->text();
    }
    TDialogUtils::ViewListAsText(nullptr, lines.join(QStringLiteral("\r\n")),
                                 QStringLiteral("TfrmKV61_DevMain.ShowActionCaptions"));
}
