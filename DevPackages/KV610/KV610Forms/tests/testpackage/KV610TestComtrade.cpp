/*
 * Turns oscillogram points into the text of a COMTRADE pair, with CfgLines describing the channels
 * and DatLines giving one line per sample. Both rely on the same channel counts and sample rate,
 * and WriteLines stores either result.
 */
#include "KV610TestComtrade.h"

#include <QFile>
#include <QSaveFile>

namespace KV610TestComtrade {

namespace {

// COMTRADE fields are comma-separated: a comma in a name would shift every field behind it.
QString Field(QString Text)
{
    return Text.replace(u',', u' ').trimmed();
}

// Words are big-endian and signed: FF FE gives -2. The caller must have checked the size.
int Word(const TBytes& Point, int Index)
{
    const auto hi = std::uint8_t(Point[Index * 2]);
    const auto lo = std::uint8_t(Point[Index * 2 + 1]);
    return std::int16_t(std::uint16_t(hi << 8 | lo));
}

QString Stamp(const QDateTime& When)
{
    // Zeros extend the milliseconds to six fractional digits.
    return When.toString(QStringLiteral("dd/MM/yyyy,HH:mm:ss.zzz")) + QStringLiteral("000");
}

} // namespace

QStringList CfgLines(const QString& Station, const QString& Device, int Points, const QDateTime& Start)
{
    QStringList lines{Field(Station) + u',' + Field(Device) + QStringLiteral(",1999"),
                      QStringLiteral("%1,%2A,%3D").arg(cAnalog + cDigital).arg(cAnalog).arg(cDigital)};
    for (int i = 1; i <= cAnalog; ++i)
        lines << QStringLiteral("%1,Ch%1,,,A,1,0,0,-32768,32767,1,1,S").arg(i);
    // Digital numbering restarts at 1, while the Ch names continue after the analog ones.
    for (int i = 1; i <= cDigital; ++i)
        lines << QStringLiteral("%1,Ch%2,,,0").arg(i).arg(cAnalog + i);
    lines << QStringLiteral("50") << QStringLiteral("1") << QStringLiteral("%1,%2").arg(cSampleRate).arg(Points)
          << Stamp(Start) << Stamp(Start) << QStringLiteral("ASCII") << QStringLiteral("1");
    return lines;
}

QStringList DatLines(const QList<TBytes>& Points)
{
    QStringList lines;
    int n = 0;
    for (const TBytes& point : Points) {
        // Short points are dropped without advancing n, so sample numbers and times stay free of
        // gaps.
        if (point.size() < (cAnalog + cDigital) * 2) continue;
        QStringList fields{QString::number(n + 1), QString::number(qRound64(n * 1e6 / cSampleRate))};
        for (int i = 0; i < cAnalog; ++i)
            fields << QString::number(Word(point, i));
        for (int i = 0; i < cDigital; ++i)
            fields << QString::number(Word(point, cAnalog + i) != 0 ? 1 : 0);
        lines << fields.join(u',');
        ++n;
    }
    return lines;
}

bool WriteLines(const QString& Path, const QStringList& Lines)
{
    // QSaveFile replaces the target only on commit, so a failed write returns false and leaves an
    // existing file as it was.
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray text;
    for (const QString& line : Lines)
        text += line.toUtf8() + "\r\n";
    file.write(text);
    return file.commit();
}

} // namespace KV610TestComtrade
