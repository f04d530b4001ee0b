#include "KV61RT/Forms/Pages/Log.h"

#include "ComCtrls.h"
#include "Controls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "Format.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/GlobalProcs.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/DB.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "StdCtrls.h"
#include "uDevModBusProxyExt.h"
#include "uKVFormEnv.h"
#include "uLibObjects.h"
#include "uModBusQueue.h"
#include "uSafeObjects.h"
#include "uTimeCounter.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

namespace KV61RT {

namespace uLogPage_impl {

// A message posted to the page: its number is the event type ($815 arrives as type 2069).
class TLogPageEvent : public QEvent
{
public:
    explicit TLogPageEvent(int Msg) : QEvent(QEvent::Type(Msg)) {}
};

QString DefaultStatusFmts()
{
    return QStringLiteral("Код: %d|Запись: %d|Строк: %d");
}

} // namespace uLogPage_impl

int TRecTimeComparer::Compare(const TDateTimeIndexRec& Left, const TDateTimeIndexRec& Right) const
{
    const double d = Right.DT - Left.DT;
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

int TLongRecComparer::Compare(quint32 Left, quint32 Right) const
{
    return int(Right >> 16) - int(Left >> 16);
}

TKV61RT_LogPage::TKV61RT_LogPage(QObject* AOwner) : TKV61RT_LogPage(AOwner, TKV61RT_LogVariant()) {}

TKV61RT_LogPage::TKV61RT_LogPage(QObject* AOwner, const TKV61RT_LogVariant& Variant)
    : TfrmKV61RT_Page(AOwner), fVariant(Variant)
{
    CreateControls();
    frmTreeBig = frm_TreeBig;
    GridOwner = new TComponent(this);
    fTimeCounter = std::make_unique<TTimeCounter>();
    ProgressUpdater = std::make_unique<TStatusProgressUpdater>(sbStatus->Panel(0), 0);
}

TKV61RT_LogPage::~TKV61RT_LogPage()
{
    Guarded([this] { WritePropsOfControls(); });
    UnhookFatalException();
    Close();
}

void TKV61RT_LogPage::CreateControls()
{
    sbStatus = new TStatusBar(this);
    sbStatus->SetParent(this);
    sbStatus->SetAlign(alBottom);
    for (int w : fVariant.StatusPanelWidths)
        sbStatus->AddPanel(w);

    pnlRecList = new TPanel(this);
    pnlRecList->SetParent(this);
    pnlRecList->SetAlign(alLeft);
    pnlRecList->SetWidth(249);
    gbxRecList = new TGroupBox(this);
    gbxRecList->SetParent(pnlRecList);
    gbxRecList->SetAlign(alClient);
    gbxRecList->SetCaption(QStringLiteral("Записей: 0"));
    lvRecList = new QTableWidget(gbxRecList);
    auto* box = new QVBoxLayout(gbxRecList);
    box->setContentsMargins(4, 18, 4, 4);
    box->addWidget(lvRecList);
    lvRecList->setColumnCount(3);
    // Titles come from the page's stored settings.
    lvRecList->setHorizontalHeaderLabels({QString(), QString(), QString()});
    lvRecList->verticalHeader()->setVisible(false);
    lvRecList->verticalHeader()->setDefaultSectionSize(30);
    lvRecList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvRecList->setSelectionMode(QAbstractItemView::SingleSelection);
    lvRecList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvRecList->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    lvRecList->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(lvRecList, &QTableWidget::currentCellChanged, this,
                     [this](int, int, int, int) { Guarded([this] { lvRecListSelectionChanged(); }); });
    QObject::connect(lvRecList->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int Section) {
        if (Section == 0) Guarded([this] { lvRecListFixedCellClick(); });
    });

    Splitter1 = new TSplitter(this);
    Splitter1->SetParent(this);
    Splitter1->SetAlign(alLeft);

    pnlTreeBig = new TPanel(this);
    pnlTreeBig->SetParent(this);
    pnlTreeBig->SetAlign(alClient);
    pnlButtons = new TPanel(this);
    pnlButtons->SetParent(pnlTreeBig);
    pnlButtons->SetAlign(alTop);
    pnlButtons->SetHeight(56);
    pnlData = new TPanel(this);
    pnlData->SetParent(pnlTreeBig);
    pnlData->SetAlign(alClient);
    frm_TreeBig = new TfrmTreeBig(this);
    frm_TreeBig->SetParent(pnlData);
    frm_TreeBig->SetAlign(alClient);

    btnReadRecords = new TButton(this);
    btnReadRecords->setObjectName(QStringLiteral("btnReadRecords"));
    btnReadRecords->SetParent(pnlButtons);
    btnReadRecords->SetBounds(8, 14, 110, 28);
    btnReadRecords->SetCaption(QStringLiteral("Прочитать"));
    btnReadRecords->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { LoadRecords(); }); }));

    btnExport = new QToolButton(pnlButtons);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnExport->setGeometry(126, 14, 120, 28);
    btnExport->setText(QStringLiteral("Экспорт..."));
    btnExport->setPopupMode(QToolButton::MenuButtonPopup);
    btnExport->setEnabled(false);
    pmExport = new QMenu(btnExport);
    auto* group = new QActionGroup(pmExport);
    mnuExportToExcel = pmExport->addAction(QStringLiteral("Экспорт в Excel..."));
    mnuExprortToCSV = pmExport->addAction(QStringLiteral("Экспорт в CSV..."));
    for (QAction* a : {mnuExportToExcel, mnuExprortToCSV}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    mnuExportToExcel->setChecked(true);
    mnuExprortToCSV->setVisible(false);
    btnExport->setMenu(pmExport);
    // The button remembers the chosen item and runs it on a click; choosing an item only remembers it.
    QObject::connect(pmExport, &QMenu::triggered, this, [this](QAction* Item) {
        fExportItem = Item;
        Item->setChecked(true);
        btnExport->setToolTip(Item->text());
    });
    QObject::connect(btnExport, &QToolButton::clicked, this, [this] {
        Guarded([this] {
            if (fExportItem == mnuExportToExcel)
                mnuExportToExcelClick();
            else if (fExportItem == mnuExprortToCSV)
                mnuExprortToCSVClick();
        });
    });

    btnSaveRecords = new TButton(this);
    btnSaveRecords->SetParent(pnlButtons);
    btnSaveRecords->SetBounds(254, 14, 110, 28);
    btnSaveRecords->SetCaption(QStringLiteral("Save Records"));
    btnSaveRecords->SetVisible(false);
    btnSaveRecords->SetEnabled(false);
    btnSaveRecords->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { SaveRecords(); }); }));
    lblFileType = new TLabel(this);
    lblFileType->SetParent(pnlButtons);
    lblFileType->SetBounds(372, 2, 80, 14);
    lblFileType->SetCaption(QStringLiteral("File Type"));
    lblFileType->SetVisible(false);
    cmbFileType = new TComboBox(this);
    cmbFileType->SetParent(pnlButtons);
    cmbFileType->SetBounds(372, 16, 120, 24);
    cmbFileType->SetVisible(false);
}

