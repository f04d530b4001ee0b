/*
 * Turns this model's oscillogram headers and records into COMTRADE text. The reader class sets the
 * header and record lengths that the transport works with. ConvertOscilDataToList hands the
 * samples to the shared routines with the VS5 layout, while SaveComTradeCfg decodes the header
 * field by field and fills a template picked by language. The field offsets come from the packed
 * header struct, so its layout must stay equal to the relay's.
 */
#include "uKV61VS5_OscilRead.h"

#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"

#include "Exception.h"
#include "KV61/KV61Forms/Osc/uKV61_Comtrade.h"
#include "TStrings.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uProgSettings.h"

#include <cstddef>

namespace KV61VS5 {

namespace {

// High byte first: 01 2C gives 300. The casts stop bytes from 0x80 up from being sign-extended.
// The caller makes sure that Pos + 1 is inside the header.
int VS5OscHeaderWord(const TBytes& B, std::size_t Pos)
{
    return std::uint8_t(B[qsizetype(Pos)]) << 8 | std::uint8_t(B[qsizetype(Pos + 1)]);
}

int VS5OscHeaderByte(const TBytes& B, std::size_t Pos)
{
    return std::uint8_t(B[qsizetype(Pos)]);
}

// Prefers the library's language over the program's, and "Ru" when that is empty, so the template
// key always has a language suffix.
QString VS5OscLangCode()
{
    const QString lang = KVLib ? KVLib->LangIdent() : ProgLanguage.Ident;
    return lang.isEmpty() ? QStringLiteral("Ru") : lang;
}

} // namespace

TOscilVS5_CustomFunction::TOscilVS5_CustomFunction(QObject* AOwner) : TOscilRK5_CustomFunction(AOwner)
{
    setObjectName(QStringLiteral("OscilVS5_CustomFunction"));
    // Set after the RK5 constructor has run, so these lengths are the ones that stay.
    OscilInfoLength = cInfoLength;
    OscilDataLength = cDataLength;
}

TfrmKV61_VS5_Oscil_Base::TfrmKV61_VS5_Oscil_Base(QObject* AOwner) : TfrmKV61_RK5_Oscil_Base(AOwner)
{
    setObjectName(QStringLiteral("frmKV61_VS5_Oscil_Base"));
}

TKV61_CustomFunction* TfrmKV61_VS5_Oscil_Base::CreateReader()
{
    return new TOscilVS5_CustomFunction(this);
}

TfrmKV61_VS5_OscilRead::TfrmKV61_VS5_OscilRead(QObject* AOwner) : TfrmKV61_VS5_Oscil_Base(AOwner)
{
    setObjectName(QStringLiteral("frmOscilVS5"));
}

bool TfrmKV61_VS5_OscilRead::ConvertOscilDataToList(const TBytes& Header, const TBytes& Data, int Size,
                                                    TStrings* List)
{
    QString text;
    // A negative Size is taken as 0, and one beyond the data takes all of it. On false the list
    // keeps its former content.
    if (!KV61Comtrade::SampleLines(Header, Data.left(std::max(0, Size)), KV61Comtrade::VS5Layout(), text))
        return false;
    List->SetText(text);
    return true;
}

QString TfrmKV61_VS5_OscilRead::TemplateKey(const QString& Lang)
{
    // The fixed part has 24 characters, which leaves three for the language: "Ru" fits whole, a
    // longer code is cut to its first three letters.
    return (QStringLiteral("frmOscil\\ComTradeMask12_") + Lang).left(cMaxTemplateKey);
}

QString TfrmKV61_VS5_OscilRead::ComTradeCfgText(int OscilNumber)
{
    TKV61RK5_Info* info = InfoRK5();
    TKV61RK5_ModBusMap* map = info ? info->ModBusMap() : nullptr;
    const TBytes h = HeaderOf(OscilNumber);
    // The exact size check keeps each offset read below within the header.
    if (!info || !map || h.size() != int(sizeof(TKV61_VS5_OscilInfoRec)))
        throw Exception(QStringLiteral("No header of oscillogram %1").arg(OscilNumber));
    using R = TKV61_VS5_OscilInfoRec;
    KV61Comtrade::TCfgValues v;
    v.Station = info->SubStation();
    v.Fider = info->Fider();
    v.Name = info->DeviceName();
    v.Serial = info->Serial();
    v.Caption = map->Lang ? map->Lang->LangReadStr(PageForm(), QStringLiteral("strCOMTRADE"),
                                                   QStringLiteral("strCaptComTrade"))
                          : QString();
    v.Source = QString::number(VS5OscHeaderWord(h, offsetof(R, Source)));
    // Ratios travel as hundredths: a word of 6000 is a ratio of 60.
    v.Ktt_vn = VS5OscHeaderWord(h, offsetof(R, Ktt_vn)) * 0.01;
    v.Ktt_nn = VS5OscHeaderWord(h, offsetof(R, Ktt_nn)) * 0.01;
    v.Ktt = v.Ktt_vn;
    const int ktt0 = VS5OscHeaderWord(h, offsetof(R, Ktt0));
    // One header word serves two channels at different scales: 500 gives 0.5 for the measured 3I0
    // and 5 for the calculated one.
    v.Ktt0_m = ktt0 * 0.001;
    v.Ktt0_c = ktt0 * 0.01;
    // The header's voltage ratio serves the zero-sequence line too.
    v.Ktn = v.Ktn0 = VS5OscHeaderWord(h, offsetof(R, Ktn)) * 0.01;
    v.Records = VS5OscHeaderWord(h, offsetof(R, Records));
    v.TBeforeMs = VS5OscHeaderWord(h, offsetof(R, TBefore));
    // The year byte counts from 2000, so 24 is 2024. The milliseconds are added to the finished
    // time, so a word of 1000 or more carries into the seconds instead of making the time invalid.
    v.Start = QDateTime(QDate(2000 + VS5OscHeaderByte(h, offsetof(R, Year)), VS5OscHeaderByte(h, offsetof(R, Month)),
                              VS5OscHeaderByte(h, offsetof(R, Day))),
                        QTime(VS5OscHeaderByte(h, offsetof(R, Hour)), VS5OscHeaderByte(h, offsetof(R, Minute)),
                              VS5OscHeaderByte(h, offsetof(R, Second))))
                  .addMSecs(VS5OscHeaderWord(h, offsetof(R, MilliSec)));
    return KV61Comtrade::FillCfgTemplate(map->GetStorageStrValue(TemplateKey(VS5OscLangCode())), v);
}

void TfrmKV61_VS5_OscilRead::SaveComTradeCfg(const QString& FileName, int, int OscilNumber)
{
    // The text is complete before the file is touched, because the argument is evaluated first.
    WriteCfgText(FileName, ComTradeCfgText(OscilNumber));
}

} // namespace KV61VS5
