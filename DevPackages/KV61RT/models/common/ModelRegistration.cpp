/*
 * Builds a package's two descriptors, one real and one emulating, and hands both to a single
 * TDevInfoRegistration. MakeModelDescriptor runs the test hook, then picks the class by the KV61G
 * flag. If construction fails, fRegistration is left null, and Real and Emul then answer nullptr.
 */
#include "ModelRegistration.h"

#include "ModelForms.h"
#include "ModelTraits.h"

#include "ExceptionGuard.h"
#include "uKVDevInfo.h"

namespace KV61RTModels {

namespace ModelRegistration_impl {

std::function<void()>& DescriptorHook()
{
    // A function-local static is made on first use, so the hook exists even while other static
    // objects are still being constructed.
    static std::function<void()> hook;
    return hook;
}

void RefreshNames(TKVDevInfo* Info)
{
    // A descriptor that does not derive from TKVDevInfo_Base is passed over.
    if (auto* base = dynamic_cast<TKVDevInfo_Base*>(Info)) base->DetectDeviceAndIdentNames();
}

} // namespace ModelRegistration_impl

void SetModelDescriptorHook(std::function<void()> Hook)
{
    ModelRegistration_impl::DescriptorHook() = std::move(Hook);
}

std::unique_ptr<TKVDevInfo> MakeModelDescriptor(const TModelTraits& Model, bool Emul)
{
    if (ModelRegistration_impl::DescriptorHook()) ModelRegistration_impl::DescriptorHook()();
    if (Model.KV61G) {
        auto d = std::make_unique<TModelG_InfoCreate>();
        d->SetEmul(Emul);
        return d;
    }
    auto d = std::make_unique<TModelRT_InfoCreate>();
    d->SetEmul(Emul);
    return d;
}

TModelRegistration::TModelRegistration(const TModelTraits& Model)
{
    try {
        // Both descriptors exist before either is registered, so an error in the second leaves no
        // half registration.
        auto real = MakeModelDescriptor(Model, false);
        auto emul = MakeModelDescriptor(Model, true);
        fRegistration = std::make_unique<TDevInfoRegistration>(std::move(real), std::move(emul));
        // Some models read their names again, whatever the registries did when they were added.
        if (Model.RefreshNames) {
            ModelRegistration_impl::RefreshNames(fRegistration->Real());
            ModelRegistration_impl::RefreshNames(fRegistration->Emul());
        }
    } catch (...) {
        // The name refresh can raise after registration; the reset undoes that before the error is
        // reported.
        fRegistration.reset();
        HandleCurrentException();
    }
}

TModelRegistration::~TModelRegistration() = default;

TKVDevInfo* TModelRegistration::Real() const
{
    return fRegistration ? fRegistration->Real() : nullptr;
}

TKVDevInfo* TModelRegistration::Emul() const
{
    return fRegistration ? fRegistration->Emul() : nullptr;
}

} // namespace KV61RTModels