// --- set-up ---

void TKV61RT_LogPage::Init(TKV61RT_Dev* Dev, const QString& ClusterName, const TNotifyEvent& ProgressEvent,
                           const TNotifyEvent& SaveDataToDeviceEvent)
{
    FProgressEvent = ProgressEvent;
    fOnSaveDataToDevice = SaveDataToDeviceEvent;
    fDev = Dev;
    if (!Dev || !Dev->Map()) throw Exception(QStringLiteral("Device is not Assigned"));
    Init(Dev->Map(), ClusterName);
}

void TKV61RT_LogPage::Init(TKV61RT_Dev_Map* Map, const QString& ClusterName)
{
    fMap = Map;
    if (Map->DBGlobal())
        fNoDateTimeStr = Map->DBGlobal()->GetStorageStrValue(QStringLiteral("Messages.Ru\\NoDateTime"));
    fUpdateClusterData_MsgID = WM_UpdateClusterData;
    fRecName = QStringLiteral("REC");
    fClusterName = ClusterName;
    AssignRecSize();
    if (TCluster* root = Map->FindCluster(ClusterName)) {
        fRoot = root;
        root->AddAfterGetDataEvent(TClusterEvent(this, &TKV61RT_LogPage::AfterGetData));
    }
    ReadPropsOfControls();
    QString fmts = KVGlobal::FormLangStr(QStringLiteral("MainProg\\EventLogStatusFmt"));
    if (fmts.isEmpty()) fmts = uLogPage_impl::DefaultStatusFmts();
    fStatusFmts = fmts.split(u'|');
    fExportItem = mnuExportToExcel->isChecked() ? mnuExportToExcel : mnuExprortToCSV;
    btnExport->setToolTip(fExportItem->text());
}

