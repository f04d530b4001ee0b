/*
 * Rebuilds sampled waveforms from phasor records and fills COMTRADE configuration templates.
 * SampleLines checks a header against the raw stream, turns the channels of neighbouring records
 * into amplitude and phase, and has WritePeriod append the text lines of the period between them.
 * Offsets and bit counts come from the layout, so model differences sit in RK5Layout and
 * VS5Layout. The two template fillers never touch the stream: they read the channel counts from
 * the second line and locate later lines by them. The record count ties both halves together,
 * since it fixes the last sample number.
 */
#include "uKV61_Comtrade.h"

#include "Exception.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace KV61Comtrade {

namespace {

constexpr double cPi = 3.14159265358979323846;
constexpr double cSampleStep = 1.0 / cSampleRate; // s
constexpr double cPeriod = 0.02;                  // s

// The unsigned casts keep a byte of 0x80 or more from sign-extending into the high bits. Pos + 1
// must lie inside B, which the caller ensures.
int Word(const TBytes& B, qsizetype Pos)
{
    return std::uint8_t(B[Pos]) << 8 | std::uint8_t(B[Pos + 1]);
}

int SignedWord(const TBytes& B, qsizetype Pos)
{
    // Narrowing to 16 bits brings the sign back: 0xFFFE reads as -2, not 65534.
    return std::int16_t(Word(B, Pos));
}

int LittleWord(const TBytes& B, qsizetype Pos)
{
    return std::uint8_t(B[Pos]) | std::uint8_t(B[Pos + 1]) << 8;
}

struct TPhasor
{
    double A = 0;
    double Phi = 0;
};

// Inverts R = A cos(Phi), M = A sin(Phi). Since atan covers just the right half-plane, a negative
// R adds pi: R = -3, M = 4 gives A = 5 and Phi = -0.927 + 3.142 = 2.214. The tiny divisor for R =
// 0 yields plus or minus pi/2, or 0 when M is 0 too.
TPhasor PhasorOf(double R, double M)
{
    TPhasor p;
    p.A = std::sqrt(R * R + M * M);
    if (R == 0)
        p.Phi = std::atan2(M, 1e-99);
    else
        p.Phi = std::atan(M / R) + (R < 0 ? cPi : 0);
    return p;
}

// The r and m components of a channel in Rec.
void Components(const TBytes& Rec, const TAnalogChannel& C, double& R, double& M)
{
    R = SignedWord(Rec, C.RecOffset);
    M = SignedWord(Rec, C.RecOffset + 2);
    if (C.MinusOffset >= 0) {
        R -= SignedWord(Rec, C.MinusOffset);
        M -= SignedWord(Rec, C.MinusOffset + 2);
    }
}

void AppendNumber(QString& Text, const char* Format, long long Value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, Format, Value);
    Text += QLatin1String(buffer);
}

// Lines of one period: channel i is sqrt(2) A sin(w t + phi) + C t at t = j / 1600, j = 0..31.
void WritePeriod(QString& Text, int& Sample, const std::vector<TPhasor>& P, const std::vector<double>& C,
                 double W, const TBytes& Rec, const TPhasorLayout& L)
{
    // The discrete states hold for the whole period, so their text is built once and appended to
    // all 32 lines.
    QString digital;
    for (const TDigitalField& f : L.Digital) {
        const int word = f.Width == 1 ? std::uint8_t(Rec[f.RecOffset]) : Word(Rec, f.RecOffset);
        for (int b = 0; b < f.Bits; ++b)
            if (b != f.Skip) digital += (word >> b & 1) ? QLatin1String(",1") : QLatin1String(",0");
    }
    for (int j = 0; j < cSamplesPerPeriod; ++j) {
        const double t = j * cSampleStep;
        // The break goes before a line, so the finished text has none at its end.
        if (!Text.isEmpty()) Text += QLatin1String("\r\n");
        // Numbers start at 1 while the time starts at 0. Sample belongs to the caller and runs on
        // across periods, whereas t restarts at 0 in each.
        AppendNumber(Text, "%.8lld", Sample + 1);
        // Whole microseconds: 625 a sample.
        AppendNumber(Text, ",%.10lld", static_cast<long long>(Sample) * 625);
        for (std::size_t i = 0; i < P.size(); ++i) {
            const double v = std::sqrt(2.0) * P[i].A * std::sin(W * t + P[i].Phi) + C[i] * t;
            // The precision pads digits, not width: -5 becomes "-00000005".
            AppendNumber(Text, ",%.8lld", static_cast<long long>(std::nearbyint(v)));
        }
        Text += digital;
        ++Sample;
    }
}

