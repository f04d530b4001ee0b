// The service commands of the hidden "Options" menu (its "Service" submenu), for engineers who look
// into a running program.

#include "uKVMain.h"

#include "Controls.h"
#include "ExtCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "Format.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TDialogUtils.h"
#include "TFileUtils.h"
#include "TKeybdUtils.h"
#include "TVclUtils.h"
#include "uDevInfoTools.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uScan.h"
#include "uTextViewer.h"
#include "uVirtualList.h"

#include <QLabel>
#include <QMenu>
#include <memory>

namespace {
struct TExtraCommand
{
    int Command;
    const char* Text;
};
const TExtraCommand ExtraCommands[] = {
    {2025, "Show Child Count..."},     {2026, "Show Child List..."},
    {2027, "Collect Ctl Captions..."}, {2028, "Multiple Open/Close..."},
    {2029, "Show Refresh Count..."},   {2030, "Select File Name..."},
    {2031, "Try Load Dev. Module..."}, {2032, "Test AppError Exception..."},
    {2033, "Show ScanInfoList..."},
};

void Info(const QString& Text)
{
    MessageBox(Text, ApplicationTitle(), MB_OK | MB_ICONINFORMATION);
}

// The chosen file of an open dialog; "" when cancelled.
QString AskFile(QObject* Owner, const QString& Title, const QString& Hint, const QString& Ext)
{
    std::unique_ptr<TFileDialog> dlg(TFileUtils::CreateFileDialog(Owner, Title, Hint, Ext, true));
    return dlg ? TFileUtils::GetFileNameByDialog(dlg.get(), QString()) : QString();
}

void TryLoadDevModule(QObject* Owner)
{
    const QString file = AskFile(Owner, QStringLiteral("Select Device File"), QStringLiteral("Lib file"),
                                 QStringLiteral("so"));
    if (file.isEmpty()) {
        Info(QStringLiteral("No any file selected"));
        return;
    }
    Info(QStringLiteral("Selected Lib Name: ") + file);
    if (!KVLib) return;
    TNameIDList active, inactive;
    KVLib->LoadLibNamesAll(&active, &inactive);
    TNameIDList all = active + inactive;
    int index = -1;
    for (int i = 0; i < all.size(); ++i)
        if (all[i].Name.toUpper() == file.toUpper()) {
            index = i;
            break;
        }
    if (index < 0) {
        Info(QStringLiteral("Selected Lib Name not found"));
        return;
    }
    const int id = all[index].ID;
    Info(Format(QStringLiteral("Selected Lib Index: %d ; Dev ID: %d"), {index, id}));
    if (EmulTypeList && EmulTypeList->Contains(id)) {
        Info(QStringLiteral("Failed to load Lib, ID: ") + QString::number(id));
        return;
    }
    TKVDevInfo* info = AddEmulType(id, file);
    if (info && !dynamic_cast<TKVDevInfo_Empty*>(info))
        Info(Format(QStringLiteral("Library is loaded, Dev ID: %d; Count: %d"),
                    {id, EmulInfoList() ? EmulInfoList()->Count() : 0}));
    else
        Info(QStringLiteral("Failed to load Lib, ID: ") + QString::number(id));
}
} // namespace

void TfrmMain::InsertExtraCommands()
{
    if (CommandsReady) return;
    CommandsReady = true;
    mnuOptions->addSeparator();
    mnuService = mnuOptions->addMenu(QStringLiteral("Service"));
    mnuService->setObjectName(QStringLiteral("mnuService"));
    for (const TExtraCommand& cmd : ExtraCommands) {
        QAction* a = mnuService->addAction(QString::fromLatin1(cmd.Text));
        a->setData(cmd.Command);
        const int command = cmd.Command;
        connect(a, &QAction::triggered, this, GuardedSlot([this, command] { RunExtraCommand(command); }));
    }
    mnuInsertExtraCommands->setCheckable(true);
    mnuInsertExtraCommands->setChecked(true);
}

