#pragma once

#include "ExtCtrlsExt.h"
#include "uKVControlsLib.h"

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>

Q_MOC_INCLUDE("uDBAutoFill.h")

// Whether an indicator shows its middle picture.
using TMidStateFunc = std::function<bool(QObject* Sender)>;

// A picture showing the on, off or undetermined state of one bit of a register.
class TKVRegImage : public TImage, public IMBAutoFill, public IMBIOState
{
    Q_OBJECT
    Q_INTERFACES(IMBAutoFill IMBIOState)
    Q_PROPERTY(TMBLetterAutoFill* MBLetterAutoFill READ MBLetterAutoFill WRITE SetMBLetterAutoFill)
    Q_PROPERTY(TDBMBRegsAutoFill* MBRegsAutoFill READ MBRegsAutoFill WRITE SetMBRegsAutoFill)
    Q_PROPERTY(QString RegName READ RegName WRITE SetRegName)
    Q_PROPERTY(bool IOEnable READ IOEnable WRITE SetIOEnable)
    Q_PROPERTY(int IOIndex READ IOIndex WRITE SetIOIndex)
    Q_PROPERTY(bool IORevers READ IORevers WRITE SetIORevers)
    Q_PROPERTY(QString OnResourceName READ OnResourceName WRITE SetOnResourceName)
    Q_PROPERTY(QString OffResourceName READ OffResourceName WRITE SetOffResourceName)
public:
    Q_INVOKABLE explicit TKVRegImage(QObject* AOwner = nullptr);
    ~TKVRegImage() override;

    // A picture resource of the library, its name matched without regard to case. Raises
    // "Resource <name> not found" for a name the library does not hold.
    static QImage LoadResourcePicture(const QString& Name);

    TMBLetterAutoFill* MBLetterAutoFill() const { return fBinding.Letter(); }
    void SetMBLetterAutoFill(TMBLetterAutoFill* Value) { fBinding.SetLetter(Value); }
    TDBMBRegsAutoFill* MBRegsAutoFill() const { return fBinding.Fill(); }
    void SetMBRegsAutoFill(TDBMBRegsAutoFill* Value) { fBinding.SetFill(Value); }
    QString RegName() const { return fRegName; }
    void SetRegName(const QString& Value) { fRegName = Value; }
    // True only in the on state (the state is -1 until known).
    bool IOEnable() const { return fIOEnable == 1; }
    std::int8_t IOState() const { return fIOEnable; }
    int IOIndex() const { return fIOIndex; }
    void SetIOIndex(int Value) { fIOIndex = Value; }
    bool IORevers() const { return fIORevers; }
    void SetIORevers(bool Value) { fIORevers = Value; }
    QString OnResourceName() const { return fOnResourceName; }
    void SetOnResourceName(const QString& Value);
    QString OffResourceName() const { return fOffResourceName; }
    void SetOffResourceName(const QString& Value);
    QString MidResourceName() const { return fMidResourceName; }
    void SetMidResourceName(const QString& Value);
    bool IgnoreResName() const { return fIgnoreResName; }
    void SetIgnoreResName(bool Value) { fIgnoreResName = Value; }
    bool UseMidState() const { return fUseMidState; }
    void SetUseMidState(bool Value) { fUseMidState = Value; }
    bool SkipUpdate() const { return fSkipUpdate; }
    // Not owned: the caller keeps the register alive while it is set.
    TMBReg* MidStateReg() const { return fMidStateReg; }
    void SetMidStateReg(TMBReg* Value) { fMidStateReg = Value; }
    TMidStateFunc MidStateFunc;

    // Shows Enable at once (without the change test) and takes ResName as the on picture unless
    // IgnoreResName.
    void SetResNameAndEnable(const QString& ResName, bool Enable);

    // IMBIOState
    void SetIOEnable(bool Value) override;
    void SetSkipUpdate(bool Value) override { fSkipUpdate = Value; }
    // IMBAutoFill
    QString MBRegNames() const override { return fRegName; }
    void SetRegNames(const QString& Value) override { SetRegName(Value); }
    void SetRegTypeInfo(const TMBReg&) override {}
    void SetRegValue(const TMBReg& Reg) override;

private:
    enum class TPic { Off, On, Mid };
    void SetResource(TPic Which, QString& Name, const QString& Value);
    QImage* PictureOf(TPic Which);
    void ShowPicture(TPic Which);
    void ShowState();
    bool MidSource();

    TKVControlBinding fBinding;
    std::unique_ptr<QImage> fPngOff, fPngOn, fPngMid;
    int fIOIndex = 0;
    std::int8_t fIOEnable = -1;
    std::int8_t fLastState = -1; // the state and the middle flag combined
    QString fRegName;
    QString fOffResourceName, fOnResourceName, fMidResourceName;
    bool fIORevers = false;
    bool fIgnoreResName = false;
    bool fUseMidState = false;
    bool fMidState = false;
    bool fSkipUpdate = false;
    TMBReg* fMidStateReg = nullptr;
};

// A discrete input lamp: red when on.
class TKVRegDI : public TKVRegImage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKVRegDI(QObject* AOwner = nullptr);
};

// A lamp whose on colour is chosen.
class TKVRegVD : public TKVRegImage
{
    Q_OBJECT
    Q_PROPERTY(TVDColor VDColor READ VDColor WRITE SetVDColor)
public:
    enum TVDColor
    {
        VDRed,
        VDGreen
    };
    Q_ENUM(TVDColor)

    Q_INVOKABLE explicit TKVRegVD(QObject* AOwner = nullptr);

    TVDColor VDColor() const { return fVDColor; }
    void SetVDColor(TVDColor Value);

private:
    TVDColor fVDColor = VDRed;
    bool fVDColorSet = false;
};

// A switch.
class TKVRegKL : public TKVRegImage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKVRegKL(QObject* AOwner = nullptr);
};
