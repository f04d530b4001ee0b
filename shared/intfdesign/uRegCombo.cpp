/*
 * Shows a register value as the selected entry of a drop-down list and writes the user's choice
 * back into the bound memory. Items carry their integer as the item object, while fValueList holds
 * numbers as text, matched to the items by position. Loading runs from memory through
 * RefreshOutlook to ShowValue; a choice runs from ComboChanged to OnChangeEvent, which encodes the
 * value before it tells clients, listeners and the host. The fShowing counter keeps the two
 * directions apart, so a selection made under it is not handled as a choice. Token text can move
 * the control to another bit or change its token values, after which the binding must be made
 * again.
 */
#include "uRegCombo.h"

#include "Exception.h"
#include "Graphics.h"
#include "TStrings.h"
#include "uDataProcs.h"
#include "uRegCommon.h"
#include "uRegCtlBinding.h"
#include "uRegCtlUtils.h"
#include "uRegIniList.h"

#include <QComboBox>
#include <cmath>

TRegCombo::TRegCombo(QObject* AOwner)
    : TRegTitledCtl<TComboBox>(AOwner, 3), TRegSenderLink(this, adNone), TRegClientList(this),
      fValueList(std::make_unique<TStringList>())
{
    fServerSideRec.fClientLink = PtrToStr(0);
    SetBitIndex(-1);
    SetOnChange(TNotifyEvent(this, &TRegCombo::ComboChanged));
    ClearReadyState();
}

// Detaches from listeners, sender and clients here, while the members that these calls work on
// still exist.
TRegCombo::~TRegCombo()
{
    fExtEvents.clear();
    LeaveSender();
    ReleaseClients();
}

// --- properties ---

void TRegCombo::SetCaptionMask(const QString& v)
{
    if (v == fCaptionMask) return;
    fCaptionMask = v;
    // The mask takes a one-based number: bit 4 with "Stage %d" gives "Stage 5". An empty mask
    // leaves the present title alone.
    if (!v.isEmpty()) SetTitle(CaptionByMask(v, BitIndex() + 1));
}

TStrings* TRegCombo::ValueList() const
{
    return fValueList.get();
}

// Copies the texts and leaves v with its owner; null, or the control's own list, changes nothing.
// The items keep their integers until UpdateListObjects runs.
void TRegCombo::SetValueList(TStrings* v)
{
    if (v && v != fValueList.get()) fValueList->Assign(*v);
}

// The sign of the index also selects the data type: 0 and up is a single bit, a negative index a
// whole integer. The index is stored in 16 bits.
void TRegCombo::SetBitIndex(int v)
{
    fInfoRec.BitIndex = std::int16_t(v);
    fInfoRec.DataType = v >= 0 ? dtBit : dtInteger;
}

void TRegCombo::FirstParented()
{
    TRegTitledCtl::FirstParented();
    // Changing the text and style happens under the guard, so that a change event raised by it is
    // not passed on as a choice.
    TShowGuard guard(fShowing);
    SetText(QString());
    SetStyle(csDropDownList);
}

void TRegCombo::SetVisible(bool value)
{
    TComboBox::SetVisible(value);
    if (fEditLabel) fEditLabel->SetVisible(value);
}

// --- value ---

int TRegCombo::Value()
{
    const int idx = ItemIndex();
    // The index is tested first because IndexToObject reads a negative index as "the current
    // item". A negative item integer ends in the exception as well, so list values have to be 0 or
    // above.
    const std::intptr_t v = idx >= 0 ? IndexToObject(this, idx) : -1;
    if (v < 0) throw Exception(QStringLiteral("Failed to get integer value of type list"));
    return int(v);
}

void TRegCombo::ShowValue(int Value)
{
    {
        // The guard ends with this block; the colour is then worked out from the new selection.
        TShowGuard guard(fShowing);
        ObjectToIndex(this, Value);
    }
    UpdateColor();
}

void TRegCombo::Load()
{
    if (Items()->Count() > 0) SetItemIndex(0);
}

// --- description ---

bool TRegCombo::AcceptSelectionRec(const TSelectionRec& Rec)
{
    AcceptSelectionList(Rec, [this](TStrings* List) { SetOutlook(List); });
    return false;
}

