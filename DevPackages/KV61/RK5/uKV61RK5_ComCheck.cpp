#include "uKV61RK5_ComCheck.h"

#include "uBasicLibRK5.h"

TdmComCheckRK5::TdmComCheckRK5(QObject* AOwner) : TdmComCheck(AOwner) {}

QString TdmComCheckRK5::MissingRegText(const QString& Name) const
{
    const bool version = Name == QLatin1String("COM_Ver");
    return TBasicLibRK5::LangText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"),
                                  version ? QStringLiteral("eRegComNotF") : QStringLiteral("eRegComSNotF"));
}
