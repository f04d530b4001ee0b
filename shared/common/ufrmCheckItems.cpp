/*
 * Shows a modal window in which the user ticks a subset of captions, and carries the ticks into
 * the bits of a block that the caller owns. CheckItemsInArray drives the whole path: build the
 * form, fill it through AcceptParams, let the caller adjust it, show it, and write the bits back
 * through GetCheckedBits only after OK. CheckItemsInList takes the same path with captions from a
 * string list. An item's index in the list is also its bit number, so the items must stay in the
 * order of the captions.
 */
#include "ufrmCheckItems.h"

#include "BitBtn.h"
#include "CheckLst.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "SysUtils.h"
#include "TBitUtils.h"
#include "TRefProcUtils.h"
#include "TStrings.h"
#include "TVclUtils.h"

#include <QClipboard>
#include <QGuiApplication>
#include <memory>

namespace ufrmCheckItems_impl {

// The button's top of 16 and height of 29 leave 16 below it in the 61-high panel made by AddPanel.
// The caller picks only the left edge, and CheckItemsInArray has the row centred later.
TBitBtn* AddBitBtn(TForm* Owner, TWinControl* Parent, const QString& Name, const QString& Caption, int Left)
{
    auto* b = new TBitBtn(Owner);
    b->SetName(Name);
    b->SetParent(Parent);
    b->SetCaption(Caption);
    b->SetBounds(Left, 16, 90, 29);
    return b;
}

TPanel* AddPanel(TForm* Owner, const QString& Name, TAlign Align)
{
    auto* p = new TPanel(Owner);
    p->SetName(Name);
    p->SetParent(Owner);
    p->SetShowCaption(false);
    p->SetHeight(61);
    p->SetAlign(Align);
    return p;
}

} // namespace ufrmCheckItems_impl

TfrmCheckItems::TfrmCheckItems(QObject* AOwner) : TForm(AOwner)
{
    using namespace ufrmCheckItems_impl;
    SetCaption(QStringLiteral("frmCheckItems"));
    SetPosition(poOwnerFormCenter);
    SetClientWidth(362);
    SetClientHeight(569);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-15);
    pnlActions = AddPanel(this, QStringLiteral("pnlActions"), alTop);
    bbSetAll = AddBitBtn(this, pnlActions, QStringLiteral("bbSetAll"), QStringLiteral("Set All"), 24);
    bbSetAll->SetOnClick(TNotifyEvent(this, &TfrmCheckItems::bbSetAllClick));
    bbClear = AddBitBtn(this, pnlActions, QStringLiteral("bbClear"), QStringLiteral("Clear"), 144);
    bbClear->SetOnClick(TNotifyEvent(this, &TfrmCheckItems::bbClearClick));
    bbCopy = AddBitBtn(this, pnlActions, QStringLiteral("bbCopy"), QStringLiteral("Copy"), 256);
    bbCopy->SetOnClick(TNotifyEvent(this, &TfrmCheckItems::bbCopyClick));
    pnlButtons = AddPanel(this, QStringLiteral("pnlButtons"), alBottom);
    bbOk = AddBitBtn(this, pnlButtons, QStringLiteral("bbOk"), QStringLiteral("OK"), 64);
    // OK and Cancel get no click handler; their kind supplies the modal result that
    // CheckItemsInArray tests.
    bbOk->SetKind(bkOK);
    bbCancel = AddBitBtn(this, pnlButtons, QStringLiteral("bbCancel"), QStringLiteral("Cancel"), 200);
    bbCancel->SetKind(bkCancel);
    clbItems = new TCheckListBox(this);
    clbItems->SetName(QStringLiteral("clbItems"));
    clbItems->SetParent(this);
    clbItems->SetAlign(alClient);
    clbItems->SetItemHeight(18);
    clbItems->SetOnDblClick(TNotifyEvent(this, &TfrmCheckItems::clbItemsDblClick));
}

