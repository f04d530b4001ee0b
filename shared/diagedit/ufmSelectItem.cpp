/*
 * Lets the user pick one entry of a list by radio button. SelectItemFromArray builds the form, has
 * SetItems add the entries and fit the height to them, then runs it through RunDiagDialog and
 * turns the outcome into an index or -1.
 */
#include "ufmSelectItem.h"

#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"

namespace DiagEdit {

namespace ufmSelectItem_impl {
TDiagDialogRunner& Runner()
{
    static TDiagDialogRunner runner;
    return runner;
}
} // namespace ufmSelectItem_impl

TfmSelectItem::TfmSelectItem(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("fmSelectItem"));
    SetBorderStyle(Vcl::bsDialog);
    SetPosition(Vcl::poScreenCenter);
    SetClientWidth(209);
    SetClientHeight(135);
    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->SetParent(this);
    RadioGroup1->SetName(QStringLiteral("RadioGroup1"));
    RadioGroup1->SetBounds(8, 1, 185, 97);
    bbOk = new TButton(this);
    bbOk->SetParent(this);
    bbOk->SetName(QStringLiteral("bbOk"));
    bbOk->SetCaption(QStringLiteral("OK"));
    bbOk->SetBounds(16, 104, 75, 25);
    bbOk->SetDefault(true);
    bbOk->SetModalResult(1);
    bbCancel = new TButton(this);
    bbCancel->SetParent(this);
    bbCancel->SetName(QStringLiteral("bbCancel"));
    bbCancel->SetCaption(QStringLiteral("Отмена"));
    bbCancel->SetBounds(112, 104, 75, 25);
    bbCancel->SetCancel(true);
    bbCancel->SetModalResult(2);
}

void TfmSelectItem::SetItems(const QStringList& Items, int ItemIndex)
{
    const int n = int(Items.size());
    // The layout follows from 33 pixels per entry: three entries give a group 99 high, buttons at
    // 1 + 99 + 6 = 106 and a client height of 138, which leaves 7 pixels below the 25-pixel
    // buttons.
    RadioGroup1->SetHeight(33 * n);
    const int top = RadioGroup1->Top() + RadioGroup1->Height() + 6;
    bbOk->SetTop(top);
    bbCancel->SetTop(top);
    SetClientHeight(RadioGroup1->Height() + 39);
    // Entries are appended without clearing the group, so SetItems is meant to run once per form.
    // The index is set afterwards, when the entries exist.
    for (const QString& item : Items)
        RadioGroup1->Items()->Add(item);
    RadioGroup1->SetItemIndex(ItemIndex >= 0 && ItemIndex < n ? ItemIndex : 0);
}

TDiagDialogRunner SetSelectItemRunner(TDiagDialogRunner runner)
{
    return std::exchange(ufmSelectItem_impl::Runner(), std::move(runner));
}

int SelectItemFromArray(const QString& Caption, const QStringList& Items, int ItemIndex)
{
    TfmSelectItem form(nullptr);
    form.SetItems(Items, ItemIndex);
    // A Pos of -1, -1 keeps the screen-centred placement set in the constructor.
    if (RunDiagDialog(form, Caption, QPoint(-1, -1), ufmSelectItem_impl::Runner()) != 1) return -1;
    return form.RadioGroup1->ItemIndex();
}

} // namespace DiagEdit
