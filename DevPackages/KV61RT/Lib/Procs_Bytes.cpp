#include "KV61RT/Lib/Procs.h"

#include "Exception.h"
#include "Format.h"
#include "TBitUtils.h"
#include "TIntegerUtils.h"
#include "TMemUtils.h"
#include "TStrings.h"
#include "uLibObjects.h"
#include "uLibTypes.h"

#include <QIODevice>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cstring>

namespace KV61RT {

namespace Procs_Bytes_impl {

// Raises the range error unless Count bytes fit the block from offset 0.
void NeedBytes(std::size_t Size, qint64 Count, const char* Routine)
{
    if (Count < 0 || std::uint64_t(Count) > Size)
        throw Exception::RangeError(QStringLiteral("%1: %2 bytes outside a block of %3")
                                        .arg(QLatin1String(Routine))
                                        .arg(Count)
                                        .arg(qulonglong(Size)));
}

void WriteFile(const QString& FileName, const QByteArray& Data)
{
    QString error;
    if (!WriteWholeFile(FileName, Data, &error))
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, error));
}

} // namespace Procs_Bytes_impl

void CopyBytes(TMemBlock Dst, TConstMemBlock Src, int Len)
{
    TMemUtils::CopyBytes(Dst, Src, Len);
}

void CopyBytes(TBytes& Bytes, TConstMemBlock Src, int Len)
{
    TMemUtils::CopyBytes(Bytes, Src, Len);
}

void CopyBytes(TConstMemBlock Src, int Len, TBytes& Bytes)
{
    TMemUtils::CopyBytes(Src, Len, Bytes);
}

void CopyBytes(const TBytes& Bytes, TBytes& Bytes2)
{
    TMemUtils::CopyBytes(Bytes, Bytes2);
}

void CopyBytes(const TBytes& Bytes, TMemBlock Dst, int Len)
{
    TMemUtils::CopyBytes(Bytes, Dst, Len);
}

void InvertBytes(TConstMemBlock Src, TMemBlock Dst, int Count)
{
    TMemUtils::InvertBytes(Src, Dst, Count);
}

void InvertBytes(TMemBlock Buf, int Count)
{
    TMemUtils::InvertBytes(Buf, Count);
}

void InvertBytes(TBytes& Bytes)
{
    TMemUtils::InvertBytes(Bytes);
}

bool CompareBytes(const TBytes& A, const TBytes& B)
{
    return TMemUtils::CompareBytes(A, B);
}

void JoinBytes(TConstMemBlock P1, int Len1, TConstMemBlock P2, int Len2, TMemBlock Dst)
{
    if (Len1 + Len2 < 1) return;
    Procs_Bytes_impl::NeedBytes(Dst.size(), qint64(Len1) + Len2, "JoinBytes");
    const bool skipFirst = P1.empty() || P1.data() == Dst.data();
    if (!skipFirst && Len1 > 0) {
        Procs_Bytes_impl::NeedBytes(P1.size(), Len1, "JoinBytes");
        std::memmove(Dst.data(), P1.data(), std::size_t(Len1));
    }
    if (Len2 > 0) {
        Procs_Bytes_impl::NeedBytes(P2.size(), Len2, "JoinBytes");
        std::memmove(Dst.data() + std::max(Len1, 0), P2.data(), std::size_t(Len2));
    }
}

void JoinBytes(TConstMemBlock P1, int Len1, TConstMemBlock P2, int Len2, TBytes& Bytes)
{
    const int len1 = P1.empty() ? 0 : std::max(Len1, 0);
    const int len2 = P2.empty() ? 0 : std::max(Len2, 0);
    Procs_Bytes_impl::NeedBytes(P1.size(), len1, "JoinBytes");
    Procs_Bytes_impl::NeedBytes(P2.size(), len2, "JoinBytes");
    Bytes = QByteArray(reinterpret_cast<const char*>(P1.data()), len1) +
            QByteArray(reinterpret_cast<const char*>(P2.data()), len2);
}

