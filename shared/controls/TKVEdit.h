#pragma once

#include "StdCtrls.h"
#include "uKVRegEditor.h"

Q_MOC_INCLUDE("uDBAutoFill.h")

// An edit of a text register. Created disabled: the first value from the device enables it.
class TKVEdit : public TKVRegEditor<TEdit>, public IMBEdit
{
    Q_OBJECT
    Q_INTERFACES(IMBAutoFill IMBWrite IMBSize IMBEdit)
    Q_PROPERTY(QString RegName READ RegName WRITE SetRegName)
    Q_PROPERTY(TMBLetterAutoFill* MBLetterAutoFill READ MBLetterAutoFill WRITE SetMBLetterAutoFill)
    Q_PROPERTY(TDBMBRegsAutoFill* MBRegsAutoFill READ MBRegsAutoFill WRITE SetMBRegsAutoFill)
    Q_PROPERTY(bool ShowRegCaption READ ShowRegCaption WRITE SetShowRegCaption)
    Q_PROPERTY(TLabel* RegCaption READ RegCaption)
    Q_PROPERTY(int RegCaptionIdent READ RegCaptionIdent WRITE SetRegCaptionIdent)
    Q_PROPERTY(Vcl::TLabelPosition RegCaptionPosition READ RegCaptionPosition WRITE SetRegCaptionPosition)
    Q_PROPERTY(bool ShowRegValue READ ShowRegValue WRITE SetShowRegValue)
public:
    Q_INVOKABLE explicit TKVEdit(QObject* AOwner = nullptr);

    bool ShowRegValue() const { return fShowRegValue; }
    void SetShowRegValue(bool Value) { fShowRegValue = Value; }

    // IMBAutoFill
    void SetRegTypeInfo(const TMBReg& Reg) override;
    void SetRegValue(const TMBReg& Reg) override;
    // IMBWrite
    bool IsValueChange() const override;
    // IMBEdit
    QString GetTextStr() const override { return Text(); }

protected:
    void Change() override;
    // The text in the register's bytes (Windows-1251), cut to the register and padded with spaces; the
    // editor shows the cut text.
    TBytes RegBytes(const TMBReg& Reg) override;
    void AdoptShownValue() override;
    void RestoreDeviceValue() override;

private:
    QString fRegValue; // the text last received from the device
    QString fValueBeforeWrite;
    bool fShowRegValue = true;
};