QString TKV61RT_LogPage::Alias() const
{
    const QString name = objectName();
    const qsizetype at = name.indexOf(QStringLiteral("Log"));
    return at < 0 ? name : name.mid(at);
}

void TKV61RT_LogPage::ReadPropsOfControls()
{
    if (!fMap) return;
    const QString widths = fMap->GetStorageStrValue(Alias() + QStringLiteral("\\RecList"));
    const QStringList parts = widths.split(u'|', Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size() && i < lvRecList->columnCount(); ++i) {
        bool ok = false;
        const int w = parts[i].trimmed().toInt(&ok);
        if (ok && w > 0) lvRecList->setColumnWidth(i, w);
    }
    const QString captions = fMap->GetStorageStrValue(Alias() + QStringLiteral("\\ListHeader"));
    // The list has the columns its stored titles name (the load log's records have no third).
    if (!captions.isEmpty()) {
        lvRecList->setColumnCount(int(captions.split(u'|').size()));
        lvRecList->setHorizontalHeaderLabels(captions.split(u'|'));
    }
    if (!fVariant.FixedTexts) {
        const QString section = QStringLiteral("Caption");
        btnReadRecords->SetCaption(CommonLangFunc(section, QStringLiteral("Прочитать")));
        btnExport->setText(CommonLangFunc(section, QStringLiteral("Экспорт...")));
        mnuExportToExcel->setText(CommonLangFunc(section, QStringLiteral("Экспорт в Excel...")));
    }
    PrepareFileTypeList();
    SetRecordCountCaption(0);
}

void TKV61RT_LogPage::WritePropsOfControls()
{
    if (!fMap || !fMap->DBDev()) return;
    QStringList widths;
    for (int i = 0; i < lvRecList->columnCount(); ++i)
        widths << QString::number(lvRecList->columnWidth(i));
    fMap->DBDev()->SetStorageStrValue(Alias() + QStringLiteral("\\RecList"), widths.join(u'|'));
}

void TKV61RT_LogPage::ReadRecListWidth()
{
    ReadPropsOfControls();
}

void TKV61RT_LogPage::PrepareFileTypeList()
{
    cmbFileType->Items()->Clear();
    for (const char* type : {"Device", "Binary - bin", "Excel - xlsx", "Database", "Full Cluster"})
        cmbFileType->Items()->Add(QString::fromLatin1(type));
    cmbFileType->SetItemIndex(0);
}

void TKV61RT_LogPage::SetRecordCountCaption(int Count)
{
    if (fVariant.FixedTexts) {
        // The form's own text, which the form-text language hook gives in the program's language.
        gbxRecList->SetCaption(CommonLangValue(QStringLiteral("Записей")) + QStringLiteral(": ") +
                               QString::number(Count));
        return;
    }
    gbxRecList->SetCaption(CommonLangFunc(QStringLiteral("Caption"), QStringLiteral("Записей")) +
                           QStringLiteral(": ") + QString::number(Count));
}

void TKV61RT_LogPage::Close()
{
    if (fVariant.CloseByClusterName && fMap)
        if (TCluster* root = fMap->FindCluster(fClusterName)) fRoot = root;
    if (fRoot) fRoot->RemoveAfterGetDataEvent(TClusterEvent(this, &TKV61RT_LogPage::AfterGetData));
}

void TKV61RT_LogPage::ShowExtraButtons()
{
    btnSaveRecords->SetVisible(true);
    btnSaveRecords->SetEnabled(true);
    lblFileType->SetVisible(true);
    cmbFileType->SetVisible(true);
}

void TKV61RT_LogPage::RemoveClusterFromLib()
{
    if (!fMap || !fRoot) return;
    TCluster* root = fRoot;
    Close();
    fRoot = nullptr;
    fMap->RemoveCluster(root);
}

// --- reading ---

bool TKV61RT_LogPage::ReadingEnabled() const
{
    return btnReadRecords->Enabled();
}

