#pragma once

// A KV61-E5P (or KV61-E58) device object over the program's copy of the model database, with the layout
// fixture's rows added, and the family library for the characteristic titles.

#include "E5PFixture.h"

#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "uKV61_E58_DevInfo.h"
#include "uKV61_E5P_DevInfo.h"

#include <QFile>
#include <memory>

// A device object whose type code is given by the test.
class TSpecInfo : public TKV61_E5P_Info
{
public:
    QString Spec() override { return SpecCode; }
    QString SpecCode;
};

class E5PConfig : public E5PProgram
{
protected:
    void TearDown() override
    {
        fInfo.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        E5PProgram::TearDown();
    }
    // DeviceID 303: KV61-E5P, 304: KV61-E58.
    TSpecInfo* MakeInfo(int DeviceID = 303)
    {
        const char* db = DeviceID == 303 ? "DevMap/KV61/KV61_E5P.db" : "DevMap/KV61/KV61_E58.db";
        QFile sql(QStringLiteral(VORNA_E5P_LAYOUT_SQL));
        EXPECT_TRUE(sql.open(QIODevice::ReadOnly));
        Run(ProgFile(db), QString::fromUtf8(sql.readAll()));
        StartProgram(DeviceID);
        KV61::CreateKV61_Lib();
        fMap = DeviceID == 303 ? KV61_E5X_ModBusMapClass<TKV61_E5P_ModBusMap>()()
                               : KV61_E5X_ModBusMapClass<TKV61_E58_ModBusMap>()();
        fInfo = std::make_unique<TSpecInfo>();
        fInfo->AssignModBusMap(fMap.get());
        return fInfo.get();
    }
    std::unique_ptr<TKV61_ModBusMap> fMap;
    std::unique_ptr<TSpecInfo> fInfo;
};
