// The window's main clusters: reading them at the start, the settings CRC layout and its checks, the
// cluster behind each page and the firmware date.

#include "KV61RT/MainForm.h"

#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "uTextViewer.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace KV61RT {

const TMainClusterEntry MainClusterTable[5] = {
    {"MapSetingsB_UST", mcfCRCFollows | mcfSource | mcfMainSource},
    {"MapSetingsB_UstCRC16", mcfCRCFollows},
    {"MapSetingsB_UserInfo", mcfSource | mcfNamesEnd},
    {"GlobalState", mcfSource | mcfStatusSource | mcfNoFullWrite},
    {"MapStatic_EROtherData", mcfSource | mcfNoFullWrite},
};

int MainClusterFlags(const QString& ClusterName)
{
    for (const TMainClusterEntry& e : MainClusterTable)
        if (ClusterName == QLatin1String(e.Name)) return e.Flags;
    return 0;
}

namespace Forms_Clusters_impl {

const QString cUST = QStringLiteral("MapSetingsB_UST");
const QString cUstCRC = QStringLiteral("MapSetingsB_UstCRC16");
const QString cCRCReg = QStringLiteral("ToAI_CRC16_Byte1");

} // namespace Forms_Clusters_impl

TCluster* TKV61RT_MainForm::Cluster(const QString& Name) const
{
    return fMap ? fMap->FindCluster(Name) : nullptr;
}

// --- the start in emulation ---

void TKV61RT_MainForm::LoadMainClusterData()
{
    ClusterProgressEvent(-fCompareFlags);
    // Each of these reports its key when its data arrives; the others are read silently.
    LoadEmulCluster(QStringLiteral("MapSetingsB_UST"), 2, false, true);
    LoadEmulCluster(QStringLiteral("MapSetingsB_UstCRC16"), 8, false, true);
    LoadEmulCluster(QStringLiteral("MapSInfo_ERInfo"), 1, false, true);
    LoadEmulCluster(QStringLiteral("MapStatic_EROtherData"), 32, true, false);
    LoadEmulCluster(QStringLiteral("GlobalState"), 16, true, false);
    LoadEmulCluster(QStringLiteral("MapSetingsB_UserInfo"), 64, false, true);
    // The silent ones count all the same: the bookkeeping sums every key.
    for (const auto& [name, key] : {std::pair{"MapStatic_EROtherData", 32}, std::pair{"GlobalState", 16}})
        if (Cluster(QString::fromLatin1(name))) fLoadedFlags |= key;
    ClusterProgressEvent(fLoadedFlags);
    CheckCRC_And_CreateFramesEvent();
}

void TKV61RT_MainForm::LoadEmulCluster(const QString& Name, int Key, bool AddBaseInfo, bool Report)
{
    TClusterCustomProc proc;
    if (Report)
        proc = [this](TCluster* C, int) { C->AddAfterGetDataEvent({this, &TKV61RT_MainForm::ClusterLoaded}); };
    TCluster* c = fMap->LoadClusterFromDevDB(Name, Key, proc, AddBaseInfo);
    if (c) fClusterKeys.insert(Name, Key);
}

void TKV61RT_MainForm::ClusterLoaded(TCluster* C)
{
    if (!C) return;
    fLoadedFlags |= fClusterKeys.value(C->objectName(), MainClusterKey(C->objectName()));
    ClusterProgressEvent(fLoadedFlags);
}

int TKV61RT_MainForm::MainClusterKey(const QString& Name)
{
    static const QHash<QString, int> keys = {
        {QStringLiteral("MapSInfo_ERInfo"), 1},        {QStringLiteral("MapSetingsB_UST"), 2},
        {QStringLiteral("MapSetingsB_UstCRC16"), 8},   {QStringLiteral("GlobalState"), 16},
        {QStringLiteral("MapStatic_EROtherData"), 32}, {QStringLiteral("MapSetingsB_UserInfo"), 64}};
    return keys.value(Name);
}

