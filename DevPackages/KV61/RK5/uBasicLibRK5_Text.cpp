// The package's small text, array, bit and value routines; where the family library has the same
// routine, it answers.

#include "uBasicLibRK5.h"

#include "ComCtrls.h"
#include "MBRegTypeItems.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "uDBAutoFill.h"
#include "uKV61RK5_ModBusMap.h"
#include "uLanguage.h"

#include <algorithm>
#include <span>

namespace {

std::uint32_t FieldMask(int Bits)
{
    return Bits >= 32 ? 0xFFFFFFFFu : (1u << Bits) - 1u;
}

} // namespace

QString TBasicLibRK5::LangText(const QString& Form, const QString& Element, const QString& Name)
{
    if (!KV61RK5_ModBusMap || !KV61RK5_ModBusMap->Lang) return QStringLiteral("Error");
    return KV61RK5_ModBusMap->Lang->LangReadStr(Form, Element, Name);
}

QString TBasicLibRK5::CutTo(const QString& S, const QString& Sub)
{
    const int at = S.indexOf(Sub);
    return at < 0 ? S : S.mid(at + Sub.size());
}

QString TBasicLibRK5::CutAfter(const QString& S, const QString& Sub)
{
    const int at = S.indexOf(Sub);
    return at < 0 ? S : S.left(at);
}

QString TBasicLibRK5::ReverseStringDown(const QString& S)
{
    if (S.trimmed().isEmpty()) return QString();
    QString r = S;
    std::reverse(r.begin(), r.end());
    return r;
}

QString TBasicLibRK5::ReverseStringUp(const QString& S, int Pos)
{
    const int head = std::clamp(Pos - 1, 0, int(S.size()));
    QString tail = S.mid(head);
    std::reverse(tail.begin(), tail.end());
    return tail + S.left(head);
}

TStringDynArray TBasicLibRK5::SplitString(const QString& S, const QString& Delimiters)
{
    return KV61::SplitString(S, Delimiters);
}

TSplitResult TBasicLibRK5::SplitStr(const QString& S, int Pos, int Shift)
{
    return KV61::SplitStr(S, Pos, Shift);
}

TSplitResult TBasicLibRK5::SplitStr(const QString& S, QChar Delim)
{
    return KV61::SplitStr(S, Delim);
}

QString TBasicLibRK5::ArrayToStringEx(const TStringDynArray& Src, const QString& Delim, int BegIndex, int EndIndex)
{
    return KV61::ArrayToStringEx(Src, Delim, BegIndex, EndIndex);
}

