// The KV610-Y5 package: loading it opens the model's register map under the library ID being loaded and
// registers the descriptors for real and emulated devices; unloading removes both, then frees them and
// the map. The pattern's units are the family's shared library; the package's map and descriptors are
// its own, so it loads beside the other KV610 packages.

#include "KV610/Pattern/uKV610Pattern_Model.h"
#include "KV610/Pattern/uKV610Y5_Info.h"

#include <memory>

namespace {

struct TKV610Y5Package
{
    TKV610Y5Package()
    {
        try {
            Map = std::make_unique<TKV610Y5_ModBusMap>(KV610Pattern::ModelY5());
            Registration = std::make_unique<TDevInfoRegistration>(std::make_unique<TKV610Y5_DevInfo>(Map.get(), false),
                                                                  std::make_unique<TKV610Y5_DevInfo>(Map.get(), true));
        } catch (...) {
            // A package that cannot register stays silent; the program lists it as not loaded.
            Registration.reset();
        }
    }
    ~TKV610Y5Package()
    {
        // The registration removes and frees both descriptors before the map goes.
        Registration.reset();
        Map.reset();
    }

    std::unique_ptr<TKV610Y5_ModBusMap> Map;
    std::unique_ptr<TDevInfoRegistration> Registration;
};

const TKV610Y5Package gKV610Y5Package;

} // namespace
