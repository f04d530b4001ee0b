#include "TVclUtils.h"

#include "ComCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "TIntegerUtils.h"
#include "TStrings.h"
#include "TWinUtils.h"

#include <QCursor>
#include <QFontMetrics>
#include <algorithm>
#include <map>

namespace {

constexpr int MinSavedSize = 20;

bool Counts(const TControl* c, bool countHidden)
{
    return c && (countHidden || c->Visible());
}

} // namespace

// --- saved states ---

bool TVclUtils::SaveLoadWindowPos(QString& SizePosStr, TWinControl* Ctl, bool DoSave)
{
    if (!DoSave) return TWinUtils::LoadHandleSizeAndState(Ctl, SizePosStr);
    SizePosStr = TWinUtils::SaveHandleSizeAndState(Ctl);
    return !SizePosStr.isEmpty();
}

bool TVclUtils::SaveLoadControlPos(QString& SizePosStr, TControl* Ctl, bool DoSave)
{
    if (!Ctl) return false;
    if (DoSave) {
        const QRect r = Ctl->BoundsRect();
        if (r.width() <= MinSavedSize || r.height() <= MinSavedSize) return false;
        const int values[] = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        SizePosStr = TIntegerUtils::IntsToStringEx(values, 4, QStringLiteral(","));
        return true;
    }
    const TIntegerDynArray v = TIntegerUtils::AnsiStringToIntegers(SizePosStr.toLatin1(), ',');
    if (v.size() != 4) return false;
    int left = v[0], top = v[1];
    const int right = v[2], bottom = v[3];
    if (right - left <= MinSavedSize || bottom - top <= MinSavedSize) return false;
    top = std::max(top, MinSavedSize);
    left = std::max(left, MinSavedSize);
    Ctl->SetBounds(left, top, right - left, bottom - top);
    return true;
}

// --- sizes and fitting ---

QSize TVclUtils::GetControlSize(TControl* Ctl, bool UseClientArea)
{
    if (!Ctl) return {};
    return UseClientArea ? QSize(Ctl->ClientWidth(), Ctl->ClientHeight())
                         : QSize(Ctl->Width(), Ctl->Height());
}

void TVclUtils::GetMaxChildCoords(TWinControl* AParent, int& XMax, int& YMax, const TControlFunc& EnableFunc,
                                  int DefValue)
{
    XMax = YMax = DefValue;
    for (TControl* c : GetChildrenArray(AParent)) {
        if (EnableFunc && !EnableFunc(c)) continue;
        XMax = std::max(XMax, c->Left() + c->Width());
        YMax = std::max(YMax, c->Top() + c->Height());
    }
}

QPoint TVclUtils::GetMaxChildBound(TWinControl* AParent)
{
    QPoint farthest = AParent->ClientOrigin();
    EnumNestedChildren(AParent, [&](TControl* c) {
        if (c == AParent || c->Align() != alNone || !c->Parent()) return false;
        const QPoint corner =
            c->Parent()->ClientToScreen(QPoint(c->Left() + c->Width(), c->Top() + c->Height()));
        farthest.setX(std::max(farthest.x(), corner.x()));
        farthest.setY(std::max(farthest.y(), corner.y()));
        return false;
    });
    return AParent->ScreenToClient(farthest);
}

bool TVclUtils::GetBestPageBounds(TWinControl* Page, QRect& Bounds, bool UseScreenCoords)
{
    if (!Page) return false;
    const QRect own = Page->BoundsRect();
    QWidget* parent = Page->parentWidget();
    const QPoint topLeft = parent ? parent->mapToGlobal(own.topLeft()) : own.topLeft();
    QPoint farthest = topLeft;
    EnumNestedChildren(Page, [&](TControl* c) {
        if (c == Page || !c->Visible() || c->Align() != alNone || !c->parentWidget()) return false;
        const QPoint corner =
            c->parentWidget()->mapToGlobal(QPoint(c->Left() + c->Width(), c->Top() + c->Height()));
        farthest.setX(std::max(farthest.x(), corner.x()));
        farthest.setY(std::max(farthest.y(), corner.y()));
        return false;
    });
    QPoint origin = topLeft;
    if (!UseScreenCoords && parent) {
        origin = own.topLeft();
        farthest = parent->mapFromGlobal(farthest);
    }
    Bounds = QRect(origin.x(), origin.y(), farthest.x() - origin.x(), farthest.y() - origin.y());
    return true;
}

bool TVclUtils::SetPageBoundsSmart(TWinControl* Page, const QRect& Bounds)
{
    if (!Page || Bounds.topLeft() != Page->BoundsRect().topLeft()) return false;
    switch (Page->Align()) {
    case alNone:
        Page->SetBoundsRect(Bounds);
        return true;
    case alTop:
        Page->SetHeight(Bounds.height());
        return true;
    case alLeft:
        Page->SetWidth(Bounds.width());
        return true;
    default:
        return false;
    }
}

