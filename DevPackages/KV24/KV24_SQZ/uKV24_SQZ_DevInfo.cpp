/*
 * Enters this device's info class and main form class in the base class's fields once the base
 * constructor has run.
 */
#include "uKV24_SQZ_DevInfo.h"

#include "uKV24_SQZ_Info.h"
#include "ufrmKV24_SQZ.h"

TKV24_SQZ_DevInfo::TKV24_SQZ_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
{
    cKV61Common_Info = KV61Common_InfoClass<TKV24_SQZ_Info>();
    cKV61_DevMain = KV61_DevMainClass<TfrmKV24_SQZ>();
}
