/*
 * Runs the modal dialog that edits what resets a relay. ShowKLReset creates it, has Init make the
 * page and its data module, then sets relay number, masks, number format and access. Only the show
 * event turns these into controls, sizes the window around them and starts reading, so everything
 * must be set before ShowModal. Each edit and each finished read re-evaluates the save button.
 */
#include "uKV610LNb_KLReset.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_KLListItems.h"
#include "uKV610LNb_KLResetPage.h"
#include "uKV610Pattern_Model.h"
#include "uKVControlsLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QShowEvent>

#include <memory>

namespace KV610Pattern {

// Empties itself when ShowKLReset returns and the dialog is destroyed.
QPointer<TfrmKLReset> frmKLReset;

TfrmKLReset::TfrmKLReset(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmKLReset"));
    SetCaption(QStringLiteral("Сброс KL!"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons(biSystemMenu));
    SetPosition(poOwnerFormCenter);
    // Without a page there is nothing to confirm and the dialog may close at once.
    OnCloseQuery = [this](QObject*, bool& CanClose) {
        CanClose = !KLResetPage || TBasicLib::KVChangeConfirm(static_cast<QObject*>(KLResetPage), QString());
    };
}

// The page goes explicitly, while the data module it works on still exists; the dialog's remaining
// children are deleted later, by the base destructor.
TfrmKLReset::~TfrmKLReset()
{
    delete KLResetPage;
}

void TfrmKLReset::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    KLResetPage = new TfrmKLResetPage(this);
    KLResetPage->SetParent(this);
    KLResetPage->SetAlign(alNone);
    KLResetPage->SetBounds(0, 0, 300, 400);
    fDM = new Tdm(this);
    KLResetPage->SetDM(fDM);
    fDM->Init(MBClient, MBTypeInfo, DBCon);
    fDM->DBAutoFill->SetChanelIDMask(QStringLiteral("%.2d"));
    // The handler holds a guarded pointer, so a read that ends after the dialog has gone does
    // nothing.
    fDM->DBLetter->OnReadAllRegs = [self = QPointer<TfrmKLReset>(this)](TMBLetter* Letter) {
        if (self) Guarded([&] { self->OnREadAllRegs(Letter); });
    };
}

void TfrmKLReset::showEvent(QShowEvent* event)
{
    Guarded([this] { OnMyMessage(); });
    TForm::showEvent(event);
}

// Needs Init, the relay number, ResetMasks and ChanelFormat beforehand. The controls are created
// first, since the sizes of the box and of the window are derived from them.
void TfrmKLReset::OnMyMessage()
{
    if (!fDM || !KLResetPage) return;
    for (const QString& m : ResetMasks)
        fDM->DBAutoFill->RegNameList()->Add(m);
    // Replaces the default set in Init, so that the data module and the expansion below write the
    // relay number in the same way.
    fDM->DBAutoFill->SetChanelIDMask(ChanelFormat);
    TlstFrame::FillItemRegs(fDM);
    const int relay = fDM->DBAutoFill->ChanelID();
    const QString format = ChanelFormat;
    const auto expand = [relay, format](const QString& Mask) {
        return TMBLib::RegNameDecode(Mask, QStringLiteral("%"), QStringLiteral("|"), QStringLiteral("!"), relay,
                                     format);
    };
    // Five masks: LOGIC bit 3 (acknowledgement) stands above the reset input, then the two breaker resets,
    // the DF resets in the box. Otherwise the masks in table order, the last one in the box.
    QStringList order;
    // With two to four masks the last one goes to the box: three masks put two above it and one
    // inside. Fewer than two give no controls.
    if (ResetMasks.size() >= 5)
        order = QStringList{ResetMasks[1], ResetMasks[0], ResetMasks[2], ResetMasks[3]};
    else if (ResetMasks.size() >= 2)
        order = ResetMasks.mid(0, ResetMasks.size() - 1);
    QStringList names;
    for (const QString& m : order)
        names << expand(m);
    const TNotifyEvent change([this](QObject* s) { OnCntrlChange(s); });
    TPanel* main = KLResetPage->pnlMain;
    const TControlArray made =
        TBasicLib::AddKVControls(main, names, fDM->DBAutoFill, fDM->DBLetter, change, Access, 5, 5, 100, 10);
    // The lowest edge of the controls made decides where the box starts; with none it stays 5 and
    // the box begins at 15.
    int bottom = 5;
    for (TControl* c : made)
        bottom = std::max(bottom, c->Top() + c->Height());
    TGroupBox* grp = KLResetPage->grp;
    grp->SetLeft(5);
    grp->SetTop(bottom + 10);
    const QStringList dfNames = ResetMasks.size() >= 5   ? expand(ResetMasks[4])
                                : ResetMasks.size() >= 2 ? expand(ResetMasks.last())
                                                         : QStringList{};
    const TControlArray df = TBasicLib::AddKVControls(grp, dfNames, fDM->DBAutoFill, fDM->DBLetter, change,
                                                      Access, 10, 5, 100, 10);
    // An empty box gets a height of 30, otherwise it ends 10 pixels below its last control.
    const int grpBottom = df.isEmpty() ? 20 : df.last()->Top() + df.last()->Height();
    grp->SetHeight(grpBottom + 10);
    grp->SetWidth(std::max(TKVControlsLib::MaxWidthAllKVControls(main, 1.15), 150));
    const int height = grp->Top() + grp->Height() + KLResetPage->pnlTop->Height() + 10;
    const int width = grp->Left() + grp->Width() + 5;
    KLResetPage->SetBounds(0, 0, width, height);
    SetClientWidth(width);
    SetClientHeight(height);
    // Reading starts once all controls exist, so the values that arrive find their controls.
    fDM->DBLetter->ReadAllRegs();
}

void TfrmKLReset::OnCntrlChange(QObject*)
{
    if (KLResetPage) KLResetPage->btnSave->SetEnabled(KLResetPage->IsChange());
}

// Fresh values can change whether the page differs from the device, so the save button is set
// again.
void TfrmKLReset::OnREadAllRegs(TMBLetter*)
{
    OnCntrlChange(nullptr);
}

// Blocks until the dialog is closed. Without a data module the relay number is 0, and without Info
// the dialog's module is initialised with null connections.
void ShowKLReset(QObject* Owner, TKV610_RootInfo* Info, Tdm* DM, bool Access)
{
    const auto dlg = std::make_unique<TfrmKLReset>(Owner);
    frmKLReset = dlg.get();
    if (Info && TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), dlg.get());
    if (Info)
        dlg->Init(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    else
        dlg->Init(nullptr, nullptr, nullptr);
    // The page exists only after Init, so its texts need a load of their own.
    if (Info && TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), dlg->KLResetPage);
    const int relay = DM ? DM->DBAutoFill->ChanelID() : 0;
    dlg->KLResetPage->DM()->DBAutoFill->SetChanelID(relay);
    dlg->ResetMasks = RelayMasks(Info, QStringLiteral("KLReset"));
    // A device object of another kind keeps the two-digit default.
    if (auto* pattern = dynamic_cast<TKV610Pattern_Info*>(Info)) dlg->ChanelFormat = pattern->Model().Appoint.KLChannelMask;
    // Follows the language load, because the translated caption carries the mark as well: for
    // relay 3, "KL!" becomes "KL3".
    dlg->SetCaption(dlg->Caption().replace(QLatin1Char('!'), QString::number(relay)));
    dlg->Access = Access;
    dlg->KLResetPage->KVAccess(Access);
    dlg->ShowModal();
}

} // namespace KV610Pattern
