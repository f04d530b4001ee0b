/*
 * Keeps a label's caption in step with the selection of a data sender. ApplyServerChange reads the
 * sender's index, and AcceptIndexValue either formats the mask with it or hands it on to
 * SetApplyDataTypeForControl. An item of the label's own list reaches the caption through
 * SetItemIndex; SetItems, DeleteItem and ClearList get there by way of Reselect.
 */
#include "uRegLabel.h"

#include "Graphics.h"
#include "TStrings.h"
#include "uRegCommon.h"
#include "uRegCtlBinding.h"
#include "uRegCtlUtils.h"

#include <QPainter>

namespace uRegLabel_impl {

// Styles without a case of their own, the solid one among them, are drawn as a solid line.
Qt::PenStyle QtPen(TPenStyle s)
{
    switch (s) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

} // namespace uRegLabel_impl

TRegLabel::TRegLabel(QObject* AOwner)
    : TLabel(AOwner), TRegSenderLink(this, adItemIndex), fItems(std::make_unique<TStringList>())
{
    fLinkID = NewLinkID();
    // The label keeps its laid-out size when a new caption is longer or shorter.
    SetAutoSize(false);
}

TRegLabel::~TRegLabel()
{
    // Done in the body, while the label's own members and overrides still exist; they are gone
    // once the base destructors run.
    LeaveSender();
}

void TRegLabel::SetItemIndex(int v)
{
    // The index is stored even when no item has it; the caption then stays as it was.
    fItemIndex = v;
    if (v >= 0 && v < fItems->Count()) SetCaption(ReplaceBreaks(fItems->Strings(v), true));
}

TStrings* TRegLabel::Items() const
{
    return fItems.get();
}

void TRegLabel::SetItems(TStrings* v)
{
    // The label's own list may come back in through the Items property, and is not assigned to
    // itself. With null the items stay, but the last one is selected again.
    if (v && v != fItems.get()) fItems->Assign(*v);
    Reselect();
}

// -1 without items, 0 with one, the last index with several.
void TRegLabel::Reselect()
{
    const int n = fItems->Count();
    SetItemIndex(n == 0 ? -1 : n == 1 ? 0 : n - 1);
}

void TRegLabel::SetFrameStyle(TPenStyle v)
{
    fFrameStyle = v;
    update();
}

QString TRegLabel::GetTitle()
{
    return ReplaceBreaks(Caption(), false);
}

void TRegLabel::SetTitle(const QString& Value)
{
    SetCaption(ReplaceBreaks(Value, true));
}

// --- sender and index ---

void TRegLabel::ApplyServerChange()
{
    if (fApplyDataType == adNone || !fDataSender) return;
    auto* list = qobject_cast<IListable*>(fDataSender.data());
    // A sender that is no list counts as having no selection, -1, which leaves a masked caption
    // unchanged.
    AcceptIndexValue(list ? list->GetCurIndex() : -1);
}

void TRegLabel::AcceptIndexValue(int Value)
{
    if (fApplyDataType == adCaption) {
        // Indexes count from 0 and captions from 1: index 2 puts 3 into the mask. Without a '%' in
        // the mask, or with a negative index, the old caption stays.
        if (Value >= 0 && fCaptionMask.contains(u'%'))
            SetCaption(CaptionByMask(fCaptionMask, Value + 1));
        return;
    }
    SetApplyDataTypeForControl(this, Value, fApplyDataType, nullptr);
}

bool TRegLabel::ApplyTokenNameAndValue(const QString& Text)
{
    if (!ApplyTokenEnabled()) return false;
    TNameValueInt nv;
    if (!nv.Accept(Text)) return false;
    // ApplyTokenEnabled has made sure of adCaption, so the value takes the mask branch: a parsed 4
    // is shown as 5. The result is true even if the mask has no '%'.
    AcceptIndexValue(nv.Value);
    return true;
}

bool TRegLabel::AcceptNumCaption(TStrings* List)
{
    QString caption;
    if (!ExportNumCaption(List, caption)) return false;
    SetTitle(caption);
    return true;
}

// --- items ---

int TRegLabel::GetItemCount()
{
    return fItems->Count();
}

void TRegLabel::AcceptList(TStrings* List)
{
    // Unlike SetItems, this leaves the index and the caption alone.
    if (List) fItems->Assign(*List);
}

void TRegLabel::OutputList(TStrings* List)
{
    if (!List) return;
    // A label without items hands out its title as a one-line list.
    if (fItems->Count() == 0) {
        List->Clear();
        List->Add(GetTitle());
        return;
    }
    List->Assign(*fItems);
}

void TRegLabel::DeleteItem(int Index)
{
    if (Index >= 0 && Index < fItems->Count()) fItems->Delete(Index);
    Reselect();
}

void TRegLabel::ClearList()
{
    fItems->Clear();
    Reselect();
}

QVariant TRegLabel::GetData(int Index)
{
    return ListItemData(fItems.get(), Index);
}

// --- font and colours ---

void TRegLabel::GetSetFont(TFont* AFont)
{
    if (AFont) Font()->Assign(*AFont);
}

void TRegLabel::GetSetBrushColor(TColor& Color)
{
    // clNone asks for the current colour. Any other value is set, and the caller's variable then
    // comes back as 0, so it no longer holds the colour.
    if (Color == clNone) {
        Color = TLabel::Color();
        return;
    }
    SetColor(Color);
    Color = 0;
}

void TRegLabel::GetSetFontColor(TColor& Color)
{
    if (Color == clNone) {
        Color = Font()->Color();
        return;
    }
    Font()->SetColor(Color);
    Color = 0;
}

int TRegLabel::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

void TRegLabel::paintEvent(QPaintEvent* event)
{
    // The base draws first, so the frame lies on top of the text and background.
    TLabel::paintEvent(event);
    if (fFrameStyle == psClear) return;
    QPainter p(this);
    p.setPen(QPen(QColor(Qt::black), 1, uRegLabel_impl::QtPen(fFrameStyle)));
    const QRect r(0, 0, width() - 1, height() - 1);
    p.drawPolygon(QPolygon(Rect2Points(r, true)));
}
