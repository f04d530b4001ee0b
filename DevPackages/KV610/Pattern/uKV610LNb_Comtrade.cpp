#include "uKV610LNb_Comtrade.h"

#include "Exception.h"
#include "TEncoding.h"

#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>

namespace KV610LNbComtrade {

namespace {

constexpr int cAnalogCount = 10;
constexpr int cAnalogAt = 8;
constexpr int cInputsAt = 28;
constexpr int cInputCount = 16;
constexpr double cCalibScale = 10000;
constexpr int cZero = 0x7FFF;

// Shortest general form of up to 15 significant digits, "." whatever the locale.
QString Number(double Value)
{
    return QString::number(Value, 'g', 15);
}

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

QStringList ChannelNames()
{
    return {QStringLiteral("Ia"), QStringLiteral("Ib"), QStringLiteral("Ic"), QStringLiteral("3I0"),
            QStringLiteral("Ua"), QStringLiteral("Ub"), QStringLiteral("Uc"), QStringLiteral("3U0"),
            QStringLiteral("Uni"), QStringLiteral("Ucx")};
}

QString FieldText(QString Text)
{
    for (QChar& c : Text)
        if (c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return Text;
}

QString TimeStamp(const QDateTime& Time)
{
    return Time.toString(QStringLiteral("dd/MM/yyyy,hh:mm:ss.zzz")) + QStringLiteral("000");
}

QStringList ConfigLines(const TConfigInput& In, const QString& EmptyTemplateError)
{
    QString text = In.Template;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.trimmed().isEmpty()) throw Exception(EmptyTemplateError);
    auto put = [&text](const QString& Token, const QString& Value) { text.replace(Token, Value, Qt::CaseInsensitive); };
    put(QStringLiteral("{STATION}"), FieldText(In.Station + QLatin1Char(' ') + In.Feeder));
    put(QStringLiteral("{DEVNAME}"), FieldText(In.DeviceName));
    put(QStringLiteral("{SN}"), FieldText(In.Serial));
    for (const auto& [reg, value] : In.UserNames)
        put(QLatin1Char('{') + reg + QLatin1Char('}'),
            value.isEmpty() ? QString() : QLatin1Char('(') + FieldText(value) + QLatin1Char(')'));
    for (const TChannel& ch : In.Channels) {
        const double k = ChannelK(ch.Name, In);
        put(QLatin1Char('{') + ch.Name + QStringLiteral("_A}"), Number(ch.CF * k / cCalibScale));
        put(QLatin1Char('{') + ch.Name + QStringLiteral("_B}"), Number(k * (cZero - ch.CZ) * ch.CF / cCalibScale));
        put(QLatin1Char('{') + ch.Name + QStringLiteral("_KT}"), QString::number(ChannelKT(ch.Name, In)));
    }
    // A user name the model has no register for names nothing.
    static const QRegularExpression unnamed(QStringLiteral("\\{UseName[^{}]*\\}"), QRegularExpression::CaseInsensitiveOption);
    text.remove(unnamed);
    put(QStringLiteral("{endsamp}"), QString::number(In.EndSamp));
    put(QStringLiteral("{dateTimeStart}"), TimeStamp(In.Start));
    put(QStringLiteral("{dateTimeHome}"), TimeStamp(In.Start.addMSecs(-500)));
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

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
    int end = 8;
    for (const TSampleItem& item : Items) {
        if (item.Analog && item.Size != 2) throw Exception(SizeError);
        if (item.Offset < 0 || item.Size <= 0 || item.Bits > 8 * item.Size) return {};
        end = std::max(end, item.Offset + item.Size);
    }
    if (Sample.size() < end) return {};
    const auto* b = reinterpret_cast<const uchar*>(Sample.constData());
    QStringList fields{QString::number(qFromLittleEndian<quint32>(b)), QString::number(qFromLittleEndian<quint32>(b + 4))};
    for (const TSampleItem& item : Items) {
        if (item.Analog) {
            const qint16 v = qFromLittleEndian<qint16>(b + item.Offset);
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

QByteArray FileBytes(const QStringList& Lines)
{
    QString text;
    for (const QString& line : Lines)
        text += line + QStringLiteral("\r\n");
    return TEncoding::OEM866()->GetBytes(text);
}

} // namespace KV610LNbComtrade
