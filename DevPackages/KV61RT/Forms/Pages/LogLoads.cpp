/*
 * Reads the block of hourly load records and lists those whose time marks form an unbroken chain.
 * HandleDataHeader ignores the header it is given, allocates the cluster data and starts the read;
 * when that succeeds, ReadLoadTimeMarks counts the chain and builds the list with that many
 * records. fStructureUpdated stays false from the start of a read until the chain is counted, and
 * ListItemStr shows only row numbers meanwhile. The offsets and sizes set by AssignRecSize must be
 * in place before the read starts.
 */
#include "KV61RT/Forms/Pages/LogLoads.h"

#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Meas_Grid.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/VclProcs.h"

#include <QTableWidget>
#include <cmath>
#include <cstring>

namespace KV61RT {

namespace uLogLoads_impl {

const QString RecPrefix = QStringLiteral("LOGLD_Load");
constexpr qint64 HourSeconds = 3600;
// The limit is exclusive: a step between two marks may be 3541 to 3659 seconds, while 3540 or 3660
// breaks the chain.
constexpr qint64 HourTolerance = 60;

// The record's time to the second; false for an invalid date.
bool LoadTimeOf(const quint8* DT, qint64& Seconds)
{
    if (!DT) return false;
    TDateTimeRec rec;
    // Copied out because the record lies at an arbitrary byte position in the image, which need
    // not suit the structure's alignment.
    std::memcpy(&rec, DT, sizeof(TDateTimeRec));
    TDateTime value = 0;
    if (!rec.TryConvertCorrectedDateTime(true, value)) return false;
    // TDateTime counts days as a floating-point number, so 0.5 gives 43200 seconds. Rounding keeps
    // a value just below a whole second from losing that second.
    Seconds = qint64(std::llround(value * 86400.0));
    return true;
}

} // namespace uLogLoads_impl

TKV61RT_LogLoadsPage::TKV61RT_LogLoadsPage(QObject* AOwner)
    : TKV61RT_LogLoadsPage(AOwner, TKV61RT_LogVariant())
{}

TKV61RT_LogLoadsPage::TKV61RT_LogLoadsPage(QObject* AOwner, const TKV61RT_LogVariant& Variant)
    : TKV61RT_LogPage(AOwner, Variant)
{
    setObjectName(QStringLiteral("LogLoadsPage"));
}

void TKV61RT_LogLoadsPage::Init(TKV61RT_Dev_Map* Map, const QString& ClusterName)
{
    TKV61RT_LogPage::Init(Map, ClusterName);
    fUpdateClusterData_MsgID = WM_UpdateClusterHeader;
    // Two columns match the two tab-separated parts of ListItemStr, number and time.
    lvRecList->setColumnCount(2);
}

void TKV61RT_LogLoadsPage::AssignRecSize()
{
    // The size of the whole load area, then where it lies in the log area, then its records.
    fRecName = QStringLiteral("LOGLD");
    AssignRecSizeForTypeName(QStringLiteral("MapLogs"), rsRecSize);
    // Saved now because the next lookup replaces fRecSize with the size of a single record.
    fTotalSize = fRecSize;
    fRecName = QStringLiteral("Load");
    AssignRecSizeForTypeName(QStringLiteral("rsxLogLoads"), rsOffset | rsRecSize | rsClusterSize);
    // The offset just found is that of the load area, so it becomes the root offset before
    // fRecOffset is reused for the distance from there to record 0, the size of the info header.
    // Swapping these two lines would lose the area's position.
    fRootOffset = qMax(fRecOffset, 0);
    fRecOffset = int(sizeof(TKV61RT_LoadInfoRec));
}

void TKV61RT_LogLoadsPage::GetIndexAndCountOfRecords(const quint8*, quint16& Index, quint16& Count,
                                                     quint16& Skip)
{
    // The list keeps the records' own order.
    Index = Count = Skip = 0xFFFF;
}

int TKV61RT_LogLoadsPage::GetCountSizeOffset(quint16& Count, quint16& Size)
{
    Count = quint16(qMin(fRecCapacity, MaxLoadRecords));
    Size = quint16(fRecSize);
    return 12;
}

TfrmPage_Grid* TKV61RT_LogLoadsPage::CreateGridFrameInstance()
{
    return new TfrmPage_Meas_Grid(this);
}

void TKV61RT_LogLoadsPage::CreateLogPageFrame()
{
    CreateLogPageFrameEx({QStringLiteral("LDDateTime"), QStringLiteral("LDMeas")});
}

bool TKV61RT_LogLoadsPage::GetConfigStrings(TConfigStringRec& Rec, const QString& Name, int Option)
{
    return GetConfigStringsByPrefix(Rec, Name, uLogLoads_impl::RecPrefix, Option);
}

void TKV61RT_LogLoadsPage::AddStructureToClusterByIndex(int Number)
{
    AddStructureToClusterWithNames(Number, uLogLoads_impl::RecPrefix, QStringLiteral("LOGLD"));
}

void TKV61RT_LogLoadsPage::HandleDataHeader(const quint8*)
{
    fStructureUpdated = false;
    if (!fRoot || fRecSize <= 0) {
        RestoreGUI();
        return;
    }
    fRoot->CreateData(fClusterSize);
    const int start = fRootOffset + fRecOffset;
    // Limits the read to 24 records and to what the allocated data can hold after the start
    // offset.
    const int size = qMin(MaxLoadRecords * fRecSize, fRoot->Data()->GetCount() - start);
    ReadRootWithEvents(start, size, [this](bool Ok) {
        if (!Ok) {
            // After a failed read the flag remains false and the list is not rebuilt.
            RestoreGUI();
            return;
        }
        ReadLoadTimeMarks();
    });
}

// Record 0 must have a valid time, otherwise the count is 0. Marks of 10:00:00, 11:00:00, 12:00:30
// and 14:00:00 give 3: the third step is 3630 seconds and passes, the fourth is 7170 and ends the
// chain. Records after a break are not counted, even if they are an hour apart again.
int TKV61RT_LogLoadsPage::CountTimeMarks(const quint8* Records, int Available, int RecSize)
{
    using namespace uLogLoads_impl;
    if (!Records || Available <= 0 || RecSize < int(sizeof(TDateTimeRec))) return 0;
    qint64 last = 0;
    if (!LoadTimeOf(Records, last)) return 0;
    int count = 1;
    while (count < qMin(Available, MaxLoadRecords)) {
        qint64 next = 0;
        if (!LoadTimeOf(Records + qsizetype(count) * RecSize, next) || next <= last) break;
        if (std::llabs((next - last) - HourSeconds) >= HourTolerance) break;
        // Each step is measured from the previous mark, not from record 0, so small deviations do
        // not add up over the day.
        last = next;
        ++count;
    }
    return count;
}

void TKV61RT_LogLoadsPage::ReadLoadTimeMarks()
{
    const quint8* first = GetRecHeaderPtr(0);
    int available = 0;
    if (first) {
        const qint64 rest = fRoot->Data()->GetCount() - (fRootOffset + fRecOffset);
        // The division drops a partial record at the end of the data, so CountTimeMarks never
        // reads past it.
        available = int(qMin<qint64>(rest / fRecSize, MaxLoadRecords));
    }
    BuildRecList(CountTimeMarks(first, available, fRecSize), true);
    fStructureUpdated = true;
}

void TKV61RT_LogLoadsPage::BuildTreeItems()
{
    fStructureUpdated = true;
    SetInfoForRecListItems(true, true);
}

void TKV61RT_LogLoadsPage::RefreshTreeItems()
{
    UpdateStructureOfCluster();
    CreateLogPageFrame();
}

QString TKV61RT_LogLoadsPage::ListItemStr(int Row)
{
    const QString number = QString::asprintf("%2d", Row + 1);
    if (!fStructureUpdated) return number;
    const int key = Row >= 0 && Row < int(fRecIndexes.size()) ? fRecIndexes[size_t(Row)] : -1;
    const quint8* rec = GetRecHeaderPtr(key);
    if (!rec) return number;
    TDateTimeRec dt;
    std::memcpy(&dt, rec, sizeof(TDateTimeRec));
    TDateTime value = 0;
    // A date that cannot be converted is passed on as 0, with fNoDateTimeStr as the substitute
    // text.
    if (!dt.TryConvertCorrectedDateTime(true, value)) value = 0;
    return number + u'\t' + DateTimeStrDef(value, false, fNoDateTimeStr);
}

QString TKV61RT_LogLoadsPage::GetDefaultFileName(const QString& Ext) const
{
    return TKV61RT_LogPage::GetDefaultFileName(Ext) + QStringLiteral("LogLoads.") + Ext;
}

bool TKV61RT_LogLoadsPage::PrepareXLSExport(TfrmExcelExportBase*)
{
    ShowWarningDialog(CommonLangValue(QStringLiteral("Экспорт журнала в формате XLS")),
                      CommonLangValue(QStringLiteral("Экспорт журнала в формате XLS еще не реализован")));
    return false;
}

} // namespace KV61RT
