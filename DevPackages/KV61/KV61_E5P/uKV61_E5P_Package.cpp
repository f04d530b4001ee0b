// The KV61-E5P package: loading it registers the model's two descriptors over its register map, unloading
// takes them back.

#include "uKV61_E5P_DevInfo.h"

namespace {

const TDev61_Registration Registration(KV61_E5X_ModBusMapClass<TKV61_E5P_ModBusMap>(),
                                       KV61Common_DevInfoClass<TKV61_E5P_DevInfo>());

} // namespace

// What the package registered, for the package's own units; nullptr when the registration failed.
TKV61Common_DevInfo* const KV61_E5P_DevInfo = Registration.Rec().DevInfo;
TKV61Common_DevInfo* const KV61_E5P_DevInfo_Emul = Registration.Rec().DevInfo_Emul;
TKV61_ModBusMap* const KV61_E5P_ModBusMap = Registration.Rec().ModBusMap.get();