void TKV61RT_LogPage::LoadRecords()
{
    if (!fMap) return;
    if (TDevModBusProxyExt* proxy = fMap->DevExt())
        if (TSafeBoolObject* cancel = proxy->GetCancelObj(); cancel && cancel->GetValue()) return;
    if (CheckForRequestIsRunning(true)) return;
    if (fVariant.LoadDefinitionOnRead) fMap->LoadClusterInfoAndUpdateFeatures(fClusterName, true);
    if (cmbFileType->ItemIndex() <= 0)
        ReadRecordsFromDevice();
    else
        LoadRecordsFromFileByType();
}

void TKV61RT_LogPage::ReadRecordsFromDevice()
{
    if (!fMap->Emul()) {
        TModbusConnection* con =
            fMap->ModBus() && fMap->ModBus()->MBClient() ? fMap->ModBus()->MBClient()->Connection() : nullptr;
        if (!con || !con->Active()) {
            ShowConnectionErrorDlgDef();
            return;
        }
    }
    DisableGUI();
    btnExport->setEnabled(false);
    PrepareReading();
    UpdateCurrentGridCells();
}

void TKV61RT_LogPage::PrepareReading()
{
    fTimeCounter->Start();
    if (TStatusPanel* p = sbStatus->Panel(1))
        p->SetText(fVariant.FixedTexts
                       ? CommonLangValue(QStringLiteral("Чтение данных")) + QStringLiteral("...")
                       : CommonLangFunc(QStringLiteral("Caption"), QStringLiteral("Чтение данных")) +
                             QStringLiteral("..."));
    if (TStatusPanel* p = sbStatus->Panel(2)) p->SetText(QString());
    if (RequestCallBack.Assigned()) RequestCallBack(this);
}

void TKV61RT_LogPage::UpdateCurrentGridCells()
{
    fRoot = fMap->FindCluster(QStringLiteral("MapLogs"));
    if (!fRoot) {
        RestoreGUI();
        return;
    }
    fRoot->AddAfterGetDataEvent(TClusterEvent(this, &TKV61RT_LogPage::AfterGetData));
    ReadLogListHeader();
}

void TKV61RT_LogPage::ReadLogListHeader()
{
    if (!fRoot) return;
    fRoot->CreateData(fClusterSize);
    ReadRootWithEvents(fRootOffset, int(sizeof(TKV61RT_LogInfoRec)),
                       [this](bool Ok) { HandleRootHeader(Ok); });
}

void TKV61RT_LogPage::ReadRootWithEvents(int Offset, int Size, const std::function<void(bool Ok)>& Done)
{
    TCluster* root = fRoot;
    if (!root || !root->Data() || Offset < 0 || Size <= 0 || Offset + Size > root->Data()->GetCount()) {
        Done(false);
        return;
    }
    if (fMap->Emul()) {
        // The emulated relay: the model's image of the log area, without traffic.
        const int n = fMap->ReadClusterDataDef(
            root, reinterpret_cast<quint8*>(root->Data()->Bytes().data()) + Offset, Offset, Size, {});
        Done(n == Size);
        return;
    }
    // Made once: making it again would drop the fatal-error handler its owner installed.
    if (!fMap->DevExt()) fMap->CreateDevExt();
    TDevModBusProxyExt* proxy = fMap->DevExt();
    if (!proxy) {
        Done(false);
        return;
    }
    // The reply lands in bytes of its own and is copied only into a log area that still exists, for a page
    // that still exists.
    auto image = std::make_shared<TBytes>(Size, '\0');
    QPointer<TKV61RT_LogPage> self(this);
    QPointer<TCluster> cluster(root);
    HookFatalException();
    proxy->ClearModBusQueue();
    proxy->AddQueueModBusInfo(
        0x44, 0, Size, MaxBufSize(), image, 0, 0, 5, 5, root->Adres + quint32(Offset), {},
        [self](int Value) {
            if (self) self->DoProgress(Value);
        },
        [self, cluster, image, Offset, Done](TObject* Sender) {
            if (!self) return;
            const bool ok =
                Sender && cluster && cluster->Data() && Offset + image->size() <= cluster->Data()->GetCount();
            if (ok)
                std::memcpy(cluster->Data()->Bytes().data() + Offset, image->constData(),
                            size_t(image->size()));
            Guarded([&] { Done(ok); });
        });
    proxy->RunModBusQueue();
}

