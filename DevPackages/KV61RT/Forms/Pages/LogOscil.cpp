/*
 * Presents the oscillograms found in the relay's header area as list rows, and keeps the save
 * button, status mark and row colours in step with them. Init loads settings, names and request
 * sizes, and AssignRecSize fixes the offsets through which HeaderTable views the cluster image.
 * Once the AI blocks are read, OnCompleteOscilTags fills fOscTags, and RefreshRecList turns
 * headers and tags into fRecIndexes, which maps a list row to its header slot. Row texts and
 * broken-data checks go through that map, while fCompOscBytes is indexed by the row itself.
 */
#include "KV61RT/Forms/Pages/LogOscil.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "KV61RT/ChannelVars.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/UserInfo.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uFastModBus.h"
#include "uKVLib.h"

#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace KV61RT {

namespace uLogOscil_impl {

const QString HeaderPrefix = QStringLiteral("hOSC_Headers_Header");
const QString PointPrefix = QStringLiteral("pOSC_Points_Point");
// Used when the storage holds no positive PredBufPointCount.
constexpr int DefaultPredBufPointCount = 100;
constexpr TColor DefaultDisabledColor = 14869184; // $00E2E2C0
constexpr int HandOverPauseMs = 200;

} // namespace uLogOscil_impl

TKV61RT_LogOscilPage::TKV61RT_LogOscilPage(QObject* AOwner)
    : TKV61RT_LogOscilPage(AOwner, TKV61RT_LogVariant())
{}

TKV61RT_LogOscilPage::TKV61RT_LogOscilPage(QObject* AOwner, const TKV61RT_LogVariant& Variant)
    : TKV61RT_LogPage(AOwner, Variant)
{
    setObjectName(QStringLiteral("LogOscilPage"));
    CreateOscControls();
}

TKV61RT_LogOscilPage::~TKV61RT_LogOscilPage()
{
    // Both timers call back into the page, so they are stopped before its fields go away. The null
    // checks cover a page whose controls were not created.
    if (tmrOscWatch) tmrOscWatch->stop();
    if (tmrHandOverAIPoints) tmrHandOverAIPoints->stop();
    fCycleTaskDisabled = true;
    // A burst still on the line reports to nobody.
    if (fFastModBus) fFastModBus->Clear();
}

// Runs from the constructor, before Init supplies a map, so captions here are starting texts and
// nothing may read fMap. The panels and buttons of the base page must exist already.
void TKV61RT_LogOscilPage::CreateOscControls()
{
    SetWidth(1340);
    if (pnlRecList) pnlRecList->SetWidth(185);
    btnReadRecords->SetBounds(18, 11, 97, btnReadRecords->Height());
    btnReadRecords->SetOnClick(
        TNotifyEvent([this](QObject*) { Guarded([this] { btnReadRecordsClick(); }); }));

    btnSaveAIPoints = new TButton(this);
    btnSaveAIPoints->setObjectName(QStringLiteral("btnSaveAIPoints"));
    btnSaveAIPoints->SetParent(pnlButtons);
    btnSaveAIPoints->SetBounds(125, 11, 125, 34);
    btnSaveAIPoints->SetCaption(QStringLiteral("Сохр. точки"));
    btnSaveAIPoints->SetEnabled(false);
    btnSaveAIPoints->SetOnClick(
        TNotifyEvent([this](QObject*) { Guarded([this] { btnSaveAIPointsClick(); }); }));

    // Hidden: the points are always saved as COMTRADE files.
    cmbAIPointOptions = new TComboBox(this);
    cmbAIPointOptions->setObjectName(QStringLiteral("cmbAIPointOptions"));
    cmbAIPointOptions->SetParent(pnlButtons);
    cmbAIPointOptions->Items()->Add(QStringLiteral("COMTRADE file"));
    cmbAIPointOptions->Items()->Add(QStringLiteral("Simple List"));
    cmbAIPointOptions->Items()->Add(QStringLiteral("View Graphics"));
    // SaveAIPoints tests for index 0 to decide whether to ask for a COMTRADE file name, so the
    // hidden selector still steers the saving.
    cmbAIPointOptions->SetItemIndex(0);
    cmbAIPointOptions->SetVisible(false);

    if (btnExport) btnExport->setVisible(false);
    // The oscillogram's own file types first, then the log page's.
    btnSaveRecords->SetOnClick(
        TNotifyEvent([this](QObject*) { Guarded([this] { btnSaveRecordsClick(); }); }));

    // Only created here: the interval depends on a stored setting and is set in Init.
    tmrOscWatch = new QTimer(this);
    tmrOscWatch->setObjectName(QStringLiteral("tmrOscWatch"));
    QObject::connect(tmrOscWatch, &QTimer::timeout, this,
                     [this] { Guarded([this] { tmrOscWatchTimer(); }); });
    tmrHandOverAIPoints = new QTimer(this);
    tmrHandOverAIPoints->setObjectName(QStringLiteral("tmrHandOverAIPoints"));
    // Starting a running QTimer restarts it, so several WM_HandOverAIPoints messages closer
    // together than the pause end in one hand-over.
    tmrHandOverAIPoints->setSingleShot(true);
    tmrHandOverAIPoints->setInterval(uLogOscil_impl::HandOverPauseMs);
    QObject::connect(tmrHandOverAIPoints, &QTimer::timeout, this,
                     [this] { Guarded([this] { HandOverAIPoints(); }); });
    fFastModBus = new TFastModBus(this);

    QObject::connect(lvRecList, &QTableWidget::currentCellChanged, this,
                     [this](int, int, int, int) { Guarded([this] { lvRecListSelectionChanged(); }); });
}

