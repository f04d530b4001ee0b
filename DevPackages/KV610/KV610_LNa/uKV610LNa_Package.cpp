// The KV610-LNa package: loading it opens the model's register map under the library ID being loaded and
// registers the descriptors for real and emulated devices; unloading removes both, then frees them and
// the map.

#include "KV610/Pattern/uKV610LNa_Info.h"
#include "KV610/Pattern/uKV610Pattern_Model.h"

#include <memory>

namespace {

struct TKV610LNaPackage
{
    TKV610LNaPackage()
    {
        try {
            Map = std::make_unique<TKV610LNa_ModBusMap>(KV610Pattern::ModelLNa());
            Registration = std::make_unique<TDevInfoRegistration>(std::make_unique<TKV610LNa_DevInfo>(Map.get(), false),
                                                                  std::make_unique<TKV610LNa_DevInfo>(Map.get(), true));
        } catch (...) {
            // A package that cannot register stays silent; the program lists it as not loaded.
            Registration.reset();
        }
    }
    ~TKV610LNaPackage()
    {
        // The registration removes and frees both descriptors before the map goes.
        Registration.reset();
        Map.reset();
    }

    std::unique_ptr<TKV610LNa_ModBusMap> Map;
    std::unique_ptr<TDevInfoRegistration> Registration;
};

const TKV610LNaPackage gKV610LNaPackage;

} // namespace
