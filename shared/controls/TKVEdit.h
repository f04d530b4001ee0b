#pragma once

#include "StdCtrls.h"
#include "uKVControlsLib.h"

class TKVCaptionLabel;

Q_MOC_INCLUDE("uDBAutoFill.h")

// An edit of a text register. Created disabled: the first value from the device enables it.
class TKVEdit : public TEdit, public IMBAutoFill, public IMBWrite, public IMBSize, public IMBEdit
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
    ~TKVEdit() override;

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
    // IMBEdit
    QString GetTextStr() const override { return Text(); }

    TMBRegEvent OnRegTypeInfo;
    TMBRegWithChangeEvent OnRegValue;
    TMBWriteEvent OnWrite;

protected:
    void Change() override;

private:
    TKVControlBinding fBinding;
    TKVCaptionLabel* fCaption;
    QString fRegName;
    QString fRegValue; // the text last received from the device
    bool fShowRegValue = true;
};