void TfrmCheckItems::AcceptParams(TConstMemBlock CheckedBits, const QString& Title, const QStringList& Captions,
                                  TCheckBitOption CheckOption, bool HideCancel)
{
    SetCaption(Title);
    if (HideCancel) bbCancel->SetVisible(false);
    // The ticks are collected while the items are added and applied after EndUpdate, when every
    // index they refer to exists.
    std::vector<bool> ticks;
    clbItems->Clear();
    TStrings* items = clbItems->Items();
    items->BeginUpdate();
    for (int i = 0; i < Captions.size(); ++i) {
        // Only the first bar splits the caption: "Pump | +" gives the text "Pump" and the flag
        // "+", while "A|B|1" gives "A" and the flag "B|1", which does not tick the box. The text
        // is cut at the bar under every option, also when the flag is not used.
        const qsizetype bar = Captions[i].indexOf(u'|');
        const QString text = Trim(bar < 0 ? Captions[i] : Captions[i].left(bar));
        const QString flag = bar < 0 ? QString() : Trim(Captions[i].mid(bar + 1));
        items->Add(text);
        bool tick = false;
        switch (CheckOption) {
        case chkAllTrue: tick = true; break;
        // The range test has to come first, as it keeps GetBit inside the block: with 2 bytes,
        // items 0 to 15 take their bit and item 16 starts clear.
        case chkInputBits: tick = i < int(CheckedBits.size() * 8) && TBitUtils::GetBit(CheckedBits, i); break;
        case chkUseCaptions: tick = flag == QLatin1String("+") || StrToIntDef(flag, 0) == 1; break;
        case chkAllFalse: break;
        }
        ticks.push_back(tick);
    }
    items->EndUpdate();
    for (int i = 0; i < int(ticks.size()); ++i)
        if (ticks[i]) clbItems->SetChecked(i, true);
}

void TfrmCheckItems::GetCheckedBits(TMemBlock CheckedBits) const
{
    // The smaller of the two sizes is the limit. With 2 bytes and 20 items, bits 0 to 15 are
    // written and the last four ticks are dropped; with 12 items, bits 12 to 15 keep their old
    // values.
    const int count = std::min(clbItems->Count(), int(CheckedBits.size() * 8));
    for (int i = 0; i < count; ++i) TBitUtils::SetBit(CheckedBits, i, clbItems->Checked(i));
}

void TfrmCheckItems::SetCurIndex(int Value)
{
    clbItems->SetItemIndex(Value);
}

void TfrmCheckItems::SetValueForAll(int Value)
{
    for (int i = 0; i < clbItems->Count(); ++i)
        clbItems->SetChecked(i, Value < 0 ? !clbItems->Checked(i) : Value != 0);
}

void TfrmCheckItems::CenterControls()
{
    TVclUtils::CenterControlsHoriz(pnlActions, false);
    TVclUtils::CenterControlsHoriz(pnlButtons, false);
}

QString TfrmCheckItems::CopyText() const
{
    QString text;
    TRefProcUtils::ProcessListWithProc([this, &text](TStringList* list) {
        for (int i = 0; i < clbItems->Count(); ++i)
            list->Add(Format(QStringLiteral("%d: %s"), {clbItems->Checked(i) ? 1 : 0, clbItems->Items()->Strings(i)}));
        // The list is supplied by the helper, so its text is copied out before the lambda returns.
        text = list->Text();
    });
    return text;
}

void TfrmCheckItems::bbCopyClick(QObject*)
{
    QGuiApplication::clipboard()->setText(CopyText());
}

void TfrmCheckItems::clbItemsDblClick(QObject*)
{
    // The index is negative when no item is selected, and then there is nothing to toggle.
    const int i = clbItems->ItemIndex();
    if (i >= 0) clbItems->SetChecked(i, !clbItems->Checked(i));
}

bool CheckItemsInArray(TMemBlock CheckedBits, const QString& Title, const QStringList& Captions,
                       TCheckBitOption CheckOption, bool HideCancel, const std::function<void(QObject*)>& UpdateProc)
{
    auto form = std::make_unique<TfrmCheckItems>(nullptr);
    form->AcceptParams(CheckedBits, Title, Captions, CheckOption, HideCancel);
    // The callback receives the filled form before it is shown, so it can still change ticks,
    // selection or controls. Centring comes after it, and after AcceptParams may have hidden
    // Cancel, so that it works on the final layout.
    if (UpdateProc) UpdateProc(form.get());
    form->CenterControls();
    // Any result other than OK returns before the write, so GetCheckedBits does not touch the
    // caller's block.
    if (form->ShowModal() != mrOk) return false;
    form->GetCheckedBits(CheckedBits);
    return true;
}

bool CheckItemsInList(TMemBlock CheckedBits, const QString& Title, TStrings* List, bool HideCancel,
                      const std::function<void(QObject*)>& UpdateProc)
{
    // A null list gives a window without items. The option is fixed to chkInputBits, so the block
    // must hold meaningful bits on entry as well as receive the result.
    return CheckItemsInArray(CheckedBits, Title, List ? List->ToStringList() : QStringList(), chkInputBits,
                             HideCancel, UpdateProc);
}