void TKV61RT_MainForm::ClearAfterGetDataList()
{
    for (const char* name : {"MapSInfo_ERInfo", "MapSetingsB_UST", "MapRamAIRx_vrIOAI_RX", "MapSetingsB_UstCRC16",
                             "MapSetingsB_UserInfo"})
        if (TCluster* c = Cluster(QString::fromLatin1(name)))
            c->RemoveAfterGetDataEvent({this, &TKV61RT_MainForm::ClusterLoaded});
}

void TKV61RT_MainForm::CheckCRC_And_CreateFramesEvent()
{
    // In emulation the stored words follow the data: both are recomputed and written.
    if (IsEmul()) Update_Mem_CRC_Values(-1, nullptr, true);
    ResetProgress();
    CreateFrames();
}

// --- CRC layout ---

TCluster* TKV61RT_MainForm::Get_CRC_Cluster(int Type) const
{
    using namespace Forms_Clusters_impl;
    if (Type == 0) return Cluster(cUST);
    if (Type == 1) return Cluster(cUstCRC);
    return nullptr;
}

int TKV61RT_MainForm::Get_CRC_Offset() const
{
    TCluster* c = Cluster(Forms_Clusters_impl::cUST);
    TRegInfo* info = nullptr;
    if (!c || !c->Structur() || !c->Structur()->TryGetRegByName(Forms_Clusters_impl::cCRCReg, info) || !info)
        return -1;
    return int(info->fOffset);
}

bool TKV61RT_MainForm::Get_CRC_Range(int Type, int& Offset, int& Size) const
{
    Offset = 0;
    Size = 0;
    TCluster* c = Cluster(Forms_Clusters_impl::cUST);
    const int crc = Get_CRC_Offset();
    if (!c || !c->Data() || crc < 0) return false;
    const int total = c->Data()->GetCount();
    if (crc + 2 > total) return false;
    if (Type == 0) {
        Size = crc;
    } else if (Type == 1) {
        Offset = crc + 2;
        Size = total - Offset;
    } else {
        return false;
    }
    return Size > 0;
}

int TKV61RT_MainForm::Detect_CRC_Type(int Offset, int Size) const
{
    for (int type = 0; type < 2; ++type) {
        int o = 0, s = 0;
        if (!Get_CRC_Range(type, o, s)) continue;
        if (Size > 0 && Offset >= o && qint64(Offset) + Size <= qint64(o) + s) return type;
    }
    return -1;
}

int TKV61RT_MainForm::Calc_CRC_Value(int Type, int* Stored) const
{
    int offset = 0, size = 0;
    if (Stored) *Stored = 0;
    if (!Get_CRC_Range(Type, offset, size)) return -1;
    const TBytes& image = Cluster(Forms_Clusters_impl::cUST)->Data()->Bytes();
    const quint16 crc = TLib_Num::CRC16_Of_Data(ConstMemBlock(image).subspan(size_t(offset)), size);
    if (Stored) {
        TCluster* holder = Get_CRC_Cluster(Type);
        const int at = Type == 0 ? Get_CRC_Offset() : 0;
        quint16 word = 0;
        if (holder && holder->Data() && GetCRC16(holder->Data()->Bytes(), at, word)) *Stored = word;
    }
    return crc;
}

int TKV61RT_MainForm::Update_Mem_CRC_Values(int Index, int* Stored, bool Write)
{
    int result = -1;
    for (int type = 0; type < 2; ++type) {
        if (Index >= 0 && type != Index) continue;
        int stored = 0;
        const int crc = Calc_CRC_Value(type, &stored);
        TCluster* holder = Get_CRC_Cluster(type);
        if (crc < 0 || !holder || !holder->Data()) continue;
        const int at = type == 0 ? Get_CRC_Offset() : 0;
        // A word of 0 means "never computed": it is taken as equal and filled in.
        if (Write || stored == 0) {
            TBytes& bytes = holder->Data()->Bytes();
            if (at >= 0 && at + 2 <= bytes.size()) PutCRC16(quint16(crc), bytes, at);
            if (stored == 0) stored = crc;
        }
        if (type == Index) {
            result = crc;
            if (Stored) *Stored = stored;
        }
    }
    return result;
}