// Rebuilds title, bit, offsets and items from a description. The old items are cleared before
// reading, so a description that cannot be read leaves the list empty, with fErrorMessage passed
// to the reader for the reason. The result is false in both cases.
bool TRegCombo::SetOutlook(TStrings* List)
{
    Items()->BeginUpdate();
    Items()->Clear();
    TRegIniList ini;
    if (ReadDescription(ini, List, fWaitForIdent, fErrorMessage)) {
        const int bit = ini.GetBitIndex();
        SetBitIndex(bit);
        QString title, bitName;
        SplitTitleAndBitName(ini.GetItemCaption(), title, bitName);
        // Only a bit description has its caption split into title and bit name; for a whole
        // integer the full caption is the title.
        if (bit < 0) {
            bitName.clear();
            title = ini.GetItemCaption();
        }
        fInfoRec.BitName = bitName;
        SetTitle(title);
        TakeItemPlace(ini, fTemplateRec, fInfoRec);
        TStringList captions;
        ini.ExportCaptions(&captions, true, false, false);
        for (int i = 0; i < captions.Count(); ++i)
            Items()->AddIntObject(captions[i], captions.IntObjects(i));
        // Rebuilt from the item objects so that position i means the same value in both lists.
        // With no items, the previous texts stay.
        if (Items()->Count() > 0) {
            fValueList->Clear();
            for (int i = 0; i < Items()->Count(); ++i)
                fValueList->Add(QString::number(Items()->IntObjects(i)));
        }
    }
    Items()->EndUpdate();
    if (Items()->Count() > 0) {
        // Preselecting the first item is only a default until data is loaded, so it must not reach
        // OnChangeEvent and be written to memory.
        TShowGuard guard(fShowing);
        SetItemIndex(0);
    }
    return false;
}

// Fills both lists from "value=caption" lines: "2 = Fast" adds the item "Fast" with the integer 2
// and the text "2". Lines without "=" or with an empty side are skipped, so item positions can
// differ from line positions. A null or empty List keeps the present contents.
void TRegCombo::AcceptListAndValues(TStrings* List)
{
    if (!List || List->Count() == 0) return;
    Items()->BeginUpdate();
    Items()->Clear();
    fValueList->Clear();
    try {
        for (int i = 0; i < List->Count(); ++i) {
            const QString line = List->Strings(i);
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0) continue;
            const QString value = line.left(eq).trimmed(), caption = line.mid(eq + 1).trimmed();
            if (value.isEmpty() || caption.isEmpty()) continue;
            fValueList->Add(value);
            Items()->AddIntObject(caption, StrToInt(value));
        }
    } catch (...) {
        // StrToInt raises on a value that is no integer; the update opened above must be closed
        // before the exception goes on.
        Items()->EndUpdate();
        throw;
    }
    Items()->EndUpdate();
    TShowGuard guard(fShowing);
    SetItemIndex(0);
}

// Answers -3 for a null or empty List, -2 when the counts differ, -1 when all lines match, and
// otherwise the index of the first line that differs. Values are compared as text, so "01" and "1"
// are different.
int TRegCombo::CompareListAndValues(TStrings* List)
{
    if (!List || List->Count() == 0) return -3;
    if (List->Count() != Items()->Count()) return -2;
    for (int i = 0; i < List->Count(); ++i) {
        const QString line = List->Strings(i);
        const qsizetype eq = line.indexOf(u'=');
        const QString value = eq < 0 ? QString() : line.left(eq).trimmed();
        const QString caption = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        const bool same = !value.isEmpty() && !caption.isEmpty() && caption == Items()->Strings(i) &&
                          i < fValueList->Count() && value == fValueList->Strings(i);
        if (!same) return i;
    }
    return -1;
}

void TRegCombo::UpdateListObjects()
{
    CombineStringsAndIntegers(Items(), fValueList->ToStringList());
}

// --- links and clients ---

void TRegCombo::ApplyServerChange()
{
    if (!fManager || !fDataSender || fApplyDataType != adToken) return;
    auto* list = qobject_cast<IListable*>(fDataSender.data());
    // A sender that is no list gives -1, which AcceptIndexValue ignores.
    AcceptIndexValue(list ? list->GetCurIndex() : -1);
}

void TRegCombo::AcceptKeyEvent(int Key, const TIntegerEvent& Event)
{
    fKeyEventRec.Key = Key;
    fKeyEventRec.Event = Event;
}

void TRegCombo::AcceptExternalEvent(const TNotifyEvent& Event)
{
    // A handler registered twice is kept once, so it runs once for a change.
    if (!fExtEvents.contains(Event)) fExtEvents.append(Event);
}

void TRegCombo::RemoveExternalEvent(const TNotifyEvent& Event)
{
    fExtEvents.removeAll(Event);
}