QString Clean(QString Value)
{
    // A value must not open a field of its own in the comma-separated line.
    for (QChar& c : Value)
        if (c == u',' || c.category() == QChar::Other_Control) c = u' ';
    return Value;
}

QString Number6(double Value)
{
    return QString::number(Value, 'f', 6);
}

void ReplaceAll(QString& Line, const char* Token, const QString& Value)
{
    Line.replace(QLatin1String(Token), Value, Qt::CaseInsensitive);
}

// Takes the first three characters after trimming, so "012A" gives 12, while "12A" throws because
// the letter falls among them.
int CountField(const QString& Field)
{
    bool ok = false;
    const int n = Field.trimmed().left(3).toInt(&ok);
    if (!ok) throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(Field.left(3)));
    return n;
}

} // namespace

// The order of Analog and Digital is the column order of the sample lines, so the template's
// channel lines have to follow it.
TPhasorLayout RK5Layout(bool Twelve)
{
    TPhasorLayout l;
    // Currents: Ia, Ib, Ic, I0 measured, I0 second input; voltages Ua, Ub, Uc, U0.
    for (int off : {2, 6, 10, 14, 18})
        l.Analog.push_back({off, -1});
    if (Twelve) {
        l.Analog.push_back({22, 26}); // Uab
        l.Analog.push_back({26, 30}); // Ubc
        l.Analog.push_back({30, 22}); // Uca
    }
    for (int off : {22, 26, 30, 34})
        l.Analog.push_back({off, -1});
    // 16 + 16 + 10 + 10 + 10 + 4 = 66 columns.
    l.Digital = {{38, 16}, {40, 16}, {42, 10}, {44, 10}, {46, 10}, {48, 4}};
    return l;
}

TPhasorLayout VS5Layout()
{
    TPhasorLayout l;
    l.InfoSize = 23;
    l.FrameSize = 68;
    // Phasors of four bytes lie at 2, 6 .. 46 and end at byte 49, right before the first discrete
    // word.
    for (int k = 0; k < 12; ++k)
        l.Analog.push_back({2 + 4 * k, -1});
    l.Digital = {{50, 16}, {52, 16}, {54, 10}, {56, 10}, {58, 4}};
    return l;
}

