#include "uKV61_OscilRead.h"

TKV61_OscilRead::TKV61_OscilRead(QObject* AOwner) : TOscilRead(AOwner)
{
    setObjectName(QStringLiteral("KV61_OscilRead"));
}
