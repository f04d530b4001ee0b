/*
 * Builds the page's controls in code: a strip with the save button on top, the copy selectors
 * below and, between them, a scroll box that holds the register editors. SetDM ties the page to
 * one module and hooks the read-all event of that module's letter. Reads and edits both end in
 * IsChange over pnlSettings, whose result enables or disables the save button. Saving writes the
 * editors through the bound module and then sends the client's confirm command. The mask lookups
 * take group and stage from the same module, so SetDM has to come before them.
 */
#include "ufrmSettingsPage.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBClient.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610_DB_KV610Forms.h"
#include "uKV610_RootInfo.h"
#include "uKVControlsLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uWindowTexts.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

TPanel* NewPanel(QObject* Owner, TWinControl* Parent, const QString& Name, TAlign Align)
{
    auto* p = new TPanel(Owner);
    p->SetName(Name);
    p->SetParent(Parent);
    p->SetAlign(Align);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    return p;
}

TComboBox* NewCopyCombo(QObject* Owner, TPanel* Parent, TLabel*& Label, const QString& Name,
                        const QString& Caption)
{
    Label = new TLabel(Owner);
    // Name must carry a three-letter prefix, which is swapped for "lbl": "cbbCopyGroup" gives
    // "lblCopyGroup".
    Label->SetName(QStringLiteral("lbl") + Name.mid(3));
    Label->SetParent(Parent);
    Label->SetCaption(Caption);
    Label->SetBounds(8, 12, 50, 13);
    auto* cbb = new TComboBox(Owner);
    cbb->SetName(Name);
    cbb->SetParent(Parent);
    cbb->SetStyle(csDropDownList);
    cbb->SetBounds(64, 9, 65, 21);
    return cbb;
}

} // namespace

TfrmSettingsPage::TfrmSettingsPage(QObject* AOwner) : TfrmPage(AOwner)
{
    SetAlign(alClient);
    pnlTop = NewPanel(this, this, QStringLiteral("pnlTop"), alTop);
    pnlTop->SetHeight(33);
    btnSave = new TButton(this);
    btnSave->SetName(QStringLiteral("btnSave"));
    btnSave->SetParent(pnlTop);
    btnSave->SetCaption(QStringLiteral("Сохранить"));
    btnSave->SetAlign(alRight);
    btnSave->SetBounds(0, 3, 130, 25);
    // Disabled until an edit or a read finds something to save.
    btnSave->SetEnabled(false);
    btnSave->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnSaveClick(); }); }));

    pnlCopy = NewPanel(this, this, QStringLiteral("pnlCopy"), alBottom);
    pnlCopy->SetHeight(41);
    pnlCopyRG = NewPanel(this, pnlCopy, QStringLiteral("pnlCopyRG"), alLeft);
    pnlCopyRG->SetWidth(153);
    rbCopyChanel = new TRadioButton(this);
    rbCopyChanel->SetName(QStringLiteral("rbCopyChanel"));
    rbCopyChanel->SetParent(pnlCopyRG);
    rbCopyChanel->SetCaption(QStringLiteral("Копировать ступень"));
    rbCopyChanel->SetBounds(8, 2, 140, 17);
    rbCopyGroup = new TRadioButton(this);
    rbCopyGroup->SetName(QStringLiteral("rbCopyGroup"));
    rbCopyGroup->SetParent(pnlCopyRG);
    rbCopyGroup->SetCaption(QStringLiteral("Копировать группу"));
    rbCopyGroup->SetBounds(8, 21, 140, 17);
    // Checked before the handlers are attached, so no click can reach OnRBClick while
    // pnlCopyChanel, made further down, is still unset.
    rbCopyChanel->SetChecked(true);
    const TNotifyEvent rbClick([this](QObject*) { Guarded([this] { OnRBClick(); }); });
    rbCopyChanel->SetOnClick(rbClick);
    rbCopyGroup->SetOnClick(rbClick);
    pnlCopyGroup = NewPanel(this, pnlCopy, QStringLiteral("pnlCopyGroup"), alLeft);
    pnlCopyGroup->SetWidth(136);
    cbbCopyGroup = NewCopyCombo(this, pnlCopyGroup, lblCopyGroup, QStringLiteral("cbbCopyGroup"),
                                QStringLiteral("в группу"));
    pnlCopyChanel = NewPanel(this, pnlCopy, QStringLiteral("pnlCopyChanel"), alLeft);
    pnlCopyChanel->SetWidth(136);
    cbbCopyChanel = NewCopyCombo(this, pnlCopyChanel, lblCopyChanel, QStringLiteral("cbbCopyChanel"),
                                 QStringLiteral("в ступень"));
    // The button keeps to the right edge in a strip of its own.
    auto* pnlCopyBtn = NewPanel(this, pnlCopy, QStringLiteral("pnlCopyBtn"), alRight);
    pnlCopyBtn->SetWidth(140);
    btnCopy = new TButton(this);
    btnCopy->SetName(QStringLiteral("btnCopy"));
    btnCopy->SetParent(pnlCopyBtn);
    btnCopy->SetCaption(QStringLiteral("Копировать"));
    btnCopy->SetBounds(2, 8, 130, 25);

    pnlMain = NewPanel(this, this, QStringLiteral("pnlMain"), alClient);
    // A sibling of pnlSettings, not a child: IsChange and SaveChange are given pnlSettings only,
    // so an editor placed here would be neither checked nor saved.
    pnlAppointment = NewPanel(this, pnlMain, QStringLiteral("pnlAppointment"), alRight);
    pnlAppointment->SetWidth(186);
    pnlSettings = NewPanel(this, pnlMain, QStringLiteral("pnlSettings"), alClient);
    sb = new TScrollBox(this);
    sb->SetName(QStringLiteral("sb"));
    sb->SetParent(pnlSettings);
    sb->SetAlign(alClient);
    sb->ScrollArea()->setFrameShape(QFrame::NoFrame);
    sb->ScrollArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sb->ScrollArea()->verticalScrollBar()->setTracking(true);
}

