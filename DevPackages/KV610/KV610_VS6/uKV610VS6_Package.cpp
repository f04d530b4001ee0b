// The KV610-VS6 package: loading it opens the model's register map under the library ID being loaded and
// registers the descriptors for real and emulated devices; unloading removes both, then frees them and
// the map.

#include "KV610/Pattern/uKV610Pattern_Model.h"
#include "KV610/Pattern/uKV610VS6_DevInfo.h"
#include "KV610/Pattern/uKV610VS6_ModBusMap.h"

#include <memory>

namespace {

struct TKV610VS6Package
{
    TKV610VS6Package()
    {
        try {
            Map = std::make_unique<TKV610VS6_ModBusMap>(KV610Pattern::ModelVS6());
            Registration = std::make_unique<TDevInfoRegistration>(std::make_unique<TKV610VS6_DevInfo>(Map.get(), false),
                                                                  std::make_unique<TKV610VS6_DevInfo>(Map.get(), true));
        } catch (...) {
            // A package that cannot register stays silent; the program lists it as not loaded.
            Registration.reset();
        }
    }
    ~TKV610VS6Package()
    {
        // The registration removes and frees both descriptors before the map goes.
        Registration.reset();
        Map.reset();
    }

    std::unique_ptr<TKV610VS6_ModBusMap> Map;
    std::unique_ptr<TDevInfoRegistration> Registration;
};

const TKV610VS6Package gKV610VS6Package;

} // namespace
