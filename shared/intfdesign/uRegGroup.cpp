#include "uRegGroup.h"

#include "Format.h"
#include "TVclUtils.h"
#include "uRegCommon.h"
#include "uRegCtlUtils.h"

// --- TRegGroup ---

TRegGroup::TRegGroup(QObject* AOwner) : TGroupBox(AOwner), TRegSenderLink(this, adNone)
{
    CreateFunc = GetDefCreateCtlFunc();
    fSpaceInfo = TSpaceInfo::Create({10, 18}, {7, 7}, orVertical, alRight);
    fLinkID = NewLinkID();
}

TRegGroup::~TRegGroup()
{
    LeaveSender();
}

int TRegGroup::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

TAdjustParams* TRegGroup::GetAdjustParamsPtr()
{
    // A view of the layout; what the designer writes through it is taken back at the next layout.
    fAdjustParams.StartPoint = fSpaceInfo.FStartPoint;
    fAdjustParams.Spacing = fSpaceInfo.FSpacing;
    return &fAdjustParams;
}

// --- caption and title ---

void TRegGroup::SetTitle(const QString& Value)
{
    fTitle = Value;
    SetCaption(Value);
}

void TRegGroup::SetTitleVisible(bool Value)
{
    fTitleVisible = Value;
    SetCaption(Value ? fTitle : QString());
}

void TRegGroup::Loaded()
{
    TGroupBox::Loaded();
    if (fTitle.isEmpty()) fTitle = Caption();
}

void TRegGroup::AcceptCaptionFromServer(int Index)
{
    if (Index < 0 || !fCaptionMask.contains(u'%')) return;
    SetCaption(Format(fCaptionMask, {Index + 1}));
}

// --- sender and tokens ---

int TRegGroup::GetDataIndex()
{
    auto* list = qobject_cast<IListable*>(fDataSender.data());
    return list ? list->GetCurIndex() : -1;
}

void TRegGroup::ApplyServerChange()
{
    if (fApplyDataType != adNone) AcceptIndex(GetDataIndex());
}

void TRegGroup::AcceptIndex(int Index)
{
    if (fApplyDataType == adCaption)
        AcceptCaptionFromServer(Index);
    else
        SetApplyDataTypeForControl(this, Index, fApplyDataType, nullptr);
}

bool TRegGroup::ApplyTokenNameAndValue(const QString& Text)
{
    const qsizetype eq = Text.indexOf(u'=');
    if (eq <= 0) return false;
    bool ok = false;
    const int value = Text.mid(eq + 1).trimmed().toInt(&ok);
    if (!ok || Text.left(eq).trimmed().isEmpty()) return false;
    AcceptIndex(value);
    return true;
}

void TRegGroup::AcceptTokens(const QString& Tokens)
{
    if (Tokens == fTokenStr) return;
    fTokenStr = Tokens;
    AcceptTokenStr(this, Tokens);
}

void TRegGroup::SetEnabled(bool Value)
{
    TGroupBox::SetEnabled(Value);
    for (TControl* c : ControlList())
        if (qobject_cast<IHashControl*>(c)) c->SetEnabled(Value);
}

// --- container ---

int TRegGroup::AcceptSelectionGroup(const TSelectionRecArray& Recs)
{
    return AcceptSelectionGroupEx(this, Recs, fSpaceInfo, fChildEvent, CreateFunc);
}

TControl* TRegGroup::GetChild(int Index)
{
    return Index >= 0 && Index < ControlCount() ? Controls(Index) : nullptr;
}

void TRegGroup::RemoveChildren()
{
    RemoveChildrenEx(this, fChildEvent);
}

void TRegGroup::ResizeGroup(int Options)
{
    ResizeGroupEx(this, fSpaceInfo, fChildEvent, Options, true);
    // The frame's title must stay readable: at least the caption and one letter wide.
    const int captionWidth = TVclUtils::GetTextSize(Caption(), Font()).width() +
                             TVclUtils::GetTextSize(QStringLiteral("A"), Font()).width();
    if (Width() < captionWidth) SetWidth(captionWidth);
}

void TRegGroup::AdjustChildren()
{
    AdjustChildrenEx(this, fSpaceInfo);
}

void TRegGroup::UpdateChildren()
{
    UpdateChildrenEx(this, fChildEvent);
}

void TRegGroup::RenumberChildren()
{
    RenumberChildrenEx(this, fSpaceInfo);
}

bool TRegGroup::CanResize()
{
    return Align() == alNone || Align() == alCustom;
}

void TRegGroup::ResizeChildren(const TGetSizeFunc& Func, bool Value)
{
    ResizeChildrenBySizeFunc(this, Func, Value);
}

void TRegGroup::ResizeSpaceInfo()
{
    const QSize h = TVclUtils::GetTextSize(QStringLiteral("H"), Font());
    fSpaceInfo.FStartPoint = QPoint(h.width(), h.height());
    fSpaceInfo.FSpacing = QPoint(h.width(), h.height() / 2);
}

void TRegGroup::ResizeGroupDef()
{
    ResizeSpaceInfo();
    AdjustChildren();
    ResizeGroup(csoSetWidth | csoSetHeight | csoGrowWidth | csoNoShiftX);
}

// --- TRegScroll ---

TRegScroll::TRegScroll(QObject* AOwner) : TScrollBox(AOwner)
{
    fLinkID = NewLinkID();
}

int TRegScroll::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

// --- splitters ---

TRegSplit::TRegSplit(QObject* AOwner) : TSplitter(AOwner)
{
    SetBeveled(true);
    fLinkID = NewLinkID();
    SetOnMoved(TNotifyEvent([this](QObject* Sender) { OnChangeEvent(Sender); }));
}

void TRegSplit::OnChangeEvent(QObject* Sender)
{
    InvokeDefChangeEvent(Sender);
}

int TRegSplit::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

THorSplit::THorSplit(QObject* AOwner) : TRegSplit(AOwner)
{
    SetAlign(alLeft);
    SetWidth(4);
}

TVerSplit::TVerSplit(QObject* AOwner) : TRegSplit(AOwner)
{
    SetAlign(alBottom);
    SetHeight(4);
}
