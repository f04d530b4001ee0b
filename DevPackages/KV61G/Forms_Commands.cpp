// The window's device commands (erasing logs, the relay's clock, the firmware date, copying a settings
// stage, spreading a value) and the diagnostic views behind Ctrl+Shift+F10 that help when a model's
// databases are prepared.

#include "KV61G/MainForm.h"

#include "ComCtrls.h"
#include "DateUtils.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "Graphics.h"
#include "JvPageList.h"
#include "KV610Command.h"
#include "KV61G/Forms/CopyColumn.h"
#include "KV61RT/DateTimeEditor.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Log.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/DB/Tree.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/LogPageHooks.h"
#include "KV61RT/UserInfo.h"
#include "KV61RT/uMeasViewData.h"
#include "KeyState.h"
#include "Menus.h"
#include "QueryList.h"
#include "TObject.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "TreeView.h"
#include "uDevModBusProxyExt.h"
#include "uKVPaths.h"
#include "uLibTypes.h"
#include "uModBusTypes.h"

#include <QColorDialog>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <array>

namespace KV61G {

namespace Forms_Commands_impl {

// The logs an erase covers, in the order they are erased. The key is the number of the log's flag bit.
struct TLogEraseDef
{
    int Key;
    const char* Page;
    const char* Message;
    constexpr int Flag() const { return 1 << Key; }
};
constexpr std::array<TLogEraseDef, 3> cLogErase = {{
    {3, "pAlarmLog", "Журнал аварий очищен"},
    {1, "pOscil", "Осциллограммы очищены"},
    {4, "pEventLog", "Журнал событий очищен"},
}};
constexpr int cAllLogFlags = cLogErase[0].Flag() | cLogErase[1].Flag() | cLogErase[2].Flag();
constexpr quint8 cEraseLogFunction = 0x67;

const TLogEraseDef* LogEraseByKey(int Key)
{
    for (const TLogEraseDef& d : cLogErase)
        if (d.Key == Key) return &d;
    return nullptr;
}

// Every object below Parent (Parent too) that answers T.
template <class T> QList<T*> FindAllIn(QObject* Parent)
{
    QList<T*> out;
    if (!Parent) return out;
    if (auto* t = dynamic_cast<T*>(Parent)) out << t;
    for (QObject* child : Parent->findChildren<QObject*>())
        if (auto* t = dynamic_cast<T*>(child)) out << t;
    return out;
}

// The texts from the top-level node down to Node.
QStringList NodePath(const TTreeNode* Node)
{
    QStringList path;
    for (const TTreeNode* n = Node; n; n = n->Parent())
        path.prepend(n->Text());
    return path;
}

const TTreeNode* RootOf(const TTreeNode* Node)
{
    while (Node && Node->Parent())
        Node = Node->Parent();
    return Node;
}

QString BoolText(bool Value)
{
    return Value ? QStringLiteral("True") : QStringLiteral("False");
}

QStringList FileLines(const QByteArray& Bytes)
{
    return QString::fromLatin1(Bytes).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")),
                                            Qt::SkipEmptyParts);
}

void ShowText(QObject* Owner, const QString& Text, const QString& Caption)
{
    KV61RT::TextViewer::ShowTextViewer(Owner, nullptr, Text, Caption);
}

} // namespace Forms_Commands_impl

TMenuItem* TKV61G_MainForm::AddCommandItem(TMenuItem* Parent, const QString& Name, const QString& Caption,
                                           const std::function<void()>& Proc)
{
    auto* item = new TMenuItem(this);
    item->setObjectName(Name);
    item->SetCaption(Caption);
    if (Proc) item->SetOnClick(TNotifyEvent([Proc](QObject*) { Guarded(Proc); }));
    if (Parent) Parent->Add(item);
    fMenus.insert(Name, item);
    return item;
}

