#include "uRegEdit.h"

#include "TStrings.h"
#include "uDataProcs.h"
#include "uPropUtils.h"
#include "uRegCommon.h"
#include "uRegCtlBinding.h"
#include "uRegCtlUtils.h"
#include "uRegIniList.h"

TRegEdit::TRegEdit(QObject* AOwner) : TLabeledEdit(AOwner), TRegSenderLink(this, adNone)
{
    fInfoRec.DataType = dtText;
    SetLabelPosition(lpLeft);
    SetLabelSpacing(3);
    ClearReadyState();
    // A renamed edit whose label is empty is titled by its new name and shows no text of its own.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        if (!EditLabel() || !EditLabel()->Caption().isEmpty()) return;
        SetTitle(name);
        TShowGuard guard(fShowing);
        SetText(QString());
    });
}

TRegEdit::~TRegEdit()
{
    LeaveSender();
}

void TRegEdit::SetMemParams(void*, int Offset, int Size)
{
    fInfoRec.Offset = Offset;
    fInfoRec.DataSize = std::uint8_t(Size);
}

bool TRegEdit::AcceptSelectionRec(const TSelectionRec& Rec)
{
    bool accepted = false;
    AcceptSelectionList(Rec, [this, &accepted](TStrings* List) { accepted = SetOutlook(List); });
    return accepted;
}

bool TRegEdit::SetOutlook(TStrings* List)
{
    TRegIniList ini;
    if (!TRegIniList::NoError(ini.AcceptList(List, fWaitForIdent), fWaitForIdent)) {
        fErrorMessage = QStringLiteral("Bad String Params");
        return false;
    }
    fErrorMessage.clear();
    TakeItemPlace(ini, fTemplateRec, fInfoRec);
    SetTitle(ini.GetItemCaption());
    return true;
}

// --- sender ---

void TRegEdit::ApplyServerChange()
{
    if (fApplyDataType == adNone || !fDataSender) return;
    switch (fApplyDataType) {
    case adEnabled:
    case adVisible: {
        auto* list = qobject_cast<IListable*>(fDataSender.data());
        const int idx = list ? list->GetCurIndex() : -1;
        if (idx >= 0) SetApplyDataTypeForControl(this, idx, fApplyDataType, nullptr);
        break;
    }
    case adFloat:
    case adText: {
        const char* prop = fApplyDataType == adFloat ? "Value" : "Text";
        const QVariant v = GetObjPropValue(fDataSender.data(), QString::fromLatin1(prop), QChar(), true);
        if (!v.isNull()) SetApplyDataTypeForControl(this, v.toString(), adText, nullptr);
        break;
    }
    default:
        break;
    }
}

// --- load, change, save, cancel ---

void TRegEdit::LoadBySource(const TDataSizeRec& Source, bool DirectSave)
{
    const QString kept = fDataText;
    const bool wasLoaded = fMemRec.Ready();
    if (!wasLoaded) {
        CalcRealOffsetForInfoRec(fInfoRec, fTemplateRec);
        fInfoRec.DataType = dtText;
        fInfoRec.BitIndex = -1;
        fMemRec.Str = &fDataText;
        if (!BindToSource(Source, fInfoRec, DirectSave, fMemRec, fErrorMessage)) return;
        fMemRec.Str = &fDataText;
    }
    RefreshOutlook();
    if (wasLoaded && kept != fDataText) ReloadChanged();
    fPrevText = fDataText;
}

void TRegEdit::RefreshOutlook()
{
    if (!fMemRec.Ready()) return;
    MemToDataVar(fMemRec, fInfoRec, fDataRec);
    ShowText(fDataText);
}

void TRegEdit::ShowText(const QString& Text)
{
    TShowGuard guard(fShowing);
    SetText(Text);
}

void TRegEdit::Change()
{
    // Values shown by code are not edits; a sender's text (adText, adFloat) is.
    if (fShowing == 0 && fChangeAttached) {
        fDataText = Text();
        if (fOnControlChange.Assigned()) fOnControlChange(this);
    }
    TLabeledEdit::Change();
}

void TRegEdit::Save()
{
    if (!fMemRec.Ready()) return;
    fMemRec.Str = &fDataText;
    SaveToRoot(fMemRec);
    fPrevText = fDataText;
}

void TRegEdit::Cancel()
{
    fDataText = fPrevText;
    ShowText(fDataText);
}

// --- title ---

QRect TRegEdit::GetUnionRect()
{
    QRect r = BoundsRect();
    if (EditLabel() && EditLabel()->Parent()) r = r.united(EditLabel()->BoundsRect());
    return r;
}

QString TRegEdit::GetTitle()
{
    return EditLabel() ? EditLabel()->Caption() : QString();
}

void TRegEdit::SetTitle(const QString& Value)
{
    if (EditLabel()) EditLabel()->SetCaption(Value);
    SetLabelPosition(LabelPosition());
}

void TRegEdit::SetTitleVisible(bool Value)
{
    if (EditLabel()) EditLabel()->SetVisible(Value);
}
