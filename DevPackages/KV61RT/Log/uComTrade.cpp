/*
 * Turns the relay's sample buffers into COMTRADE text lines. DetectComTradeEmptyCounts comes
 * first, because the empty counts it sets decide the sample count, the start time and the range of
 * data lines, which must agree with each other. GenerateComTradeDataLines then walks the points
 * between those counts and joins analog words from Buffer with bits from CPUPoints.
 * WriteComTradeTextFile stores any list of finished lines.
 */
#include "KV61RT/Log/uComTrade.h"

#include "Exception.h"
#include "KV61RT/Lib/Procs.h"
#include "TEncoding.h"

#include <algorithm>
#include <cstdlib>

namespace KV61RT {

namespace uComTrade_impl {

// One CPU point is written every 5 ms.
constexpr qint64 CPUPointMicroseconds = 5000;

// Appends Value zero-padded to Width digits (a minus sign first for negative values) to a line kept as
// Latin-1 bytes: the data file has tens of thousands of lines, a formatted print per field would dominate.
void AppendPadded(QByteArray& Line, qint64 Value, int Width)
{
    // A 64-bit value has at most 20 digits. They are produced last digit first and copied out
    // backwards.
    char digits[24];
    int n = 0;
    const bool negative = Value < 0;
    quint64 v = negative ? quint64(-Value) : quint64(Value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    // The sign is not counted in Width: -5 with width 3 gives -005.
    if (negative) Line += '-';
    for (int i = n; i < Width; ++i)
        Line += '0';
    while (n > 0)
        Line += digits[--n];
}

} // namespace uComTrade_impl

int TKV61RT_ComTradeSamples::SampleCount() const
{
    return qMax(0, TotalPoints() - FirstEmptyCount - LastEmptyCount);
}

bool TKV61RT_ComTradeSamples::PointIsEmpty(int Index) const
{
    if (PointSize <= 0 || Index < 0) return false;
    const qint64 at = qint64(Index) * PointSize;
    // A point that does not lie wholly inside the buffer is reported as not empty.
    if (at + PointSize > Buffer.size()) return false;
    const char* p = Buffer.constData() + at;
    return std::all_of(p, p + PointSize, [](char c) { return quint8(c) == 0xFF; });
}

void DetectComTradeEmptyCounts(TKV61RT_ComTradeSamples& S)
{
    const int p = S.PointCoef;
    if (S.Buffer.isEmpty() || S.PointSize <= 0 || p <= 0) return;
    // Only points that lie in the buffer are examined.
    const int total = int(qMin<qint64>(S.TotalPoints(), S.Buffer.size() / S.PointSize));
    int leading = 0;
    // The scan starts at the count already set, so a second call could grow it further. With
    // PointCoef 4 it adds at most 3.
    for (int k = S.FirstEmptyCount; k < total && leading < p - 1 && S.PointIsEmpty(k); ++k)
        ++leading;
    S.FirstEmptyCount += leading;
    int trailing = 0;
    for (int k = total - 1; k >= 0 && trailing < p && S.PointIsEmpty(k); --k)
        ++trailing;
    S.LastEmptyCount = trailing == p ? p - 1 : trailing;
}

QString ComTradeRateLine(const TKV61RT_ComTradeSamples& S)
{
    // 1000 ms / 5 ms CPU points, PointCoef samples each.
    return QStringLiteral("%1,%2").arg(200 * S.PointCoef).arg(S.SampleCount());
}

TDateTime ComTradeStartTime(TDateTime Trigger, int IndOsnCor, const TKV61RT_ComTradeSamples& S)
{
    if (Trigger == 0 || S.PointCoef <= 0) return Trigger;
    // The first data line is the first non-empty point: the trigger lies that many samples behind it.
    const qint64 samples = qint64(IndOsnCor) * S.PointCoef - S.FirstEmptyCount;
    // With IndOsnCor 20, PointCoef 4 and 3 empty points, samples is 77 and micro 77 * 5000 / 4 =
    // 96250, so the file starts 96.25 ms before the trigger.
    const double micro = double(samples) * uComTrade_impl::CPUPointMicroseconds / S.PointCoef;
    return Trigger - micro / (MSecsPerDay * 1000.0);
}

QString ComTradeDateTimeStr(TDateTime Value)
{
    return DateTimeStrDef(Value, true, QString());
}

qint64 ComTradeTimeStamp(qint64 J, int PointCoef)
{
    if (PointCoef <= 0) return 0;
    // Each stamp is computed from J itself, so rounding errors do not add up over the file. With
    // PointCoef 16, J = 1 is 312.5 and stays at the even 312, while J = 3 is 937.5 and goes up to
    // 938.
    const qint64 num = J * uComTrade_impl::CPUPointMicroseconds;
    qint64 q = num / PointCoef;
    const qint64 r2 = 2 * (num % PointCoef);
    if (r2 > PointCoef || (r2 == PointCoef && (q & 1) != 0)) ++q;
    return q;
}

QString ComTradeDigitalLine(int Number, const QString& Name, const QString& Group)
{
    // Name and Group are filled in by one arg call, so a percent sign with a digit inside Name is
    // not taken for the place of Group.
    if (Name.startsWith(QLatin1String("__")))
        return QStringLiteral("%1,[%2],,%3,0").arg(Number).arg(Name.mid(2), Group);
    return QStringLiteral("%1,%2,,%3,0").arg(Number).arg(Name, Group);
}

int ComTradeDigitalValue(const quint8* Point, int PointSize, const TCpuDataRec& Rec)
{
    // Checked before the pointer, so a bit number outside the item raises even when there is no
    // CPU point to read.
    if (Rec.BitNum < 0 || Rec.BitNum >= Rec.Size * 8)
        throw Exception(QStringLiteral("Failed to get bit %1 (Index=%2, Size = %3) from %4")
                            .arg(Rec.BitName)
                            .arg(Rec.BitNum)
                            .arg(Rec.Size)
                            .arg(Rec.BitPath));
    // Offset 4 and BitNum 10 give byte 5, and the shift below then takes its bit 2.
    const int byte = Rec.Offset + Rec.BitNum / 8;
    if (!Point || Rec.Offset < 0 || byte >= PointSize) return 0;
    return (Point[byte] >> (Rec.BitNum % 8)) & 1;
}

void GenerateComTradeDataLines(const TKV61RT_ComTradeSamples& S, QStringList& Lines)
{
    using namespace uComTrade_impl;
    Lines.clear();
    const int p = S.PointCoef;
    const int total = S.TotalPoints();
    if (p <= 0 || S.LastEmptyCount >= total) return;
    const int channels = int(S.CalibRecs.size());
    const auto* buffer = reinterpret_cast<const quint8*>(S.Buffer.constData());
    const qint64 bufferSize = S.Buffer.size();
    const auto* cpu = reinterpret_cast<const quint8*>(S.CPUPoints.constData());
    const qint64 cpuSize = S.CPUPoints.size();
    const int end = total - S.LastEmptyCount;
    Lines.reserve(qMax(0, end - S.FirstEmptyCount));
    QByteArray line;
    for (int k = qMax(0, S.FirstEmptyCount); k < end; ++k) {
        // Sample numbers and times count from the first line written, while k still addresses the
        // buffers: the first line has number 1 and time 0.
        const qint64 j = k - S.FirstEmptyCount;
        line.clear();
        AppendPadded(line, j + 1, 8);
        line += ", ";
        AppendPadded(line, ComTradeTimeStamp(j, p), 8);
        // Without AI data the lines have no analog fields at all, rather than fields marked as
        // missing.
        if (bufferSize > 0)
            for (int c = 0; c < channels; ++c) {
                const qint64 at = qint64(k) * S.PointSize + 2 * c;
                // A word 0 or 0xFFFF is no sample; 99999 marks a missing value in an ASCII data file, where 32768
                // would lie outside the channels' declared -32767..32767.
                int value = cMissingValue;
                // Both bytes of the word must lie inside the point as well as inside the buffer;
                // otherwise the value stays missing.
                if (2 * c + 1 < S.PointSize && at + 1 < bufferSize) {
                    const quint16 word = quint16((buffer[at] << 8) | buffer[at + 1]);
                    if (word != 0 && word != 0xFFFF) value = ComTradeValue(word);
                }
                line += ", ";
                AppendPadded(line, value, 0);
            }
        if (!S.OscBitList.isEmpty()) {
            // PointCoef AI points share one CPU point: with 4, points 4 to 7 all read CPU point 1.
            // If that point is cut off by the end of the data, its bits are written as 0.
            const qint64 at = qint64(k / p) * S.CPUPointSize;
            const bool inside = S.CPUPointSize > 0 && at + S.CPUPointSize <= cpuSize;
            for (const TCpuDataRec& rec : S.OscBitList) {
                line += ',';
                line += char('0' + ComTradeDigitalValue(inside ? cpu + at : nullptr, S.CPUPointSize, rec));
            }
        }
        Lines.append(QString::fromLatin1(line));
    }
}

bool WriteComTradeTextFile(const QString& FileName, const QStringList& Lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString& line : Lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString& line : Lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return WriteWholeFile(FileName, TEncoding::OEM866()->GetBytes(text));
}

} // namespace KV61RT