void JoinBytes(const TBytes& A, const TBytes& B, TBytes& Bytes)
{
    Bytes = A + B;
}

void JoinWords(const TWords& A, const TWords& B, TWords& Words)
{
    Words = A + B;
}

void AppendWords(TWords& Words, const TWords& B)
{
    Words += B;
}

void CopyWords(TWords& Words, std::span<const std::uint16_t> Src, int Count)
{
    Procs_Bytes_impl::NeedBytes(Src.size(), Count, "CopyWords");
    Words = TWords(Src.begin(), Src.begin() + Count);
}

void ExchangeSegments(TMemBlock Buf, int Pos, int Len)
{
    if (Pos <= 0 || Pos >= Len) return;
    Procs_Bytes_impl::NeedBytes(Buf.size(), Len, "ExchangeSegments");
    std::rotate(Buf.begin(), Buf.begin() + Pos, Buf.begin() + Len);
}

int CopyBytesWithStep(TConstMemBlock Src, TMemBlock Dst, int SrcStep, int DstStep, int Size, int Count,
                      const TMemFilterFunc& Filter)
{
    if (Count <= 0 || Size <= 0) return 0;
    if (SrcStep < 0 || DstStep < 0)
        throw Exception::RangeError(QStringLiteral("CopyBytesWithStep: negative step"));
    int copied = 0;
    for (int i = 0; i < Count; ++i) {
        const qint64 at = qint64(i) * SrcStep;
        Procs_Bytes_impl::NeedBytes(Src.size(), at + Size, "CopyBytesWithStep");
        const TConstMemBlock item = Src.subspan(std::size_t(at), std::size_t(Size));
        if (Filter && Filter(item) < 0) continue;
        const qint64 to = qint64(copied) * DstStep;
        Procs_Bytes_impl::NeedBytes(Dst.size(), to + Size, "CopyBytesWithStep");
        std::memcpy(Dst.data() + to, item.data(), std::size_t(Size));
        ++copied;
    }
    return copied;
}

int IndexOfMemSegment(TConstMemBlock Base, TConstMemBlock Pattern, int Step, int Len, int Count)
{
    if (Len <= 0 || Count <= 0) return -1;
    Procs_Bytes_impl::NeedBytes(Pattern.size(), Len, "IndexOfMemSegment");
    for (int i = 0; i < Count; ++i) {
        const qint64 at = qint64(i) * Step;
        Procs_Bytes_impl::NeedBytes(Base.size(), at + Len, "IndexOfMemSegment");
        if (std::memcmp(Base.data() + at, Pattern.data(), std::size_t(Len)) == 0) return i;
    }
    return -1;
}

int IndexOfIntValue(std::int32_t Value, std::span<const std::int32_t> P, int Count)
{
    return TIntegerUtils::IndexOfIntValue(Value, P, Count);
}

int IndexOfWordValue(std::uint16_t Value, std::span<const std::uint16_t> P, int Count)
{
    return TIntegerUtils::IndexOfWordValue(Value, P, Count);
}

int IndexOfByteValue(std::uint8_t Value, TConstMemBlock P, int Count)
{
    return TIntegerUtils::IndexOfByteValue(Value, P, Count);
}

int IndexOfByteNotEqual(std::uint8_t Value, TConstMemBlock P, int Count)
{
    return TMemUtils::IndexOfByteNotEqual(Value, P, Count);
}

int WriteBytes(TMemBlock& P, TConstMemBlock Src, int N)
{
    Procs_Bytes_impl::NeedBytes(P.size(), N, "WriteBytes");
    Procs_Bytes_impl::NeedBytes(Src.size(), N, "WriteBytes");
    if (N > 0) std::memmove(P.data(), Src.data(), std::size_t(N));
    P = P.subspan(std::size_t(N));
    return N;
}

void WriteByteValue(TMemBlock& P, std::uint8_t B)
{
    WriteBytes(P, TConstMemBlock(&B, 1), 1);
}