int TBasicLibRK5::InsertString(QStringList& Ar, const QString& S)
{
    const auto at = std::lower_bound(Ar.begin(), Ar.end(), S,
                                     [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    const int index = int(at - Ar.begin());
    if (at != Ar.end() && *at == S) return ~index;
    Ar.insert(index, S);
    return index;
}

QString TBasicLibRK5::ByteArrayToString(const TBytes& Value, const QString& ConvertFormat, bool FirstNonZero)
{
    return KV61::ByteArrayToString(Value, ConvertFormat, FirstNonZero);
}

std::uint16_t TBasicLibRK5::ArrayByte_To_UInt16(const TBytes& Value, int Index)
{
    return KV61::ArrayByte_To_UInt16(
        TConstMemBlock(reinterpret_cast<const std::uint8_t*>(Value.constData()), std::size_t(Value.size())), Index);
}

QVector<std::uint16_t> TBasicLibRK5::ArrayByte_To_UInt16(const TBytes& Data, int Index, int Length)
{
    QVector<std::uint16_t> words(std::max(0, 2 * Length), 0);
    for (int i = 0; i < Length; ++i) {
        // The words start two bytes after Index; a reply too short for a word leaves it 0.
        const qsizetype at = qsizetype(Index) + 2 + 2 * qsizetype(i);
        if (at < 0 || at + 1 >= Data.size()) break;
        words[i] = std::uint16_t(std::uint8_t(Data[at]) << 8 | std::uint8_t(Data[at + 1]));
    }
    return words;
}

std::uint16_t TBasicLibRK5::WSwap(std::uint16_t W)
{
    return KV61::WSwap(W);
}

QString TBasicLibRK5::GetBitStr(const QVector<std::uint32_t>& Addr, int Count, bool AdvMode)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(Addr.constData());
    return KV61::GetBitStr(TConstMemBlock(bytes, std::size_t(Addr.size()) * 4), Count, AdvMode);
}

std::uint32_t TBasicLibRK5::GetBitInt(std::uint32_t Value, int PositionOfBit, int CountOfBits)
{
    if (PositionOfBit < 0 || PositionOfBit > 31) return 0;
    return (Value >> PositionOfBit) & FieldMask(CountOfBits);
}

int TBasicLibRK5::Bit_Get(std::uint32_t Source, int PositionOfBit)
{
    return PositionOfBit >= 0 && PositionOfBit < 32 ? int((Source >> PositionOfBit) & 1u) : 0;
}

TDateTime TBasicLibRK5::KV61_DateTimeToValue(const TBytes& Data)
{
    return KV61::KV61_DateTimeToValue(Data);
}

QString TBasicLibRK5::ValueFromTypeListEvent(const TMBRegTypeList* List, std::int32_t AValue, int BitNum,
                                             int StrucItemSize, std::int32_t* PValue)
{
    if (StrucItemSize > 0) AValue = std::int32_t(GetBitInt(std::uint32_t(AValue), BitNum, StrucItemSize));
    if (PValue) *PValue = AValue;
    return List ? List->GetValue(AValue) : QString();
}

QString TBasicLibRK5::ValueFromBinListEvent(const TMBRegTypeBin* List, std::int32_t AValue, const TBytes& DataAr,
                                            int BitNum, int CountInByte, bool NeedBitCaption, int StrucItemSize,
                                            std::int32_t* PValue)
{
    if (BitNum < 0 || BitNum > CountInByte * 8 - 1) return QString();
    int bit = 0;
    if (AValue < 0) {
        // High byte first: bit 0 is in the last byte. A bit the bytes do not hold gives no text.
        const qsizetype byte = DataAr.size() - 1 - BitNum / 8;
        if (byte < 0) return QString();
        bit = (std::uint8_t(DataAr[byte]) >> (BitNum % 8)) & 1;
    } else if (StrucItemSize > 0) {
        bit = Bit_Get(std::uint32_t(AValue), BitNum);
    } else {
        bit = AValue;
    }
    if (PValue) *PValue = bit;
    if (!List) return QString();
    return NeedBitCaption ? List->GetBitName(BitNum) : List->GetValue(BitNum, bit != 0);
}

QString TBasicLibRK5::GetStrValueByReg(TMBReg* Reg, int BitNum, bool HiFirst, bool NeedBitCaption,
                                       std::int32_t* PValue)
{
    if (!Reg || !Reg->TypeInfo()) return QString();
    TMBTypeInfo* types = Reg->TypeInfo();
    switch (Reg->RegType()) {
    case rtList:
        return ValueFromTypeListEvent(types->TypeLists()->GetItemByName(Reg->RegTypeName()), Reg->ValueInt(), 0, 0,
                                      PValue);
    case rtBin: {
        TBytes bytes = Reg->DataAr();
        if (!HiFirst) std::reverse(bytes.begin(), bytes.end());
        return ValueFromBinListEvent(types->TypeBins()->GetItemByName(Reg->RegTypeName()), -1, bytes, BitNum,
                                     int(bytes.size()), NeedBitCaption, 0, PValue);
    }
    case rtStructur: {
        // The decoded value holds the low byte first; the fields count on the word as the relay sends it.
        const std::uint32_t v = std::uint32_t(Reg->ValueInt());
        const std::int32_t value = std::int32_t((v & 0xFFFF0000u) | ((v & 0xFFu) << 8) | ((v >> 8) & 0xFFu));
        if (!types->TypeStructurs()) return QString();
        for (const TMBRegTypeStructure* item : types->TypeStructurs()->ItemsByStructurName(Reg->RegTypeName())) {
            if (!item) continue;
            if (auto* list = dynamic_cast<const TMBRegTypeList*>(item->MBRegTypeItem); list && item->Offset == BitNum)
                return ValueFromTypeListEvent(list, value, BitNum, item->Size, PValue);
            if (auto* bin = dynamic_cast<const TMBRegTypeBin*>(item->MBRegTypeItem);
                bin && BitNum >= item->Offset && BitNum < item->Offset + int(item->Size))
                return ValueFromBinListEvent(bin, value, TBytes(), BitNum, 4, NeedBitCaption, 1, PValue);
        }
        return QString();
    }
    default:
        return QString();
    }
}

TMBRegTypeNumber* TBasicLibRK5::AddRegTypeNumber(const QString& TypeName, TDBMBRegsAutoFill* DBAutoFill)
{
    if (!DBAutoFill || !KV61RK5_ModBusMap) return nullptr;
    return dynamic_cast<TMBRegTypeNumber*>(DBAutoFill->LoadType(rtNum, TypeName, KV61RK5_ModBusMap->ti));
}

TMBRegTypeList* TBasicLibRK5::AddRegTypeList(const QString& TypeName, TDBMBRegsAutoFill* DBAutoFill)
{
    if (!DBAutoFill || !KV61RK5_ModBusMap) return nullptr;
    return dynamic_cast<TMBRegTypeList*>(DBAutoFill->LoadType(rtList, TypeName, KV61RK5_ModBusMap->ti));
}

void TBasicLibRK5::IntProgressEvent(TProgressBar* PB, int Value)
{
    if (!PB) return;
    if (Value < 0)
        PB->SetMax(-Value);
    else
        PB->SetPosition(Value);
}
