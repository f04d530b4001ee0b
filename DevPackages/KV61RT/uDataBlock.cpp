#include "uDataBlock.h"

#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "uBaseTypes.h"

namespace KV61RT {

namespace uDataBlock_impl {

void CheckArea(const TBytes* buffer, int offset, int count, const char* routine)
{
    if (!buffer || offset < 0 || count < 0 || qint64(offset) + count > buffer->size())
        throw TDataBlockException(QStringLiteral("%1: area %2, %3 bytes lies outside its buffer")
                                      .arg(QLatin1String(routine))
                                      .arg(offset)
                                      .arg(count));
}

} // namespace uDataBlock_impl

void TDataBlock::SaveData(TBytes& Buffer, int Offset, int Count, TBytes* CRCBuffer, int ACRCOffset)
{
    uDataBlock_impl::CheckArea(&Buffer, Offset, Count, "TDataBlock.SaveData");
    if (CRCBuffer) uDataBlock_impl::CheckArea(CRCBuffer, ACRCOffset, 2, "TDataBlock.SaveData");
    DataBuf = &Buffer;
    DataOffset = Offset;
    DataCount = Count;
    AData = Buffer.mid(Offset, Count);
    OldCRC = 0xFFFF;
    CRCBuf = CRCBuffer;
    CRCOffset = ACRCOffset;
    Saved = true;
    NewCRC = 0;
    NotEqIdx = -1;
}

quint16 TDataBlock::StoredCRCWord() const
{
    if (!CRCBuf) return OldCRC;
    uDataBlock_impl::CheckArea(CRCBuf, CRCOffset, 2, "TDataBlock.CRC word");
    return quint16(quint8((*CRCBuf)[CRCOffset]) | (quint8((*CRCBuf)[CRCOffset + 1]) << 8));
}

void TDataBlock::SetStoredCRCWord(quint16 Value)
{
    if (!CRCBuf) {
        OldCRC = Value;
        return;
    }
    uDataBlock_impl::CheckArea(CRCBuf, CRCOffset, 2, "TDataBlock.CRC word");
    (*CRCBuf)[CRCOffset] = char(Value & 0xFF);
    (*CRCBuf)[CRCOffset + 1] = char(Value >> 8);
}

bool TDataBlock::CheckData(const TBytes& Buffer, int Offset, int Count, bool UpdateCRC)
{
    uDataBlock_impl::CheckArea(&Buffer, Offset, Count, "TDataBlock.CheckData");
    NotEqIdx = -1;
    for (int i = 0; i < Count; ++i) {
        if (i >= AData.size() || Buffer[Offset + i] != AData[i]) {
            NotEqIdx = i;
            break;
        }
    }
    if (NotEqIdx < 0 && Count < AData.size()) NotEqIdx = Count;
    quint16 reference = OldCRC;
    if (UpdateCRC) {
        reference = StoredCRCWord();
        if (OldCRC == 0xFFFF) OldCRC = reference;
    }
    NewCRC = CRC16(Buffer, Offset, Count);
    FValid = NewCRC == reference;
    return NotEqIdx < 0 && FValid;
}

bool TDataBlock::CheckDataDef(bool UpdateCRC)
{
    if (!Saved || !DataBuf)
        throw TDataBlockException(QStringLiteral("TDataBlock.CheckDataDef: DataBlock was not saved"));
    return CheckData(*DataBuf, DataOffset, DataCount, UpdateCRC);
}

quint16 TDataBlock::LoadData(TBytes& Buffer, int Offset, int Count, quint16& CRC_Value)
{
    CRC_Value = 0xFFFF;
    if (!Saved || Count != DataCount)
        throw TDataBlockException(
            QStringLiteral("TDataBlock.LoadData: DataBlock was not saved or bad DataCount"));
    uDataBlock_impl::CheckArea(&Buffer, Offset, Count, "TDataBlock.LoadData");
    for (int i = 0; i < Count; ++i)
        Buffer[Offset + i] = AData[i];
    CRC_Value = OldCRC;
    return OldCRC;
}

quint16 TDataBlock::LoadDataDef()
{
    if (!Saved || !DataBuf)
        throw TDataBlockException(
            QStringLiteral("TDataBlock.LoadData: DataBlock was not saved or bad DataCount"));
    if (CRCBuf) uDataBlock_impl::CheckArea(CRCBuf, CRCOffset, 2, "TDataBlock.CRC word");
    quint16 crc = 0xFFFF;
    const quint16 result = LoadData(*DataBuf, DataOffset, DataCount, crc);
    SetStoredCRCWord(crc);
    return result;
}

quint16 TDataBlock::CRC16(const TBytes& Buffer, int Offset, int Count)
{
    uDataBlock_impl::CheckArea(&Buffer, Offset, Count, "TDataBlock.CRC16");
    return TLib_Num::CRC16_Of_Data(ConstMemBlock(Buffer).subspan(Offset, Count), Count);
}

quint16 TDataBlock::CRC16Def() const
{
    if (!DataBuf) throw TDataBlockException(QStringLiteral("TDataBlock.CRC16Def: DataBlock was not saved"));
    return CRC16(*DataBuf, DataOffset, DataCount);
}

QString TDataBlock::CRCStr(bool ForNew, bool AsHex, bool UseDollar) const
{
    const quint16 crc = ForNew ? NewCRC : OldCRC;
    if (!AsHex) return QString::number(crc);
    return (UseDollar ? QStringLiteral("$") : QString()) +
           QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

QString TDataBlock::CRC_All_Str(bool AsHex, bool UseDollar) const
{
    QString result = CRCStr(false, AsHex, UseDollar) + u'|' + CRCStr(true, AsHex, UseDollar);
    if (NotEqIdx >= 0) result += u'|' + QString::number(NotEqIdx);
    return result;
}

TDataBlock& TBigDataBlock::Block(int AIndex)
{
    if (AIndex < 0 || AIndex > 1)
        throw TDataBlockException(QStringLiteral("TBigDataBlock: block index %1 out of range").arg(AIndex));
    return Blocks[AIndex];
}

const TDataBlock& TBigDataBlock::Block(int AIndex) const
{
    return const_cast<TBigDataBlock*>(this)->Block(AIndex);
}

void TBigDataBlock::SaveData(int AIndex, TBytes& Buffer, int Offset, int Count, TBytes* CRCBuffer,
                             int ACRCOffset)
{
    Block(AIndex).SaveData(Buffer, Offset, Count, CRCBuffer, ACRCOffset);
}

bool TBigDataBlock::IsCRCValid(int AIndex) const
{
    return Block(AIndex).Valid();
}

QString TBigDataBlock::CRC_All_Str(int AIndex, bool AsHex, bool UseDollar) const
{
    return Block(AIndex).CRC_All_Str(AsHex, UseDollar);
}

bool TBigDataBlock::CheckDataDef(bool UpdateCRC)
{
    Blocks[0].CheckDataDef(UpdateCRC);
    Blocks[1].CheckDataDef(UpdateCRC);
    return Blocks[0].Valid() && Blocks[1].Valid();
}

quint16 TBigDataBlock::LoadDataDef()
{
    Blocks[0].LoadDataDef();
    return Blocks[1].LoadDataDef();
}

void TBigDataBlock::Clear()
{
    Blocks[0].Clear();
    Blocks[1].Clear();
}

} // namespace KV61RT
