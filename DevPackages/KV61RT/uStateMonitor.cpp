#include "uStateMonitor.h"

#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "TBitUtils.h"
#include "TStrings.h"
#include "uDBTreeParser.h"
#include "uDesignTypes.h"
#include "uDevModBusProxyExt.h"
#include "uModBusQueue.h"

#include <QTimer>
#include <cstring>
#include <limits>

namespace KV61RT {

namespace uStateMonitor_impl {

TBitProcType ProcTypeByName(const QString& Name)
{
    static const QStringList names{QStringLiteral("bpNone"), QStringLiteral("bpAnd"), QStringLiteral("bpOr"),
                                   QStringLiteral("bpXor")};
    const qsizetype i = names.indexOf(Name);
    return i < 0 ? bpNone : TBitProcType(i);
}

const QString Separator = QStringLiteral("=====================");

} // namespace uStateMonitor_impl

TMemBlock TStateMonRec::Place() const
{
    if (!Cluster || !Cluster->Data() || Offset < 0 || Size <= 0) return {};
    TBytes& bytes = Cluster->Data()->Bytes();
    if (qsizetype(Offset) + Size > bytes.size()) return {};
    return TMemBlock(reinterpret_cast<std::uint8_t*>(bytes.data()) + Offset, size_t(Size));
}

TStateMonitor::TStateMonitor(QObject* AOwner) : QObject(AOwner) {}

TStateMonitor::~TStateMonitor()
{
    *fAlive = false;
}

bool TStateMonitor::Emul() const
{
    return fMap && fMap->Emul();
}

bool TStateMonitor::KeyWanted(const QString& Key) const
{
    return !fEnableKeyFunc || fEnableKeyFunc(Key);
}

TStateMonRec* TStateMonitor::RecByKey(const QString& Key)
{
    const auto it = fDic.constFind(Key);
    return it == fDic.cend() ? nullptr : Recs[size_t(*it)].get();
}

void TStateMonitor::Init(TKV61RT_Dev_Map* Map, TDevModBusProxyExt* DevExt)
{
    fMap = Map;
    fDevExt = DevExt;
    fDic.clear();
    fKeys.clear();
    if (!Map) return;
    fParser.ParseStateMonStr(Map->GetStorageStrValue(QStringLiteral("DevInfo\\PhysMap")));
    fParser.EnumRecs([this](const TStateMonParseRec& Line) { AddLine(Line); });
}

void TStateMonitor::AddLine(const TStateMonParseRec& Line)
{
    TCluster* cluster = nullptr;
    if (!fMap->TryGetCluster(Line.ClsName, cluster) || !cluster) return;
    Cluster = Line.ClsName;
    // The first line of a key wins.
    if (fDic.contains(Line.RegKey)) return;
    TKV61RT_Dev_DB* db = fMap->GetDevDB();
    if (!db || !db->Connection()) return;
    TDBTreeParser tree;
    if (tree.BuildTree(nullptr, db->Connection(), Line.ClsName, QStringLiteral("Ru")) < 1) return;
    // "A_B" names the register B of the structure A.
    const QString path = u'\\' + QString(Line.RegName).replace(u'_', u'\\');
    TTreeItemRec item;
    if (!tree.GetTreeItemRecByPath(path, item) || !item.IsTypeIdent(tiBin) || item.Size <= 0) return;

    int physAddr = -1;
    if (Line.HexAddr == QStringLiteral("?")) {
        physAddr = tree.StartAddress() + item.Offset;
    } else {
        bool ok = false;
        const uint value = Line.HexAddr.toUInt(&ok, 16);
        if (ok && value <= uint(std::numeric_limits<int>::max())) physAddr = int(value);
    }
    if (physAddr < 0) return;

    auto rec = std::make_unique<TStateMonRec>();
    rec->Cluster = cluster;
    rec->PhysAddr = physAddr;
    rec->Offset = item.Offset;
    rec->Size = item.Size;
    rec->Count = 8 * item.Size;
    rec->Values = std::make_shared<TBytes>(item.Size, '\0');
    rec->Title = item.Caption;
    rec->Path = Line.RegName;
    rec->ProcType = uStateMonitor_impl::ProcTypeByName(
        fMap->GetStorageStrValue(QStringLiteral("BitProcType\\") + Line.RegKey));
    Recs.push_back(std::move(rec));
    fDic.insert(Line.RegKey, int(Recs.size()) - 1);
    fKeys.append(Line.RegKey);
}

void TStateMonitor::ReleaseStaleRead()
{
    // The queue runs until its last completion has been called; when it stopped while the monitor still
    // waits, the read failed or was cancelled and its completion will never come.
    if (!fIsBusy || !fOnDevice || !fDevExt || !fDevExt->ModBusQueue() || fDevExt->ModBusQueue()->Running())
        return;
    RecPtrs.clear();
    fOnDevice = false;
    fIsBusy = false;
}

bool TStateMonitor::GetRealStates(TCompleteEvent CompleteEvent)
{
    ReleaseStaleRead();
    if (fIsBusy) return false;
    fCompleteProc = {};
    fCompleteEvent = std::move(CompleteEvent);
    return StartRead();
}

bool TStateMonitor::GetRealStatesWithProc(TCompleteProc CompleteProc)
{
    ReleaseStaleRead();
    if (fIsBusy) return false;
    fCompleteEvent = {};
    fCompleteProc = std::move(CompleteProc);
    return StartRead();
}

bool TStateMonitor::StartRead()
{
    if (fDevExt) fDevExt->ClearModBusQueue();
    RecPtrs.clear();
    fQueue.clear();
    const bool emul = Emul();
    for (const QString& key : fKeys) {
        if (!KeyWanted(key)) continue;
        TStateMonRec* rec = Recs[size_t(fDic.value(key))].get();
        RecPtrs.push_back(rec);
        if (emul) fQueue.push_back({key, rec});
    }
    fIsBusy = true;
    if (RecPtrs.empty()) {
        LocalCompleteEvent(nullptr);
        return true;
    }
    if (emul) {
        FillTasks();
        const std::weak_ptr<bool> alive = fAlive;
        QTimer::singleShot(EmulCompleteDelay, this, [this, alive] {
            if (auto a = alive.lock(); a && *a) LocalCompleteEvent(nullptr);
        });
        return true;
    }
    if (!fDevExt) {
        // Nothing can go on the line: the blocks keep what they hold.
        LocalCompleteEvent(nullptr);
        return true;
    }
    const std::weak_ptr<bool> alive = fAlive;
    for (size_t i = 0; i < RecPtrs.size(); ++i) {
        TStateMonRec* rec = RecPtrs[i];
        TModBusCompleteEvent complete;
        if (i + 1 == RecPtrs.size())
            complete = [this, alive](TObject* Sender) {
                if (auto a = alive.lock(); a && *a) LocalCompleteEvent(Sender);
            };
        fDevExt->AddQueueModBusInfo(0x44, 0, rec->Size, MaxBufSize(), rec->Values, 0, 0, 5, 5,
                                    quint32(rec->PhysAddr), {}, {}, std::move(complete));
    }
    fOnDevice = true;
    fDevExt->RunModBusQueue();
    return true;
}

void TStateMonitor::FillTasks()
{
    TKV61RT_Dev_DB* db = fMap ? fMap->GetDevDB() : nullptr;
    for (const TStateMonTask& task : fQueue) {
        if (!db) break;
        const TBytes data = db->GetBinDataValue(QStringLiteral("MonitorData\\") + task.Key);
        // Stored blocks of another size would shift the states: the block keeps its values.
        if (data.size() == task.Rec->Size) *task.Rec->Values = data;
    }
    fQueue.clear();
}

void TStateMonitor::LocalCompleteEvent(TObject* Sender)
{
    for (TStateMonRec* rec : RecPtrs) {
        const TMemBlock place = rec->Place();
        if (place.empty() || !rec->Values || rec->Values->size() < rec->Size) continue;
        const auto* values = reinterpret_cast<const std::uint8_t*>(rec->Values->constData());
        if (rec->ProcType == bpNone) {
            std::memcpy(place.data(), values, size_t(rec->Size));
            continue;
        }
        // The two halves (states and mask) give one half of combined states.
        const int half = rec->Size / 2;
        const TConstMemBlock first(values, size_t(half));
        const TConstMemBlock second(values + half, size_t(half));
        TBitUtils::ProcessBits(first, second, place.first(size_t(half)), rec->Count / 2, rec->ProcType);
    }
    RecPtrs.clear();
    // The completion may start the next read.
    fOnDevice = false;
    fIsBusy = false;
    if (fCompleteProc) {
        const TCompleteProc proc = fCompleteProc;
        proc(Sender);
    } else if (fCompleteEvent) {
        const TCompleteEvent event = fCompleteEvent;
        event(Sender);
    }
}

bool TStateMonitor::SaveStatesWithEvent(TCompleteEvent CompleteEvent)
{
    if (Emul()) {
        if (CompleteEvent) CompleteEvent(nullptr);
        return true;
    }
    return GetRealStates(std::move(CompleteEvent));
}

bool TStateMonitor::SaveStatesWithProc(TCompleteProc CompleteProc)
{
    return GetRealStatesWithProc(std::move(CompleteProc));
}

bool TStateMonitor::SaveStatesToList(TStrings* List)
{
    fList = List;
    return SaveStatesWithEvent([this](TObject* Sender) { SaveStatesEvent(Sender); });
}

void TStateMonitor::SaveStatesEvent(TObject*)
{
    if (!fList) return;
    using uStateMonitor_impl::Separator;
    fList->Clear();
    fList->Add(QStringLiteral("Cluster=GlobalState"));
    fList->Add(QStringLiteral("RegCount=%1").arg(fKeys.size()));
    fList->Add(Separator);
    for (const QString& key : fKeys) {
        const TStateMonRec* rec = Recs[size_t(fDic.value(key))].get();
        fList->Add(QStringLiteral("Path=") + key);
        fList->Add(QStringLiteral("Title=") + rec->Title);
        fList->Add(QStringLiteral("PhysAddr= $%1 (%2)").arg(QString::number(rec->PhysAddr, 16)).arg(rec->PhysAddr));
        fList->Add(QStringLiteral("Offset=%1").arg(rec->Offset));
        fList->Add(QStringLiteral("Count=%1").arg(rec->Count));
        const QString name = rec->Path.section(u'\\', -1);
        const TMemBlock place = rec->Place();
        for (int i = 0; i < rec->Count; ++i) {
            const bool bit = !place.empty() && TBitUtils::GetBit(place, i);
            fList->Add(QStringLiteral("%1[%2]=%3").arg(name).arg(i, 2, 10, QLatin1Char('0')).arg(int(bit)));
        }
        fList->Add(Separator);
    }
}

void TStateMonitor::FillModBusQueue(TCompleteEvent CompleteEvent, bool DoClear)
{
    if (!fDevExt) return;
    if (DoClear) fDevExt->ClearModBusQueue();
    std::vector<TStateMonRec*> wanted;
    for (const QString& key : fKeys)
        if (KeyWanted(key)) wanted.push_back(Recs[size_t(fDic.value(key))].get());
    for (size_t i = 0; i < wanted.size(); ++i) {
        TStateMonRec* rec = wanted[i];
        // The reply lands in bytes of its own and is copied into the image if the cluster still holds it.
        auto image = std::make_shared<TBytes>(rec->Size, '\0');
        QPointer<TCluster> cluster = rec->Cluster;
        const int offset = rec->Offset;
        const TCompleteEvent last = i + 1 == wanted.size() ? CompleteEvent : TCompleteEvent();
        fDevExt->AddQueueModBusInfo(
            0x44, 0, rec->Size, MaxBufSize(), image, 0, 0, 5, 5, quint32(rec->PhysAddr), {}, {},
            [cluster, image, offset, last](TObject* Sender) {
                if (cluster && cluster->Data() && offset + image->size() <= cluster->Data()->GetCount())
                    std::memcpy(cluster->Data()->Bytes().data() + offset, image->constData(),
                                size_t(image->size()));
                if (last) last(Sender);
            });
    }
}

} // namespace KV61RT
