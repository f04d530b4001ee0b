// The KV61-JR package: loading it opens the model's register map under the library ID being loaded and
// registers the descriptors for real and emulated devices; unloading removes both, then frees them and
// the map.

#include "KV610/Pattern/uKV61JR_DevInfo.h"
#include "KV610/Pattern/uKV61JR_ModBusMap.h"
#include "KV610/Pattern/uKV610Pattern_Model.h"

#include <memory>

namespace {

struct TKV61JRPackage
{
    TKV61JRPackage()
    {
        try {
            Map = std::make_unique<TKV61JR_ModBusMap>(KV610Pattern::ModelJR());
            Registration = std::make_unique<TDevInfoRegistration>(std::make_unique<TKV61JR_DevInfo>(Map.get(), false),
                                                                  std::make_unique<TKV61JR_DevInfo>(Map.get(), true));
        } catch (...) {
            // A package that cannot register stays silent; the program lists it as not loaded.
            Registration.reset();
        }
    }
    ~TKV61JRPackage()
    {
        // The registration removes and frees both descriptors before the map goes.
        Registration.reset();
        Map.reset();
    }

    std::unique_ptr<TKV61JR_ModBusMap> Map;
    std::unique_ptr<TDevInfoRegistration> Registration;
};

const TKV61JRPackage gKV61JRPackage;

} // namespace
