#pragma once

// One panel of a panel status window: a title, the lamp of one output or input, and a memo listing what
// is assigned to it (the memo's Tag is the channel a double click opens in the configuration).

#include "Forms.h"
#include "TKVRegImage.h"

#include <functional>

class QMetaObject;
class TDBMBRegsAutoFill;
class TFont;
class TLabel;
class TMBLetterAutoFill;
class TPanel;
class TRichEdit;

// Makes the lamp of a panel.
using TKVRegImageClass = std::function<TKVRegImage*(QObject* AOwner)>;
template <class TImageClass> TKVRegImageClass KVRegImageClass()
{
    return [](QObject* AOwner) -> TKVRegImage* { return new TImageClass(AOwner); };
}

class TKV61_frmMeasIO : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_frmMeasIO(QObject* AOwner = nullptr);

    TPanel* pnlTop;
    TLabel* lbl_VDTitle;
    TPanel* pnl_Info;
    TRichEdit* meTargets;
    TKVRegImage* VD_Image = nullptr;

    // The title, then (with an image class) the lamp bound to RegName; a "[n]" suffix of RegName is the
    // lamp's bit. ImageResourceNames is "off|on".
    void Init(const TKVRegImageClass& RegImageClass, TDBMBRegsAutoFill* MBAutoFill, TMBLetterAutoFill* MBLetter,
              const QString& Title, const QString& RegName, const QString& ImageResourceNames, bool IgnoreResName);
    void SetTitle(const QString& Title);
    void SetMemoText(const QString& Text);
    void UseMidState(bool Value);
    void SetIOEnable(bool Value);
    // With MidState, Value becomes the middle picture shown while MidStateReg (a register of the panel's
    // group) or MidStateFunc says so; without, Value becomes the on picture.
    void SetMidStateParams(const QString& Value, bool SkipUpdate, bool MidState, const QString& MidStateReg,
                           const TMidStateFunc& MidStateFunc, int IOIndex);
    TFont* GetTitleFont() const;
    TFont* GetMemoFont() const;
    int GetKey() const;
    void SetImageResourceNames(const QString& Names);
    // "LedGreen" or "LedRed" as the on picture (only while the lamp is enabled).
    void SetColor(bool AsGreen);
    void SetColorAndEnable(bool AsGreen, bool Enable);

private:
    TMBLetterAutoFill* fLetter = nullptr;
};