void TKV61G_MainForm::ConnectCommandMenus()
{
    const std::pair<const char*, void (TKV61G_MainForm::*)()> items[] = {
        {"mnuSetClockValues", &TKV61G_MainForm::mnuSetClockValuesClick},
        {"mnuFirmwareDate", &TKV61G_MainForm::ShowFirmwareDate},
        {"mnuSpreadCurrentValue", &TKV61G_MainForm::mnuSpreadCurrentValueClick},
        {"mnuShowCopyColumnDlg", &TKV61G_MainForm::mnuShowCopyColumnDlgClick},
        {"mnuSaveDefaults", &TKV61G_MainForm::mnuSaveDefaultsClick},
    };
    for (const auto& [name, handler] : items)
        if (TMenuItem* m = fMenus.value(QString::fromLatin1(name))) {
            auto h = handler;
            m->SetOnClick(TNotifyEvent([this, h](QObject*) { Guarded([this, h] { (this->*h)(); }); }));
        }

    TMenuItem* clear = fMenus.value(QStringLiteral("mnuClearLogs"));
    AddCommandItem(clear, QStringLiteral("mnuClearFailsLogs"), QStringLiteral("Аварии"),
                   [this] { mnuClearFailsLogsClick(); });
    AddCommandItem(clear, QStringLiteral("mnuClearEventLogs"), QStringLiteral("События"),
                   [this] { mnuClearEventLogsClick(); });
    AddCommandItem(clear, QStringLiteral("mnuClearOscilLogs"), QStringLiteral("Осциллограммы"),
                   [this] { mnuClearOscilLogsClick(); });
    AddCommandItem(clear, QStringLiteral("mnuClear_All_Logs"), QStringLiteral("Стереть всё"),
                   [this] { Clear_All_Logs(); });

    // The diagnostic items follow the splitter and are shown with it.
    TMenuItem* actions = fMenus.value(QStringLiteral("mnuActions"));
    const std::pair<const char*, std::function<void()>> diagnostics[] = {
        {"Get Raw Data...", [this] { GetRawData(); }},
        {"Use Bit Func", {}},
        {"Get Raw Data List...", [this] { GetRawDataList(); }},
        {"Get Full Data List...", [this] { GetFullDataList(); }},
        {"Show StepDown Str...", [this] { ShowStepDownStructure(); }},
        {"Export Data Base...", [this] { ExportDataBase(); }},
        {"Save Cluster Data...", [this] { SaveClusterData(); }},
        {"Show Log Extra Buttons", [this] { ShowLogExtraButtons(); }},
        {"Show Pages Tree...", [this] { ShowPagesTree(); }},
        {"Add Row Headers", {}},
        {"Show Tree Structure...", [this] { ShowTreeStructure(); }},
        {"Selected Line Color...", [this] { SelectLineColor(); }},
        {"Show Raw SQL", [this] { ShowRawSQL(); }},
        {"Edit Grid Captions ...", [this] { EditActiveGridCaptions(); }},
        {"Show DB Tree", [this] { ShowDBTree(); }},
        {"Get RegNames ...", [this] { GetRegNames(); }},
        {"Read Properties", [this] { ReadProperties(); }},
        {"Check Request State...", [this] { CheckRequestState(); }},
        {"Show Modbus Terminal...", [] {}},
        {"Show Fail Messages...", [this] { ShowFailMessages(); }},
        {"Set Default Cell Size...", [this] { SetDefaultCellSize(); }},
        {"Show Page Metrics", [this] { ShowPageMetrics(); }},
    };
    int index = 0;
    for (const auto& [caption, proc] : diagnostics) {
        TMenuItem* item = AddCommandItem(actions, QStringLiteral("mnuDiag%1").arg(++index),
                                         QString::fromUtf8(caption), proc);
        item->SetVisible(false);
    }
    TMenuItem* useBitFunc = fMenus.value(QStringLiteral("mnuDiag2"));
    useBitFunc->setObjectName(QStringLiteral("mnuUseBitFunc"));
    useBitFunc->SetAutoCheck(true);
    useBitFunc->SetChecked(true);
    fMenus.insert(QStringLiteral("mnuUseBitFunc"), useBitFunc);
    TMenuItem* rowHeaders = fMenus.value(QStringLiteral("mnuDiag10"));
    rowHeaders->setObjectName(QStringLiteral("mnuAddRowHeaders"));
    rowHeaders->SetAutoCheck(true);
    fMenus.insert(QStringLiteral("mnuAddRowHeaders"), rowHeaders);
}

