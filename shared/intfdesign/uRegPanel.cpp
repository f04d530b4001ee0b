/*
 * Keeps a panel's caption, tokens and child layout in step with outside input. The container
 * methods pass fSpaceInfo, fChildEvent and CreateFunc to shared helper functions, so the panel
 * holds the settings and the helpers do the work. A caption arrives by two routes: ApplyTitle
 * writes the stored title, while AcceptCaptionFromServer fills fCaptionMask with a number taken
 * from the data sender or from a token text.
 */
#include "uRegPanel.h"

#include "TVclUtils.h"
#include "uRegCommon.h"
#include "uRegCtlUtils.h"

TRegPanel::TRegPanel(QObject* AOwner) : TPanel(AOwner), TRegSenderLink(this, adNone)
{
    CreateFunc = GetDefCreateCtlFunc();
    fSpaceInfo = TSpaceInfo::Create({10, 7}, {7, 7}, orVertical, alRight);
    fLinkID = NewLinkID();
    SetShowCaption(false);
}

TRegPanel::~TRegPanel()
{
    // Leaves the sender while the panel is still whole: once this body ends, a virtual call such
    // as ApplyServerChange no longer reaches this class.
    LeaveSender();
}

TAdjustParams* TRegPanel::GetAdjustParamsPtr()
{
    // The record is a view of the layout; changes made through it are taken back at the next layout.
    fAdjustParams.StartPoint = fSpaceInfo.FStartPoint;
    fAdjustParams.Spacing = fSpaceInfo.FSpacing;
    return &fAdjustParams;
}

int TRegPanel::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

void TRegPanel::SetEnabled(bool value)
{
    for (TControl* c : GetChildrenArray(this))
        c->SetEnabled(value);
}

// --- title ---

void TRegPanel::ApplyTitle()
{
    // A hidden title blanks the caption, so SetTitle then also wipes a caption made from the mask.
    // A visible but empty title falls back to the component name.
    if (!fTitleVisible)
        SetCaption(QString());
    else
        SetCaption(fTitle.isEmpty() ? Name() : fTitle);
}

QString TRegPanel::GetTitle()
{
    return fTitle.isEmpty() ? Caption() : fTitle;
}

QString TRegPanel::GetTitle() const
{
    return fTitle.isEmpty() ? Caption() : fTitle;
}

void TRegPanel::SetTitle(const QString& Value)
{
    fTitle = Value;
    ApplyTitle();
}

void TRegPanel::SetTitleVisible(bool Value)
{
    fTitleVisible = Value;
    // Keeps the text on show as the title before ApplyTitle blanks it, so that showing the title
    // again brings it back.
    if (!Value && !Caption().isEmpty()) fTitle = Caption();
    ApplyTitle();
}

void TRegPanel::AcceptCaptionFromServer(int Index)
{
    if (Index < 0 || !fCaptionMask.contains(u'%')) return;
    // Indexes count from 0 and captions from 1, so index 0 puts 1 into the mask.
    SetCaption(CaptionByMask(fCaptionMask, Index + 1));
    SetShowCaption(true);
}

// --- sender and tokens ---

void TRegPanel::ApplyServerChange()
{
    if (fApplyDataType == adNone || !fDataSender) return;
    auto* list = qobject_cast<IListable*>(fDataSender.data());
    const int idx = list ? list->GetCurIndex() : -1;
    if (fApplyDataType == adCaption) {
        AcceptCaptionFromServer(idx);
        return;
    }
    SetApplyDataTypeForControl(this, idx, fApplyDataType, nullptr);
    Refresh();
}

void TRegPanel::AcceptTokens(const QString& Tokens)
{
    if (Tokens == fTokenStr) return;
    fTokenStr = Tokens;
    AcceptTokenStr(this, Tokens);
}

bool TRegPanel::ApplyTokenNameAndValue(const QString& Text)
{
    if (!ApplyTokenEnabled()) return false;
    // The panel's own token name is the text before the first "=". With fTokenStr "Ch=0" and Text
    // "Bank=1|Ch=3" the second pair matches, 3 goes on as the index and the mask gets 4. Names
    // must match in case.
    const QString own = fTokenStr.section(u'=', 0, 0).trimmed();
    if (own.isEmpty()) return false;
    for (const QString& pair : Text.split(u'|')) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq < 0 || pair.left(eq).trimmed() != own) continue;
        bool ok = false;
        const int value = pair.mid(eq + 1).trimmed().toInt(&ok);
        if (!ok) return false;
        AcceptCaptionFromServer(value);
        return true;
    }
    return false;
}

// --- container ---

int TRegPanel::AcceptSelectionGroup(const TSelectionRecArray& Recs)
{
    return AcceptSelectionGroupEx(this, Recs, fSpaceInfo, fChildEvent, CreateFunc);
}

TControl* TRegPanel::GetChild(int Index)
{
    return Index >= 0 && Index < ControlCount() ? Controls(Index) : nullptr;
}

void TRegPanel::RemoveChildren()
{
    RemoveChildrenEx(this, fChildEvent);
}

void TRegPanel::ResizeGroup(int Options)
{
    ResizeGroupEx(this, fSpaceInfo, fChildEvent, Options, true);
}

void TRegPanel::AdjustChildren()
{
    AdjustChildrenEx(this, fSpaceInfo);
}

void TRegPanel::UpdateChildren()
{
    UpdateChildrenEx(this, fChildEvent);
}

void TRegPanel::RenumberChildren()
{
    RenumberChildrenEx(this, fSpaceInfo);
}

bool TRegPanel::CanResize()
{
    return Align() == alNone || Align() == alCustom;
}

void TRegPanel::ResizeChildren(const TGetSizeFunc& Func, bool Value)
{
    ResizeChildrenBySizeFunc(this, Func, Value);
}

void TRegPanel::ResizeGroupDef()
{
    // A letter of 8 by 16 gives 8 by 8 for both start point and spacing. The children are placed
    // first, so the resize that follows works on their new positions.
    const QSize h = TVclUtils::GetTextSize(QStringLiteral("H"), Font());
    const QPoint p(h.width(), h.height() / 2);
    fSpaceInfo.FStartPoint = p;
    fSpaceInfo.FSpacing = p;
    AdjustChildren();
    ResizeGroupEx(this, fSpaceInfo, fChildEvent, csoSetWidth | csoGrowWidth | csoSetHeight | csoNoShiftX,
                  true);
}
