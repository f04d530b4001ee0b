/*
 * Runs a modal dialog in which single bits of two registers are assigned for one setting group.
 * ShowStartDialog creates it, Init gives it its own data module with the two register masks, and
 * the group number is set before showing. The show event then builds one editor per bit, sizes the
 * form to them and starts the read. Edits and completed reads both refresh the Save button, and
 * SaveChange writes the two registers and reads again.
 */
#include "uKV610W4_StartDialogs.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "TMBRegs.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"

#include <QShowEvent>

#include <algorithm>
#include <memory>

namespace KV610W4 {

// Pages and dialogs keep a reference to the spec, so it must be static. Bits 0 to 11 go in the
// left column and there is no middle one.
const TStartDialogSpec& APVStartSpec()
{
    static const TStartDialogSpec spec{"Пуск АПВ по факту работы защит", "UST_GRP!_ToAI_APV_PuskZ_PRs_Bs",
                                       "UST_GRP!_ToAI_APV_PuskZ_DFs", 11};
    return spec;
}

// Bits 0 to 12 go left and 13 to 25 in the middle, 26 in all, without gap or overlap.
const TStartDialogSpec& UROVStartSpec()
{
    static const TStartDialogSpec spec{"Пуск УРОВ по факту работы защит", "UST_GRP!_ToAI_UROV_PuskZ_PRs_Bs",
                                       "UST_GRP!_ToAI_UROV_PuskZ_DFs", 12, 13, 25};
    return spec;
}

namespace {

// Pads the group to two digits: group 3 turns "UST_GRP!_" into "UST_GRP03_".
QString GroupName(const char* Mask, int Group)
{
    return QString::fromLatin1(Mask).replace(QLatin1Char('!'), QStringLiteral("%1").arg(Group, 2, 10, QChar(u'0')));
}

// Empty is the result for no controls and also the least value returned.
int BottomOf(const TControlArray& Controls, int Empty)
{
    int bottom = Empty;
    for (TControl* c : Controls)
        bottom = std::max(bottom, c->Top() + c->Height());
    return bottom;
}

} // namespace

TfrmStartPage::TfrmStartPage(const TStartDialogSpec& Spec, QObject* AOwner) : TfrmFunctionPage(AOwner), fSpec(Spec)
{
    SetName(QStringLiteral("StartPage"));
    grp = new TGroupBox(this);
    grp->SetName(QStringLiteral("grp"));
    grp->SetParent(pnlMain);
    grp->SetAlign(alRight);
    grp->SetCaption(QStringLiteral("Сброс по доп. функциям"));
    pnlLeft = new TPanel(this);
    pnlLeft->SetName(QStringLiteral("pnlLeft"));
    pnlLeft->SetParent(pnlMain);
    pnlLeft->SetAlign(alLeft);
    pnlLeft->SetBevelOuter(bvNone);
    pnlLeft->SetCaption(QString());
    if (Spec.CenterFirst >= 0) {
        pnlCenter = new TPanel(this);
        pnlCenter->SetName(QStringLiteral("pnlCenter"));
        pnlCenter->SetParent(pnlMain);
        pnlCenter->SetAlign(alClient);
        pnlCenter->SetBevelOuter(bvNone);
        pnlCenter->SetCaption(QString());
    }
}

void TfrmStartPage::SaveChange()
{
    // The group comes from the same channel number that the editors were filled for, so the write
    // goes to the group shown.
    if (!DM()) return;
    const int group = DM()->DBAutoFill->ChanelID();
    TBasicLib::WriteBinRegToDev(pnlMain, GroupName(fSpec.Protections, group), {}, 0);
    TBasicLib::WriteBinRegToDev(grp, GroupName(fSpec.Functions, group), {}, 0);
    KVUpdate();
}

TfrmStartDialog::TfrmStartDialog(const TStartDialogSpec& Spec, QObject* AOwner) : TForm(AOwner), fSpec(Spec)
{
    SetName(Spec.CenterFirst >= 0 ? QStringLiteral("frmUROVStart") : QStringLiteral("frmAPVStart"));
    SetCaption(QString::fromUtf8(Spec.Caption));
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons(biSystemMenu));
    SetPosition(poOwnerFormCenter);
    OnCloseQuery = [this](QObject*, bool& CanClose) {
        // A close before Init has no page to ask about and is allowed.
        CanClose = !StartPage || TBasicLib::KVChangeConfirm(static_cast<QObject*>(StartPage), QString());
    };
}

TfrmStartDialog::~TfrmStartDialog()
{
    // Deleted here, before the base destructor frees the children, so the page goes while the data
    // module it uses still exists.
    delete StartPage;
}

QStringList TfrmStartDialog::RegsMask() const
{
    return {QString::fromLatin1(fSpec.Protections), QString::fromLatin1(fSpec.Functions)};
}