// --- erasing logs ---

void TKV61G_MainForm::mnuClearFailsLogsClick()
{
    ClearLogActionByFlags(8, true);
}

void TKV61G_MainForm::mnuClearEventLogsClick()
{
    ClearLogActionByFlags(16, true);
}

void TKV61G_MainForm::mnuClearOscilLogsClick()
{
    ClearLogActionByFlags(2, true);
}

void TKV61G_MainForm::Clear_All_Logs()
{
    ClearLogActionByFlags(Forms_Commands_impl::cAllLogFlags, false);
}

void TKV61G_MainForm::ClearLogActionByFlags(int Flags, bool Individual)
{
    using namespace Forms_Commands_impl;
    if (OperationDisabled(true)) return;
    // A new command starts afresh: an erase the relay never answered is forgotten.
    if (!UserInfoList) UserInfoList = std::make_unique<KV61RT::TUserInfoList>();
    UserInfoList->Clear();
    fEraseKeys.clear();
    fEraseRunning = false;
    LogActionByFlags = Flags;
    CustomMessage.clear();
    int remaining = Flags;
    for (const TLogEraseDef& d : cLogErase) {
        if (!(Flags & d.Flag())) continue;
        remaining &= ~d.Flag();
        if (!Individual && remaining == 0)
            CustomMessage = KV61RT::CommonLangValue(QStringLiteral("Все журналы очищены"));
        ClearLogAction(d.Key, Individual);
    }
}

void TKV61G_MainForm::ClearLogAction(int Key, bool Individual)
{
    using namespace Forms_Commands_impl;
    const TLogEraseDef* def = LogEraseByKey(Key);
    if (!def) return;
    const QHash<QString, TTabSheet*> pages = {{QStringLiteral("pAlarmLog"), pAlarmLog},
                                              {QStringLiteral("pOscil"), pOscil},
                                              {QStringLiteral("pEventLog"), pEventLog}};
    WorkLogPage = pages.value(QString::fromLatin1(def->Page));
    if (Individual) CustomMessage = KV61RT::CommonLangValue(QString::fromUtf8(def->Message));
    if (!UserInfoList) UserInfoList = std::make_unique<KV61RT::TUserInfoList>();
    KV61RT::TUserInfoItem* item = UserInfoList->AddItem(Key, 0, WorkLogPage.data());
    if (IsEmul()) {
        LogMessageEvent(item);
        return;
    }
    // The device object carries one custom request at a time: the erases go one after the other, each
    // once the previous one was answered.
    fEraseKeys << Key;
    if (!fEraseRunning) SendNextErase();
}

void TKV61G_MainForm::SendNextErase()
{
    fEraseRunning = !fEraseKeys.isEmpty() && UserInfoList;
    if (!fEraseRunning) return;
    const int key = fEraseKeys.takeFirst();
    KV61RT::TUserInfoItem* item = nullptr;
    for (int i = 0; i < UserInfoList->Count(); ++i)
        if (UserInfoList->Items(i)->Key == key) item = UserInfoList->Items(i);
    TBytes request;
    request.append(char(key));
    request.append(KV610LogEraseCode());
    QPointer<TKV61G_MainForm> self(this);
    fMap->ExecCustomTransaction(0, Forms_Commands_impl::cEraseLogFunction, request,
                                KV61RT::TTransferDest(std::make_shared<TBytes>(), 0, -1, this),
                                [self, item](TObject*) {
                                    if (!self) return;
                                    Guarded([&] {
                                        self->LogMessageEvent(item);
                                        self->SendNextErase();
                                    });
                                });
}

