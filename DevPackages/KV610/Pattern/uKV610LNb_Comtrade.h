#pragma once

// The COMTRADE pair of a KV610-pattern oscillogram: the configuration text made from the model's template
// and the data lines made from the received samples. Records in, texts out; the page reads the registers
// and writes the files.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

class TMBRegTypeStructure;
struct TKV610OscChannel;
struct TKV610ZeroSeqSource;

namespace KV610LNbComtrade {

// An analog channel of the model's table with its calibration registers' values.
struct TChannel
{
    QString Name;
    int CF = 0; // "CalibFactor_<n>"
    int CZ = 0; // "CalibZiro_<n>"
    // A model's table gives the factor and ratio; otherwise they follow from the name (LNb).
    double K = std::numeric_limits<double>::quiet_NaN();
    int KT = -1;
};

// The analog channels of the LNb oscillograph, in the order of a sample.
QStringList ChannelNames();

struct TConfigInput
{
    QString Template;
    QString Station, Feeder, DeviceName, Serial;
    // User-defined name registers in list order: register name, its text.
    std::vector<std::pair<QString, QString>> UserNames;
    double K_I = 1, K_3I0 = 1, K_U = 1;
    // W4 and W5: the zero-sequence channels ("3I", "3U") take the second current and voltage coefficient
    // (K_I2, K_U2), the others K_I and K_U.
    bool SecondK = false;
    double K_I2 = 1, K_U2 = 1;
    int KTT = 0, KTT0 = 0, KTN = 0, KTN0 = 0;
    std::vector<TChannel> Channels;
    int EndSamp = 0;
    QDateTime Start; // the trigger, with milliseconds
};

// The configuration's lines; "Chanel name error" for a channel without I or U, EmptyTemplateError for a
// template without lines.
QStringList ConfigLines(const TConfigInput& Input, const QString& EmptyTemplateError);

// One data line of a sample laid out as the LNb's "sOscill": dwNumber, dwTime (4 bytes each, little
// endian), ten analog values (2 bytes each, little endian, −32768 written 99999), then the 16 inputs'
// bits. Empty for a sample shorter than that.
QString SampleLine(const QByteArray& Sample);
constexpr int cSampleSize = 30;

// One item of a sample after its number and time: an analog value of Size bytes (2: little endian,
// −32768 written 99999) or a binary item of Bits bits in Size bytes.
struct TSampleItem
{
    bool Analog = true;
    int Offset = 0;
    int Size = 2;
    int Bits = 0;
};
// A data line of a sample laid out by Items after dwNumber and dwTime (4 bytes each, little endian at 0
// and 4). A binary item's bit n is bit n mod 8 of its n div 8-th byte, counted from its first byte when
// BitsFromFirstByte, else from its last. Empty for a sample too short for its items; SizeError raised for
// an analog item of other than 2 bytes.
QString SampleLine(const QByteArray& Sample, const std::vector<TSampleItem>& Items, bool BitsFromFirstByte,
                   const QString& SizeError);

// The channels of a model's table with their calibration, factor and ratio. Multiplier gives a number
// type's multiplier and Reg a register's value, each nothing when the database has none: a missing type
// raises "<type>not in DB", a missing calibration "CalibFactor reg not in DB" or "CalibZiro reg not in DB",
// a missing ratio "Reg <name> not in DB". The factors are read first, then the ratios, then the
// calibration channel by channel.
std::vector<TChannel> TableChannels(const std::vector<TKV610OscChannel>& Table,
                                    const std::function<std::optional<double>(const QString&)>& Multiplier,
                                    const std::function<std::optional<int>(const QString&)>& Reg);

// The texts of one sample decoded item by item: a bit item its named bits "1"/"0" joined by "|", first
// byte first ("Structur type info not assigned. Type name: <type>" without its type); "dwNumber" and
// "dwTime" the four bytes as a little-endian unsigned number; an "fAI" item the signed little-endian
// word, 00 80 written 99999 (AnalogLengthError unless it is 2 bytes); any other item as its type shows it.
// An item reaching past the sample gets the bytes that are there.
// BitsHiFirst: a bit item's bits from its last byte. BitsApart: each bit a value of its own, in place of
// one value of the bits joined by "|".
QStringList SampleItems(const QList<TMBRegTypeStructure*>& Items, const QByteArray& Sample,
                        const QString& AnalogLengthError, bool BitsHiFirst = false, bool BitsApart = false);
// A factor type whose name holds "#": the "#" replaced by the character at At (from 1) of the device's
// type code; empty when the code has no printable character there. A name without "#" as it is.
QString CodedType(const QString& Type, const QString& Spec, int At);

// The data line of those texts: a trailing empty text and the Dropped positions (0-based) left out.
// FromEnd: positions counted from the end of the rendered line (1: the last) left out as well where they
// stand after every position of Dropped; then a line too short to reach past Dropped is joined as it is.
QString ItemSampleLine(QStringList Texts, const QList<int>& Dropped, const QList<int>& FromEnd = {});
// The zero-sequence voltage's two sources of a sample (Y5). The scales of the computed item and of the
// input (A = factor · K / 10000, B = K · (32767 − zero) · factor / 10000).
struct TZeroSeqScales
{
    double AItem = 1, BItem = 0, AInput = 1, BInput = 0;
};
// Whether the sample takes the computed value: bit Source.FlagBit of the first byte of its flag item
// (raises "Structur type "<flag>" not found" without the item, "Bin type <type> not found" without its bit
// type); a sample too short for the flag does not.
bool UsesComputedZeroSeq(const QList<TMBRegTypeStructure*>& Items, const QByteArray& Sample,
                         const TKV610ZeroSeqSource& Source);
// Puts the source into the sample's texts and gives the column to leave out: with the computed value its
// text in the input's scale (rounded half to even, a signed word; 00 80 stays "99999") and the input's
// column; otherwise the computed column emptied, Beep called, and that column.
int ApplyZeroSeqSource(const QList<TMBRegTypeStructure*>& Items, const QByteArray& Sample, QStringList& Texts,
                       const TKV610ZeroSeqSource& Source, const TZeroSeqScales& Scales,
                       const std::function<void()>& Beep);

// The data records of an oscillogram Lenght units of 5 ms long, PointsPerCycle samples a record, to the
// nearest whole record: seconds · 1000 · Factor / (PointsPerCycle · 5).
int NeedRecords(int Lenght, int PointsPerCycle, int Factor = 6);

// "dd/mm/yyyy,hh:nn:ss.zzz000".
QString TimeStamp(const QDateTime& Time);
// A text put into a field of the configuration: a comma or line break would split the field.
QString FieldText(QString Text);
// The lines in code page 866, each ended by CR LF.
QByteArray FileBytes(const QStringList& Lines);

} // namespace KV610LNbComtrade
