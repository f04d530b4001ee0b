// The "KV610-Test" test package: loading it opens the model's map under the library ID being loaded and
// registers its descriptors for real and emulated devices; unloading removes them and frees the map.

#include "KV610Test.h"

#include <memory>

namespace {

struct TKV610TestPackage
{
    TKV610TestPackage() : Map(std::make_unique<TKV610Test_ModBusMap>())
    {
        auto real = std::make_unique<TKV610Test_DevInfo>(false);
        auto emul = std::make_unique<TKV610Test_DevInfo>(true);
        real->ModBusMap = Map.get();
        emul->ModBusMap = Map.get();
        Registration = std::make_unique<TDevInfoRegistration>(std::move(real), std::move(emul));
    }
    ~TKV610TestPackage() { Registration.reset(); }

    std::unique_ptr<TKV610Test_ModBusMap> Map;
    std::unique_ptr<TDevInfoRegistration> Registration;
};

const TKV610TestPackage gPackage;

} // namespace
