/*
 * Answers outside queries about registers: a value looked up by path, the captions of the bit
 * registers in a directory, and the byte range a set of descriptions covers. The exports of bit
 * captions share one filter, MatchingBitRegs, and turn its false into -1, so a directory without
 * register data can be told from one that merely has no matching bits. TDevName is a small
 * separate record that hands out its names by key.
 */
#include "KV61RT/Lib/RegInfo/Routines.h"

#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/ClusterLib.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "TStrings.h"

namespace KV61RT {

namespace uRoutines_impl {

// The bit registers of a directory whose last level is RegName (all for an empty name); false when
// the directory has no registers with data.
bool MatchingBitRegs(const TCluster* Cluster, const QString& DirName, const QString& RegName,
                     std::vector<TRegWithData*>& Result)
{
    // Cleared before the lookup, so Result is empty whenever false is returned.
    Result.clear();
    std::vector<TRegWithData*> regs;
    if (!Cluster || !Cluster->TryGetDirRegsWithData(DirName, regs)) return false;
    for (TRegWithData* reg : regs)
        if (reg->IsBitReg() && (RegName.isEmpty() || reg->RegInfo()->fPath.GetValue() == RegName))
            Result.push_back(reg);
    return true;
}

} // namespace uRoutines_impl

bool GetRegValueFromCluster(const TCluster* Cluster, const QString& RegPath, int& Parts, double& Value)
{
    const TRegWithData* reg = Cluster ? Cluster->GetRegWithData(RegPath) : nullptr;
    if (!reg) return false;
    // A display text that does not convert still counts as found: Value becomes -32768 and the
    // function returns true.
    if (!TLib_Num::ConvertStrToValue(reg->ValueAsString(), &Value)) Value = -32768;
    Parts = 0;
    const TRegType* type = reg->RegInfo()->fRegType;
    if (type && type->TypeIdent() == tiNum) {
        const auto* number = static_cast<const TRegTypeNumber*>(type);
        // Two integer bytes and one fraction byte give 2 | (1 << 16) = 65538. Other register types
        // leave Parts at 0.
        Parts = number->IntPart() | (number->RealPart() << 16);
    }
    return true;
}

bool GetRegValueFromClusterLib(const TClusterLib* ClusterLib, const QString& ClusterName,
                               const QString& RegPath, double& Value)
{
    int parts = 0;
    // The null test must come first, since && then skips the GetCluster call. A null cluster is
    // answered with false by the called function.
    return ClusterLib && GetRegValueFromCluster(ClusterLib->GetCluster(ClusterName), RegPath, parts, Value);
}

int ExportChildBinCaptionsToList(const TCluster* Cluster, const QString& DirName, const QString& RegName,
                                 TStrings& List, bool Clear)
{
    std::vector<TRegWithData*> regs;
    if (!uRoutines_impl::MatchingBitRegs(Cluster, DirName, RegName, regs)) return -1;
    if (Clear) List.Clear();
    for (const TRegWithData* reg : regs)
        List.AddIntObject(reg->RegInfo()->SafeBitCaption().fMask, reg->RegInfo()->fBitNumber);
    // With Clear false the count also includes the entries the list held before the call.
    return List.Count();
}

int ExportChildBinCaptionsToListEx(const TCluster* Cluster, const QString& DirName, const QString& RegName,
                                   TStrings* List, bool Clear, int& Offset, int& Size)
{
    std::vector<TRegWithData*> regs;
    if (!uRoutines_impl::MatchingBitRegs(Cluster, DirName, RegName, regs)) return -1;
    if (List && Clear) List->Clear();
    // Without a match Offset and Size keep the caller's values, so they must be set beforehand or
    // read only when the result is above 0. They describe the first match alone; with an empty
    // RegName later matches may lie elsewhere.
    if (!regs.empty()) {
        Offset = int(regs.front()->RegInfo()->fOffset);
        Size = int(regs.front()->RegInfo()->fCount);
    }
    // A null List is allowed and makes this a pure count.
    if (List)
        for (const TRegWithData* reg : regs)
            List->AddObject(reg->RegInfo()->fPath.fBitName, reg->RegInfo()->SafeBitInfo());
    return int(regs.size());
}

QString ExportChildBinCaptionsToString(const TCluster* Cluster, const QString& DirName,
                                       const QString& RegName)
{
    TStringList list;
    QString result;
    // Covers both -1 and an empty list, so either gives an empty string. A caption "Run" on bit 3
    // becomes "Run=3" and a line end.
    if (ExportChildBinCaptionsToList(Cluster, DirName, RegName, list, true) <= 0) return result;
    for (int i = 0; i < list.Count(); ++i)
        result += list.Get(i) + u'=' + QString::number(list.IntObjects(i)) + QStringLiteral("\r\n");
    return result;
}

QString GetStrByRegWithData(const TRegWithData* Obj)
{
    return Obj ? Obj->ValueAsString() : QString();
}

void GetRangeByRegInfoList(const QList<TRegInfo*>& List, int& Offset, int& Size)
{
    Offset = 0;
    Size = 0;
    // -1 marks that no description has been seen yet, because 0 is a valid offset. Null entries
    // are skipped.
    qint64 first = -1;
    qint64 end = 0;
    for (const TRegInfo* info : List) {
        if (!info) continue;
        if (first < 0 || info->fOffset < first) first = info->fOffset;
        // The end is the highest offset plus count, whatever the list order, and the sum is taken
        // in 64 bits so it cannot wrap. Offsets 10 (2 bytes) and 20 (4 bytes) give first 10, end
        // 24 and Size 14, the gap included.
        end = qMax<qint64>(end, qint64(info->fOffset) + info->fCount);
    }
    if (first >= 0) {
        Offset = int(first);
        Size = int(end - first);
    }
}

void TDevName::Init(const QString& sIdent, const QString& sMain, const QString& sAlias)
{
    fIdent = sIdent;
    fMain = sMain;
    fAlias = sAlias;
}

// Keys are matched with exact case, so "ident" gives an empty string.
QString TDevName::GetPropValue(const QString& Key) const
{
    if (Key == QStringLiteral("Ident")) return fIdent;
    if (Key == QStringLiteral("Main")) return fMain;
    if (Key == QStringLiteral("Alias")) return fAlias;
    return {};
}

} // namespace KV61RT
