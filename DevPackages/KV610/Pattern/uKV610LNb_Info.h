#pragma once

// The device object of one relay of a KV610-pattern model at one Modbus address.

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"

struct TKV610PatternModel;

class TKV610Pattern_Info : public TKV610_RootInfo
{
    Q_OBJECT
public:
    explicit TKV610Pattern_Info(const TKV610PatternModel& Model, QObject* AOwner = nullptr);

    const TKV610PatternModel& Model() const { return fModel; }
    std::uint8_t DevSettingsGroupCount() override;
    int MaxDICount() override;
    int MaxKLCount() override;
    // The model's newer column ("DevUst_410") for CPU firmware above its bound (4.10), the family's
    // column otherwise.
    QString DevUstStatusColNameByPO_CPU() override;
    void CreateAppointment() override;
    // A test-device variant of its model (the model's own device object says so).
    virtual bool IsTestDevice() const { return false; }

private:
    const TKV610PatternModel& fModel;
};

using TKV610LNb_Info = TKV610Pattern_Info;
using TKV610W4_Info = TKV610Pattern_Info;
using TKV610W5_Info = TKV610Pattern_Info;