// The base Init comes first because ReadSettings uses fMap without a null check. The later steps
// depend on each other too: settings before the timer interval and PredBufCount, channel variables
// before the block sizes.
void TKV61RT_LogOscilPage::Init(TKV61RT_Dev_Map* Map, const QString& ClusterName)
{
    TKV61RT_LogPage::Init(Map, ClusterName);
    if (!fVariant.FixedTexts)
        btnSaveAIPoints->SetCaption(CommonLangFunc(QStringLiteral("Caption"), btnSaveAIPoints->Caption()));
    // GetChannelVars is pure virtual, so it cannot be asked from this class's constructor. A null
    // result is tolerated and leaves the request sizes as they were.
    fChVars = GetChannelVars();
    // Cluster data of this page are list-header updates.
    fUpdateClusterData_MsgID = WM_UpdateClusterHeader;
    ReadSettings();
    // Needs fAPeriodCount from ReadSettings; the default of 10 gives 500 ms.
    tmrOscWatch->setInterval(WatchInterval());
    InitInfoNames();
    InitEventNames();
    if (fChVars) {
        fRequests.AICoefSize = fChVars->GetAICoefSize();
        fRequests.AIBlockSize = fChVars->GetAIBlockSize();
    }
    fRequests.PredBufCount = fCPUPointsPredBufCount;
    PrepareFileTypeList();
}

void TKV61RT_LogOscilPage::ReadSettings()
{
    using namespace uLogOscil_impl;
    const int pred = fMap->GetStorageIntValue(QStringLiteral("OscilPage\\PredBufPointCount"));
    // Zero and negative values count as not set: 0 gives 100, 80 stays 80.
    fCPUPointsPredBufCount = pred > 0 ? pred : DefaultPredBufPointCount;
    fUseIndexAsIdent = fMap->GetStorageIntValue(QStringLiteral("OscilPage\\UseIndexAsIdent")) != 0;
    fUseRawData = fMap->GetStorageIntValue(QStringLiteral("OscilPage\\UseRawData")) != 0;
    fEmul_AIData = fMap->GetStorageIntValue(QStringLiteral("OscilPage\\Emul_AIData")) != 0;
    const QString period = fMap->GetStorageStrValue(QStringLiteral("OscilPage\\APeriodCount")).trimmed();
    bool ok = false;
    const int count = period.toInt(&ok);
    // Text that is empty, not a number, or not positive falls back to 10, which keeps the watch
    // interval above zero.
    fAPeriodCount = ok && count > 0 ? count : 10;
    const QString color = fMap->GetStorageStrValue(QStringLiteral("OscilPage\\DisabledColor")).trimmed();
    const int value = color.toInt(&ok);
    // The colour is stored as a decimal number. Hexadecimal text fails the conversion and gives
    // the default colour, while 0 is accepted as a real value.
    fOscDisabledColor = ok ? TColor(value) : DefaultDisabledColor;
}

