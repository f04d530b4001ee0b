/*
 * Runs a modal dialog in which the user picks one line of a list, and hands back its index.
 * SelectItemFromText and SelectItemFromStrings turn their input into a string list and go through
 * SelectItemFromList, which creates the form, lets AcceptParams fill and size it, shows it and
 * reads the selection before the form is destroyed. The button handlers record the answer in
 * fModalRes, and FormClose turns it into the modal result, so AcceptParams has to run before
 * ShowModal.
 */
#include "ufrmSelectItem.h"

#include "BitBtn.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "ScrollBox.h"
#include "StdCtrlsExt.h"
#include "TKeybdUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "TVclUtils.h"

#include <QScrollArea>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>

TfmSelectItem::TfmSelectItem(QObject* AOwner) : TForm(AOwner)
{
    SetCaption(QStringLiteral("fmSelectItem"));
    SetPosition(poScreenCenter);
    SetClientWidth(453);
    SetClientHeight(382);
    pnlButtons = new TPanel(this);
    pnlButtons->SetName(QStringLiteral("pnlButtons"));
    pnlButtons->SetParent(this);
    pnlButtons->SetShowCaption(false);
    pnlButtons->SetHeight(57);
    pnlButtons->SetAlign(alBottom);
    bbOk = new TBitBtn(this);
    bbOk->SetName(QStringLiteral("bbOk"));
    bbOk->SetParent(pnlButtons);
    bbOk->SetCaption(QStringLiteral("OK"));
    bbOk->SetDefault(true);
    bbOk->SetBounds(8, 14, 100, 27);
    bbOk->SetOnClick(TNotifyEvent(this, &TfmSelectItem::bbOkClick));
    bbCancel = new TBitBtn(this);
    bbCancel->SetName(QStringLiteral("bbCancel"));
    bbCancel->SetParent(pnlButtons);
    bbCancel->SetKind(bkCancel);
    bbCancel->SetBounds(128, 14, 120, 27);
    bbCancel->SetOnClick(TNotifyEvent(this, &TfmSelectItem::bbCancelClick));
    sbStatus = new TStatusBar(this);
    sbStatus->SetName(QStringLiteral("sbStatus"));
    sbStatus->SetParent(this);
    sbStatus->SetAlign(alBottom);
    sbStatus->SetSimplePanel(true);
    sbStatus->SetVisible(false);
    scbxItems = new TScrollBox(this);
    scbxItems->SetName(QStringLiteral("scbxItems"));
    scbxItems->SetParent(this);
    scbxItems->SetAlign(alClient);
    SetOnMouseWheel(TMouseWheelEvent(
        [this](QObject* Sender, TShiftState Shift, int WheelDelta, const QPoint& MousePos, bool& Handled) {
            FormMouseWheel(Sender, Shift, WheelDelta, MousePos, Handled);
        }));
    OnClose = [this](QObject* sender, TCloseAction& action) { FormClose(sender, action); };
}

void TfmSelectItem::FormMouseWheel(QObject*, TShiftState, int WheelDelta, const QPoint&, bool& Handled)
{
    // A quarter of the wheel's turn, wherever in the window the wheel turns.
    scbxItems->SetVertPosition(scbxItems->VertPosition() - WheelDelta / 4);
    // Marked as handled so that the turn is not processed a second time for the control under the
    // mouse.
    Handled = true;
}

void TfmSelectItem::CreateContainer(bool AsListBox_, bool FillClient)
{
    // The container is made once; a later AcceptParams on the same form refills it and keeps its
    // kind.
    if (Container) return;
    if (AsListBox_)
        Container = new TListBox(this);
    else
        Container = new TRadioGroup(this);
    Container->SetName(QStringLiteral("Container"));
    Container->SetParent(scbxItems);
    Container->SetBounds(0, 0, 200, 100);
    if (FillClient) Container->SetAlign(alClient);
}

