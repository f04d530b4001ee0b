/*
 * Fits the common device object to this model. The constructor adds two registers to the
 * autofill's name list, while the status text, the passwords and the serial number come from
 * helpers shared by the KV61 and KV24 code.
 */
#include "uKV24_SOLK_Info.h"

#include "KV61/KV61Forms/Units/uKV61_DevStatus.h"
#include "TMBReg.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKV24_Common.h"

TKV24_SOLK_Info::TKV24_SOLK_Info(QObject* AOwner) : TKV61Common_Info(AOwner)
{
    // The window's caption names the station and the feeder.
    DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_Station"));
    DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_Fider"));
}

QString TKV24_SOLK_Info::DevStatus(bool& Halth)
{
    return KV61::DecodeDevStatus(FindReg(QStringLiteral("Dev_Status")), GetTypeInfo(), Halth);
}

void TKV24_SOLK_Info::CreateKVPassword()
{
    KV24::CreatePasswords(*this);
}

QString TKV24_SOLK_Info::SerialByReg(const TMBReg* Reg) const
{
    if (!Reg) return QStringLiteral("0000000");
    return KV24::SerialText(Reg->DataAr(), 0);
}
