// The KV610-GYD package: loading it opens the model's register map under the library ID being loaded and
// registers three descriptors: the relay's, the test variant's (both for real devices) and the one for
// emulation; unloading removes all three, then frees them and the map.

#include "KV610/Pattern/uKV610GYD_DevInfo.h"
#include "KV610/Pattern/uKV610GYD_ModBusMap.h"
#include "KV610/Pattern/uKV610Pattern_Model.h"

#include <memory>
#include <vector>

namespace {

struct TKV610GYDPackage
{
    TKV610GYDPackage()
    {
        try {
            Map = std::make_unique<TKV610GYD_ModBusMap>(KV610Pattern::ModelGYD());
            std::vector<std::unique_ptr<TKVDevInfo>> test;
            test.push_back(std::make_unique<TKV610GYD_DevInfo>(Map.get(), false, true));
            Registration = std::make_unique<TDevInfoRegistration>(std::make_unique<TKV610GYD_DevInfo>(Map.get(), false),
                                                                  std::move(test),
                                                                  std::make_unique<TKV610GYD_DevInfo>(Map.get(), true));
        } catch (...) {
            // A package that cannot register stays silent; the program lists it as not loaded.
            Registration.reset();
        }
    }
    ~TKV610GYDPackage()
    {
        // The registration removes and frees the descriptors before the map goes.
        Registration.reset();
        Map.reset();
    }

    std::unique_ptr<TKV610GYD_ModBusMap> Map;
    std::unique_ptr<TDevInfoRegistration> Registration;
};

const TKV610GYDPackage gKV610GYDPackage;

} // namespace