void TKV61G_MainForm::LogMessageEvent(TObject* Sender)
{
    auto* item = dynamic_cast<KV61RT::TUserInfoItem*>(Sender);
    // Only an item of the running erase may report: an item of an earlier run is gone with its list.
    if (!item || !UserInfoList || !UserInfoList->Contains(item))
        throw Exception(QStringLiteral("Invalid Log Message Sender"));
    if (!item->Data) return;
    LogActionByFlags &= ~(1 << item->Key);
    for (ILogFrame* frame : Forms_Commands_impl::FindAllIn<ILogFrame>(static_cast<QObject*>(item->Data)))
        frame->ClearItems();
    if (LogActionByFlags == 0) ShowLogMessage();
}

void TKV61G_MainForm::ShowLogMessage()
{
    const QString message = std::exchange(CustomMessage, QString());
    KV61RT::ShowInfoDialog(Caption(), message.isEmpty() ? QStringLiteral("No message received") : message);
}

// --- clock and firmware date ---

void TKV61G_MainForm::mnuSetClockValuesClick()
{
    if (OperationDisabled(true)) return;
    SetClockValues();
}

void TKV61G_MainForm::SetClockValues()
{
    Ctrl_Down = KeyState::HeldModifiers() & Qt::ControlModifier;
    if (!Ctrl_Down) {
        KV61RT::ShowDateTimeEditor(fMap, {});
        return;
    }
    const QDateTime now = NowFunc ? NowFunc() : QDateTime::currentDateTime();
    QPointer<TKV61G_MainForm> self(this);
    // The map sends nothing in emulation.
    fMap->SetClockValues(now.date().year() & 0xFF, now.date().month(), now.date().day(), now.time().hour(),
                         now.time().minute(), now.time().second(), [self](TObject*) {
                             if (self)
                                 KV61RT::ShowInfoDialog(
                                     self->Caption(),
                                     KV61RT::CommonLangValue(
                                         QStringLiteral("Дата/время компьютера установлены на устройстве")));
                         });
}

