// How a device map moves cluster data: to and from the relay outside emulation, to and from the emulation
// image of the model database in emulation, and to and from stored images, text lists and streams.

#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/ClusterLib.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/Libs.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "TStrings.h"
#include "uBaseTypes.h"
#include "uDevModBusProxyExt.h"

#include <cstring>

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

// A caller's destination, grown to hold Size bytes.
void EnsureSize(const TModBusImage& Dest, int Size)
{
    if (Dest && Dest->size() < Size) Dest->resize(Size);
}

quint8* BytesOf(const TModBusImage& Dest)
{
    return Dest ? reinterpret_cast<quint8*>(Dest->data()) : nullptr;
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

qint64 TKV61RT_Dev_Map::ReadClusterWithEvents(TCluster* Cluster, TModBusImage Dest, int Offset, int Size,
                                              const TKV61RTBlockEvent& OnReadBlockEvent,
                                              const TKV61RTNotifyEvent& OnCompleteEvent)
{
    using namespace uKV61RTMapTransfer_impl;
    const int imageSize = Cluster && Cluster->Data() ? Cluster->Data()->GetCount() : 0;
    if (Size == -1) Size = imageSize;
    if (Size <= 0) throw Exception(QStringLiteral("ReadClusterWithEvents: Size is non-positive"));
    if (Offset < 0 || qint64(Offset) + Size > imageSize)
        throw Exception(QStringLiteral("ReadClusterWithEvents: Reading over max position"));
    if (!Dest && (!Cluster->Data() || !Cluster->Data()->DataPtr()))
        throw Exception(QStringLiteral("ReadClusterWithEvents: Cluster.Data is empty"));
    EnsureSize(Dest, Size);
    if (Emul()) {
        quint8* at =
            Dest ? BytesOf(Dest) : reinterpret_cast<quint8*>(Cluster->Data()->DataPtr()->data()) + Offset;
        return ReadClusterDataDef(Cluster, at, Offset, Size, OnCompleteEvent);
    }
    const TTransferDest target = Dest ? TTransferDest(Dest, 0, Size) : TTransferDest(Cluster, Offset, Size);
    return fModBus->ReadArrayDataEx(Cluster->Adres + quint32(Offset), ReadFuncOf(Cluster), Size, target,
                                    OnReadBlockEvent, OnCompleteEvent, {});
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
                                     OnCompleteEvent, {}, {}, Cluster);
}

quint32 TKV61RT_Dev_Map::ReadMemDataEx(const TModBusImage& MemData, quint32 StartReg, int MemSize,
                                       const TKV61RTBlockEvent& OnReadBlockEvent,
                                       const TKV61RTNotifyEvent& OnCompleteEvent, quint8 FuncNum,
                                       TCluster* Cluster)
{
    using namespace uKV61RTMapTransfer_impl;
    if (!MemData || MemSize <= 0) return 0;
    EnsureSize(MemData, MemSize);
    if (!Emul())
        return fModBus->ReadArrayDataEx(StartReg, FuncNum, MemSize, TTransferDest(MemData, 0, MemSize),
                                        OnReadBlockEvent, OnCompleteEvent, {});
    if (!Cluster || !fDBDev || StartReg < Cluster->Adres) return 0;
    const int result = fDBDev->ReadClusterData(Cluster, fDBDev->DBFieldNames().EmulData_FieldName,
                                               BytesOf(MemData), int(StartReg - Cluster->Adres), MemSize);
    // The map is no TObject: the listener gets no sender, as for a device transfer without user data.
    if (OnCompleteEvent) OnCompleteEvent(nullptr);
    return quint32(qMax(0, result));
}

quint32 TKV61RT_Dev_Map::ReadFullClusterData(TCluster* Cluster, const TKV61RTBlockEvent& OnReadBlockEvent,
                                             const TKV61RTNotifyEvent& OnCompleteEvent,
                                             const TKV61RTCompleteProc& OnCompleteProc)
{
    if (Emul() || !Cluster || !Cluster->Data() || Cluster->Data()->GetCount() <= 0) return 0;
    return fModBus->ReadArrayDataEx(Cluster->Adres, uKV61RTMapTransfer_impl::ReadFuncOf(Cluster),
                                    Cluster->Data()->GetCount(), TTransferDest(Cluster, 0), OnReadBlockEvent,
                                    OnCompleteEvent, OnCompleteProc);
}

