#include "ufrmKV61_OscilRead.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"

TfrmKV61_OscilRead::TfrmKV61_OscilRead(QObject* AOwner) : TfrmOscilRead(AOwner)
{
    setObjectName(QStringLiteral("frmKV61_OscilRead"));
}
