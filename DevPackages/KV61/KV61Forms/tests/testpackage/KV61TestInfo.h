// The test model's device object "KV61-Test", shared by the family's test package and its tests: station and
// feeder are read with the identity, and the configuration has a second password.
#pragma once

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "TStrings.h"
#include "uDBAutoFill.h"

#include <QString>

// Internal linkage on purpose: the test program and the package it loads each keep their own copy, so no
// symbol of the class is shared between the two binaries.
namespace {

class TKV61Test_Info : public TKV61Common_Info
{
public:
    explicit TKV61Test_Info(QObject* AOwner = nullptr) : TKV61Common_Info(AOwner)
    {
        DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_Station"));
        DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_Fider"));
    }
    QString DevStatus(bool& Halth) override
    {
        Halth = true;
        return QStringLiteral("Норма");
    }
    int DICount() override { return 4; }
    int KLCount() override { return 5; }
    void CreateKVPassword() override
    {
        if (!Passwords().empty()) return;
        TKV61Common_Info::CreateKVPassword();
        AddPassword(QStringLiteral("SET_PSWD_C"))->PasswordKey = 2;
    }
};

} // namespace