quint32 TKV61RT_Dev_Map::ReadMemDataFromCluster(TModBusImage& MemData, TCluster* Cluster,
                                                TKV61RT_Lib_DB* FromDB, int MemSize,
                                                const TKV61RTBlockEvent& OnReadBlockEvent,
                                                const TKV61RTNotifyEvent& OnCompleteEvent, int MemOffset,
                                                const TKV61RTCompleteProc& OnCompleteProc)
{
    using namespace uKV61RTMapTransfer_impl;
    if (!Cluster) return 0;
    if (!FromDB) FromDB = fDBDev;
    if (MemSize == 0) MemSize = Cluster->Data() ? Cluster->Data()->GetCount() : 0;
    if (MemSize == 0 && FromDB) MemSize = qMax(0, FromDB->GetClusterSize(Cluster->objectName()));
    if (!MemData) MemData = std::make_shared<TBytes>();
    MemData->resize(qMax(0, MemSize));
    if (MemSize <= 0 || MemOffset < 0) return 0;
    if (Emul()) {
        if (!FromDB) return 0;
        const int result = FromDB->ReadClusterData(Cluster, FromDB->DBFieldNames().EmulData_FieldName,
                                                   BytesOf(MemData), MemOffset, MemSize);
        if (OnCompleteEvent)
            OnCompleteEvent(nullptr);
        else if (OnCompleteProc)
            OnCompleteProc(nullptr);
        return quint32(qMax(0, result));
    }
    if (Cluster->Adres == 0) return 0;
    return fModBus->ReadArrayDataEx(Cluster->Adres + quint32(MemOffset), ReadFuncOf(Cluster), MemSize,
                                    TTransferDest(MemData, 0, MemSize), OnReadBlockEvent, OnCompleteEvent,
                                    OnCompleteProc);
}

qint64 TKV61RT_Dev_Map::ReadClusterByStepAndSize(TCluster* Cluster, TModBusImage Dest, int Offset, int Count,
                                                 int Step, int Size,
                                                 const TKV61RTBlockEvent& OnReadBlockEvent,
                                                 const TKV61RTNotifyEvent& OnCompleteEvent)
{
    using namespace uKV61RTMapTransfer_impl;
    if (!Cluster || Offset < 0 || Size <= 0 || Count <= 0) return 0;
    // Each reply lands at its distance from the first read.
    const int span = Step * (Count - 1) + Size;
    if (Dest)
        EnsureSize(Dest, Emul() ? Size : span);
    else if (!Cluster->Data() || qint64(Offset) + (Emul() ? Size : span) > Cluster->Data()->GetCount())
        return 0;
    if (Emul()) {
        if (!fDBDev) return 0;
        quint8* at =
            Dest ? BytesOf(Dest) : reinterpret_cast<quint8*>(Cluster->Data()->Bytes().data()) + Offset;
        const int result =
            fDBDev->ReadClusterData(Cluster, fDBDev->DBFieldNames().EmulData_FieldName, at, Offset, Size);
        if (OnCompleteEvent) OnCompleteEvent(nullptr);
        return result;
    }
    return fModBus->ReadArrayDataByStep(
        Cluster->Adres + quint32(Offset), ReadFuncOf(Cluster), Count, Step, Size,
        Dest ? TTransferDest(Dest, 0, span) : TTransferDest(Cluster, Offset, span), OnReadBlockEvent,
        OnCompleteEvent, {});
}

qint64 TKV61RT_Dev_Map::ReadClusterBySteps(TCluster* Cluster, TModBusImage Dest, int Start, int Size,
                                           const std::vector<TOffsetRec>& Steps,
                                           const TKV61RTBlockEvent& OnReadBlockEvent,
                                           const TKV61RTNotifyEvent& OnCompleteEvent)
{
    using namespace uKV61RTMapTransfer_impl;
    if (!Cluster || Start < 0 || Size <= 0 || Steps.empty()) return 0;
    // One record per step: index and offset (4 bytes each), then Size bytes.
    const int records = (8 + Size) * int(Steps.size());
    if (Dest)
        EnsureSize(Dest, records);
    else if (!Cluster->Data() || qint64(Start) + records > Cluster->Data()->GetCount())
        return 0;
    if (Emul()) {
        if (!fDBDev) return 0;
        TBytes read;
        const int result = fDBDev->ReadArrayDataBySteps(
            Cluster->objectName(), fDBDev->DBFieldNames().EmulData_FieldName, Start, Size, Steps, read);
        quint8* at =
            Dest ? BytesOf(Dest) : reinterpret_cast<quint8*>(Cluster->Data()->Bytes().data()) + Start;
        std::memcpy(at, read.constData(), size_t(qMin<qsizetype>(read.size(), records)));
        if (OnCompleteEvent) OnCompleteEvent(nullptr);
        return result;
    }
    return fModBus->ReadArrayDataBySteps(Cluster->Adres + quint32(Start), ReadFuncOf(Cluster), Size, Steps,
                                         Dest ? TTransferDest(Dest, 0, records)
                                              : TTransferDest(Cluster, Start, records),
                                         OnReadBlockEvent, OnCompleteEvent, {});
}

