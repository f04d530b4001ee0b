/*
 * Fills the rich edits laid over the child tiles of a parent control with the value lists held in
 * Items. Setup binds the registers to the device and installs a completion handler; the default
 * one refreshes the lists and then redraws every tile. The parent has to be set before edits are
 * created or shown, since without one those calls do nothing. Tiles are found by their position in
 * the parent's control list, which also selects the value list.
 */
#include "KV61/KV61Forms/Units/udmKV61_IODest.h"

#include "Controls.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "RichEdit.h"
#include "TStrings.h"
#include "uDBAutoFill.h"

TdmKV61_IODest::TdmKV61_IODest(QObject* AOwner) : TdmIODestonation(AOwner) {}

void TdmKV61_IODest::InitIODest(TKV61Common_Info* Info, const TLetterReadProc& OnReadAllRegs,
                                const TRegNamesProc& RegNamesProc, int IOCount)
{
    fInfo = Info;
    KV61::InitAutoFillObjects(Info, IOAutoFill, IOLetter, 0, false);
    IOLetter->OnReadAllRegs = OnReadAllRegs ? OnReadAllRegs : [this](TMBLetter* L) { ReadAllRegsEvent(L); };
    Init(IOCount);
    // The register names have to be in the list before FillRegs runs below.
    if (RegNamesProc) RegNamesProc(IOAutoFill->RegNameList());
    IOAutoFill->FillRegs();
}

void TdmKV61_IODest::InitIODest(TKV61Common_Info* Info)
{
    fInfo = Info;
}

void TdmKV61_IODest::SetIOParent(TWinControl* AParent)
{
    // A null parent keeps the earlier one, so ShowDestinationsEx can be called with null to redraw
    // the current tiles.
    if (AParent) fParent = AParent;
}

void TdmKV61_IODest::SetIOParentAndCreateEdits(TWinControl* AParent, const TNotifyEvent& On_MouseEnter,
                                               const TNotifyEvent& On_MouseLeave, const TNotifyEvent& On_DblClick,
                                               const TMouseEvent& On_MouseUp)
{
    SetIOParent(AParent);
    if (!fParent) return;
    int i = 0;
    for (TControl* child : fParent->ControlList()) {
        // Counted before the type check, so a child that is no window control still uses up a
        // number: a tile "Ch" in second place gets "lstCh2".
        ++i;
        auto* tile = qobject_cast<TWinControl*>(child);
        if (!tile) continue;
        auto* edit = new TRichEdit(this);
        edit->SetName(QStringLiteral("lst") + tile->Name() + QString::number(i));
        edit->SetParent(tile);
        edit->SetReadOnly(true);
        edit->SetAlign(alClient);
        edit->SetColor(tile->Color());
        edit->SetBorderStyle(bsNone);
        // Stays hidden until ShowDestinations has filled it.
        edit->SetVisible(false);
        edit->SetOnMouseEnter(On_MouseEnter);
        edit->SetOnMouseLeave(On_MouseLeave);
        edit->SetOnDblClick(On_DblClick);
        edit->SetOnMouseUp(On_MouseUp);
    }
}

TRichEdit* TdmKV61_IODest::GetShowDestControl(int Index, bool Check)
{
    if (!fParent) return nullptr;
    const std::vector<TControl*> children = fParent->ControlList();
    if (Index < 0 || Index >= int(children.size())) {
        if (Check) return nullptr;
        throw Exception::ListIndexError(Index);
    }
    // Gives nullptr for a child without an edit; only direct children are searched, so an edit
    // nested deeper is not found.
    return children[size_t(Index)]->findChild<TRichEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

void TdmKV61_IODest::ShowDestinations(int From, int To, int ListStart)
{
    if (!fParent) return;
    const int last = int(fParent->ControlList().size()) - 1;
    // With no children last is -1 and the loop below does not run.
    if (To < 0 || To > last) To = last;
    for (int c = std::max(0, From); c <= To; ++c) {
        TRichEdit* edit = GetShowDestControl(c, true);
        if (!edit) continue;
        edit->Lines()->BeginUpdate();
        edit->Lines()->Clear();
        edit->Lines()->EndUpdate();
        // With From 2 and ListStart 8, child 3 shows list 9.
        const int list = ListStart + c - From;
        // A list number outside Items counts as an empty list, which shows the no-assignment text.
        const QList<TIOValue> values = list >= 0 && list < Items.size() ? Items[list] : QList<TIOValue>{};
        if (values.isEmpty()) AddIODestValue(edit, nullptr, false);
        for (int v = 0; v < values.size(); ++v)
            AddIODestValue(edit, &values[v], v < values.size() - 1);
        edit->SetVisible(true);
    }
}

void TdmKV61_IODest::ShowDestinationsEx(int From, int To, TWinControl* Parent, int ListStart)
{
    SetIOParent(Parent);
    ShowDestinations(From, To, ListStart);
}

void TdmKV61_IODest::AddIODestValue(TRichEdit* Edit, const TIOValue* Value, bool WithComma)
{
    if (!Edit) return;
    if (!Value) {
        const QString none = KV61::KV61_Lib ? KV61::KV61_Lib->GetLangPropValue(QStringLiteral("-"),
                                                                              QStringLiteral("Нет назначений"))
                                            : QStringLiteral("Нет назначений");
        Edit->SelAttributes().Style = {};
        Edit->SetSelText(u'<' + none + u'>');
        return;
    }
    Edit->SelAttributes().Style = Value->Enable ? TFontStyles(fsBold) : TFontStyles(fsItalic);
    Edit->SetSelText(Value->Srt);
    if (WithComma) {
        // Resets the style so that the comma does not take on the bold or italic of the value
        // before it.
        Edit->SelAttributes().Style = {};
        Edit->SetSelText(QStringLiteral(","));
    }
}

void TdmKV61_IODest::ReadAllRegsEvent(TMBLetter*)
{
    // Runs before the redraw so that an override can update Items first.
    ReadAllDestRegs();
    ShowDestinations(0, -1, 0);
}