bool SampleLines(const TBytes& Info, const TBytes& Stream, const TPhasorLayout& L, QString& Text)
{
    if (Info.size() != L.InfoSize || Stream.size() < L.StreamHeaderSize) return false;
    const int records = Word(Info, L.InfoRecordsOffset);
    // The same count is stored high byte first in the header and low byte first in the stream.
    if (records != LittleWord(Stream, 0) || LittleWord(Stream, 2) != L.FrameSize) return false;
    if (Stream.size() < L.StreamHeaderSize + qsizetype(records) * L.FrameSize) return false;
    const int recSize = L.FrameSize - L.FrameRecordOffset;
    const auto record = [&](int K) { // K from 1
        // With the default layout, record 2 starts at 6 + 58 + 6 = 70 and is 52 bytes long.
        return Stream.mid(L.StreamHeaderSize + qsizetype(K - 1) * L.FrameSize + L.FrameRecordOffset, recSize);
    };
    QString text;
    text.reserve((records + 1) * 4096);
    const std::size_t n = L.Analog.size();
    std::vector<TPhasor> p(n);
    // Zeros matter for a single record whose last period continues: the loop below then never
    // fills p, c or w.
    std::vector<double> c(n, 0.0);
    int sample = 0;
    double w = 0; // the angular speed of the last step
    for (int k = 1; k <= records; ++k) {
        const int index =
            Word(Stream, L.StreamHeaderSize + qsizetype(k - 1) * L.FrameSize + L.FrameIndexOffset);
        if (index + 1 != k)
            throw Exception(QStringLiteral("Record_Index = %1, but must be %2").arg(index + 1).arg(k));
        // Record 1 has its index checked but no predecessor. Step k writes period k - 1, so the
        // loop yields records - 1 periods and the code after it adds the last one.
        if (k == 1) continue;
        const TBytes prev = record(k - 1);
        const TBytes cur = record(k);
        // A stored 5000 is 50 Hz, about 314.16 rad/s.
        const double wp = 2 * cPi * Word(prev, L.FreqOffset) / 100.0;
        const double wc = 2 * cPi * Word(cur, L.FreqOffset) / 100.0;
        // The period runs at one constant speed, wp plus a 32nd of the change: from 50.00 to 50.32
        // Hz it uses 50.01 Hz.
        const double dw = (wc - wp) / cSamplesPerPeriod;
        for (std::size_t i = 0; i < n; ++i) {
            double r, m, r2, m2;
            Components(prev, L.Analog[i], r, m);
            Components(cur, L.Analog[i], r2, m2);
            p[i] = PhasorOf(r, m);
            // The wave is bent so that the period ends at the next record's value.
            c[i] = (r2 - p[i].A * std::sin((wp + dw) * cPeriod + p[i].Phi)) / cSamplesPerPeriod;
        }
        w = wp + dw;
        WritePeriod(text, sample, p, c, w, prev, L);
    }
    if (records > 0 && L.LastPeriodContinues) {
        WritePeriod(text, sample, p, c, w, record(records), L);
    } else if (records > 0) {
        // The last period is the last record's own wave.
        const TBytes last = record(records);
        for (std::size_t i = 0; i < n; ++i) {
            double r, m;
            Components(last, L.Analog[i], r, m);
            p[i] = PhasorOf(r, m);
            // No record follows to bend towards, so the slope left from the previous step must be
            // cleared.
            c[i] = 0;
        }
        WritePeriod(text, sample, p, c, 2 * cPi * Word(last, L.FreqOffset) / 100.0, last, L);
    }
    // Assigned last, so an exception for a record out of sequence also leaves the caller's Text as
    // it was.
    Text = text;
    return true;
}

QString CfgTimeStamp(const QDateTime& When)
{
    // Milliseconds plus three zeros make six decimals: 250 ms reads ".250000".
    return When.toString(QStringLiteral("dd'/'MM'/'yyyy','hh':'mm':'ss'.'zzz")) + QStringLiteral("000");
}