void TVclUtils::SetBoundByScreenBottomRight(TForm* Form, const QPoint& BottomRight)
{
    if (!Form) return;
    const QPoint origin = Form->ClientOrigin();
    Form->SetClientWidth(BottomRight.x() - origin.x());
    Form->SetClientHeight(BottomRight.y() - origin.y());
}

void TVclUtils::DisplayFormInsideWinControl(TForm* Form, TWinControl* ParentControl, TForm* ParentForm,
                                            bool InsideControl, bool DoVisible)
{
    if (!Form) return;
    Form->SetBorderIcons(TBorderIcons());
    Form->SetBorderStyle(bsNone);
    Form->SetAlign(alNone);
    if (!InsideControl && ParentForm) {
        ParentForm->SetClientWidth(Form->ClientWidth());
        ParentForm->SetClientHeight(Form->ClientHeight());
        Form->SetParent(ParentForm);
        if (DoVisible) ParentForm->Show();
    } else if (ParentControl) {
        if (ParentForm) ParentForm->Hide();
        Form->SetParent(ParentControl);
        Form->SetVisible(DoVisible);
    }
    Form->SetAlign(alClient);
}

void TVclUtils::ReplaceFirstChildForm(TWinControl* AParent, TForm* AChild)
{
    if (!AParent) return;
    while (AParent->ControlCount() > 0)
        AParent->Controls(0)->SetParent(nullptr);
    DisplayFormInsideWinControl(AChild, AParent, nullptr, true, true);
}

void TVclUtils::HideControl(TControl* Control, bool Hidden)
{
    if (auto* sheet = qobject_cast<TTabSheet*>(Control))
        sheet->SetTabVisible(!Hidden);
    else if (Control)
        Control->SetVisible(!Hidden);
}

// --- arranging ---

int TVclUtils::CountControls(const TControlArray& Controls, bool CountHidden)
{
    return int(
        std::count_if(Controls.begin(), Controls.end(), [&](TControl* c) { return Counts(c, CountHidden); }));
}

int TVclUtils::SumOfControlWidths(const TControlArray& Controls, bool CountHidden)
{
    int sum = 0;
    for (TControl* c : Controls)
        if (Counts(c, CountHidden)) sum += c->Width();
    return sum;
}

int TVclUtils::CenterControlsHoriz(TWinControl* AParent, const TControlArray& Controls, bool CountHidden)
{
    if (!AParent) return 0;
    const int w = AParent->ClientWidth();
    const int s = SumOfControlWidths(Controls, CountHidden);
    const int n = CountControls(Controls, CountHidden);
    if (n == 0 || w - s < n + 1) return 0;
    const int gap = (w - s) / (n + 1);
    int x = gap;
    int moved = 0;
    for (TControl* c : Controls) {
        if (!Counts(c, CountHidden) || c->Parent() != AParent) continue;
        c->SetLeft(x);
        x += c->Width() + gap;
        ++moved;
    }
    return moved;
}

int TVclUtils::CenterControlsHoriz(TWinControl* AParent, bool CountHidden)
{
    return CenterControlsHoriz(AParent, GetChildrenArray(AParent), CountHidden);
}

void TVclUtils::SpreadControlsWithEqualIntervals(TWinControl* AParent, bool Horiz, int Margin)
{
    if (!AParent) return;
    int total = 0;
    std::map<int, TControl*> ordered; // by edge; a second control on the same edge is not arranged
    for (TControl* c : GetChildrenArray(AParent)) {
        if (!c->Visible() || c->Align() == alClient) continue;
        total += Horiz ? c->Width() : c->Height();
        ordered.emplace(Horiz ? c->Left() : c->Top(), c);
    }
    const int n = int(ordered.size());
    const int free = (Horiz ? AParent->ClientWidth() : AParent->ClientHeight()) - total;
    int gap, pos;
    if (Margin < 0 || n < 2) {
        gap = free / (n + 1);
        pos = gap;
    } else {
        gap = free / (n - 1);
        pos = Margin;
    }
    for (const auto& [edge, c] : ordered) {
        if (Horiz) {
            c->SetLeft(pos);
            pos += c->Width() + gap;
        } else {
            c->SetTop(pos);
            pos += c->Height() + gap;
        }
    }
}

QString TVclUtils::CenterCaptionByFont(TFont* Font, const QString& ACaption, int Width, bool PadRight)
{
    const int t = GetTextWidth(ACaption, Font);
    const int b = GetTextWidth(QStringLiteral(" "), Font);
    if (b <= 0 || Width - t < 2 * b) return ACaption;
    int n = (Width - t) / (2 * b);
    auto build = [&](int blanks) {
        const QString pad(blanks, u' ');
        return pad + ACaption + (PadRight ? pad : QString());
    };
    QString result = build(n);
    if (PadRight)
        while (GetTextWidth(result, Font) > Width && n > 0)
            result = build(--n);
    return result;
}