// Container holds either kind of control behind its base class. The cast yields null for the other
// kind and for a null pointer, so before CreateContainer has run this answers -1 and
// ContainerItems answers null.
int TfmSelectItem::ContainerItemIndex() const
{
    if (auto* lb = qobject_cast<TListBox*>(Container)) return lb->ItemIndex();
    if (auto* rg = qobject_cast<TRadioGroup*>(Container)) return rg->ItemIndex();
    return -1;
}

void TfmSelectItem::SetContainerItemIndex(int Value)
{
    if (auto* lb = qobject_cast<TListBox*>(Container)) lb->SetItemIndex(Value);
    if (auto* rg = qobject_cast<TRadioGroup*>(Container)) rg->SetItemIndex(Value);
}

TStrings* TfmSelectItem::ContainerItems() const
{
    if (auto* lb = qobject_cast<TListBox*>(Container)) return lb->Items();
    if (auto* rg = qobject_cast<TRadioGroup*>(Container)) return rg->Items();
    return nullptr;
}

TFont* TfmSelectItem::ContainerFont() const
{
    return Container ? Container->Font() : Font();
}

// Fills and sizes the form in a fixed order: the container comes first because its font gives the
// item height, the items come before the width because their text is measured, and the buttons are
// centred last, when the width is final.
void TfmSelectItem::AcceptParams(const QString& Title, const QStringList& Value, int Index, bool HideCancel,
                                 const TRefIntBoolFunc& Func, const TSelectItemDlgParams* DlgParams)
{
    // Cancel is the answer until OK is clicked, so closing the window by its frame counts as
    // Cancel while that button is offered.
    fModalRes = mrCancel;
    SetCaption(Title);
    AsListBox = DlgParams && DlgParams->ListBoxAsContainer;
    UseClientArea = DlgParams && DlgParams->ClientAreaForContainer;
    // Without a parameter block the index prefix is on; with one, its AddIndex decides, and that
    // is false by default.
    AddIndex = DlgParams ? DlgParams->AddIndex : true;
    CreateContainer(AsListBox, UseClientArea);

    const double factor = AsListBox ? 1.15 : 2.0;
    fItemHeight = int(std::nearbyint(TVclUtils::GetTextHeight(QStringLiteral("H"), ContainerFont()) * factor));
    const int containerHeight = fItemHeight * int(Value.size());
    if (!UseClientArea) Container->SetHeight(containerHeight);
    sbStatus->SetVisible(false);
    // Five radio items of 32 give 160 + 57 + 5 = 222. Twenty would need 702, so the form stops at
    // 600 and the scroll box takes over the rest.
    SetClientHeight(std::min(600, pnlButtons->Height() + containerHeight + 5));

    TStrings* items = ContainerItems();
    items->BeginUpdate();
    items->Clear();
    // With the prefix, item 7 "Pump" is shown as "[007]: Pump". The prefix is display text only;
    // callers get the index, so it never has to be parsed back.
    for (int i = 0; i < Value.size(); ++i)
        items->Add(AddIndex ? Format(QStringLiteral("[%.3d]: %s"), {i, Value[i]}) : Value[i]);
    items->EndUpdate();
    // An index outside the list, such as the -1 of a text that was not found, selects the first
    // line.
    SetContainerItemIndex(Index >= 0 && Index < Value.size() ? Index : 0);

    fCloseFunc = Func;
    fHideCancel = HideCancel;
    if (HideCancel) {
        bbCancel->SetVisible(false);
        bbCancel->SetModalResult(mrNone);
    }

    // Either width option in the parameters skips the measuring below, so the width is then left
    // to UpdateProc and the options.
    if (!(DlgParams && (DlgParams->AdjustClientWidth || DlgParams->CustomClientWidth > 0))) {
        const int w = TVclUtils::MaxTextWidth(items, ContainerFont());
        if (w > 0) {
            if (UseClientArea) {
                SetClientWidth(w + 65);
            } else {
                // The container is sized first because the form's width is derived from its right
                // edge, with 30 spare beside it.
                Container->SetWidth(w + 35);
                SetClientWidth(Container->Left() + Container->Width() + 30);
            }
        }
        // Short items must not make the form so narrow that the Cancel button is cut off.
        if (bbCancel->Visible()) SetClientWidth(std::max(ClientWidth(), bbCancel->Left() + bbCancel->Width() + 10));
    }
    if (DlgParams) {
        if (!DlgParams->CancelBtnCaption.isEmpty()) bbCancel->SetCaption(DlgParams->CancelBtnCaption);
        // Runs after the items and the measured width are in place, so the callback can change
        // both; a custom width still overrides the width it sets.
        if (DlgParams->UpdateProc) DlgParams->UpdateProc(this);
        if (DlgParams->AdjustClientWidth)
            AdjustFormWidth();
        else if (DlgParams->CustomClientWidth > 0)
            SetClientWidth(DlgParams->CustomClientWidth);
        if (!DlgParams->ExtraInfoStr.isEmpty()) {
            sbStatus->SetSimpleText(DlgParams->ExtraInfoStr);
            sbStatus->SetVisible(true);
            // The form grows by the status bar's height, so the bar takes no room from the list.
            // This comes after the limit of 600 and may exceed it.
            SetClientHeight(ClientHeight() + sbStatus->Height() + 2);
        }
    }
    TVclUtils::CenterControlsHoriz(pnlButtons, false);
}

