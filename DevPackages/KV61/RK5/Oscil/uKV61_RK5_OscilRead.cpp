/*
 * Decodes the raw oscillogram header and leaves the formatting of samples and configuration to
 * KV61Comtrade. One bit of the header's Mode byte selects both the sample layout and the
 * configuration template, so the two outputs agree on nine or twelve channels. The configuration
 * also draws on the device object, its register map and the voltage ratio register, which the base
 * page reads before a save.
 */
#include "uKV61_RK5_OscilRead.h"

#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"

#include "Exception.h"
#include "KV61/KV61Forms/Osc/uKV61_Comtrade.h"
#include "TEncoding.h"
#include "TStrings.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uProgSettings.h"

#include <QFileInfo>
#include <QSaveFile>

namespace uKV61_RK5_OscilRead_impl {

// The result is unsigned, 0 to 65535: bytes 0x01 0x2C give 300. The caller must make sure that Pos
// + 1 lies inside B.
int HeaderWord(const TBytes& B, int Pos)
{
    return std::uint8_t(B[Pos]) << 8 | std::uint8_t(B[Pos + 1]);
}

// A header too short to reach Mode, its last byte at offset 21, counts as nine channels.
bool TwelveChannels(const TBytes& Header)
{
    return Header.size() > int(offsetof(TKV61_RK5_OscilInfoRec, Mode)) &&
           (std::uint8_t(Header[offsetof(TKV61_RK5_OscilInfoRec, Mode)]) & 0x04) != 0;
}

QString LangCode()
{
    // The fallback to "Ru" keeps the template key complete when neither source names a language.
    const QString lang = KVLib ? KVLib->LangIdent() : ProgLanguage.Ident;
    return lang.isEmpty() ? QStringLiteral("Ru") : lang;
}

} // namespace uKV61_RK5_OscilRead_impl

using namespace uKV61_RK5_OscilRead_impl;

TfrmKV61_RK5_OscilRead::TfrmKV61_RK5_OscilRead(QObject* AOwner) : TfrmKV61_RK5_Oscil_Base(AOwner)
{
    setObjectName(QStringLiteral("frmOscilRK5"));
}

bool TfrmKV61_RK5_OscilRead::ConvertOscilDataToList(const TBytes& Header, const TBytes& Data, int Size,
                                                    TStrings* List)
{
    QString text;
    const TBytes stream = Data.left(std::max(0, Size));
    // List is written only after the whole stream has converted, so a failure leaves its old lines
    // in place.
    if (!KV61Comtrade::SampleLines(Header, stream, KV61Comtrade::RK5Layout(TwelveChannels(Header)), text))
        return false;
    List->SetText(text);
    return true;
}

QString TfrmKV61_RK5_OscilRead::ComTradeCfgText(int OscilNumber)
{
    TKV61RK5_Info* info = InfoRK5();
    TKV61RK5_ModBusMap* map = info ? info->ModBusMap() : nullptr;
    const TBytes h = HeaderOf(OscilNumber);
    // The exact length check is what makes every fixed offset read below valid.
    if (!info || !map || h.size() != int(sizeof(TKV61_RK5_OscilInfoRec)))
        throw Exception(QStringLiteral("No header of oscillogram %1").arg(OscilNumber));
    using R = TKV61_RK5_OscilInfoRec;
    // A twelve-channel header with language "Ru" gives the key "frmOscil\ComTradeMask12_Ru".
    const QString key =
        QStringLiteral("frmOscil\\ComTradeMask%1_%2").arg(TwelveChannels(h) ? 12 : 9).arg(LangCode());
    const QString spec = info->Spec();
    // The seventh character of the type code selects the 3I0 scaling; a short code or a non-digit
    // gives 0, which is handled like 1 and 2.
    const int s = spec.size() >= 7 && spec[6].isDigit() ? spec[6].digitValue() : 0;
    KV61Comtrade::TCfgValues v;
    v.Station = info->SubStation();
    v.Fider = info->Fider();
    v.Name = info->DeviceName();
    v.Serial = info->Serial();
    v.Caption = map->Lang
                    ? map->Lang->LangReadStr(QStringLiteral("TfrmKV61_RK5_OscilRead"),
                                             QStringLiteral("strCOMTRADE"), QStringLiteral("strCaptComTrade"))
                    : QString();
    v.Source = QString::number(HeaderWord(h, offsetof(R, Source)));
    const int ktt = HeaderWord(h, offsetof(R, Ktt));
    v.Ktt = ktt * 0.01;
    v.Ktn = HeaderWord(h, offsetof(R, Ktn)) * 0.01;
    // Unlike the other ratios, this one comes from the register as last read, not from the header.
    v.Ktn0 = KtnValue() * 0.01;
    // A raw Ktt0 of 1500 becomes 1.5 for digits 0 to 2 and 15 for digit 5; other digits give 0.
    v.Ktt0_m = HeaderWord(h, offsetof(R, Ktt0)) * (s <= 2 ? 0.001 : (s == 5 ? 0.01 : 0.0));
    v.Ktt0_c = ktt * (s <= 2 || s == 5 ? 0.01 : 0.0);
    v.Records = HeaderWord(h, offsetof(R, Records));
    v.TBeforeMs = HeaderWord(h, offsetof(R, TBefore));
    v.Start = QDateTime(QDate(2000 + std::uint8_t(h[offsetof(R, Year)]), std::uint8_t(h[offsetof(R, Month)]),
                              std::uint8_t(h[offsetof(R, Day)])),
                        QTime(std::uint8_t(h[offsetof(R, Hour)]), std::uint8_t(h[offsetof(R, Minute)]),
                              std::uint8_t(h[offsetof(R, Second)]))
                            .addMSecs(HeaderWord(h, offsetof(R, MilliSec))));
    return KV61Comtrade::FillCfgTemplate(map->GetStorageStrValue(key), v);
}

void TfrmKV61_RK5_OscilRead::SaveComTradeCfg(const QString& FileName, int, int OscilNumber)
{
    // The text is complete before WriteCfgText opens the file, so an exception while building it
    // leaves an existing ".cfg" untouched.
    WriteCfgText(FileName, ComTradeCfgText(OscilNumber));
}