void TVclUtils::CenterControlCaption(TControl* Control, const QString& ACaption)
{
    if (!Control) return;
    const QString caption = ACaption.isEmpty() ? Control->Text() : ACaption;
    Control->SetText(CenterCaptionByFont(Control->Font(), caption, Control->Width(), false));
}

int TVclUtils::GetControlAutoWidth(TControl* Control, int Shift, const QString& ACaption,
                                   TCustomControlType ControlType)
{
    if (!Control) return 0;
    const QString caption = ACaption.isEmpty() ? Control->Text() : ACaption;
    if (Shift == 0) {
        if (ControlType == cctCheckBox)
            Shift = GetTextWidth(QStringLiteral("FFF"), Control->Font());
        else if (ControlType == cctGroupBox)
            Shift = GetTextWidth(QStringLiteral("A"), Control->Font());
    }
    return GetTextWidth(caption, Control->Font()) + Shift;
}

void TVclUtils::AutoSizeControl(TControl* Control, int Shift, const QString& ACaption,
                                TCustomControlType ControlType)
{
    if (!Control) return;
    const QString caption = ACaption.isEmpty() ? Control->Text() : ACaption;
    Control->SetWidth(GetControlAutoWidth(Control, Shift, caption, ControlType));
    Control->SetText(caption);
}

// --- text measurement ---

int TVclUtils::GetTextWidth(const QString& Str, const QFont& Font)
{
    return QFontMetrics(Font).horizontalAdvance(Str);
}

int TVclUtils::GetTextWidth(const QString& Str, TFont* Font)
{
    return GetTextWidth(Str, Font ? Font->ToQFont() : QFont());
}

int TVclUtils::GetTextHeight(const QString& Str, const QFont& Font)
{
    return QFontMetrics(Font).size(Qt::TextSingleLine, Str.isEmpty() ? QStringLiteral(" ") : Str).height();
}

int TVclUtils::GetTextHeight(const QString& Str, TFont* Font)
{
    return GetTextHeight(Str, Font ? Font->ToQFont() : QFont());
}

QSize TVclUtils::GetTextSize(const QString& Str, const QFont& Font)
{
    return QSize(GetTextWidth(Str, Font), GetTextHeight(Str, Font));
}

QSize TVclUtils::GetTextSize(const QString& Str, TFont* Font)
{
    return GetTextSize(Str, Font ? Font->ToQFont() : QFont());
}

int TVclUtils::MaxTextWidth(const QStringList& Value, TFont* Font)
{
    int widest = -1;
    for (const QString& s : Value)
        widest = std::max(widest, GetTextWidth(s, Font));
    return widest;
}

int TVclUtils::MaxTextWidth(TStrings* List, TFont* Font)
{
    return List ? MaxTextWidth(List->ToStringList(), Font) : -1;
}

// --- pointer and status bar ---

QPoint TVclUtils::ControlClickPoint(TControl* Control)
{
    return Control ? Control->ScreenToClient(QCursor::pos()) : QPoint();
}

QPoint TVclUtils::GridClickCell(TStringGrid* AOwner)
{
    if (!AOwner) return {-1, -1};
    const QPoint p = AOwner->ScreenToClient(QCursor::pos());
    int col = -1, row = -1;
    AOwner->MouseToCell(p.x(), p.y(), col, row);
    return {col, row};
}

int TVclUtils::IndexOfPanelUnderMouse(TStatusBar* StatusBar, int AX)
{
    if (!StatusBar) return -1;
    if (StatusBar->SimplePanel()) return 0;
    const int count = StatusBar->Panels()->Count();
    int left = 0;
    for (int i = 0; i < count - 1; ++i) {
        const int width = StatusBar->Panel(i)->Width();
        if (left < AX && AX < left + width) return i;
        left += width;
    }
    return count - 1;
}

int TVclUtils::IndexOfPanelClickInStatusBar(TStatusBar* StatusBar)
{
    if (!StatusBar) return -1;
    return IndexOfPanelUnderMouse(StatusBar, StatusBar->ScreenToClient(QCursor::pos()).x());
}

void TVclUtils::InsertProgressInStatusBar(TProgressBar* Child, TStatusBar* Parent, int PanelIndex, int Color)
{
    if (!Child || !Parent) return;
    Child->SetParent(Parent);
    Child->SetBoundsRect(Parent->PanelRect(PanelIndex));
    if (Color != -1) Child->SetBarColor(Color);
}