void TRegCombo::UpdateDataClients()
{
    TRegClientList::UpdateDataClients();
    ActivateClient(ItemIndex(), 1);
}

void TRegCombo::SetClient(TControl* Client, int ClientLink, int ClientKey)
{
    LinkClientAndServer(this, Client, Items(), ClientKey, ClientLink, fServerSideRec);
}

TControl* TRegCombo::GetClient()
{
    return AsControl(fServerSideRec.fClient.data());
}

int TRegCombo::GetClientLink()
{
    return LinkTextToInt(fServerSideRec.fClientLink);
}

TNotifyEvent TRegCombo::GetRemoveLinkEvent()
{
    return RemoveClientLinkEvent(this, fServerSideRec);
}

void TRegCombo::ActivateClient(int ClientLink, int ClientKey)
{
    ActivateListClient(fServerSideRec, ClientLink, ClientKey);
}

// --- tokens ---

bool TRegCombo::ApplyTokenEnabled()
{
    return !fInfoRec.ApplyBitName.isEmpty() || !fTemplateRec.TokenValueStr.isEmpty();
}

// Accepts a plain number or "|"-separated pairs: with ApplyBitName "B", the text "A=1|B=4" gives
// bit 4. The first pair with that name decides, even if its value is no number. A missing,
// negative or unchanged index answers false and leaves the control as it was.
bool TRegCombo::ApplyBitIndexToken(const QString& Text)
{
    int bit = -1;
    if (!Text.contains(u'=')) {
        bool ok = false;
        bit = Text.trimmed().toInt(&ok);
        if (!ok) bit = -1;
    } else {
        for (const QString& pair : Text.split(u'|')) {
            const qsizetype eq = pair.indexOf(u'=');
            if (eq < 0 || pair.left(eq).trimmed() != fInfoRec.ApplyBitName) continue;
            bool ok = false;
            bit = pair.mid(eq + 1).trimmed().toInt(&ok);
            if (!ok) bit = -1;
            break;
        }
    }
    if (bit < 0 || bit == BitIndex()) return false;
    // The offset worked out for the old bit is dropped before the new index is set.
    fInfoRec.ResetOffset();
    SetBitIndex(bit);
    if (!fCaptionMask.isEmpty()) SetTitle(CaptionByMask(fCaptionMask, bit + 1));
    return true;
}

// Applies token text in one of two ways. With an ApplyBitName and adToken it selects another bit,
// saves and reloads through the manager; otherwise it merges the text into the token values. The
// second way answers true even when the merge gave nothing and the old values stay.
bool TRegCombo::ApplyTokenNameAndValue(const QString& Text)
{
    if (Text.isEmpty() || !ApplyTokenEnabled()) return false;
    if (!fInfoRec.ApplyBitName.isEmpty() && fApplyDataType == adToken) {
        if (!ApplyBitIndexToken(Text)) return false;
        Save();
        // The binding still points at the previous bit: the reload binds the new one.
        fMemRec.ClearReady();
        if (auto* mgr = qobject_cast<IControlManager*>(fManager.data()))
            if (mgr->UpdateControl(this, 201, 0) < 0)
                throw Exception(QStringLiteral("TRegCombo.LoadWithManager: Failed to do lazy load"));
        return true;
    }
    const QString tokens = ApplyReplaceTokens(Text, fReplaceTokens);
    const QString values = BuildTokenValue(fTemplateRec.TokenSizeStr, fTemplateRec.TokenValueStr, tokens);
    if (!values.isEmpty()) {
        fTemplateRec.TokenValueStr = values;
        // New token values can mean another address, so the control must be bound again before it
        // reads or writes.
        ClearReadyState();
    }
    return true;
}

// Takes the index chosen in a sender's list; a negative one means no choice. With an ApplyBitName
// it goes on as plain number text, otherwise it replaces the last token value only.
void TRegCombo::AcceptIndexValue(int Value)
{
    if (Value < 0) return;
    if (!fInfoRec.ApplyBitName.isEmpty()) {
        ApplyTokenNameAndValue(QString::number(Value));
        return;
    }
    fTemplateRec.TokenValueStr = ReplaceLastTokenValue(fTemplateRec.TokenValueStr, Value);
}

// --- load, change, save, cancel ---

void TRegCombo::PrepareBinding()
{
    TRegBoundValue::PrepareBinding();
    // Set after the base step, so the bit index has the last word on how the value is encoded.
    fInfoRec.DataType = BitIndex() >= 0 ? dtBit : dtInteger;
}

