#pragma once

// The registration a package holds as its one static object: on load the descriptor for real devices
// goes to DevInfoList and the one for emulation to EmulInfoList; on unload both go back and are freed.

#include <functional>
#include <memory>

class TDevInfoRegistration;
class TKVDevInfo;

namespace KV61RTModels {

struct TModelTraits;

class TModelRegistration
{
public:
    // A descriptor that cannot be made registers nothing: the error goes to the application's handler
    // (an exception must not leave a plug-in's static initialiser).
    explicit TModelRegistration(const TModelTraits& Model);
    ~TModelRegistration();
    TModelRegistration(const TModelRegistration&) = delete;
    TModelRegistration& operator=(const TModelRegistration&) = delete;

    TKVDevInfo* Real() const;
    TKVDevInfo* Emul() const;

private:
    std::unique_ptr<TDevInfoRegistration> fRegistration;
};

// The model's descriptor (KV61RT or KV61G by the traits), emulating or not.
std::unique_ptr<TKVDevInfo> MakeModelDescriptor(const TModelTraits& Model, bool Emul);

// Test hook: runs before each descriptor is made; it may raise.
void SetModelDescriptorHook(std::function<void()> Hook);

} // namespace KV61RTModels
