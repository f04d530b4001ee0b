/*
 * Builds a panel with a title and a read-only memo, and adds the lamp later. VD_Image stays null
 * until Init receives an image class, so the lamp setters quietly do nothing before that. Init
 * also keeps the letter, from which SetMidStateParams later takes its register.
 */
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIO.h"

#include "ExtCtrls.h"
#include "RichEdit.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "uDBAutoFill.h"
#include "uMBAutoFillIntf.h"

TKV61_frmMeasIO::TKV61_frmMeasIO(QObject* AOwner) : TFrame(AOwner)
{
    SetBounds(0, 0, 100, 200);
    pnlTop = new TPanel(this);
    pnlTop->SetName(QStringLiteral("pnlTop"));
    pnlTop->SetParent(this);
    pnlTop->SetAlign(alTop);
    pnlTop->SetHeight(56);
    pnlTop->SetCaption(QString());
    lbl_VDTitle = new TLabel(this);
    lbl_VDTitle->SetName(QStringLiteral("lbl_VDTitle"));
    lbl_VDTitle->SetParent(pnlTop);
    lbl_VDTitle->SetBounds(4, 2, 92, 16);
    pnl_Info = new TPanel(this);
    pnl_Info->SetName(QStringLiteral("pnl_Info"));
    pnl_Info->SetParent(this);
    pnl_Info->SetAlign(alClient);
    pnl_Info->SetCaption(QString());
    meTargets = new TRichEdit(this);
    meTargets->SetName(QStringLiteral("meTargets"));
    meTargets->SetParent(pnl_Info);
    meTargets->SetAlign(alClient);
    meTargets->SetReadOnly(true);
}

void TKV61_frmMeasIO::Init(const TKVRegImageClass& RegImageClass, TDBMBRegsAutoFill* MBAutoFill,
                           TMBLetterAutoFill* MBLetter, const QString& Title, const QString& RegName,
                           const QString& ImageResourceNames, bool IgnoreResName)
{
    SetTitle(Title);
    // Without an image class just the title changes, and a lamp from an earlier call stays in
    // place.
    if (!RegImageClass) return;
    fLetter = MBLetter;
    // A repeated Init replaces the lamp, so pictures, middle state and enabling set on the old one
    // have to be set again.
    delete VD_Image;
    VD_Image = RegImageClass(this);
    VD_Image->SetName(QStringLiteral("VD_Image"));
    VD_Image->SetParent(pnlTop);
    VD_Image->SetLeft(12);
    VD_Image->SetTop(20);
    VD_Image->SetMBLetterAutoFill(MBLetter);
    VD_Image->SetMBRegsAutoFill(MBAutoFill);
    // The register and the bit are bound separately: "Reg[3]" binds "Reg" with index 3. A negative
    // bit leaves the new lamp's own index.
    VD_Image->SetRegName(TMBLib::DeleteBitFromRegName(RegName));
    const int bit = TMBLib::BitValueFromRegName(RegName);
    if (bit >= 0) VD_Image->SetIOIndex(bit);
    if (!ImageResourceNames.isEmpty()) SetImageResourceNames(ImageResourceNames);
    VD_Image->SetIgnoreResName(IgnoreResName);
}

void TKV61_frmMeasIO::SetTitle(const QString& Title)
{
    lbl_VDTitle->SetCaption(Title);
}

void TKV61_frmMeasIO::SetMemoText(const QString& Text)
{
    meTargets->SetText(Text);
}

void TKV61_frmMeasIO::UseMidState(bool Value)
{
    if (VD_Image) VD_Image->SetUseMidState(Value);
}

void TKV61_frmMeasIO::SetIOEnable(bool Value)
{
    if (VD_Image) VD_Image->SetIOEnable(Value);
}

void TKV61_frmMeasIO::SetImageResourceNames(const QString& Names)
{
    if (!VD_Image) return;
    // "A|B" sets both pictures, "A" or "A|" only the off picture and "|B" only the on picture; an
    // empty half keeps what the lamp has.
    const int bar = Names.indexOf(u'|');
    const QString off = bar < 0 ? Names : Names.left(bar);
    const QString on = bar < 0 ? QString() : Names.mid(bar + 1);
    if (!off.isEmpty()) VD_Image->SetOffResourceName(off);
    if (!on.isEmpty()) VD_Image->SetOnResourceName(on);
}

void TKV61_frmMeasIO::SetMidStateParams(const QString& Value, bool SkipUpdate, bool MidState,
                                        const QString& MidStateReg, const TMidStateFunc& MidStateFunc, int IOIndex)
{
    if (!VD_Image) return;
    // The middle state is switched off first, so an empty Value ends it and leaves the picture
    // names as they were.
    VD_Image->SetUseMidState(false);
    if (!Value.isEmpty()) {
        if (MidState) {
            VD_Image->SetUseMidState(true);
            VD_Image->SetMidResourceName(Value);
            TMBReg* reg = nullptr;
            // The register is looked up once, at this call, so it has to be in the letter already.
            // With no letter or no name the lamp gets a null register and MidStateFunc remains as
            // the source.
            if (fLetter && !MidStateReg.isEmpty()) reg = fLetter->Regs()->GetItemByName(MidStateReg);
            VD_Image->SetMidStateReg(reg);
            VD_Image->MidStateFunc = MidStateFunc;
            if (IOIndex >= 0) VD_Image->SetIOIndex(IOIndex);
        } else {
            VD_Image->SetOnResourceName(Value);
            // Both sources are cleared so that those of an earlier middle state do not linger.
            VD_Image->SetMidStateReg(nullptr);
            VD_Image->MidStateFunc = nullptr;
        }
    }
    // This applies with an empty Value too; a lamp that does not implement IMBIOState is passed
    // over.
    if (auto* state = qobject_cast<IMBIOState*>(VD_Image)) state->SetSkipUpdate(SkipUpdate);
}

TFont* TKV61_frmMeasIO::GetTitleFont() const
{
    return lbl_VDTitle->Font();
}

TFont* TKV61_frmMeasIO::GetMemoFont() const
{
    return meTargets->Font();
}

int TKV61_frmMeasIO::GetKey() const
{
    return int(meTargets->Tag());
}

void TKV61_frmMeasIO::SetColor(bool AsGreen)
{
    if (VD_Image && VD_Image->Enabled())
        VD_Image->SetOnResourceName(AsGreen ? QStringLiteral("LedGreen") : QStringLiteral("LedRed"));
}

// Unlike SetColor, this also works on a disabled lamp, since it sets the picture and the enabling
// together.
void TKV61_frmMeasIO::SetColorAndEnable(bool AsGreen, bool Enable)
{
    if (!VD_Image) return;
    VD_Image->SetResNameAndEnable(AsGreen ? QStringLiteral("LedGreen") : QStringLiteral("LedRed"), Enable);
}
