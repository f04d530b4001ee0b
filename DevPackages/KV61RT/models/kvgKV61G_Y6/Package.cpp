// The KV61G_Y6 model package: its traits and its registration, made when the plug-in is loaded and
// undone when it is unloaded.

#include "ModelRegistration.h"
#include "ModelTraits.h"

namespace KV61RTModels {

const TModelTraits& PackageTraits()
{
    static const TModelTraits& traits = *FindModelTraits(u"kvgKV61G_Y6");
    return traits;
}

} // namespace KV61RTModels

namespace {

const KV61RTModels::TModelRegistration gModelRegistration(KV61RTModels::PackageTraits());

} // namespace
