#pragma once

// One channel of a status window: its lamp, its name ("DI5", "KL05", "VD05") and a combo box listing
// what is assigned to it. The variants differ in the lamp and the caption.

#include "Forms.h"
#include "TKVRegImage.h"

#include <cstdint>
#include <functional>

class TComboBox;
class TDBMBRegsAutoFill;
class TLabel;
class TMBLetterAutoFill;

class TfrmMeasIOChanel : public TFrame
{
    Q_OBJECT
public:
    explicit TfrmMeasIOChanel(QObject* AOwner = nullptr);

    TComboBox* cbb;
    double SizeCoef = 1.0;
    int SizeShift = 0;

    // Binds the lamp to the group and fill and gives it its register.
    virtual void Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, const QString& RegName);
    virtual TKVRegImage* GetButtonImage() { return fRegImage; }

    std::uint8_t ChanelNumber() const { return fChanelNumber; }
    void SetChanelNumber(std::uint8_t Value);
    TComboBox* ChannelComboBox() const { return cbb; }
    TLabel* CaptionLabel() const { return lblCaption; }
    // Height of the visible parts in the high word, the sum of their widths in the low word.
    std::uint32_t GetChannelSize() const;
    // Places lamp, caption and combo box from the left.
    void ArrangeParts();

protected:
    // The variants make their lamp and caption; Build runs them once the object is complete.
    virtual TKVRegImage* CreateRegImage() = 0;
    virtual void SetChanelCaption() = 0;
    void Build(const QString& InitialCaption);

    TKVRegImage* fRegImage = nullptr;
    TLabel* lblCaption = nullptr;
    std::uint8_t fChanelNumber = 0;
};

class TfrmMeasDIChanel : public TfrmMeasIOChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmMeasDIChanel(QObject* AOwner = nullptr);
    TKVRegDI* imgDI = nullptr;

protected:
    TKVRegImage* CreateRegImage() override;
    void SetChanelCaption() override;
};

class TfrmMeasKLChanel : public TfrmMeasIOChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmMeasKLChanel(QObject* AOwner = nullptr);
    TKVRegKL* imgKL = nullptr;

protected:
    TKVRegImage* CreateRegImage() override;
    void SetChanelCaption() override;
};

class TfrmMeasVDChanel : public TfrmMeasIOChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmMeasVDChanel(QObject* AOwner = nullptr);
    TKVRegVD* imgVD = nullptr;

    TKVRegVD::TVDColor VDColor() const;
    void SetVDColor(TKVRegVD::TVDColor Value);

protected:
    TKVRegImage* CreateRegImage() override;
    void SetChanelCaption() override;
};

// Makes a tile of one variant; the group holds one of these.
using TfrmMeasIOChanelClass = std::function<TfrmMeasIOChanel*(QObject* AOwner)>;
template <class TTile> TfrmMeasIOChanelClass MeasIOChanelClass()
{
    return [](QObject* AOwner) -> TfrmMeasIOChanel* { return new TTile(AOwner); };
}
