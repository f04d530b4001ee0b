// The test program stands in for a package: the code under test asks PackageTraits() for the model,
// which the tests choose.

#include "ModelTestTraits.h"

namespace KV61RTModels {

const TModelTraits*& CurrentTestModel()
{
    static const TModelTraits* model = FindModelTraits(u"kvgKV61G_JR6");
    return model;
}

const TModelTraits& PackageTraits()
{
    return *CurrentTestModel();
}

} // namespace KV61RTModels