void TKV61RT_LogPage::HandleRootHeader(bool Ok)
{
    if (!Ok) {
        RestoreGUI();
        return;
    }
    const quint8* header = GetRootOffsetPtr();
    if (!header) {
        RestoreGUI();
        throw Exception(QStringLiteral("Failed to read Header for cluster ") + fClusterName);
    }
    DataReady = true;
    HandleDataHeader(header);
}

void TKV61RT_LogPage::HandleRootData(bool Ok)
{
    if (!Ok) {
        RestoreGUI();
        return;
    }
    if (!GetRootOffsetPtr()) {
        RestoreGUI();
        throw Exception(QStringLiteral("Failed to read data for cluster ") + fClusterName);
    }
    BuildTreeItems();
    RestoreGUI();
}

quint16 TKV61RT_LogPage::ClampCount(quint16 Value) const
{
    return quint16(qMin<int>(Value, qMax(fRecCapacity, 0)));
}

quint16 TKV61RT_LogPage::ClampIndex(quint16 Value) const
{
    return Value >= fRecCapacity ? quint16(0xFFFF) : Value;
}

void TKV61RT_LogPage::BuildRecList(int Count, bool Identity)
{
    Count = qMax(Count, 0);
    {
        TChangeGuard guard(fRecListChangeCount);
        lvRecList->clearContents();
        lvRecList->setRowCount(Count);
        if (Identity) {
            fRecIndexes.resize(size_t(Count));
            for (int i = 0; i < Count; ++i)
                fRecIndexes[size_t(i)] = quint16(i);
        }
        for (int row = 0; row < Count; ++row)
            AddListItem(row);
        SetRecordCountCaption(Count);
        if (Count > 0) lvRecList->setCurrentCell(0, 0);
    }
    if (Count == 0) {
        ClearFrameList(true);
        if (fVariant.RecordStatusPanels)
            for (int i = 3; i <= 5; ++i)
                if (TStatusPanel* p = sbStatus->Panel(i)) p->SetText(QString());
        RestoreGUI();
        if (fVariant.ReadingQueue && fNextEvent.Assigned()) PostToSelf(WM_FireNextEvent);
        return;
    }
    ReadLogItemsData(-1);
}

void TKV61RT_LogPage::ReadLogItemsData(int Row)
{
    if (!fRoot) {
        RestoreGUI();
        return;
    }
    lvRecList->setEnabled(false);
    fRoot->CreateData(fClusterSize);
    const int start = fRootOffset + fRecOffset;
    if (Row == -1) {
        // Never more than the image holds behind the first record.
        const int size = qMin(lvRecList->rowCount() * fRecSize, fRoot->Data()->GetCount() - start);
        ReadRootWithEvents(start, size, [this](bool Ok) { HandleRootData(Ok); });
        return;
    }
    UpdateStructureOfCluster();
    const int number = GetRecListItemKey(Row);
    ReadRootWithEvents(start + number * fRecSize, fRecSize, [this](bool Ok) { HandleRootData(Ok); });
}

