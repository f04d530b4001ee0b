// The KV24-SQZ package: loading it registers the model's two descriptors over its register map and
// makes the package's status queue, unloading takes them back.

#include "Measurement/uKV24_SQZ_frmMeasurement.h"
#include "uKV24_SQZ_DevInfo.h"
#include "uKV24_SQZ_ModBusMap.h"

namespace {

const TDev61_Registration Registration(KV61_ModBusMapClass<TKV24_SQZ_ModBusMap>(),
                                       KV61Common_DevInfoClass<TKV24_SQZ_DevInfo>());

// The windows of every KV24-SQZ device window take their turns through one queue.
struct TQueueLifetime
{
    TQueueLifetime() { CreateKV24_SQZ_Queue(); }
    ~TQueueLifetime() { DestroyKV24_SQZ_Queue(); }
} QueueLifetime;

} // namespace
