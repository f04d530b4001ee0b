#pragma once

// The family-common form of a KV61 device object laid out for the KV61-RK5: the family's device object on
// the package's register map and forms library, with the model's serial number in two-digit groups, no
// station or feeder registers, and the model's ratio registers and error texts.

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"

#include <functional>

class TKV61RK5_ModBusMap_Base;

class TKV61Common_InfoRK5 : public TKV61Common_Info
{
    Q_OBJECT
public:
    explicit TKV61Common_InfoRK5(QObject* AOwner = nullptr);

    void AssignModBusMap(TKV61RK5_ModBusMap_Base* AModBusMap);
    TKV61RK5_ModBusMap_Base* ModBusMapRK5() const;

    // The model keeps no station or feeder names in this form.
    QString SubStation() override { return {}; }
    QString Fider() override { return {}; }
    // "INFO_SN" as two-digit decimal groups, byte by byte.
    QString SerialByReg(const TMBReg* Reg) const override;
    // "CONFIG_KTN1", "CONFIG_KTT1", "CONFIG_KTN0", "CONFIG_KTT0".
    void GetKTInfo() override;

protected:
    KV61::TKV61_Lib* Lib() const override;
    // The model's "eRegNotInMBmap" text with the register's name.
    QString RegNotFoundText(const QString& Name) const override;
};

// Makes a family-common device object of the package; the caller owns it.
using TKV61Common_InfoRK5_Class = std::function<TKV61Common_InfoRK5*(QObject* AOwner)>;
