#pragma once

// The remote-control window of the KV610-GYD measurement tab: the pattern's window with the breaker
// commands without the position picture, and a disconnector group below them. A disconnector button
// whose state is not read yet counts as off, so its first press sends FF 00.

#include "uKV610LNb_frmTU.h"

class TButtonGroup;
class TGroupBox;

namespace KV610GYD {

class TKV610GYD_frmTU : public KV610Pattern::TKV610LNb_frmTU
{
    Q_OBJECT
public:
    explicit TKV610GYD_frmTU(QObject* AOwner = nullptr);

    TGroupBox* grpREL;
    TButtonGroup* btnRELGroup;

    // The pattern's binding, then the disconnector buttons take the family's off/on captions ("Откл.",
    // "Вкл." in the program's language), as the breaker's do.
    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    void btnRELGroupButtonClicked(int Index);
    // Button 0 opens the disconnector, button 1 closes it: FF 00 while the button shows off, 00 00 on.
    void SendComandREL(int Index, bool State);
    // A button's image index when above 0, else 0.
    int GetBtnRELOnOffState(int Index) const;
    void SetBtnRELOnOffState(int Index, int Value);
    // Tall enough for the four boxes of the left column, never smaller than it is.
    void SetFormSize();
    QStringList AutoUpdateNames() const override;

protected:
    void ApplyReg(TMBReg* Reg) override;
};

} // namespace KV610GYD
