// The KV61-E58 package: loading it registers the model's two descriptors over its register map, unloading
// takes them back.

#include "uKV61_E58_DevInfo.h"

namespace {

const TDev61_Registration Registration(KV61_E5X_ModBusMapClass<TKV61_E58_ModBusMap>(),
                                       KV61Common_DevInfoClass<TKV61_E58_DevInfo>());

} // namespace

// What the package registered, for the package's own units; nullptr when the registration failed.
TKV61Common_DevInfo* const KV61_E58_DevInfo = Registration.Rec().DevInfo;
TKV61Common_DevInfo* const KV61_E58_DevInfo_Emul = Registration.Rec().DevInfo_Emul;
TKV61_ModBusMap* const KV61_E58_ModBusMap = Registration.Rec().ModBusMap.get();
