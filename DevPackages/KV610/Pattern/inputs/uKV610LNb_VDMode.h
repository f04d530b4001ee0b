#pragma once

// The frame of the selected LED: its mode bit above the configuration page (schemes, colour and the
// dialogs), "Сохранить", and copying the LED's bits of the shared registers and its own registers to
// another LED or to all of them.

#include "KV610/KV610Forms/Units/uChanelFrame.h"

#include <QPointer>

class TKV610_RootInfo;
class TKVComboBox;

namespace KV610Pattern {

class TfrmVDConfig;

class TfrmVDMode : public TChnlFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmVDMode(QObject* AOwner = nullptr);

    TKVComboBox* cbbMode; // the LED's bit of UST_VDs_ModeVD
    QString CopyMask;     // the copy label's text, "!" the LED number
    TfrmVDConfig* frmVDConfig; // a child of pnlMain

    TKV610_RootInfo* Info() const { return fDevInfo; }
    // The shared mode register: the first of the model's LED registers ("UST_VDs_ModeVD" without one).
    QString ModeRegName() const;
    void SetInfo(TKV610_RootInfo* Value);

    void SetChanelId(int Value) override;
    void SetDM(Tdm* Value) override;
    void OnReadAllRegs(TMBLetter* Letter) override;
    void SaveChange() override;
    // The LED's bit of every shared register into the target's bit, then its own registers.
    void CopyChnlData() override;
    void CopyAddidionData(int ChanelID) override;
    void cbbModeChange(QObject* Sender);
    // The colour value beside each scheme's colour combo.
    void OnEdtChange(QObject* Sender);

private:
    QPointer<TKV610_RootInfo> fDevInfo;
};

} // namespace KV610Pattern
