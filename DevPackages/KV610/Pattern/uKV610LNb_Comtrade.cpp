/*
 * Turns device settings and raw oscillogram samples into COMTRADE text: configuration lines filled
 * in from a template, and one comma-separated line per sample. A sample line is made in one of two
 * ways: SampleLine decodes bytes at given offsets, while SampleItems makes one list of texts from
 * a structure type, which ApplyZeroSeqSource can adjust and ItemSampleLine trims and joins.
 * TableChannels prepares channels in the form ConfigLines takes. Nothing is kept from one call to
 * the next; register values arrive through arguments and callbacks.
 */
#include "uKV610LNb_Comtrade.h"

#include "Exception.h"
#include "MBRegTypeItems.h"
#include "TEncoding.h"
#include "TMBLib.h"
#include "uKV610Pattern_Model.h"

#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace KV610LNbComtrade {

namespace {

// Byte layout of the fixed sample: after two 4-byte counters come ten 2-byte analog values in
// bytes 8 to 27, then sixteen input bits in bytes 28 and 29. Changing the analog count moves the
// inputs as well.
constexpr int cAnalogCount = 10;
constexpr int cAnalogAt = 8;
constexpr int cInputsAt = 28;
constexpr int cInputCount = 16;
// A calibration factor of 10000 is a gain of 1, and a calibration zero equal to cZero gives no
// offset.
constexpr double cCalibScale = 10000;
constexpr int cZero = 0x7FFF;

// Shortest general form of up to 15 significant digits, "." whatever the locale.
QString Number(double Value)
{
    return QString::number(Value, 'g', 15);
}

// Tests run from the narrow name to the wide one, because "3I0" also contains "I". Without
// SecondK, "3U0" has no factor of its own and falls through to K_U. The search is case-sensitive,
// so "Uni" counts as a voltage.
double ChannelK(const QString& Name, const TConfigInput& In)
{
    if (In.SecondK) {
        if (Name.contains(QLatin1String("3I"))) return In.K_I2;
        if (Name.contains(QLatin1String("3U"))) return In.K_U2;
    } else if (Name.contains(QLatin1String("3I0")))
        return In.K_3I0;
    if (Name.contains(QLatin1Char('I'))) return In.K_I;
    if (Name.contains(QLatin1Char('U'))) return In.K_U;
    throw Exception(QStringLiteral("Chanel name error"));
}

// Unlike ChannelK this never throws: a name matching none of the tests gets KTN.
int ChannelKT(const QString& Name, const TConfigInput& In)
{
    const QLatin1String i0(In.SecondK ? "3I" : "3I0");
    const QLatin1String u0(In.SecondK ? "3U" : "3U0");
    if (Name.contains(i0)) return In.KTT0;
    if (Name.contains(u0)) return In.KTN0;
    if (Name.contains(QLatin1Char('I'))) return In.KTT;
    return In.KTN;
}

} // namespace

// The spelling matters twice: ConfigLines builds its tokens from these names, such as "{Ia_A}",
// and ChannelK and ChannelKT pick the ratios by the letters in them.
QStringList ChannelNames()
{
    return {QStringLiteral("Ia"), QStringLiteral("Ib"), QStringLiteral("Ic"), QStringLiteral("3I0"),
            QStringLiteral("Ua"), QStringLiteral("Ub"), QStringLiteral("Uc"), QStringLiteral("3U0"),
            QStringLiteral("Uni"), QStringLiteral("Ucx")};
}

