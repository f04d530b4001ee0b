#include "ExtCtrls.h"

#include <QPainter>
#include <algorithm>

// --- TPanel ---

TPanel::TPanel(QObject* AOwner) : TCustomControl(AOwner)
{
    SetInitialBounds(185, 41);
}

TFlowPanel::TFlowPanel(QObject* AOwner) : TPanel(AOwner)
{
    SetShowCaption(false);
}

QRect TFlowPanel::AlignControls(QRect rect)
{
    rect = TPanel::AlignControls(rect);
    int x = rect.left();
    int y = rect.top();
    int rowHeight = 0;
    for (TControl* c : ControlList()) {
        if (c->Align() != alNone || !c->Visible()) continue;
        const int w = c->Width();
        // A child wider than the panel still gets a row of its own.
        if (x > rect.left() && x + w > rect.right() + 1) {
            x = rect.left();
            y += rowHeight;
            rowHeight = 0;
        }
        c->SetBoundsDirect(QRect(x, y, w, c->Height()));
        x += w;
        rowHeight = std::max(rowHeight, c->Height());
    }
    return rect;
}

QRect TPanel::AdjustClientRect(QRect rect) const
{
    int inset = fBorderWidth;
    if (fBevelOuter != bvNone) inset += fBevelWidth;
    if (fBevelInner != bvNone) inset += fBevelWidth;
    if (fBorderStyle == bsSingle) inset += 1;
    return rect.adjusted(inset, inset, -inset, -inset);
}

void TPanel::Changed()
{
    update();
    Realign();
}

void TPanel::SetText(const QString& value)
{
    TCustomControl::SetText(value);
    update();
}

void TPanel::SetAlignment(TAlignment value)
{
    fAlignment = value;
    update();
}

void TPanel::SetVerticalAlignment(TVerticalAlignment value)
{
    fVerticalAlignment = value;
    update();
}

void TPanel::SetBevelInner(TBevelCut value)
{
    fBevelInner = value;
    Changed();
}

void TPanel::SetBevelOuter(TBevelCut value)
{
    fBevelOuter = value;
    Changed();
}

void TPanel::SetBevelWidth(int value)
{
    fBevelWidth = std::max(1, value);
    Changed();
}

void TPanel::SetBorderWidth(int value)
{
    fBorderWidth = std::max(0, value);
    Changed();
}

void TPanel::SetBorderStyle(TBorderStyle value)
{
    fBorderStyle = value;
    Changed();
}

void TPanel::SetShowCaption(bool value)
{
    fShowCaption = value;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone) return;
        for (int i = 0; i < fBevelWidth; ++i) {
            const bool raised = cut == bvRaised;
            p.setPen(cut == bvSpace ? palette().color(QPalette::Window) : raised ? light : dark);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(cut == bvSpace ? palette().color(QPalette::Window) : raised ? dark : light);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            r.adjust(1, 1, -1, -1);
        }
    };
    if (fBorderStyle == bsSingle) {
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(r);
        r.adjust(1, 1, -1, -1);
    }
    bevel(fBevelOuter);
    r.adjust(fBorderWidth, fBorderWidth, -fBorderWidth, -fBorderWidth);
    bevel(fBevelInner);
    if (fShowCaption && !Caption().isEmpty()) {
        p.setFont(Font()->ToQFont());
        p.setPen(ColorToQColor(Font()->Color()));
        Qt::Alignment h = fAlignment == taLeftJustify    ? Qt::AlignLeft
                          : fAlignment == taRightJustify ? Qt::AlignRight
                                                         : Qt::AlignHCenter;
        Qt::Alignment v = fVerticalAlignment == taAlignTop      ? Qt::AlignTop
                          : fVerticalAlignment == taAlignBottom ? Qt::AlignBottom
                                                                : Qt::AlignVCenter;
        p.drawText(r, int(h | v), Caption());
    }
}

// --- TLabeledEdit ---

TBoundLabel::TBoundLabel(QObject* AOwner) : TLabel(AOwner) {}

TLabeledEdit::TLabeledEdit(QObject* AOwner) : TCustomEdit(AOwner), fEditLabel(new TBoundLabel(nullptr))
{
    // The label is a part of the edit, not a component of the form: it has no owner and goes with
    // the edit.
    fEditLabel->SetFocusControl(this);
}

TLabeledEdit::~TLabeledEdit()
{
    delete fEditLabel.data();
}

void TLabeledEdit::SetLabelPosition(TLabelPosition value)
{
    fLabelPosition = value;
    PlaceLabel();
}

void TLabeledEdit::SetLabelSpacing(int value)
{
    fLabelSpacing = value;
    PlaceLabel();
}

void TLabeledEdit::SetParent(TWinControl* parent)
{
    TCustomEdit::SetParent(parent);
    fEditLabel->SetParent(parent);
    PlaceLabel();
}

void TLabeledEdit::SetBounds(int left, int top, int width, int height)
{
    TCustomEdit::SetBounds(left, top, width, height);
    PlaceLabel();
}

void TLabeledEdit::SetVisible(bool value)
{
    TCustomEdit::SetVisible(value);
    fEditLabel->SetVisible(value);
}

void TLabeledEdit::moveEvent(QMoveEvent* event)
{
    TCustomEdit::moveEvent(event);
    PlaceLabel();
}

void TLabeledEdit::PlaceLabel()
{
    if (!fEditLabel) return;
    const QRect r = geometry();
    const int lw = fEditLabel->Width(), lh = fEditLabel->Height();
    switch (fLabelPosition) {
    case lpAbove:
        fEditLabel->SetBounds(r.left(), r.top() - lh - fLabelSpacing, lw, lh);
        break;
    case lpBelow:
        fEditLabel->SetBounds(r.left(), r.bottom() + 1 + fLabelSpacing, lw, lh);
        break;
    case lpLeft:
        fEditLabel->SetBounds(r.left() - lw - fLabelSpacing, r.top() + (r.height() - lh) / 2, lw, lh);
        break;
    case lpRight:
        fEditLabel->SetBounds(r.right() + 1 + fLabelSpacing, r.top() + (r.height() - lh) / 2, lw, lh);
        break;
    }
}
