#include "uKV61_E5P_CustomGroup.h"

#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TMBReg.h"
#include "TStrings.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

QPointer<TKV61_E5P_CustomGroup> gCustomGroup;

const QString cChangedQuestion = QStringLiteral("Данные изменились. Сохранить?");

TButton* NewGroupDlgButton(TKV61_E5P_CustomGroup* Form, TWinControl* Parent, const char* Name, const char* Caption,
                   int Width)
{
    auto* b = new TButton(Form);
    b->SetName(QString::fromLatin1(Name));
    b->SetParent(Parent);
    b->SetCaption(QString::fromLatin1(Caption));
    b->SetBounds(0, 6, Width, 25);
    b->SetAnchors(TAnchors(akTop));
    return b;
}

} // namespace

TKV61_E5P_CustomGroup::TKV61_E5P_CustomGroup(QObject* AOwner)
    : TForm(AOwner), fHiFirstRegList(std::make_unique<TStringList>())
{
    SetName(QStringLiteral("KV61_E5P_CustomGroup"));
    SetCaption(QStringLiteral("Custom Group"));
    SetClientWidth(440);
    SetClientHeight(321);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-11);
    SetKeyPreview(true);
    SetPosition(poOwnerFormCenter);
    SetScaled(false);
    HiFirstRegList = fHiFirstRegList.get();
    HiFirstRegList->SetSorted(true);
    HiFirstRegList->SetDuplicates(TDuplicates::dupIgnore);

    sbStatus = new TStatusBar(this);
    sbStatus->SetName(QStringLiteral("sbStatus"));
    sbStatus->SetParent(this);
    sbStatus->SetAlign(alBottom);
    sbStatus->AddPanel(100);
    sbStatus->AddPanel(100);
    sbStatus->AddPanel(50);
    sbStatus->SetVisible(false);

    pnlButtons = new TPanel(this);
    pnlButtons->SetName(QStringLiteral("pnlButtons"));
    pnlButtons->SetParent(this);
    pnlButtons->SetCaption(QString());
    pnlButtons->SetBevelOuter(bvNone);
    pnlButtons->SetHeight(37);
    pnlButtons->SetAlign(alBottom);
    btnSave = NewGroupDlgButton(this, pnlButtons, "btnSave", "Save", 75);
    btnClose = NewGroupDlgButton(this, pnlButtons, "btnClose", "Close", 75);
    btnUpdate = NewGroupDlgButton(this, pnlButtons, "btnUpdate", "Update", 82);
    btnSave->SetLeft(10);
    btnClose->SetLeft(95);
    btnUpdate->SetLeft(180);
    btnSave->SetEnabled(false);
    btnSave->SetOnClick(TNotifyEvent(this, &TKV61_E5P_CustomGroup::btnSaveClick));
    btnClose->SetOnClick(TNotifyEvent(this, &TKV61_E5P_CustomGroup::btnCloseClick));
    btnUpdate->SetOnClick(TNotifyEvent(this, &TKV61_E5P_CustomGroup::btnUpdateClick));

    pnlGroup = new TPanel(this);
    pnlGroup->SetName(QStringLiteral("pnlGroup"));
    pnlGroup->SetParent(this);
    pnlGroup->SetCaption(QString());
    pnlGroup->SetBevelOuter(bvNone);
    pnlGroup->SetAlign(alClient);

    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBLetter->SetMaxHole(0);
    DBLetter->SetChanelID(0);
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { Guarded([&] { DBLetterReadAllRegs(Sender); }); };

    SetOnShow(TNotifyEvent(this, &TKV61_E5P_CustomGroup::FormShow));
}

TKV61_E5P_CustomGroup::~TKV61_E5P_CustomGroup()
{
    DBLetter->OnReadAllRegs = {};
}

// ---------------------------------------------------------------------------------------------------

std::uint32_t TKV61_E5P_CustomGroup::GetSetRegValueFunc(const TStrings* HiFirstRegList, const TMBReg* Reg,
                                                        std::uint32_t Value, bool Flag)
{
    return GetSetRegValue(Reg && HiFirstRegList && HiFirstRegList->IndexOf(Reg->Name()) >= 0, Value, Flag);
}

std::uint32_t TKV61_E5P_CustomGroup::GetSetRegValue(bool HiFirst, std::uint32_t Value, bool)
{
    if (HiFirst) return Value;
    return (Value & 0xFFFF0000u) | ((Value & 0xFFu) << 8) | ((Value >> 8) & 0xFFu);
}

bool TKV61_E5P_CustomGroup::IsRegHiFirst(const QString& RegName) const
{
    return HiFirstRegList->IndexOf(RegName) >= 0;
}

TWinControl* TKV61_E5P_CustomGroup::GroupControl(int Level)
{
    return KV61::GetGroupControlByLevel(Level, pnlGroup);
}

void TKV61_E5P_CustomGroup::KVUpdate()
{
    if (!Cont || Cont->RegsList.isEmpty()) return;
    DBLetter->ReadRegsByArray(Cont->RegsList);
}

void TKV61_E5P_CustomGroup::KVAccess(bool Value)
{
    fAccess = Value;
    if (Cont) Cont->SetReadOnly(!Value);
}

bool TKV61_E5P_CustomGroup::IsChange()
{
    return Cont && Cont->IsValueChanged();
}

void TKV61_E5P_CustomGroup::SaveChange()
{
    if (!Cont) return;
    // The composed value is a register value, high byte first: it is written that way.
    Cont->NeedByteSwap = true;
    const TStrings* hiFirst = HiFirstRegList;
    Cont->WriteToDevAllControls(DBLetter, [hiFirst](TMBReg* Reg, std::uint32_t Value, bool Flag) {
        return GetSetRegValueFunc(hiFirst, Reg, Value, Flag);
    });
}

