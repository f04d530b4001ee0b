/*
 * Loads the decoding rules for the program language from the model's storage and fills the type
 * code list from them, under this model's decoding options.
 */
#include "uKV61_VS5_frmDevInfo.h"

#include "KV61/KV61Forms/Units/uKV61_TypeCodeDecode.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"

#include "TStrings.h"
#include "uProgSettings.h"

namespace KV61VS5 {

TKV61_VS5_frmDevInfo::TKV61_VS5_frmDevInfo(QObject* AOwner) : TKV61_RK5frmInfo(AOwner) {}

QString TKV61_VS5_frmDevInfo::RulesKey(const QString& Lang)
{
    // The fixed part takes 12 of the 15 characters, which leaves three for the language: "abcde"
    // ends as "Decode\Spec.abc".
    return (QStringLiteral("Decode\\Spec.") + Lang).left(15);
}

void TKV61_VS5_frmDevInfo::DecodeSpecification()
{
    TStringList rules;
    // Without a register map the rules stay empty, and decoding still runs on the code and name.
    if (KV61RK5_ModBusMap) rules.SetText(KV61RK5_ModBusMap->GetStorageStrValue(RulesKey(ProgLanguage.Ident)));
    const QString code = fInfo ? fInfo->Spec() : QStringLiteral("<Error>");
    const QString name = fInfo ? fInfo->DeviceName() : QString();
    DecodeSpecList(rules, lstSpec, code, name);
}

void TKV61_VS5_frmDevInfo::DecodeSpecList(const TStrings& Specs, TValueListEditor* Editor, const QString& SpecValue,
                                          const QString& DevName)
{
    ::DecodeSpecList(Specs, Editor, SpecValue, DevName,
                     TSpecDecodeOptions{.BareLineIsRow = true, .ReplaceEveryName = false, .SkipEmptyLine = true});
}

} // namespace KV61VS5
