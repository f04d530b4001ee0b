#pragma once

// What the LNb alarm journal computes from a fault record: the record's bytes rearranged into the line
// the journal's structure describes, the date text, and the line and loop values derived from the
// measured phasors. Records in, texts out: the page only copies the results into its row.

#include "uCmplxValue.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace KV610LNbAlarm {

// A measured phasor of the record; NoValue for a part the record does not give.
struct TPhasor
{
    double Modul = TCmplxValue::NoValue;
    double Angle = TCmplxValue::NoValue;
    bool Complete() const { return Modul != TCmplxValue::NoValue && Angle != TCmplxValue::NoValue; }
};

struct TInput
{
    TPhasor Ua, Ub, Uc, Ia, Ib, Ic, I0, U0; // I0 is 3Io, U0 is 3Uo
    // The setting group's zero-sequence compensation factor (real, imaginary) when both registers exist.
    std::optional<std::pair<double, double>> K0;
};

// One calculated column: the text the row shows and the real value later steps read (NoValue for "-").
struct TCalcField
{
    QString Name;
    QString Text;
    double Value = TCmplxValue::NoValue;
};

// Every calculated column, Value and Angle fields in the order of the journal's table.
std::vector<TCalcField> CalculateValues(const TInput& Input);
// A − B; no value unless both phasors are complete (a half-known phasor would give a wrong line value).
TCmplxValue LineABValue(const TPhasor& A, const TPhasor& B);

// The line of a device record, two bytes longer: record number (high byte first), code, the eight date
// bytes the record keeps at DateAt, the bytes between code and date, the rest in place. LNb's record
// is 100 bytes with the date at 13, W4's 72 and W5's 82 with the date at 11. A record arrives as whole
// registers: one of an odd Size comes with a pad byte, which stays last. A record of another length than
// it arrives as gives an empty line.
QByteArray RearrangeRecord(const QByteArray& Record, int RecordNumber, int Size = 100, int DateAt = 13);
// "dd.mm.yyyy hh:nn:ss zzz" of the eight date bytes (year − 2000, month, day, hour, minute, second,
// milliseconds high byte first); "Error" when they form no date.
QString DateTimeText(const QByteArray& Bytes);
// The bytes a record of Size bytes arrives as: its whole registers.
constexpr int RecordArrivalBytes(int Size) { return 2 * ((Size + 1) / 2); }
// The fault lay beyond the protected zone: the distance bytes read FF FE.
bool OutOfZone(const QByteArray& LkzBytes);
// A value in sign and magnitude ("f20U"): v = first byte × 256 + second; 8000 (decimal) reads "-", up to
// 32768 the value itself, above it 32768 − v; fewer than two bytes "-".
QString F20UText(const QByteArray& Bytes);

} // namespace KV610LNbAlarm
