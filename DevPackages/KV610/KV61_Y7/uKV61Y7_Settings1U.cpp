#include "uKV61Y7_Settings1U.h"

#include "ExtCtrls.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"

namespace KV61Y7 {

namespace {

const char* const cSettings[] = {"U0",     "Zone",    "TWork",   "TChange", "IComp", "K",    "RTB",
                                 "IRTB_1", "IRTB_5",  "TRepeat", "NRepeat", "TAccel", "Umin", "UminAccel"};

} // namespace

TfrmSettingsU::TfrmSettingsU(const QString& Channel, const QString& Selector, QObject* AOwner)
    : TRegPanel(RegNames(Channel, Selector), true, AOwner), fChannel(Channel), fSelector(Selector)
{
    SetName(QStringLiteral("frmSettings") + Channel);
    TLetterEvent inherited = DBLetter->OnReadAllRegs;
    DBLetter->OnReadAllRegs = [this, inherited](TMBLetter* Sender) {
        if (inherited) inherited(Sender);
        DBLetterReadAllRegs(Sender);
    };
}

QStringList TfrmSettingsU::RegNames(const QString& Channel, const QString& Selector)
{
    QStringList names{Selector};
    for (const char* suffix : cSettings)
        names << QStringLiteral("SETTINGS_") + Channel + u'_' + QLatin1String(suffix);
    return names;
}

QStringList TfrmSettingsU::ShownNames() const
{
    return TRegPanel::ShownNames().mid(1);
}

TControl* TfrmSettingsU::CurrentCntrl(const char* Suffix) const
{
    return pnlRight ? TKVControlsLib::CntrlByRegName(pnlRight, QStringLiteral("SETTINGS_") + fChannel + u'_' +
                                                                    QLatin1String(Suffix))
                    : nullptr;
}

void TfrmSettingsU::AfterBuild()
{
    // Until the selector has been read neither current setting is shown.
    for (const char* suffix : {"IRTB_1", "IRTB_5"})
        if (TControl* c = CurrentCntrl(suffix)) c->SetVisible(false);
    CntrlAlign(pnlRight, 10, 10, 10);
}

void TfrmSettingsU::KVUpdate()
{
    if (!DBLetter->Client()) return;
    fSelectorPending = true;
    DBLetter->ReadRegsByName({fSelector});
    DBLetter->ReadRegsByName(ShownNames());
}

void TfrmSettingsU::DBLetterReadAllRegs(TMBLetter*)
{
    if (!fSelectorPending) return;
    fSelectorPending = false;
    TMBReg* selector = DBLetter->Regs()->GetItemByName(fSelector);
    if (!selector) return;
    const int v = selector->DataToValue().Int;
    TControl* one = CurrentCntrl("IRTB_1");
    TControl* five = CurrentCntrl("IRTB_5");
    if (v == 0 || v == 1) {
        if (one) one->SetVisible(v == 0);
        if (five) five->SetVisible(v == 1);
    }
    CntrlAlign(pnlRight, 10, 10, 10);
}

void TfrmSettingsU::CntrlAlign(TWinControl* Panel, int Top, int Gap, int Right)
{
    if (!Panel) return;
    int i = 0;
    for (TControl* c : CntrlAr) {
        if (!c->Visible()) continue;
        c->SetLeft(Panel->Width() - Right - c->Width());
        c->SetTop(i == 0 ? Top : Top + i * (Gap + c->Height()));
        ++i;
    }
}

TfrmSettings1U::TfrmSettings1U(QObject* AOwner)
    : TfrmSettingsU(QStringLiteral("1U"), QStringLiteral("CONFIG_I1"), AOwner)
{
}

} // namespace KV61Y7
