/*
 * Sets both expected counts to -1 when a reply fails, then hands the failure to the base reader.
 */
#include "uKV61_OscilRead.h"

TKV61_OscilRead::TKV61_OscilRead(QObject* AOwner) : TOscilRead(AOwner)
{
    setObjectName(QStringLiteral("KV61_OscilRead"));
}

void TKV61_OscilRead::Failed(TServerReply ServerReply)
{
    fOscilCount = -1;
    fPointsInDataFile = -1;
    TOscilRead::Failed(ServerReply);
}
