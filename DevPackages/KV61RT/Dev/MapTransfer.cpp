// How a device map moves cluster data: to and from the relay outside emulation, to and from the emulation
// image of the model database in emulation, and to and from stored images, text lists and streams.

#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/ClusterLib.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/Libs.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "TStrings.h"
#include "uBaseTypes.h"

namespace KV61RT {

namespace uKV61RTMapTransfer_impl {

quint8 ReadFuncOf(const TCluster* Cluster)
{
    const TStructur* s = Cluster ? Cluster->Structur() : nullptr;
    return s && s->MBInfo ? s->MBInfo->FuncRead() : 0;
}

quint8 WriteFuncOf(const TCluster* Cluster)
{
    const TStructur* s = Cluster ? Cluster->Structur() : nullptr;
    return s && s->MBInfo ? s->MBInfo->FuncWrite() : 0;
}

} // namespace uKV61RTMapTransfer_impl

TCluster* TKV61RT_Dev_Map::LoadCluster(const QString& ClusterName, TKV61RT_Lib_DB* FromDB, int Key,
                                       const TClusterCustomProc& CustomProc, bool AddBaseInfo)
{
    if (!FromDB || !fDBGlobal)
        throw TKV61RT_Exception(this, QStringLiteral("Error load cluster: ") + ClusterName);
    TCluster* cluster = FindCluster(ClusterName);
    if (!cluster) {
        cluster = new TCluster;
        cluster->setObjectName(ClusterName);
        cluster->AddBaseInfo = AddBaseInfo;
        fClusterLib->AddItem(cluster);
    }
    if (CustomProc) CustomProc(cluster, Key);
    if (TStructur* existing = fStructurLib->Dic.value(ClusterName)) {
        if (cluster->Structur() != existing) {
            cluster->SetStructur(existing);
            cluster->CreateRegWithDataByStructur();
        }
    } else {
        cluster->SetStructur(fStructurLib->CreateItem(ClusterName));
        AssignMBInfoToStructure(cluster, FromDB);
        FromDB->FillCluster(cluster, fRegTypeLib.get(), fMBInfoLib);
    }
    LoadClusterDataFromDB(cluster, FromDB);
    if (!Emul()) LoadClusterDataFromDev(cluster);
    return cluster;
}

TCluster* TKV61RT_Dev_Map::LoadClusterFromDevDB(const QString& ClusterName, int Key,
                                                const TClusterCustomProc& CustomProc, bool AddBaseInfo)
{
    return LoadCluster(ClusterName, fDBDev, Key, CustomProc, AddBaseInfo);
}

TCluster* TKV61RT_Dev_Map::LoadClusterFromGlobalDB(const QString& ClusterName)
{
    return LoadCluster(ClusterName, fDBGlobal.get(), 0, {}, false);
}

void TKV61RT_Dev_Map::LoadClusterDataFromDB(TCluster* Cluster, TKV61RT_Lib_DB* FromDB)
{
    if (!Cluster || !FromDB) return;
    const bool emul = Emul();
    FromDB->FillClusterInfo(Cluster, emul);
    if (emul) Cluster->DoOnAfterGetData();
}

void TKV61RT_Dev_Map::LoadClusterDataFromDevDB(TCluster* Cluster)
{
    LoadClusterDataFromDB(Cluster, fDBDev);
}

void TKV61RT_Dev_Map::LoadClusterDataFromGlobalDB(TCluster* Cluster)
{
    LoadClusterDataFromDB(Cluster, fDBGlobal.get());
}

quint32 TKV61RT_Dev_Map::LoadClusterDataFromDev(TCluster* Cluster)
{
    return Cluster && !Emul() ? fModBus->ReadClusterData(Cluster) : 0;
}

void TKV61RT_Dev_Map::LoadClusterData(TCluster* Cluster)
{
    if (Emul())
        LoadClusterDataFromDB(Cluster, fDBDev);
    else
        LoadClusterDataFromDev(Cluster);
}

quint32 TKV61RT_Dev_Map::SaveClusterDataToDev(TCluster* Cluster)
{
    return Cluster && !Emul() ? fModBus->WriteClusterData(Cluster) : 0;
}

quint32 TKV61RT_Dev_Map::UpdateClusterDataInDevice(const QString& ClusterName)
{
    TCluster* cluster = FindCluster(ClusterName);
    return cluster ? fModBus->WriteClusterData(cluster) : 0;
}

void TKV61RT_Dev_Map::UpdateClusterData(TCluster* Cluster, bool DoConfirm)
{
    if (!Cluster) return;
    if (Emul())
        SaveClusterDataToDevDB_Emul(Cluster);
    else
        fModBus->WriteClusterData(Cluster);
    if (DoConfirm) ConfirmComandForPC(Cluster);
}

void TKV61RT_Dev_Map::UpdateClusterDataFast(TCluster* Cluster, int Offset, int Count)
{
    if (!Cluster) return;
    if (Emul())
        SaveClusterDataToDevDB_Emul(Cluster);
    else
        fModBus->WriteClusterDataEx(Cluster, Offset, Count);
}

void TKV61RT_Dev_Map::ConfirmComandForPC(TCluster* Cluster)
{
    if (!Cluster) return;
    if (Emul())
        Cluster->DoOnAfterApplyData();
    else
        fModBus->ConfirmComandForPC(Cluster);
}

void TKV61RT_Dev_Map::RemoveCluster(TCluster* Cluster)
{
    if (Cluster) fModBus->RemoveCluster(Cluster);
}

void TKV61RT_Dev_Map::SaveClusterData(TCluster* Cluster, TKV61RT_Lib_DB* ToDB, const QString& FieldName)
{
    if (!Cluster || !ToDB || !ToDB->SaveClusterData(Cluster, FieldName))
        throw TKV61RT_Exception(this, QStringLiteral("Data were not saved"));
    Cluster->DoOnAfterSetData();
}

void TKV61RT_Dev_Map::SaveClusterDataToDevDB_Emul(TCluster* Cluster)
{
    SaveClusterData(Cluster, fDBDev, fDBDev ? fDBDev->DBFieldNames().EmulData_FieldName : QString());
}

void TKV61RT_Dev_Map::SaveClusterDataToDevDB_Default(TCluster* Cluster)
{
    SaveClusterData(Cluster, fDBDev, fDBDev ? fDBDev->DBFieldNames().DefaultData_FieldName : QString());
}

void TKV61RT_Dev_Map::SaveClusterDataToGlobalDB_Emul(TCluster* Cluster)
{
    SaveClusterData(Cluster, fDBGlobal.get(),
                    fDBGlobal ? fDBGlobal->DBFieldNames().EmulData_FieldName : QString());
}

void TKV61RT_Dev_Map::SaveClusterDataToGlobalDB_Default(TCluster* Cluster)
{
    SaveClusterData(Cluster, fDBGlobal.get(),
                    fDBGlobal ? fDBGlobal->DBFieldNames().DefaultData_FieldName : QString());
}

void TKV61RT_Dev_Map::LoadClusterData_Emul(TCluster* Cluster, TKV61RT_Lib_DB* DB,
                                           const QString& DataFieldName)
{
    if (!Cluster || !DB || DB->FillClusterData(Cluster, DataFieldName) <= 0)
        throw TKV61RT_Exception(this, QStringLiteral("Data were not loaded"));
    Cluster->DoOnAfterGetData();
}

void TKV61RT_Dev_Map::LoadClusterDataFromDevDB_Emul(TCluster* Cluster)
{
    LoadClusterData_Emul(Cluster, fDBDev, fDBDev ? fDBDev->DBFieldNames().EmulData_FieldName : QString());
}

void TKV61RT_Dev_Map::LoadClusterDataEmul_By_ClusterName(const QString& ClusterName)
{
    if (TCluster* cluster = FindCluster(ClusterName)) LoadClusterDataFromDevDB_Emul(cluster);
}

int TKV61RT_Dev_Map::ReadClusterDataDef(TCluster* Cluster, quint8* Dest, int Offset, int Size,
                                        const TKV61RTNotifyEvent& OnCompleteEvent)
{
    if (!Emul() || !fDBDev) return 0;
    const int result =
        fDBDev->ReadClusterData(Cluster, fDBDev->DBFieldNames().EmulData_FieldName, Dest, Offset, Size);
    // The cluster is no TObject: the listener gets no sender, as for a device transfer without user data.
    if (OnCompleteEvent) OnCompleteEvent(nullptr);
    return result;
}

int TKV61RT_Dev_Map::WriteClusterDataDef(TCluster* Cluster, const quint8* Source, int Offset, int Size,
                                         const TKV61RTNotifyEvent& OnCompleteEvent)
{
    if (!Emul() || !fDBDev) return 0;
    const int result =
        fDBDev->WriteClusterData(Cluster, fDBDev->DBFieldNames().EmulData_FieldName, Source, Offset, Size);
    // The cluster is no TObject: the listener gets no sender, as for a device transfer without user data.
    if (OnCompleteEvent) OnCompleteEvent(nullptr);
    return result;
}

qint64 TKV61RT_Dev_Map::ReadClusterWithEvents(TCluster* Cluster, quint8* Dest, int Offset, int Size,
                                              const TKV61RTBlockEvent& OnReadBlockEvent,
                                              const TKV61RTNotifyEvent& OnCompleteEvent)
{
    const int imageSize = Cluster && Cluster->Data() ? Cluster->Data()->GetCount() : 0;
    if (Size == -1) Size = imageSize;
    if (Size <= 0) throw Exception(QStringLiteral("ReadClusterWithEvents: Size is non-positive"));
    if (Offset < 0 || qint64(Offset) + Size > imageSize)
        throw Exception(QStringLiteral("ReadClusterWithEvents: Reading over max position"));
    if (!Dest) {
        TBytes* image = Cluster->Data() ? Cluster->Data()->DataPtr() : nullptr;
        if (!image) throw Exception(QStringLiteral("ReadClusterWithEvents: Cluster.Data is empty"));
        Dest = reinterpret_cast<quint8*>(image->data()) + Offset;
    }
    if (Emul()) return ReadClusterDataDef(Cluster, Dest, Offset, Size, OnCompleteEvent);
    return fModBus->ReadArrayDataEx(
        Cluster->Adres + quint32(Offset), uKV61RTMapTransfer_impl::ReadFuncOf(Cluster), Size,
        std::span<quint8>(Dest, size_t(Size)), OnReadBlockEvent, OnCompleteEvent, {});
}

qint64 TKV61RT_Dev_Map::WriteClusterWithEvents(TCluster* Cluster, const quint8* Source, int Offset, int Size,
                                               const TKV61RTBlockEvent& OnBlockEvent,
                                               const TKV61RTNotifyEvent& OnCompleteEvent)
{
    const int imageSize = Cluster && Cluster->Data() ? Cluster->Data()->GetCount() : 0;
    if (Size == -1) Size = imageSize;
    if (Size <= 0) throw Exception(QStringLiteral("WriteClusterWithEvents: Size is non-positive"));
    if (Offset < 0 || qint64(Offset) + Size > imageSize)
        throw Exception(QStringLiteral("WriteClusterWithEvents: Reading over max position"));
    const TBytes* image = Cluster->Data() ? Cluster->Data()->DataPtr() : nullptr;
    if (!Source) {
        if (!image) throw Exception(QStringLiteral("WriteClusterWithEvents: Cluster.Data is empty"));
        Source = reinterpret_cast<const quint8*>(image->constData()) + Offset;
    }
    if (Emul()) {
        // The emulation image is stored whole; the range was only checked.
        if (!image) throw Exception(QStringLiteral("WriteClusterWithEvents: Cluster.Data is empty"));
        return WriteClusterDataDef(Cluster, reinterpret_cast<const quint8*>(image->constData()), 0, imageSize,
                                   OnCompleteEvent);
    }
    const TBytes data(reinterpret_cast<const char*>(Source), Size);
    return fModBus->WriteArrayDataEx(Cluster->Adres + quint32(Offset),
                                     uKV61RTMapTransfer_impl::WriteFuncOf(Cluster), Size, data, OnBlockEvent,
                                     OnCompleteEvent, {});
}

quint32 TKV61RT_Dev_Map::ExecCustomTransaction(quint32 StartReg, quint8 FuncNum, const TBytes& RequestData,
                                               TBytes& Answer, const TKV61RTNotifyEvent& OnCompleteEvent,
                                               std::shared_ptr<TObject> UserData)
{
    return fModBus->ExecCustomTransaction(StartReg, FuncNum, RequestData, Answer, OnCompleteEvent,
                                          std::move(UserData));
}

quint32 TKV61RT_Dev_Map::SetClockValues(int Year, int Month, int Day, int Hour, int Minute, int Second,
                                        const TKV61RTNotifyEvent& OnCompleteEvent)
{
    if (Emul()) return 0xFFFFFFFFu;
    TBytes request(6, '\0');
    request[0] = char((Year + 0x30) & 0xFF);
    request[1] = char(Month);
    request[2] = char(Day);
    request[3] = char(Hour);
    request[4] = char(Minute);
    request[5] = char(Second);
    return ExecCustomTransaction(0x1F0, 0x69, request, fClockAnswer, OnCompleteEvent, {});
}

void TKV61RT_Dev_Map::SaveCRCData(TCluster* Cluster)
{
    TRegInfo* marker = nullptr;
    if (!Cluster || !Cluster->Structur() || !Cluster->Data() ||
        !Cluster->Structur()->TryGetRegByName(QStringLiteral("ToAI_CRC16_Byte2"), marker))
        return;
    TCluster* crcCluster = FindCluster(QStringLiteral("MapSetingsB_UstCRC16"));
    if (!crcCluster) return;
    const TBytes& image = Cluster->Data()->Bytes();
    const qint64 from = qint64(marker->fOffset) + qint64(marker->fCount);
    const int count = from < image.size() ? int(image.size() - from) : 0;
    const quint16 crc = count > 0 ? TLib_Num::CRC16_Of_Data(ConstMemBlock(image).subspan(size_t(from)), count)
                                  : quint16(0xFFFF);
    TBytes word;
    PutCRC16(crc, word);
    crcCluster->CreateData(2);
    crcCluster->Data()->SetDataAr(word);
    crcCluster->ReplaceAfterSetDataEvents({this, &TKV61RT_Dev_Map::OnSetCRCData});
    UpdateClusterData(crcCluster, false);
}

bool TKV61RT_Dev_Map::Set_CRC16_Bytes(const QString& Src_ClusterName, const QString& Dst_ClusterName)
{
    TCluster* src = FindCluster(Src_ClusterName);
    TCluster* dst = FindCluster(Dst_ClusterName);
    if (!src || !dst || !src->Data() || !dst->Data() || dst->Data()->GetCount() != 2) return false;
    TBytes word;
    PutCRC16(TLib_Num::CRC16(src->Data()->Bytes()), word);
    dst->Data()->SetDataAr(word);
    return true;
}

void TKV61RT_Dev_Map::SaveClusterToList(TStrings& List, const QString& ClusterName,
                                        const TAllowRegDataFunc& AllowRegFunc)
{
    if (TCluster* cluster = FindCluster(ClusterName)) cluster->SaveToList(List, AllowRegFunc);
}

void TKV61RT_Dev_Map::SaveClustersToList(TStrings& List, const QStringList& ClusterNames,
                                         const TAllowRegDataFunc& AllowRegFunc)
{
    for (qsizetype i = 0; i < ClusterNames.size(); ++i) {
        if (i > 0) List.Add(QString());
        SaveClusterToList(List, ClusterNames[i], AllowRegFunc);
    }
}

void TKV61RT_Dev_Map::SaveAllClustersToList(TStrings& List)
{
    // The password never goes into a settings text.
    const auto noPassword = [](TRegWithData* Reg, int) {
        return Reg && Reg->RegInfo() && Reg->RegInfo()->FullPath() == QStringLiteral("PSW") ? 0 : 1;
    };
    for (TCluster* cluster : fClusterLib->Items)
        cluster->SaveToList(List, cluster->objectName() == QStringLiteral("EEPROM_User")
                                      ? TAllowRegDataFunc(noPassword)
                                      : TAllowRegDataFunc());
}

void TKV61RT_Dev_Map::LoadClusterFromList(const TStrings& List, const QString& ClusterName)
{
    if (TCluster* cluster = FindCluster(ClusterName)) cluster->LoadFromList(List, {});
}

void TKV61RT_Dev_Map::LoadClusterDataFromList(const QString& ClusterName, const TStrings* List, bool DoUpdate,
                                              const TClusterEvent& AfterSetEvent, const TRegValueProc& Proc,
                                              const TRegValueProc& CmpProc)
{
    if (!List) return;
    TCluster* cluster = FindCluster(ClusterName);
    if (!cluster)
        throw TKV61RT_Exception(this, QStringLiteral("Cluster with name not found: ") + ClusterName);
    if (AfterSetEvent.Assigned()) cluster->AddAfterSetDataEvent(AfterSetEvent);
    cluster->LoadFromList(*List, Proc, CmpProc);
    if (DoUpdate) UpdateClusterData(cluster, false);
}

void TKV61RT_Dev_Map::SaveClusterToStream(QIODevice& Stream, const QString& ClusterName)
{
    if (TCluster* cluster = FindCluster(ClusterName)) cluster->SaveToStream(Stream);
}

void TKV61RT_Dev_Map::SaveClustersToStream(QIODevice& Stream, const QStringList& ClusterNames)
{
    for (const QString& name : ClusterNames)
        SaveClusterToStream(Stream, name);
}

int TKV61RT_Dev_Map::LoadClusterFromStream(QIODevice& Stream, const QString& ClusterName)
{
    TCluster* cluster = FindCluster(ClusterName);
    return cluster ? cluster->LoadFromStream(Stream) : -3;
}

int TKV61RT_Dev_Map::LoadClustersFromStream(QIODevice& Stream, const QStringList& ClusterNames)
{
    int total = 0;
    for (const QString& name : ClusterNames) {
        const int n = LoadClusterFromStream(Stream, name);
        if (n < 0) return n;
        total += n;
    }
    return total;
}

void TKV61RT_Dev_Map::SaveDevInfoToList(TStrings& List, const QStringList& InfoItems) const
{
    if (!fDBDev) return;
    for (const QString& item : InfoItems) {
        const QString value = fDBDev->DevName().GetPropValue(item);
        if (!value.isEmpty()) List.Add(QStringLiteral("%1=%2").arg(item, value));
    }
}

int TKV61RT_Dev_Map::CheckDevInfoFromList(const TStrings& List, const QStringList& InfoItems) const
{
    if (List.Count() == 0 || !fDBDev) return 0;
    int result = 0;
    for (qsizetype i = 0; i < InfoItems.size() && i < 31; ++i) {
        const QString listed = List.Values(InfoItems[i]);
        const QString own = fDBDev->DevName().GetPropValue(InfoItems[i]);
        if (!listed.isEmpty() && !own.isEmpty() && listed != own) result |= 1 << i;
    }
    return result;
}

void TKV61RT_Dev_Map::ReadDevMemFragments(const QStringList& FragmentNames,
                                          const TKV61RTNotifyEvent& OnCompleteEvent)
{
    struct TFragment
    {
        QPointer<TCluster> Cluster;
        int Offset = 0, Size = 0;
    };
    auto pending = std::make_shared<std::vector<TFragment>>();
    for (const QString& name : FragmentNames) {
        TFragment f;
        TCluster* cluster = nullptr;
        if (!ClusterOffsetAndSizeForFragment(name, cluster, f.Offset, f.Size) || f.Size <= 0 ||
            !cluster->Data() || f.Offset + f.Size > cluster->Data()->GetCount())
            continue;
        f.Cluster = cluster;
        pending->push_back(f);
    }
    // One array transfer runs at a time: each completion starts the next read.
    auto next = std::make_shared<std::function<void(size_t)>>();
    QPointer<TDevModBus> bus = fModBus;
    *next = [pending, next, bus, OnCompleteEvent](size_t i) {
        while (i < pending->size() && !(*pending)[i].Cluster)
            ++i;
        if (i >= pending->size() || !bus) {
            // Resetting the shared closure (to break its cycle) destroys this lambda's captures: the
            // completion is taken out first.
            const TKV61RTNotifyEvent done = OnCompleteEvent;
            *next = nullptr;
            if (done) done(nullptr);
            return;
        }
        const TFragment& f = (*pending)[i];
        TBytes& image = f.Cluster->Data()->Bytes();
        const std::span<quint8> dest(reinterpret_cast<quint8*>(image.data()) + f.Offset, size_t(f.Size));
        const quint32 sent =
            bus->ReadArrayDataEx(f.Cluster->Adres + quint32(f.Offset), 0x44, f.Size, dest, {},
                                 [next, i](TObject*) {
                                     if (*next) (*next)(i + 1);
                                 },
                                 {});
        if (sent == 0) (*next)(i + 1);
    };
    (*next)(0);
}

} // namespace KV61RT
