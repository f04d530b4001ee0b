#include "uKVEditRK5.h"

#include "MBRegTypes.h"
#include "TMBReg.h"
#include "uKV61_LibRK5.h"

TKVEditRK5::TKVEditRK5(QObject* AOwner) : TKVEdit(AOwner) {}

TBytes TKVEditRK5::RegBytes(const TMBReg& Reg)
{
    const bool display = Reg.Name() == QLatin1String("INFO_Station") || Reg.Name() == QLatin1String("INFO_Fider");
    if (!display || Reg.RegType() != rtStr) return TKVEdit::RegBytes(Reg);
    // Without the display table the name would reach the relay in the wrong code: better not at all.
    if (!KV61_LibRK5) return {};
    const int size = Reg.CountInByte();
    QString text = Text();
    if (text.size() > size) {
        text.truncate(size);
        SetText(text);
    }
    // The display codes of the text, blanks (0x20) after it up to the register's size.
    return KV61_LibRK5->IncodeArray(text, size);
}