void WriteWordValue(TMemBlock& P, std::uint16_t W)
{
    const std::uint8_t b[2] = {std::uint8_t(W), std::uint8_t(W >> 8)};
    WriteBytes(P, b, 2);
}

void WriteIntValue(TMemBlock& P, std::int32_t I)
{
    const auto u = std::uint32_t(I);
    const std::uint8_t b[4] = {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16),
                               std::uint8_t(u >> 24)};
    WriteBytes(P, b, 4);
}

void ReadBytes(TConstMemBlock& P, TMemBlock Dst, int N)
{
    Procs_Bytes_impl::NeedBytes(P.size(), N, "ReadBytes");
    Procs_Bytes_impl::NeedBytes(Dst.size(), N, "ReadBytes");
    if (N > 0) std::memmove(Dst.data(), P.data(), std::size_t(N));
    P = P.subspan(std::size_t(N));
}

std::uint32_t ReadIntValueBySize(TConstMemBlock& P, int Size)
{
    if (Size > 4) throw Exception::RangeError(QStringLiteral("ReadIntValueBySize: %1 bytes").arg(Size));
    if (Size <= 0) return 0;
    Procs_Bytes_impl::NeedBytes(P.size(), Size, "ReadIntValueBySize");
    std::uint32_t v = 0;
    for (int i = 0; i < Size; ++i)
        v |= std::uint32_t(P[std::size_t(i)]) << (8 * i);
    P = P.subspan(std::size_t(Size));
    return v;
}

void ReadWordValue(TConstMemBlock& P, std::uint16_t& W)
{
    W = std::uint16_t(ReadIntValueBySize(P, 2));
}

void ReadIntValue(TConstMemBlock& P, std::int32_t& I)
{
    I = std::int32_t(ReadIntValueBySize(P, 4));
}

void SaveBytes(TConstMemBlock Buf, int Count, const QString& FileName)
{
    Procs_Bytes_impl::NeedBytes(Buf.size(), Count, "SaveBytes");
    Procs_Bytes_impl::WriteFile(FileName, QByteArray(reinterpret_cast<const char*>(Buf.data()), Count));
}

void SaveBytes(const TBytes& A, const TBytes& B, const QString& FileName)
{
    Procs_Bytes_impl::WriteFile(FileName, A + B);
}

void SaveBytes(QIODevice* Stream, const TBytes& Bytes)
{
    if (Stream && Stream->write(Bytes) != Bytes.size()) throw Exception(QStringLiteral("Stream write error"));
}

bool WriteWholeFile(const QString& FileName, const QByteArray& Bytes, QString* Error)
{
    QSaveFile file(FileName);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size() && file.commit();
    if (!written) {
        if (Error) *Error = file.errorString().isEmpty() ? FileName : file.errorString();
        file.cancelWriting();
    }
    return written;
}

QByteArray AsciiFileLines(const QStringList& Lines)
{
    QByteArray text;
    for (const QString& line : Lines) {
        for (QChar ch : line)
            text.append(ch.unicode() < 0x80 ? char(ch.unicode()) : '?');
        text.append("\r\n");
    }
    return text;
}

void LoadBytes(QIODevice* Stream, TBytes& Bytes)
{
    Bytes = Stream ? Stream->readAll() : TBytes();
}

void WriteMemoryToFile(TConstMemBlock Buf, int Count, const QString& FileName)
{
    if (Buf.empty()) {
        Procs_Bytes_impl::WriteFile(FileName, QByteArray(std::max(Count, 0), '\0'));
        return;
    }
    SaveBytes(Buf, Count, FileName);
}

bool GetBit(TConstMemBlock P, int N)
{
    return TBitUtils::GetBit(P, N);
}

void SetBit(TMemBlock P, int N, bool Value)
{
    TBitUtils::SetBit(P, N, Value);
}

