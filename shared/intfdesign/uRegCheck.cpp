/*
 * Moves one bit between a register buffer and a check box. RefreshOutlook decodes the buffer into
 * fDataRec and ShowValue sets the box from it, with fShowing raised so that Click does not take
 * this for a user's change. A real click goes the other way: ChangeHandler fills fDataRec, writes
 * it to the buffer, activates the linked client and then raises the change events. Buffer access
 * waits until fMemRec is ready.
 */
#include "uRegCheck.h"

#include "TStrings.h"
#include "uDataProcs.h"
#include "uRegCommon.h"
#include "uRegCtlBinding.h"
#include "uRegCtlUtils.h"
#include "uRegIniList.h"

TRegCheck::TRegCheck(QObject* AOwner)
    : TRegTitledCtl<TCheckBox>(AOwner, 4), fItems(std::make_unique<TStringList>())
{
    fServerSideRec.fClientLink = PtrToStr(0);
    // The order matches the check state: item 0 belongs to the cleared box and item 1 to the
    // checked one, as in GetCurIndex.
    fItems->Add(QStringLiteral("False"));
    fItems->Add(QStringLiteral("True"));
    fInfoRec.DataType = dtBit;
    fEditLabel->SetOnClick(TNotifyEvent(this, &TRegCheck::LabelClick));
    // A renamed box whose title is empty is titled by its new name.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        if (fEditLabel && fEditLabel->Caption().isEmpty()) SetTitle(name);
    });
}

TRegCheck::~TRegCheck() = default;

void TRegCheck::SetBounds(int left, int top, int width, int height)
{
    // The box is square: the first height it is given is also its width.
    if (!fWidthUpdated && height > 0) {
        // A first call with width 100 and height 17 gives a box of 17 by 17; later calls keep the
        // width they pass. A call without height does not use up this one adjustment.
        width = height;
        fWidthUpdated = true;
    }
    TRegTitledCtl::SetBounds(left, top, width, height);
}

void TRegCheck::FirstParented()
{
    TRegTitledCtl::FirstParented();
    SetText(QString()); // the title is the label; the box shows no text of its own
}

void TRegCheck::SetVisible(bool value)
{
    TCheckBox::SetVisible(value);
    if (fEditLabel) fEditLabel->SetVisible(value);
}

void TRegCheck::Click()
{
    // Runs before the inherited Click, so whatever that triggers finds the buffer and the client
    // already up to date.
    if (fChangeAttached && fShowing == 0) ChangeHandler();
    TCheckBox::Click();
}

void TRegCheck::LabelClick(QObject*)
{
    if (fAutoCheck) SetChecked(!Checked());
}

// --- description ---

bool TRegCheck::AcceptSelectionRec(const TSelectionRec& Rec)
{
    AcceptSelectionList(Rec, [this](TStrings* List) { SetOutlook(List); });
    return false;
}

bool TRegCheck::SetOutlook(TStrings* List)
{
    TRegIniList ini;
    if (!ReadDescription(ini, List, fWaitForIdent, fErrorMessage)) return false;
    const int bit = ini.GetBitIndex();
    // Checked before anything is stored, so a description without a usable bit leaves bit index,
    // names and title as they were.
    if (bit < 0) {
        fErrorMessage = QStringLiteral("Item Count should be exactly 1");
        return false;
    }
    SetBitIndex(bit);
    QString title, bitName;
    SplitTitleAndBitName(ini.GetSelectedCaption(bit), title, bitName);
    fInfoRec.BitName = bitName;
    SetTitle(title);
    TakeItemPlace(ini, fTemplateRec, fInfoRec);
    return false;
}

// --- load, change, save, cancel ---

void TRegCheck::PrepareBinding()
{
    TRegBoundValue::PrepareBinding();
    // Set again after the base step, so the value is handled as a single bit whatever type that
    // step left.
    fInfoRec.DataType = dtBit;
}

void TRegCheck::RefreshOutlook()
{
    if (!fMemRec.Ready()) return;
    MemToDataVar(fMemRec, fInfoRec, fDataRec);
    ShowValue();
}

void TRegCheck::ShowValue()
{
    TShowGuard guard(fShowing);
    SetChecked(fDataRec.VBool);
}

void TRegCheck::ChangeHandler()
{
    // Cleared first so that no part of an earlier value goes into the buffer along with the new
    // bit.
    fDataRec.Clear();
    fDataRec.VBool = Checked();
    if (fMemRec.Ready()) DataToMemVar(fDataRec, fInfoRec, fMemRec);
    // The state travels as the link, 1 or 0, and the key is fixed at 1. This happens even when no
    // buffer is ready.
    ActivateClient(Checked() ? 1 : 0, 1);
    InvokeDefChangeEvent(this);
    if (fOnControlChange.Assigned()) fOnControlChange(this);
}

void TRegCheck::Save()
{
    SaveBound();
}

void TRegCheck::Cancel()
{
    fDataRec = fPrevData;
    ShowValue();
    // ShowValue keeps ChangeHandler out, so the restored bit has to be written to the buffer here.
    if (fMemRec.Ready()) DataToMemVar(fDataRec, fInfoRec, fMemRec);
}

// --- list-client link ---

void TRegCheck::SetClient(TControl* Client, int ClientLink, int ClientKey)
{
    LinkClientAndServer(this, Client, fItems.get(), ClientKey, ClientLink, fServerSideRec);
}

TControl* TRegCheck::GetClient()
{
    return AsControl(fServerSideRec.fClient.data());
}

int TRegCheck::GetClientLink()
{
    return LinkTextToInt(fServerSideRec.fClientLink);
}

TNotifyEvent TRegCheck::GetRemoveLinkEvent()
{
    return RemoveClientLinkEvent(this, fServerSideRec);
}

void TRegCheck::ActivateClient(int ClientLink, int ClientKey)
{
    ActivateListClient(fServerSideRec, ClientLink, ClientKey);
}

// --- items ---

int TRegCheck::GetItemCount()
{
    return fItems->Count();
}

void TRegCheck::SetCurIndex(int Value)
{
    // 0 clears the box and 1 checks it; from 2 on the index names no state and is ignored.
    if (Value < 2) SetChecked(Value != 0);
}

void TRegCheck::AcceptList(TStrings* List)
{
    // Replaces the item texts only, by copying; the check state stays.
    if (List) fItems->Assign(*List);
}

void TRegCheck::OutputList(TStrings* List)
{
    if (List) List->Assign(*fItems);
}

QVariant TRegCheck::GetData(int Index)
{
    return ListItemData(fItems.get(), Index);
}
