#include "ufrmFunctionPage.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "uBasicLib.h"
#include "uDM.h"
#include "uKVControlsLib.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QFrame>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

TfrmFunctionPage::TfrmFunctionPage(QObject* AOwner) : TfrmPage(AOwner)
{
    resize(443, 294);
    pnlTop = new TPanel(this);
    pnlTop->SetName(QStringLiteral("pnlTop"));
    pnlTop->SetParent(this);
    pnlTop->SetAlign(alTop);
    pnlTop->SetHeight(41);
    pnlTop->SetCaption(QString());
    btnSave = new TButton(this);
    btnSave->SetName(QStringLiteral("btnSave"));
    btnSave->SetParent(pnlTop);
    btnSave->SetCaption(QStringLiteral("Сохранить"));
    btnSave->SetBounds(443 - 75 - 8, 8, 75, 25);
    btnSave->SetAnchors({akTop, akRight});
    btnSave->SetEnabled(false);
    btnSave->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnSaveClick(); }); }));
    sb = new TScrollBox(this);
    sb->SetName(QStringLiteral("sb"));
    sb->SetParent(this);
    sb->SetAlign(alClient);
    sb->ScrollArea()->setFrameShape(QFrame::NoFrame);
    sb->ScrollArea()->verticalScrollBar()->setTracking(true);
    pnlMain = new TPanel(this);
    pnlMain->SetName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(sb);
    pnlMain->SetAlign(alClient);
    pnlMain->SetBevelOuter(bvNone);
    pnlMain->SetCaption(QString());
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV610Forms"), QStringLiteral("TfrmFunctionPage"), this);
}

TfrmFunctionPage::~TfrmFunctionPage()
{
    ClearCntrl();
}

void TfrmFunctionPage::ClearCntrl()
{
    for (TControl* c : std::as_const(CntrlList))
        delete c;
    CntrlList.clear();
    for (TGroupBox* g : std::as_const(GroupBoxes))
        delete g;
    GroupBoxes.clear();
}

void TfrmFunctionPage::CreateCntrl(Tdm* DM)
{
    pnlMain->SetVisible(false);
    const auto show = qScopeGuard([this] { pnlMain->SetVisible(true); });
    ClearCntrl();
    if (!DM) return;
    DM->DBLetter->OnReadAllRegs = [self = QPointer<TfrmFunctionPage>(this)](TMBLetter* Letter) {
        if (self) Guarded([&] { self->OnReadAllRegs(Letter); });
    };
    CreateGroupBoxWithCntrl(DM);
    LocateGroupBox();
}

void TfrmFunctionPage::CreateGroupBoxWithCntrl(Tdm* DM)
{
    const QStringList captions = DM->RegGroupNames.split(u'|');
    int left = 5;
    for (int i = 0; i < DM->RegGroups.size(); ++i) {
        if (i >= captions.size())
            throw Exception(QStringLiteral("CreateGroupBoxWithCntrl: no caption for group %1").arg(i));
        const QStringList names = TMBLib::RegStrDynArDecode(DM->RegGroups[i], QStringLiteral("%"),
                                                            QStringLiteral("|"), QString(), -1, QStringLiteral("%d"));
        auto* box = new TGroupBox(this);
        box->SetName(QStringLiteral("grp_%1").arg(i));
        box->SetCaption(captions[i]);
        box->SetParent(pnlMain);
        GroupBoxes << box;
        const TControlArray made = TBasicLib::AddKVControls(box, names, DM->DBAutoFill, DM->DBLetter,
                                                            TNotifyEvent([this](QObject* s) { OnCntrlChange(s); }),
                                                            Access(), 20, 5, CntrlWidth, 10);
        for (TControl* c : made)
            CntrlList << c;
        if (CntrlList.isEmpty()) continue;
        const int width = TKVControlsLib::MaxWidthAllKVControls(box, 1.15);
        box->SetLeft(left);
        box->SetTop(0);
        box->SetWidth(width);
        left += width;
        TControl* lastMade = made.isEmpty() ? CntrlList.last() : made.last();
        box->SetHeight(lastMade->Top() + lastMade->Height() + 5);
    }
    AfterCreateCntrl(this);
}

void TfrmFunctionPage::LocateGroupBox()
{
    int width = 0, tallest = 0;
    for (TGroupBox* box : std::as_const(GroupBoxes)) {
        box->SetParent(pnlMain);
        width += box->Width();
        tallest = std::max(tallest, box->Height());
    }
    SetWidth(width + 5);
    SetHeight(tallest <= 200 ? pnlTop->Height() + 200 : tallest + pnlTop->Height() + 5);
}

void TfrmFunctionPage::OnReadAllRegs(TMBLetter* Letter)
{
    ChekChange();
    if (Name() != QLatin1String("frmCustomNamePage")) return;
    for (QObject* o = this; o; o = o->parent())
        if (auto* hook = qobject_cast<IUpdateUserCustomInfo*>(o)) {
            hook->UpdateUserCustomInfo(Letter);
            return;
        }
}

void TfrmFunctionPage::DoOnChekChenge()
{
    if (OnChekChange.Assigned()) OnChekChange(this);
}

void TfrmFunctionPage::OnCntrlChange(QObject*)
{
    ChekChange();
}

void TfrmFunctionPage::ChekChange()
{
    btnSave->SetEnabled(IsChange());
    DoOnChekChenge();
}

bool TfrmFunctionPage::IsChange()
{
    return TKVControlsLib::ChekValToSave(pnlMain) || TKVControlsLib::ChekValToSave(pnlTop);
}

void TfrmFunctionPage::SaveChange()
{
    TKVControlsLib::WriteToDevAllKVControls(pnlTop);
    TKVControlsLib::WriteToDevAllKVControls(pnlMain);
    KVUpdate();
}

void TfrmFunctionPage::KVUpdate()
{
    if (DM()) DM()->DBLetter->ReadAllRegs();
}

void TfrmFunctionPage::btnSaveClick()
{
    SaveChange();
    if (DM() && DM()->DBLetter->Client()) DM()->DBLetter->Client()->ConfirmComandKV610();
}
