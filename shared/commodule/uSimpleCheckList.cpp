/*
 * Shows a check list whose rows stand for bits, and moves their states to and from byte blocks, a
 * stream of number pairs, or the region's group in the Ethernet data. Each row carries a bit index
 * as its stored integer, which SetNameList takes from the name list, so names must be set before
 * bits are loaded or saved. The stream and Ethernet routines number the rows consecutively from
 * InfoStart instead.
 */
#include "uSimpleCheckList.h"

#include "Exception.h"
#include "Format.h"
#include "TBitUtils.h"
#include "uEthData.h"

#include <QIODevice>
#include <QtEndian>

TSimpleCheckList::TSimpleCheckList(QObject* AOwner) : TfrmASGCheck(AOwner) {}

void TSimpleCheckList::SetItemCount(int Value)
{
    Init(FUseFixedCol ? 3 : 2, Value, 2, 1, -1, NameMask(), false, QString());
}

void TSimpleCheckList::SetNameList(TStrings* Value)
{
    if (!Value) {
        SetDefaultNames(0);
        return;
    }
    // Stops at the shorter of list and grid; rows past the end of the list keep their name and bit
    // index.
    for (int i = 0; i < Value->Count() && i < GetRowCount(); ++i) {
        SetNameValue(i, Value->Strings(i) + GetInfoStr(i));
        SetObjIntValue(i, 0, int(Value->IntObjects(i)));
    }
}

void TSimpleCheckList::SetWholeChecks(bool Value)
{
    for (int r = 0; r < GetRowCount(); ++r)
        SetCheckBoxState(r, Value);
}

void TSimpleCheckList::SetRefreshNames(bool Value)
{
    // Acts as a trigger: true restores the default names, false does nothing, and the value is not
    // kept.
    if (Value) SetDefaultNames(0);
}

int TSimpleCheckList::LoadBinData(TConstMemBlock Source, int Value)
{
    const qint64 bits = qint64(Source.size()) * 8;
    for (int r = 0; r < GridRowCount(); ++r) {
        // A Value of 0 or more overrides the block and gives every row the same state; a negative
        // one reads the bits.
        if (Value >= 0) {
            SetCheckBoxState(r, Value != 0);
            continue;
        }
        const int bit = GetObjIntValue(r, 0);
        // A row whose index lies outside the block keeps its state: with 2 bytes, indexes 0 to 15
        // are read and 16 is skipped.
        if (bit >= 0 && bit < bits) SetCheckBoxState(r, TBitUtils::GetBit(Source, bit));
    }
    return GridRowCount();
}

int TSimpleCheckList::SaveBinData(TMemBlock Source)
{
    const qint64 bits = qint64(Source.size()) * 8;
    for (int r = 0; r < GridRowCount(); ++r) {
        const int bit = GetObjIntValue(r, 0);
        // Unchecked rows are written too, so a bit set earlier is cleared.
        if (bit >= 0 && bit < bits) TBitUtils::SetBit(Source, bit, GetCheckBoxState(r));
    }
    return GridRowCount();
}

int TSimpleCheckList::SaveBinDataToStream(QIODevice* Stream, int InfID)
{
    if (!Stream) return 0;
    int pairs = 0;
    for (int r = 0; r < GridRowCount(); ++r) {
        if (!GetCheckBoxState(r)) continue;
        uchar words[4];
        // Row 2 with InfoStart 160 and InfID 5 gives the bytes A2 00 05 00.
        qToLittleEndian<quint16>(quint16(InfoStart() + r), words);
        qToLittleEndian<quint16>(quint16(InfID), words + 2);
        Stream->write(reinterpret_cast<const char*>(words), 4);
        ++pairs;
    }
    return pairs;
}

QString TSimpleCheckList::GetHintValue(int ARow, int /*ACol*/)
{
    if (!FHintList || ARow < 0 || ARow >= GridRowCount()) return {};
    const int bit = GetObjIntValue(ARow, 0);
    // Hints are looked up by bit index, not by row, and the fallback text shows that index too.
    if (bit >= 0 && bit < FHintList->Count()) return FHintList->Strings(bit);
    return Format(QStringLiteral("<Row: %d>"), {bit});
}

TMemBlock TSimpleCheckList::EthGroupOrRaise(TEthGenRndBytes& EthBytes) const
{
    TEthDataBytes* half = EthBytes.GetDataPtr(FRegionID);
    // A missing region half and a missing or empty group end in the same exception.
    TMemBlock group = half ? half->GetDataPtr(FCodeStr) : TMemBlock{};
    if (group.empty())
        throw Exception(QStringLiteral("Error in LoadEthBinData: Invalid Dst Value. Component Name: ") + Name());
    return group;
}

int TSimpleCheckList::LoadEthBinData(const QByteArray& Src, TEthGenRndBytes& EthBytes)
{
    if (!FUseMemTable)
        return 0;
    const TMemBlock group = EthGroupOrRaise(EthBytes);
    const int rows = GridRowCount();
    // The number range is inclusive, so 8 rows from 160 cover 160 to 167; without rows its end
    // would fall before its start.
    if (rows > 0)
        LoadDataBits(Src, group, FRegionID, InfoStart(), InfoStart() + rows - 1, GetObjIntValue(0, 0));
    return 0;
}

int TSimpleCheckList::SaveEthBinData(const QByteArray& Src, TEthGenRndBytes& EthBytes)
{
    if (!FUseMemTable)
        return 0;
    const TMemBlock group = EthGroupOrRaise(EthBytes);
    const int rows = GridRowCount();
    // Only the first row's bit index is handed over, together with the number range.
    return rows > 0 ? SaveDataBits(Src, group, FRegionID, InfoStart(), InfoStart() + rows - 1, GetObjIntValue(0, 0))
                    : 0;
}
