/*
 * Runs the modal dialog that edits what resets one LED. ShowVDReset creates the dialog, gives it a
 * data module of its own through Init, then hands over the LED number and the reset masks. All of
 * this must come before ShowModal, because the first show event runs OnMyMessage, which builds the
 * controls from the masks and starts the read. Control changes and the finished read both end in
 * OnCntrlChange, which switches the save button.
 */
#include "uKV610LNb_VDReset.h"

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
#include "uKV610LNb_Appointment.h"
#include "uKV610LNb_VDResetPage.h"
#include "uKV610Pattern_Tables.h"
#include "uKVControlsLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QShowEvent>

#include <memory>

namespace KV610Pattern {

// Turns null by itself when ShowVDReset returns and the dialog is destroyed.
QPointer<TfrmVDReset> frmVDReset;

TfrmVDReset::TfrmVDReset(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmVDReset"));
    SetCaption(QStringLiteral("Сброс VD!"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons(biSystemMenu));
    SetPosition(poOwnerFormCenter);
    // A dialog whose Init never ran has no page and closes without asking.
    OnCloseQuery = [this](QObject*, bool& CanClose) {
        CanClose = !frmVDResetPage || TBasicLib::KVChangeConfirm(static_cast<QObject*>(frmVDResetPage), QString());
    };
}

TfrmVDReset::~TfrmVDReset()
{
    // Deleted here, the page goes before the data module it works on, which lives until the
    // dialog's remaining children are deleted. Without Init the pointer is null and the delete
    // does nothing.
    delete frmVDResetPage;
}

void TfrmVDReset::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    frmVDResetPage = new TfrmVDResetPage(this);
    frmVDResetPage->SetParent(this);
    frmVDResetPage->SetAlign(alNone);
    frmVDResetPage->SetBounds(0, 0, 300, 400);
    fDM = new Tdm(this);
    fDM->Init(MBClient, MBTypeInfo, DBCon);
    frmVDResetPage->SetDM(fDM);
    // The guarded pointer makes a read that finishes after the dialog is gone do nothing.
    fDM->DBLetter->OnReadAllRegs = [self = QPointer<TfrmVDReset>(this)](TMBLetter* Letter) {
        if (self) Guarded([&] { self->OnREadAllRegs(Letter); });
    };
    fDM->DBAutoFill->SetChanelIDMask(QStringLiteral("%.2d"));
}

void TfrmVDReset::showEvent(QShowEvent* event)
{
    // A window can be shown more than once; the flag keeps the masks and controls from being added
    // again. It is set even when OnMyMessage returned early, so there is no second attempt.
    if (!fBuilt) Guarded([this] { OnMyMessage(); });
    fBuilt = true;
    TForm::showEvent(event);
}

void TfrmVDReset::OnMyMessage()
{
    // The reset input, OFF_PuskDF and one to three shared registers.
    if (!fDM || !frmVDResetPage || ResetMasks.size() < 3) return;
    const int shared = std::min(5, int(ResetMasks.size()));
    // The order of this list matters later: the page's SaveChange decodes it and picks the
    // registers by position.
    for (const QString& m : std::as_const(ResetMasks))
        fDM->DBAutoFill->RegNameList()->Add(m);
    TlstFrame::FillItemRegs(fDM);
    const int led = fDM->DBAutoFill->ChanelID();
    // LED 3 gives "03", so "UST_VD_VD!_OFF_DI" becomes "UST_VD_VD03_OFF_DI".
    const QString chanel = QStringLiteral("%1").arg(led, 2, 10, QLatin1Char('0'));
    // The reset input, then the LED's bit of each shared register captioned with the register's caption.
    QStringList names{QString(ResetMasks[0]).replace(QLatin1Char('!'), chanel)};
    // Starts at 2 because mask 1 goes into grp below. Bits count from zero: LED 3 is bit 2, as in
    // "UST_VD_OffKVT[2]{@RegStr}".
    for (int i = 2; i < shared; ++i)
        names << QStringLiteral("%1[%2]{@RegStr}").arg(ResetMasks[i]).arg(led - 1);
    const TNotifyEvent change([this](QObject* s) { OnCntrlChange(s); });
    TPanel* main = frmVDResetPage->pnlMain;
    const TControlArray made =
        TBasicLib::AddKVControls(main, names, fDM->DBAutoFill, fDM->DBLetter, change, Access, 5, 5, 100, 10);
    int bottom = 5;
    for (TControl* c : made)
        bottom = std::max(bottom, c->Top() + c->Height());
    TGroupBox* grp = frmVDResetPage->grp;
    grp->SetLeft(5);
    grp->SetTop(bottom + 10);
    const QStringList dfNames = TMBLib::RegNameDecode(
        QString(ResetMasks[1]).replace(QLatin1Char('!'), chanel) + QStringLiteral("[%]|0|7"), QStringLiteral("%"),
        QStringLiteral("|"), QStringLiteral("!"), led, QStringLiteral("%.2d"));
    const TControlArray df =
        TBasicLib::AddKVControls(grp, dfNames, fDM->DBAutoFill, fDM->DBLetter, change, Access, 10, 5, 100, 10);
    // An empty array has no last control to measure, so the sizes then stay as Init set them.
    if (!df.isEmpty()) {
        grp->SetHeight(df.last()->Top() + df.last()->Height() + 10);
        grp->SetWidth(std::max(TKVControlsLib::MaxWidthAllKVControls(main, 1.15), 150));
        const int height = grp->Top() + grp->Height() + frmVDResetPage->pnlTop->Height() + 10;
        const int width = grp->Left() + grp->Width() + 5;
        frmVDResetPage->SetBounds(0, 0, width, height);
        SetClientWidth(width);
        SetClientHeight(height);
    }
    fDM->DBLetter->ReadAllRegs();
}

void TfrmVDReset::OnCntrlChange(QObject*)
{
    if (frmVDResetPage) frmVDResetPage->btnSave->SetEnabled(frmVDResetPage->IsChange());
}

void TfrmVDReset::OnREadAllRegs(TMBLetter*)
{
    OnCntrlChange(nullptr);
}

void ShowVDReset(QObject* Owner, TKV610_RootInfo* Info, Tdm* DM, bool Access)
{
    const auto dlg = std::make_unique<TfrmVDReset>(Owner);
    frmVDReset = dlg.get();
    const bool lang = Info && TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang;
    if (lang) DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), dlg.get());
    if (Info)
        dlg->Init(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    else
        dlg->Init(nullptr, nullptr, nullptr);
    // The page exists only after Init, so its captions are loaded separately from the form's.
    if (lang) DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), dlg->frmVDResetPage);
    const int led = DM ? DM->DBAutoFill->ChanelID() : 0;
    dlg->frmVDResetPage->DM()->DBAutoFill->SetChanelID(led);
    // Without this appointment type the masks stay empty and OnMyMessage builds nothing.
    if (auto* a = Info ? dynamic_cast<TKV610Pattern_Appointment*>(Info->Appointment) : nullptr)
        dlg->ResetMasks = a->VDResetRegNameAr();
    // Comes after the language load, which could otherwise put the "!" back.
    dlg->SetCaption(dlg->Caption().replace(QLatin1Char('!'), QString::number(led)));
    if (const TKV610ModelTables* t = ModelTablesOf(Info)) dlg->frmVDResetPage->SharedByControl = t->LedResetByControl;
    dlg->Access = Access;
    dlg->frmVDResetPage->KVAccess(Access);
    dlg->ShowModal();
}

} // namespace KV610Pattern
