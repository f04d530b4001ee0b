/*
 * Titles, fills and sizes a modal relay dialog around the list that a subclass returns from
 * List(). Showing it selects the first item and fits the window; the function list calls FitToList
 * again when its item changes.
 */
#include "uKV610LNb_KLListDialog.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"

#include <QShowEvent>

namespace KV610Pattern {

TRelayListDialog::TRelayListDialog(QObject* AOwner) : TForm(AOwner)
{
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons(biSystemMenu));
    SetPosition(poOwnerFormCenter);
}

void TRelayListDialog::showEvent(QShowEvent* event)
{
    TfrmFunctionLst* list = List();
    // The replacement works on a copy, so the mask survives another showing: "Relay !" with number
    // 3 becomes "Relay 3".
    SetCaption(QString(CaptionMask).replace(QLatin1Char('!'), QString::number(list ? list->ChanelID : 0)));
    // Sent, not posted: the first item's page exists while the dialog is being shown.
    Guarded([this] { OnMyMessage(); });
    TForm::showEvent(event);
}

void TRelayListDialog::OnMyMessage()
{
    TfrmFunctionLst* list = List();
    if (!list) return;
    list->SetSelectIndex(0);
    FitToList();
}

// Boxes stand side by side, so widths add up and only the tallest height counts. Two boxes 150
// wide, 180 and 240 high, under a top panel of 40 give a page of 305 by 285; the height with its
// margin, 295, is then raised to the minimum of 320 before the button panel is added. List() must
// not be null here.
void TRelayListDialog::FitToList()
{
    TfrmFunctionLst* list = List();
    TfrmFunctionPage* page = list->frmFunctionPage();
    int boxes = 0, tallest = 0;
    if (page)
        for (TGroupBox* g : page->GroupBoxes) {
            boxes += g->Width();
            tallest = std::max(tallest, g->Height());
        }
    const int topPanel = page ? page->pnlTop->Height() : 0;
    const int pageWidth = std::max(boxes + 5, 300);
    const int pageHeight = std::max(topPanel + tallest + 5, topPanel + 200);
    const int width = list->lst->Width() + pageWidth + 10;
    const int height = std::max(pageHeight + 10, 320) + (list->pnlBtn ? list->pnlBtn->Height() : 0);
    list->SetBounds(0, 0, width, height);
    list->pnlMainDemention();
    SetClientWidth(width);
    SetClientHeight(height);
}

} // namespace KV610Pattern