int TKV61RT_LogOscilPage::WatchInterval() const
{
    return fAPeriodCount * 50;
}

// With FixedTexts only the bare key is read. Otherwise, for the language "En", the key
// "OscilPage\EventNames" is tried as "OscilPage\EventNames.En", then with ".Ru", then bare; an
// empty text counts as absent at each step. Without KVLib the language is "Ru".
QString TKV61RT_LogOscilPage::GetLangStrFromStorage(const QString& Key) const
{
    if (!fMap) return QString();
    if (fVariant.FixedTexts) return fMap->GetStorageStrValue(Key);
    const QString lang = KVLib ? KVLib->LangIdent() : QStringLiteral("Ru");
    QString text = fMap->GetStorageStrValue(Key + u'.' + lang);
    if (text.isEmpty()) text = fMap->GetStorageStrValue(Key + QStringLiteral(".Ru"));
    if (text.isEmpty()) text = fMap->GetStorageStrValue(Key);
    return text;
}

void TKV61RT_LogOscilPage::InitInfoNames()
{
    if (fInfoNames && fInfoNames->Count() > 0) return;
    if (fMap) FillInfoNames(GetLangStrFromStorage(QStringLiteral("OscilPage\\UserNames")));
}

// May be called repeatedly: a dictionary that already has entries is left alone, and an empty one
// is tried again.
void TKV61RT_LogOscilPage::FillInfoNames(const QString& Text)
{
    if (!fInfoNames)
        fInfoNames = std::make_unique<TKV61RT_UserInfoNames>(QStringLiteral("MapSetingsB_UserInfo"));
    if (fInfoNames->Count() > 0 || !fMap) return;
    try {
        fInfoNames->InitAndFillValues(fMap, Text, {}, true);
    } catch (const Exception&) {
        // Without the user-information cluster the channels keep their own names; a later call fills the
        // dictionary once the cluster is in the map's library.
        fInfoNames->Clear();
    }
}

