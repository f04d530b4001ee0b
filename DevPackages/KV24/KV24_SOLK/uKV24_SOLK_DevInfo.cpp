/*
 * Tells the common descriptor which device object class and which window class belong to this
 * model.
 */
#include "uKV24_SOLK_DevInfo.h"

#include "uKV24_SOLK_Info.h"
#include "ufrmKV24_SOLK.h"

TKV24_SOLK_DevInfo::TKV24_SOLK_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
{
    cKV61Common_Info = KV61Common_InfoClass<TKV24_SOLK_Info>();
    cKV61_DevMain = KV61_DevMainClass<TfrmKV24_SOLK>();
}
