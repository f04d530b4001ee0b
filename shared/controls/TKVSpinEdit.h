#pragma once

#include "Spin.h"
#include "uKVRegEditor.h"

Q_MOC_INCLUDE("uDBAutoFill.h")
Q_MOC_INCLUDE("StdCtrls.h")

// A spin edit of a number register within its number type's limits, with the type's step. A device value
// outside the limits is shown on the error colour (the limits widen to hold it), never refused.
class TKVSpinEdit : public TKVRegEditor<TJvSpinEdit>
{
    Q_OBJECT
    Q_INTERFACES(IMBAutoFill IMBWrite IMBSize)
    Q_PROPERTY(QString RegName READ RegName WRITE SetRegName)
    Q_PROPERTY(TMBLetterAutoFill* MBLetterAutoFill READ MBLetterAutoFill WRITE SetMBLetterAutoFill)
    Q_PROPERTY(TDBMBRegsAutoFill* MBRegsAutoFill READ MBRegsAutoFill WRITE SetMBRegsAutoFill)
    Q_PROPERTY(bool ShowRegCaption READ ShowRegCaption WRITE SetShowRegCaption)
    Q_PROPERTY(TLabel* RegCaption READ RegCaption)
    Q_PROPERTY(int RegCaptionIdent READ RegCaptionIdent WRITE SetRegCaptionIdent)
    Q_PROPERTY(Vcl::TLabelPosition RegCaptionPosition READ RegCaptionPosition WRITE SetRegCaptionPosition)
    Q_PROPERTY(bool ShowRegValue READ ShowRegValue WRITE SetShowRegValue)
    Q_PROPERTY(bool AddValueRange READ AddValueRange WRITE SetAddValueRange)
    Q_PROPERTY(QString RegCaptionRangeMask READ RegCaptionRangeMask WRITE SetRegCaptionRangeMask)
public:
    Q_INVOKABLE explicit TKVSpinEdit(QObject* AOwner = nullptr);

    bool ShowRegValue() const { return fShowRegValue; }
    void SetShowRegValue(bool Value) { fShowRegValue = Value; }
    bool AddValueRange() const { return fAddValueRange; }
    void SetAddValueRange(bool Value) { fAddValueRange = Value; }
    QString RegCaptionRangeMask() const { return fRegCaptionRangeMask; }
    void SetRegCaptionRangeMask(const QString& Value) { fRegCaptionRangeMask = Value; }

    // IMBAutoFill
    void SetRegTypeInfo(const TMBReg& Reg) override;
    void SetRegValue(const TMBReg& Reg) override;
    // IMBWrite
    bool IsValueChange() const override;

    // The value last received from the device.
    double RegValue() const { return fRegValue; }

protected:
    void Change() override;
    // The shown value snapped to the step grid, in the number type's bytes; none for other registers.
    TBytes RegBytes(const TMBReg& Reg) override;
    void AdoptShownValue() override;
    void RestoreDeviceValue() override;

private:
    void ApplyNumberType(const TMBReg& Reg);
    void ShowValue(double Value, bool Error);
    TBytes ValueToBytes(const TMBReg& Reg) const;

    double fRegValue = 0;
    double fValueBeforeWrite = 0;
    bool fCheck = true; // off while a register type is applied, so its settings count as no change
    bool fShowRegValue = true;
    bool fAddValueRange = true;
    QString fRegCaptionRangeMask;
};
