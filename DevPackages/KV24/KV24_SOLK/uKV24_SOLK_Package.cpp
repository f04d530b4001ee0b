// The KV24-SOLK package: loading it registers the model's two descriptors over its register map and
// makes the package's status queue, unloading takes them back.

#include "Measurement/uKV24_SOLK_frmMeasurement.h"
#include "uKV24_SOLK_DevInfo.h"
#include "uKV24_SOLK_ModBusMap.h"

namespace {

const TDev61_Registration Registration(KV61_ModBusMapClass<TKV24_SOLK_ModBusMap>(),
                                       KV61Common_DevInfoClass<TKV24_SOLK_DevInfo>());

// The windows of every KV24-SOLK device window take their turns through one queue.
struct TQueueLifetime
{
    TQueueLifetime() { CreateKV24_SOLK_Queue(); }
    ~TQueueLifetime() { DestroyKV24_SOLK_Queue(); }
} QueueLifetime;

} // namespace
