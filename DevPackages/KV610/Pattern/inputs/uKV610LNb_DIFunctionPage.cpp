/*
 * Lays out the register group boxes of one input function side by side and centres the page beside
 * the list box. Assigning a data module creates the controls; LocateGroupBox then sizes the page
 * to them.
 */
#include "uKV610LNb_DIFunctionPage.h"

#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"

namespace KV610Pattern {

TfrmDIFunctionPage::TfrmDIFunctionPage(QObject* AOwner) : TfrmFunctionPage(AOwner)
{
    SetName(QStringLiteral("frmDIFunctionPage"));
    pnlMain->SetTop(10);
    // The input frame's "Сохранить" saves the page.
    pnlTop->SetVisible(false);
    pnlTop->SetEnabled(false);
}

void TfrmDIFunctionPage::SetDM(Tdm* Value)
{
    TfrmPage::SetDM(Value);
    CreateCntrl(Value);
}

void TfrmDIFunctionPage::LocateGroupBox()
{
    int left = 0, width = 0;
    int first = 0;
    for (TGroupBox* box : std::as_const(GroupBoxes)) {
        box->SetParent(pnlMain);
        box->SetLeft(left);
        box->SetTop(0);
        left += box->Width();
        width += box->Width();
        // The first box alone sets the page height, while the widths of all boxes add up.
        if (!first) first = box->Height();
    }
    SetWidth(width + 5);
    SetHeight(GroupBoxes.isEmpty() ? pnlTop->Height() + 200 : pnlTop->Height() + first + 5);
    Centre();
}

void TfrmDIFunctionPage::ChekChange()
{
    DoOnChekChenge();
}

void TfrmDIFunctionPage::Centre()
{
    // Centred in the room right of the function list's list box.
    auto* list = qobject_cast<TfrmFunctionLst*>(parentWidget());
    if (!list) return;
    const int from = list->lst->Left() + list->lst->Width();
    // A list 900 wide with its list box ending at 200 and a page of 400 gives 200 + 150 = 350; a
    // page wider than the room starts at 200, never over the list box.
    SetLeft(from + std::max(0, (list->Width() - from - Width()) / 2));
}

} // namespace KV610Pattern