void TKV61_E5P_CustomGroup::InitKVControls()
{
    if (!FGroupControl) return;
    TKVControlsLib::ChildProcControl(FGroupControl, [this](TControl* c) {
        if (c->metaObject()->indexOfProperty("ReadOnly") >= 0) c->setProperty("ReadOnly", !fAccess);
    });
}

// ---------------------------------------------------------------------------------------------------

void TKV61_E5P_CustomGroup::BuildContent(const TCreateGroupFrameFunc& Builder, TdmKV61_E5P_Config* AConfig,
                                         TCreateGroupRec& AGroupRec, const QString& Caption)
{
    if (Builder) Builder(AConfig, pnlGroup, DBLetter, AGroupRec, HiFirstRegList);
    if (KVLib && KVLib->Lang()) KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("-"), this);
    if (KV61::KV61_Lib)
        KV61::KV61_Lib->InitPropValues(this, QStringLiteral("frmCustomGroup"), QStringLiteral("Key"),
                                       QStringLiteral("SubKey"), QStringLiteral("Value"), QStringLiteral("Comments"));
    FGroupControl = GroupControl(1);
    if (FGroupControl == pnlGroup) FGroupControl = nullptr;
    if (FGroupControl) KV61::AdjustParentSizeByControl(this, FGroupControl, 10);
    KV61::SpreadControlsWithEqualIntervals(pnlButtons, true, -1);
    KV61::CenterChildControls(pnlButtons, TKVCenter{false, true});
    if (FGroupControl) {
        Cont = RLContainers.AddContainerWithRegNames(FGroupControl, DBLetter, true, true);
        FGroupControl->SetName(QStringLiteral("GroupControl"));
        SetCaption(Caption);
        KVAccess(AGroupRec.Access);
        KV61::AssignEventToChildren(FGroupControl, QStringLiteral("OnChange"),
                                    TNotifyEvent(this, &TKV61_E5P_CustomGroup::OnValueChange));
    }
}

void TKV61_E5P_CustomGroup::FormShow(QObject*)
{
    KVUpdate();
}

void TKV61_E5P_CustomGroup::btnSaveClick(QObject*)
{
    SaveChange();
}

void TKV61_E5P_CustomGroup::btnUpdateClick(QObject*)
{
    KVUpdate();
}

void TKV61_E5P_CustomGroup::btnCloseClick(QObject*)
{
    if (CanClose()) {
        fClosing = true;
        SetModalResult(mrCancel);
    }
}

bool TKV61_E5P_CustomGroup::CanClose()
{
    return TBasicLib::KVChangeConfirm(static_cast<IKVFrame*>(this), cChangedQuestion);
}

void TKV61_E5P_CustomGroup::OnValueChange(QObject*)
{
    UpdateSaveButton();
}

void TKV61_E5P_CustomGroup::UpdateSaveButton()
{
    btnSave->SetEnabled(IsChange());
}

void TKV61_E5P_CustomGroup::DBLetterReadAllRegs(TMBLetter*)
{
    UpdateSaveButton();
    if (!sbStatus->Visible() || !KV61::Ctrl_Is_Down() || !Cont || Cont->RegsList.isEmpty()) return;
    const TMBReg* reg = Cont->RegsList.first();
    for (int i = 0; i < 2 && i < reg->CountInByte(); ++i)
        sbStatus->Panel(i)->SetText(QStringLiteral("D[%1]: %2").arg(i).arg(int(reg->GetData(i))));
}

void TKV61_E5P_CustomGroup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        Guarded([this] { btnCloseClick(this); });
        return;
    }
    // Enter saves while there is something to save (a form has no default button of its own).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && btnSave->Enabled()) {
        event->accept();
        Guarded([this] { btnSave->Click(); });
        return;
    }
    TForm::keyPressEvent(event);
}

void TKV61_E5P_CustomGroup::closeEvent(QCloseEvent* event)
{
    if (!fClosing) {
        bool allowed = true;
        Guarded([&] { allowed = CanClose(); });
        if (!allowed) {
            event->ignore();
            return;
        }
    }
    TForm::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------------

void ShowCustomGroupOfClass(TNewCustomGroupFunc NewDialog, const TCreateGroupFrameFunc& Builder,
                            TdmKV61_E5P_Config* AConfig, TCreateGroupRec& AGroupRec,
                            const TCustomGroupCallback& Callback, const QString& Caption)
{
    std::unique_ptr<TKV61_E5P_CustomGroup> dialog(NewDialog());
    gCustomGroup = dialog.get();
    dialog->BuildContent(Builder, AConfig, AGroupRec, Caption);
    if (Callback) Callback(dialog.get());
    dialog->ShowModal();
}

namespace {
TKV61_E5P_CustomGroup* NewE5PCustomGroup()
{
    return new TKV61_E5P_CustomGroup(nullptr);
}
} // namespace

void ShowCustomGroup(const TCreateGroupFrameFunc& Builder, TdmKV61_E5P_Config* AConfig, TCreateGroupRec& AGroupRec,
                     const TCustomGroupCallback& Callback, const QString& Caption)
{
    ShowCustomGroupOfClass(&NewE5PCustomGroup, Builder, AConfig, AGroupRec, Callback, Caption);
}

TKV61_E5P_CustomGroup* ActiveCustomGroup()
{
    return gCustomGroup.data();
}
