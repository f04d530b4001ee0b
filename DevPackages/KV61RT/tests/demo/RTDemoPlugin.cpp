// The "RT-Demo" test package: loading it registers its descriptor for real devices and the one for
// emulation under the library ID being loaded; unloading removes and frees both with their devices.

#include "RTDemo.h"

#include <memory>

namespace {

std::unique_ptr<KV61RTDemo::TKV61RT_Demo_InfoCreate> MakeDescriptor(bool Emul)
{
    auto d = std::make_unique<KV61RTDemo::TKV61RT_Demo_InfoCreate>();
    d->SetEmul(Emul);
    return d;
}

const TDevInfoRegistration gRegistration(MakeDescriptor(false), MakeDescriptor(true));

} // namespace
