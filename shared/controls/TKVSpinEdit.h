#pragma once

#include "Spin.h"
#include "uKVControlsLib.h"

class TKVCaptionLabel;
class TLabel;

Q_MOC_INCLUDE("uDBAutoFill.h")
Q_MOC_INCLUDE("StdCtrls.h")

// A spin edit of a number register within its number type's limits, with the type's step. A device value
// outside the limits is shown on the error colour (the limits widen to hold it), never refused.
class TKVSpinEdit : public TJvSpinEdit, public IMBAutoFill, public IMBWrite, public IMBSize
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
    ~TKVSpinEdit() override;

    QString RegName() const { return fRegName; }
    void SetRegName(const QString& Value);
    TMBLetterAutoFill* MBLetterAutoFill() const { return fBinding.Letter(); }
    void SetMBLetterAutoFill(TMBLetterAutoFill* Value) { fBinding.SetLetter(Value); }
    TDBMBRegsAutoFill* MBRegsAutoFill() const { return fBinding.Fill(); }
    void SetMBRegsAutoFill(TDBMBRegsAutoFill* Value) { fBinding.SetFill(Value); }
    bool ShowRegCaption() const;
    void SetShowRegCaption(bool Value);
    TLabel* RegCaption() const;
    int RegCaptionIdent() const;
    void SetRegCaptionIdent(int Value);
    TLabelPosition RegCaptionPosition() const;
    void SetRegCaptionPosition(TLabelPosition Value);
    bool ShowRegValue() const { return fShowRegValue; }
    void SetShowRegValue(bool Value) { fShowRegValue = Value; }
    bool AddValueRange() const { return fAddValueRange; }
    void SetAddValueRange(bool Value) { fAddValueRange = Value; }
    QString RegCaptionRangeMask() const { return fRegCaptionRangeMask; }
    void SetRegCaptionRangeMask(const QString& Value) { fRegCaptionRangeMask = Value; }

    // IMBAutoFill
    QString MBRegNames() const override { return fRegName; }
    void SetRegNames(const QString& Value) override { SetRegName(Value); }
    void SetRegTypeInfo(const TMBReg& Reg) override;
    void SetRegValue(const TMBReg& Reg) override;
    // IMBWrite
    void WriteToDev() override;
    bool IsValueChange() const override;
    int GetRegBitNumber() const override { return -1; }
    std::uint32_t GetRegValue() const override { return 0; }
    // IMBSize
    int MBWidth() const override;

    // The caption label follows the editor's place, parent, visibility and enabled state.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetParent(TWinControl* AParent) override;
    void SetVisible(bool Value) override;
    void SetEnabled(bool Value) override;

    // The value last received from the device.
    double RegValue() const { return fRegValue; }

    TMBRegEvent OnRegTypeInfo;
    TMBRegWithChangeEvent OnRegValue;
    TMBWriteEvent OnWrite;

protected:
    void Change() override;

private:
    void ApplyNumberType(const TMBReg& Reg);
    void ShowValue(double Value, bool Error);
    TBytes ValueToBytes(const TMBReg& Reg) const;

    TKVControlBinding fBinding;
    TKVCaptionLabel* fCaption;
    QString fRegName;
    double fRegValue = 0;
    bool fCheck = true; // off while a register type is applied, so its settings count as no change
    bool fShowRegValue = true;
    bool fAddValueRange = true;
    QString fRegCaptionRangeMask;
};
