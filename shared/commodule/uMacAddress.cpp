/*
 * Presets the byte edit to colon-separated hexadecimal that users cannot type into.
 */
#include "uMacAddress.h"

TMacAddress::TMacAddress(QObject* AOwner) : TIntStrEdit(AOwner)
{
    SetDelim(u':');
    SetAsHex(true);
    SetReadOnly(true);
}
