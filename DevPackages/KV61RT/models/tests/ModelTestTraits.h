#pragma once

#include "ModelTraits.h"

namespace KV61RTModels {

// The model PackageTraits() answers in this test program.
const TModelTraits*& CurrentTestModel();

// Selects a model for the scope of a test.
class TScopedTestModel
{
public:
    explicit TScopedTestModel(const TModelTraits* Model) : fOld(CurrentTestModel()) { CurrentTestModel() = Model; }
    ~TScopedTestModel() { CurrentTestModel() = fOld; }
    TScopedTestModel(const TScopedTestModel&) = delete;
    TScopedTestModel& operator=(const TScopedTestModel&) = delete;

private:
    const TModelTraits* fOld;
};

} // namespace KV61RTModels
