#pragma once

#include "StdCtrls.h"
#include "uKVControlsLib.h"

Q_MOC_INCLUDE("uDBAutoFill.h")

// A label showing a register's value text, its caption or the name of one of its bits.
class TKVRegLable : public TLabel, public IMBAutoFill
{
    Q_OBJECT
    Q_INTERFACES(IMBAutoFill)
    Q_PROPERTY(QString RegName READ RegName WRITE SetRegName)
    Q_PROPERTY(TMBLetterAutoFill* MBLetterAutoFill READ MBLetterAutoFill WRITE SetMBLetterAutoFill)
    Q_PROPERTY(TDBMBRegsAutoFill* MBRegsAutoFill READ MBRegsAutoFill WRITE SetMBRegsAutoFill)
    Q_PROPERTY(bool ShowRegStrValue READ ShowRegStrValue WRITE SetShowRegStrValue)
    Q_PROPERTY(bool ShowRegCaption READ ShowRegCaption WRITE SetShowRegCaption)
    Q_PROPERTY(bool ShowRegBinCaption READ ShowRegBinCaption WRITE SetShowRegBinCaption)
    Q_PROPERTY(int BitNumber READ BitNumber WRITE SetBitNumber)
    Q_PROPERTY(bool ShowChanelColor READ ShowChanelColor WRITE SetShowChanelColor)
    Q_PROPERTY(bool AutoFont READ AutoFont WRITE SetAutoFont)
public:
    Q_INVOKABLE explicit TKVRegLable(QObject* AOwner = nullptr);
    ~TKVRegLable() override;

    QString RegName() const { return fRegName; }
    void SetRegName(const QString& Value) { fRegName = Value; }
    TMBLetterAutoFill* MBLetterAutoFill() const { return fBinding.Letter(); }
    void SetMBLetterAutoFill(TMBLetterAutoFill* Value) { fBinding.SetLetter(Value); }
    TDBMBRegsAutoFill* MBRegsAutoFill() const { return fBinding.Fill(); }
    void SetMBRegsAutoFill(TDBMBRegsAutoFill* Value) { fBinding.SetFill(Value); }
    bool ShowRegStrValue() const { return fShowRegStrValue; }
    void SetShowRegStrValue(bool Value) { fShowRegStrValue = Value; }
    bool ShowRegCaption() const { return fShowRegCaption; }
    void SetShowRegCaption(bool Value) { fShowRegCaption = Value; }
    bool ShowRegBinCaption() const { return fShowRegBinCaption; }
    void SetShowRegBinCaption(bool Value) { fShowRegBinCaption = Value; }
    int BitNumber() const { return fBitNumber; }
    void SetBitNumber(int Value) { fBitNumber = Value; }
    bool ShowChanelColor() const { return fShowChanelColor; }
    void SetShowChanelColor(bool Value) { fShowChanelColor = Value; }
    bool AutoFont() const { return fAutoFont; }
    void SetAutoFont(bool Value);

    // IMBAutoFill
    QString MBRegNames() const override { return fRegName; }
    void SetRegNames(const QString& Value) override { SetRegName(Value); }
    void SetRegTypeInfo(const TMBReg& Reg) override;
    void SetRegValue(const TMBReg& Reg) override;

    TMBRegEvent OnRegTypeInfo;
    TMBRegWithChangeEvent OnRegValue;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TKVControlBinding fBinding;
    QString fRegName;
    bool fShowRegStrValue = true;
    bool fShowRegCaption = false;
    bool fShowRegBinCaption = false;
    int fBitNumber = -1;
    bool fShowChanelColor = false;
    bool fAutoFont = false;
};
