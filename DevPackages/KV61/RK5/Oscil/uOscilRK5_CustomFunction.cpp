#include "uOscilRK5_CustomFunction.h"

TOscilRK5_CustomFunction::TOscilRK5_CustomFunction(QObject* AOwner) : TKV61_CustomFunction(AOwner)
{
    setObjectName(QStringLiteral("OscilRK5_CustomFunction"));
    MBFuncValue = cFunction;
    OscilInfoLength = cInfoLength;
    OscilDataLength = cDataLength;
    // A data reply: address, function, records sent, oscillogram, the record's index from 0, the record.
    ShiftRecNumber = 1;
    OscilDataStart = 6;
}
