/*
 * Shows a log whose records are a one-byte code, a time stamp and additional data, and supplies
 * its parts of the log file image and the Excel table. Loading has two steps: the header builds a
 * list of bare row numbers, then BuildTreeItems refills and sorts it with dates and event names.
 * fStructureUpdated tells ListItemStr which step applies. Additional data goes to one shared
 * states view, frmStates, instead of the record tree; the Excel export borrows that view and
 * redraws the record afterwards.
 */
#include "KV61RT/Forms/Pages/LogEvents.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/ufrmNewOldStates.h"
#include "ufrmExcelExportBase.h"

#include <QApplication>

#include <QTableWidget>
#include <cstring>

namespace KV61RT {

namespace uLogEvents_impl {

// The code, then the time stamp; the additional data follows it.
constexpr int RecDataOffset = 9;
// Names built from this prefix count from 1, while record numbers count from 0: record 0 is
// LOGEV_REC1.
const QString RecPrefix = QStringLiteral("LOGEV_REC");

} // namespace uLogEvents_impl

TKV61RT_LogEventsPage::TKV61RT_LogEventsPage(QObject* AOwner)
    : TKV61RT_LogEventsPage(AOwner, TKV61RT_LogVariant())
{}

TKV61RT_LogEventsPage::TKV61RT_LogEventsPage(QObject* AOwner, const TKV61RT_LogVariant& Variant)
    : TKV61RT_LogPage(AOwner, Variant)
{
    setObjectName(QStringLiteral("LogEventsPage"));
    frm_TreeBig->SetAlign(alLeft);
    frm_TreeBig->SetWidth(360);
    Splitter2 = new TSplitter(this);
    Splitter2->SetParent(pnlData);
    Splitter2->SetAlign(alLeft);
    pnlExtra = new TPanel(this);
    pnlExtra->setObjectName(QStringLiteral("pnlExtra"));
    pnlExtra->SetParent(pnlData);
    pnlExtra->SetAlign(alClient);
}

void TKV61RT_LogEventsPage::Init(TKV61RT_Dev_Map* Map, const QString& ClusterName)
{
    TKV61RT_LogPage::Init(Map, ClusterName);
    // Refreshed log data is taken as a new header.
    fUpdateClusterData_MsgID = WM_UpdateClusterHeader;
    // Records are shown in pnlExtra, so the tree and its splitter give up their room on the left.
    frm_TreeBig->SetVisible(false);
    Splitter2->SetVisible(false);
}

void TKV61RT_LogEventsPage::AssignRecSize()
{
    TKV61RT_LogPage::AssignRecSize();
    AssignRecSizeForTypeName(QStringLiteral("rsxLogEvent"), rsOffset | rsRecSize | rsClusterSize);
}

// Copies the header out of the image at each call, so the values follow the image. Without an
// image the record stays as constructed.
TKV61RT_LogInfoRec TKV61RT_LogEventsPage::HeaderRec() const
{
    TKV61RT_LogInfoRec rec;
    if (const quint8* h = GetRootOffsetPtr())
        TKV61RT_LogInfoRec::ReadFrom(h, qsizetype(sizeof(TKV61RT_LogInfoRec)), rec);
    return rec;
}

// Header must have a whole TKV61RT_LogInfoRec behind it, as the length passed is the size of the
// struct.
void TKV61RT_LogEventsPage::GetIndexAndCountOfRecords(const quint8* Header, quint16& Index, quint16& Count,
                                                      quint16& Skip)
{
    TKV61RT_LogInfoRec rec;
    if (!TKV61RT_LogInfoRec::ReadFrom(Header, qsizetype(sizeof(rec)), rec)) {
        Index = 0xFFFF;
        return;
    }
    Index = ClampIndex(rec.eIndexEv.Value());
    // 0xFFFF is passed on as it is, since clamping would turn it into an ordinary count. With a
    // capacity of 100, a count of 300 becomes 100 but 0xFFFF stays 0xFFFF.
    Count = rec.eCountEv.Value() == 0xFFFF ? quint16(0xFFFF) : ClampCount(rec.eCountEv.Value());
    Skip = 0xFFFF;
}

int TKV61RT_LogEventsPage::GetCountSizeOffset(quint16& Count, quint16& Size)
{
    const TKV61RT_LogInfoRec rec = HeaderRec();
    Count = ClampCount(rec.eCountEvMax.Value());
    Size = rec.eRecEvSize.Value();
    // Equals LogFileHeaderSize: the header length of a log file, not the record offset in the log
    // area.
    return 12;
}

void TKV61RT_LogEventsPage::InitEventNames()
{
    InitEventNamesByRegPath(QStringLiteral("LOGEV_REC1_COD"));
}

// The names are loaded before the header, so the rows filled later find the text of their code.
void TKV61RT_LogEventsPage::ReadLogListHeader()
{
    InitEventNames();
    TKV61RT_LogPage::ReadLogListHeader();
}

int TKV61RT_LogEventsPage::GetRecordCount() const
{
    return GetRootOffsetPtr() ? HeaderRec().eCountEv.Value() : -1;
}

// The base answer serves only as a check: a negative one is passed on, any other is replaced by
// the index in the header.
int TKV61RT_LogEventsPage::GetRecIndex() const
{
    const int base = TKV61RT_LogPage::GetRecIndex();
    if (base < 0 || !GetRootOffsetPtr()) return base;
    return HeaderRec().eIndexEv.Value();
}

void TKV61RT_LogEventsPage::HandleDataHeader(const quint8* Header)
{
    // Cleared before the list is built, so the rows show just their numbers until the records have
    // arrived.
    fStructureUpdated = false;
    TKV61RT_LogInfoRec rec;
    if (!TKV61RT_LogInfoRec::ReadFrom(Header, qsizetype(sizeof(rec)), rec)) return;
    BuildRecList(ClampCount(rec.eCountEv.Value()), true);
}

void TKV61RT_LogEventsPage::BuildTreeItems()
{
    // Must be set before the refill, or ListItemStr would again answer only the row number.
    fStructureUpdated = true;
    SetInfoForRecListItems(true, true);
}

void TKV61RT_LogEventsPage::RefreshTreeItems()
{
    // The structure comes first because ShowAddDataForm looks up the record's directory in the
    // cluster.
    UpdateStructureOfCluster();
    CreateLogPageFrame();
}

void TKV61RT_LogEventsPage::AddStructureToClusterByIndex(int Number)
{
    AddStructureToClusterWithNames(Number, uLogEvents_impl::RecPrefix, QStringLiteral("LOGEV"));
}

bool TKV61RT_LogEventsPage::GetConfigStrings(TConfigStringRec& Rec, const QString& Name, int Option)
{
    return GetConfigStringsByPrefix(Rec, Name, uLogEvents_impl::RecPrefix, Option);
}

// The number is the row's position, while fRecIndexes gives the record behind it. Row 0 with code
// 5 gives "  1", the date and the name stored under "5", parted by tabs; a code without a name
// leaves the last part empty.
QString TKV61RT_LogEventsPage::ListItemStr(int Row)
{
    const QString number = QString::asprintf("%3d", Row + 1);
    if (!fStructureUpdated) return number;
    const int key = Row >= 0 && Row < int(fRecIndexes.size()) ? fRecIndexes[size_t(Row)] : -1;
    const quint8* rec = GetRecHeaderPtr(key);
    if (!rec || fRecSize < uLogEvents_impl::RecDataOffset) return number;
    return number + u'\t' + DateTimeTextOf(rec + 1) + u'\t' + EventNames.value(QString::number(rec[0]));
}

void TKV61RT_LogEventsPage::MakeStatesView()
{
    if (!frmStates) frmStates = new TfrmNewOldStates(pnlExtra, fDev);
}

void TKV61RT_LogEventsPage::CreateLogPageFrame()
{
    frm_TreeBig->SetVisible(false);
    MakeStatesView();
    // Sets the options back to 255 after an export has put them to 1.
    frmStates->EnableStatesInOptions(255);
    ShowAddDataForm();
}

// Needs frmStates to exist, so MakeStatesView goes first. Without a selected record or an image it
// returns early and the view keeps its content.
void TKV61RT_LogEventsPage::ShowAddDataForm()
{
    const int k = SelectedRecNumber();
    if (k < 0 || !fRoot || !fRoot->Data()) return;
    const quint8* rec = GetRecHeaderPtr(k);
    if (!rec) return;
    const int code = rec[0];
    const TBytes& image = fRoot->Data()->Bytes();
    const auto* start = reinterpret_cast<const quint8*>(image.constData());
    int offset = 0, size = 0;
    const QString dir = uLogEvents_impl::RecPrefix + QString::number(k + 1) + QStringLiteral("_DEPCOD");
    const quint8* data = nullptr;
    // The directory's offset counts from fRootOffset. With a root offset of 16, an offset of 120
    // and a size of 40, the image needs at least 176 bytes; otherwise the fixed layout is used.
    // The sum is taken in 64 bits so that it cannot overflow.
    if (fRoot->TryGetOffsetAndSize(dir, offset, size) && size > 0 && offset >= 0 &&
        qint64(fRootOffset) + offset + size <= image.size()) {
        offset += fRootOffset;
        data = start + offset;
    } else {
        // A model without the directory: the fixed layout behind the time stamp.
        size = qMin<int>(HeaderRec().eRecEvSize.Value(), fRecSize) - uLogEvents_impl::RecDataOffset;
        // As in the other branch, offset now counts from the start of the image. The smaller
        // record size counts: 64 in the header and 48 in the structure leave 48 - 9 = 39 bytes. A
        // size of 9 or less leaves no data, and the view is cleared.
        offset = int(rec - start) + uLogEvents_impl::RecDataOffset;
        data = size > 0 ? rec + uLogEvents_impl::RecDataOffset : nullptr;
    }
    if (!data) {
        frmStates->ClearAddData();
        return;
    }
    frmStates->AcceptOwnerInfo(fRoot->Adres, offset);
    int length = 0;
    frmStates->ShowAddData(length, data, size, code, k);
}

void TKV61RT_LogEventsPage::ClearFrameList(bool DoClearTree)
{
    TKV61RT_LogPage::ClearFrameList(DoClearTree);
    if (frmStates) {
        frmStates->SetGridColCaptions();
        frmStates->ClearAddData();
    } else {
        // The first clearing finds no view yet and creates it; later ones only reset the captions
        // and empty it.
        CreateLogPageFrame();
    }
}

// --- log file ---

void TKV61RT_LogEventsPage::ReadWriteQuantityAndIndex(quint8* Header, quint32& QuantityIndex, bool Write)
{
    TKV61RT_LogInfoRec rec;
    if (!TKV61RT_LogInfoRec::ReadFrom(Header, qsizetype(sizeof(rec)), rec)) return;
    if (!Write) {
        // Index in the low word, count in the high word: index 5 and count 100 give 0x00640005.
        QuantityIndex = rec.eIndexEv.Value() | (quint32(rec.eCountEv.Value()) << 16);
        return;
    }
    rec.eIndexEv.SetValue(quint16(QuantityIndex & 0xFFFF));
    rec.eCountEv.SetValue(quint16(QuantityIndex >> 16));
    // The whole header was read first, so the copy back changes only the index and the count.
    std::memcpy(Header, &rec, sizeof(rec));
}

bool TKV61RT_LogEventsPage::CheckLogData(const TBytes& Bytes, int& DataOffset, int& DataLength,
                                         quint32& QuantityIndex)
{
    return CheckLogDataByKey(Bytes, LogSignature, DataOffset, DataLength, QuantityIndex);
}

QString TKV61RT_LogEventsPage::GetDefaultFileName(const QString& Ext) const
{
    return TKV61RT_LogPage::GetDefaultFileName(Ext) + QStringLiteral("LogEvents.") + Ext;
}

TBytes TKV61RT_LogEventsPage::ReadLogDataFromMemory()
{
    TBytes image;
    // Uses the same signature as CheckLogData, which has to recognise the files written from this
    // image.
    ReadLogDataAndWriteKey(image, LogSignature, true);
    return image;
}

// --- Excel ---

bool TKV61RT_LogEventsPage::PrepareXLSExport(TfrmExcelExportBase* Form)
{
    if (!Form || lvRecList->rowCount() <= 0) return false;
    MakeStatesView();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lvRecList->setUpdatesEnabled(false);
    // Shifts by the fixed columns and rows, so the positions below count from the first data cell.
    const auto put = [Form](int Col, int Row, const QString& Text) {
        Form->ImportStr(Col + Form->sgData->FixedCols(), Row + Form->sgData->FixedRows(), Text);
    };
    int row = PrepareXLSTable(Form);
    int first = 0, count = 0;
    ExportRowRange(first, count);
    // Progress gets the total as a negative number, then 1 to count, and 0 after the loop.
    DoProgress(-count);
    for (int n = 0; n < count; ++n) {
        const int i = first + n;
        SetExportRow(i);
        for (int c = 0; c < 3; ++c)
            put(c, row, lvRecList->item(i, c) ? lvRecList->item(i, c)->text() : QString());
        Guarded([&] {
            // The record's states, without touching the view's grid.
            const quint8* rec = GetRecHeaderPtr(GetRecListItemKey(i));
            const int size =
                qMin<int>(HeaderRec().eRecEvSize.Value(), fRecSize) - uLogEvents_impl::RecDataOffset;
            // Leaves only this record's block; the loop goes on, and the next record follows on
            // the very next row.
            if (!rec || size <= 0) return;
            frmStates->EnableStatesInOptions(1);
            int length = 0;
            frmStates->ShowAddData(length, rec + uLogEvents_impl::RecDataOffset, size, rec[0], i);
            // row stays on the last row written. A record on row 10 with three states has its
            // captions on row 11 and the states on 12 to 14, so the next record starts on 15.
            ++row;
            const QStringList captions = frmStates->GetGridColCaptions();
            for (int c = 0; c < 3; ++c)
                put(2 + c, row, captions.value(c));
            frmStates->EnumStateValues([&](const TNewOldStates& S) {
                ++row;
                put(2, row, S.RTitle);
                put(3, row, QString::number(S.St[0]));
                // A second state of -2 gives an empty cell instead of a number.
                put(4, row, S.St[1] == -2 ? QString() : QString::number(S.St[1]));
            });
        });
        DoProgress(n + 1);
        ++row;
    }
    SetExportRow(-1);
    DoProgress(0);
    lvRecList->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    // The view shows the selected record again.
    CreateLogPageFrame();
    return true;
}
} // namespace KV61RT