void TRegCombo::RefreshOutlook()
{
    if (!fMemRec.Ready()) return;
    MemToDataVar(fMemRec, fInfoRec, fDataRec);
    if (fInfoRec.DataType == dtBit) {
        // The flag is copied out before Clear wipes the record, then stored as 0 or 1, because the
        // list looks items up by integer.
        const bool b = fDataRec.VBool;
        fDataRec.Clear();
        fDataRec.VInt = b ? 1 : 0;
    }
    ShowValue(fDataRec.VInt);
}

void TRegCombo::ComboChanged(QObject*)
{
    // Clearing the selection is no choice: there is no value to encode or pass on.
    if (fChangeAttached && fShowing == 0 && ItemIndex() >= 0) OnChangeEvent(this);
}

// Encodes the selection first and notifies afterwards, so that handlers find fDataRec and the
// bound memory already up to date. Without a binding the memory write is left out, but the
// notifications still run.
void TRegCombo::OnChangeEvent(QObject* Sender)
{
    (void)Sender;
    // Without a selection there is nothing to encode or pass on (a list linked before its first load).
    if (ItemIndex() < 0) return;
    const int v = Value();
    fDataRec.Clear();
    if (fInfoRec.DataType == dtBit) {
        TDataRec bit;
        bit.VBool = v != 0;
        if (fMemRec.Ready()) DataToMemVar(bit, fInfoRec, fMemRec);
        // fDataRec keeps the integer form even for a bit; the separate record above carries the
        // boolean that the memory encoding needs.
        fDataRec.VInt = v != 0 ? 1 : 0;
    } else {
        fDataRec.VInt = v;
        if (fMemRec.Ready()) DataToMemVar(fDataRec, fInfoRec, fMemRec);
    }
    NotifyClients(2);
    ActivateClient(ItemIndex(), 1);
    // Runs over a copy, because a handler may add or remove events while it is called.
    const QList<TNotifyEvent> events = fExtEvents;
    for (const TNotifyEvent& e : events)
        if (e.Assigned()) e(this);
    if (fKeyEventRec.Event) fKeyEventRec.Event(this, fKeyEventRec.Key);
    UpdateColor();
    InvokeDefChangeEvent(this);
    if (fOnControlChange.Assigned()) fOnControlChange(this);
}

void TRegCombo::Save()
{
    SaveBound();
}

// Goes back to fPrevData in the list and, when bound, in memory. ShowValue works under the guard,
// so OnChangeEvent does not run and clients are not told from here.
void TRegCombo::Cancel()
{
    fDataRec = fPrevData;
    ShowValue(fDataRec.VInt);
    if (!fMemRec.Ready()) return;
    if (fInfoRec.DataType == dtBit) {
        TDataRec bit;
        bit.VBool = fDataRec.VInt != 0;
        DataToMemVar(bit, fInfoRec, fMemRec);
    } else {
        DataToMemVar(fDataRec, fInfoRec, fMemRec);
    }
}

// --- items ---

int TRegCombo::GetItemCount()
{
    return Items()->Count();
}

void TRegCombo::SetCurIndex(int Value)
{
    // Indexes past the end are ignored, while a negative one goes through to SetItemIndex.
    if (Value < Items()->Count()) SetItemIndex(Value);
}

void TRegCombo::AcceptList(TStrings* List)
{
    if (List) Items()->Assign(*List);
}

void TRegCombo::OutputList(TStrings* List)
{
    if (List) List->Assign(*Items());
}

void TRegCombo::DeleteItem(int Index)
{
    if (Index >= 0 && Index < Items()->Count()) Items()->Delete(Index);
}

QVariant TRegCombo::GetData(int Index)
{
    return ListItemData(Items(), Index);
}

// --- colours ---

void TRegCombo::UpdateForColorUse()
{
    // The two colours stand for a bit's states, so a whole-integer list does not use them.
    fColorUsed = UseBitwiseColors() && BitwiseColorsReady() && BitIndex() >= 0;
    if (!fColorUsed) return;
    SetStyle(csOwnerDrawFixed);
    // The row height follows the font: size 10 gives 18.
    SetItemHeight(int(std::lround(Font()->Size() * 1.8)));
}

void TRegCombo::UpdateColor()
{
    const int idx = ItemIndex();
    TColor color = clNone;
    // For a bit, the item index itself is taken as the state, with index 1 as true; the item's
    // integer is not consulted.
    if (BitIndex() >= 0 && (idx == 0 || idx == 1) && !IsDesignMode() && GetBitwiseColor(idx == 1, color))
        SetColor(color);
    else
        Invalidate();
}
