#include "uEthernetSettings.h"

#include "Exception.h"
#include "SysUtils.h"
#include "uKV_ModBusMap.h"

namespace {

const QString cSection = QStringLiteral("TEthernetSettings\\");

QString StoredDef(TKV_ModBusMap* Storage, const QString& Key, const QString& Def)
{
    const QString value = Storage->GetStorageStrValue(cSection + Key);
    return value.isEmpty() ? Def : value;
}

} // namespace

std::uint8_t TIPAdress::GetValue(TIPDigit Index) const
{
    if (Index < 0 || Index > 3) throw Exception(QStringLiteral("Error IP value index"));
    return fOctets[std::size_t(Index)];
}

void TIPAdress::SetValue(TIPDigit Index, std::uint8_t Value)
{
    if (Index < 0 || Index > 3) return;
    fOctets[std::size_t(Index)] = Value;
}

std::uint16_t TIPAdress::GetNet() const
{
    return std::uint16_t(fOctets[0] << 8 | fOctets[1]);
}

void TIPAdress::SetNet(std::uint16_t Value)
{
    fOctets[0] = std::uint8_t(Value >> 8);
    fOctets[1] = std::uint8_t(Value);
}

std::uint16_t TIPAdress::GetHost() const
{
    return std::uint16_t(fOctets[2] << 8 | fOctets[3]);
}

void TIPAdress::SetHost(std::uint16_t Value)
{
    fOctets[2] = std::uint8_t(Value >> 8);
    fOctets[3] = std::uint8_t(Value);
}

QByteArray TIPAdress::GetValueByteAr() const
{
    return QByteArray(reinterpret_cast<const char*>(fOctets.data()), 4);
}

void TIPAdress::SetValueByteAr(const QByteArray& Value)
{
    if (Value.size() != 4) return;
    for (int i = 0; i < 4; ++i)
        fOctets[std::size_t(i)] = std::uint8_t(Value[i]);
}

QList<std::uint16_t> TIPAdress::GetValueWordAr() const
{
    return {GetNet(), GetHost()};
}

void TIPAdress::SetValueWordAr(const QList<std::uint16_t>& Value)
{
    if (Value.size() != 2) return;
    SetNet(Value[0]);
    SetHost(Value[1]);
}

QString TIPAdress::GetValueStr() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(fOctets[0]).arg(fOctets[1]).arg(fOctets[2]).arg(fOctets[3]);
}

QString TIPAdress::GetFormatedStr() const
{
    QStringList parts;
    for (std::uint8_t octet : fOctets)
        parts << QStringLiteral("%1").arg(octet, 3, 10, QLatin1Char('0'));
    return parts.join(u'.');
}

void TIPAdress::SetValueStr(const QString& Text)
{
    QString rest = Text;
    TIPDigit index = 0;
    qsizetype dot = rest.indexOf(u'.');
    while (dot >= 0) {
        SetValue(index, std::uint8_t(StrToInt(rest.left(dot))));
        rest = rest.mid(dot + 1);
        ++index;
        dot = rest.indexOf(u'.');
    }
    if (!rest.isEmpty()) SetValue(index, std::uint8_t(StrToInt(rest)));
}

void TIPAdress::ResetValue()
{
    fOctets.fill(0);
}

TEthernetSettings::TEthernetSettings(QObject* AOwner) : TComponent(AOwner)
{
}

void TEthernetSettings::ResetValue()
{
    IPAdress.ResetValue();
    SubNet.ResetValue();
    Gateway.ResetValue();
    IEDName = cDefaultIEDName;
}

void TEthernetSettings::SaveValues(TKV_ModBusMap* Storage) const
{
    if (!Storage) return;
    Storage->SetStorageStrValue(cSection + QStringLiteral("IEDName"), IEDName);
    Storage->SetStorageStrValue(cSection + QStringLiteral("IPAdress"), IPAdress.GetValueStr());
    Storage->SetStorageStrValue(cSection + QStringLiteral("SubNet"), SubNet.GetValueStr());
    Storage->SetStorageStrValue(cSection + QStringLiteral("Gateway"), Gateway.GetValueStr());
}

void TEthernetSettings::RestorValues(TKV_ModBusMap* Storage)
{
    if (!Storage) return;
    IEDName = StoredDef(Storage, QStringLiteral("IEDName"), cDefaultIEDName);
    IPAdress.SetValueStr(StoredDef(Storage, QStringLiteral("IPAdress"), QStringLiteral("192.168.0.254")));
    SubNet.SetValueStr(StoredDef(Storage, QStringLiteral("SubNet"), QStringLiteral("255.255.255.000")));
    Gateway.SetValueStr(StoredDef(Storage, QStringLiteral("Gateway"), QStringLiteral("192.168.0.001")));
}
