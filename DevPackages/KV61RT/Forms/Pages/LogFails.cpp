/*
 * Turns the raw image of the failure log into list rows, a record tree and a log file.
 * HandleDataHeader sizes the list from the header's count; BuildTreeItems then has CorrectRecData
 * complete the grouped records inside the image before the tree frame is created. fDataCorrected
 * links these steps: it is cleared with each readable header, set once the records are completed,
 * and until then ListItemStr gives bare row numbers. Because completion overwrites the image, the
 * delivered bytes are kept in fOriginData, and ReadLogDataFromMemory puts them back into the saved
 * copy. Record positions are computed from fRootOffset, fRecOffset and fRecSize, so AssignRecSize
 * has to come before any access to a record.
 */
#include "KV61RT/Forms/Pages/LogFails.h"

#include "ExceptionGuard.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Meas_Grid.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "uStringFuncs.h"
#include "ufrmExcelExportBase.h"

#include <QTableWidget>
#include <cstring>

namespace KV61RT {

namespace uLogFails_impl {

// Offsets of the failure fields in a record.
constexpr int RecDateOffset = 12;
const QString RecPrefix = QStringLiteral("LOGFL_REC");
const QString DateRegister = QStringLiteral("LOGFL_REC1_Data_DT_Date_Year");

} // namespace uLogFails_impl

TKV61RT_LogFailsPage::TKV61RT_LogFailsPage(QObject* AOwner)
    : TKV61RT_LogFailsPage(AOwner, TKV61RT_LogVariant())
{}

TKV61RT_LogFailsPage::TKV61RT_LogFailsPage(QObject* AOwner, const TKV61RT_LogVariant& Variant)
    : TKV61RT_LogPage(AOwner, Variant)
{
    setObjectName(QStringLiteral("LogFailsPage"));
}

void TKV61RT_LogFailsPage::Init(TKV61RT_Dev_Map* Map, const QString& ClusterName)
{
    // The base Init comes first because the acceleration settings are read through fMap.
    TKV61RT_LogPage::Init(Map, ClusterName);
    InitAccelValidCodes();
}

void TKV61RT_LogFailsPage::InitAccelValidCodes()
{
    // Clearing first keeps a repeated Init from appending the same codes twice. An empty setting
    // leaves the list empty, and AccelBitSet then answers false for every code.
    fAccelValidCodes.clear();
    const QString text = fMap->GetStorageStrValue(QStringLiteral("LogFailsPage\\AccelValidCodes")).trimmed();
    if (!text.isEmpty())
        for (const QString& part : ExpandStrAsIntArray(text).split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            const int code = part.trimmed().toInt(&ok);
            // Parts that are not numbers are dropped. The order of the rest matters: the first
            // code kept is the one AccelBitSet counts its bits from.
            if (ok) fAccelValidCodes.append(code);
        }
    fAccelValuesOffset = fMap->GetStorageIntValue(QStringLiteral("LogFailsPage\\AccelValuesOffset"));
}

void TKV61RT_LogFailsPage::AssignRecSize()
{
    TKV61RT_LogPage::AssignRecSize();
    AssignRecSizeForTypeName(QStringLiteral("rsxLogFailure"), rsOffset | rsRecSize | rsClusterSize);
}

// Without root data the caller gets a default-constructed record instead of an error, so callers
// that must tell the two apart test GetRootOffsetPtr() themselves, as GetRecIndex does.
TKV61RT_LogInfoRec TKV61RT_LogFailsPage::HeaderRec() const
{
    TKV61RT_LogInfoRec rec;
    if (const quint8* h = GetRootOffsetPtr())
        TKV61RT_LogInfoRec::ReadFrom(h, qsizetype(sizeof(TKV61RT_LogInfoRec)), rec);
    return rec;
}

void TKV61RT_LogFailsPage::GetIndexAndCountOfRecords(const quint8* Header, quint16& Index, quint16& Count,
                                                     quint16& Skip)
{
    TKV61RT_LogInfoRec rec;
    if (!TKV61RT_LogInfoRec::ReadFrom(Header, qsizetype(sizeof(rec)), rec)) {
        Index = 0xFFFF;
        return;
    }
    Index = ClampIndex(rec.eIndexFL.Value());
    // 0xFFFF stands for every row of the list.
    Count = rec.eCountFL.Value() == 0xFFFF ? quint16(0xFFFF) : ClampCount(rec.eCountFL.Value());
    Skip = 0xFFFF;
}

int TKV61RT_LogFailsPage::GetCountSizeOffset(quint16& Count, quint16& Size)
{
    const TKV61RT_LogInfoRec rec = HeaderRec();
    Count = ClampCount(rec.eCountFLMax.Value());
    Size = rec.eRecFLSize.Value();
    return 12;
}

TfrmPage_Grid* TKV61RT_LogFailsPage::CreateGridFrameInstance()
{
    return new TfrmPage_Meas_Grid(GetGridOwner());
}

void TKV61RT_LogFailsPage::InitEventNames()
{
    InitEventNamesByRegPath(QStringLiteral("LOGFL_REC1_COD"));
}

void TKV61RT_LogFailsPage::ReadLogListHeader()
{
    // The names are loaded before the header is read, so they are ready when rows are filled; a
    // code without a name is listed as "_".
    InitEventNames();
    TKV61RT_LogPage::ReadLogListHeader();
}

int TKV61RT_LogFailsPage::GetRecordCount() const
{
    return lvRecList->rowCount();
}

int TKV61RT_LogFailsPage::GetRecIndex() const
{
    const int base = TKV61RT_LogPage::GetRecIndex();
    if (base < 0 || !GetRootOffsetPtr()) return base;
    return HeaderRec().eIndexFL.Value();
}

void TKV61RT_LogFailsPage::HandleDataHeader(const quint8* Header)
{
    // New data makes the earlier completion void. With the flag left set, CorrectRecData would
    // return at once and the new records would keep their group marks.
    fDataCorrected = false;
    TKV61RT_LogInfoRec rec;
    if (!TKV61RT_LogInfoRec::ReadFrom(Header, qsizetype(sizeof(rec)), rec)) return;
    BuildRecList(ClampCount(rec.eCountFL.Value()), true);
}

// Steps backwards through a ring of Capacity slots. WalkOrder(1, 4, 3) gives 1, 0, 3: after slot 0
// comes the last slot. The walk also stops after Capacity steps, so a Count that is too large
// never visits a slot twice. A Newest outside 0..Capacity-1 gives an empty list.
QList<int> TKV61RT_LogFailsPage::WalkOrder(int Newest, int Capacity, int Count)
{
    QList<int> order;
    if (Capacity <= 0 || Newest < 0 || Newest >= Capacity) return order;
    int n = Newest;
    for (int i = 0; i < Count && i < Capacity; ++i) {
        order.append(n);
        n = n == 0 ? Capacity - 1 : n - 1;
    }
    return order;
}

// Runs once per loaded image. The first pass clears the group marks, so a second one would find no
// groups and would also replace fOriginData with completed records.
void TKV61RT_LogFailsPage::CorrectRecData()
{
    if (fDataCorrected || !fRoot || !fRoot->Data() || fRecSize <= 0) return;
    const TKV61RT_LogInfoRec head = HeaderRec();
    const int count = ClampCount(head.eCountFL.Value());
    const int capacity = ClampCount(head.eCountFLMax.Value());
    const quint16 newest = ClampIndex(head.eIndexFL.Value());
    TBytes& data = fRoot->Data()->Bytes();
    const int start = fRootOffset + fRecOffset;
    // A copy as the relay delivered it, for log files; only what lies inside the image.
    const int originSize = qBound(0, count * fRecSize, int(data.size()) - start);
    fOriginData = start >= 0 && originSize > 0 ? data.mid(start, originSize) : QByteArray();
    // Written in place: the image's own bytes (detached from any copy of them).
    auto* image = reinterpret_cast<quint8*>(data.data());
    bool inGroup = false;
    QByteArray groupBytes;
    // Without a valid newest record there is no order to find groups in: the records stay as they are.
    const QList<int> order = newest == 0xFFFF ? QList<int>() : WalkOrder(newest, capacity, count);
    // Going from newest to oldest, a marked record supplies the data for the unmarked ones after
    // it until the next marked one. For example, first bytes 0x83, 0x05, 0x87 become codes 3, 5
    // and 7: the second record keeps its code 5 but takes all its other bytes, time included, from
    // the first, and the third starts a new group.
    for (int number : order) {
        const qint64 at = qint64(start) + qint64(number) * fRecSize;
        if (start < 0 || at + fRecSize > data.size()) continue;
        quint8* rec = image + at;
        if (rec[0] & 0x80) {
            // Bit 7 is the group mark and the lower seven bits are the failure code. It must be
            // cleared here, since the name lookup and AccelBitSet use the whole byte as the code.
            rec[0] &= 0x7F;
            inGroup = true;
            groupBytes = QByteArray(reinterpret_cast<const char*>(rec) + 1, fRecSize - 1);
            continue;
        }
        // Records met before the first marked one keep their own bytes.
        if (inGroup) std::memcpy(rec + 1, groupBytes.constData(), size_t(fRecSize - 1));
    }
    // Set before the rows are refreshed, because ListItemStr gives no time or name while the flag
    // is false.
    fDataCorrected = true;
    SetInfoForRecListItems(false, true);
}

void TKV61RT_LogFailsPage::BuildTreeItems()
{
    // Completion precedes the frame so that the tree is built over completed records. On later
    // calls it returns early and leaves the image alone.
    CorrectRecData();
    UpdateStructureOfCluster();
    CreateLogPageFrame();
    RestoreGUI();
}

void TKV61RT_LogFailsPage::RefreshTreeItems()
{
    UpdateStructureOfCluster();
    BuildTreeItems();
}

void TKV61RT_LogFailsPage::AddStructureToClusterByIndex(int Number)
{
    AddStructureToClusterWithNames(Number, uLogFails_impl::RecPrefix, QStringLiteral("LOGFL"));
}

bool TKV61RT_LogFailsPage::GetConfigStrings(TConfigStringRec& Rec, const QString& Name, int Option)
{
    return GetConfigStringsByPrefix(Rec, Name, uLogFails_impl::RecPrefix, Option);
}

void TKV61RT_LogFailsPage::CreateLogPageFrame()
{
    if (fVariant.StoredPageTree && fMap &&
        fMap->GetStorageIntValue(QStringLiteral("LogFailsPage\\LoadTree")) != 0)
        LoadLogPageFrame(frmTreeBig, QStringLiteral("LogFailsPage\\PageTree"), false, true);
    else
        CreateLogPageFrameEx(TreeKeys);
}

const quint8* TKV61RT_LogFailsPage::GetCurrentDatePtr(const quint8* Rec) const
{
    if (!Rec) return nullptr;
    int offset = uLogFails_impl::RecDateOffset;
    TRegWithData* reg = nullptr;
    // The register's offset counts from the start of the image, so the root and record offsets are
    // subtracted to make it relative to the record. If the register is not found, the fixed offset
    // stays in use.
    if (fVariant.DateFromRegister && fRoot && fRoot->TryGetRegWithData(uLogFails_impl::DateRegister, reg) &&
        reg && reg->RegInfo())
        offset = int(reg->RegInfo()->Offset()) - fRootOffset - fRecOffset;
    if (offset < 0 || offset + int(sizeof(TDateTimeRec)) > fRecSize) return nullptr;
    return Rec + offset;
}

// Bits are numbered from the first listed code, lowest bit of each byte first. With a first code
// of 10, a values offset of 40 and code 19 in the list, the bit number is 9, which is bit 1 of
// byte 41. A code that is not listed gives false whatever the record holds.
bool TKV61RT_LogFailsPage::AccelBitSet(const quint8* Rec, int Code) const
{
    if (!Rec || fAccelValidCodes.isEmpty() || !fAccelValidCodes.contains(Code)) return false;
    // Stored settings decide the bit: a code below the first listed one, or a field past the record, has
    // no bit to read.
    const int bit = Code - fAccelValidCodes.first();
    if (bit < 0 || fAccelValuesOffset < 0) return false;
    const int byte = fAccelValuesOffset + bit / 8;
    if (byte >= fRecSize) return false;
    return (Rec[byte] >> (bit % 8)) & 1;
}

QString TKV61RT_LogFailsPage::GetExtraDataStr(const quint8* Rec) const
{
    // Two bytes are the minimum because byte 0 is the code and byte 1 the group number shown.
    if (!Rec || fRecSize < 2) return {};
    QString text =
        CommonLangFunc(QStringLiteral("Caption"), QStringLiteral(" гр.")) + QString::number(Rec[1]);
    if (AccelBitSet(Rec, Rec[0]))
        text += CommonLangFunc(QStringLiteral("Caption"), QStringLiteral(" с уск."));
    return text;
}

QString TKV61RT_LogFailsPage::ListItemStr(int Row)
{
    const QString number = QString::asprintf("%3d", Row + 1);
    if (!fDataCorrected) return number;
    const int key = Row >= 0 && Row < int(fRecIndexes.size()) ? fRecIndexes[size_t(Row)] : -1;
    const quint8* rec = GetRecHeaderPtr(key);
    if (!rec) return number;
    const QString name = EventNames.value(QString::number(rec[0]), QStringLiteral("_"));
    return number + u'\t' + DateTimeTextOf(GetCurrentDatePtr(rec)) + u'\t' + name + GetExtraDataStr(rec);
}

// --- log file ---

void TKV61RT_LogFailsPage::ReadWriteQuantityAndIndex(quint8* Header, quint32& QuantityIndex, bool Write)
{
    TKV61RT_LogInfoRec rec;
    if (!TKV61RT_LogInfoRec::ReadFrom(Header, qsizetype(sizeof(rec)), rec)) return;
    if (!Write) {
        // The index takes the low 16 bits and the count the high 16: index 5 with count 20 packs
        // to 0x00140005. Writing splits the value the same way and returns the other header fields
        // as they were read.
        QuantityIndex = rec.eIndexFL.Value() | (quint32(rec.eCountFL.Value()) << 16);
        return;
    }
    rec.eIndexFL.SetValue(quint16(QuantityIndex & 0xFFFF));
    rec.eCountFL.SetValue(quint16(QuantityIndex >> 16));
    std::memcpy(Header, &rec, sizeof(rec));
}

bool TKV61RT_LogFailsPage::CheckLogData(const TBytes& Bytes, int& DataOffset, int& DataLength,
                                        quint32& QuantityIndex)
{
    return CheckLogDataByKey(Bytes, LogSignature, DataOffset, DataLength, QuantityIndex);
}

QString TKV61RT_LogFailsPage::GetDefaultFileName(const QString& Ext) const
{
    return TKV61RT_LogPage::GetDefaultFileName(Ext) + QStringLiteral("LogFails.") + Ext;
}

TBytes TKV61RT_LogFailsPage::ReadLogDataFromMemory()
{
    // The records as the relay delivered them, group marks included.
    TBytes image;
    ReadLogDataAndWriteKey(image, LogSignature, false);
    // The image in memory already holds completed records, so the delivered bytes are laid over
    // them right behind the file header. The copy is limited to the shorter of the two; with an
    // empty fOriginData the image stays as it was read.
    if (image.size() > LogFileHeaderSize)
        std::memcpy(image.data() + LogFileHeaderSize, fOriginData.constData(),
                    size_t(qMin<qsizetype>(fOriginData.size(), image.size() - LogFileHeaderSize)));
    return image;
}

// --- Excel ---

bool TKV61RT_LogFailsPage::PrepareXLSExport(TfrmExcelExportBase* Form)
{
    return ExportRecordTrees(Form, [this, Form](int& Row) { ExportTreeBig(Form, 1, Row); });
}
} // namespace KV61RT