void TKV61RT_LogPage::AddListItem(int Row)
{
    const QStringList cells = ListItemStr(Row).split(u'\t');
    for (int col = 0; col < lvRecList->columnCount(); ++col) {
        auto* item = new QTableWidgetItem(col < cells.size() ? cells[col] : QString());
        item->setTextAlignment((col == 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        lvRecList->setItem(Row, col, item);
    }
}

QString TKV61RT_LogPage::ListItemStr(int Row)
{
    return QString::asprintf("%.4d", Row + 1);
}

void TKV61RT_LogPage::SetInfoForRecListItems(bool Refresh, bool Sort)
{
    if (Sort) {
        if (const quint8* header = GetRootOffsetPtr()) {
            quint16 index = 0xFFFF, count = 0, skip = 0xFFFF;
            GetIndexAndCountOfRecords(header, index, count, skip);
            if (index != 0xFFFF && !fRecIndexes.empty()) {
                const int n = count == 0xFFFF ? int(fRecIndexes.size()) : int(count);
                const int last = qMax(n - 1, 0);
                int k = index;
                for (size_t row = 0; row < fRecIndexes.size(); ++row) {
                    fRecIndexes[row] = quint16(k);
                    k = GetPrevWord(k, last, skip);
                }
            }
        }
    }
    {
        TChangeGuard guard(fRecListChangeCount);
        lvRecList->setUpdatesEnabled(false);
        for (int row = 0; row < lvRecList->rowCount(); ++row)
            AddListItem(row);
        lvRecList->setUpdatesEnabled(true);
    }
    UpdateStatusPanels(lvRecList->currentRow() < 0 ? 0 : lvRecList->currentRow());
    if (Refresh) RefreshTreeItems();
}

int TKV61RT_LogPage::GetRecListItemKey(int Row) const
{
    if (fRecIndexes.empty()) return -1;
    if (Row < 0 || Row >= int(fRecIndexes.size()))
        throw Exception(QStringLiteral("GetRecListItemKey: failed to get Rec Index by ") +
                        QString::number(Row));
    return fRecIndexes[size_t(Row)];
}

int TKV61RT_LogPage::SelectedRecNumber() const
{
    const int row = VirtualTreeBig ? fVirt_ItemIndex : lvRecList->currentRow();
    if (row < 0 || row >= int(fRecIndexes.size())) return -1;
    return fRecIndexes[size_t(row)];
}

const quint8* TKV61RT_LogPage::GetRootOffsetPtr() const
{
    if (!fRoot || !fRoot->Data()) return nullptr;
    const TBytes& data = fRoot->Data()->Bytes();
    if (fRootOffset < 0 || fRootOffset + int(sizeof(TKV61RT_LogInfoRec)) > data.size()) return nullptr;
    return reinterpret_cast<const quint8*>(data.constData()) + fRootOffset;
}

const quint8* TKV61RT_LogPage::GetRecHeaderPtr(int Number) const
{
    if (Number == -2) return GetRootOffsetPtr();
    if (Number == -1) Number = SelectedRecNumber();
    if (Number < 0 || !fRoot || !fRoot->Data() || fRecSize <= 0 || fRecOffset < 0) return nullptr;
    const TBytes& data = fRoot->Data()->Bytes();
    const qint64 at = qint64(fRootOffset) + fRecOffset + qint64(Number) * fRecSize;
    // The whole record lies inside the image, or there is none.
    if (at < 0 || at + fRecSize > data.size()) return nullptr;
    return reinterpret_cast<const quint8*>(data.constData()) + at;
}

void TKV61RT_LogPage::UpdateStatusPanels(int Row)
{
    if (!fVariant.RecordStatusPanels) return;
    int number = -1;
    if (Row >= 0 && Row < int(fRecIndexes.size())) number = fRecIndexes[size_t(Row)];
    const quint8* rec = GetRecHeaderPtr(number);
    const int code = rec ? GetCodeByHeaderPtr(rec) : -1;
    const QString codeFmt = fStatusFmts.value(0);
    const QString numFmt = fStatusFmts.value(1);
    if (TStatusPanel* p = sbStatus->Panel(3)) p->SetText(code < 0 ? QString() : Format(codeFmt, {code}));
    if (TStatusPanel* p = sbStatus->Panel(4))
        p->SetText(number < 0 ? QString() : Format(numFmt, {number + 1}));
}

void TKV61RT_LogPage::lvRecListSelectionChanged()
{
    RecListSelectRow(lvRecList->currentRow());
}

void TKV61RT_LogPage::RecListSelectRow(int Row)
{
    if (fRecListChangeCount != 0 || Row < 0) return;
    TChangeGuard guard(fRecListChangeCount);
    if (!VirtualTreeBig && lvRecList->currentRow() != Row) lvRecList->setCurrentCell(Row, 0);
    UpdateStatusPanels(Row);
    UpdateStructureOfCluster();
    CreateLogPageFrame();
    if (!VirtualTreeBig) ProgressUpdater->Stop();
    if (fOnChangeRecListItem.Assigned()) fOnChangeRecListItem(this);
}

void TKV61RT_LogPage::lvRecListFixedCellClick()
{
    const int count = lvRecList->rowCount();
    if (count <= 0) return;
    int value = 0;
    const int start = lvRecList->currentRow() + 1;
    const bool ok =
        fVariant.FixedTexts
            ? InputInteger(CommonLangValue(QStringLiteral("Выбор строки таблицы")), QStringLiteral("%d..%d"),
                           {}, CommonLangValue(QStringLiteral("Ошибка выбора строки")), start, 1, count,
                           value)
            : CustomInputInteger(QStringLiteral("MainProg\\SelectRowError"), start, 1, count, value);
    if (ok) RecListSelectRow(value - 1);
}

void TKV61RT_LogPage::UpdateStructureOfCluster()
{
    const int number = SelectedRecNumber();
    if (number < 0) return;
    AddStructureToClusterByIndex(number + 1);
}

void TKV61RT_LogPage::AddStructureToClusterWithNames(int Number, const QString& Prefix,
                                                     const QString& TypeName)
{
    if (!fRoot || !fMap || !fMap->DBDev() || !fRoot->Structur()) return;
    if (fRoot->Structur()->DirCaptionExists(Prefix + QString::number(Number))) return;
    fMap->DBDev()->AddStructureToCluster(fRoot, TypeName, false, fMap->RegTypeLib(), fMap->MBInfoLib(),
                                         Number);
}

void TKV61RT_LogPage::InitEventNamesByRegPath(const QString& Path)
{
    if (!EventNames.isEmpty() || !fRoot) return;
    if (!fRoot->RegInCluster(Path)) AddStructureToClusterByIndex(1);
    TRegWithData* reg = fRoot->GetRegWithData(Path);
    if (!reg || !reg->RegInfo()) return;
    auto* list = dynamic_cast<TRegTypeList*>(reg->RegInfo()->RegType());
    if (!list) return;
    list->EnumItems([this](TListInfo* Item) {
        EventNames.insert(QString::number(Item->Value), Item->Caption.GetCaption());
    });
}

QString TKV61RT_LogPage::DateTimeTextOf(const quint8* DT) const
{
    if (!DT) return fNoDateTimeStr;
    TDateTimeRec rec;
    std::memcpy(&rec, DT, sizeof(TDateTimeRec));
    TDateTime value = 0;
    if (!rec.TryConvertCorrectedDateTime(false, value)) value = 0;
    return DateTimeStrDef(value, true, fNoDateTimeStr);
}

const quint8* TKV61RT_LogPage::GetDateTimeRecPtr(const quint8*, int) const
{
    throw Exception(QStringLiteral("GetDateTimeRecPtr: no function implemented"));
}

int TKV61RT_LogPage::GetRecordCount() const
{
    return fRoot && fRoot->Data() ? fRoot->Data()->GetCount() : -1;
}

int TKV61RT_LogPage::GetRecIndex() const
{
    return fRoot && fRoot->Data() && fRoot->Data()->GetCount() > 0 ? 0 : -1;
}

void TKV61RT_LogPage::BuildTreeItems()
{
    UpdateStructureOfCluster();
}

void TKV61RT_LogPage::RefreshTreeItems()
{
    if (lvRecList->rowCount() <= 0) return;
    UpdateStructureOfCluster();
    BuildTreeItems();
}

int TKV61RT_LogPage::AssignRecSizeForTypeName(const QString& TypeName, int What)
{
    int found = 0;
    if (What & rsOffset) fRecOffset = -1;
    if (What & rsRecSize) {
        fRecSize = 0;
        fRecCapacity = 0;
    }
    if (What & rsClusterSize) fClusterSize = 0;
    if (!fMap || !fMap->DBDev()) return found;
    TKV61RT_Lib_DB* db = fMap->DBDev();
    QString parentType;
    db->ExecSQLAndEnumRec(
        QStringLiteral("SELECT [Offset], ParentType FROM tblStructure WHERE (TypeName = ?1)"), {TypeName},
        [&](const TDBRow& Row) {
            if (What & rsOffset) fRecOffset = Row.Int(QStringLiteral("offset"));
            parentType = Row.Str(QStringLiteral("parenttype"));
        });
    if ((What & rsOffset) && fRecOffset >= 0) found |= rsOffset;
    if (What & rsRecSize) {
        db->ExecSQLAndEnumRec(
            QStringLiteral(
                "SELECT LengthInByte, Count FROM tblStructure WHERE (Name = ?1) AND (ParentType = ?2)"),
            {fRecName, TypeName}, [&](const TDBRow& Row) {
                fRecSize = Row.Int(QStringLiteral("lengthinbyte"));
                fRecCapacity = Row.Int(QStringLiteral("count"));
            });
        if (fRecSize > 0) found |= rsRecSize;
    }
    if ((What & rsClusterSize) && !parentType.isEmpty()) {
        db->ExecSQLAndEnumRec(QStringLiteral("SELECT Length FROM tblAdresMap WHERE (Name = ?1)"),
                              {parentType},
                              [&](const TDBRow& Row) { fClusterSize = Row.Int(QStringLiteral("length")); });
        if (fClusterSize > 0) found |= rsClusterSize;
    }
    return found;
}

// --- controls ---

void TKV61RT_LogPage::RestoreGUI()
{
    UnhookFatalException();
    btnReadRecords->SetEnabled(true);
    btnExport->setEnabled(lvRecList->rowCount() > 0);
    lvRecList->setEnabled(true);
    fRecListChangeCount = 0;
    if (RequestCallBack.Assigned()) RequestCallBack(nullptr);
    ProgressUpdater->Stop();
    const double seconds = fTimeCounter->Stop();
    if (TStatusPanel* p = sbStatus->Panel(1))
        p->SetText((fVariant.FixedTexts
                        ? CommonLangValue(QStringLiteral("Время чтения: * с"))
                        : CommonLangFunc(QStringLiteral("Caption"), QStringLiteral("Время чтения: * с")))
                       .replace(u'*', QString::asprintf("%.2f", seconds)));
}

void TKV61RT_LogPage::DisableGUI()
{
    btnReadRecords->SetEnabled(false);
    lvRecList->setEnabled(false);
}

void TKV61RT_LogPage::DoProgress(int Value)
{
    ProgressUpdater->UpdateProgress(Value);
    TfrmPage_Grid::NotifyProgress(FProgressEvent, Value);
}

void TKV61RT_LogPage::HookFatalException()
{
    TDevModBusProxyExt* proxy = fMap ? fMap->DevExt() : nullptr;
    if (fFatalHooked || !proxy || !proxy->ModBusQueue()) return;
    fPrevFatal = proxy->ModBusQueue()->OnFatalException;
    QPointer<TKV61RT_LogPage> self(this);
    proxy->ModBusQueue()->OnFatalException = [self](TObject*, const QString& Message) {
        if (self) Guarded([&] { self->OnFatalException(Message); });
    };
    fFatalHooked = true;
}

void TKV61RT_LogPage::UnhookFatalException()
{
    if (!fFatalHooked) return;
    fFatalHooked = false;
    TDevModBusProxyExt* proxy = fMap ? fMap->DevExt() : nullptr;
    if (proxy && proxy->ModBusQueue()) proxy->ModBusQueue()->OnFatalException = fPrevFatal;
    fPrevFatal = nullptr;
}

void TKV61RT_LogPage::OnFatalException(const QString& Message)
{
    RestoreGUI();
    QString caption =
        fVariant.FixedTexts ? QString() : KVGlobal::FormLangStr(QStringLiteral("MainProg\\ProgramWorkError"));
    if (caption.isEmpty()) caption = CommonLangValue(QStringLiteral("Ошибка в работе программы"));
    ShowErrorDialog(caption, Message.isEmpty() ? QStringLiteral("Failed to read the device") : Message);
}

// --- messages ---

void TKV61RT_LogPage::PostToSelf(int Msg)
{
    QCoreApplication::postEvent(this, new uLogPage_impl::TLogPageEvent(Msg));
}

void TKV61RT_LogPage::AfterGetData(TCluster* Cluster)
{
    // Called inside the cluster's notification: the work is posted, never done here.
    if (!Cluster) {
        RestoreGUI();
        return;
    }
    PostToSelf(fUpdateClusterData_MsgID);
}

bool TKV61RT_LogPage::event(QEvent* Event)
{
    const int msg = int(Event->type());
    switch (msg) {
    case WM_UpdateClusterHeader:
    case WM_UpdateClusterData:
    case WM_CompleteArrayData:
        Guarded([&] { HandleClusterMessage(msg); });
        return true;
    case WM_BuildTreeItems:
    case WM_ClusterDataEvent:
        return true;
    case WM_FireNextEvent:
        Guarded([&] {
            if (fNextEvent.Assigned()) fNextEvent(this);
        });
        return true;
    default:
        return TfrmKV61RT_Page::event(Event);
    }
}

void TKV61RT_LogPage::HandleClusterMessage(int)
{
    RestoreGUI();
    if (!fRoot) return;
    fRoot->ClearProgressEvent();
    DoProgress(0);
    const quint8* header = GetRootOffsetPtr();
    if (!header) return;
    HandleDataHeader(header);
}

} // namespace KV61RT