// Builds the code-to-text table from lines of the form "code=text". The line "7=Start A=B" gives
// key "7" and text "Start A=B", because only the first "=" separates. A repeated code keeps its
// last text.
void TKV61RT_LogOscilPage::InitEventNames()
{
    EventNames.clear();
    const QString text = GetLangStrFromStorage(QStringLiteral("OscilPage\\EventNames"));
    for (QString line : text.split(u'\n', Qt::SkipEmptyParts)) {
        line = line.trimmed();
        const qsizetype eq = line.indexOf(u'=');
        // Skips lines without "=" as well as lines with nothing before it.
        if (eq <= 0) continue;
        EventNames.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
}

// The item texts double as identifiers: btnSaveRecordsClick compares the selected text with
// literals, so a renamed item must be renamed there too.
void TKV61RT_LogOscilPage::PrepareFileTypeList()
{
    TKV61RT_LogPage::PrepareFileTypeList();
    for (const char* item : {"Osc Tag List", "Check Records", "CPU_AI Req", "Osc CPU Points", "Osc AI Points",
                             "Osc AI Coefs", "Osc Conf. Lines"})
        cmbFileType->Items()->Add(QString::fromLatin1(item));
    cmbFileType->SetItemIndex(0);
}

// --- sizes ---

void TKV61RT_LogOscilPage::AssignRecSize()
{
    // The oscillogram area inside the log area, its header table and one header.
    fRecName = QStringLiteral("Headers");
    // Each lookup works on the current fRecName and leaves its result in fRecOffset and fRecSize.
    // That is why the values are moved to fRootOffset and fTotalSize before the next lookup, and
    // why the order of the three calls matters.
    AssignRecSizeForTypeName(QStringLiteral("rsxOSCh"), rsOffset | rsRecSize | rsClusterSize);
    fRootOffset = fRecOffset;
    // The header table follows directly after the information record, so its offset is that
    // record's size.
    fRecOffset = int(sizeof(TKV61RT_OscInfoRec));
    fRecName = QStringLiteral("hOSC");
    AssignRecSizeForTypeName(QStringLiteral("MapLogs"), rsRecSize);
    fTotalSize = fRecSize;
    fRecName = QStringLiteral("Header");
    AssignRecSizeForTypeName(QStringLiteral("rsxOscHeaders"), rsOffset | rsRecSize);
}

// Returns a view, not a copy: Headers points into the cluster image and must not be kept after
// that image is changed or freed. Without an image, or without room for headers, Headers and
// HeadersSize are left as the table type initialises them.
TKV61RT_OscHeaderTable TKV61RT_LogOscilPage::HeaderTable() const
{
    TKV61RT_OscHeaderTable table;
    table.RecSize = fRecSize;
    const quint8* area = GetRootOffsetPtr();
    if (!area || fRecOffset < 0) return table;
    // Bytes from the start of the oscillogram area to the end of the image.
    const int imageLeft = int(fRoot->Data()->GetCount()) - fRootOffset;
    TKV61RT_OscInfoRec::ReadFrom(area, imageLeft, table.Info);
    // Never more than the area and the image hold.
    const int areaLeft = qMin(fTotalSize > 0 ? fTotalSize : imageLeft, imageLeft) - fRecOffset;
    // With 1000 bytes left in the image, an area of 600 and an offset of 40, the headers get 560
    // bytes. With only 30 bytes left the result is -10, and the table stays without headers.
    if (areaLeft <= 0) return table;
    table.Headers = area + fRecOffset;
    table.HeadersSize = areaLeft;
    return table;
}

void TKV61RT_LogOscilPage::GetIndexAndCountOfRecords(const quint8* Header, quint16& Index, quint16& Count,
                                                     quint16& Skip)
{
    // No index or count is taken from this header: both are reported as 0xFFFF, and only Skip
    // carries a value, the record's IndHdr, or 0xFFFF when the record cannot be read.
    Index = 0xFFFF;
    Count = 0xFFFF;
    TKV61RT_OscInfoRec info;
    Skip = TKV61RT_OscInfoRec::ReadFrom(Header, sizeof(info), info) ? info.IndHdr : quint16(0xFFFF);
}

int TKV61RT_LogOscilPage::GetCountSizeOffset(quint16& Count, quint16& Size)
{
    const TKV61RT_OscHeaderTable table = HeaderTable();
    // This is the number of header slots, not of listed oscillograms; slots without a valid tag
    // are included.
    Count = quint16(OscHeaderSlotCount(table));
    Size = quint16(TKV61RT_OscHeader::Size);
    return fRecOffset;
}

int TKV61RT_LogOscilPage::GetTagValue(int Slot)
{
    // The quint8 cast matters because char may be signed: a tag of 0x90 would otherwise come back
    // as -112. Slots outside the array report 0xFF, the same value as an untagged slot.
    return Slot >= 0 && Slot < fOscTags.size() ? quint8(fOscTags.at(Slot)) : 0xFF;
}

// --- record list ---

int TKV61RT_LogOscilPage::GetOscilCount()
{
    // Replaces the row-to-slot map as a side effect, so the list rows must be rebuilt right after
    // it, as RefreshRecList does.
    fRecIndexes = GetOscilKeys(HeaderTable(), fOscTags);
    return int(fRecIndexes.size());
}

// Counts afresh from the headers and tags without touching fRecIndexes, so it can be called while
// the list is displayed.
int TKV61RT_LogOscilPage::GetRecordCount() const
{
    if (!GetRootOffsetPtr()) return 0;
    return int(GetOscilKeys(HeaderTable(), fOscTags).size());
}

int TKV61RT_LogOscilPage::GetRecIndex() const
{
    const int base = TKV61RT_LogPage::GetRecIndex();
    if (base < 0) return -1;
    // The index of the last record: 5 records give 4, and an empty table gives -1.
    return GetRecordCount() - 1;
}

void TKV61RT_LogOscilPage::FillOscilTagsByAIBuffer(int Count)
{
    const int block = fChVars ? fChVars->GetAIBlockSize() : 0;
    // The buffer must hold exactly one block per slot: 20 slots with 64-byte blocks need 1280
    // bytes. The product is formed in 64 bits so that it cannot overflow.
    if (Count < 0 || block <= 0 || fAIBuffer.size() != qint64(Count) * block)
        throw Exception(QStringLiteral("FillOscTagsFromHeaders: Invalid size of AIBuffer"));
    const TKV61RT_OscHeaderTable table = HeaderTable();
    // Every slot starts as 0xFF, meaning no tag, so a header that cannot be read stays out of the
    // list.
    fOscTags = QByteArray(Count, char(0xFF));
    for (int i = 0; i < Count; ++i) {
        TKV61RT_OscHeader h;
        if (OscHeaderAt(table, i, h) && h.TagOsc != 0xFF) fOscTags[i] = char(h.TagOsc);
    }
}

// Takes the sizes from the information record before the list is rebuilt. If the AI buffer has the
// wrong size, FillOscilTagsByAIBuffer raises and RefreshRecList is not reached.
void TKV61RT_LogOscilPage::OnCompleteOscilTags()
{
    const TKV61RT_OscHeaderTable table = HeaderTable();
    fPointCoef = table.Info.PointCoef;
    fCPUPointSize = table.Info.PointSize;
    fMaxCpuPointCount = table.Info.PointCountMax.Value();
    // AI points belong only to the CPU points beyond the pre-fault buffer: 500 points at most, 100
    // of them pre-fault and a factor of 4 give 1600. qMax keeps the result at zero when the ring
    // is shorter than that buffer.
    fMaxAIPointCount = qMax(fMaxCpuPointCount - fCPUPointsPredBufCount, 0) * fPointCoef;
    fRequests.PointCoef = fPointCoef;
    FillOscilTagsByAIBuffer(OscHeaderSlotCount(table));
    RefreshRecList();
}

void TKV61RT_LogOscilPage::RefreshRecList()
{
    // The marks are stored by row number and would colour the wrong oscillograms in the new list.
    fCompOscBytes.clear();
    const int n = GetOscilCount();
    // The keys stay in the order the header table gave them.
    BuildRecList(n, n <= 0);
    if (TStatusPanel* p = sbStatus->Panel(1)) p->SetText(QString());
    UpdateSavePointsButton();
    // The progress shares panel 0: reset it first, so the mark of the selected row stays.
    DoProgress(0);
    IndicateBrokenData();
    // Lets the cyclic check run again, now that rows and map agree.
    fCycleTaskDisabled = false;
}

void TKV61RT_LogOscilPage::ReadLogItemsData(int)
{
    // The headers are in the image already: the list only needs its tree.
    UpdateStructureOfCluster();
    BuildTreeItems();
    RestoreGUI();
    UpdateSavePointsButton();
}

void TKV61RT_LogOscilPage::BuildTreeItems()
{
    CreateLogPageFrame();
}

void TKV61RT_LogOscilPage::UpdateStructureOfCluster()
{
    if (fStructureUpdated) return;
    TKV61RT_LogPage::UpdateStructureOfCluster();
}

void TKV61RT_LogOscilPage::AddStructureToClusterByIndex(int Number)
{
    AddStructureToClusterWithNames(Number, uLogOscil_impl::HeaderPrefix, QStringLiteral("hOSC"));
}

void TKV61RT_LogOscilPage::CreateLogPageFrame()
{
    CreateLogPageFrameEx(TreeKeys);
}

bool TKV61RT_LogOscilPage::GetConfigStrings(TConfigStringRec& Rec, const QString& Name, int Option)
{
    return GetConfigStringsByPrefix(Rec, Name, uLogOscil_impl::HeaderPrefix, Option);
}

// The columns are separated by tabs: row number from 1, time, event. Without a header the row
// still appears, with the no-date text and an empty event.
QString TKV61RT_LogOscilPage::ListItemStr(int Row)
{
    const int key = Row >= 0 && Row < int(fRecIndexes.size()) ? fRecIndexes[size_t(Row)] : -1;
    const quint8* rec = GetRecHeaderPtr(key);
    QString text = QString::asprintf("%2d", Row + 1) + u'\t';
    if (!rec) return text + fNoDateTimeStr + u'\t';
    text += DateTimeTextOf(rec + TKV61RT_OscHeader::DateTimeOffset) + u'\t';
    const QString code = QString::number(GetCodeByHeaderPtr(rec));
    // A code missing from the dictionary is shown as its number.
    return text + EventNames.value(code, code);
}

// False has two meanings here, intact data or a row that cannot be resolved; in the second case
// IndCurOrMinus1 stays -1.
bool TKV61RT_LogOscilPage::DataAreBroken(int Row, int& IndCurOrMinus1) const
{
    IndCurOrMinus1 = -1;
    if (Row < 0 || Row >= int(fRecIndexes.size())) return false;
    TKV61RT_OscHeader h;
    if (!OscHeaderAt(HeaderTable(), fRecIndexes[size_t(Row)], h)) return false;
    return OscDataAreBroken(h, IndCurOrMinus1);
}

void TKV61RT_LogOscilPage::IndicateBrokenData()
{
    TStatusPanel* p = sbStatus->Panel(0);
    if (!p) return;
    const int row = lvRecList->currentRow();
    if (row < 0 || row >= lvRecList->rowCount()) {
        p->SetText(QString());
        return;
    }
    int cur = -1;
    if (DataAreBroken(row, cur))
        p->SetText(QStringLiteral("  --] [--"));
    else if (cur == 0)
        p->SetText(QStringLiteral("  ----[--"));
    else
        p->SetText(QStringLiteral("  -------"));
}

void TKV61RT_LogOscilPage::UpdateSavePointsButton()
{
    btnSaveAIPoints->SetEnabled(lvRecList->rowCount() > 0);
}

void TKV61RT_LogOscilPage::ClearFrameList(bool DoClearTree)
{
    TKV61RT_LogPage::ClearFrameList(DoClearTree);
    if (btnSaveAIPoints) btnSaveAIPoints->SetEnabled(lvRecList->currentRow() >= 0);
}

// With bytes {0, 255}, row 0 passes both modes and row 1 fails both. Row 2, never checked, passes
// only the lenient mode, so painting treats unknown rows as present while strict callers reject
// them.
bool TKV61RT_LogOscilPage::CorrectOscTag(int Row, bool Strict) const
{
    if (Row < 0) Row = lvRecList->currentRow();
    const bool known = Row >= 0 && Row < fCompOscBytes.size();
    if (Strict) return known && quint8(fCompOscBytes.at(Row)) <= 254;
    return !(known && quint8(fCompOscBytes.at(Row)) == 255);
}

// Bytes must follow the current list order, one per row; rows beyond its end count as unchecked.
void TKV61RT_LogOscilPage::SetCompOscBytes(const QByteArray& Bytes)
{
    fCompOscBytes = Bytes;
    PaintRows();
    UpdateSavePointsButton();
}

void TKV61RT_LogOscilPage::PaintRows()
{
    const QColor disabled = ColorToQColor(fOscDisabledColor);
    for (int row = 0; row < lvRecList->rowCount(); ++row) {
        const bool gone = !CorrectOscTag(row, false);
        for (int col = 0; col < lvRecList->columnCount(); ++col) {
            QTableWidgetItem* item = lvRecList->item(row, col);
            if (!item) continue;
            // The empty brush removes a colour left by an earlier check.
            item->setBackground(gone ? QBrush(disabled) : QBrush());
            item->setForeground(gone ? QBrush(Qt::red) : QBrush());
        }
    }
}

void TKV61RT_LogOscilPage::lvRecListSelectionChanged()
{
    // The cyclic check is held off while the row's state is refreshed. The former value is put
    // back, not simply false, because it may have been disabled already.
    const bool disabled = fCycleTaskDisabled;
    fCycleTaskDisabled = true;
    IndicateBrokenData();
    UpdateSavePointsButton();
    fCycleTaskDisabled = disabled;
}

bool TKV61RT_LogOscilPage::PrepareXLSExport(TfrmExcelExportBase*)
{
    ShowWarningDialog(QStringLiteral("Log export in XLS format"),
                      QStringLiteral("Log export in XLS format is not implemented yet"));
    return false;
}

// The message numbers lie above QEvent::User, so they do not collide with Qt's own events.
// Returning true ends the handling; unknown types go on to the base page.
bool TKV61RT_LogOscilPage::event(QEvent* Event)
{
    switch (int(Event->type())) {
    case WM_ReadOscTags:
        Guarded([this] { ReadOscilTags(); });
        return true;
    case WM_HandOverAIPoints:
        tmrHandOverAIPoints->start();
        return true;
    case WM_NoAction:
        return true;
    default:
        return TKV61RT_LogPage::event(Event);
    }
}

} // namespace KV61RT
