#pragma once

// The program with the shipped relay-model packages over the product model databases the program installs
// (bin/DevMap), not the test models of the other tests.

#include "ModelPackagesFixture.h"

#include <QFile>
#include <QFileInfo>

namespace scantest {

inline QString ProductDevMap()
{
    return QFileInfo(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap")).absoluteFilePath();
}

// Relinks the program folder's DevMap to the product databases after the fixture's set-up.
template <class Base> class TProductModels : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->HasFatalFailure() || this->IsSkipped()) return;
        const QString link = this->fProg.filePath(QStringLiteral("DevMap"));
        ASSERT_TRUE(QFile::remove(link));
        ASSERT_TRUE(QFile::link(ProductDevMap(), link));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/IntfData.db"),
                                this->fProg.filePath(QStringLiteral("IntfData.db"))));
    }
};

using ProductModelsEmulation = TProductModels<ModelPackagesEmulation>;

} // namespace scantest