namespace {
// The caption label of a labelled edit is listed under the edit's name, class, link and template,
// so the line says which edit the caption belongs to.
bool ReportSubLabelAsItsOwner(QObject* C, TStringDynArray& Values, const TStringDynArray& Names)
{
    auto* label = qobject_cast<TLabel*>(C);
    auto* owner = label ? qobject_cast<TLabeledEdit*>(label->FocusControl()) : nullptr;
    if (!owner || owner->EditLabel() != C)
        return true;
    const TStringDynArray ownerNames = Names.mid(0, 4);
    TStringDynArray ownerValues;
    TVclUtils::CollectPropValues(owner, ownerNames, ownerValues, false, false, 0, 0);
    for (qsizetype i = 0; i < ownerValues.size() && i < Values.size(); ++i)
        Values[i] = ownerValues[i];
    return true;
}
} // namespace

void TfrmMain::CollectChildCaptions()
{
    auto* parent = DevForms().isEmpty() ? nullptr : qobject_cast<TControl*>(DevForms().first());
    if (!parent) {
        TDialogUtils::ShowErrorDialog(QStringLiteral("CollectControlCaptions"),
                                      QStringLiteral("Failed to detect Host Form"));
        return;
    }
    const QString columns = QStringLiteral("Name;Type;LinkID;Template;@?;@?;@?;@?;Caption");
    const TStringDynArray names = columns.split(u';');
    int total = 0;
    TStringList list;
    const int count = TVclUtils::CollectControlCaptionsEx(
        parent, &list, [&names](QObject* C, TStringDynArray& Values) { return ReportSubLabelAsItsOwner(C, Values, names); },
        u';', false, false, columns, [this, &total](int Value) {
            if (Value < 0) {
                total = -Value;
                return;
            }
            const double percent = total > 0 ? 100.0 * Value / total : 100.0;
            sbPanels[2]->setText(Format(QStringLiteral("Progress: %6.2f%%"), {percent}));
        });
    ViewListAsText(nullptr,
                   QStringLiteral("CollectControlCaptions: ItemCount = ") + QString::number(count) +
                       QStringLiteral("\r\n") + list.Text(),
                   QStringLiteral("Collect Ctl Captions"));
}

void TfrmMain::RunExtraCommand(int Command)
{
    switch (Command) {
    case 2025: {
        QWidget* target = TKeybdUtils::Ctrl_Is_Down() ? static_cast<QWidget*>(this)
                                                      : (DevForms().isEmpty() ? nullptr : DevForms().first());
        if (!target) {
            TDialogUtils::ShowErrorDialog(QStringLiteral("ShowNestedChildCount"),
                                          QStringLiteral("Failed to detect Host Form"));
            return;
        }
        const int children = target->findChildren<QWidget*>().size();
        const int components = target->findChildren<QObject*>(Qt::FindDirectChildrenOnly).size();
        TDialogUtils::ShowInfoDialog(
            QStringLiteral("ShowNestedChildCount"),
            Format(QStringLiteral("Form Name: %s ; Form Caption: %s \nComponents: %d ; Children: %d"),
                   {target->objectName(), target->windowTitle(), components, children}));
        return;
    }
    case 2026:
        Info(QStringLiteral("ShowNestedChildList"));
        return;
    case 2027:
        CollectChildCaptions();
        return;
    case 2028:
        Info(QStringLiteral("$TrackChildEvents$ is not defined"));
        return;
    case 2029:
        if (VirtualList())
            Info(QStringLiteral("Refresh Count: ") + QString::number(VirtualList()->RefreshCount()));
        return;
    case 2030: {
        const QString file = AskFile(this, QStringLiteral("Select File Dialog"), QStringLiteral("Any file"),
                                     QStringLiteral("*"));
        Info(file.isEmpty() ? QStringLiteral("No any file selected")
                            : QStringLiteral("Selected File Name: ") + file);
        return;
    }
    case 2031:
        TryLoadDevModule(this);
        return;
    case 2032:
        throw Exception(QStringLiteral("Test AppError Exception"));
    case 2033: {
        QStringList list;
        if (MainScan) MainScan->GetScanInfoList(list, TKeybdUtils::Ctrl_Is_Down());
        ViewListAsText(nullptr, list.join(QLatin1Char('\n')), QStringLiteral("Scan Info List"));
        return;
    }
    default:
        return;
    }
}