bool TKV61RT_MainForm::CheckMemCRCValues()
{
    for (int type = 0; type < 2; ++type) {
        int stored = 0;
        const int crc = Update_Mem_CRC_Values(type, &stored, false);
        if (crc < 0 || crc != stored) return false;
    }
    return true;
}

int TKV61RT_MainForm::Get_CRC_Address(int Type) const
{
    TCluster* holder = Get_CRC_Cluster(Type);
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    if (!holder || !db) return -1;
    const int base = db->GetClusterAddress(holder->objectName());
    return Type == 0 ? base + Get_CRC_Offset() : base;
}

QString TKV61RT_MainForm::Mem_CRC_ValuesText()
{
    QString text;
    for (int type = 0; type < 2; ++type) {
        const int crc = Update_Mem_CRC_Values(type, nullptr, true);
        text += QStringLiteral("CRC%1 = $%2\r\n").arg(type + 1).arg(quint16(crc), 4, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

void TKV61RT_MainForm::Show_Mem_CRC_Values()
{
    ViewListAsText(nullptr, Mem_CRC_ValuesText(), QStringLiteral("Mem_CRC_Values"));
}

// --- pages and their clusters ---

QString TKV61RT_MainForm::GetClusterNameByTabControl(const TKV61RT_MainForm* Form, const QObject* Page)
{
    if (!Form || !Page) return {};
    auto is = [Form, Page](const char* name) { return Page == Form->fWellKnown.value(QString::fromLatin1(name)).data(); };
    if (is("tsMeas")) return QStringLiteral("MapRamAIRx_vrIOAI_RX");
    if (is("tsConfig") || is("tsSettings")) return QStringLiteral("MapSetingsB_UST");
    if (is("tsUserInfo")) return QStringLiteral("MapSetingsB_UserInfo");
    if (is("tsDevInfo")) return QStringLiteral("MapSInfo_ERInfo");
    if (is("tsAlarms") || is("tsOscil")) return QStringLiteral("MapLogs");
    return {};
}

TPageType TKV61RT_MainForm::GetPageType(const QObject* Page) const
{
    if (!Page) return TPageType::pgNone;
    auto is = [this, Page](const char* name) { return Page == fWellKnown.value(QString::fromLatin1(name)).data(); };
    if (is("tsMeasCtl")) return TPageType::pgMeasCtl;
    if (is("tsMeas") || is("tsMonitoring")) return TPageType::pgMeasChild;
    if (is("tsConfig") || is("tsSettings")) return TPageType::pgConfig;
    if (is("tsLogs")) return TPageType::pgLog;
    if (is("tsOscil")) return TPageType::pgOscil;
    if (is("tsInfo")) return TPageType::pgInfo;
    return TPageType::pgNone;
}

// --- firmware date ---

QString TKV61RT_MainForm::FirmwareDateText()
{
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    QString name = QStringLiteral("MapLogs_eDateTime");
    if (db && db->GetClusterSize(name) <= 0) name = QStringLiteral("MapLogs_eDateTime1");
    if (!db || db->GetClusterSize(name) <= 0) throw Exception(QStringLiteral("Failed to get FirmwareDateTimeRoot"));
    TCluster* c = fMap->LoadClusterFromDevDB(name);
    const TBytes b = c && c->Data() ? c->Data()->Bytes() : TBytes();
    if (b.size() < 8) return {};
    const QDate date{2000 + quint8(b[0]), quint8(b[1]), quint8(b[2])};
    const QTime time{quint8(b[3]), quint8(b[4]), quint8(b[5])};
    if (!date.isValid() || !time.isValid()) return QStringLiteral("Firmware date: ?");
    return QStringLiteral("Firmware date: ") + QDateTime(date, time).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

void TKV61RT_MainForm::ShowFirmwareDate()
{
    try {
        const QString text = FirmwareDateText();
        if (!text.isEmpty()) ShowInfoDialog(QStringLiteral("ShowFirmwareDate"), text);
    } catch (const Exception& e) {
        ShowErrorDialog(QStringLiteral("ShowFirmwareDate"), e.Message());
    }
}

} // namespace KV61RT