void TKV61G_MainForm::ShowFirmwareDate()
{
    if (!fMap) return;
    const QString name = QStringLiteral("MapLogs_eDateTime1");
    KV61RT::TCluster* cluster = fMap->FindCluster(name);
    // Its layout only: the read below is the one request for it.
    if (!cluster) cluster = fMap->LoadClusterInfoFromDevDB(name);
    if (!cluster || !cluster->Data() || cluster->Data()->GetCount() != 8) return;
    auto buffer = std::make_shared<TBytes>(8, '\0');
    TModBusImage image = buffer;
    QPointer<TKV61G_MainForm> self(this);
    fMap->ReadMemDataFromCluster(image, cluster, nullptr, 8, {}, [self, image](TObject*) {
        if (!self) return;
        TDateTimeRec rec;
        TDateTime value = 0;
        const TBytes& b = *image;
        if (!rec.ReadFrom(
                TConstMemBlock(reinterpret_cast<const std::uint8_t*>(b.constData()), std::size_t(b.size())),
                0) ||
            !rec.TryConvertToDateTime(value)) {
            KV61RT::ShowErrorDialog(self->Caption(), QStringLiteral("Firmware date: ?"));
            return;
        }
        // A fixed form, whatever the locale: engineers compare it with the maker's lists.
        KV61RT::ShowInfoDialog(
            self->Caption(), QStringLiteral("Firmware date: ") +
                                 DateTimeToQDateTime(value).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    });
}

// --- settings commands ---

void TKV61G_MainForm::mnuShowCopyColumnDlgClick()
{
    if (!pgcMain || pgcMain->ActivePage() != pSettings || OperationDisabled(true)) return;
    TfrmTreeBig* tree = pSettings->findChild<TfrmTreeBig*>();
    if (!tree) return;
    auto* grid = qobject_cast<TfrmPage_Grid*>(tree->GetControlByClass(&TfrmPage_Grid::staticMetaObject));
    if (grid) ShowCopyColumnDlg(this, tree, grid);
}

void TKV61G_MainForm::mnuSpreadCurrentValueClick()
{
    if (OperationDisabled(true)) return;
    if (TfrmPage_Grid* grid = GetActiveGridControl()) grid->SpreadCurrentValue();
}

void TKV61G_MainForm::mnuSaveDefaultsClick()
{
    KV61RT::ShowInfoDialog(QStringLiteral("Save Defaults"),
                           QStringLiteral("Sorry, this function is not relized yet!"));
}

// --- diagnostic views ---

TfrmTreeBig* TKV61G_MainForm::GetActiveTree() const
{
    TTabSheet* page = GetActivePage();
    return page ? page->findChild<TfrmTreeBig*>() : nullptr;
}

void TKV61G_MainForm::GetRawData()
{
    TfrmPage_Grid* grid = GetActiveGridControl();
    const QString raw = grid ? grid->GetRawData() : QString();
    if (raw.isEmpty()) {
        KV61RT::ShowInfoDialog(QStringLiteral("Get Raw Data"), QStringLiteral("Raw data not found"));
        return;
    }
    const QStringList parts = raw.split(u'|');
    const QString text = parts.size() == 3 ? QStringLiteral("RegName = %1\r\nCaptionName = %2\r\nValue = %3")
                                                 .arg(parts[0], parts[1], parts[2])
                                           : QStringLiteral("Value = ") + raw;
    Forms_Commands_impl::ShowText(this, text, QStringLiteral("Get Raw Data"));
}

void TKV61G_MainForm::GetRawDataList()
{
    using namespace Forms_Commands_impl;
    TfrmPage_Grid* grid = GetActiveGridControl();
    if (!grid) return;
    TStringList list;
    QString common;
    grid->GetRawDataListAndCommonPart(list, common, false,
                                      fMenus.value(QStringLiteral("mnuUseBitFunc"))->Checked());
    TfrmTreeBig* tree = GetActiveTree();
    const TTreeNode* node = tree && tree->tv ? tree->tv->Selected() : nullptr;
    QStringList lines = {common, QStringLiteral("Step down string: %1").arg(NodePath(node).join(u'-')),
                         QStringLiteral("Transposed: %1").arg(BoolText(grid->Transposed()))};
    for (int i = 0; i < list.Count(); ++i)
        lines << list.Get(i);
    ShowText(this, lines.join(QStringLiteral("\r\n")), QStringLiteral("Get Raw Data List"));
}

void TKV61G_MainForm::GetFullDataList()
{
    using namespace Forms_Commands_impl;
    TfrmTreeBig* tree = GetActiveTree();
    if (!tree || !tree->tv) {
        KV61RT::ShowErrorDialog(QStringLiteral("Tree Structure"),
                                QStringLiteral("Failed to get Full Raw Data List"));
        return;
    }
    const bool settings = GetActivePage() == pSettings;
    // With Ctrl every step of a node's path carries the node's index, as in the tree structure view.
    const bool ctrl = KeyState::HeldModifiers() & Qt::ControlModifier;
    const bool useBitFunc = fMenus.value(QStringLiteral("mnuUseBitFunc"))->Checked();
    // One branch per node path, the grid's common part below its node and its registers below that.
    TQueryGroupList result;
    int visited = 0;
    ClusterProgress(-qMax(1, tree->GetLastLevelCount()));
    tree->EnumPageListItems([&](TTreeNode* Node, TfrmPage_Grid* Grid) {
        ClusterProgress(++visited);
        if (!Grid || (settings && RootOf(Node) && RootOf(Node)->Index() != 0)) return;
        TStringDynArray path;
        for (const TTreeNode* n = Node; n; n = n->Parent())
            path.prepend(ctrl ? QString::asprintf("%d.", n->Index()) + n->Text() : n->Text());
        TQueryList* at = result.FindListByStrArray(path, true);
        if (!at) return;
        TStringList list;
        QString common;
        Grid->GetRawDataListAndCommonPart(list, common, false, useBitFunc);
        TQueryList* registers = at->FindItemList(common, true);
        for (int i = 0; i < list.Count(); ++i)
            registers->Add(list.Get(i));
    });
    ClusterProgress(0);
    ShowText(this, result.GetTextWithTabs(), QStringLiteral("Get Full Raw Data List"));
}

void TKV61G_MainForm::ShowStepDownStructure()
{
    TfrmPage_Grid* grid = GetActiveGridControl();
    if (!grid) {
        KV61RT::ShowErrorDialog(QStringLiteral("ShowStepDownStructure"),
                                QStringLiteral("Failed to Show StepDown Structure"));
        return;
    }
    Forms_Commands_impl::ShowText(this, KV61RT::GetControlStepDownString(grid, QStringLiteral("\r\n")),
                                  QStringLiteral("Show StepDown Structure"));
}

void TKV61G_MainForm::ExportDataBase()
{
    // Only the name is asked for: the export itself belongs to the database tools.
    std::unique_ptr<TFileDialog> dialog(
        KV61RT::CreateFileDialogByFileType(DlgFileTypes, QStringLiteral("Database"), false));
    if (!dialog) {
        KV61RT::ShowErrorDialog(
            QStringLiteral("TKV61G_MainForm.ExportDataBase"),
            QStringLiteral("Failed to create File Dialog with CreateFileDialogByFileType"));
        return;
    }
    if (KV61RT::TKV61RT_Dev_Info_Basic* basic = fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr) {
        const QFileInfo proposed(basic->GenerateFileNameEx({}, dialog->DefaultExt()));
        dialog->SetInitialDir(proposed.absolutePath());
        dialog->SetFileName(proposed.fileName());
    }
    dialog->Execute();
}

void TKV61G_MainForm::SaveClusterData()
{
    const QString name = GetClusterNameByTabControl(GetActivePage());
    KV61RT::TCluster* cluster = fMap && !name.isEmpty() ? fMap->FindCluster(name) : nullptr;
    if (!cluster || !cluster->Data()) return;
    // The measurements keep coming while the dialog is open: the refresh waits for it.
    const bool pause = !IsEmul() && name == KV61RT::cMeasClusterName;
    if (pause) AssignBusyState(true);
    TSaveDialog dialog(this);
    dialog.SetTitle(QStringLiteral("Saving data of cluster ") + name);
    dialog.SetFilter(QStringLiteral("Any file|*.dat"));
    dialog.SetDefaultExt(QStringLiteral("dat"));
    dialog.SetInitialDir(TKVPaths::DataDir());
    dialog.SetFileName(name + QStringLiteral(".dat"));
    const bool chosen = dialog.Execute();
    if (pause) AssignBusyState(false);
    if (!chosen) return;
    if (!KV61RT::WriteWholeFile(dialog.FileName(), cluster->Data()->Bytes())) {
        KV61RT::ShowErrorDialog(QStringLiteral("Save Cluster Data"),
                                QStringLiteral("Failed to write ") + dialog.FileName());
        return;
    }
    ShowFileSizeAndTime(dialog.FileName());
}

void TKV61G_MainForm::ShowLogExtraButtons()
{
    TTabSheet* page = GetActivePage();
    const QList<KV61RT::IKV61RTLogExtraButtons*> pages =
        Forms_Commands_impl::FindAllIn<KV61RT::IKV61RTLogExtraButtons>(page);
    if (!pages.isEmpty()) {
        pages.first()->ShowExtraButtons();
        return;
    }
    if (auto* log = page ? page->findChild<KV61RT::TKV61RT_LogPage*>() : nullptr) {
        log->ShowExtraButtons();
        return;
    }
    KV61RT::ShowErrorDialog(QStringLiteral("ShowLogExtraButtons"),
                            QStringLiteral("Instance of TKV61G_LogPage is not found in page ") +
                                (page ? page->objectName() : QString()));
}

void TKV61G_MainForm::ShowPagesTree()
{
    if (!pgcMain) return;
    // Each page as a "name:class" line with its main properties one tab deeper; a line "$Children"
    // opens the pages of a pager.
    const TControlPropArray kinds = {cptName, cptClassName, cptCaption, cptAlign, cptMultiLine};
    TStringList lines;
    TVclUtils::EnumControlPages(
        pgcMain, nullptr,
        [&](QObject* Page, int, int Level) {
            if (!Page)
                lines.Add(QString(Level, u'\t') + QStringLiteral("$Children"));
            else
                TVclUtils::GetControlPropList(Page, kinds, &lines, Level, u'=', true, true);
        },
        true);
    QStringList text;
    for (int i = 0; i < lines.Count(); ++i)
        text << lines.Get(i);
    Forms_Commands_impl::ShowText(this, text.join(QStringLiteral("\r\n")), QStringLiteral("Main Pages Tree"));
}

void TKV61G_MainForm::ShowTreeStructure()
{
    using namespace Forms_Commands_impl;
    TfrmTreeBig* tree = GetActiveTree();
    if (!tree || !tree->tv) {
        KV61RT::ShowErrorDialog(QStringLiteral("Tree Structure"),
                                QStringLiteral("Failed to show tree structure"));
        return;
    }
    const bool settings = GetActivePage() == pSettings;
    const bool ctrl = KeyState::HeldModifiers() & Qt::ControlModifier;
    const bool headers = fMenus.value(QStringLiteral("mnuAddRowHeaders"))->Checked();
    QStringList lines;
    std::function<void(TTreeNode*)> walk = [&](TTreeNode* Node) {
        QString text = Node->Text();
        // The groups repeat one layout: the first stands for all, its number as the pattern.
        if (settings && Node->Level() == 0) text = QStringLiteral("$N");
        if (ctrl) text = QString::asprintf("%d.", Node->Index()) + text;
        TfrmPage_Grid* grid = Node->Count() == 0 ? tree->GetGridControlByNode(Node) : nullptr;
        if (grid && grid->Transposed()) text += u'#';
        lines << QString(Node->Level(), u'\t') + text;
        if (grid && headers) {
            TStringList list;
            grid->AddHeadersOrTitles(list, QString(Node->Level() + 1, u'\t'), false);
            for (int i = 0; i < list.Count(); ++i)
                lines << list.Get(i);
        }
        for (int i = 0; i < Node->Count(); ++i)
            walk(Node->Item(i));
    };
    const int top = tree->tv->Items() ? tree->tv->Items()->TopCount() : 0;
    for (int i = 0; i < top; ++i) {
        TTreeNode* root = tree->tv->Items()->TopItem(i);
        if (!root) continue;
        walk(root);
        if (settings) break;
    }
    ShowText(this, lines.join(QStringLiteral("\r\n")),
             QStringLiteral("Tree Structure for tab: ") +
                 (GetActivePage() ? GetActivePage()->Caption() : QString()));
}

void TKV61G_MainForm::SelectLineColor()
{
    KV61RT::TKV61RT_Dev_DB_Global* global = fMap ? fMap->DBGlobal() : nullptr;
    if (!global) return;
    bool ok = false;
    const int stored = global->GetStorageStrValue(QStringLiteral("Grids\\SelectLineColor")).toInt(&ok);
    const TColor color = ok ? TColor(stored) : TColor(15389333);
    // Colours are kept as blue, green and red bytes from high to low.
    const QColor picked =
        QColorDialog::getColor(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    if (!picked.isValid()) return;
    const TColor chosen = TColor(picked.red() | (picked.green() << 8) | (picked.blue() << 16));
    global->SetStorageIntValue(QStringLiteral("Grids\\SelectLineColor"), int(chosen));
    if (TfrmPage_Grid* grid = GetActiveGridControl()) grid->SetSelectLineColor(chosen);
}

void TKV61G_MainForm::ShowRawSQL()
{
    TfrmPage_Grid* grid = GetActiveGridControl();
    KV61RT::TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    if (!grid || !db) return;
    Forms_Commands_impl::ShowText(this, db->ApplyClusterNameToSQLText(grid->ClusterName()),
                                  QStringLiteral("Raw SQL Text"));
}

void TKV61G_MainForm::EditActiveGridCaptions()
{
    TfrmPage_Grid* grid = GetActiveGridControl();
    if (!grid) return;
    const int changed = grid->EditGridCaptions(QStringLiteral("Ru"));
    if (changed > 0)
        KV61RT::ShowInfoDialog(QStringLiteral("Edit Grid Captions"),
                               QString::asprintf("%d captions were changed", changed));
}

void TKV61G_MainForm::ShowDBTree()
{
    if (fMap && fMap->DBDev()) KV61RT::ShowParseDBTreeDlg(fMap->DBDev()->Connection());
}

void TKV61G_MainForm::GetRegNames()
{
    using namespace Forms_Commands_impl;
    TfrmPage_Grid* grid = GetActiveGridControl();
    KV61RT::TCluster* cluster = grid && fMap ? fMap->FindCluster(grid->ClusterName()) : nullptr;
    if (!cluster) {
        KV61RT::ShowErrorDialog(QStringLiteral("GetRegNames"),
                                QStringLiteral("GetRegNames: Failed to find active grid control"));
        return;
    }
    TOpenDialog dialog(this);
    InitFileSettingsDialog(dialog, KV61RT::CommonLangValue(QStringLiteral("Загрузить настройки из...")));
    if (!dialog.Execute()) return;
    QFile file(dialog.FileName());
    if (!file.open(QIODevice::ReadOnly)) {
        KV61RT::ShowErrorDialog(QStringLiteral("GetRegNames"), file.errorString());
        return;
    }
    QStringList sectionNames;
    const QHash<QString, QStringList> sections =
        KV61RT::SplitIniSections(FileLines(file.readAll()), sectionNames);
    TStringList source, names;
    for (const QString& line : sections.value(cluster->objectName()))
        source.Add(line);
    cluster->ConvertVarNames(source, names);
    KV61RT::TextViewer::ShowTextViewer(this, &names, QString(),
                                       QStringLiteral("RegNames from List: ") + dialog.FileName());
}

void TKV61G_MainForm::ReadProperties()
{
    for (IPropsOfControlsInterface* props :
         Forms_Commands_impl::FindAllIn<IPropsOfControlsInterface>(GetActivePage())) {
        props->ReadPropsOfControls();
        return;
    }
}

void TKV61G_MainForm::CheckRequestState()
{
    if (KV61RT::RequestIsRunning())
        KV61RT::ShowErrorDialog(QStringLiteral("Current Request State"),
                                QStringLiteral("Request is running"));
    else
        KV61RT::ShowInfoDialog(QStringLiteral("Current Request State"),
                               QStringLiteral("Request is not running"));
}

void TKV61G_MainForm::ShowFailMessages()
{
    TDevModBusProxyExt* proxy = fMap ? fMap->DevExt() : nullptr;
    Forms_Commands_impl::ShowText(this,
                                  proxy ? proxy->GetFailMessages().join(QStringLiteral("\r\n")) : QString(),
                                  QStringLiteral("TDevModBusProxyExt Fail Messages"));
}

void TKV61G_MainForm::SetDefaultCellSize()
{
    KV61RT::TKV61RT_Dev_DB_Global* global = fMap ? fMap->DBGlobal() : nullptr;
    if (!global) return;
    const int current = global->StorageIntValueDef(QStringLiteral("MainProg\\CellFontSize"), 10);
    int value = current;
    if (!KV61RT::InputInteger(QStringLiteral("Setting Default Cell Size"),
                              QStringLiteral("Value from %d to %d"),
                              QStringLiteral("Default Cell Size changed to %d"),
                              QStringLiteral("Invalid integer value"), current, 8, 14, value))
        return;
    global->SetStorageIntValue(QStringLiteral("MainProg\\CellFontSize"), value);
    KV61RT::ShowInfoDialog(QStringLiteral("Setting Default Cell Size"),
                           QStringLiteral("New Default Cell Size will have effect after module restart"));
}

void TKV61G_MainForm::ShowPageMetrics()
{
    TTabSheet* page = GetActivePage();
    if (!page) return;
    Forms_Commands_impl::ShowText(
        this,
        QStringLiteral("Name=%1\r\nClass=%2\r\nWidth=%3\r\nHeight=%4")
            .arg(page->objectName(), QString::fromLatin1(page->metaObject()->className()))
            .arg(page->width())
            .arg(page->height()),
        QStringLiteral("Show Page Metrics"));
}

} // namespace KV61G