quint32 TKV61RT_Dev_Map::ExecCustomTransaction(quint32 StartReg, quint8 FuncNum, const TBytes& RequestData,
                                               const TTransferDest& Answer,
                                               const TKV61RTNotifyEvent& OnCompleteEvent,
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
    // The answer is not kept; the map guards the event.
    return ExecCustomTransaction(0x1F0, 0x69, request, TTransferDest(std::make_shared<TBytes>(), 0, -1, this),
                                 OnCompleteEvent, {});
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
        TCluster* Cluster = nullptr;
        int Offset = 0, Size = 0;
    };
    std::vector<TFragment> found;
    for (const QString& name : FragmentNames) {
        TFragment f;
        if (!ClusterOffsetAndSizeForFragment(name, f.Cluster, f.Offset, f.Size) || f.Size <= 0 ||
            !f.Cluster->Data() || f.Offset + f.Size > f.Cluster->Data()->GetCount())
            continue;
        found.push_back(f);
    }
    // Nothing to read, or nothing may go on the line (address 0 would reach every relay): done at once.
    if (found.empty() || Emul()) {
        if (OnCompleteEvent) OnCompleteEvent(nullptr);
        return;
    }
    DevExtReady();
    fDevExt->ClearModBusQueue();
    for (size_t i = 0; i < found.size(); ++i) {
        const TFragment& f = found[i];
        // Each read lands in bytes of its own; its completion copies them into the cluster if it still
        // exists. The caller's completion follows the last read queued.
        auto image = std::make_shared<TBytes>(f.Size, '\0');
        QPointer<TCluster> cluster = f.Cluster;
        const int offset = f.Offset;
        const TKV61RTNotifyEvent last = i + 1 == found.size() ? OnCompleteEvent : TKV61RTNotifyEvent();
        fDevExt->AddQueueModBusInfo(
            0x44, 0, f.Size, MaxBufSize(), image, 0, 0, 5, 5, f.Cluster->Adres + quint32(f.Offset), {}, {},
            [cluster, image, offset, last](TObject* Sender) {
                if (cluster && cluster->Data() && offset + image->size() <= cluster->Data()->GetCount())
                    std::memcpy(cluster->Data()->Bytes().data() + offset, image->constData(),
                                size_t(image->size()));
                if (last) last(Sender);
            });
    }
    fDevExt->RunModBusQueue();
}

bool TKV61RT_Dev_Map::WriteClusterDataWithDevExt(TCluster* Cluster)
{
    if (!Cluster || !Cluster->Data() || Cluster->Data()->GetCount() <= 0) return false;
    if (Emul()) {
        // Nothing goes to address 0; the emulated relay keeps the image as any other write does.
        SaveClusterDataToDevDB_Emul(Cluster);
        return true;
    }
    DevExtReady();
    fDevExt->ClearModBusQueue();
    // The bytes as they are now: later edits of the cluster do not change what is being sent.
    auto image = std::make_shared<TBytes>(Cluster->Data()->Bytes());
    const int size = int(image->size());
    QPointer<TCluster> guard = Cluster;
    TModBusProgressEvent progress;
    if (size > 3 * MaxBufSize() && Cluster->ProgressEvent)
        progress = [guard](int Value) {
            if (guard && guard->ProgressEvent) guard->ProgressEvent(Value);
        };
    TModBusCompleteEvent complete;
    if (Cluster->HasAfterSetDataEvents())
        complete = [guard](TObject*) {
            if (guard) guard->DoOnAfterSetData();
        };
    if (!fDevExt->AddQueueModBusInfo(0x66, 0, size, MaxBufSize(), image, 0, 0, 10, 9, Cluster->Adres, {},
                                     std::move(progress), std::move(complete)))
        return false;
    fDevExt->RunModBusQueue();
    return true;
}

} // namespace KV61RT
