#include "uKV61Y7_ModBusMap.h"

#include "Exception.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uLanguage.h"

#include <cmath>

TKV61Y7_ModBusMap* KV61Y7_ModBusMap = nullptr;

TKV61Y7_ModBusMap::TKV61Y7_ModBusMap(QObject* AOwner) : TKV610_ModBusMap(AOwner), Lang(new TLang(this))
{
    Lang->SetDBConnection(DBCon);
    Init_KV610(QStringLiteral("KV61-Y7"), 0);
    ti->OnNoneType = &TKV61Y7_ModBusMap::tiNoneType;
}

TKV61Y7_ModBusMap::~TKV61Y7_ModBusMap()
{
    ti->OnNoneType = nullptr;
}

TRegValue TKV61Y7_ModBusMap::tiNoneType(const QString& RegName, const TBytes& Data)
{
    if (RegName != u"SET_PSWD") return {};
    TRegValue v;
    v.Int = 0;
    const int n = int(Data.size());
    // Each digit weighs by its place; the sum stays within 32 bits for the relay's register of four bytes,
    // and a longer or wilder reply stops adding before it would overflow.
    std::int64_t sum = 0;
    for (int i = 0; i < n; ++i) {
        const double term = std::round(double(std::uint8_t(Data[i])) * std::pow(10.0, n - 1 - i));
        if (term > 2147483647.0 || double(sum) + term > 2147483647.0) break;
        sum += std::int64_t(term);
    }
    v.Int = std::int32_t(sum);
    v.R = double(sum);
    v.Srt = QString::number(v.Int);
    return v;
}

QString TKV61Y7_ModBusMap::LangText(const QString& Form, const QString& Element, const QString& Name) const
{
    return Lang ? Lang->LangReadStr(Form, Element, Name) : QStringLiteral("Error");
}

void KV61Y7FillEachReg(TDBMBRegsAutoFill* Fill)
{
    const QStringList names = Fill->RegNameList()->ToStringList();
    for (const QString& name : names) {
        if (name.trimmed().isEmpty()) continue;
        Fill->RegNameList()->Clear();
        Fill->RegNameList()->Add(name);
        try {
            Fill->FillRegs();
        } catch (const Exception&) {
        }
    }
    Fill->RegNameList()->Clear();
    for (const QString& name : names)
        Fill->RegNameList()->Add(name);
}
