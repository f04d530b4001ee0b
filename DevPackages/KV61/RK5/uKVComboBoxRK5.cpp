#include "uKVComboBoxRK5.h"

#include "Format.h"
#include "uKV61RK5_ModBusMap.h"
#include "uLanguage.h"

namespace {

// The model's text of an exception; "Error" while the map or its row is missing.
QString ExceptionText(const char* Name)
{
    if (!KV61RK5_ModBusMap || !KV61RK5_ModBusMap->Lang) return QStringLiteral("Error");
    return KV61RK5_ModBusMap->Lang->LangReadStr(QStringLiteral("Except_msg"), QStringLiteral("exmsg"),
                                                QString::fromLatin1(Name));
}

} // namespace

TKVComboBoxRK5::TKVComboBoxRK5(QObject* AOwner) : TKVRegComboBox(AOwner, TOptions{0, false}) {}

QString TKVComboBoxRK5::MaxBitNumberError() const
{
    return Format(ExceptionText("eMaxBitNumberErr"), {31});
}

QString TKVComboBoxRK5::BitNumberRangeError(int Top) const
{
    return Format(ExceptionText("eBitNumberMustBeIn"), {Top});
}
