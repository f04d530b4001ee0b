#pragma once

// The information page of the KV24-SQZ window: the family's page (firmware lines and the decoded
// type code), which also brings the model's earth-fault current types into the register map.

#include "KV61/KV61Forms/uKV61_frmDevInfo.h"

class TDBMBRegsAutoFill;

class TKV24_SQZ_frmInfo : public TKV61_frmDevInfo
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV24_SQZ_frmInfo(QObject* AOwner = nullptr);

    void FirstActive() override;
    void DecodeSpecification() override;
    // Number types "F_ZNZ_I1" and "F_ZNZ_I2" from the model database into the map's type information, so
    // that the earth-fault currents can be re-typed by hardware variant.
    void LoadCustomDataTypes();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The two type-code columns keep their designed equal share of the list's width.
    void FitSpecColumns();
    TDBMBRegsAutoFill* fAutoFill;
};