void TfrmStartDialog::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    StartPage = new TfrmStartPage(fSpec, this);
    StartPage->SetParent(this);
    StartPage->SetAlign(alNone);
    StartPage->SetBounds(0, 0, 400, 400);
    fDM = new Tdm(this);
    StartPage->SetDM(fDM);
    fDM->Init(MBClient, MBTypeInfo, DBCon);
    // Two digits, matching the names GroupName builds for writing.
    fDM->DBAutoFill->SetChanelIDMask(QStringLiteral("%.2d"));
    // The guarded pointer turns a read that completes after the dialog is gone into a no-op.
    fDM->DBLetter->OnReadAllRegs = [self = QPointer<TfrmStartDialog>(this)](TMBLetter* Letter) {
        if (self) Guarded([&] { self->OnREadAllRegs(Letter); });
    };
    for (const QString& m : RegsMask())
        fDM->DBAutoFill->RegNameList()->Add(m);
}

void TfrmStartDialog::showEvent(QShowEvent* event)
{
    // The form gets its editors and final size before the base handles the show.
    Guarded([this] { OnMyMessage(); });
    TForm::showEvent(event);
}

void TfrmStartDialog::OnMyMessage()
{
    if (!fDM || !StartPage) return;
    // Needs the channel number already set, since the masks are resolved for it here. Index 0 is
    // the protections name and 1 the functions name, in RegsMask order, hence the size check.
    fDM->DBAutoFill->FillRegs();
    const QStringList names = fDM->DBAutoFill->RegNameList()->ToStringList();
    if (names.size() < 2) return;
    const TNotifyEvent change([this](QObject* s) { OnCntrlChange(s); });
    // Makes one name per bit: First 13 and Last 25 give Reg[13] to Reg[25], 13 editors.
    const auto bits = [](const QString& Reg, int First, int Last) {
        return TMBLib::RegNameDecode(QStringLiteral("%1[%]|%2|%3").arg(Reg).arg(First).arg(Last), QStringLiteral("%"),
                                     QStringLiteral("|"), QString(), -1, QStringLiteral("%d"));
    };
    const auto column = [&](TWinControl* Parent, const QStringList& Names, int Top) {
        return TBasicLib::AddKVControls(Parent, Names, fDM->DBAutoFill, fDM->DBLetter, change, Access, Top, 5, 100, 7);
    };
    const TControlArray left = column(StartPage->pnlLeft, bits(names[0], 0, fSpec.LeftLast), 5);
    StartPage->pnlLeft->SetWidth(TKVControlsLib::MaxWidthAllKVControls(StartPage->pnlLeft, 1.15));
    // The tallest column sets the height, while the widths add up. With bottoms 365 and 250 and a
    // top panel of 30, the height is 365 + 30 + 10 = 405.
    int height = BottomOf(left, 5);
    int width = StartPage->pnlLeft->Width();
    if (StartPage->pnlCenter) {
        const TControlArray center =
            column(StartPage->pnlCenter, bits(names[0], fSpec.CenterFirst, fSpec.CenterLast), 5);
        height = std::max(height, BottomOf(center, 5));
        width += TKVControlsLib::MaxWidthAllKVControls(StartPage->pnlCenter, 1.15);
    }
    const TControlArray functions = column(StartPage->grp, bits(names[1], 0, 7), 10);
    StartPage->grp->SetWidth(TKVControlsLib::MaxWidthAllKVControls(StartPage->grp, 1.15));
    height = std::max(height, BottomOf(functions, 10));
    width += StartPage->grp->Width() + 5;
    height += StartPage->pnlTop->Height() + 10;
    StartPage->SetBounds(0, 0, width, height);
    SetClientWidth(width);
    SetClientHeight(height);
    // Comes last so that the editors exist when the values arrive.
    StartPage->KVUpdate();
}

// Save is enabled only while the page differs from what was read. The sender is not used, so the
// read handler may pass null.
void TfrmStartDialog::OnCntrlChange(QObject*)
{
    if (StartPage) StartPage->btnSave->SetEnabled(StartPage->IsChange());
}

void TfrmStartDialog::OnREadAllRegs(TMBLetter*)
{
    OnCntrlChange(nullptr);
}

void ShowStartDialog(const TStartDialogSpec& Spec, QObject* Owner, Tdm* DM, int Group, bool Access)
{
    // ShowModal returns only after closing, so the dialog lives long enough, and an exception
    // frees it too.
    const auto dlg = std::make_unique<TfrmStartDialog>(Spec, Owner);
    if (DM)
        dlg->Init(DM->DBLetter->Client(), DM->DBLetter->Regs()->MBTypeInfo(), DM->DBAutoFill->DBConnection());
    else
        dlg->Init(nullptr, nullptr, nullptr);
    // Group and access must be set before ShowModal, because the show event builds the editors
    // from both.
    dlg->StartPage->DM()->DBAutoFill->SetChanelID(Group);
    dlg->SetCaption(dlg->Caption().replace(QLatin1Char('!'), QString::number(Group)));
    dlg->Access = Access;
    dlg->StartPage->KVAccess(Access);
    dlg->ShowModal();
}

} // namespace KV610W4