// The callback receives the selected index and can refuse it: on false the dialog stays open.
void TfmSelectItem::bbOkClick(QObject*)
{
    fModalRes = mrOk;
    if (fCloseFunc && !fCloseFunc(ContainerItemIndex())) return;
    // Closed once the click is done, as a posted close message would.
    QTimer::singleShot(0, this, [this] { Close(); });
}

// Records the answer only; unlike OK it asks no callback and does not call Close itself.
void TfmSelectItem::bbCancelClick(QObject*)
{
    fModalRes = mrCancel;
}

void TfmSelectItem::FormClose(QObject*, TCloseAction&)
{
    // Without a cancel button, closing the window is the answer.
    SetModalResult(fHideCancel ? mrOk : fModalRes);
}

// The index is read from the form after ShowModal returns, which works because the unique_ptr
// keeps the form alive until the end of the function. On Cancel KeyState is left untouched.
int SelectItemFromList(const QString& Title, const QStringList& Value, int Index, bool HideCancel,
                       const TRefIntBoolFunc& Func, int* KeyState, const TSelectItemDlgParams* DlgParams)
{
    auto form = std::make_unique<TfmSelectItem>(nullptr);
    form->AcceptParams(Title, Value, Index, HideCancel, Func, DlgParams);
    if (form->ShowModal() != mrOk) return -1;
    if (KeyState) *KeyState = TKeybdUtils::Ctrl_Shift_Down();
    return form->ContainerItemIndex();
}

int SelectItemFromText(const QString& Title, const QString& AText, int Index, bool HideCancel,
                       const TRefIntBoolFunc& Func, int* KeyState, const TSelectItemDlgParams* DlgParams)
{
    return SelectItemFromList(Title, TStringUtils::LoadArrayFromStr(AText), Index, HideCancel, Func, KeyState,
                              DlgParams);
}

int SelectItemFromStrings(const QString& Title, TStrings* Strings, const QVariant& Value, bool HideCancel,
                          const TRefIntBoolFunc& Func, bool UseIntObjects, int* KeyState,
                          const TSelectItemDlgParams* DlgParams)
{
    // Without a list no dialog is shown, and the result is the same -1 as on Cancel.
    if (!Strings) return -1;
    bool isNumber = false;
    int index = Value.toString().toInt(&isNumber);
    if (!isNumber) index = Strings->IndexOf(Value.toString());
    const int chosen =
        SelectItemFromList(Title, Strings->ToStringList(), index, HideCancel, Func, KeyState, DlgParams);
    // The lines are shown in the order of Strings, so the chosen index also finds the object. The
    // -1 of Cancel skips this lookup and is returned as it is.
    if (UseIntObjects && chosen >= 0 && chosen < Strings->Count()) return int(Strings->IntObjects(chosen));
    return chosen;
}
