// The "KV61G-TEST" test package: loading it registers its descriptor for real devices and the one for
// emulation under the library ID being loaded; unloading removes and frees both with their devices.

#include "KV61GDemo.h"

#include <memory>

namespace {

std::unique_ptr<KV61GDemo::TKV61G_Test_InfoCreate> MakeKV61GDescriptor(bool Emul)
{
    auto d = std::make_unique<KV61GDemo::TKV61G_Test_InfoCreate>();
    d->SetEmul(Emul);
    return d;
}

const TDevInfoRegistration gKV61GRegistration(MakeKV61GDescriptor(false), MakeKV61GDescriptor(true));

} // namespace