int ByteSize(int Bits)
{
    return TBitUtils::ByteSize(Bits);
}

int GetPrevWord(int Index, int Max, int Skip)
{
    const int prev = Index <= 0 ? Max : Index - 1;
    if (prev == Skip && prev != Index) return GetPrevWord(prev, Max, -1);
    return prev;
}

int GetNextWord(int Index, int Max, int Skip)
{
    const int next = Index >= Max ? 0 : Index + 1;
    if (next == Skip && next != Index) return GetNextWord(next, Max, -1);
    return next;
}

int CorrectItemSize(int Pos, int Size, int Total)
{
    return TIntegerUtils::CorrectItemSize(Pos, Size, Total);
}

double GetAICalcCoef(std::uint16_t Zero, std::uint16_t Gain, int Direct, double K)
{
    if (Direct != 0) return Gain * K * 0.0001;
    return (32767.0 - Zero) * K * Gain * 0.0001;
}

void ConvertCalibData2CalibRecs(TConstMemBlock Data, std::span<TAICalibRec> Recs, std::span<const double> K,
                                int Count)
{
    // Checked before anything is written: a short reply leaves the records as they were.
    if (Count < 0 || Count > 10 || std::size_t(Count) > Recs.size() || std::size_t(Count) > K.size())
        throw Exception::RangeError(QStringLiteral("ConvertCalibData2CalibRecs: %1 channels").arg(Count));
    Procs_Bytes_impl::NeedBytes(Data.size(), qint64(Count) * 4, "ConvertCalibData2CalibRecs");
    const auto word = [&](int i) {
        return std::uint16_t((Data[std::size_t(2 * i)] << 8) | Data[std::size_t(2 * i + 1)]);
    };
    for (int i = 0; i < Count; ++i) {
        const std::uint16_t gain = word(i);
        const std::uint16_t zero = word(Count + i);
        Recs[std::size_t(i)].c1 = GetAICalcCoef(zero, gain, 1, K[std::size_t(i)]);
        Recs[std::size_t(i)].c0 = GetAICalcCoef(zero, gain, 0, K[std::size_t(i)]);
    }
}

int ComTradeValue(std::uint16_t W)
{
    return int(W) - 32767;
}

void ReplaceChannelInfo(TStrings* List, int Analog, int Digital)
{
    if (!List) return;
    const QString line = QStringLiteral("%1, %2A, %3D").arg(Analog + Digital).arg(Analog).arg(Digital);
    if (List->Count() > 1)
        List->Put(1, line);
    else if (List->Count() == 1)
        List->Add(line);
}

void DivModLong(int Dividend, int Divisor, int& Quotient, int& Remainder)
{
    TIntegerUtils::DivModLong(Dividend, Divisor, Quotient, Remainder);
}

void CopyBits(TConstMemBlock Src, TMemBlock Dst, int Count, int Value)
{
    for (int i = 0; i < Count; ++i)
        if (Value < 0 || int(TBitUtils::GetBit(Src, i)) == Value) TBitUtils::SetBit(Dst, i, true);
}

std::uint32_t SumOfBytes(TConstMemBlock Buf, int Count)
{
    return TIntegerUtils::SumOfBytes(Buf, Count);
}

void ExtendBytes(const TBytes& Bytes, TWords& Words)
{
    Words.clear();
    Words.reserve(Bytes.size());
    for (const char b : Bytes)
        Words.append(std::uint8_t(b));
}

void SwapBytes(const TBytes& A, TBytes& B)
{
    TMemUtils::SwapBytes(A, B);
}

void SwapFieldValues(std::uint32_t& L)
{
    L = ((L & 0x00FF00FFu) << 8) | ((L >> 8) & 0x00FF00FFu);
}

double CalcRemainedTime(double Elapsed, double Percent)
{
    return ::CalcRemainedTime(Elapsed, Percent);
}

QString GetAnimateStr(int& Index)
{
    return ::GetAnimateStr(Index);
}

} // namespace KV61RT
