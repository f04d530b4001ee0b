/*
 * Keeps registers ordered by device address and then bit, so that a place is found by binary
 * search. Each entry holds its own copy of the key, taken when it is added. AddList relies on an
 * ordered list: after Add, call Sort first.
 */
#include "KV61RT/LibInfo.h"

#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"

#include <algorithm>

namespace KV61RT {

int TRegWithDataRecComparer::Compare(const TOffsetRegWithDataRec& Left,
                                     const TOffsetRegWithDataRec& Right) const
{
    return Left.Offset != Right.Offset ? Left.Offset - Right.Offset : Left.BitNum - Right.BitNum;
}

TOffsetRegWithDataRec TRegWithDataSorter::RecOf(TRegWithData* Reg)
{
    TOffsetRegWithDataRec rec;
    rec.Reg = Reg;
    // A null register or one without info keeps the key 0, 0; without a cluster the offset alone
    // is the address.
    if (Reg && Reg->RegInfo()) {
        rec.Offset = int((Reg->Cluster() ? Reg->Cluster()->Adres : 0) + Reg->RegInfo()->Offset());
        rec.BitNum = Reg->RegInfo()->BitNumber();
    }
    return rec;
}

void TRegWithDataSorter::Add(TRegWithData* RegWithData)
{
    Items.push_back(RecOf(RegWithData));
}

void TRegWithDataSorter::AddList(const std::vector<TRegWithData*>& List, bool DoClear)
{
    if (DoClear) Clear();
    for (TRegWithData* reg : List) {
        const TOffsetRegWithDataRec rec = RecOf(reg);
        const auto it =
            std::lower_bound(Items.begin(), Items.end(), rec,
                             [this](const auto& a, const auto& b) { return Comp.Compare(a, b) < 0; });
        // lower_bound gives the first entry not below rec, so a duplicate can only be here; the
        // register added first stays.
        if (it != Items.end() && Comp.Compare(*it, rec) == 0) continue;
        Items.insert(it, rec);
    }
}

void TRegWithDataSorter::AddCluster(TCluster* Cluster, bool DoClear)
{
    std::vector<TRegWithData*> regs;
    // A null cluster adds nothing but still clears on request.
    if (Cluster)
        for (const auto& r : Cluster->ListRegWithData())
            regs.push_back(r.get());
    AddList(regs, DoClear);
}

void TRegWithDataSorter::Sort()
{
    std::stable_sort(Items.begin(), Items.end(),
                     [this](const auto& a, const auto& b) { return Comp.Compare(a, b) < 0; });
}

TOffsetRegWithDataRec* TRegWithDataSorter::GetItemAddr(int Idx)
{
    return Idx >= 0 && Idx < Count() ? &Items[size_t(Idx)] : nullptr;
}

} // namespace KV61RT
