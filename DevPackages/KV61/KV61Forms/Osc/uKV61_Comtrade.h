#pragma once

// COMTRADE files of the KV61 family's phasor oscillograms. The relays record one record per 20 ms period:
// the frequency and, per analog quantity, the two components of its phasor. The sample lines rebuild 32
// samples a period from them (1600 a second); the configuration comes from a template text with
// placeholders. Pure routines: records and a layout in, text out; each model passes its layout.

#include "DynArrays.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace KV61Comtrade {

// One analog channel: the phasor at RecOffset (r, then m, signed words high byte first), less the phasor
// at MinusOffset when that is not negative (a line voltage from two phase voltages).
struct TAnalogChannel
{
    int RecOffset = 0;
    int MinusOffset = -1;
};

// A word (or a byte) of discrete states and how many of its bits (from bit 0) are channels; Skip names a
// bit inside that run which is no channel.
struct TDigitalField
{
    int RecOffset = 0;
    int Bits = 16;
    int Width = 2; // bytes: a word high byte first, or one byte
    int Skip = -1;
};

// Where things lie in the header, in the raw record stream and in each record.
struct TPhasorLayout
{
    int InfoSize = 22;
    int InfoRecordsOffset = 1; // the header's record count (word, high byte first)
    int StreamHeaderSize = 6;  // record count, frame size, data length (words, low byte first)
    int FrameSize = 58;        // one reply frame as received
    int FrameIndexOffset = 4;  // the record's index from 0 in its frame (word, high byte first)
    int FrameRecordOffset = 6; // the record in its frame
    int FreqOffset = 0;        // the frequency in 0.01 Hz
    std::vector<TAnalogChannel> Analog;
    std::vector<TDigitalField> Digital;
    // The last period: false, the last record's own wave; true, the wave of the step before it goes on
    // with the last record's discrete states (a single record gives zero analog values then).
    bool LastPeriodContinues = false;
};

constexpr int cSamplesPerPeriod = 32;
constexpr int cSampleRate = 1600;

// The KV61-RK5 record: nine channels (Ia, Ib, Ic, I0 measured, I0 second input, Ua, Ub, Uc, U0) or twelve
// (the three line voltages after the five currents), and 66 discrete channels.
TPhasorLayout RK5Layout(bool Twelve);

// The KV61-VS5 record: twelve channels (the high- and low-voltage side's phase currents, I0 measured, U0,
// I0 calculated, the three differential currents) and 56 discrete channels; 23-byte headers, 68-byte frames.
TPhasorLayout VS5Layout();

// The sample lines of the header Info and the raw record stream Stream, joined by "\r\n" with none after
// the last. False, and Text untouched, for a header of another size, a stream of another frame size or
// too short, or a header whose record count is not the stream's. Raises "Record_Index = %d, but must be
// %d" for a record out of sequence.
bool SampleLines(const TBytes& Info, const TBytes& Stream, const TPhasorLayout& Layout, QString& Text);

// What the configuration template's placeholders take.
struct TCfgValues
{
    QString Station, Fider, Name, Serial, Caption, Source;
    double Ktt = 0, Ktt0_m = 0, Ktt0_c = 0, Ktn = 0, Ktn0 = 0;
    // The two sides' current ratios of a transformer relay ("{Ktt_vn}", "{Ktt_nn}").
    double Ktt_vn = 0, Ktt_nn = 0;
    int Records = 0;
    QDateTime Start;
    int TBeforeMs = 0;
};

// The template with its placeholders filled (see the line rules in the source). Raises when the
// template lacks its lines or its count line cannot be read.
QString FillCfgTemplate(const QString& Template, const TCfgValues& Values);

// What the KV61-E5P and KV61-E58 templates take: line 0's names, the row's ratio cells as the header grid
// shows them and the times.
struct TE5XCfgValues
{
    QString Station, Fider, Name, Serial, Source;
    int Records = 0;
    QDateTime Start;
    int TBeforeMs = 0;
};
// Fills the ratio placeholders of the analog lines 2 .. A + 1 (Lines counted from 0).
using TAnalogLinesRule = std::function<void(QStringList& Lines, int A)>;

// The KV61-E5P and KV61-E58 template: line 0's names (every occurrence, any case), the analog lines by
// the model's rule, "{samp}" and "{end_samp}" in line A + D + 4, the start in A + D + 5 and the trigger in
// A + D + 6. Raises "ComTrade template error: line %d" when line 1 does not give both counts or a line the
// rules address is missing.
QString FillE5XCfgTemplate(const QString& Template, const TE5XCfgValues& Values, const TAnalogLinesRule& AnalogLines);
// A ratio cell as the header grid shows it ("," or "." before the decimals) times Scale; 0 when the cell
// is no number.
double CfgCellNumber(const QString& Cell, double Scale);
// "0.00000" with "." whatever the locale.
QString CfgCoefText(double Value);

// "dd/mm/yyyy,hh:nn:ss.zzz000".
QString CfgTimeStamp(const QDateTime& When);

} // namespace KV61Comtrade
