// The KV24-SOLK package: loading it registers the model's two descriptors over its register map,
// unloading takes them back.

#include "uKV24_SOLK_DevInfo.h"
#include "uKV24_SOLK_ModBusMap.h"

namespace {

const TDev61_Registration Registration(KV61_ModBusMapClass<TKV24_SOLK_ModBusMap>(),
                                       KV61Common_DevInfoClass<TKV24_SOLK_DevInfo>());

} // namespace
