#pragma once

// The COMTRADE text (revision 1999, ASCII data) of one assembled oscillogram, without a window: which
// points at both ends of the sample buffer are empty, the sampling-rate line, the start time, the analog
// and digital channel lines and the data lines. A point spans 5000 / PointCoef microseconds. The buffers
// come from the relay: every index into them is checked.

#include "DateUtils.h"
#include "uLibTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace KV61RT {

struct TKV61RT_ComTradeSamples
{
    QByteArray Buffer;    // AI points in time order, PointSize bytes each, words most significant byte first
    QByteArray CPUPoints; // CPU points in time order, CPUPointSize bytes each
    int PointSize = 0;
    int CPUPointSize = 0;
    int PointCoef = 0; // AI points per CPU point
    int CPUPointsCount = 0;
    int FirstEmptyCount = 0; // leading empty AI points left out of the files
    int LastEmptyCount = 0;  // trailing ones
    QList<TAICalibRec> CalibRecs;
    QList<TCpuDataRec> OscBitList;
    // The relay's calibration block: a gain word per channel, then an offset word per channel.
    QByteArray AICoefs;
    int IndOsnCor = 0;      // CPU points before the trigger
    TDateTimeRec TriggerDT; // the header's time stamp

    int TotalPoints() const { return CPUPointsCount * PointCoef; }
    // The data lines the files hold.
    int SampleCount() const;
    bool PointIsEmpty(int Index) const;
};

// Grows FirstEmptyCount by the empty points right behind it (at most PointCoef - 1) and sets LastEmptyCount
// from the end (at most PointCoef examined, all of them empty counting PointCoef - 1). Without a buffer both
// stay as they are.
void DetectComTradeEmptyCounts(TKV61RT_ComTradeSamples& S);
// "rate,last sample": 200 points per CPU point per second.
QString ComTradeRateLine(const TKV61RT_ComTradeSamples& S);
// The time of the first data line: the trigger lies IndOsnCor CPU points behind the first buffer point.
TDateTime ComTradeStartTime(TDateTime Trigger, int IndOsnCor, const TKV61RT_ComTradeSamples& S);
// "dd/mm/yyyy,hh:mm:ss.mmm", empty for 0.
QString ComTradeDateTimeStr(TDateTime Value);
// Microseconds of sample J (from 0), rounded half to even.
qint64 ComTradeTimeStamp(qint64 J, int PointCoef);
// "%d,%s,,%s,0"; a name starting with "__" loses them and is put in square brackets.
QString ComTradeDigitalLine(int Number, const QString& Name, const QString& Group);
// Bit Rec.BitNum of the item at Point + Rec.Offset, least significant bit first; 0 when the item lies beyond
// the PointSize bytes. Raises "Failed to get bit %s (Index=%d, Size = %d) from %s" for a bit outside
// the item.
int ComTradeDigitalValue(const quint8* Point, int PointSize, const TCpuDataRec& Rec);
// An analog value the relay did not sample, as an ASCII data file marks it.
inline constexpr int cMissingValue = 99999;
// The data lines: sample number and time stamp, one value per analog channel of CalibRecs (raw - 32767,
// cMissingValue for no sample), one per digital channel of OscBitList.
void GenerateComTradeDataLines(const TKV61RT_ComTradeSamples& S, QStringList& Lines);

// Lines, each ended by CR LF, in code page 866; the old file stays until the new one is complete.
bool WriteComTradeTextFile(const QString& FileName, const QStringList& Lines);

} // namespace KV61RT