void TfrmSettingsPage::Init(TKV610_RootInfo* Info)
{
    // Kept even without the forms database; in that case the captions set in the constructor stay.
    // With it, the captions of the form are loaded first and those of the device afterwards.
    fInfo = Info;
    if (!DB_KV610_Connected()) return;
    DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("KV610Forms"),
                                              QStringLiteral("TfrmSettingsPage"), this);
    if (Info) DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), this);
}

void TfrmSettingsPage::SetDM(Tdm* Value)
{
    TfrmPage::SetDM(Value);
    // The handler holds a guarded pointer because the letter belongs to the module, which may
    // outlive the page; a read that ends later then does nothing.
    if (Value)
        Value->DBLetter->OnReadAllRegs = [self = QPointer<TfrmSettingsPage>(this)](TMBLetter* Letter) {
            if (self) self->OnReadAllRegs(Letter);
        };
}

void TfrmSettingsPage::ClearCntlLst()
{
    // A descendant has to put its editors into CntlLst to have them freed here. The list is
    // emptied afterwards, so a second call deletes nothing twice.
    for (TControl* c : std::as_const(CntlLst))
        delete c;
    CntlLst.clear();
}

TNotifyEvent TfrmSettingsPage::ControlChangeEvent()
{
    return TNotifyEvent([self = QPointer<TfrmSettingsPage>(this)](QObject*) {
        // Asks about the whole panel rather than the edited control, so the button goes out again
        // once no editor has anything left to save.
        if (self) self->btnSave->SetEnabled(self->IsChange());
    });
}

void TfrmSettingsPage::OnReadAllRegs(TMBLetter*)
{
    btnSave->SetEnabled(IsChange());
}

bool TfrmSettingsPage::IsChange()
{
    return TKVControlsLib::ChekValToSave(pnlSettings);
}

void TfrmSettingsPage::SaveChange()
{
    if (!DM()) return;
    TBasicLib::WriteAllReg(DM()->DBAutoFill, DM()->DBLetter, pnlSettings);
    KVUpdate();
}

void TfrmSettingsPage::btnSaveClick()
{
    // The confirm command follows the write. SaveChange called on its own writes without
    // confirming.
    SaveChange();
    if (DM() && DM()->DBLetter->Client()) DM()->DBLetter->Client()->ConfirmComandKV610();
}

bool TfrmSettingsPage::CntrlByRegMask(const QString& RegMask, TControl*& ResultCntrl)
{
    ResultCntrl = nullptr;
    if (!DM()) return false;
    // The module counts from 0, the lookup from 1: GroupIndex 0 and IndexInList 2 look for group
    // 1, stage 3.
    return TKVControlsLib::CntrlByRegMask(sb, RegMask, DM()->GroupIndex + 1, DM()->IndexInList + 1,
                                          ResultCntrl);
}

void TfrmSettingsPage::CntrlVisibleByRegMask(const QString& RegMask, bool CntrlVisible, int& FromTop)
{
    TControl* c = nullptr;
    // A missing or hidden control leaves FromTop alone, so the rows below close up. With FromTop
    // 10 and a height of 21 the control goes to 15 and FromTop becomes 36; the next one starts at
    // 41.
    if (!CntrlByRegMask(RegMask, c)) return;
    c->SetVisible(CntrlVisible);
    if (!c->Visible()) return;
    FromTop += 5;
    c->SetTop(FromTop);
    FromTop += c->Height();
}

void TfrmSettingsPage::FillCopySelectInfo(int GroupCount, int ChanelCount)
{
    // Filled after the window was translated: the last item is translated here.
    const QString all = WindowTexts::Translate(QStringLiteral("все"));
    auto fill = [&all](TComboBox* cbb, int Count) {
        cbb->Items()->Clear();
        for (int i = 1; i <= Count; ++i)
            cbb->Items()->Add(QString::number(i));
        // Item index plus one is the number to copy to. With two groups the items are 1, 2 and
        // this one at index 2, giving 3: one above the last, which CopyChanelToChanel takes as
        // all.
        cbb->Items()->Add(all);
        cbb->SetItemIndex(0);
    };
    fill(cbbCopyGroup, GroupCount);
    fill(cbbCopyChanel, ChanelCount);
}

void TfrmSettingsPage::OnRBClick()
{
    pnlCopyChanel->SetVisible(!rbCopyGroup->Checked());
}