// A comma or line break inside a value would shift the fields of a comma-separated line, so each
// becomes a space.
QString FieldText(QString Text)
{
    for (QChar& c : Text)
        if (c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return Text;
}

QString TimeStamp(const QDateTime& Time)
{
    // Qt gives milliseconds, and the added zeros make six decimals: 5.25 s is written as
    // "05.250000".
    return Time.toString(QStringLiteral("dd/MM/yyyy,hh:mm:ss.zzz")) + QStringLiteral("000");
}

QStringList ConfigLines(const TConfigInput& In, const QString& EmptyTemplateError)
{
    QString text = In.Template;
    // Line ends are unified first, so the split below leaves no stray carriage return on a line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.trimmed().isEmpty()) throw Exception(EmptyTemplateError);
    auto put = [&text](const QString& Token, const QString& Value) { text.replace(Token, Value, Qt::CaseInsensitive); };
    put(QStringLiteral("{STATION}"), FieldText(In.Station + QLatin1Char(' ') + In.Feeder));
    put(QStringLiteral("{DEVNAME}"), FieldText(In.DeviceName));
    put(QStringLiteral("{SN}"), FieldText(In.Serial));
    // An empty value removes its token altogether, so no empty brackets are left behind.
    for (const auto& [reg, value] : In.UserNames)
        put(QLatin1Char('{') + reg + QLatin1Char('}'),
            value.isEmpty() ? QString() : QLatin1Char('(') + FieldText(value) + QLatin1Char(')'));
    for (const TChannel& ch : In.Channels) {
        // NaN in K and a negative KT both mean "derive it from the channel name"; a KT of 0 is a
        // real value and is written as 0.
        const double k = std::isnan(ch.K) ? ChannelK(ch.Name, In) : ch.K;
        put(QLatin1Char('{') + ch.Name + QStringLiteral("_A}"), Number(ch.CF * k / cCalibScale));
        // The offset is the gain times the distance of the calibration zero from 32767. With K 2,
        // CF 10000 and CZ 32760 the gain is 2 and the offset 2 * 7 = 14.
        put(QLatin1Char('{') + ch.Name + QStringLiteral("_B}"), Number(k * (cZero - ch.CZ) * ch.CF / cCalibScale));
        put(QLatin1Char('{') + ch.Name + QStringLiteral("_KT}"), QString::number(ch.KT >= 0 ? ch.KT : ChannelKT(ch.Name, In)));
    }
    // A user name the model has no register for names nothing.
    static const QRegularExpression unnamed(QStringLiteral("\\{UseName[^{}]*\\}"), QRegularExpression::CaseInsensitiveOption);
    // This has to follow the loop over UserNames, or it would delete tokens that still have a
    // value to receive.
    text.remove(unnamed);
    put(QStringLiteral("{endsamp}"), QString::number(In.EndSamp));
    put(QStringLiteral("{dateTimeStart}"), TimeStamp(In.Start));
    put(QStringLiteral("{dateTimeHome}"), TimeStamp(In.Start.addMSecs(-500)));
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Describes the fixed layout as items and hands it to the general overload. With BitsFromFirstByte
// false the last byte comes first: inputs 1 to 8 are bits 0 to 7 of byte 29, inputs 9 to 16 those
// of byte 28.
QString SampleLine(const QByteArray& Sample)
{
    std::vector<TSampleItem> items;
    for (int i = 0; i < cAnalogCount; ++i)
        items.push_back({true, cAnalogAt + 2 * i, 2, 0});
    items.push_back({false, cInputsAt, 2, cInputCount});
    return SampleLine(Sample, items, false, QString());
}

QString SampleLine(const QByteArray& Sample, const std::vector<TSampleItem>& Items, bool BitsFromFirstByte,
                   const QString& SizeError)
{
    // The two leading 32-bit numbers are read whatever the items are, so a sample needs at least 8
    // bytes.
    int end = 8;
    for (const TSampleItem& item : Items) {
        if (item.Analog && item.Size != 2) throw Exception(SizeError);
        // More bits than the item's bytes hold would make the loop below read outside the item.
        // Such a layout gives an empty line, as does a sample that is too short.
        if (item.Offset < 0 || item.Size <= 0 || item.Bits > 8 * item.Size) return {};
        end = std::max(end, item.Offset + item.Size);
    }
    if (Sample.size() < end) return {};
    const auto* b = reinterpret_cast<const uchar*>(Sample.constData());
    QStringList fields{QString::number(qFromLittleEndian<quint32>(b)), QString::number(qFromLittleEndian<quint32>(b + 4))};
    for (const TSampleItem& item : Items) {
        if (item.Analog) {
            const qint16 v = qFromLittleEndian<qint16>(b + item.Offset);
            // 99999 lies outside the 16-bit range, so it can't be mistaken for a measured value.
            fields << (v == -32768 ? QStringLiteral("99999") : QString::number(v));
            continue;
        }
        for (int n = 0; n < item.Bits; ++n) {
            const int byte = BitsFromFirstByte ? item.Offset + n / 8 : item.Offset + item.Size - 1 - n / 8;
            fields << QString::number((b[byte] >> (n % 8)) & 1);
        }
    }
    return fields.join(QLatin1Char(','));
}

// Works in three passes, so a missing multiplier in any row is reported before a missing ratio
// register, and that before a missing calibration register.
std::vector<TChannel> TableChannels(const std::vector<TKV610OscChannel>& Table,
                                    const std::function<std::optional<double>(const QString&)>& Multiplier,
                                    const std::function<std::optional<int>(const QString&)>& Reg)
{
    std::vector<TChannel> out;
    for (const TKV610OscChannel& c : Table) {
        const QString type = QString::fromLatin1(c.KType);
        const std::optional<double> k = Multiplier(type);
        if (!k) throw Exception(type + QStringLiteral("not in DB"));
        out.push_back({QString::fromLatin1(c.Name), 0, 0, *k, -1});
    }
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (Table[i].KTFixed >= 0) {
            out[i].KT = Table[i].KTFixed;
            continue;
        }
        // No ratio register means a ratio of 0, which ConfigLines writes as it is; leaving -1
        // would make it derive one from the name.
        if (!Table[i].KTReg) {
            out[i].KT = 0;
            continue;
        }
        const QString name = QString::fromLatin1(Table[i].KTReg);
        const std::optional<int> kt = Reg(name);
        if (!kt) throw Exception(QStringLiteral("Reg %1 not in DB").arg(name));
        out[i].KT = *kt;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Without a pair number of its own a channel uses its position counted from 1: the third
        // row then reads CalibFactor_3 and CalibZiro_3.
        const int pair = Table[i].Calib > 0 ? Table[i].Calib : int(i + 1);
        const std::optional<int> cf = Reg(QStringLiteral("CalibFactor_%1").arg(pair));
        if (!cf) throw Exception(QStringLiteral("CalibFactor reg not in DB"));
        const std::optional<int> cz = Reg(QStringLiteral("CalibZiro_%1").arg(pair));
        if (!cz) throw Exception(QStringLiteral("CalibZiro reg not in DB"));
        out[i].CF = *cf;
        out[i].CZ = *cz;
    }
    return out;
}

// Gives one text per item in item order, or one per bit for a bin item when BitsApart is set.
// Column numbers used later on this list therefore depend on that flag.
QStringList SampleItems(const QList<TMBRegTypeStructure*>& Items, const QByteArray& Sample,
                        const QString& AnalogLengthError, bool BitsHiFirst, bool BitsApart)
{
    QStringList texts;
    for (const TMBRegTypeStructure* item : Items) {
        if (!item) continue;
        // A negative offset gives an empty part, and an item reaching past the end of the sample
        // gives a shortened one; the branches below check the length where they decode numbers.
        const QByteArray part = item->Offset < 0 ? QByteArray() : Sample.mid(item->Offset, item->Size);
        const auto* b = reinterpret_cast<const uchar*>(part.constData());
        if (item->RegType() == rtBin) {
            const auto* bin = dynamic_cast<const TMBRegTypeBin*>(item->MBRegTypeItem);
            if (!bin || bin->Name().isEmpty())
                throw Exception(QStringLiteral("Structur type info not assigned. Type name: ") + item->RegTypeName);
            const QString bits =
                bin->DataToString(part, QStringLiteral("|"), QStringLiteral("1"), QStringLiteral("0"), BitsHiFirst);
            if (BitsApart)
                texts << bits.split(u'|');
            else
                texts << bits;
        } else if ((item->Name() == QLatin1String("dwNumber") || item->Name() == QLatin1String("dwTime")) &&
                   part.size() == 4) {
            texts << QString::number(qFromLittleEndian<quint32>(b));
        } else if (item->RegTypeName == QLatin1String("fAI")) {
            if (part.size() != 2) throw Exception(AnalogLengthError);
            const qint16 v = qFromLittleEndian<qint16>(b);
            texts << (v == -32768 ? QStringLiteral("99999") : QString::number(v));
        } else {
            // An item without type information is still shown, as the hex of its bytes.
            texts << (item->MBRegTypeItem ? item->DataToValue(part).Srt : TMBLib::ByteArToHexStr(part));
        }
    }
    return texts;
}

// Every "#" in the type name is replaced by the character at position At of Spec, counted from 1:
// "T#" with "AB7" and 3 gives "T7". An empty result means that Spec has no usable character there.
QString CodedType(const QString& Type, const QString& Spec, int At)
{
    if (!Type.contains(QLatin1Char('#'))) return Type;
    if (At < 1 || Spec.size() < At || !Spec[At - 1].isPrint() || Spec[At - 1].isSpace()) return {};
    return QString(Type).replace(QLatin1Char('#'), Spec[At - 1]);
}

// Dropped counts from 0 at the front; FromEnd counts from the back, with 1 as the last text. For
// six texts a to f, Dropped {2} and FromEnd {1} remove c and f, leaving "a,b,d,e".
QString ItemSampleLine(QStringList Texts, const QList<int>& Dropped, const QList<int>& FromEnd)
{
    if (!Texts.isEmpty() && Texts.last().isEmpty()) Texts.removeLast();
    QList<int> positions = Dropped;
    if (!FromEnd.isEmpty()) {
        // Counted from the end, a short line's positions would fall on the number, the time or before
        // the line: only those past the fixed ones count, and a line without all of these stays whole.
        const int head = Dropped.isEmpty() ? 0 : *std::max_element(Dropped.begin(), Dropped.end()) + 1;
        if (Texts.size() < head) return Texts.join(QLatin1Char(','));
        for (int k : FromEnd) {
            const int p = int(Texts.size()) - k;
            if (p >= head && p < Texts.size() && !positions.contains(p)) positions << p;
        }
    }
    // Highest position first, so that a removal doesn't shift those still to come.
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    for (int p : positions)
        if (p >= 0 && p < Texts.size()) Texts.removeAt(p);
    return Texts.join(QLatin1Char(','));
}

namespace {
const TMBRegTypeStructure* ItemNamed(const QList<TMBRegTypeStructure*>& Items, const char* Name)
{
    for (const TMBRegTypeStructure* item : Items)
        if (item && item->Name() == QLatin1String(Name)) return item;
    return nullptr;
}
} // namespace

// A flag item missing from the structure or not of a bin type throws, while a sample too short to
// hold the flag counts as flag clear. Only the first byte of the flag item is looked at.
bool UsesComputedZeroSeq(const QList<TMBRegTypeStructure*>& Items, const QByteArray& Sample,
                         const TKV610ZeroSeqSource& Source)
{
    const TMBRegTypeStructure* flag = ItemNamed(Items, Source.Flag);
    if (!flag) throw Exception(QStringLiteral("Structur type \"%1\" not found").arg(QLatin1String(Source.Flag)));
    if (!dynamic_cast<const TMBRegTypeBin*>(flag->MBRegTypeItem))
        throw Exception(QStringLiteral("Bin type %1 not found").arg(flag->RegTypeName));
    if (flag->Offset < 0 || flag->Offset >= Sample.size()) return false;
    return (std::uint8_t(Sample[flag->Offset]) >> Source.FlagBit) & 1;
}

// With the flag clear the item's column is blanked and its index returned; with it set the item's
// column is rescaled and the index of the input's column returned. The result is thus the column
// of the source not in use.
int ApplyZeroSeqSource(const QList<TMBRegTypeStructure*>& Items, const QByteArray& Sample, QStringList& Texts,
                       const TKV610ZeroSeqSource& Source, const TZeroSeqScales& Scales,
                       const std::function<void()>& Beep)
{
    if (!UsesComputedZeroSeq(Items, Sample, Source)) {
        if (Source.ItemColumn < Texts.size()) Texts[Source.ItemColumn].clear();
        if (Beep) Beep();
        return Source.ItemColumn;
    }
    const TMBRegTypeStructure* item = ItemNamed(Items, Source.Item);
    if (item && item->Offset >= 0 && item->Offset + 2 <= Sample.size() && Source.ItemColumn < Texts.size()) {
        const auto raw = qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(Sample.constData()) + item->Offset);
        // A raw value of -32768 keeps the text it already has, and a zero input gain would divide
        // by zero.
        if (raw != -32768 && Scales.AInput != 0) {
            // The item's value is taken to real units and back into the input channel's raw units,
            // so the input's scale fits it. Raw 100 with AItem 0.5, BItem 0, AInput 0.25 and
            // BInput 1 gives (50 - 1) / 0.25 = 196.
            const double v = ((raw * Scales.AItem + Scales.BItem) - Scales.BInput) / Scales.AInput;
            Texts[Source.ItemColumn] = QString::number(qint16(std::lrint(v)));
        }
    }
    return Source.InputColumn;
}

int NeedRecords(int Lenght, int PointsPerCycle, int Factor)
{
    if (PointsPerCycle <= 0) return 0;
    const double seconds = Lenght * 5 / 1000.0;
    // Length 200, 20 points and factor 2 give 1 s and 2000 / 100 = 20 records. In the default
    // rounding mode a half goes to the even number: 2.5 becomes 2.
    return int(std::nearbyint(seconds * 1000 * Factor / (PointsPerCycle * 5)));
}

// The last line gets its CR LF too, and an empty list gives no bytes. The text is encoded in code
// page 866.
QByteArray FileBytes(const QStringList& Lines)
{
    QString text;
    for (const QString& line : Lines)
        text += line + QStringLiteral("\r\n");
    return TEncoding::OEM866()->GetBytes(text);
}

} // namespace KV610LNbComtrade