// Line 1: the names; line 2: the channel counts (A analog, D digital, the first three characters of the
// second and third fields); lines 3 .. A + 2: the analog channels with their ratios ("{Ktn}" is the
// zero-sequence ratio in a line naming U0); line A + D + 5: the rate and last sample; lines A + D + 6 and
// A + D + 7: the start and the trigger.
QString FillCfgTemplate(const QString& Template, const TCfgValues& V)
{
    QStringList lines = Template.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    if (lines.size() < 2) throw Exception(QStringLiteral("COMTRADE template: no channel count line"));
    ReplaceAll(lines[0], "{station}", Clean(V.Station));
    ReplaceAll(lines[0], "{fider}", Clean(V.Fider));
    ReplaceAll(lines[0], "{strCaptComTrade}", Clean(V.Caption));
    ReplaceAll(lines[0], "{source}", Clean(V.Source));
    ReplaceAll(lines[0], "{name}", Clean(V.Name));
    ReplaceAll(lines[0], "{serial}", Clean(V.Serial));
    const QStringList counts = lines[1].split(u',');
    if (counts.size() < 3) throw Exception(QStringLiteral("COMTRADE template: bad channel count line"));
    const int a = CountField(counts[1]);
    const int d = CountField(counts[2]);
    // The highest index used is a + d + 6; 9 analog and 66 digital channels need at least 82
    // lines.
    if (lines.size() < a + d + 7) throw Exception(QStringLiteral("COMTRADE template: lines missing"));
    for (int i = 2; i < a + 2; ++i) {
        QString& line = lines[i];
        // The "U0" test is case-sensitive, unlike the placeholder match.
        ReplaceAll(line, "{Ktn}", Number6(line.contains(QLatin1String("U0")) ? V.Ktn0 : V.Ktn));
        ReplaceAll(line, "{Ktt}", Number6(V.Ktt));
        ReplaceAll(line, "{Ktt_vn}", Number6(V.Ktt_vn));
        ReplaceAll(line, "{Ktt_nn}", Number6(V.Ktt_nn));
        ReplaceAll(line, "{Ktt0_c}", Number6(V.Ktt0_c));
        ReplaceAll(line, "{Ktt0_m}", Number6(V.Ktt0_m));
    }
    ReplaceAll(lines[a + d + 4], "{samp}", QString::number(cSampleRate));
    // Equals the number of the last line SampleLines writes: 50 records give 1600.
    ReplaceAll(lines[a + d + 4], "{end_samp}", QString::number(V.Records * cSamplesPerPeriod));
    ReplaceAll(lines[a + d + 5], "{timestamp1}", CfgTimeStamp(V.Start));
    ReplaceAll(lines[a + d + 6], "{timestamp2}", CfgTimeStamp(V.Start.addMSecs(V.TBeforeMs)));
    return lines.join(QStringLiteral("\r\n"));
}

double CfgCellNumber(const QString& Cell, double Scale)
{
    bool ok = false;
    // "12,5" with Scale 2 gives 25; "1,234.5" turns into "1.234.5", which is no number, and gives
    // 0.
    const double value = QString(Cell).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok ? value * Scale : 0.0;
}

QString CfgCoefText(double Value)
{
    // QString::number is locale-free: "." always.
    return QString::number(Value, 'f', 5);
}

QString FillE5XCfgTemplate(const QString& Template, const TE5XCfgValues& V, const TAnalogLinesRule& AnalogLines)
{
    // Line counts from 0, so a bad count line is reported as 1.
    const auto error = [](int Line) {
        return Exception(QString::asprintf("ComTrade template error: line %d", Line));
    };
    QStringList lines = Template.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    // A template ending with a line break has no empty last line of its own.
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    if (lines.size() < 2) throw error(1);
    ReplaceAll(lines[0], "{station}", Clean(V.Station));
    ReplaceAll(lines[0], "{fider}", Clean(V.Fider));
    ReplaceAll(lines[0], "{source}", Clean(V.Source));
    ReplaceAll(lines[0], "{name}", Clean(V.Name));
    ReplaceAll(lines[0], "{serial}", Clean(V.Serial));
    const QStringList counts = lines[1].split(u',');
    bool okA = false, okD = false;
    const int a = counts.size() >= 3 ? counts[1].trimmed().left(3).toInt(&okA) : 0;
    const int d = counts.size() >= 3 ? counts[2].trimmed().left(3).toInt(&okD) : 0;
    // Negative counts would move the line indexes below back into the names or before the list.
    if (!okA || !okD || a < 0 || d < 0) throw error(1);
    const int last = a + d + 6;
    // The first line the template lacks.
    if (lines.size() <= last) throw error(int(lines.size()));
    // The rule may edit the lines but must keep their number, as the indexes below were checked
    // before it ran. Without a rule the ratio placeholders stay in the text.
    if (AnalogLines) AnalogLines(lines, a);
    ReplaceAll(lines[a + d + 4], "{samp}", QString::number(cSampleRate));
    ReplaceAll(lines[a + d + 4], "{end_samp}", QString::number(V.Records * cSamplesPerPeriod));
    ReplaceAll(lines[a + d + 5], "{timestamp1}", CfgTimeStamp(V.Start));
    ReplaceAll(lines[a + d + 6], "{timestamp2}", CfgTimeStamp(V.Start.addMSecs(V.TBeforeMs)));
    // Unlike FillCfgTemplate, the result ends with a line break whether or not the template did.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace KV61Comtrade
