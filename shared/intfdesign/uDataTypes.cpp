#include "uDataTypes.h"

#include "Exception.h"

#include <cstring>

namespace uDataTypes_impl {

// Whether count bytes starting at Src + from lie inside the bound buffer.
bool SrcRangeInRoot(const TMemRec& rec, qsizetype from, qsizetype count)
{
    if (!rec.Src || rec.FRoot.empty() || from < 0 || count < 0) return false;
    const qsizetype start = rec.Src - rec.FRoot.data() + from;
    return start >= 0 && start + count <= qsizetype(rec.FRoot.size());
}

} // namespace uDataTypes_impl

void TInfoRec::ResetOffset()
{
    if (ZeroOffset >= 0) Offset = ZeroOffset;
    ZeroOffset = -1;
}

void TMemRec::SetPtr(TMemBlock Root, bool DoCopy)
{
    FRoot = Root;
    UseSrc = !DoCopy;
    Src =
        (Offset >= 0 && !Root.empty() && std::size_t(Offset) <= Root.size()) ? Root.data() + Offset : nullptr;
}

void TMemRec::Load()
{
    if (!UseSrc) CopySrcData();
}

void TMemRec::CopySrcData()
{
    if (Str || Size > Mem.size() || !uDataTypes_impl::SrcRangeInRoot(*this, 0, Size)) return;
    std::memcpy(Mem.data(), Src, Size);
}

void TMemRec::LoadByte(int BitIndex)
{
    if (UseSrc || BitIndex < 0) return;
    const int pos = BitIndex / 8;
    if (pos < int(Mem.size()) && uDataTypes_impl::SrcRangeInRoot(*this, pos, 1)) Mem[pos] = Src[pos];
}

TBitParamRec TMemRec::CalcBitParams(int BitIndex, bool UseMem)
{
    if (BitIndex < 0) throw Exception(QStringLiteral("Error in TMemRec.CalcBitParams: BitIndex<0"));
    TBitParamRec res;
    if (UseSrc) {
        res.Addr = Src;
        res.Idx = std::uint16_t(BitIndex);
        res.Pos = 0;
    } else {
        res.Idx = std::uint16_t(BitIndex % 8);
        res.Pos = std::uint16_t(BitIndex / 8);
        res.Addr = (UseMem ? Mem.data() : Src) + res.Pos;
    }
    return res;
}
